// How a chain rolls forward and back, and how a shot slides into it.
#include <algorithm>

#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

/// Units a second, while the chain is still short of its roll-in length.
constexpr float kCatchUpSpeed = 280;
constexpr float kSlowFactor = 0.25f;
/// A shot behind a ball slides into free room when the next ball is at least this far back.
constexpr int kRoomForOneBall = 2 * kBallSpacing + 1;
// Bounds the search in makeRoomAhead, which probes offsets 0 to 1000.
constexpr int kMaxRoomSearch = 1001;

// Keeps m_pos equal to m_slideTarget while the ball is still sliding, so neighbours measure their
// distance to the place it is heading for.
void setSlideTarget(Ball& ball, int target) {
    ball.m_slideTarget = target;
    ball.setPOS(target);
}

}  // namespace

float ChainTrack::speedFactorAt(const Ball& ball) const {
    return ball.m_pos >= m_dangerPos ? static_cast<float>(m_pBoard->m_dangerSpeedPercent) / 100 : 1;
}

// Below one unit the accumulator is left alone and time goes on gathering. From one unit on it is
// overwritten with the small carry: a distance of 3.75 at speed 20 gives a step of 3 and carries
// 75 / 20 = 3 hundredths, times the factor. m_speed must not be 0.
int ChainTrack::takeChainStep(float& accumulator, float distance, float factor) const {
    if (distance < 1) return 0;
    // Whole hundredths of a second are carried over, which at most speeds is none. The stages are tuned to
    // the slower pace that results.
    const int carriedHundredths = static_cast<int>(distance * 100) % 100 / m_pBoard->m_speed;
    accumulator = factor * static_cast<float>(carriedHundredths) / 100;
    return static_cast<int>(distance);
}

void ChainTrack::onPathOn(float seconds) {
    m_clocks.move += seconds;
    const float factor = m_ballList.empty() ? 1 : speedFactorAt(paceBall());
    float distance = m_clocks.move * factor * static_cast<float>(m_pBoard->m_speed);
    if (m_slow.isOn) distance *= kSlowFactor;

    const Ball* front = m_ballList.front();
    const bool isShort = front && front->m_pos <= m_pBoard->m_fastRollInCount * kBallSpacing;
    // Replaces the distance worked out above, so neither the danger factor nor the slow effect
    // holds back a short or refilling chain.
    if (isShort || m_bRefill) distance = m_clocks.move * kCatchUpSpeed;

    // The clock is spent before the checks for a pusher, reverse, pause and hold, so time spent
    // waiting does not build up into a jump.
    const int step = takeChainStep(m_clocks.move, distance, factor);
    m_hold.runDown(seconds);

    Ball* pusher = std::exchange(m_pPusher, nullptr);
    if (!pusher) return;
    if (!m_reverse.isOn && !m_pause.isOn && !m_hold.isOn) pusher->setPOS(pusher->m_pos + step);
    pushChainFrom(*pusher);
}

void ChainTrack::pushChainFrom(Ball& pusher) {
    Ball* ball = pusher.touchingAhead();
    for (; ball && ball->m_state == BALL_ST_MOVE; ball = ball->touchingAhead()) {
        ball->closeUp();
    }
    // The push ends at the first ball that is not rolling. A sliding one has its target moved
    // along, to stay one spacing ahead of the chain.
    if (ball && ball->isSliding()) setSlideTarget(*ball, ball->behind()->m_pos + kBallSpacing);
}

void ChainTrack::onPathReverse(float seconds) {
    m_clocks.reverse += seconds;
    const float factor = m_ballList.empty() ? 1 : speedFactorAt(*m_ballList.front());
    const float distance = m_clocks.reverse * factor * static_cast<float>(m_pBoard->m_speed);
    moveAllBack(takeChainStep(m_clocks.reverse, distance, factor));
}

void ChainTrack::moveAllBack(int distance) {
    for (Ball* ball : m_ballList) {
        ball->setPOS(ball->m_pos - distance);
        // slide() finally places the ball at m_slideTarget, so a target left unshifted would throw
        // it forward again.
        if (ball->isSliding()) ball->m_slideTarget -= distance;
    }
}

void ChainTrack::insertBall(std::unique_ptr<Ball> shot, Ball* hit, INSERT_SIDE side) {
    BALL_ST state = BALL_ST_INSERT;
    int target = hit->m_pos;
    if (side == INSERT_AHEAD) {
        target = std::min(hit->m_pos + kBallSpacing, pointCount() - kBallRadius);
    } else if (!hit->behind() || hit->m_pos - hit->behind()->m_pos >= kRoomForOneBall) {
        // With enough room the shot fills the gap behind hit. Otherwise the target stays hit's own
        // position and makeRoomAhead pushes hit forward; a gap of exactly two spacings is still
        // too small.
        state = BALL_ST_INSERT_GAP;
        target = std::max(hit->m_pos - kBallSpacing, kEntrancePos);
    }

    Ball& ball = m_ballList.insertBehind(side == INSERT_AHEAD ? hit->ahead() : hit, std::move(shot));
    ball.m_cause = BALL_CAUSE_SHOT;
    ball.m_pPointList = &m_pointList;
    ball.m_state = state;
    setSlideTarget(ball, target);
    // A shot that lands in a chain already on its way out goes with it.
    ballRollOutInit();

    reOrderZorder();
    onChainChanged();
    playSound("BALL_INSERT_COLLIDE");
}

void ChainTrack::onInsert(float seconds) {
    for (Ball* ball : m_insertList) {
        slide(*ball, seconds);
        if (!ball->ahead()) continue;
        if (ball->m_state == BALL_ST_INSERT) makeRoomAhead(*ball);
        // The ball ahead may have rolled on in onPathOn earlier in this tick, so the target
        // follows it.
        if (ball->m_state == BALL_ST_INSERT_GAP) setSlideTarget(*ball, ball->ahead()->m_pos - kBallSpacing);
    }
    m_insertList.clear();
}

void ChainTrack::slide(Ball& ball, float seconds) {
    if (const Ball* behind = ball.behind(); behind && ball.m_slideTarget < behind->m_pos + kBallSpacing) {
        setSlideTarget(ball, behind->m_pos + kBallSpacing);
    }

    const TrackPoint* target = getPoint(ball.m_slideTarget);
    // The tick that uses up the last step still returns with the ball sliding; the next one
    // settles it. A target off the track settles at once.
    if (target && ball.m_slideSteps > 0) {
        ball.slideToward(target->position(), seconds);
        --ball.m_slideSteps;
        return;
    }
    ball.m_slideSteps = 0;
    ball.m_state = BALL_ST_SETTLED;
    ball.setPOS(ball.m_slideTarget);
}

// Distance is measured in a straight line, not along the track, so the room is found by trying one
// position after another. If next stands at 300 and first clears the shot at 312, room is 12; the
// move is capped at one spacing past the slide target.
void ChainTrack::makeRoomAhead(const Ball& sliding) {
    const auto overlapsAt = [&](int position) {
        const TrackPoint* point = getPoint(position);
        return point && point->position().distanceTo(sliding.location()) < kBallSpacing;
    };

    Ball& next = *sliding.ahead();
    int room = 0;
    while (room < kMaxRoomSearch && overlapsAt(next.m_pos + room)) {
        ++room;
    }
    if (room > 0) next.setPOS(std::min(next.m_pos + room, sliding.m_slideTarget + kBallSpacing));

    for (Ball* ball = next.touchingAhead(); ball; ball = ball->touchingAhead()) {
        ball->closeUp();
    }
}

}  // namespace orvell
