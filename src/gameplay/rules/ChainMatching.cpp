// Finding runs, clearing them, and what follows a clearance: items, bombs, freed crystals and combos.
#include <cstdlib>

#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

/// A run shorter than this stays on the track.
constexpr int kMinRunLength = 3;
/// A run is a unit more forgiving than the push is.
constexpr int kMaxRunSpacing = kBallSpacing + 1;

using Neighbor = Ball* (Ball::*)() const;

/// How far a run reaches to one side of a ball.
struct RunSide {
    int length = 0;
    /// Its outermost ball; the ball itself when the run has none on this side.
    const Ball* last = nullptr;
};

bool isUsable(const Ball* ball) {
    return ChainTrack::checkMagicColorSameState(ball);
}

bool isUsableMagic(const Ball* ball) {
    return isUsable(ball) && ball->isMagic();
}

/// `near` and the ball beyond it make a pair that a magic ball completes.
bool startsPair(const Ball* near, Neighbor beyond) {
    if (!isUsable(near)) return false;
    const Ball* far = (near->*beyond)();
    return isUsable(far) && (far->isMagic() || far->m_color == near->m_color);
}

/// The look stays that of a magic ball.
void takeColor(Ball& magic, int color) {
    magic.m_color = color;
    magic.m_kind = BALL_KIND_NORMAL;
}

bool areApart(const Ball& one, const Ball& other) {
    return std::abs(one.m_pos - other.m_pos) > kMaxRunSpacing;
}

/// Behind a ball only rolling balls count; ahead of it, also those that slide or have just come to rest.
bool isReadyToJoin(const Ball& ball, Neighbor side) {
    if (side == &Ball::ahead) return ball.isInChain();
    return ball.m_state >= BALL_ST_MOVE && ball.m_state <= BALL_ST_KNOCKBACK;
}

RunSide followRun(const Ball& ball, Neighbor side, bool unbroken) {
    RunSide run{.last = &ball};
    while (const Ball* next = (run.last->*side)()) {
        if (next->isCrystal() || run.last->isCrystal()) break;
        if (!run.last->isMagic() && next->m_color != run.last->m_color) break;
        if (unbroken && (!isReadyToJoin(*next, side) || areApart(*next, *run.last))) break;
        run = {run.length + 1, next};
    }
    return run;
}

void appendSide(std::vector<Ball*>& run, const Ball& ball, Neighbor side, int length) {
    Ball* next = (ball.*side)();
    for (int i = 0; i < length; ++i, next = (next->*side)()) {
        run.push_back(next);
    }
}

}  // namespace

void ChainTrack::onPathOnEnd() {
    for (Ball* ball : m_settledList) {
        // It may have been struck, or cleared with another ball's run, since it was listed.
        if (!ball->isLiveBall()) continue;
        const bool knocked = std::exchange(ball->m_state, BALL_ST_MOVE) == BALL_ST_KNOCKBACK_END;
        clearCheck(ball, true, knocked ? CLEARCHKDIR_NEXT : CLEARCHKDIR_BOTH);
    }
    m_settledList.clear();
}

void ChainTrack::resolveMagic(Ball& ball) {
    Ball* ahead = ball.ahead();
    Ball* behind = ball.behind();
    const bool between = ahead && behind;
    const bool magicAhead = between && isUsableMagic(ahead);
    const bool magicBehind = between && isUsableMagic(behind);
    const bool joinsTwoAlike = isUsable(ahead) && isUsable(behind) && ahead->m_color == behind->m_color;

    int color = kNoColor;
    if (magicAhead && magicBehind) {
        color = ball.m_color;
    } else if (magicAhead) {
        color = behind->m_color;
    } else if (magicBehind || joinsTwoAlike || startsPair(ahead, &Ball::ahead)) {
        color = ahead->m_color;
    } else if (startsPair(behind, &Ball::behind)) {
        color = behind->m_color;
    }
    if (color == kNoColor) return;

    if (magicAhead) takeColor(*ahead, color);
    if (magicBehind) takeColor(*behind, color);
    takeColor(ball, color);
    ball.m_state = BALL_ST_SETTLED;
}

