// Paying with rubies during a game, and the shop that opens over it when they run short.
#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "app/store/PaymentPoll.h"
#include "engine/text/Label.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/ProgressTimerProc.h"

namespace orvell {

/// When the rubies do not suffice it offers the shop, or in versus, where the opponent cannot be made to
/// wait, only says so.
bool PlayScene::payRubies(int price, Callback<void()> onVersusRefusal) {
    if (currentSave().getAmount(kRubies) >= price) {
        hideEffectLayer(0);
        currentSave().addAmount(kRubies, -price);
        return true;
    }
    if (isVersus()) {
        showNotice(this, appManager().getstringDataStr("noruby"), std::move(onVersusRefusal));
    } else {
        noGoldEnd();
    }
    return false;
}

void PlayScene::multiContinueByNoGoldGameOver() {
    hideEffectLayer(0);
    m_pSolver->endGame(false);
}

void PlayScene::noGoldEnd() {
    if (!m_pShopLayer) m_pShopLayer = ShopScene::create();
    if (!m_pShopLayer) return;

    hideAd();
    m_bShopOpen = true;
    m_pSolver->pauseGame();
    m_pProgressTimer->setPaused(true);
    m_pShopLayer->openOver(*this, *this);
    schedule(&PlayScene::purchaseBuyTimer, kPaymentPollSeconds);
}

void PlayScene::closeShop() {
    if (!m_bShopOpen) return;
    showAd();
    m_bShopOpen = false;
    m_pSolver->resumeGame();
    m_pProgressTimer->setPaused(false);
    refreshRubyLabel();
    appManager().saveSaveData();
    refreshUi();
}

void PlayScene::purchaseBuyTimer(float) {
    if (pollPayment() == PaymentPoll::Finished) unschedule(&PlayScene::purchaseBuyTimer);
    refreshRubyLabel();
}

void PlayScene::purchaseSuccess(int product) {
    creditProduct(product);
    refreshRubyLabel();
}

void PlayScene::refreshRubyLabel() {
    m_pRubyLabel->setText(std::to_string(currentSave().getAmount(kRubies)));
}

}  // namespace orvell
