// What a track does before and after play: the opening sweep, the roll-in, the end sweep and the roll-out.
#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

/// Units a second.
constexpr float kSweepSpeed = 2800;
constexpr float kRollInSpeed = 1680;
constexpr float kRollOutSpeed = 2800;
/// A ball has run out once it is nearer than this to the track's length.
constexpr int kRollOutMargin = 55;

}  // namespace

// onTimer calls this before it tests m_bStop, so the tick in which the roll-in ends goes straight
// on into play. At most one phase runs per tick.
void ChainTrack::stepPhase(float seconds) {
    if (m_bStartLine) {
        startRollin(seconds);
    } else if (m_bRollIn) {
        ballRollIn(seconds);
    } else if (m_bEndLine) {
        endRollout(seconds);
    } else if (m_bRollOut) {
        ballRollOut(seconds);
    }
}

// The phases and onPathOn gather time in the same m_clocks.move; without the reset, time left from
// one motion would leak into the next.
void ChainTrack::endPhase() {
    m_bRefill = false;
    m_clocks = {};
    onPhaseEnded();
}

void ChainTrack::advanceSweep(int step) {
    m_sweepPos += step;
    m_markDist += step;
    if (m_markDist > kBallSpacing) m_markDist = 0;
}

// Moves the back ball alone, then closes up the rest from back to front whatever their state,
// unlike pushChainFrom, which stops at a gap.
void ChainTrack::rollPackedChain(int step) {
    Ball* back = m_ballList.back();
    if (!back) return;
    back->setPOS(back->m_pos + step);
    for (Ball* ball = back->ahead(); ball; ball = ball->ahead()) {
        ball->closeUp();
    }
}

void ChainTrack::startBall() {
    if (!m_bValid) return;
    m_sweepPos = 0;
    m_bStartLine = true;
}

void ChainTrack::startRollin(float seconds) {
    if (m_sweepPos == 0) m_markDist = 0;
    // Read before advanceSweep, which changes m_markDist; the mark itself goes to the position
    // after the step.
    const bool markIsDue = m_markDist == 0;
    advanceSweep(takeWholeUnits(m_clocks.move, seconds, kSweepSpeed));

    if (const TrackPoint* point = getPoint(m_sweepPos)) {
        if (markIsDue) showSweepMark(point->position());
        return;
    }
    endPhase();
    m_bStartLine = false;
    m_bRollIn = true;
}

void ChainTrack::ballRollIn(float seconds) {
    // Without a ball there is nothing to roll; the chain's own feeding takes over.
    if (m_ballList.empty() || m_ballList.size() >= m_pBoard->m_fastRollInCount) {
        endPhase();
        m_bRollIn = false;
        onAddToStage();
        m_bStop = false;
        return;
    }
    rollPackedChain(takeWholeUnits(m_clocks.move, seconds, kRollInSpeed));
    // One step can open room for several balls. Each new position is measured from the back ball
    // of that moment.
    while (hasRoomToFeed()) {
        feedBall(m_ballList.back()->m_pos - kBallSpacing);
    }
    reOrderZorder();
}

void ChainTrack::onAddToStage() {
    m_pBoard->onAddToStage();
}

void ChainTrack::endBall() {
    m_sweepPos = 0;
    m_bStop = true;
    m_bEndLine = true;
    m_pBoard->gameRollOutStartCheck();
}

void ChainTrack::endRollout(float seconds) {
    // endBall leaves 0 here as the sign of a sweep not yet begun, which then jumps to
    // m_endSweepFrom.
    if (m_sweepPos == 0) {
        m_sweepPos = m_endSweepFrom;
        m_markDist = 0;
    }
    if (const TrackPoint* point = getPoint(m_sweepPos); point && m_markDist == 0) {
        onEndMark(point->position());
    }
    advanceSweep(takeWholeUnits(m_clocks.move, seconds, kSweepSpeed));
    if (m_sweepPos < pointCount()) return;

    m_pBoard->gamePass();
    m_bActive = false;
    m_bEndLine = false;
}

void ChainTrack::startRollOut() {
    m_bStop = true;
    m_bEndLine = false;
    m_bRollOut = true;
    // Needs m_bRollOut already set, or it returns without touching the sliding balls.
    ballRollOutInit();
}

void ChainTrack::ballRollOutInit() {
    if (!m_bRollOut) return;
    for (Ball* ball : m_ballList) {
        if (ball->isSliding()) ball->m_state = BALL_ST_MOVE;
    }
}

void ChainTrack::ballRollOut(float seconds) {
    rollPackedChain(takeWholeUnits(m_clocks.move, seconds, kRollOutSpeed));
    // On a track of 2000 points a ball leaves from 1946 on. The owner that takeOut returns is
    // discarded, which deletes the ball.
    while (!m_ballList.empty() && m_ballList.front()->m_pos > pointCount() - kRollOutMargin) {
        takeOut(*m_ballList.front());
    }
    reOrderZorder();
    if (!m_ballList.empty()) return;

    endPhase();
    m_bValid = false;
    m_bActive = false;
    // The board is told after the track is marked as finished, but while m_bRollOut is still true.
    m_pBoard->gameRollOutEndCheck();
    m_bRollOut = false;
}

}  // namespace orvell
