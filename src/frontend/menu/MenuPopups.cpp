// The popups that the menu opens by itself, one after another, and the gifts of rubies.
#include <algorithm>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "frontend/Widgets.h"
#include "frontend/lobby/MatchPopup.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/promotion/CrossManager.h"
#include "frontend/promotion/PromotionData.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

/// The launch from which a player who never signed in is told about cloud saves, once.
constexpr int kCloudQuestionLaunch = 10;
constexpr int kNotificationGiftKind = 1;
/// Whatever amount the video's provider reports.
constexpr int kVideoRubies = 30;
// Applies only when the save has the review flag set; otherwise closeDaygiftPop hides the holder
// at once.
constexpr float kDayGiftLingerSeconds = 0.5f;
// Out of 255, so 204 / 255 makes the backdrop 80 percent opaque.
constexpr std::uint8_t kPromotionDimOpacity = 204;

}  // namespace

// --- The chain

bool MenuScene::checkPopUpProcess() {
    AppManager& app = appManager();
    // The exchange clears the request, so it starts one search only. The result is false because a
    // search is no popup, and whatever else is due waits for the next call.
    if (std::exchange(app.m_bReSearch, false)) {
        whenSignedIn(LoginAction::Match);
        return false;
    }
    // A play count of 1 or less shows no promotion. Closing a promotion comes back here, so the
    // list is worked through before any gift or question gets its turn.
    if (app.getPlayCnt() > 1 && showNextPromotion()) return true;

    // Each branch below cancels its own condition as it shows its popup: the gift count goes to 0,
    // the question is marked as asked, the due flag is exchanged. Without that, popClose would
    // bring the same popup up again and the chain would not end.
    if (currentSave().getNotiGiftCnt(kNotificationGiftKind) > 0) {
        receivedNotiGift();
    } else if (!app.getSavedPopEnd() && app.getPlayCnt() >= kCloudQuestionLaunch) {
        askAboutCloudSave();
    } else if (std::exchange(m_bDayGiftDue, false)) {
        app.playSoundEffect("POP_WARN");
        showPop(HeldPopup::DayGift);
    } else {
        CrossManager::getInstance()->setCrossCDNEnable(false);
        return false;
    }
    return true;
}

void MenuScene::popClose() {
    // Must be cleared before the chain runs, because the next popup may set it again. Clearing it
    // last would make allows() treat that new popup as absent.
    m_bPopOpen = false;
    refresh_ui();
    checkPopUpProcess();
}

// --- Cross-promotion

bool MenuScene::showNextPromotion() {
    CrossManager& list = *CrossManager::getInstance();
    while (list.getCrossOn()) {
        hideAd();
        const std::string file = localPicturePath(list.getCrossUrl(list.getCrossIndex())).value_or("");
        // The list moves on before the picture is tested, so an entry whose file is missing is
        // skipped and not tried again.
        list.advance();
        if (const Sprite* picture = files::exists(file) ? Sprite::create(file) : nullptr) {
            // The sprite serves only to measure the picture; the popup loads the file itself
            // through its button.
            showPromotion(file, picture->contentSize());
            return true;
        }
    }
    return false;
}

void MenuScene::showPromotion(const std::string& pictureFile, Size pictureSize) {
    // The smaller ratio keeps the whole picture on screen. On a screen of 480 by 800, a picture of
    // 960 by 800 would give min(0.5, 1) = 0.5 and show at 480 by 400.
    const float fit =
        std::min(kScreenSize.width / pictureSize.width, kScreenSize.height / pictureSize.height);
    const float scale = CrossManager::getInstance()->m_bCrossKind ? 1 : fit;
    const Size size = pictureSize * scale;

    PopLayer* popup = PopLayer::create();
    popup->setFill(Rgba::of(kBlack, kPromotionDimOpacity));
    popup->hide_Back_Btn();
    popup->hide_Back_Img();
    popup->setPopSize(size.width, size.height);
    // The picture is itself the button. Centred in a popup of the same scaled size, it fills it,
    // so a tap anywhere on the picture counts as yes.
    popup->addYesBtn(pictureFile, size.width / 2, size.height / 2, {this, &MenuScene::cross_ok})
        ->setScale(scale);
    popup->addNoBtnFrame("common/cross_close.png", size.width, size.height, {this, &MenuScene::cross_close})
        ->setAnchor(kAnchorTopRight);
    addLayer(popup, true, 0);
}

void MenuScene::cross_ok() {
    // The list has already moved past the entry that is showing.
    const CrossManager& list = *CrossManager::getInstance();
    cross_goMarketApp(kMarketPageKind, list.getCrossPackage(list.getCrossIndex() - 1));
}

// Promotions do not set m_bPopOpen, so unlike popClose there is no flag to clear here.
void MenuScene::cross_close() {
    checkPopUpProcess();
}

