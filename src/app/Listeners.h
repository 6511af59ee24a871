// How a screen hears from the game service and from rewarded videos.
#pragma once

#include <string>

namespace orvell {

/// Registered with AppManager::addQvPlayGameListener. A listener that is destroyed is unregistered.
class QvPlayGameListener {
public:
    virtual void onLoginSuccess() {}
    virtual void onLoginFail() {}
    virtual void onLogoutSuccess() {}
    virtual void onLogoutFail() {}
    /// The application was started by an invitation.
    virtual void onLoginInvited() {}
    virtual void onInvited() {}
    virtual void onError(const std::string& /*text*/) {}
    /// A peer message: JSON named by its "cmd". It is written by the opponent's game, so trust none of it.
    virtual void onMessage(const std::string& /*text*/) {}
    /// A room or service event: JSON named by its "setdatacom".
    virtual void onSetData(const std::string& /*text*/) {}

protected:
    virtual ~QvPlayGameListener();
};

/// Set as AppManager::m_rewardListener. A listener that is destroyed is cleared from there.
class RewardListener {
public:
    /// Whether a video is ready to be shown.
    virtual void onChangeState(bool ready) = 0;
    virtual void onReward(int amount) = 0;

protected:
    virtual ~RewardListener();
};

}  // namespace orvell
