// One track with its chain: every rule of feeding, motion, matching and the sweeps, with nothing drawn.
//
// StagePath (the player's) and StagePathAi (the computer's) fill in the hooks at the end of the class.
// Positions are sample indices, and grow toward the exit.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "gameplay/rules/BallChain.h"
#include "gameplay/rules/Feeder.h"
#include "gameplay/tables/TrackGeometry.h"

namespace orvell {

class Board;

/// Balls are fed here, and leave through the entrance when they are pushed back below it.
constexpr int kEntrancePos = kBallRadius;
constexpr int kPointsPerBall = 100;

enum CLEARCHKDIR : int {
    /// Toward the exit only.
    CLEARCHKDIR_PRE = 0,
    /// Toward the entrance only.
    CLEARCHKDIR_NEXT = 1,
    CLEARCHKDIR_BOTH = 2,
};

enum INSERT_SIDE : int { INSERT_BEHIND = 0, INSERT_AHEAD = 1 };

/// How a clearance came about, which decides its bonus.
struct ClearCredit {
    bool shot = false;
    bool combo = false;
    int gap = 0;
    int comboLevel = 0;
};

/// Turns seconds into whole units of motion. The fraction is dropped whenever at least one unit is due.
int takeWholeUnits(float& accumulator, float seconds, float unitsPerSecond);

/// Something that lasts for a while. Starting it again does not add to its time.
struct TimedEffect {
    void start(float seconds) { *this = {true, seconds}; }
    void runDown(float seconds);

    bool isOn = false;
    float timeLeft = 0;
};

class ChainTrack {
public:
    ChainTrack(const ChainTrack&) = delete;
    ChainTrack& operator=(const ChainTrack&) = delete;
    virtual ~ChainTrack() = default;

    // --- Set-up and the tick

    /// Builds track `trackIdx` of the set and feeds its first ball. With too few control points the track
    /// stays invalid and takes no part in play.
    void initGame(const PathData& pathData, int trackIdx);
    /// Starts the opening sweep.
    void startBall();
    void stopGame();
    /// Deletes the chain without scoring it.
    void removeAllBalls();
    /// Runs down the reverse, slow and stop effects.
    void itemEffectEndCheck(float seconds);
    void onTimer(float seconds);

    Board& board() const { return *m_pBoard; }
    int pointCount() const { return static_cast<int>(m_pointList.size()); }
    /// Null outside the track.
    const TrackPoint* getPoint(int index) const;

    // --- Finding balls. Each gives null when there is none.

    Ball* getFirstBall() const { return m_ballList.front(); }
    Ball* getLastBall() const { return m_ballList.back(); }
    static Ball* getPreBall(const Ball* ball) { return ball->ahead(); }
    static Ball* getNextBall(const Ball* ball) { return ball->behind(); }
    static Ball* getPreBallNotRemove(const Ball* ball);
    static Ball* getNextBallNotRemove(const Ball* ball);
    /// The lead of the part that hangs together with the back ball.
    Ball* getMovingFirstBall() const;

    static bool ballsOnLinkedPreNext(const Ball* ahead, const Ball* behind) {
        return !hasGapBetween(*behind, *ahead);
    }
    static bool ballsOnLinkedNextPre(const Ball* behind, const Ball* ahead) {
        return ballsOnLinkedPreNext(ahead, behind);
    }
    /// The ball can take part in a match.
    static bool checkMagicColorSameState(const Ball* ball) {
        return ball && ball->isInChain() && !ball->isCrystal();
    }
    /// No live ball of the colour is left on this track.
    bool checkClearedColor(int color) const;
    /// The ball lies under a picture, where neither shots nor bombs reach it.
    virtual bool checkCrossUnder(const Ball*) const { return false; }

    // --- Shots. Each test gives the ball that `shot` strikes where it is now.

    Ball* checkCollision(Ball* shot);
    /// These two also break the armour of the ball that they give.
    Ball* checkCollision_Fire(Ball* shot) { return findBallToBurn(*shot, BALL_ST_FIRE); }
    Ball* checkCollision_Fire3Ball(Ball* shot) { return findBallToBurn(*shot, BALL_ST_FIRE3BALL); }
    Ball* checkCollision_Arrow(Ball* shot);
    Ball* checkCollision_SameColor(Ball* shot);

