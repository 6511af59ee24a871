// The solver's states, its tick, and the ways a game ends.
#include "gameplay/StageSolver.h"

#include <algorithm>

#include "app/AppManager.h"
#include "gameplay/PlayView.h"
#include "gameplay/opponent/StageSolverAi.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {
namespace {

/// Between the decision and the result overlay.
constexpr float kResultDelaySeconds = 2.5f;
constexpr int kFirstTipStage = 4;
constexpr int kLastTipStage = 6;

}  // namespace

StageSolver::StageSolver(PlayView* view, QvLayer* layer)
    : m_pPlayScene(view),
      m_pParentLayer(layer),
      m_pStageData(std::make_unique<StageData>()),
      m_pAi(std::make_unique<StageSolverAi>()),
      m_pShooter(std::make_unique<Shooter>()) {
    m_pShooter->init(this, m_shooterPos.x, m_shooterPos.y);
}

StageSolver::~StageSolver() {
    // Runs before any member is destroyed, so the launcher shuts down while the tracks, the AI and
    // the stage data still exist.
    m_pShooter->destroy();
}

// --- States

bool StageSolver::changeState(SOLVER_ST state) {
    if (state == m_state) return false;
    // exitState() looks at m_state, so it must run before the new value is stored. The clock is
    // cleared before the entry action, which makes each state count from zero.
    exitState();
    m_state = state;
    m_stateTime = 0;
    enterState();
    return true;
}

void StageSolver::enterState() {
    switch (m_state) {
        // Lets the next versus round be recorded; enterResult() sets the flag again.
        case SOLVER_ST_WAIT: m_bRecorded = false; break;
        case SOLVER_ST_READY: enterReady(); break;
        case SOLVER_ST_START:
            m_pPlayScene->showEffectLayer(EFFECT_LAYER_BUSY, 0);
            m_pPlayScene->showEffectLayer(EFFECT_LAYER_GAME, kStartVariant);
            break;
        case SOLVER_ST_CONTINUE:
            appManager().playSoundEffect("POP_WARN");
            m_pPlayScene->showEffectLayer(EFFECT_LAYER_CONTINUE, kOfferVariant);
            break;
        case SOLVER_ST_RESULT: enterResult(); break;
        case SOLVER_ST_WIN: showOutcome(true); break;
        case SOLVER_ST_LOSE: showOutcome(false); break;
        default: break;
    }
}

void StageSolver::exitState() {
    switch (m_state) {
        // Falls through because the ready state, like the start state, has an effect layer to take
        // down.
        case SOLVER_ST_READY: forgetTip(); [[fallthrough]];
        case SOLVER_ST_START:
            m_pPlayScene->hideEffectLayer(0);
            m_pPlayScene->refreshUi();
            break;
        case SOLVER_ST_EXIT:
            m_pPlayScene->hideEffectLayer(0);
            m_pPlayScene->hideOppWaitEffect(0);
            break;
        case SOLVER_ST_CONTINUE:
        case SOLVER_ST_RESULT:
        case SOLVER_ST_END: m_pPlayScene->hideEffectLayer(0); break;
        default: break;
    }
}

void StageSolver::enterReady() {
    // Without a tip the busy layer covers the wait, and runReady() moves on to SOLVER_ST_START at
    // its next tick.
    m_bTipDue = GameSettings::isSingleStageBetween(kFirstTipStage, kLastTipStage);
    if (!showsTip()) {
        m_pPlayScene->showEffectLayer(EFFECT_LAYER_BUSY, 0);
        return;
    }
    m_tipPage = 0;
    m_pPlayScene->showEffectLayer(EFFECT_LAYER_GAME, kTipVariant);
}

void StageSolver::forgetTip() {
    m_bTipDue = false;
    m_bShowTipAgain = false;
    m_tipPage = 0;
}

void StageSolver::showOutcome(bool won) {
    m_pPlayScene->checkRewardPoints();
    if (GameSettings::m_gamemode == GAME_MODE_MULTI) {
        m_pPlayScene->showEffectLayer(EFFECT_LAYER_MULTI_RESULT,
                                      won ? kVersusWinVariant : kVersusLossVariant);
    } else {
        m_pPlayScene->showEffectLayer(won ? EFFECT_LAYER_CLEAR : EFFECT_LAYER_FAIL, 0);
    }
    // An arcade game can only be lost, so its end is no failure.
    const bool cheers = won || GameSettings::m_gamemode == GAME_MODE_ARCADE;
    appManager().playSoundEffect(cheers ? "CLEAR_WIN" : "GAMEOVER_LOSE");
}

// --- The tick

void StageSolver::onTimer(float seconds) {
    if (isAiBattle()) m_pAi->onTimer(seconds);
    shootBallTimer(seconds);
    tickLauncher(seconds);
    if (!m_bFreeze) {
        for (const auto& track : m_pathList) {
            tickTrack(*track, seconds);
        }
    }
    runState(seconds);
    // Checked after the tracks and the state have run, since either may have ended the game or the
    // AI battle in this same tick.
    if (m_bRunning && isAiBattle()) runAiDecision(seconds);
}

