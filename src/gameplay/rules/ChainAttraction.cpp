// A part of the chain rolls back to a ball of its colour across a gap, and knocks the joined chain back.
#include <algorithm>

#include "gameplay/rules/ChainTrack.h"

namespace orvell {
namespace {

/// Units a second.
constexpr float kAttractSpeed = 448;
constexpr float kKnockStartSpeed = 448;
constexpr float kKnockMinSpeed = 56;
/// Units a second, each second.
constexpr float kKnockBraking = 448;
constexpr int kMaxKnockDistance = 2 * kBallSpacing;
constexpr float kHoldSeconds = 0.2f;

/// The size of the group that `rear` leads from behind: itself and the unbroken line of balls ahead of it.
/// A member that is still pushing its way in takes its place at once.
int gatherGroup(const Ball& rear) {
    int size = 1;
    for (Ball* ball = rear.touchingAhead(); ball; ball = ball->touchingAhead(), ++size) {
        if (ball->m_state != BALL_ST_INSERT) continue;
        ball->m_state = BALL_ST_SETTLED;
        ball->closeUp();
    }
    return size;
}

void pullGroupAfter(const Ball& rear, int size) {
    Ball* ball = rear.ahead();
    for (int i = 1; i < size; ++i, ball = ball->ahead()) {
        ball->closeUp();
    }
}

}  // namespace

void ChainTrack::addToBallAttracted(Ball& one, Ball& other, bool combo, int level) {
    Ball& further = one.m_pos > other.m_pos ? one : other;
    m_clocks.attract = 0;
    further.m_state = BALL_ST_ATTRACT;
    if (combo) {
        further.m_cause = BALL_CAUSE_COMBO;
        further.m_comboCount = level;
    }
}

void ChainTrack::onAttract(float seconds) {
    const int step = takeWholeUnits(m_clocks.attract, seconds, kAttractSpeed);
    for (Ball* ball : m_attractList) {
        attract(*ball, step);
    }
    m_attractList.clear();
}

void ChainTrack::attract(Ball& ball, int step) {
    const Ball* behind = ball.behind();
    if (!behind || behind->m_color != ball.m_color) {
        ball.m_state = BALL_ST_SETTLED;
        return;
    }

    const int groupSize = gatherGroup(ball);
    const int knockDistance = std::min(groupSize * kBallSpacing, kMaxKnockDistance);
    if (ball.touchingBehind()) {
        ball.m_state = BALL_ST_SETTLED;
        startKnockBack(ball, knockDistance);
        return;
    }

    if (ball.m_pos - step > behind->m_pos + kBallSpacing) {
        ball.setPOS(ball.m_pos - step);
    } else {
        playSound("BALL_INSERT_COLLIDE");
        ball.m_state = BALL_ST_SETTLED;
        ball.closeUp();
        startKnockBack(ball, knockDistance);
    }
    pullGroupAfter(ball, groupSize);
}

void ChainTrack::startKnockBack(Ball& from, int distance) {
    Ball* rear = &from;
    while (rear->touchingBehind()) {
        rear = rear->behind();
    }
    // A ball that is marked for removal keeps its mark.
    if (!rear->isLiveBall()) return;

    rear->m_state = BALL_ST_KNOCKBACK;
    rear->m_knockDist = distance;
    m_clocks.knock = 0;
    m_clocks.knockSpeed = kKnockStartSpeed;
}

void ChainTrack::onAttractBack(float seconds) {
    m_clocks.knock += seconds;
    const float distance = m_clocks.knock * m_clocks.knockSpeed;
    if (distance >= 1) {
        const int hundredths = static_cast<int>(distance * 100) % 100;
        m_clocks.knock = static_cast<float>(hundredths) / m_clocks.knockSpeed / 100;
    }
    m_clocks.knockSpeed = std::max(m_clocks.knockSpeed - kKnockBraking * seconds, kKnockMinSpeed);

    for (Ball* ball : m_knockList) {
        if (ball->m_knockDist > 0) knockBack(*ball, std::min(static_cast<int>(distance), ball->m_knockDist));
        if (ball->m_knockDist > 0) continue;
        ball->m_state = BALL_ST_MOVE;
        if (!ball->behind()) m_hold.start(kHoldSeconds);
    }
    m_knockList.clear();
}

void ChainTrack::knockBack(Ball& ball, int step) {
    ball.m_knockDist -= step;
    const int groupSize = gatherGroup(ball);

    const Ball* behind = ball.behind();
    const int room = behind ? ball.m_pos - behind->m_pos - kBallSpacing : 0;
    if (!behind || step < room) {
        ball.setPOS(ball.m_pos - step);
    } else {
        playSound("BALL_INSERT_COLLIDE");
        ball.m_state = BALL_ST_KNOCKBACK_END;
        ball.closeUp();
        const int leftover = ball.m_knockDist + step - room;
        if (leftover > 0) startKnockBack(ball, leftover);
    }
    pullGroupAfter(ball, groupSize);
}

}  // namespace orvell
