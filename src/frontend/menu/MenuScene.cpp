// The menu's life cycle, its input rules, the back key and the quit popup.
#include "frontend/menu/MenuScene.h"

#include <algorithm>

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/scene/Director.h"
#include "frontend/Widgets.h"
#include "frontend/lobby/MatchPopup.h"
#include "frontend/menu/SidePanel.h"
#include "frontend/menu/StageMap.h"
#include "toolkit/ui/Popups.h"

namespace orvell {
namespace {

// The longest that input stays off after a sign-in or sign-out request; checkGoogleLogin turns it
// on sooner if the answer arrives first.
constexpr float kInputLockSeconds = 3;
/// At the bottom of the screen, clear of the advertisement that shows with it.
constexpr float kQuitPopupY = 203.5f;

void writeSaveAndProfile() {
    appManager().saveSaveData();
    appManager().saveSaveDataInfo();
}

}  // namespace

// --- Life cycle

Scene* MenuScene::scene() {
    auto* menu = makeInitialized<MenuScene>();
    if (menu) {
        // Paired with the removal in onExitTransitionDidStart.
        appManager().addQvPlayGameListener(menu);
        appManager().m_bMenuScene = true;
    }
    return Scene::holding(menu);
}

MenuScene::~MenuScene() {
    hideMidAd();
}

bool MenuScene::init() {
    if (!QvLayer::init()) return false;
    // Both run before the layout: the daily gift must be marked as due before onEnter runs the
    // popup chain, and a pending reward must be in the balance before it is first shown.
    countDailyLogin();
    payPendingReward();

    addBackground();
    m_pStageMap = StageMap::create({this, &MenuScene::OnClick_stageBack});
    addChild(m_pStageMap);
    Node& bars = *addGroup(*this);
    addTopBar(bars);
    addBottomBar(bars);
    addCounters(bars);
    addPopupHolder();
    // Added after the bars and before the side panels, so that it covers the former and lies under
    // the latter. A tap on it closes the open panel.
    m_pSideBack = createDimmedBackdrop(tapCallback(Needs::PanelsAtRest, &MenuScene::onClick_GplusBlackBack));
    m_pSideBack->setVisible(false);
    addChild(m_pSideBack);
    addGplusPanel();
    addOptionPanel();

    hideOption();
    // Uses the login buttons and the panel's buttons without null checks, so it has to follow the
    // whole layout.
    checkGoogleLogin();
    sendScreenname("MENU");
    return true;
}

void MenuScene::countDailyLogin() {
    AppManager& app = appManager();
    // The flag lives in the app manager and outlasts this menu, so checkLogIn is asked by the
    // first menu of a run only. Once the flag is set, the short circuit skips the call.
    if (std::exchange(app.m_bLoginChecked, true) || !app.checkLogIn()) return;
    m_bDayGiftDue = true;

    SaveInfoData& profile = *app.m_saveInfoData;
    // Taken before the count goes up, so the first login is day 0. With a round of 7 days, a count
    // of 9 would give day 2. The max keeps a negative count from giving a negative day.
    const int day = std::max(profile.getAmount(kLoginDays), 0) % kAttendanceDays;
    profile.addAmount(kLoginDays, 1);
    // Day 0 opens a new round. The old marks must go before today's is set, or today's would be
    // wiped with them.
    if (day == 0) profile.clearAttendanceMarks();
    profile.setAmount(attendanceMark(day), 1);
    app.saveSaveData();
}

void MenuScene::payPendingReward() {
    // Zeroed as it is read, so that the next menu does not pay it again.
    if (appManager().m_pendingReward > 0) grantRubies(std::exchange(appManager().m_pendingReward, 0));
}

void MenuScene::refresh_ui() {
    showRubyBalance(m_pRubyLabel);
}

void MenuScene::onEnter() {
    QvLayer::onEnter();
    // The back key is ignored while this is false, which keeps it from acting during the
    // transition.
    m_bEntered = false;
    // A menu that this one replaces has just cleared the flag.
    appManager().m_bMenuScene = true;
    checkGoogleInvite();
    hideMidAd();
    checkPopUpProcess();
}

void MenuScene::onEnterTransitionDidFinish() {
    QvLayer::onEnterTransitionDidFinish();
    AppManager& app = appManager();
    app.playBackgroundTrack(kMusicTrack);
    checkGoogleLogin();
    // Registered before the video state is requested, so that the answer has somewhere to go.
    app.m_rewardListener = this;
    getRewardVideoState();
    app.setMainLayer(this);
}

void MenuScene::onExitTransitionDidStart() {
    QvLayer::onExitTransitionDidStart();
    forgetMatch();
    AppManager& app = appManager();
    app.stopBackgroundTrack();
    app.removeQvPlayGameListener(this);
    app.m_bMenuScene = false;
    // From here on the app manager must not hold pointers to this menu, which may be destroyed
    // once the transition ends.
    app.setMainLayer(nullptr);
    app.setQVDoorEndCallback(nullptr);
    app.m_rewardListener = nullptr;
    writeSaveAndProfile();
}

void MenuScene::onPause() {
    writeSaveAndProfile();
    onClick_MultiPopClose();
}

void MenuScene::onResume() {
    // Popups come one at a time, so none is put on top of one that is still waiting for its answer.
    if (!isUpLayerExistAndModal()) checkPopUpProcess();
    refresh_ui();
}

// --- Input

bool MenuScene::allows(Needs needs) const {
    const SidePanel& gplus = *m_pGplusPanel;
    const SidePanel& option = *m_pOptionPanel;
    const bool still = !gplus.isMoving() && !option.isMoving();
    // Covers message popups only. Neither the quit popup nor the shared holder counts here, which
    // is why the button in the quit popup can ask for IdleScreen.
    const bool calm = still && !m_bPopOpen;
    switch (needs) {
        case Needs::Nothing: return true;
        case Needs::IdleScreen: return calm && !gplus.isOpen() && !option.isOpen();
        case Needs::NoOpenPanel: return !m_bPopOpen && gplus.isAway() && !option.isOpen();
        case Needs::NoOptionPanel: return still && !option.isOpen();
        case Needs::NoOptionPanelOrPopup: return calm && !option.isOpen();
        case Needs::GplusPanel: return calm && gplus.isOpen() && !option.isOpen();
        case Needs::OptionPanel: return calm && option.isOpen() && !gplus.isOpen();
        case Needs::PanelsAtRest: return calm;
    }
    // Every enumerator returns above; this only answers for a value outside the enum.
    return false;
}

ClickCallback MenuScene::tapCallback(Needs needs, Handler onRelease, Sound sound) {
    // Captures by value because the callback outlives this call. The rule is tested at every touch
    // phase, so a panel that starts moving in the middle of a touch also stops the release from
    // counting.
    return {this, [=, this](Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
                if (!allows(needs)) return false;
                const auto act = [&] { (this->*onRelease)(); };
                return sound == Sound::Click ? onTap(phase, inside, act) : onSilentTap(phase, inside, act);
            }};
}

void MenuScene::enableInput() {
    if (!isUpLayerExistAndModal()) m_pTouchListener->setEnabled(true);
}

void MenuScene::lockInputBriefly() {
    m_pTouchListener->setEnabled(false);
    // A fallback for when no answer comes. It goes through enableInput, so it does not turn the
    // menu on under a modal layer.
    scheduleOnce(&MenuScene::changeTouchEnable, kInputLockSeconds);
}

void MenuScene::changeTouchEnable(float) {
    enableInput();
}

bool MenuScene::isHoldingPopup() const {
    // The holder is null until init has built it, which counts as not holding.
    return m_pPopLayer && m_pPopLayer->isVisible();
}

void MenuScene::refreshMapScrolling() {
    const bool covered = isUpLayerExistAndModal() || isHoldingPopup() || m_pSideBack->isVisible();
    m_pStageMap->setScrollEnabled(!covered);
}

// --- The back key and quitting

void MenuScene::onKeyReleased(KeyCode key, Event* event) {
    const bool busy = m_pGplusPanel->isMoving() || m_pOptionPanel->isMoving() || m_bQuitPopOpen;
    if (key != KeyCode::Back || !m_bEntered || busy) return;
    // The shop object is kept after it closes, so the pointer alone does not tell whether the shop
    // is on screen.
    if (m_pShopLayer && m_pShopLayer->m_bEntered) {
        m_pShopLayer->onKeyReleased(key, event);
    } else {
        goBack();
    }
}

void MenuScene::goBack() {
    // Each press undoes one thing, in this order. The matching popup is tested before the holder
    // it sits in, because hiding only the holder would skip onClick_MultiPopClose. The quit
    // question comes when nothing else is open.
    if (m_pGplusPanel->isOpen() || m_pOptionPanel->isOpen()) {
        closeOpenPanel();
    } else if (m_pMultiLayer && m_pMultiLayer->isShowing()) {
        onClick_MultiPopClose();
    } else if (isHoldingPopup()) {
        hidePop();
    } else {
        hideAd();
        onClick_Back();
    }
}

void MenuScene::onClick_Back() {
    // Makes onKeyReleased ignore further presses of the back key, so a second quit popup cannot be
    // stacked on this one.
    m_bQuitPopOpen = true;
    showMidAd();
    PopLayer* popup =
        showQuestion(this, appManager().getstringDataStr("quitMessage"), {this, &MenuScene::OnClick_Quit_End},
                     {this, &MenuScene::OnClick_Quit_Cancel},
                     {.centerY = kQuitPopupY,
                      .yesFrame = "common/pause_bt_yes.webp",
                      .noFrame = "common/pause_bt_no.webp",
                      .buttonSpread = 45});
    addMoreGamesButton(*popup);
    appManager().playSoundEffect("POP_WARN");
    igaworksendsession();
}

void MenuScene::addMoreGamesButton(PopLayer& quitPopup) {
    // The popup has turned the menu's input off, so this button goes by the popup's.
    const auto onTouch = [this, &quitPopup](Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
        return allows(Needs::IdleScreen) && quitPopup.onTap(phase, inside, [this] { onClick_MoreQuit(); });
    };
    place(*quitPopup.panel(), TouchSprite::createButton("common/pause_bt_more.webp", {this, onTouch}),
          {quitPopup.popSize().width / 2, kPopupButtonY});
}

void MenuScene::OnClick_Quit_End() {
    // Quitting shares the cleanup of cancelling: the flag is cleared and the advertisement hidden
    // before the director ends.
    OnClick_Quit_Cancel();
    director().end();
}

void MenuScene::OnClick_Quit_Cancel() {
    m_bQuitPopOpen = false;
    hideMidAd();
}

}  // namespace orvell
