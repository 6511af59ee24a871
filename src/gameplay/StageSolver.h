// One play of a stage on the player's board, from its set-up to its result, as a state machine.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "gameplay/GameSettings.h"
#include "gameplay/Shooter.h"
#include "gameplay/rules/Board.h"

namespace orvell {

class PlayView;
class QvLayer;
class StageSolverAi;
class Touch;

enum SOLVER_ST : int {
    SOLVER_ST_NONE = 0,
    SOLVER_ST_INIT = 1,
    /// Versus: the two sides are agreeing on a map.
    SOLVER_ST_WAIT = 2,
    SOLVER_ST_INITGAME = 4,
    /// Shows the stage's tip, if it has one.
    SOLVER_ST_READY = 5,
    SOLVER_ST_START = 6,
    /// The play screen writes this one directly, so that no entry or exit action runs.
    SOLVER_ST_PAUSE = 7,
    SOLVER_ST_PLAY = 9,
    SOLVER_ST_EXIT = 10,
    SOLVER_ST_CONTINUE = 16,
    /// Entering it records the round.
    SOLVER_ST_RESULT = 17,
    SOLVER_ST_WIN = 18,
    SOLVER_ST_LOSE = 19,
    SOLVER_ST_END = 20,
};

/// The stage's values (StageValues), the tracks, the score, the items and the flags m_bInputEnable, m_bStop
/// and m_bSuccess are inherited from Board.
///
///     m_pSolver = StageSolver::create(this, this);  // kept in a RefPtr
///     m_pSolver->m_pShadowLayer = ...;
///     m_pSolver->m_pBallLayer = ...;
///     if (m_pSolver->resetGame()) m_pSolver->changeState(SOLVER_ST_READY);
class StageSolver final : public Ref, public Board {
public:
    /// How long the continue offer stands.
    static constexpr float kContinueSeconds = 30;
    /// The tag of the tap effect on the hand that teaches moving the launcher.
    static constexpr int kHandTapTag = 100;
    /// The first stage's hint ends after this many cycles.
    static constexpr int kHintCycles = 3;

    /// `view` and `layer` are the play screen in its two roles. It must outlive the solver.
    static StageSolver* create(PlayView* view, QvLayer* layer) {
        return makeAutoreleased<StageSolver>(view, layer);
    }
    StageSolver(PlayView* view, QvLayer* layer);
    ~StageSolver() override;

    // --- Setting a game up

    /// Forgets the tip and enters SOLVER_ST_INITGAME.
    void initGame();
    /// Loads the stage that GameSettings names and builds its board; the state stays as it is. For a stage
    /// that cannot be played it logs why, calls PlayView::leaveUnplayableStage() and answers false.
    bool resetGame();
    /// Reads `stage` (from 1) of the current mode into m_pStageData, and logs why when it cannot.
    bool loadStageDataFromAll(int stage);
    /// Builds the tracks of a stage that has no flaw.
    void initGame(const StageData& stage);
    /// Builds the stage last loaded anew, if it can be played.
    void initData();
    void readyGame() { changeState(SOLVER_ST_READY); }
    /// Starts the opening sweeps and shows the launcher. Does nothing without a stage.
    void startGame();

    // --- Running

    void onTimer(float seconds);
    /// Runs the exit and entry actions. False, with nothing run, when the state is current already.
    bool changeState(SOLVER_ST state);
    void pauseGame() { m_bRunning = false; }
    void resumeGame() { m_bRunning = true; }
    bool canUserInput() const { return m_bRunning && !m_bStop && m_state == SOLVER_ST_PLAY; }
    bool isGameEndPorcess() const { return m_bStop || m_state >= SOLVER_ST_EXIT; }

    // --- Aiming and firing. Points are in board coordinates.

    /// False when the launcher is not ready, and the touch should not be claimed.
    bool MouseDown(Touch* touch, Vec2 point);
    void MouseMove(Touch* touch, Vec2 point);
    void MouseUp(Touch* touch, Vec2 point);
    void shoot();
    /// The timer that ends the launcher's charge.
    void shootTimer(float);

    // --- Hints

    void tutorHandShow();
    /// Stops and hides the first stage's hand, if it is out.
    void tutorHandHide();
    /// The reward for following the first stage's hint to its end. A save gets it once.
    void grantTutorialBonus();

    // --- Ending

    void gameContinuePause();
    /// The player has paid: play resumes with the chains pulled back.
    void gameContinueGame();
    void gameRollOut() override;
    void gamePass() override;
    /// Decides the game and enters SOLVER_ST_RESULT.
    void endGame(bool success, bool = false);
    void endGameBattleForced(bool success, bool = false) { endGame(success); }
    /// Stops the game in SOLVER_ST_END without recording it.
    void stopGame();
    /// This round's result is in the save. It is never recorded again, however often it is decided.
    bool isRoundRecorded() const { return m_bRecorded; }

    // --- For the tracks, the balls and the launcher

