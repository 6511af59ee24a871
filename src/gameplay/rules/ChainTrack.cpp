// A track's set-up, the order of its tick, and the two ends of its chain.
#include "gameplay/rules/ChainTrack.h"

#include <algorithm>

#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

constexpr float kReverseSeconds = 3;
constexpr float kSlowSeconds = 5;
constexpr float kPauseSeconds = 5;
/// A paid continue pulls the front ball back to this share of the track.
constexpr int kContinuePercent = 70;
/// The chain is lost when its front ball comes this near to the track's length.
constexpr int kExitMargin = 27;

}  // namespace

// Time gathers until it is worth a whole unit, then restarts from zero: 0.015625 s at 1680 units a
// second is 26.25, which gives 26 and drops the rest.
int takeWholeUnits(float& accumulator, float seconds, float unitsPerSecond) {
    accumulator += seconds;
    const float distance = accumulator * unitsPerSecond;
    if (distance >= 1) accumulator = 0;
    return static_cast<int>(distance);
}

void TimedEffect::runDown(float seconds) {
    if (!isOn) return;
    timeLeft -= seconds;
    if (timeLeft <= 0) *this = {};
}

// The old chain goes before the point list is replaced, and the new list is in place before
// initBall runs. trackIdx is not checked against the control points.
void ChainTrack::initGame(const PathData& pathData, int trackIdx) {
    removeAllBalls();
    stopGame();
    m_trackIdx = trackIdx;
    m_endSweepFrom = 0;
    initMap(pathData, trackIdx);
    initBall();
}

void ChainTrack::initMap(const PathData& pathData, int trackIdx) {
    setGeometry(sampleTrack(pathData.m_controlPoints[trackIdx]).points);
}

void ChainTrack::setGeometry(std::vector<TrackPoint> points) {
    m_pointList = std::move(points);
    m_bValid = !m_pointList.empty();
    m_bActive = m_bValid;
    // Widened to 64 bits before the multiplication, so a large product does not overflow. With
    // 1500 points, a danger percentage of 80 gives 1200, and m_continuePos becomes 1050.
    m_dangerPos = static_cast<int>(std::int64_t{m_pBoard->m_dangerPercent} * pointCount() / 100);
    m_continuePos = pointCount() * kContinuePercent / 100;
}

void ChainTrack::stopGame() {
    m_bStop = true;
    m_bStartLine = false;
    m_bRollIn = false;
    m_bEndLine = false;
    m_bRollOut = false;
}

void ChainTrack::itemEffectEndCheck(float seconds) {
    if (!m_bActive || m_bStop) return;
    // m_hold is not among these: onPathOn runs it down.
    for (TimedEffect* effect : {&m_reverse, &m_slow, &m_pause}) {
        effect->runDown(seconds);
    }
}

void ChainTrack::onTimer(float seconds) {
    if (!m_bActive) return;
    // A track whose end sweep is due stands still until m_rollOutStartCount reaches the number of
    // tracks; a roll-out lifts the wait.
    const bool waitsForOtherTrack =
        m_bEndLine && !m_bRollOut && m_pBoard->m_rollOutStartCount < m_pBoard->m_pathCount;
    if (waitsForOtherTrack) return;

    stepPhase(seconds);
    if (m_bStop) {
        refreshFrames();
        return;
    }

    onBallTimer(seconds);
    onPushBackBall();
    onShootRemoveCheck();
    onPathOnEnd();
    onRemoveBall();
    onItemCreateCheck(seconds);

    // Motion depends on this sort: onPathOn takes m_pPusher and onInsert empties m_insertList,
    // both filled here from the states that the steps above have left.
    sortIntoWorkLists();
    onPathOn(seconds);
    onInsert(seconds);
    onAttractBack(seconds);
    onAttract(seconds);
    if (m_reverse.isOn) onPathReverse(seconds);
    checkEntranceAndExit();

    refreshFrames();
    reOrderZorder();
    onMultiMsgTimer(seconds);
}

void ChainTrack::sortIntoWorkLists() {
    // Only the part that hangs together with the back ball is pushed, and only while that ball is rolling.
    bool mayPush = true;
    for (Ball* ball = m_ballList.back(); ball; ball = ball->ahead()) {
        if (ball->isMagic() && ball->m_state == BALL_ST_MOVE) resolveMagic(*ball);

        const Ball* behind = ball->behind();
        // A gap, or a back ball that is neither sliding nor rolling, ends the search for a pusher.
        // Counted from the back, INSERT and then a touching MOVE makes the second ball the pusher;
        // KNOCKBACK and then MOVE leaves none.
        if (behind ? hasGapBetween(*behind, *ball) : !ball->isSliding() && ball->m_state != BALL_ST_MOVE) {
            mayPush = false;
        }

        switch (ball->m_state) {
            case BALL_ST_MOVE:
                if (std::exchange(mayPush, false)) m_pPusher = ball;
                break;
            case BALL_ST_INSERT:
            case BALL_ST_INSERT_GAP: m_insertList.push_back(ball); break;
            case BALL_ST_ATTRACT: m_attractList.push_back(ball); break;
            case BALL_ST_KNOCKBACK: m_knockList.push_back(ball); break;
            case BALL_ST_KNOCKBACK_END:
            case BALL_ST_SETTLED: m_settledList.push_back(ball); break;
            default: break;
        }
    }
}