int ChainTrack::clearCheck(Ball* ball, bool count, CLEARCHKDIR dir) {
    Ball* ahead = ball->ahead();
    Ball* behind = ball->behind();
    const bool flanksAlike = ahead && behind && ahead->m_color == behind->m_color;
    const bool flanksMatch = flanksAlike && !ahead->isCrystal() && !behind->isCrystal();
    if (flanksMatch && ahead->m_color == ball->m_color) dir = CLEARCHKDIR_BOTH;
    const bool looksAhead = dir != CLEARCHKDIR_NEXT;
    const bool looksBehind = dir != CLEARCHKDIR_PRE;

    const RunSide none{.last = ball};
    RunSide front = looksAhead ? followRun(*ball, &Ball::ahead, count) : none;
    RunSide rear = looksBehind ? followRun(*ball, &Ball::behind, count) : none;
    // A magic ball does not make a run of itself and two strangers.
    if (ball->isMagic() && rear.length == 1 && !flanksMatch) rear = none;
    if (ball->isMagic() && front.length == 1 && !flanksAlike) front = none;

    const int length = 1 + front.length + rear.length;
    if (!count) return length;

    if (length >= kMinRunLength) {
        std::vector<Ball*> run{ball};
        appendSide(run, *ball, &Ball::ahead, front.length);
        appendSide(run, *ball, &Ball::behind, rear.length);
        clearBall(front.last->ahead(), rear.last->behind(), run, ball->location(), creditMatch(*ball));
        playSound("BALL_EXPLODE");
    } else {
        if (ball->m_cause == BALL_CAUSE_SHOT) onShotWasted();
        if (looksAhead) attractIfAlike(*ball, ahead);
        if (looksBehind) attractIfAlike(*ball, behind);
    }
    return length;
}

void ChainTrack::attractIfAlike(Ball& ball, Ball* neighbor) {
    if (ball.isMagic() || !isUsable(neighbor) || neighbor->m_color != ball.m_color) return;
    if (areApart(ball, *neighbor)) addToBallAttracted(ball, *neighbor, false, 0);
}

void ChainTrack::clearBall(Ball* ahead, Ball* behind, std::span<Ball* const> run, Vec2 labelPoint,
                           const ClearCredit& credit) {
    scoreClearance(static_cast<int>(run.size()), {std::trunc(labelPoint.x), std::trunc(labelPoint.y)},
                   credit);

    // Armoured balls count as cleared until the bombs have gone off, so that no bomb takes them again.
    std::vector<Ball*> survivors;
    for (Ball* ball : run) {
        const bool wasCleared = std::exchange(ball->m_state, BALL_ST_CLEAR) == BALL_ST_CLEAR;
        if (ball->m_armor != BALL_ARMOR_NONE) {
            survivors.push_back(ball);
        } else if (!wasCleared) {
            m_removeList.push_back(ball);
            ball->onRemoveItemCheck(this);
            checkSideCrystal(ball);
        }
    }
    clearBombedBalls();
    for (Ball* ball : survivors) {
        ball->changeArmor(BALL_ARMOR_NONE);
        ball->m_state = BALL_ST_MOVE;
    }

    startCombo(ahead, behind, credit.comboLevel + 1);
    onClearanceDone();
}

void ChainTrack::markBombed(Ball& ball) {
    ball.m_state = BALL_ST_BOMB;
    m_bBombed = true;
}

void ChainTrack::clearBombedBalls() {
    if (!std::exchange(m_bBombed, false)) return;

    std::vector<Ball*> bombed;
    for (Ball* ball = m_ballList.back(); ball; ball = ball->ahead()) {
        if (ball->m_state != BALL_ST_BOMB) continue;
        ball->m_state = BALL_ST_BOMB_CLEAR;
        bombed.push_back(ball);
    }
    for (Ball* ball : bombed) {
        clearBall(getPreBallNotRemove(ball), getNextBallNotRemove(ball), {&ball, 1}, ball->location(), {});
    }
}

void ChainTrack::startCombo(Ball* ahead, Ball* behind, int level) {
    if (!ahead || !behind || ahead->m_color != behind->m_color) return;
    if (!ahead->isLiveBallOnPath() || !behind->isLiveBallOnPath()) return;
    if (getNextBallNotRemove(ahead) == behind) addToBallAttracted(*behind, *ahead, true, level);
}

void ChainTrack::checkSideCrystal(const Ball* ball) {
    for (Ball* neighbor : {ball->ahead(), ball->behind()}) {
        if (neighbor && neighbor->isCrystal()) neighbor->changeArmor(BALL_ARMOR_NONE);
    }
}

void ChainTrack::onShootRemoveCheck() {
    if (m_shotRemoveList.empty()) return;
    clearMarkedBalls(m_shotRemoveList);
    playSound("BALL_EXPLODE");
    m_shotRemoveList.clear();
}

void ChainTrack::onRemoveBall() {
    const bool supplyIsSpent = m_pBoard->m_remainBall < 1;
    if (supplyIsSpent && std::ssize(m_removeList) == m_ballList.size()) {
        m_endSweepFrom = m_ballList.empty() ? 0 : m_ballList.front()->m_pos;
    }
    if (m_removeList.empty()) return;

    for (Ball* cleared : std::exchange(m_removeList, {})) {
        const std::unique_ptr<Ball> ball = takeOut(*cleared);
        ball->explode();
        ball->m_state = BALL_ST_REMOVED;
        if (supplyIsSpent) m_pBoard->checkColorDie(ball->m_color);
    }
    onChainChanged();
}

}  // namespace orvell