    Launcher& launcher() override { return *m_pShooter; }
    std::unique_ptr<Ball> getPushBall(ChainTrack* track, int prevColor) override;
    void checkClearedColorAll() override;
    void onChainAtExit() override;
    void setItemReverse(float x, float y) override;
    void setItemSlow(float x, float y) override;
    void setItemPause(float x, float y) override;
    void setItemBomb(const ChainTrack* origin, float x, float y) override;
    /// Counts cleared balls, which is what makes the arcade harder.
    void countClearedBalls(int count);

    PlayView* const m_pPlayScene;
    QvLayer* const m_pParentLayer;
    /// The play screen sets these two before the first game.
    Node* m_pShadowLayer = nullptr;
    Node* m_pBallLayer = nullptr;

    const std::unique_ptr<StageData> m_pStageData;
    const std::unique_ptr<StageSolverAi> m_pAi;
    const std::unique_ptr<Shooter> m_pShooter;
    std::vector<CrossData> m_crossList;
    /// The track picture and its flips, from the track set.
    int m_pathImage = 0;
    int m_pathFlip = 0;

    SOLVER_ST m_state = SOLVER_ST_INIT;
    /// The state to return to after a pause.
    SOLVER_ST m_prevState = SOLVER_ST_NONE;
    /// Seconds in the current state, for the states that count.
    float m_stateTime = 0;

    bool m_bTipDue = false;
    /// The next ready state shows the tip whatever the stage.
    bool m_bShowTipAgain = false;
    int m_tipPage = 0;

    bool m_bRunning = false;
    /// The game is decided. The play screen also sets it while a versus game is being set up.
    bool m_bGameEnd = false;
    /// The chains wait while a bought shot sits in the launcher.
    bool m_bFreeze = false;
    int m_stars = 0;
    int m_continueCount = 0;

    /// Clearing shots in a row, the current combo level, gap shots in a row, and the best of each.
    int m_chain = 0;
    int m_maxChain = 0;
    int m_combo = 0;
    int m_maxCombo = 0;
    int m_gap = 0;
    int m_maxGap = 0;
    int m_clearedCount = 0;

    /// The computer is playing. The play screen sets it after resetGame().
    bool m_bAiBattle = false;
    int m_mapIdx = 0;
    bool m_bInvited = false;
    /// The opponent gave up.
    bool m_bGiveup = false;
    bool m_bMyRetry = false;
    bool m_bOppRetry = false;
    /// The opponent's miniature board is flashing.
    bool m_bOppWarning = false;

    /// The hand that teaches moving a two-position launcher is out.
    bool m_bHandHint = false;
    /// The first stage's aiming hint is running.
    bool m_bFirstHint = false;
    struct HintCycle {
        /// Cycles done.
        int cycles = 0;
        /// Gestures in the current cycle.
        int moves = 0;
    } m_hintCycle;
    /// The hand of either hint.
    WeakPtr<Sprite> m_pHintSprite;

private:
    // StageSolver.cpp
    void enterState();
    void exitState();
    void enterReady();
    bool showsTip() const { return m_bTipDue || m_bShowTipAgain; }
    void forgetTip();
    void showOutcome(bool won);
    void runState(float seconds);
    void runReady(float seconds);
    void runContinueOffer(float seconds);
    void tickLauncher(float seconds);
    bool isAiBattle() const { return m_bAiBattle && GameSettings::m_gamemode == GAME_MODE_MULTI; }
    void runAiDecision(float seconds);
    void stopAi();
    void forgetVersusWishes();
    void onAllTracksFinished() override;

    // StageSolverSetup.cpp
    std::optional<std::string> readStage(int stage);
    void resetRoundFlags();

    // StageSolverShots.cpp
    bool acceptsTouches() const { return m_bInputEnable && !m_bStop && m_pShooter->isReady(); }
    void fire(std::unique_ptr<GameBall> ball, float heading);
    void fireSideBalls(float heading);
    void notePlayerShotTime();
    void loadSpecialShot(BALL_KIND kind) override;
    void onColorGone(int color) override { m_pShooter->colorCleared(color); }
    void creditSpecialHit(Ball& shot, Ball& struck) override;
    void onShotLeftBoard() override;
    void onShotGone(const Ball& shot) override;
    void announceItem(const char* sound, const char* picture, Vec2 point);

    // StageSolverHints.cpp
    void onInputOpened() override;
    Sprite* addHintHand(Vec2 point);
    void startMoveHint();
    void startFirstHint();
    void countFirstHintPress();

    // StageSolverResults.cpp
    void enterResult();
    void recordArcade();
    void recordSingleStage();
    void recordClear();
    void haltVersus();
    void recordVersus();
    void addRewardPoints(int points);

    bool m_bRecorded = false;
    /// Seconds until the launcher is charged again.
    float m_shotCooldown = 0;
    /// The last shot was a three-way shot, and one of its balls has counted a hit.
    bool m_bFire3Shot = false;
    bool m_bFire3Counted = false;
    /// When the player last fired, and how long after the shot before.
    float m_lastShotTime = 0;
    float m_shotInterval = 0;
    /// Balls cleared since the arcade last sped up, and since its items last got rarer.
    int m_speedUpCount = 0;
    int m_chanceDropCount = 0;
};

}  // namespace orvell
