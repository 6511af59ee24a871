// One side's game with nothing drawn: its tracks, its shots in flight, its supply of balls and how it ends.
//
// StageSolver (the player) and StageSolverAi (the computer) are the two boards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/rules/ChainTrack.h"
#include "gameplay/rules/Launcher.h"

namespace orvell {

class Board : public StageValues {
public:
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    virtual ~Board() = default;

    virtual Launcher& launcher() = 0;

    /// Balls still to be fed, never below 0.
    int getRemainBall() const { return m_remainBall < 0 ? 0 : m_remainBall; }
    /// The next ball for `track`, to follow one of `prevColor`. It is taken from the supply.
    virtual std::unique_ptr<Ball> getPushBall(ChainTrack* track, int prevColor) = 0;

    /// Flies and tests every shot.
    void shootBallTimer(float seconds);

    static float getDistance(const Ball* one, const Ball* other) {
        return one->location().distanceTo(other->location());
    }
    static float getDistance(const Ball* ball, float x, float y) {
        return ball->location().distanceTo({x, y});
    }
    static float getDistance(float x1, float y1, float x2, float y2) {
        return Vec2{x1, y1}.distanceTo({x2, y2});
    }

    // --- Colours that have left the board

    /// Tells the launcher when no track and no shot holds the colour any more.
    void checkColorDie(int color);
    /// The supply has just run out.
    virtual void checkClearedColorAll() {}

    // --- Items. The point is where the item went off.

    virtual void setItemReverse(float x, float y);
    virtual void setItemSlow(float x, float y);
    virtual void setItemPause(float x, float y);
    virtual void setItemBomb(const ChainTrack* origin, float x, float y);
    void setItemFire() { loadSpecialShot(BALL_KIND_FIRE); }
    void setItemMagic() { loadSpecialShot(BALL_KIND_MAGIC); }
    void setItemArrow() { loadSpecialShot(BALL_KIND_ARROW); }
    void setItemSameColor() { loadSpecialShot(BALL_KIND_SAMECOLOR); }
    void setItemFire3Ball() { loadSpecialShot(BALL_KIND_FIRE3BALL); }

    // --- News from the tracks. Each counts one track, and acts once every track in play has reported.

    /// A track has rolled in; then input opens.
    void onAddToStage();
    /// A track has emptied for good; then input closes and the end sweeps run.
    void gameRollOutStartCheck();
    /// A track has finished its end sweep; then the game is won.
    virtual void gamePass();
    /// A track has rolled out, which stops the game at once; then it is lost.
    void gameRollOutEndCheck();

    /// A chain has reached the exit.
    virtual void onChainAtExit() { gameRollOut(); }
    /// Gives the game up: input closes and every chain runs out through its exit.
    virtual void gameRollOut();

    /// Track 0, then track 1; empty until a stage is set up.
    std::vector<std::unique_ptr<ChainTrack>> m_pathList;
    /// Balls in flight, oldest first.
    std::vector<std::unique_ptr<Ball>> m_shotList;

    std::int64_t m_score = 0;
    /// Balls still to be fed. A roll-in may take it below 0.
    int m_remainBall = 0;
    /// Aiming and shots are accepted, and a chain at the exit counts.
    bool m_bInputEnable = false;
    /// The game is stopped or decided.
    bool m_bStop = false;
    bool m_bSuccess = false;

    int m_arrivedCount = 0;
    int m_rollOutStartCount = 0;
    int m_finishedCount = 0;
    /// Time gathered toward the next whole unit of flight.
    float m_flightAcc = 0;

protected:
    Board() = default;

    /// Takes the values of a new stage and drops the game before. The caller adds the tracks.
    void resetBoard(const StageValues& stage);
    /// Closes input and forgets what the tracks have reported.
    void resetProgress();
    /// Closes input, and stops and disables the launcher.
    void closeInput();
    static void tickTrack(ChainTrack& track, float seconds);
    /// Puts a ball in flight.
    void launch(std::unique_ptr<Ball> ball, Vec2 start, float heading);

    virtual void loadSpecialShot(BALL_KIND kind) = 0;
    virtual void onColorGone(int color) = 0;
    virtual void onInputOpened() = 0;
    /// The last track has finished. m_bSuccess says how.
    virtual void onAllTracksFinished() {}

    /// A special shot has struck a ball.
    virtual void creditSpecialHit(Ball& /*shot*/, Ball& /*struck*/) {}
    virtual void onShotLeftBoard() {}
    /// A shot that joined no chain is about to be deleted; it is out of the list already.
    virtual void onShotGone(const Ball& /*shot*/) {}

private:
    struct Hit {
        ChainTrack* track = nullptr;
        Ball* ball = nullptr;
    };
    using HitTest = Ball* (ChainTrack::*)(Ball*);

    // ShotFlight.cpp
    Hit scan(Ball& shot, HitTest test) const;
    Hit flyUntilHit(Ball& shot, int distance, HitTest test) const;
    /// Answers false when the shot is spent. One that joins a chain leaves `shot` empty.
    bool fly(std::unique_ptr<Ball>& shot, int distance);
    void flyIntoChain(std::unique_ptr<Ball>& shot, int distance);
    void flyBurning(Ball& shot, int distance, HitTest test, BALL_ST burned);
    bool flyArrow(Ball& shot, int distance);
    bool flySameColor(Ball& shot, int distance);
    void dropSpentShots();

    std::vector<const Ball*> m_spentShots;
};

}  // namespace orvell
