#include "gameplay/opponent/ShotRhythm.h"

#include <algorithm>

#include "gameplay/rules/Feeder.h"

namespace orvell {
namespace {

/// With fewer balls than this left to feed, the computer fires as fast as it can.
constexpr int kHurryBelowBalls = 4;
/// It is never much slower than the player has been at their slowest.
constexpr float kMaxLagFactor = 1.2f;
/// A drift stays below the first of these, and now and then gets up to the second on top.
constexpr int kDriftPercent = 30;
constexpr int kExtraDriftPercent = 10;
/// It goes at least this much of the way to the player's interval, and never all of it.
constexpr int kMinFollowPercent = 50;

bool oneInTen() {
    return randomBelow(100) < 10;
}

}  // namespace

bool ShotRhythm::advance(float seconds, float playerInterval, int remainingBalls) {
    m_clock += seconds;
    if (m_clock < m_interval) return false;
    m_clock -= m_interval;

    if (playerInterval == m_lastPlayerInterval) {
        drift();
    } else {
        follow(playerInterval);
    }
    limit(remainingBalls);
    return true;
}

/// Up to 38 percent either way, a little more often slower than faster.
void ShotRhythm::drift() {
    int percent = randomBelow(kDriftPercent);
    if (oneInTen()) percent += randomBelow(kExtraDriftPercent);
    if (randomBelow(2) == 1 && !oneInTen()) percent = -percent;
    m_interval += m_interval * static_cast<float>(percent) / 100;
}

void ShotRhythm::follow(float playerInterval) {
    m_lastPlayerInterval = playerInterval;
    if (playerInterval <= 0) return;
    m_longestPlayerInterval = std::max(m_longestPlayerInterval, playerInterval);
    const int percent = kMinFollowPercent + randomBelow(100 - kMinFollowPercent);
    m_interval += (playerInterval - m_interval) * static_cast<float>(percent) / 100;
}

void ShotRhythm::limit(int remainingBalls) {
    m_interval =
        remainingBalls < kHurryBelowBalls ? kMinInterval : std::clamp(m_interval, kMinInterval, kMaxInterval);
    if (m_longestPlayerInterval > kMinInterval) {
        m_interval = std::min(m_interval, kMaxLagFactor * m_longestPlayerInterval);
    }
}

}  // namespace orvell
