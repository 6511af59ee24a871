// Noticing an opponent who has fallen silent.
#include <algorithm>

#include "app/AppManager.h"
#include "play/PlayScene.h"
#include "toolkit/ui/Popups.h"

namespace orvell {
namespace {

constexpr float kPingSeconds = 5;
constexpr int kMaxUnansweredPings = 4;
/// The link's level is the number of these that a round trip stays within.
constexpr std::array<std::int64_t, PlayScene::kBestLinkLevel> kRoundTripLimitsMs{500, 1000, 3000, 5000};

}  // namespace

void PlayScene::startPinging() {
    schedule(&PlayScene::pingTick, kPingSeconds);
}

void PlayScene::pingTick(float) {
    sendPingMessage();
}

void PlayScene::sendPingMessage() {
    // The count rises with each ping and falls to 0 with an answer, so only pings in a row that
    // stay unanswered add up. In complete silence the first four ticks send a ping and the fifth
    // gives up.
    if (m_pingMissCount < kMaxUnansweredPings) {
        sendSignal(PeerCommand::Ping);
        ++m_pingMissCount;
        m_pingSendTime = appManager().m_curTimeMs;
        return;
    }

    // The timer stops before the question appears, or later ticks would go on pinging behind it.
    // With the count back at 0, a Yes starts over with four new pings.
    unschedule(&PlayScene::pingTick);
    m_pingMissCount = 0;
    m_linkLevel = 0;
    showQuestion(this, appManager().getstringDataStr("pingerror"),
                 {this, &PlayScene::onPingErrorEndYesClicked}, {this, &PlayScene::onPingErrorEndNoClicked},
                 {.centerY = kLowPopupY});
    appManager().playSoundEffect("POP_WARN");
}

void PlayScene::checkPingAckMessage() {
    m_pingMissCount = 0;
    const std::int64_t roundTrip = appManager().m_curTimeMs - m_pingSendTime;
    // Counts the limits that are met: 800 ms is within 1000, 3000 and 5000, which gives level 3,
    // and 6000 ms gives 0.
    m_linkLevel = static_cast<int>(std::ranges::count_if(
        kRoundTripLimitsMs, [roundTrip](std::int64_t limit) { return roundTrip <= limit; }));
}

void PlayScene::onPingErrorEndYesClicked() {
    startPinging();
}

}  // namespace orvell
