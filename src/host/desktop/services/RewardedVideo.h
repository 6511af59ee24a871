// The stand-in for rewarded video advertisements: a toast in place of the video, and then the reward.
#pragma once

#include "engine/core/Ref.h"

namespace orvell {

class RewardedVideo : public Ref {
public:
    /// Whether a video is ready now. A moment later the game is told that one is.
    bool askIfReady();
    void show();

private:
    void announceReady(float);
    void grantReward(float);

    bool m_ready = false;
};

}  // namespace orvell
