// Answers the static calls that the game makes to its phone.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/StaticCall.h"
#include "host/desktop/Options.h"
#include "host/desktop/services/LocalGameService.h"
#include "host/desktop/services/RewardedVideo.h"
#include "host/desktop/services/TestStore.h"

namespace orvell {

/// What the program around the services provides. Either may be left empty.
struct HostHooks {
    /// Shows a web page; false when it cannot.
    std::function<bool(const std::string& url)> openBrowser = {};
    /// Sees every call before it is answered.
    std::function<void(const StaticCall&)> observeCall = {};
};

/// Needs the writable folder. Advertisements, analytics and vibration are only logged, in verbose mode.
class DesktopServices : public StaticCallHandler {
public:
    DesktopServices(const Options& options, HostHooks hooks);

    std::optional<CallValue> invoke(const StaticCall& call) override;

    LocalGameService& gameService() { return m_gameService; }

private:
    /// Every class of the phone names its methods differently, so the name alone is enough.
    using Method = std::function<CallValue(const StaticCall&)>;

    void offerValue(const std::string& method, CallValue value);
    void offerAction(const std::string& method, std::function<void(const StaticCall&)> action);
    void offerDevice(const Options& options);
    void offerStore();
    void offerLinks();
    void openPage(const std::string& url) const;

    HostHooks m_hooks;
    std::map<std::string, Method> m_methods;
    LocalGameService m_gameService;
    TestStore m_store;
    RefPtr<RewardedVideo> m_video;
};

/// A call's arguments as a JSON array.
Json::Value describeArguments(const StaticCall& call);

}  // namespace orvell
