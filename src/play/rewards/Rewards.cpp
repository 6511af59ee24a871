// The reward gauge and the rewarded video on the result panel.
#include <algorithm>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/ProgressTimerProc.h"
#include "toolkit/ui/TiledSprite.h"

namespace orvell {
namespace {

constexpr float kRewardBarWidth = 318;
/// For each run of the gauge, however far it goes.
constexpr float kGaugeSeconds = 1;
constexpr int kVideoRubies = 30;

}  // namespace

// The rewards are granted and stored first. From then on m_rewardTally is only the gauge's copy:
// it holds the totals from before, and the animation works it down one reward at a time without
// touching the save.
void PlayScene::checkRewardPoints() {
    m_bRewardGaugeShown = true;
    m_rewardTally = cashInRewardPoints(currentSave());
    // The tally is the one from before cashing in, so this is true just when something was granted
    // and the save has changed.
    if (m_rewardTally.earnsReward()) appManager().saveSaveData();
    showRewardIcon();
    changeResultScoreProc(nullptr, m_rewardGaugeStart);
    runRewardGauge(m_rewardGaugeStart);
}

// One run goes no further than a full gauge. From a start of 0, 250 points play as 0 to 100, 0 to
// 100 and 0 to 50, with changeStageResultScoreEnd starting each run after the first. When there is
// no distance to cover no timer is added, so the end callback does not come either.
void PlayScene::runRewardGauge(int from) {
    const int to = std::min(m_rewardTally.points, kPointsPerReward);
    if (from == to) return;
    m_pProgressTimer->addProgressTimer(kGaugeSeconds, from, to, nullptr,
                                       {this, &PlayScene::changeStageResultScoreEnd},
                                       {this, &PlayScene::changeResultScoreProc});
}

// Serves both as the timer's step callback and as a direct way to set the bar: 50 points show 159
// of its 318 units.
void PlayScene::changeResultScoreProc(Node*, std::int64_t points) {
    widgets::fillBar(m_pRewardBar, static_cast<float>(points) / kPointsPerReward, kRewardBarWidth);
}

void PlayScene::changeStageResultScoreEnd(Node*, std::int64_t points) {
    changeResultScoreProc(nullptr, points);
    if (!m_rewardTally.earnsReward()) return;

    // The gauge is full: it starts again, toward the next slot's reward.
    m_rewardTally = m_rewardTally.afterReward();
    showRewardIcon();
    runRewardGauge(0);
}

// Rubies take precedence over an item when a slot has both. A slot with neither leaves the icon as
// it was.
void PlayScene::showRewardIcon() {
    const VarList& variables = *VarList::getInstance();
    const int kind = variables.getGameReward_ItemKind(m_rewardTally.slot);
    if (variables.getGameReward_RubyCnt(m_rewardTally.slot) > 0) {
        m_pRewardIcon->setTileIndex(REWARD_RUBIES);
    } else if (kind > REWARD_RUBIES) {
        m_pRewardIcon->setTileIndex(kind);
    }
}

// Type 0 shows the given tile, type 1 shows rubies whatever the tile, and other types change
// nothing.
void PlayScene::changeRewardItem(int type, int tile) {
    if (type == 0) m_pRewardIcon->setTileIndex(tile);
    if (type == 1) m_pRewardIcon->setTileIndex(REWARD_RUBIES);
}

// --- The rewarded video

void PlayScene::onChangeState(bool ready) {
    m_pRewardVideoBtn->setEnabled(ready);
    m_pRewardVideoAni->setVisible(ready);
}

bool PlayScene::onClick_RewardPop(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { onClickReward(); });
}

void PlayScene::showRewardPop() {
    PopLayer* popup =
        showQuestion(this, appManager().getstringDataStr("movie_ads"), {this, &PlayScene::onClickReward}, {},
                     {.messageColor = kWhite, .yesFrame = "common/yes.webp", .noFrame = "common/no.webp"});
    // The popup may be null, in which case there is no panel to put the picture on.
    if (popup) widgets::addPicture(*popup->panel(), "menu/reward.webp", {258, 185})->setZOrder(12);
}

void PlayScene::onClickReward() {
    showRewardVideo();
    // The button goes off as soon as a video is requested, and stays off until onChangeState is
    // called with true.
    onChangeState(false);
}

void PlayScene::onReward(int) {
    // The amount is fixed; the callback's own argument is not used.
    currentSave().addAmount(kRubies, kVideoRubies);
    appManager().saveAndSync();
}

}  // namespace orvell
