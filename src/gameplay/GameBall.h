// A ball on the player's board: in the launcher, in flight or in a chain, with its pictures and effects.
#pragma once

#include "engine/core/Ref.h"
#include "gameplay/rules/Ball.h"

namespace orvell {

class Node;
class SkeletonAnimation;
class Sprite;
class StageSolver;
class TiledSprite;

/// Whoever holds the ball puts m_pRoot and m_pShadow on a layer; the ball takes them off when it goes.
class GameBall final : public Ball {
public:
    /// A ball turns once in as many frames as it is wide.
    static constexpr int kFrameCount = kBallSpacing;

    GameBall(int color, StageSolver* solver, BALL_ARMOR_ST armor);
    ~GameBall() override;

    /// Every ball on the player's board is a GameBall.
    static GameBall& of(Ball& ball) { return static_cast<GameBall&>(ball); }
    static const GameBall& of(const Ball& ball) { return static_cast<const GameBall&>(ball); }

    void moveTo(Vec2 location) override;
    void slideToward(Vec2 target, float seconds) override;
    /// Gives a ball that is leaving the launcher its look in flight.
    void showInFlight(float heading);
    /// Lets a fire ball's flame grow from its size in the launcher to full size.
    void growFlame();

    /// Changes kind and look, unless the ball is of that kind already.
    void setBallKind(BALL_KIND kind) override;
    /// The look of a kind alone.
    void setBallKindFire() { showKind(BALL_KIND_FIRE); }
    void setBallKindMagic() { showKind(BALL_KIND_MAGIC); }
    void setBallKindArrow() { showKind(BALL_KIND_ARROW); }
    void setBallKindSameColor() { showKind(BALL_KIND_SAMECOLOR); }
    void setBallKindFire3Ball() { showKind(BALL_KIND_FIRE3BALL); }

    void setArmor(BALL_ARMOR_ST armor);
    /// As setArmor(), and armour that comes off is seen to break.
    void changeArmor(BALL_ARMOR_ST armor) override;
    void setItem(bool on, BALL_ITEM type, float seconds) override;
    void explode() override;

    // --- The rolling frames. The first two do nothing with the colour-blind setting on.

    /// Turns the ball by the distance it has rolled since the last call.
    void refreshPos();
    /// Spins a ball that is in the launcher, in flight or sliding.
    void ballAni(float seconds) override;
    void nextFrame(int count);
    void prevFrame(int count) { nextFrame(-count); }

    RefPtr<Sprite> m_pShadow;
    /// Invisible itself; the parent of the pictures below.
    RefPtr<Sprite> m_pRoot;
    TiledSprite* m_pTiles = nullptr;
    Sprite* m_pHighlight = nullptr;
    Sprite* m_pArmor = nullptr;
    /// Most balls never carry an item or change kind, so these two are null until they are needed.
    SkeletonAnimation* m_pItemAni = nullptr;
    SkeletonAnimation* m_pKindAni = nullptr;

    int m_frame = 0;

private:
    void followTrack() override;
    void startItemBlink() override;

    Vec2 center() const;
    void addPart(Node* part, int zOrder);
    void showColor(int color);
    void showKind(BALL_KIND kind);

    StageSolver* m_pSolver;
    int m_prevPos = 0;
    float m_frameAcc = 0;
    bool m_bShowFrames = true;
};

}  // namespace orvell
