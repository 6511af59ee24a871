// What the option panel's buttons and the menu's links do.
#include "app/AppManager.h"
#include "app/Config.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "engine/scene/Director.h"
#include "frontend/Navigation.h"
#include "frontend/Widgets.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/consent/GdprPopLayer.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/promotion/MoreManager.h"
#include "frontend/promotion/MoreScene.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

void showOneOf(bool first, Node& firstButton, Node& secondButton) {
    firstButton.setVisible(first);
    secondButton.setVisible(!first);
}

void addPrize(Node& panel, int rubies) {
    constexpr float kPrizeY = 248;
    Node& prize = *addGroup(panel);
    prize.setZOrder(kPopupPictureZ);
    place(prize, pictureFromFrame("menu/reward_plate.webp"), {panel.contentSize().width / 2, kPrizeY});
    place(prize, pictureFromFrame("common/jewelry.webp"), {260, kPrizeY});
    // Anchored on the left, so the number starts just right of the gem however many digits it has.
    place(prize, numberLabel(rubies, 30), {320, kPrizeY}, kAnchorLeft);
}

}  // namespace

// --- Sound

void MenuScene::refreshSoundButtons() {
    showOneOf(appManager().getSoundOn(), *m_pSoundOnBtn, *m_pSoundOffBtn);
    showOneOf(appManager().getMusicOn(), *m_pMusicOnBtn, *m_pMusicOffBtn);
}

void MenuScene::onClick_Sound() {
    AppManager& app = appManager();
    // The setting is flipped before refreshSoundButtons reads it; the other order would show the
    // old state.
    app.setSoundOn(!app.getSoundOn());
    refreshSoundButtons();
    // Heard only when effects have just been turned on.
    app.playSoundEffect("BTN_CLICK");
}

void MenuScene::OnClick_Music() {
    AppManager& app = appManager();
    app.setMusicOn(!app.getMusicOn());
    refreshSoundButtons();
    // The getter now returns the new setting: true means music was just switched on, so the track
    // has to be started here.
    if (app.getMusicOn()) {
        app.playBackgroundTrack(kMusicTrack);
    } else {
        app.stopBackgroundTrack();
    }
}

// --- The reward claim

void MenuScene::onClick_uuid() {
    AppManager& app = appManager();
    // Cleared before the request, since receivedGift reads this field to tell a gift from a
    // refusal. A former 50 left here would be shown again as a new prize if the answer set
    // nothing.
    app.m_giftRuby = 0;
    app.connectDoor({this, &MenuScene::receivedGift});
    // Without a server no answer will come, and the button would seem dead.
    if (config().rewardHost.empty()) toast(app.getMultilineText("no_reward_error"));
}

void MenuScene::receivedGift() {
    m_bPopOpen = true;
    // Closes the panel at once, without its slide, before the notice goes up.
    hideOptionEnd();

    // Zero stands for no reward and gives the error text alone. With 50 the message stays empty
    // and addPrize draws the gem and the number instead.
    const int rubies = appManager().m_giftRuby;
    const std::string message =
        rubies == 0 ? appManager().getstringDataStr("no_reward_error") : std::string();
    PopLayer* popup = showNotice(this, message, {this, &MenuScene::popClose});
    if (rubies != 0) addPrize(*popup->panel(), rubies);
}

// --- Links

void MenuScene::alternateLinkButton(Node& videoChannel, Node& social) {
    // Shows one link now and stores the opposite turn for the next call: true shows the video
    // channel and saves false, so next time the social button appears. addOptionPanel calls this
    // once for each panel it builds.
    const bool videoChannelsTurn = appManager().getYoutubeShowOn();
    showOneOf(videoChannelsTurn, videoChannel, social);
    appManager().setYoutubeShowOn(!videoChannelsTurn);
}

void MenuScene::onClick_GoFaceUrl() {
    openUrl(config().socialUrl);
}

void MenuScene::onClick_GoYoutube() {
    goQuorvelYouTube();
}

void MenuScene::onClick_GoShare() {
    goshare();
}

void MenuScene::onClick_GameReview() {
    gomyapp();
}

void MenuScene::onClick_GoZendesk() {
    openUrl(VarList::getInstance()->isKorean() ? config().helpUrlKorean : config().helpUrl);
}

void MenuScene::onClick_More() {
    if (MoreManager::getInstance()->isMoreViewOk()) {
        director().fadeToScene(MoreScene::scene(), kScreenFadeSeconds);
    } else {
        goGoogleQuorvel();
    }
}

// --- Withdrawing consent. Keeping it is the "no" of both popups, and so what the back key does.

void MenuScene::onClick_Gdpr() {
    hideOptionEnd();
    GdprPopLayer* popup =
        GdprPopLayer::show(*this, GdprPopLayer::Page::Consent, {this, &MenuScene::onClick_DetailView});
    popup->addNoBtn("gdpr/bt_agree_b.webp", 180, 130, {this, &MenuScene::onClick_Agree});
    popup->addYesBtn("gdpr/bt_disagree.webp", 500, 130, {this, &MenuScene::onClick_DisAgree});
}

void MenuScene::onClick_DetailView() {
    GdprManager::getInstance()->goDetailView();
}

// Nothing is withdrawn yet; that happens in onClick_Gdpr_Notice_Yes, behind this second popup. The
// buttons change sides: here the one that withdraws is on the left at 180, while in the first
// popup it is on the right at 500.
void MenuScene::onClick_DisAgree() {
    GdprPopLayer* popup = GdprPopLayer::show(*this, GdprPopLayer::Page::WithdrawalNotice,
                                             {this, &MenuScene::onClick_DetailView});
    popup->addYesBtn("gdpr/bt_yes.webp", 180, 130, {this, &MenuScene::onClick_Gdpr_Notice_Yes});
    popup->addNoBtn("gdpr/bt_no.webp", 500, 130, {this, &MenuScene::onClick_Gdpr_Notice_No});
}

void MenuScene::onClick_Gdpr_Notice_Yes() {
    using namespace actions;
    // The withdrawal is passed on at once; the rest is a timed shutdown, with input going off
    // after 0.02 seconds and the director ending about 0.3 seconds later.
    GdprManager::getInstance()->setDisAgree();
    // The first delay outlasts the popup, whose removal turns input on again.
    runAction(sequence(delay(0.02f), call([this] { onDisAgreeStart(); }), delay(0.3f),
                       call([this] { onDisAgreeEnd(); })));
}

void MenuScene::onDisAgreeStart() {
    setListenersEnabled(false);
    // showGplus tests this flag before calling plusBtn_visible, so clearing it prevents that call
    // during the shutdown.
    m_bEntered = false;
}

void MenuScene::onDisAgreeEnd() {
    director().end();
}

}  // namespace orvell
