// What the top bar shows, and what the item buttons and the pause button do.
#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "engine/text/Label.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"

namespace orvell {

// Describes an item as data, so that both item buttons share useItemOnTap and useItem. The price
// index matters only when the stock is empty, and `arm` is called on the solver to put the item
// into play.
struct PlayScene::Item {
    AppDataCode stock;
    int priceIndex;
    void (Board::*arm)();
    const char* sound;
    const char* analyticsKey;
    /// Rubies are always saved at once; a use from the stock may wait for the round's next save.
    bool savesStockAtOnce;
};

namespace {

constexpr float kRemainGaugeWidth = 153;
constexpr float kVersusGaugeWidth = 198;

constexpr Rgb kDangerTint{255, 0, 0};
constexpr float kDangerTintSeconds = 0.25f;

// Exactly one of the two is visible: the count while there is stock, or the price once it reaches
// 0.
void showStock(Label* count, Sprite* price, AppDataCode code) {
    const int stock = currentSave().getAmount(code);
    count->setText(std::to_string(stock));
    count->setVisible(stock != 0);
    price->setVisible(stock == 0);
}

}  // namespace

// The score label and the two bars are refreshed only if they exist, so one method serves screens
// with different top bars. The item stocks are refreshed every time.
void PlayScene::refreshUi() {
    if (m_pScoreLabel) m_pScoreLabel->setText(std::to_string(m_pSolver->m_score));
    if (m_pRemainGauge) refreshStageBar();
    if (m_pMiniMap) refreshVersusBar();
    showStock(m_pFireCountLabel, m_pFirePriceSprite, kFireBallStock);
    showStock(m_pColorCountLabel, m_pColorPriceSprite, kSameColorStock);
}

// With 30 balls out of 120 this gives 0.25. A supply of 0 gives 0 instead of dividing by it. The
// result is not limited to 1 here, as fillBar does that.
float PlayScene::shareOfSupply(int balls) const {
    const int supply = m_pSolver->m_totalBall;
    return supply > 0 ? static_cast<float>(balls) / static_cast<float>(supply) : 0;
}

void PlayScene::refreshStageBar() {
    widgets::fillBar(m_pRemainGauge, shareOfSupply(m_pSolver->getRemainBall()), kRemainGaugeWidth);
    m_pStageLabel->setText(std::to_string(m_stageIdx + 1));
    const int stars = m_pSolver->m_starScore.starsFor(m_pSolver->m_score);
    for (int star = 0; star < kMaxStars; ++star) {
        // Sets every star both ways, so stars left over from a higher score are hidden again. With
        // two stars, indexes 0 and 1 are shown.
        m_pTopStar[star]->setVisible(star < stars);
    }
}

void PlayScene::refreshVersusBar() {
    widgets::fillBar(m_pMyGauge, shareOfSupply(m_pSolver->getRemainBall()), kVersusGaugeWidth);
    // The opponent's remaining balls are measured against this player's own total, so both gauges
    // use the same scale.
    widgets::fillBar(m_pOppGauge, shareOfSupply(m_oppRemainBall), kVersusGaugeWidth);

    // Once started, the flash lasts for the rest of the round.
    if (m_pSolver->m_bOppWarning) return;
    // Until a flash has started, each refresh returns the map to plain white. This also removes a
    // flash whose flag has since been cleared.
    m_pMiniMap->stopAllActions();
    m_pMiniMap->setColor(kWhite);
    if (m_bOppInDanger) {
        using namespace actions;
        m_pSolver->m_bOppWarning = true;
        // Red and back to white takes half a second, repeated without end. The flag set above
        // makes later refreshes return early, so they do not restart the tint.
        m_pMiniMap->runAction(repeatForever(
            sequence(tintTo(kDangerTintSeconds, kDangerTint), tintTo(kDangerTintSeconds, kWhite))));
    }
}

bool PlayScene::OnClick_Pause(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return m_pSolver->canUserInput() && onTap(phase, inside, [this] { setPaues(true); });
}

bool PlayScene::OnClick_Item_Fire(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return useItemOnTap(phase, inside,
                        {.stock = kFireBallStock,
                         .priceIndex = kFireBallPriceIndex,
                         .arm = &Board::setItemFire3Ball,
                         .sound = "ITEM_CLICK_FIRE3",
                         .analyticsKey = "fire",
                         .savesStockAtOnce = true});
}

bool PlayScene::OnClick_Item_SameColor(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return useItemOnTap(phase, inside,
                        {.stock = kSameColorStock,
                         .priceIndex = kSameColorPriceIndex,
                         .arm = &Board::setItemSameColor,
                         .sound = "ITEM_CLICK_SAMECOLOR",
                         .analyticsKey = "color",
                         .savesStockAtOnce = false});
}

// An item needs a ball that is seated in a launcher that is enabled and not stopped, and this is
// checked again in each phase, so a tap is dropped if the launcher is no longer ready on release.
bool PlayScene::useItemOnTap(tagCLICK_EVENT_ID phase, bool inside, const Item& item) {
    const Shooter& shooter = *m_pSolver->m_pShooter;
    const bool isLoaded =
        shooter.m_pCurrentBall && shooter.m_bSeated && shooter.m_bEnable && !shooter.m_bStop;
    if (!m_pSolver->canUserInput() || !m_pSolver->m_bInputEnable || !isLoaded) return false;
    // The chains are frozen for as long as an item waits in the launcher.
    if (phase == CLICK_BEGAN && m_pSolver->m_bFreeze) return false;
    // The lambda refers to `item`, a temporary in the calling handler, so it must run before this
    // call returns and must not be stored for later.
    return onSilentTap(phase, inside, [&] { useItem(item); });
}

// Takes one from the stock if there is any, and otherwise charges the price in rubies. If the
// payment fails it returns before the item is armed or the buttons change.
void PlayScene::useItem(const Item& item) {
    const bool isStocked = currentSave().getAmount(item.stock) >= 1;
    if (isStocked) {
        currentSave().addAmount(item.stock, -1);
    } else if (!payRubies(VarList::getInstance()->getBuy_ItemPrice(item.priceIndex), {})) {
        return;
    }

    // Using either item switches off both buttons, which stay off until restoreItemButtons.
    setItemButtonsUsed(true);
    (m_pSolver.get()->*item.arm)();
    appManager().playSoundEffect(item.sound);
    // The stock or the rubies have changed by now, so the last item used from stock turns its
    // count into the price here.
    refreshUi();
    // A fire ball is saved at once either way. A same-colour item is saved at once only if it was
    // bought with rubies.
    if (!isStocked || item.savesStockAtOnce) appManager().saveSaveData();
    sendAnalytics("ItemsUse", analyticsStageParams(item.analyticsKey, m_stageIdx));
}

void PlayScene::restoreItemButtons() {
    setItemButtonsUsed(false);
}

void PlayScene::setItemButtonsUsed(bool used) {
    m_pFireOffSprite->setVisible(used);
    m_pColorOffSprite->setVisible(used);
    m_pFireItemBtn->setEnabled(!used);
    m_pColorItemBtn->setEnabled(!used);
}

}  // namespace orvell
