// The pause popup's layout and buttons, and the versus watchdog.
#include "play/PauseLayer.h"

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/scene/Director.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

constexpr float kWatchdogSeconds = 20;
// The on and off buttons of a switch share one place, and showSwitches leaves just one of them
// visible.
constexpr Vec2 kSoundSwitchAt{150, 515};
constexpr Vec2 kMusicSwitchAt{310, 515};

}  // namespace

bool PauseLayer::init() {
    using namespace widgets;
    if (!QvLayer::init()) return false;

    // Added before the panel, so that the panel is drawn over it.
    addChild(createDimmedBackdrop());
    Node* panel = addPicture(*this, "common/pause_popup.webp", {360, 322});
    // ClickHandler is a function type, so the parameter is a pointer to a member function. The
    // buttons become children of the panel, and their positions are relative to it.
    const auto button = [&](const char* frameName, Vec2 position, ClickHandler PauseLayer::*handler) {
        return addButton(*panel, frameName, position, {this, handler});
    };
    m_pSoundOnBtn = button("common/pause_bt_effect_on.webp", kSoundSwitchAt, &PauseLayer::OnClick_Sound);
    m_pSoundOffBtn = button("common/pause_bt_effect_off.webp", kSoundSwitchAt, &PauseLayer::OnClick_Sound);
    m_pMusicOnBtn = button("common/pause_bt_sound_on.webp", kMusicSwitchAt, &PauseLayer::OnClick_Music);
    m_pMusicOffBtn = button("common/pause_bt_sound_off.webp", kMusicSwitchAt, &PauseLayer::OnClick_Music);
    m_pMenuBtn = button("common/pause_bt_menu.webp", {233, 245}, &PauseLayer::OnClick_GameEnd);
    m_pRetryBtn = button("common/pause_bt_retry.webp", {233, 380}, &PauseLayer::OnClick_Retry);
    m_pContinueBtn = button("common/pause_bt_continue.webp", {233, 110}, &PauseLayer::OnClick_Continue);
    // Needs all four switch buttons, so it comes after they are made.
    showSwitches();
    return true;
}

// Reads the settings afresh instead of flipping the buttons, so the pictures agree with what the
// manager holds, at the start and after each tap.
void PauseLayer::showSwitches() {
    const bool sound = appManager().getSoundOn();
    m_pSoundOnBtn->setVisible(sound);
    m_pSoundOffBtn->setVisible(!sound);
    const bool music = appManager().getMusicOn();
    m_pMusicOnBtn->setVisible(music);
    m_pMusicOffBtn->setVisible(!music);
}

bool PauseLayer::OnClick_Sound(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    // The tap itself is silent because the click depends on the new setting: it is played after
    // sound has been switched on, and not when it has been switched off.
    return onSilentTap(phase, inside, [this] {
        const bool on = !appManager().getSoundOn();
        appManager().setSoundOn(on);
        showSwitches();
        if (on) appManager().playSoundEffect("BTN_CLICK");
    });
}

bool PauseLayer::OnClick_Music(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onSilentTap(phase, inside, [this] {
        const bool on = !appManager().getMusicOn();
        appManager().setMusicOn(on);
        showSwitches();
        // The change takes effect at once: the track starts or stops while the game is still
        // paused.
        if (on) {
            appManager().playBackgroundTrack(kMusicTrack);
        } else {
            appManager().stopBackgroundTrack();
        }
    });
}

bool PauseLayer::OnClick_Continue(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { OnClick_Hide_End(); });
}

bool PauseLayer::OnClick_Hide(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside) {
    return OnClick_Continue(sender, touch, phase, tag, inside);
}

void PauseLayer::OnClick_Hide_End() {
    // The pointer is weak, so with the screen gone this does nothing. The popup does not remove
    // itself; the screen does that when it is told to go on.
    if (m_pPlayScene) m_pPlayScene->setPaues(false);
}

void PauseLayer::pauseEndTimer(float) {
    // Unscheduled first, so that even a repeating timer resumes play just once.
    unschedule(&PauseLayer::pauseEndTimer);
    OnClick_Hide_End();
}

bool PauseLayer::OnClick_Retry(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    // The tap only opens the question. A yes leads to gameRetry, and a no to popCancel, which
    // changes nothing.
    return onTap(phase, inside, [this] { confirm("gameretry", {this, &PauseLayer::gameRetry}); });
}

void PauseLayer::gameRetry() {
    if (m_pPlayScene) m_pPlayScene->retryFromPause();
}

bool PauseLayer::OnClick_GameEnd(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    // The three ways of giving up ask the same question and differ only in the method of the
    // screen that a yes calls.
    return giveUpOnTap(phase, inside, &PlayScene::OnClick_Pause_GoGameEnd);
}

bool PauseLayer::OnClick_Stage(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return giveUpOnTap(phase, inside, &PlayScene::OnClick_Pause_GoStage);
}

bool PauseLayer::OnClick_Menu(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return giveUpOnTap(phase, inside, &PlayScene::OnClick_Pause_GoMenu);
}

bool PauseLayer::giveUpOnTap(tagCLICK_EVENT_ID phase, bool inside, void (PlayScene::*leave)()) {
    // The lambda borrows its captures by reference, so it must run before onTap returns. The
    // callback made inside it copies the method pointer and can wait for the answer. A yes goes
    // straight to the screen, not through this layer.
    return onTap(phase, inside, [&] { confirm("gamegiveup", {m_pPlayScene.get(), leave}); });
}

void PauseLayer::confirm(const char* textKey, Callback<void()> onYes) {
    showQuestion(this, appManager().getstringDataStr(textKey), std::move(onYes),
                 {this, &PauseLayer::popCancel}, {.centerY = kLowPopupY});
}

void PauseLayer::startWatchdog() {
    // Starting and stopping must name the same scheduler, target and method. The layer's own
    // unschedule, as in pauseEndTimer, is not the counterpart of this call.
    director().unpausedScheduler().scheduleOnce(this, &PauseLayer::pauseCheckTimer, kWatchdogSeconds);
}

void PauseLayer::stopWatchdog() {
    director().unpausedScheduler().unschedule(this, &PauseLayer::pauseCheckTimer);
}

void PauseLayer::pauseCheckTimer(float) {
    // The mode is checked when the time is up, not at the start, so a watchdog started in another
    // mode runs out without effect.
    if (!m_pPlayScene || PlayScene::m_gamemode != GAME_MODE_MULTI) return;
    toast(appManager().getMultilineText("pausegametimeerror"));
    m_pPlayScene->leaveToMenu();
}

}  // namespace orvell
