// Bringing the play screen to a standstill: the pause popup, and going to the background.
#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/scene/Director.h"
#include "gameplay/StageSolver.h"
#include "play/PauseLayer.h"
#include "play/PlayScene.h"
#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/ProgressTimerProc.h"

namespace orvell {

void PlayScene::setFrozen(bool frozen) {
    // The screen's own listeners stay awake, for the back key.
    if (frozen) {
        childAllPauseActionScheduler(this);
        director().scheduler().pauseTarget(this);
    } else {
        childAllResumeActionScheduler(this);
        director().scheduler().resumeTarget(this);
    }
}

void PlayScene::pauseGame() {
    setFrozen(true);
    m_pSolver->pauseGame();
}

void PlayScene::resumeGame() {
    setFrozen(false);
    m_pSolver->resumeGame();
}

void PlayScene::setPaues(bool paused) {
    if (paused == (m_pSolver->m_state == SOLVER_ST_PAUSE)) return;
    appManager().m_bMsgHold = paused;
    m_pProgressTimer->setPaused(paused);
    if (paused) {
        openPausePopup();
    } else {
        closePausePopup();
    }
}

void PlayScene::openPausePopup() {
    m_bResumeAfterPause = m_pSolver->m_bRunning;
    pauseGame();
    m_pSolver->m_prevState = std::exchange(m_pSolver->m_state, SOLVER_ST_PAUSE);

    hideAd();
    showMidAd();
    addLayer(m_pPauseLayer, true, 0);
    m_pKeyListener->setEnabled(true);
    if (isVersus()) m_pPauseLayer->startWatchdog();
}

void PlayScene::closePausePopup() {
    if (isVersus()) {
        hideAd();
    } else {
        showAd();
    }
    hideMidAd();
    m_pPauseLayer->stopWatchdog();
    removeLayer(m_pPauseLayer);

    setFrozen(false);
    // A round that was not running must not come out of the pause as one that can be lost by leaving.
    if (m_bResumeAfterPause) m_pSolver->resumeGame();
    m_pSolver->m_state = m_pSolver->m_prevState;
}

void PlayScene::retryFromPause() {
    hideEffectLayer(0);
    hideOppWaitEffect(0);
    setPaues(false);
    if (isVersus()) {
        giveRoundUp();
    } else {
        restartGame();
    }
}

void PlayScene::onPause() {
    QvLayer::onPause();
    if (isVersus()) {
        if (m_pSolver->m_bRunning) {
            m_bMyLeft = true;
            giveRoundUp();
        }
        m_pPauseLayer->startWatchdog();
    } else if (!m_pSolver->isGameEndPorcess() && !m_bShopOpen) {
        setPaues(true);
    }
    appManager().saveAndSync();
}

void PlayScene::onResume() {
    QvLayer::onResume();
    m_pPauseLayer->stopWatchdog();
    // The store's own dialog sends the game to the background.
    if (m_bShopOpen) refreshRubyLabel();
}

}  // namespace orvell
