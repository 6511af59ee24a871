// The request for a review, and the full-screen advertisements that begin once it is behind the player.
#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "toolkit/ui/Popups.h"

namespace orvell {
namespace {

/// The single-stage rounds after which a review is asked for.
constexpr int kFirstReviewRound = 5;
constexpr int kSecondReviewRound = 10;

constexpr int kPointsPerFullAd = 2;
/// Up to this stage index a game counts half.
constexpr int kLastGentleStage = 29;

void endReviewStage() {
    currentSave().setReviewClicked(true);
    appManager().saveAndSync();
}

}  // namespace

void PlayScene::checkReview() {
    if (m_gamemode != GAME_MODE_STAGE) return;
    AppManager& app = appManager();
    const int rounds = app.getReviewPlayCnt();

    if (!app.getReviewOk() && (rounds == kFirstReviewRound || rounds == kSecondReviewRound)) {
        endReviewStage();
        showQuestion(this, app.getstringDataStr("reviewpop"), {this, &PlayScene::onClick_GameReviewEnd}, {},
                     {.messageBox = kLongMessageBox});
        app.playSoundEffect("POP_WARN");
    } else if (!currentSave().getReviewClicked() && (app.getReviewOk() || rounds >= kFirstReviewRound)) {
        endReviewStage();
    }
}

void PlayScene::onClick_GameReviewEnd() {
    appManager().setReviewOk(true);
    gomyapp();
}

void PlayScene::setAdPoint() {
    const int points = isSingleStageBetween(0, kLastGentleStage) ? 1 : kPointsPerFullAd;
    appManager().setFullAdPoint(appManager().getFullAdPoint() + points);
}

void PlayScene::makeFullAdDue() {
    if (currentSave().getReviewClicked()) appManager().setFullAdPoint(kPointsPerFullAd);
}

bool PlayScene::showFullAdIfDue() {
    if (!currentSave().getReviewClicked() || appManager().getFullAdPoint() < kPointsPerFullAd) return false;
    appManager().setFullAdPoint(0);
    showFullAd();
    return true;
}

void PlayScene::showFullAdOnLeaving() const {
    // Someone else may be waiting for this player.
    const AppManager& app = appManager();
    if (m_pSolver->m_bInvited || app.m_bInvited || app.m_bLoginInvited || app.m_bReSearch) return;
    showFullAdIfDue();
}

}  // namespace orvell