void ChainTrack::checkEntranceAndExit() {
    // Comes first, as it can empty the chain. The balls it drops are counted back into
    // m_remainBall, so a chain pushed out entirely is refilled instead of ending the track.
    dropBallsAtEntrance();
    if (!m_ballList.empty()) {
        const bool atExit = m_ballList.front()->m_pos >= pointCount() - kExitMargin;
        if (atExit && m_pBoard->m_bInputEnable) m_pBoard->onChainAtExit();
    } else if (m_pBoard->m_remainBall > 0) {
        m_bRefill = true;
    } else {
        endBall();
    }
}

void ChainTrack::dropBallsAtEntrance() {
    while (!m_ballList.empty() && m_ballList.back()->m_pos < kEntrancePos) {
        const std::unique_ptr<Ball> dropped = takeOut(*m_ballList.back());
        Ball* next = m_ballList.back();
        // The rest of the knock-back passes to the new back ball; otherwise it would end with the
        // ball that carried it.
        if (dropped->m_state == BALL_ST_KNOCKBACK && next && next->isLiveBall()) {
            next->m_state = BALL_ST_KNOCKBACK;
            next->m_knockDist = dropped->m_knockDist;
        }
        // Balls that leave here go back to the supply, up to the total.
        if (m_pBoard->m_remainBall < m_pBoard->m_totalBall) ++m_pBoard->m_remainBall;
    }
    if (m_ballList.empty()) m_reverse = {};
}

// The lists hold plain pointers, which would dangle once the returned owner lets the ball go.
// Erasing also shifts those vectors, so a caller must not be in a range-for over one of them.
std::unique_ptr<Ball> ChainTrack::takeOut(Ball& ball) {
    for (std::vector<Ball*>* list :
         {&m_insertList, &m_settledList, &m_attractList, &m_knockList, &m_shotRemoveList, &m_removeList}) {
        std::erase(*list, &ball);
    }
    if (m_pPusher == &ball) m_pPusher = nullptr;
    if (m_pLastFedBall == &ball) m_pLastFedBall = nullptr;
    return m_ballList.remove(ball);
}

void ChainTrack::removeAllBalls() {
    while (!m_ballList.empty()) {
        takeOut(*m_ballList.front());
    }
}

// With m_continuePos at 1050, a front ball at 1400 moves the chain back by 350; one at 900 moves
// it by 0.
void ChainTrack::setContinueGame() {
    // A track that has emptied has been counted, and goes on waiting for its end sweep.
    if (m_bEndLine) return;

    m_bStop = false;
    // Set before the drop at the end, which clears the reverse again if the chain empties.
    setItemReverse();
    // The other track's chain may still be short of that point, and must not be pushed up to it.
    if (const Ball* front = m_ballList.front()) moveAllBack(std::max(front->m_pos - m_continuePos, 0));
    dropBallsAtEntrance();
}

void ChainTrack::setItemReverse() {
    m_reverse.start(kReverseSeconds);
}

void ChainTrack::setItemSlow() {
    m_slow.start(kSlowSeconds);
}

void ChainTrack::setItemPause() {
    m_pause.start(kPauseSeconds);
}

const TrackPoint* ChainTrack::getPoint(int index) const {
    return index >= 0 && index < pointCount() ? &m_pointList[index] : nullptr;
}

Ball* ChainTrack::getPreBallNotRemove(const Ball* ball) {
    Ball* found = ball->ahead();
    while (found && !found->isLiveBall()) {
        found = found->ahead();
    }
    return found;
}

Ball* ChainTrack::getNextBallNotRemove(const Ball* ball) {
    Ball* found = ball->behind();
    while (found && !found->isLiveBall()) {
        found = found->behind();
    }
    return found;
}

// Null for an empty chain; a lone ball is its own lead.
Ball* ChainTrack::getMovingFirstBall() const {
    Ball* lead = m_ballList.back();
    while (lead && lead->touchingAhead()) {
        lead = lead->ahead();
    }
    return lead;
}

// True for an empty chain too.
bool ChainTrack::checkClearedColor(int color) const {
    return std::ranges::none_of(m_ballList, [color](const Ball* ball) {
        return ball->m_color == color && ball->isLiveBall() && ball->isChainKind();
    });
}

}  // namespace orvell
