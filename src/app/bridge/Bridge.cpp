/*
 * Turns plain C++ functions into calls by name on three host objects. kUtilities takes most of
 * them, kRewardVideo the rewarded video, and kActivity the Tapjoy calls and the igaworks session.
 * The quoted method name and the argument list form the contract with the host, so neither can
 * change on this side alone. Little is worked out here: the payment answer is split into fields,
 * analytics parameters are packed as JSON, and the rest is passed straight on.
 */
#include "app/bridge/Bridge.h"

#include <cstdlib>

#include "app/bridge/HostClass.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

/// The store that this game is sold in.
constexpr int kOwnMarketKind = 4;

// Reads the digits at the front and ignores what follows: "12abc" gives 12. Empty or non-numeric
// text gives 0, so a missing number cannot be told from a real 0. Values beyond 64 bits stop at
// the type's limit.
std::int64_t leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

// --- The store

PaymentResult PaymentResult::parse(const std::string& text) {
    // The order of these names is the order of the fields in the host's text.
    enum Field { kNumber, kFirstText, kProductId, kNoCredit, kExtraNumber, kFieldCount };
    std::vector<std::string> fields = qvutils::str_split(text, '|');
    // Pads a short answer with empty texts and drops surplus fields, so the indexing below stays
    // in range. "7|abc|item_1" gives number 7, first text "abc" and product id "item_1", with both
    // remaining numbers 0.
    fields.resize(kFieldCount);
    // Designated initializers must follow the declaration order in PaymentResult, which differs
    // from the order in the text.
    return {.number = leadingNumber(fields[kNumber]),
            .noCredit = leadingNumber(fields[kNoCredit]),
            .extraNumber = leadingNumber(fields[kExtraNumber]),
            .firstText = fields[kFirstText],
            .productId = fields[kProductId]};
}

PaymentResult getPayment() {
    return PaymentResult::parse(kUtilities.call<std::string>("getPayment"));
}

// Returns nothing about the outcome; the payment's details are read through getPayment().
void purchase(const std::string& text, const std::string& productId, int price) {
    kUtilities.call("purchase", text, productId, price);
}

void confirmPayment(int number) {
    kUtilities.call("confirmPayment", number);
}

void sendPaymentInfo(const std::string& a, const std::string& b, const std::string& c, float amount,
                     const std::string& d) {
    kUtilities.call("sendPaymentInfo", a, b, c, amount, d);
}

// --- Advertisements and rewarded videos

void showAd(int kind) {
    kUtilities.call("showAd", kind);
}

void hideAd() {
    kUtilities.call("hideAd");
}

void createMidAd() {
    kUtilities.call("createMidAd");
}

// Unlike showAd() and showFullAd(), this one hands the host's answer back to the caller.
int showMidAd(int kind) {
    return kUtilities.call<int>("showMidAd", kind);
}

void hideMidAd() {
    kUtilities.call("hideMidAd");
}

void createFullAD() {
    kUtilities.call("createFullAD");
}

void showFullAd() {
    kUtilities.call("showFullAd");
}

void showRewardVideo() {
    kRewardVideo.call("showVideoAd");
}

bool getRewardVideoState() {
    return kRewardVideo.call<bool>("getAdmobRewardState");
}

// --- Analytics and attribution

std::string analyticsParams(std::string_view key, std::string_view value) {
    Json::Value parameter;
    parameter["key"] = std::string(key);
    parameter["value"] = std::string(value);
    Json::Value root;
    // append() turns the still empty "params" into an array, so even one parameter is sent as a
    // list: {"params": [{"key": ..., "value": ...}]}.
    root["params"].append(parameter);
    return json::writeStyled(root);
}

// Stage indexes start at 0 but are reported from 1, so index 4 is sent as "stage_5".
std::string analyticsStageParams(std::string_view key, int stageIndex) {
    return analyticsParams(key, formatText("stage_%d", stageIndex + 1));
}

// `params` is sent as it stands; analyticsParams() and analyticsStageParams() build a text for it.
void sendAnalytics(const std::string& name, const std::string& params) {
    kUtilities.call("sendAnalytics", name, params);
}

void sendScreenname(const std::string& name) {
    kUtilities.call("sendScreenname", name);
}

