// Decides whether the player must be asked for consent to the use of personal data, and keeps the answer.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace orvell {

struct HttpResponse;

/// A device in the European Economic Area or the United Kingdom is asked at every launch until it agrees.
/// Any other device, and one that reports no country, is never asked.
class GdprManager : public Ref {
public:
    /// Made, and its init() run, on first use.
    static GdprManager* getInstance();
    static void purgeGdprManager();

    /// Reads the device's country and the stored consent.
    bool init();
    /// The decision at launch: whether consent is needed now. Outside Europe it closes the question for good.
    bool checkGdprOn();
    /// The launch has to pass through the consent screen.
    bool needsConsentScreen() const { return m_bCheckIpWait || m_bNeedConsent; }
    /// Judges the stored country by its first two letters.
    bool isEuCountry() const;

    void setAgree();
    /// Withdraws consent: the next launch asks again.
    void setDisAgree();
    /// This player is never asked.
    void setNoEu();

    /// Opens the page that explains what the player consents to.
    void goDetailView();

    /// Asks a server whether the player is in Europe. No answer within three seconds counts as no.
    void checkIp(const std::string& address);

    // --- The stored values

    std::string getCountry() const;
    void setCountry(const std::string& country);
    bool getGdprAgree() const;
    void setGdprAgree(bool agreed);
    /// The question is still open.
    bool getGdprCheckOn() const;
    void setGdprCheckOn(bool open);

    bool m_bEu = false;
    bool m_bCountryUnknown = false;
    /// Consent applies to this player: it was given, or is being asked for.
    bool m_bGdprAgree = false;
    bool m_bNeedConsent = false;
    /// checkIp() is waiting for its reply.
    bool m_bCheckIpWait = false;

private:
    void storeDecision(bool agreed, bool questionOpen);
    void requireConsent();
    void onGdprCheckIpTimer(float seconds);
    void onCheckIpReply(const HttpResponse& response);

    static RefPtr<GdprManager> s_instance;

    bool m_bCheckIpTimeout = false;
    float m_fCheckIpTime = 0;
};

/// Empty when the host does not say.
std::string gdpr_getDeviceCountry();
std::string gdpr_getDeviceLanguage();
void gdpr_openUrl(const std::string& address);

}  // namespace orvell
