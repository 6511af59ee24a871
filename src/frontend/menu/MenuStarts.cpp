// The ways out of the menu that need no opponent: a stage, the arcade and the shop.
#include <cmath>

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "app/store/PaymentPoll.h"
#include "engine/core/Log.h"
#include "frontend/Navigation.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/menu/StageMap.h"
#include "gameplay/GameSettings.h"
#include "toolkit/ui/TouchSprite.h"
#include "toolkit/util/Random.h"

namespace orvell {
namespace {

/// The button scrolls with the finger, so staying inside it does not make a touch a tap.
bool isDrag(const Touch& touch, Size button) {
    const Vec2 travel = touch.location() - touch.startLocation();
    return std::abs(travel.x) > button.width / 2 || std::abs(travel.y) > button.height / 2;
}

}  // namespace

bool MenuScene::OnClick_stageBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int stage,
                                  bool inside) {
    if (!allows(Needs::IdleScreen) || !m_pStageMap->showsPoint(touch->location())) return false;

    auto& button = static_cast<TouchSprite&>(*sender);
    const bool dragged = isDrag(*touch, button.contentSize());
    if (dragged && phase == CLICK_MOVED) {
        button.unselected();
        return false;
    }
    return onTap(phase, inside, [&] {
        if (dragged || !StageMap::isStageOpen(stage)) return;
        currentSave().setSingleStageLocked(GAME_MODE_STAGE, 0, stage, kStageOpen);
        startStage(stage);
    });
}

void MenuScene::startStage(int stage) {
    loadStage(*this, stage);
    sendAnalytics("StageEnter", analyticsStageParams("StageNo", stage));
}

void MenuScene::onClick_Arcade() {
    const int count = appManager().m_arcadeStageCnt;
    if (count <= 0) {
        logError("There are no arcade stages to play");
        return;
    }
    const int stage = static_cast<int>(qvutils::rand() % static_cast<unsigned>(count));
    loadArcade(*this, stage);
    sendAnalytics("ArcadeEnter", analyticsStageParams("Arcade", stage));
}

void MenuScene::onClick_rubyback() {
    if (!m_pShopLayer) m_pShopLayer = ShopScene::create();
    m_pShopLayer->openOver(*this, *this);
    schedule(&MenuScene::purchaseBuyTimer, kPaymentPollSeconds);
}

void MenuScene::closeShop() {
    refresh_ui();
    // A purchase may still be under way, and the counter should show it when it arrives.
    schedule(&MenuScene::purchaseBuyTimer, kPaymentPollSeconds);
}

void MenuScene::purchaseBuyTimer(float) {
    if (pollPayment() == PaymentPoll::Finished) unschedule(&MenuScene::purchaseBuyTimer);
    refresh_ui();
}

}  // namespace orvell