    /// The side of `hit` that `shot` is nearer to.
    INSERT_SIDE chooseSide(const Ball& shot, const Ball& hit) const;
    void insertBall(std::unique_ptr<Ball> shot, Ball* hit, INSERT_SIDE side);
    /// Has a live ball cleared in the track's next tick. `state` says what struck it.
    void markForRemoval(Ball& ball, BALL_ST state);
    /// Marks every visible ball that is like `struck`, which may lie on another track.
    void removeAllSameColor(const Ball* struck);

    // --- Items

    void setItemReverse();
    void setItemSlow();
    void setItemPause();
    /// A bomb has gone off on `origin`, which may be another track.
    void setItemBomb(const ChainTrack* origin, float x, float y);

    // --- The ends of a game

    /// Starts the end sweep and tells the board.
    void endBall();
    /// Pulls the chain back from the exit and reverses it for a while.
    void setContinueGame();
    /// Sends the chain out through the exit.
    void startRollOut();
    /// During the roll-out, balls that were sliding in roll with the rest.
    void ballRollOutInit();
    /// Both tell the board that the roll-in is complete.
    void onAddToStage();
    void moveFinished() { onAddToStage(); }

    // --- Matching

    /// The size of the run around `ball`. With `count` set, the run must be unbroken and is cleared when it
    /// is long enough.
    int clearCheck(Ball* ball, bool count, CLEARCHKDIR dir);
    /// Clears and scores `run`. `ahead` and `behind` are the balls just outside it, or null.
    void clearBall(Ball* ahead, Ball* behind, std::span<Ball* const> run, Vec2 labelPoint,
                   const ClearCredit& credit);

    BallChain m_ballList;
    std::vector<TrackPoint> m_pointList;
    Feeder m_feeder;
    int m_trackIdx = 0;
    /// From here on the chain is near the exit.
    int m_dangerPos = 0;
    /// Where a paid continue pulls the front ball back to.
    int m_continuePos = 0;

    /// The track was built, and has not rolled out.
    bool m_bValid = false;
    /// The track takes part in play.
    bool m_bActive = false;
    /// The chain's own rules are at rest; only the phases below move it.
    bool m_bStop = true;
    /// The phases: opening sweep, roll-in, end sweep, roll-out.
    bool m_bStartLine = false;
    bool m_bRollIn = false;
    bool m_bEndLine = false;
    bool m_bRollOut = false;
    /// The chain emptied while balls remain, and is catching up.
    bool m_bRefill = false;

    TimedEffect m_reverse;
    TimedEffect m_slow;
    TimedEffect m_pause;
    /// The breath that the chain takes after a knock-back.
    TimedEffect m_hold;

protected:
    ChainTrack() = default;

    // --- Where the two boards' rules differ

    /// The ball whose passing of the danger point changes the chain's speed. The chain is not empty.
    virtual const Ball& paceBall() const = 0;
    /// Clears the balls that special shots have marked, given in the order they were marked.
    virtual void clearMarkedBalls(std::vector<Ball*>& marked) = 0;
    /// A bomb on the other track reaches `ball`.
    virtual void catchInOtherBomb(Ball& ball) = 0;
    virtual bool isTakenBySameColorShot(const Ball& ball, const Ball& struck) const;
    /// `ball` has come to rest in a run that will be cleared.
    virtual ClearCredit creditMatch(const Ball& /*ball*/) { return {}; }
    virtual void scoreClearance(int ballCount, Vec2 labelPoint, const ClearCredit& credit) = 0;
    /// A shot has come to rest and cleared nothing.
    virtual void onShotWasted() {}
    /// `shot` is passing without a hit.
    virtual void checkGap(Ball* /*shot*/) {}
    virtual int itemChance();
    virtual BALL_ITEM chooseItem();

    // --- What only the player's board shows, plays or sends

