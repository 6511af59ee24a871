// A ball on the computer's board.
#pragma once

#include "gameplay/rules/Ball.h"

namespace orvell {

/// Once on a track it always stands on its sample, also while it slides in.
class GameBallAi final : public Ball {
public:
    using Ball::Ball;

    float getPositionX() const { return location().x; }
    float getPositionY() const { return location().y; }
    void setPositionX(float x) { moveTo({x, location().y}); }
    void setPositionY(float y) { moveTo({location().x, y}); }
    void setBallKindAi(BALL_KIND kind) { setBallKind(kind); }

private:
    void followTrack() override { moveTo({_getPositionX(), _getPositionY()}); }
};

}  // namespace orvell
