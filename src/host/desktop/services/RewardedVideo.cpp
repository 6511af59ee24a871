/*
 * Stands in for a rewarded video with two timers: one announces readiness half a second after the
 * question, the other pays 30 rubies 1.5 seconds after show().
 */
#include "host/desktop/services/RewardedVideo.h"

#include "app/bridge/Natives.h"
#include "engine/scene/Director.h"
#include "host/desktop/services/Toast.h"

namespace orvell {
namespace {

constexpr float kLoadSeconds = 0.5f;
constexpr float kVideoSeconds = 1.5f;
constexpr int kRewardRubies = 30;

}  // namespace

bool RewardedVideo::askIfReady() {
    // Scheduled whatever the present state, which is what the caller gets back at once.
    director().scheduler().scheduleOnce(this, &RewardedVideo::announceReady, kLoadSeconds);
    return m_ready;
}

void RewardedVideo::show() {
    m_ready = false;
    showToast(hostText("video"));
    director().scheduler().scheduleOnce(this, &RewardedVideo::grantReward, kVideoSeconds);
}

void RewardedVideo::announceReady(float) {
    m_ready = true;
    natives::NativeVideoSet(true);
}

void RewardedVideo::grantReward(float) {
    natives::NativeVideoReward(kRewardRubies);
}

}  // namespace orvell