    /// Samples the track. An override adds what goes with the samples.
    virtual void initMap(const PathData& pathData, int trackIdx);
    virtual void playSound(const char* /*name*/) {}
    virtual void onBallFed(Ball&) {}
    /// A ball has been inserted, or cleared balls have left.
    virtual void onChainChanged() {}
    virtual void onClearanceDone() {}
    virtual void showSweepMark(Vec2) {}
    virtual void onEndMark(Vec2) {}
    virtual void onPhaseEnded() {}
    virtual void refreshFrames() {}
    virtual void reOrderZorder() {}
    virtual void onMultiMsgTimer(float /*seconds*/) {}

    void setGeometry(std::vector<TrackPoint> points);
    /// Leaves the ball for the next clearance on this track to take along.
    void markBombed(Ball& ball);

    Board* m_pBoard = nullptr;

private:
    /// Time gathered toward the next step of each motion. The end of a phase zeroes them all.
    struct Clocks {
        float item = 0;
        float move = 0;
        float reverse = 0;
        float attract = 0;
        float knock = 0;
        float knockSpeed = 0;
    };

    // ChainTrack.cpp
    void sortIntoWorkLists();
    void checkEntranceAndExit();
    void dropBallsAtEntrance();
    /// The one way out of the chain: it takes the ball out of every list too.
    std::unique_ptr<Ball> takeOut(Ball& ball);

    // ChainFeeding.cpp
    void initBall();
    Ball& feedBall(int position);
    void feedDuringPlay(int position);
    bool hasRoomToFeed() const;
    void onPushBackBall();
    void onBallTimer(float seconds);
    void onItemCreateCheck(float seconds);

    // ChainMotion.cpp
    float speedFactorAt(const Ball& ball) const;
    int takeChainStep(float& accumulator, float distance, float factor) const;
    void onPathOn(float seconds);
    static void pushChainFrom(Ball& pusher);
    void onPathReverse(float seconds);
    void moveAllBack(int distance);
    void onInsert(float seconds);
    void slide(Ball& ball, float seconds);
    void makeRoomAhead(const Ball& sliding);

    // ChainAttraction.cpp
    void addToBallAttracted(Ball& one, Ball& other, bool combo, int level);
    void onAttract(float seconds);
    void attract(Ball& ball, int step);
    void startKnockBack(Ball& from, int distance);
    void onAttractBack(float seconds);
    void knockBack(Ball& ball, int step);

    // ChainMatching.cpp
    void onPathOnEnd();
    static void resolveMagic(Ball& ball);
    void attractIfAlike(Ball& ball, Ball* neighbor);
    void clearBombedBalls();
    void startCombo(Ball* ahead, Ball* behind, int level);
    static void checkSideCrystal(const Ball* ball);
    void onShootRemoveCheck();
    void onRemoveBall();

    // ChainHits.cpp
    bool isWithinReach(const Ball& ball, Vec2 point, float reach) const;
    Ball* findBallToBurn(Ball& shot, BALL_ST burned);

    // ChainPhases.cpp
    void stepPhase(float seconds);
    void startRollin(float seconds);
    void ballRollIn(float seconds);
    void endRollout(float seconds);
    void ballRollOut(float seconds);
    void advanceSweep(int step);
    void rollPackedChain(int step);
    void endPhase();

    Clocks m_clocks;
    int m_sweepPos = 0;
    /// Distance swept since the last mark; the next one is due at 0.
    int m_markDist = 0;
    /// Where the front ball stood when the last balls were cleared.
    int m_endSweepFrom = 0;
    Ball* m_pLastFedBall = nullptr;
    /// A bomb has marked balls that no clearance has taken yet.
    bool m_bBombed = false;

    // The work lists. They keep their room from tick to tick.
    Ball* m_pPusher = nullptr;
    std::vector<Ball*> m_insertList;
    std::vector<Ball*> m_settledList;
    std::vector<Ball*> m_attractList;
    std::vector<Ball*> m_knockList;
    std::vector<Ball*> m_shotRemoveList;
    std::vector<Ball*> m_removeList;
};

}  // namespace orvell
