// The back key on the play screen, and the ways from there to the menu.
#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/bridge/GameService.h"
#include "gameplay/StageSolver.h"
#include "play/PauseLayer.h"
#include "play/PlayScene.h"
#include "toolkit/ui/Popups.h"

namespace orvell {
namespace {

/// Time for the game service to close the room before the next search.
constexpr float kSearchAgainSeconds = 2.5f;

}  // namespace

void PlayScene::onKeyReleased(KeyCode key, Event* event) {
    if (key != KeyCode::Back || !m_pKeyListener->isEnabled() || !m_bEntered) return;

    if (m_bShopOpen) {
        m_pShopLayer->onKeyReleased(key, event);
    } else if (isVersus()) {
        onVersusBackKey();
    } else {
        onSoloBackKey();
    }
}

void PlayScene::onSoloBackKey() {
    switch (m_pSolver->m_state) {
        case SOLVER_ST_READY:
            if (m_gamemode == GAME_MODE_STAGE) m_pSolver->changeState(SOLVER_ST_START);
            break;
        case SOLVER_ST_PLAY:
            if (!m_pSolver->isGameEndPorcess()) setPaues(true);
            break;
        case SOLVER_ST_PAUSE:
            // A question on top of the pause popup takes the key for itself.
            if (m_pPauseLayer->m_pKeyListener->isEnabled()) setPaues(false);
            break;
        case SOLVER_ST_CONTINUE:
            if (m_pContinueLayer->isVisible()) m_pSolver->endGame(false);
            break;
        case SOLVER_ST_END: OnClick_Stage_End(); break;
        default: break;
    }
}

void PlayScene::onVersusBackKey() {
    if (m_pSolver->m_state == SOLVER_ST_END) {
        leaveToMenu();
    } else if (m_pSolver->m_state == SOLVER_ST_PLAY && !m_pSolver->isGameEndPorcess()) {
        showQuestion(this, appManager().getstringDataStr("gamegiveup"),
                     {this, &PlayScene::OnClick_Pause_GoMenu});
    }
}

void PlayScene::loadMenu() {
    m_pTouchListener->setEnabled(false);
    appManager().m_loadingLayer->loadScene(this, LOADING_MENU);
}

void PlayScene::leaveToMenu() {
    if (isVersus()) sendGameCommand("leavematch");
    loadMenu();
}

void PlayScene::OnClick_Stage_End() {
    // A versus round is left running, so that walking out of it counts as a loss.
    if (!isVersus()) stopGame();
    leaveToMenu();
}

void PlayScene::OnClick_Pause_GoStage() {
    makeFullAdDue();
    m_pPauseLayer->stopWatchdog();
    setPaues(false);
    OnClick_Stage_End();
}

void PlayScene::OnClick_Quit_End() {
    setFrozen(false);
    if (isVersus()) sendGameCommand("leavematch");
    const bool leaves = !isVersus() || m_pSolver->isGameEndPorcess();
    stopGame();
    if (leaves) loadMenu();
}

void PlayScene::mulit_result_goResearch() {
    if (isVersus()) sendGameCommand("leavematch");
    showEffectLayer(EFFECT_LAYER_BUSY, 0);
    m_pTouchListener->setEnabled(false);
    appManager().m_bReSearch = true;
    scheduleOnce(&PlayScene::OnClick_mulit_result_goResearch_timer, kSearchAgainSeconds);
}

void PlayScene::OnClick_mulit_result_goResearch_timer(float) {
    loadMenu();
}

}  // namespace orvell
