// Menu handlers that no button of the present layout uses.
#include "app/AppManager.h"
#include "app/Config.h"
#include "app/bridge/Bridge.h"
#include "app/store/PaymentPoll.h"
#include "frontend/Widgets.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/menu/StageMap.h"
#include "toolkit/ui/Popups.h"

namespace orvell {
namespace {

constexpr int kCouponBoxTag = 9898;
/// Of the label beside the box, which shows the code once it has been typed.
constexpr int kCouponLabelTag = 1212;

}  // namespace

// Yes leads through onClickReward to the video, which also turns the reward button off. No has no
// handler of the menu's.
void MenuScene::showRewardPop() {
    PopLayer* popup =
        showQuestion(this, "Watch ad and get reward!", {this, &MenuScene::onClickReward}, nullptr,
                     {.messageColor = kWhite, .yesFrame = "common/yes.webp", .noFrame = "common/no.webp"});
    place(*popup->panel(), pictureFromFrame("menu/reward.webp"), {258, 185})->setZOrder(kPopupPictureZ);
}

// Continues the popup chain as popClose does, but leaves m_bPopOpen and the ruby label alone.
void MenuScene::OnClick_PopEnd_hideMidAd() {
    hideMidAd();
    checkPopUpProcess();
}

void MenuScene::OnClick_Help_End() {
    openUrl(config().websiteUrl);
}

void MenuScene::OnClick_stageCursor() {
    startStage(StageMap::furthestStage());
}

void MenuScene::purchaseSuccess(int product) {
    creditProduct(product);
    refresh_ui();
}

void MenuScene::editBoxReturn(Label& box) {
    // Text boxes with another tag are ignored.
    if (box.tag() != kCouponBoxTag) return;
    appManager().m_couponCode = box.text();
    box.setVisible(false);
    Node* neighbour = box.parent() ? box.parent()->childByTag(kCouponLabelTag) : nullptr;
    // The cast gives null both for a missing neighbour and for one that is no label, so in either
    // case the code is still stored and only the display is skipped.
    if (auto* label = dynamic_cast<Label*>(neighbour)) label->setText(box.text());
    showMidAd();
}

void MenuScene::hideObject(Node* node) {
    stopAndHide(*node);
}

void MenuScene::removeObject(Node* node) {
    // Must precede the removal, which may release the last reference and destroy the node.
    node->stopAllActions();
    node->removeFromParent();
}

}  // namespace orvell