// --- The notification gift and the cloud-save question

void MenuScene::receivedNotiGift() {
    m_bPopOpen = true;
    const int rubies = currentSave().getNotiGiftCnt(kNotificationGiftKind);
    // The count is read first and cleared before grantRubies, whose save then records the cleared
    // count together with the new balance. Cleared later, the gift could be paid again after a
    // restart.
    currentSave().setNotiGiftCnt(kNotificationGiftKind, 0);
    grantRubies(rubies);

    const std::string message =
        formatText("%d Gold!! \n %s", rubies, appManager().getstringDataStr("giftreceived").c_str());
    PopLayer* popup = showNotice(this, message, {this, &MenuScene::popClose});
    Sprite* banner = place(*popup->panel(), pictureFromFrame("common/blank.webp"), {204, 362});
    banner->setZOrder(kPopupPictureZ - 1);
    place(*banner, textLabel("Gift ", 26), {158, 37});
}

void MenuScene::askAboutCloudSave() {
    m_bPopOpen = true;
    // Set when the question appears, not when it is answered, because both answers run popClose
    // and so the chain again.
    appManager().setSavedPopEnd(true);
    showQuestion(this, appManager().getstringDataStr("savedask"), {this, &MenuScene::popCloseAndGoSignIn},
                 {this, &MenuScene::popClose});
    appManager().playSoundEffect("POP_WARN");
}

void MenuScene::popCloseAndGoSignIn() {
    // This may already put up the next popup, so the sign-in can start while that one is showing.
    popClose();
    OnClick_GooLogin_End();
}

// --- The holder and the daily gift

void MenuScene::showPop(HeldPopup popup) {
    if (popup == HeldPopup::DayGift && !m_pDayGiftLayer) createDayGiftPop();
    if (popup == HeldPopup::Matching && !m_pMultiLayer) createMultiUi();
    // Either layer may still be unbuilt, hence the null checks. Setting both leaves just the
    // requested one visible in the shared holder.
    if (m_pDayGiftLayer) m_pDayGiftLayer->setVisible(popup == HeldPopup::DayGift);
    if (m_pMultiLayer) m_pMultiLayer->setVisible(popup == HeldPopup::Matching);
    m_pPopLayer->setVisible(true);
    refreshMapScrolling();
}

void MenuScene::hidePop() {
    // Only the holder is hidden; its popups are kept for reuse. The chain is not run again from
    // here. Scrolling is refreshed afterwards because it reads the holder's visibility.
    m_pPopLayer->setVisible(false);
    refreshMapScrolling();
}

void MenuScene::createDayGiftPop() {
    m_pDayGiftLayer = addGroup(*m_pPopLayer);
    Node& panel = *place(*m_pDayGiftLayer, pictureFromFrame("menu/everyday_popup.webp"), kScreenCenter);
    const float middle = panel.contentSize().width / 2;
    place(panel, pictureFromFrame("menu/everyday_txt.webp"), {middle, 424});

    m_pDayGiftOkBtn = addButton(
        panel, {"common/bt_ok.webp", {middle, 93}, Needs::Nothing, &MenuScene::onClick_PopDayGiftGet});
    // closeDaygiftPop disables the button while the popup may still linger, so it needs a disabled
    // look.
    m_pDayGiftOkBtn->setDisabledImageAutoCreate();
    pulse(*m_pDayGiftOkBtn, 1.03f);
}

void MenuScene::closeDaygiftPop() {
    // Comes first so that a second tap during the linger time cannot grant the gift twice.
    m_pDayGiftOkBtn->setEnabled(false);
    grantRubies(VarList::getInstance()->getDayGift_ItemCount(0));
    refresh_ui();
    if (currentSave().getReviewClicked()) {
        scheduleOnce(&MenuScene::OnClick_daygift_get_fullad_timer, kDayGiftLingerSeconds);
    } else {
        hidePop();
    }
}

void MenuScene::OnClick_daygift_get_fullad_timer(float) {
    hidePop();
}

// --- Rewarded videos

void MenuScene::onClick_RewardPop() {
    showRewardVideo();
    // Off as soon as a video is asked for; the button comes back when the reward listener is told
    // that one is ready.
    onChangeState(false);
}

void MenuScene::onChangeState(bool ready) {
    m_pRewardBtn->setEnabled(ready);
}

void MenuScene::onReward(int) {
    grantRubies(kVideoRubies);
    appManager().syncSavedGameData();
    refresh_ui();
}

// Saves at once, so a payout does not wait for the menu to close. It leaves the label to its
// callers, since payPendingReward gets here before init has laid out the screen.
void MenuScene::grantRubies(int amount) {
    currentSave().addAmount(kRubies, amount);
    appManager().saveSaveData();
}

}  // namespace orvell
