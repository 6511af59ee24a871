// A versus match around its rounds: choosing the map, giving up, and agreeing on a rematch.
#include <algorithm>

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/util/Random.h"

namespace orvell {
namespace {

/// Between two people only the first maps are played, which every version of the game has.
constexpr int kOnlineMapCount = 10;
constexpr float kFirstSetUpRepeatSeconds = 1;
constexpr float kRematchCheckSeconds = 0.1f;

int drawMap(int mapCount) {
    return static_cast<int>(qvutils::rand() % static_cast<unsigned>(std::max(mapCount, 1)));
}

}  // namespace

void PlayScene::setUpVersusRound() {
    m_pSolver->m_bGiveup = m_pSolver->m_bMyRetry = m_pSolver->m_bOppRetry = false;
    m_pSolver->m_bGameEnd = true;
    m_pSolver->changeState(SOLVER_ST_WAIT);

    const AppManager& app = appManager();
    if (*app.m_pMultiLeader && m_bMultiAiPlayer) {
        m_pSolver->m_bAiBattle = loadVersusMap(drawMap(app.m_multiStageCnt));
    } else if (*app.m_pMultiLeader) {
        m_pSolver->m_mapIdx = drawMap(std::min(app.m_multiStageCnt, kOnlineMapCount));
        sendMsg_initGame();
        scheduleOnce(&PlayScene::checkinitGameAckMessage, kFirstSetUpRepeatSeconds);
    }
    showOppWaitEffect();
}

bool PlayScene::loadVersusMap(int map) {
    m_pSolver->m_mapIdx = m_stageIdx = map;
    if (!m_pSolver->resetGame()) return false;
    initOppBoard();
    m_pSolver->changeState(SOLVER_ST_READY);
    return true;
}

void PlayScene::giveRoundUp() {
    stopGame();
    m_pSolver->endGameBattleForced(false);
    sendGiveup();
}

void PlayScene::announceMatchOver(const char* textKey) {
    // Nobody is left to answer, and the player is not to be asked whether to wait for them.
    unschedule(&PlayScene::pingTick);
    showNotice(this, appManager().getstringDataStr(textKey), {this, &PlayScene::OnClick_Quit_End},
               {.centerY = kLowPopupY});
    appManager().playSoundEffect("POP_WARN");
}

// --- The rematch

void PlayScene::mulit_result_goRetry() {
    if (!isVersus() || m_pSolver->m_bMyRetry) return;
    showOppWaitEffect();
    sendRetry();
    toast("Wait for other players.");
    m_pSolver->m_bMyRetry = true;
    startRematchIfAgreed();
    // The computer plays one round only, and goes as a person might.
    if (m_bMultiAiPlayer) announceMatchOver("oppout");
}

void PlayScene::setOppRetry(bool wish) {
    const bool wishedBefore = std::exchange(m_pSolver->m_bOppRetry, wish);
    if (!wish) unschedule(&PlayScene::setOppRetryCheckTimer);
    if (!wish || wishedBefore || startRematchIfAgreed()) return;

    if (m_pSolver->m_bStop) {
        showQuestion(this, appManager().getstringDataStr("multi_retry_quest"),
                     {this, &PlayScene::mulit_result_goRetry}, {this, &PlayScene::multi_result_goMenu},
                     {.messageBox = kLongMessageBox});
        appManager().playSoundEffect("POP_WARN");
    }
    schedule(&PlayScene::setOppRetryCheckTimer, kRematchCheckSeconds);
}

void PlayScene::setOppRetryCheckTimer(float) {
    // Deciding a round clears both wishes, but one that came early is not sent a second time.
    m_pSolver->m_bOppRetry = true;
    startRematchIfAgreed();
}

bool PlayScene::startRematchIfAgreed() {
    if (!m_pSolver->m_bStop || !m_pSolver->m_bMyRetry || !m_pSolver->m_bOppRetry) return false;
    unschedule(&PlayScene::setOppRetryCheckTimer);
    restartGame();
    return true;
}

}  // namespace orvell
