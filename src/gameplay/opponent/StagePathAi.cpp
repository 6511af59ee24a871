#include "gameplay/opponent/StagePathAi.h"

#include "gameplay/rules/Board.h"

namespace orvell {

/// One at a time, so the gap that several touching balls leave starts no combo.
void StagePathAi::clearMarkedBalls(std::vector<Ball*>& marked) {
    for (Ball* ball : marked)
        clearBall(ball->ahead(), ball->behind(), {&ball, 1}, ball->location(), {});
}

/// The ball stays, breaking runs and stopping the push, until this track next clears something.
void StagePathAi::catchInOtherBomb(Ball& ball) {
    markBombed(ball);
}

void StagePathAi::scoreClearance(int ballCount, Vec2, const ClearCredit&) {
    m_pBoard->m_score += kPointsPerBall * ballCount;
}

}  // namespace orvell
