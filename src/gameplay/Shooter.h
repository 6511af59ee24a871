// The player's launcher: the ball about to be fired, the one after it, and the nodes that show them.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "gameplay/GameBall.h"
#include "gameplay/rules/Launcher.h"

namespace orvell {

class Node;
class TouchSprite;

/// The flags m_bCharged, m_bStop and m_bEnable and the colours still in play are Launcher's.
class Shooter final : public Launcher {
public:
    /// The tags of the supports' tap areas.
    static constexpr int kFirstSupportTag = 101;
    static constexpr int kSecondSupportTag = 102;

    Shooter();
    ~Shooter();

    /// Builds the nodes on the play screen's layers, hidden.
    void init(StageSolver* solver, int x, int y);
    /// Shows the launcher for a new game, laid out as the stage says and with two fresh balls.
    void resetData(StageSolver* solver, int x, int y);
    /// Hides everything and drops both balls.
    void hide();
    /// Takes the launcher off the screen for good.
    void destroy();

    /// Charged, seated, enabled and not stopped.
    bool isReady() const { return canFire() && m_bSeated && m_pCurrentBall; }
    void onTimer(float seconds);

    /// Turns toward a touch, or slides along the edge to it.
    void aimAt(Vec2 point);
    /// A sliding launcher faces straight into the board again.
    void returnToRest();

    /// Takes the current ball out; the next one moves up over `chargeTime` seconds. With `free` the ball is
    /// thrown away and the result is null.
    std::unique_ptr<GameBall> getCurrentBall(float chargeTime, bool free);
    /// Ends the charge: the ball that was moving up is seated.
    void shownextShoot();
    /// Plays the launch of a ball of that kind.
    void shoot(BALL_KIND fired);

    /// Stops drawing the colour, and replaces the normal balls that have it.
    void colorCleared(int color);

    /// Changes the current ball's kind. The arrow item also makes arrows of the next two balls.
    void loadSpecialShot(BALL_KIND kind);
    void setItemFire() { loadSpecialShot(BALL_KIND_FIRE); }
    void setItemMagic() { loadSpecialShot(BALL_KIND_MAGIC); }
    void setItemArrow() { loadSpecialShot(BALL_KIND_ARROW); }
    void setItemSameColor() { loadSpecialShot(BALL_KIND_SAMECOLOR); }
    void setItemFire3Ball() { loadSpecialShot(BALL_KIND_FIRE3BALL); }

    /// Both are null outside a game.
    std::unique_ptr<GameBall> m_pCurrentBall;
    std::unique_ptr<GameBall> m_pNextBall;
    /// The current ball has finished moving up.
    bool m_bSeated = true;

    /// Its position is the launch point and its rotation the aim: degrees, clockwise from straight up.
    RefPtr<Sprite> m_pLauncher;
    /// Under the launcher point and the second launcher point.
    std::array<RefPtr<Sprite>, 2> m_pSupport;
    /// The blinking hand that teaches the swap tap; null until a stage has shown it.
    RefPtr<Sprite> m_pHandHint;
    Sprite* m_pGuideArrow = nullptr;
    /// The tap area over the launcher.
    TouchSprite* m_pTouch = nullptr;

private:
    // ShooterLayout.cpp
    Sprite* makeSupport(int tag);
    void buildLauncher();
    void hideMounts();
    void layOut(Vec2 point);
    void showHandHint();
    void playLaunchAnimation();
    /// Null unless the launcher slides along an edge.
    const LauncherEdge* currentEdge() const;
    void slideToward(Vec2 point);

    // Shooter.cpp
    std::unique_ptr<GameBall> getBall();
    void drawCurrentBall();
    void drawNextBall();
    void dropBalls();
    void nextShoot();
    void showCharging(float seconds);
    void cancelChargeTimer();
    void setGuideColor(const GameBall* ball);

    StageSolver* m_pSolver = nullptr;
    RefPtr<Sprite> m_pRailH;
    RefPtr<Sprite> m_pRailV;
    SkeletonAnimation* m_pBallista = nullptr;
    Node* m_pCurHolder = nullptr;
    Node* m_pNextHolder = nullptr;

    /// Arrows left of the arrow item, counting the one in the seat; 0 while it is not running.
    int m_arrowCount = 0;
    bool m_bCharging = false;
    float m_chargeTime = 0;
    float m_chargeLeft = 0;
};

}  // namespace orvell
