// The play screen's life: coming on stage, the tick, starting games, and going.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/GameService.h"
#include "gameplay/StageSolver.h"
#include "play/PauseLayer.h"
#include "toolkit/ui/ProgressTimerProc.h"
#include "toolkit/util/Numbers.h"

namespace orvell {
namespace {

const char* screenName(GAME_MODE mode) {
    switch (mode) {
        case GAME_MODE_MULTI: return "PLAY_MULTI";
        case GAME_MODE_ARCADE: return "PLAY_ARCADE";
        // Stage play and any mode not named above share this name.
        default: return "PLAY_STAGE";
    }
}

}  // namespace

Scene* PlayScene::scene() {
    PlayScene* screen = makeInitialized<PlayScene>();
    // Undone in onExitTransitionDidStart, as is the flag below.
    if (screen) appManager().addQvPlayGameListener(screen);
    appManager().m_bPlayScene = true;
    return Scene::holding(screen);
}

PlayScene::PlayScene() : m_pProgressTimer(ProgressTimerProc::create()) {
    AppManager& app = appManager();
    app.saveSaveData();
    if (!isVersus()) {
        // The opponent's details are kept by the manager and outlive this screen, so those of an
        // earlier match would otherwise still be there.
        app.m_oppInfo->m_name = "Computer";
        app.m_oppInfo->m_country = "com";
    }
    app.m_bReSearch = false;
    // The tick uses the solver without a check, so init has to have made it before the first tick
    // comes.
    schedule(&PlayScene::tick, kStepSeconds);
}

PlayScene::~PlayScene() {
    // Comes before the early return, so the timer is destroyed even when the manager is already
    // gone.
    m_pProgressTimer->destroy();
    // At exit the screen may outlast the manager.
    AppManager* app = AppManager::existing();
    if (!app) return;

    app->m_bMsgHold = false;
    if (m_bVersus) {
        // Has to be asked while the solver still exists, as its state decides whether the round
        // counts.
        countAbandonedRound();
        sendGameCommand("leavematch");
    }
    app->cleanupCache();
}

void PlayScene::countAbandonedRound() {
    // Only a round that is still running and has no recorded result counts as lost, so leaving
    // after a finished round does not add a second loss.
    if (!m_pSolver || !m_pSolver->m_bRunning || m_pSolver->isRoundRecorded()) return;
    currentSave().setLose(qvutils::countUp(currentSave().getLose()));
    // The player's details hold a copy of the count, which is kept in step with the save.
    appManager().m_myInfo->m_lose = currentSave().getLose();
    appManager().saveSaveData();
}

bool PlayScene::init() {
    if (!QvLayer::init(true)) return false;

    buildLayout();
    m_pPauseLayer = PauseLayer::create();
    if (!m_pPauseLayer) return false;
    // The popup's buttons act on the screen through this pointer.
    m_pPauseLayer->m_pPlayScene = this;
    // A versus game against the computer has nobody at the other end, so it sends no pings.
    if (isVersus() && !m_bMultiAiPlayer) startPinging();

    // The solver is handed the layers next, so the layout must be built before it, and the first
    // game can start only after both.
    m_pSolver = StageSolver::create(this, this);
    m_pSolver->m_pShadowLayer = m_pShadowLayer;
    m_pSolver->m_pBallLayer = m_pBallLayer;
    initGame();

    sendScreenname(screenName(m_gamemode));
    refreshUi();
    return true;
}

void PlayScene::onEnter() {
    QvLayer::onEnter();
    // The back key has to wait for the end of the fade.
    m_bEntered = false;
}

void PlayScene::onEnterTransitionDidFinish() {
    QvLayer::onEnterTransitionDidFinish();
    AppManager& app = appManager();
    app.playBackgroundTrack(kMusicTrack);
    if (isVersus()) {
        hideAd();
    } else {
        showAd();
    }
    // Set before the video state is asked for, so that a listener is in place when the answer
    // comes.
    app.m_rewardListener = this;
    getRewardVideoState();
    app.setMainLayer(this);
    // A stage that proved unplayable during init was only marked as such; the screen is left here,
    // once the transition is over.
    if (m_bUnplayable) leaveToMenu();
}

void PlayScene::onExitTransitionDidStart() {
    AppManager& app = appManager();
    app.removeQvPlayGameListener(this);
    app.m_bPlayScene = false;
    app.setMainLayer(nullptr);
    app.stopBackgroundTrack();
    hideAd();
    hideMidAd();
    showFullAdOnLeaving();
    QvLayer::onExitTransitionDidStart();
    app.m_rewardListener = nullptr;
    app.saveAndSync();
}

void PlayScene::tick(float seconds) {
    // Nobody should lose while they are paying.
    if (!m_bShopOpen) m_pSolver->onTimer(seconds);
}

void PlayScene::initGame() {
    // Makes setUpGame take the saved points as the gauge's starting value, since a new screen has
    // no climb left over.
    m_bRewardGaugeShown = true;
    m_pSolver->initGame();
    hideEffectLayer(0);
    setUpGame();
}

void PlayScene::resetGame() {
    // An item that was still in the launcher goes with the old game.
    restoreItemButtons();
    setUpGame();
    getRewardVideoState();
    refreshUi();
}

void PlayScene::setUpGame() {
    // Points that the gauge has not shown yet are left for it to climb through next time.
    if (m_bRewardGaugeShown) m_rewardGaugeStart = currentSave().getAmount(kRewardPoints);

    if (isVersus()) {
        setUpVersusRound();
    } else if (m_pSolver->resetGame()) {
        m_pSolver->changeState(SOLVER_ST_READY);
    }
}

void PlayScene::stopGame() {
    m_pSolver->stopGame();
}

void PlayScene::restartGame() {
    // The running game is stopped before its buttons and state are set up anew.
    stopGame();
    resetGame();
}

void PlayScene::leaveUnplayableStage() {
    m_bUnplayable = true;
    stopGame();
    toast(appManager().getMultilineText("stageerror"));
    if (m_bEntered) leaveToMenu();
}

}  // namespace orvell
