#include "gameplay/opponent/StagePathAi.h"

#include <cmath>

#include "gameplay/rules/Board.h"

namespace orvell {

float StagePathAi::calcPointLineLength(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const Vec2 offset = point - from;
    return std::abs(line.x * offset.y - line.y * offset.x) / line.length();
}

/// One at a time, so the gap that several touching balls leave starts no combo.
void StagePathAi::clearMarkedBalls(std::vector<Ball*>& marked) {
    for (Ball* ball : marked) {
        clearBall(ball->ahead(), ball->behind(), {&ball, 1}, ball->location(), {});
    }
}

/// The ball stays, breaking runs and stopping the push, until this track next clears something.
void StagePathAi::catchInOtherBomb(Ball& ball) {
    markBombed(ball);
}

void StagePathAi::scoreClearance(int ballCount, Vec2, const ClearCredit&) {
    m_pBoard->m_score += kPointsPerBall * ballCount;
}

}  // namespace orvell
