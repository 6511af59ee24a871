// A track of the computer's board: the shared chain rules, with no crossings and no bonuses.
#pragma once

#include "gameplay/rules/ChainTrack.h"

namespace orvell {

class StagePathAi final : public ChainTrack {
public:
    /// Comes before initGame().
    void initData(Board* controller) { m_pBoard = controller; }

    /// The distance from `point` to the endless line through `from` and `to`, which must differ.
    static float calcPointLineLength(Vec2 point, Vec2 from, Vec2 to);

private:
    const Ball& paceBall() const override { return *m_ballList.back(); }
    void clearMarkedBalls(std::vector<Ball*>& marked) override;
    void catchInOtherBomb(Ball& ball) override;
    void scoreClearance(int ballCount, Vec2, const ClearCredit&) override;
};

}  // namespace orvell
