/*
 * Works out whether the player has to be asked for consent, from the device's country or a
 * server's reply, and keeps the outcome in the settings store and in flags that the launch screens
 * read. init() stores the country afresh and derives the flags from it. After that checkGdprOn(),
 * if the question is still open, or checkIp() ends in requireConsent() or setNoEu().
 */
#include "frontend/consent/GdprManager.h"

#include <algorithm>
#include <array>

#include "app/Config.h"
#include "engine/core/Callback.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/StaticCall.h"
#include "engine/scene/Director.h"
#include "frontend/Locale.h"
#include "frontend/StoredValue.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr const char* kHostClass = "com/quorvel/util/GdprManager";

/// The European Union, the United Kingdom, Iceland, Liechtenstein and Norway.
constexpr std::array g_gdprCountryCodes{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                        "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL",
                                        "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

constexpr float kCheckIpSeconds = 3;

const StoredValue<std::string> kCountry{"GDPR_COUNTRY"};
const StoredValue<bool> kAgreed{"GDPR_AGREE", false};
// Open by default, so a first launch runs the check. Consent closes it, and so does setNoEu().
const StoredValue<bool> kQuestionOpen{"GDPR_CHECK_ON", true};

std::string askHost(const char* method) {
    return callStaticOr({kHostClass, method, "()Ljava/lang/String;", {}}, std::string());
}

}  // namespace

RefPtr<GdprManager> GdprManager::s_instance;

GdprManager* GdprManager::getInstance() {
    if (!s_instance) {
        s_instance = RefPtr<GdprManager>::adopt(new GdprManager);
        s_instance->init();
    }
    return s_instance;
}

void GdprManager::purgeGdprManager() {
    s_instance = nullptr;
}

bool GdprManager::init() {
    const std::string country = gdpr_getDeviceCountry();
    // Stored first, because isEuCountry() below reads the country back from the store.
    setCountry(country);
    m_bGdprAgree = getGdprAgree();
    m_bEu = isEuCountry();
    m_bCountryUnknown = country.empty() || qvutils::iequals(country, "null");
    m_bNeedConsent = false;
    return true;
}

bool GdprManager::checkGdprOn() {
    if (!getGdprCheckOn()) return false;
    if (m_bCountryUnknown || !m_bEu) {
        setNoEu();
        return false;
    }
    requireConsent();
    return true;
}

bool GdprManager::isEuCountry() const {
    const std::string country = getCountry();
    // Both "de" and "DEU" match DE, while an empty country or a single letter matches nothing.
    return std::ranges::any_of(g_gdprCountryCodes,
                               [&](const char* code) { return sameTwoLetterCode(country, code); });
}

void GdprManager::setAgree() {
    storeDecision(true, false);
}

void GdprManager::setDisAgree() {
    storeDecision(false, true);
}

void GdprManager::setNoEu() {
    storeDecision(false, false);
}

// Keeps the stored answer and m_bGdprAgree in step. m_bNeedConsent is left alone, so
// needsConsentScreen() does not tell whether the player has answered.
void GdprManager::storeDecision(bool agreed, bool questionOpen) {
    setGdprAgree(agreed);
    setGdprCheckOn(questionOpen);
    m_bGdprAgree = agreed;
}

// Changes only the flags. The stored answer stays as it was, so a player who quits without
// answering is not recorded as having agreed.
void GdprManager::requireConsent() {
    m_bGdprAgree = true;
    m_bNeedConsent = true;
}

void GdprManager::goDetailView() {
    // Without a server the address is empty, and the host tells the player that there is no page.
    gdpr_openUrl(webServiceUrl(config().consentHost, "/GdprServer/aosdesc.html"));
}

// The timer and the reply race. Whichever comes first clears m_bCheckIpWait and makes the
// decision, and the other then finds the matter settled and changes nothing.
void GdprManager::checkIp(const std::string& address) {
    m_bCheckIpWait = true;
    m_bCheckIpTimeout = false;
    m_fCheckIpTime = 0;
    director().scheduler().schedule(this, &GdprManager::onGdprCheckIpTimer, kStepSeconds);

    HttpClient& client = HttpClient::instance();
    client.setConnectTimeout(kCheckIpSeconds);
    client.setReadTimeout(kCheckIpSeconds);
    client.post(address, {}, Callback<void(const HttpResponse&)>(this, &GdprManager::onCheckIpReply));
}

void GdprManager::onGdprCheckIpTimer(float seconds) {
    m_fCheckIpTime += seconds;
    if (m_fCheckIpTime < kCheckIpSeconds) return;
    // The timer stops itself here even when the reply came first, as onCheckIpReply() leaves it
    // running.
    director().scheduler().unschedule(this, &GdprManager::onGdprCheckIpTimer);
    if (!m_bCheckIpWait) return;
    m_bCheckIpWait = false;
    m_bCheckIpTimeout = true;
    setNoEu();
}

void GdprManager::onCheckIpReply(const HttpResponse& response) {
    m_bCheckIpWait = false;
    if (m_bCheckIpTimeout) return;
    // A failed request counts as no. So does an empty body, whose substr(0, 1) is empty and
    // matches nothing, while "Y", "y" and "yes" all count as yes.
    if (response.succeeded && qvutils::iequals(response.body.substr(0, 1), "Y")) {
        requireConsent();
    } else {
        setNoEu();
    }
}

std::string GdprManager::getCountry() const {
    return kCountry.get();
}

void GdprManager::setCountry(const std::string& country) {
    kCountry.set(country);
}

bool GdprManager::getGdprAgree() const {
    return kAgreed.get();
}

void GdprManager::setGdprAgree(bool agreed) {
    kAgreed.set(agreed);
}

bool GdprManager::getGdprCheckOn() const {
    return kQuestionOpen.get();
}

void GdprManager::setGdprCheckOn(bool open) {
    kQuestionOpen.set(open);
}

std::string gdpr_getDeviceCountry() {
    return askHost("gdpr_getCountry");
}

std::string gdpr_getDeviceLanguage() {
    return askHost("gdpr_getLanguage");
}

void gdpr_openUrl(const std::string& address) {
    callStatic({kHostClass, "gdpr_openUrl", "(Ljava/lang/String;)V", {address}});
}

}  // namespace orvell