void StageSolver::tickLauncher(float seconds) {
    if (m_pShooter->m_bStop) return;
    if (!m_pShooter->m_bCharged && m_pShooter->m_bEnable) {
        // The clamp makes the cooldown land on exactly 0, which the comparison below needs: 0.01
        // seconds left and a tick of 0.016 give 0, not a negative value. While the launcher is
        // stopped or disabled the cooldown stands still.
        m_shotCooldown = std::max(m_shotCooldown - seconds, 0.0f);
        m_pShooter->m_bCharged = m_shotCooldown == 0;
    }
    m_pShooter->onTimer(seconds);
}

void StageSolver::runState(float seconds) {
    switch (m_state) {
        case SOLVER_ST_READY: runReady(seconds); break;
        case SOLVER_ST_START:
            m_pPlayScene->showStart(seconds);
            m_stateTime += seconds;
            break;
        case SOLVER_ST_CONTINUE: runContinueOffer(seconds); break;
        case SOLVER_ST_RESULT:
            m_stateTime += seconds;
            // The round was recorded on entry to this state; the delay only holds back the outcome
            // screen.
            if (m_stateTime >= kResultDelaySeconds) changeState(m_bSuccess ? SOLVER_ST_WIN : SOLVER_ST_LOSE);
            stopAi();
            break;
        case SOLVER_ST_WIN:
        // Entering the state has already shown the outcome, so one tick here is enough.
        // exitState() does nothing for these two states, which leaves the outcome layer up until
        // SOLVER_ST_END is left.
        case SOLVER_ST_LOSE: changeState(SOLVER_ST_END); break;
        default: break;
    }
}

void StageSolver::runReady(float seconds) {
    if (!showsTip()) {
        changeState(SOLVER_ST_START);
        return;
    }
    m_pPlayScene->showTip(seconds);
    m_stateTime += seconds;
}

void StageSolver::runContinueOffer(float seconds) {
    // The offer waits while a popup, such as the shop, covers it.
    if (!m_pParentLayer->m_pTouchListener->isEnabled()) return;
    m_stateTime += seconds;
    if (m_stateTime < kContinueSeconds) {
        m_pPlayScene->showContinue(seconds);
        return;
    }
    // Starting the clock again keeps showContinueEnd() from being called on every following tick.
    // The state itself is not changed here.
    m_stateTime = 0;
    m_pPlayScene->showContinueEnd(seconds);
}

void StageSolver::runAiDecision(float seconds) {
    // Zero means that nothing has happened yet. kDecided only refreshes the display, while any
    // other result ends the game.
    const int result = m_pAi->doAi(seconds, m_shotInterval);
    if (result == 0) return;
    m_pPlayScene->m_lastOppSeq = 0;
    m_pPlayScene->refreshUi();
    if (result == StageSolverAi::kDecided) return;

    stopAi();
    for (const auto& track : m_pathList) {
        track->m_bValid = false;
    }
    // The result is the computer's, so its loss is the player's success.
    endGame(result == StageSolverAi::kLost);
}

void StageSolver::stopAi() {
    // The result state calls this on every tick. Only the call that ends the battle clears the
    // opponent's retry wish, so a wish that arrives later is kept.
    if (std::exchange(m_bAiBattle, false)) m_bOppRetry = false;
}

// --- Ending

void StageSolver::onChainAtExit() {
    if (GameSettings::m_gamemode == GAME_MODE_MULTI) {
        gameRollOut();
        return;
    }
    gameContinuePause();
    changeState(SOLVER_ST_CONTINUE);
}

void StageSolver::gameContinuePause() {
    closeInput();
    for (const auto& track : m_pathList) {
        track->m_bStop = true;
    }
}

void StageSolver::gameContinueGame() {
    // Leaving SOLVER_ST_CONTINUE takes the offer down before input opens again.
    changeState(SOLVER_ST_PLAY);
    m_bInputEnable = true;
    m_pShooter->setInPlay(true);
    for (const auto& track : m_pathList) {
        // Tracks that are no longer valid stay out of the resumed game.
        if (track->m_bValid) track->setContinueGame();
    }
}

void StageSolver::gameRollOut() {
    Board::gameRollOut();
    tutorHandHide();
}

void StageSolver::gamePass() {
    Board::gamePass();
    tutorHandHide();
}

void StageSolver::onAllTracksFinished() {
    // Read before checkStageEvent(), so nothing that call does can change the outcome passed on.
    const bool success = m_bSuccess;
    m_bFreeze = false;
    m_pPlayScene->checkStageEvent();
    endGame(success);
}

void StageSolver::endGame(bool success, bool) {
    m_bGameEnd = true;
    m_bSuccess = success;
    m_bRunning = false;
    m_bStop = true;
    forgetVersusWishes();
    // Must come last: entering the result state records the round at once and reads m_bSuccess. If
    // the game is already in that state, changeState() does nothing and no second record is made.
    changeState(SOLVER_ST_RESULT);
}

void StageSolver::forgetVersusWishes() {
    m_bGiveup = false;
    m_bMyRetry = false;
    m_bOppRetry = false;
}

void StageSolver::stopGame() {
    m_bStop = true;
    m_bSuccess = false;
    // Goes straight to the end state, so enterResult() never runs for this game.
    changeState(SOLVER_ST_END);
    resetProgress();
    m_bFreeze = false;
    m_shotCooldown = 0;
    for (const auto& track : m_pathList) {
        track->stopGame();
    }
    tutorHandHide();
}

}  // namespace orvell
