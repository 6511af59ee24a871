// Everything that the game asks of its host: one thin wrapper for each static method.
//
// Call them on the engine's thread. When the host lacks a method, its wrapper does nothing and gives 0, false
// or the empty text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvell {

// --- The store

struct PaymentResult {
    /// 0 when nothing is pending.
    std::int64_t number = 0;
    /// Not 0: confirm the payment without crediting it.
    std::int64_t noCredit = 0;
    std::int64_t extraNumber = 0;
    std::string firstText;
    std::string productId;

    /// From "number|first text|product id|no-credit flag|extra number". Missing fields are 0 or empty.
    static PaymentResult parse(const std::string& text);
};

void purchase(const std::string& text, const std::string& productId, int price);
/// The oldest payment that has not been confirmed.
PaymentResult getPayment();
void confirmPayment(int number);
void sendPaymentInfo(const std::string& a, const std::string& b, const std::string& c, float amount,
                     const std::string& d);

// --- Advertisements and rewarded videos

/// The one position kind that the game uses.
constexpr int kDefaultAdPosition = 0;

void showAd(int kind = kDefaultAdPosition);
void hideAd();
void createMidAd();
int showMidAd(int kind = kDefaultAdPosition);
void hideMidAd();
void createFullAD();
void showFullAd();
/// The reward comes through RewardListener::onReward.
void showRewardVideo();
/// The answer also comes through RewardListener::onChangeState.
bool getRewardVideoState();

// --- Analytics and attribution

/// The parameter text of an event: {"params":[{"key":key,"value":value}]}, styled.
std::string analyticsParams(std::string_view key, std::string_view value);
/// The same with the value "stage_N", where N counts from 1.
std::string analyticsStageParams(std::string_view key, int stageIndex);

void sendAnalytics(const std::string& name, const std::string& params);
void sendScreenname(const std::string& name);
void sendAdjustToken(const std::string& token);
void sendUserProperty(const std::string& name, const std::string& value);
void sendTrackerInfo(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     std::int64_t number);
void sendTrackerScreenInfo(const std::string& name);
void setSubscribeTopic(const std::string& topic);
void setUnsubscribeTopic(const std::string& topic);
/// Ends the attribution session.
void igaworksendsession();

// --- The device

std::string getDeviceCountry();
std::string getDeviceLanguage();
std::string getDeviceUuid();
std::string getDeviceId();
std::string getPhoneNumber();
bool checkNet();
void checkSoundMode();
void showHeap();

// --- Links, store pages and sharing

/// This game's id in the store.
constexpr const char* kPackageName = "com.quorvel.pelmorad2";
/// The one share kind that the game uses.
constexpr int kDefaultShareKind = 4;

/// An empty address is passed on too, so that the host can say that there is no such page.
void openUrl(const std::string& url);
/// This game's page in the store.
void gomyapp();
void goMarketApp(int kind, const std::string& package);
void goUpdate(int kind, const std::string& package);
/// The maker's page in the store.
void goGoogleQuorvel();
void goQuorvelYouTube();
void goQuorvel(int kind);
void goZevuDuz();
void kkoCSMailTo(const std::string& text);
void goshare(int kind = kDefaultShareKind);

// --- Vibration, toasts and the rest

void vibrateJNI(std::int64_t milliseconds);
void vibrateWithPatternJNI(const std::array<std::int64_t, 8>& pattern, int repeat);
void cancelVibrateJNI();
void toast(const std::string& text);
void toastLong(const std::string& text);
void checkAgree();
void plusBtn_pos(float x, float y, float width, float height, float scaleX, float scaleY);
/// No host has this button.
inline void plusBtn_visible(bool /*show*/, bool /*flag*/) {}
int checkTapjoy();
void engageTapjoy();
void openTapjoy();

}  // namespace orvell
