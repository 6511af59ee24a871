// A track of the computer's board: the shared chain rules, with no crossings and no bonuses.
#pragma once

#include "gameplay/rules/ChainTrack.h"

namespace orvell {

class StagePathAi final : public ChainTrack {
public:
    /// Comes before initGame().
    void initData(Board* controller) { m_pBoard = controller; }

private:
    const Ball& paceBall() const override { return *m_ballList.back(); }
    void clearMarkedBalls(std::vector<Ball*>& marked) override;
    void catchInOtherBomb(Ball& ball) override;
    void scoreClearance(int ballCount, Vec2, const ClearCredit&) override;
};

}  // namespace orvell
