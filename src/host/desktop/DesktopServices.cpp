/*
 * Answers the game's static calls by looking up their names in a table of handlers. The
 * constructor fills m_methods, with offerValue for fixed answers and offerAction for calls that
 * return nothing of use. invoke shows a call to the observer, logs it in verbose mode and then
 * runs the handler stored under its name. Handlers read their arguments through argument and text,
 * and links of every kind end in openPage.
 */
#include "host/desktop/DesktopServices.h"

#include "app/Config.h"
#include "engine/core/Log.h"
#include "host/desktop/services/Toast.h"

namespace orvell {
namespace {

constexpr int kMaxLoggedArgumentBytes = 200;

template <class T>
T argument(const StaticCall& call, std::size_t index) {
    // A missing argument and one of another type are treated alike: both give T(). get_if converts
    // nothing, so a number asked for as text comes back as an empty string.
    const T* value = index < call.arguments.size() ? std::get_if<T>(&call.arguments[index]) : nullptr;
    return value ? *value : T();
}

std::string text(const StaticCall& call, std::size_t index) {
    return argument<std::string>(call, index);
}

/// Store ids come from downloaded descriptions, so they must not be able to change the rest of an address.
bool isStoreId(const std::string& id) {
    constexpr const char* kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";
    // "com.some_game" passes, while "a/b", "a&b=c" and anything that starts with a dot, such as
    // "..", do not.
    return !id.empty() && id.front() != '.' && id.find_first_not_of(kAllowed) == std::string::npos;
}

/// The store's address ends where a game's id goes.
std::string storePageOf(const std::string& id) {
    // An empty result is not an error here: openPage answers it with the "no_link" toast.
    return config().storePageUrl.empty() || !isStoreId(id) ? std::string() : config().storePageUrl + id;
}

// Used with std::visit. An empty value becomes JSON null, a list of numbers becomes an array, and
// the other alternatives convert to Json::Value by themselves.
struct ToJson {
    Json::Value operator()(std::monostate) const { return {}; }
    Json::Value operator()(const auto& value) const { return value; }
    Json::Value operator()(const std::vector<std::int64_t>& numbers) const {
        // Starting from arrayValue makes an empty list come out as [] and not as null.
        Json::Value array = Json::arrayValue;
        for (const std::int64_t number : numbers) {
            array.append(number);
        }
        return array;
    }
};

}  // namespace

Json::Value describeArguments(const StaticCall& call) {
    Json::Value arguments = Json::arrayValue;
    for (const CallValue& value : call.arguments) {
        arguments.append(std::visit(ToJson{}, value));
    }
    return arguments;
}

// Many handlers capture this, so the object has to stay at one address for as long as calls may
// arrive.
DesktopServices::DesktopServices(const Options& options, HostHooks hooks)
    : m_hooks(std::move(hooks)), m_gameService(options), m_video(makeAutoreleased<RewardedVideo>()) {
    offerDevice(options);
    offerStore();
    offerLinks();

    m_methods["qvPlayGameMessage"] = [this](const StaticCall& call) {
        // The outcome travels back as JSON text: ret_code is "0" when execute returns true and "1"
        // when it returns false.
        return std::string(m_gameService.execute(text(call, 0)) ? R"({"ret_code":"0"})"
                                                                : R"({"ret_code":"1"})");
    };
    m_methods["getAdmobRewardState"] = [this](const StaticCall&) { return m_video->askIfReady(); };
    offerAction("showVideoAd", [this](const StaticCall&) { m_video->show(); });
    offerAction("makeToast", [](const StaticCall& call) { showToast(text(call, 0)); });
    offerAction("makeToastLong", [](const StaticCall& call) { showToast(text(call, 0), ToastLength::Long); });
}

std::optional<CallValue> DesktopServices::invoke(const StaticCall& call) {
    // Comes before the look-up, so the observer also sees calls that no handler answers.
    if (m_hooks.observeCall) m_hooks.observeCall(call);
    if (isLogVerbose()) {
        const std::string arguments = json::writeCompact(describeArguments(call));
        logInfo("%s %.*s", call.method.c_str(), kMaxLoggedArgumentBytes, arguments.c_str());
    }
    const auto found = m_methods.find(call.method);
    // An empty optional means that the name is unknown. A known action returns a default CallValue
    // instead, so the two can be told apart.
    if (found == m_methods.end()) return std::nullopt;
    return found->second(call);
}

void DesktopServices::offerValue(const std::string& method, CallValue value) {
    // The value is fixed when it is offered. An answer that can change, such as getPayment, needs
    // a handler that asks each time.
    m_methods[method] = [value = std::move(value)](const StaticCall&) { return value; };
}

void DesktopServices::offerAction(const std::string& method, std::function<void(const StaticCall&)> action) {
    m_methods[method] = [action = std::move(action)](const StaticCall& call) {
        action(call);
        return CallValue();
    };
}

void DesktopServices::offerDevice(const Options& options) {
    // invoke matches whole names, so "getCountry" and "gdpr_getCountry" each need an entry of
    // their own.
    for (const std::string prefix : {"", "gdpr_"}) {
        offerValue(prefix + "getCountry", options.country);
        offerValue(prefix + "getLanguage", options.language);
    }
    offerValue("checkNet", true);
}

void DesktopServices::offerStore() {
    offerAction("purchase", [this](const StaticCall& call) {
        // The host reports a payment that could not be written, as it does every failed write.
        if (m_store.purchase(text(call, 1))) showToast(hostText("test_store"));
    });
    offerAction("confirmPayment",
                [this](const StaticCall& call) { m_store.confirm(argument<int>(call, 0)); });
    m_methods["getPayment"] = [this](const StaticCall&) { return m_store.pendingPayment(); };
}

void DesktopServices::offerLinks() {
    for (const char* method : {"openUrl", "gdpr_openUrl"}) {
        offerAction(method, [this](const StaticCall& call) { openPage(text(call, 0)); });
    }
    for (const char* method : {"goMarketApp", "goUpdate", "cross_goMarketApp"}) {
        // These calls carry a store id as their second argument, whereas openUrl carries a full
        // address as its first.
        offerAction(method, [this](const StaticCall& call) { openPage(storePageOf(text(call, 1))); });
    }
    constexpr std::pair<const char*, std::string Config::*> kPages[] = {
        {"goGoogleQuorvel", &Config::developerPageUrl},
        {"goQuorvel", &Config::developerPageUrl},
        {"goQuorvelYouTube", &Config::videoChannelUrl},
        {"goshare", &Config::shareUrl},
    };
    for (const auto& page : kPages) {
        // The member pointer is copied into the handler because kPages is gone once this function
        // returns. The address itself is read from the settings at each call.
        offerAction(page.first, [this, url = page.second](const StaticCall&) { openPage(config().*url); });
    }
}

void DesktopServices::openPage(const std::string& url) const {
    // The comparison is case-sensitive, and an empty address ends here as well.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        showToast(hostText("no_link"));
    } else if (!m_hooks.openBrowser || !m_hooks.openBrowser(url)) {
        // At least the player can read where it would have led.
        showToast(url, ToastLength::Long);
    }
}

}  // namespace orvell
