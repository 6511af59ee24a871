// Which balls of a chain a shot or a bomb strikes.
#include "gameplay/rules/ChainTrack.h"

namespace orvell {
namespace {

/// Between the centres.
constexpr float kHitReach = kBallSpacing;
constexpr float kFireReach = 84;
constexpr float kBombReach = 168;

}  // namespace

bool ChainTrack::isWithinReach(const Ball& ball, Vec2 point, float reach) const {
    return ball.location().distanceTo(point) <= reach && !checkCrossUnder(&ball);
}

Ball* ChainTrack::checkCollision(Ball* shot) {
    // Searches from the back, so of several balls within reach the rearmost is struck, not the
    // nearest. The gap check runs only when the shot touches no ball of this chain.
    for (Ball* ball = m_ballList.back(); ball; ball = ball->ahead()) {
        if (isWithinReach(*ball, shot->location(), kHitReach)) return ball;
    }
    checkGap(shot);
    return nullptr;
}

// Finds one ball a call, the foremost that qualifies, and records it on the shot so that the next
// call moves on to another. Armour is stripped here, but the ball is still returned as struck.
Ball* ChainTrack::findBallToBurn(Ball& shot, BALL_ST burned) {
    for (Ball* ball : m_ballList) {
        if (ball->m_state == burned || !isWithinReach(*ball, shot.location(), kFireReach)) continue;
        if (shot.isContainEffectedBall(ball)) continue;
        shot.addEffectedBall(*ball);
        if (ball->m_armor != BALL_ARMOR_NONE) ball->changeArmor(BALL_ARMOR_NONE);
        return ball;
    }
    return nullptr;
}

Ball* ChainTrack::checkCollision_Arrow(Ball* shot) {
    for (Ball* ball : m_ballList) {
        if (!isWithinReach(*ball, shot->location(), kHitReach) || shot->isContainEffectedBall(ball)) continue;
        shot->addEffectedBall(*ball);
        return ball;
    }
    return nullptr;
}

Ball* ChainTrack::checkCollision_SameColor(Ball* shot) {
    for (Ball* ball : m_ballList) {
        if (isWithinReach(*ball, shot->location(), kHitReach)) return ball;
    }
    return nullptr;
}

INSERT_SIDE ChainTrack::chooseSide(const Ball& shot, const Ball& hit) const {
    // Keeps the index of the rear point below from going negative; a position equal to kBallRadius
    // gives index 0.
    if (hit.m_pos < kBallRadius) return INSERT_BEHIND;
    const TrackPoint* front = getPoint(hit.m_pos + kBallRadius);
    if (!front) return INSERT_AHEAD;

    const Vec2 rear = m_pointList[hit.m_pos - kBallRadius].position();
    const Vec2 from = shot.location();
    // Further from the rear point means nearer the front one: distances of 50 and 40 put the shot
    // ahead. A tie puts it behind.
    return from.distanceTo(rear) > from.distanceTo(front->position()) ? INSERT_AHEAD : INSERT_BEHIND;
}

void ChainTrack::markForRemoval(Ball& ball, BALL_ST state) {
    // A ball that is no longer live keeps its state and is not listed again.
    if (!ball.isLiveBall()) return;
    ball.m_state = state;
    m_shotRemoveList.push_back(&ball);
}

void ChainTrack::removeAllSameColor(const Ball* struck) {
    for (Ball* ball : m_ballList) {
        if (isTakenBySameColorShot(*ball, *struck) && !checkCrossUnder(ball)) {
            markForRemoval(*ball, BALL_ST_SAMECOLOR);
        }
    }
}

bool ChainTrack::isTakenBySameColorShot(const Ball& ball, const Ball& struck) const {
    // Between crystals the colour does not matter: a struck crystal takes every crystal, while a
    // plain ball leaves crystals of its own colour alone.
    if (struck.isCrystal()) return ball.isCrystal();
    return ball.m_color == struck.m_color && !ball.isCrystal();
}

void ChainTrack::setItemBomb(const ChainTrack* origin, float x, float y) {
    for (Ball* ball : m_ballList) {
        if (!ball->isLiveBall() || !isWithinReach(*ball, {x, y}, kBombReach)) continue;
        // On the bomb's own track the balls are only marked, and clearBall clears them through
        // clearBombedBalls once it has gone through its run. Other tracks handle the catch through
        // catchInOtherBomb.
        if (origin == this) {
            markBombed(*ball);
        } else {
            catchInOtherBomb(*ball);
        }
    }
}

}  // namespace orvell