void sendAdjustToken(const std::string& token) {
    kUtilities.call("sendAdjustToken", token);
}

void sendUserProperty(const std::string& name, const std::string& value) {
    kUtilities.call("sendUserProperty", name, value);
}

void sendTrackerInfo(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     std::int64_t number) {
    kUtilities.call("sendTrackerInfo", a, b, c, d, number);
}

void sendTrackerScreenInfo(const std::string& name) {
    kUtilities.call("sendTrackerScreenInfo", name);
}

void setSubscribeTopic(const std::string& topic) {
    kUtilities.call("setSubscribeTopic", topic);
}

void setUnsubscribeTopic(const std::string& topic) {
    kUtilities.call("setUnsubscribeTopic", topic);
}

void igaworksendsession() {
    kActivity.call("igaworksendsession");
}

// --- The device

std::string getDeviceCountry() {
    return kUtilities.call<std::string>("getCountry");
}

std::string getDeviceLanguage() {
    return kUtilities.call<std::string>("getLanguage");
}

// VarList keeps this value as its device id; getDeviceId() below asks the host a different
// question.
std::string getDeviceUuid() {
    return kUtilities.call<std::string>("getDeviceUuid");
}

std::string getDeviceId() {
    return kUtilities.call<std::string>("getDeviceId");
}

std::string getPhoneNumber() {
    return kUtilities.call<std::string>("getPhoneNumber");
}

bool checkNet() {
    return kUtilities.call<bool>("checkNet");
}

void checkSoundMode() {
    // The host's bool is requested and then dropped, so the caller learns nothing from it.
    kUtilities.call<bool>("checkSoundMode");
}

void showHeap() {
    kUtilities.call("showHeap");
}

// --- Links, store pages and sharing

void openUrl(const std::string& url) {
    kUtilities.call("openUrl", url);
}

// A shortcut for goMarketApp() with this game's own store and package.
void gomyapp() {
    goMarketApp(kOwnMarketKind, kPackageName);
}

void goMarketApp(int kind, const std::string& package) {
    kUtilities.call("goMarketApp", kind, package);
}

void goUpdate(int kind, const std::string& package) {
    kUtilities.call("goUpdate", kind, package);
}

void goGoogleQuorvel() {
    kUtilities.call("goGoogleQuorvel");
}

void goQuorvelYouTube() {
    kUtilities.call("goQuorvelYouTube");
}

void goQuorvel(int kind) {
    kUtilities.call("goQuorvel", kind);
}

void goZevuDuz() {
    kUtilities.call("goZevuDuz");
}

void kkoCSMailTo(const std::string& text) {
    kUtilities.call("kkoCSMailTo", text);
}

void goshare(int kind) {
    kUtilities.call("goshare", kind);
}

// --- Vibration, toasts and the rest

void vibrateJNI(std::int64_t milliseconds) {
    kUtilities.call("vibrate", milliseconds);
}

void vibrateWithPatternJNI(const std::array<std::int64_t, 8>& pattern, int repeat) {
    // The fixed array is copied into a vector for the call, so the host gets all eight entries,
    // zeros included. `repeat` is passed on unchanged.
    kUtilities.call("vibrateWithPattern", std::vector(pattern.begin(), pattern.end()), repeat);
}

void cancelVibrateJNI() {
    kUtilities.call("cancelVibrate");
}

// The host's names differ from those here: "makeToast" and "makeToastLong". Search for the quoted
// text when tracing a call.
void toast(const std::string& text) {
    kUtilities.call("makeToast", text);
}

void toastLong(const std::string& text) {
    kUtilities.call("makeToastLong", text);
}

void checkAgree() {
    kUtilities.call("checkAgree");
}

// The values are passed on without any conversion, so the caller must supply them in the units the
// host expects.
void plusBtn_pos(float x, float y, float width, float height, float scaleX, float scaleY) {
    kUtilities.call("plusBtn_pos", x, y, width, height, scaleX, scaleY);
}

int checkTapjoy() {
    return kActivity.call<int>("checkTapjoy");
}

void engageTapjoy() {
    // The host's method is "engagementTapjoy", not the name of this function.
    kActivity.call("engagementTapjoy");
}

void openTapjoy() {
    kActivity.call("openTapjoy");
}

}  // namespace orvell
