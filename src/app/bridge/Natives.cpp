/*
 * Carries the host's calls into the game. Work on the manager object or the director goes through
 * runOnEngineThread, while event texts, plain flags and the cloud-reset setting are handled
 * directly on the calling thread.
 */
#include "app/bridge/Natives.h"

#include "app/AppManager.h"
#include "app/GameApp.h"
#include "engine/scene/Director.h"

namespace orvell::natives {
namespace {

constexpr int kKoreaCountryCode = 1;

void switchSound(bool on) {
    // Dropped here, because runOnEngineThread would keep an early request and apply it later.
    if (!g_bAppInitEnd) return;
    runOnEngineThread([on] {
        appManager().setMusicOn(on);
        appManager().setSoundOn(on);
    });
}

}  // namespace

void NativeQvPlayGameMessageEnd(std::string text) {
    AppManager::setGameMessage(std::move(text));
}

void NativeContinueGame(bool agreed) {
    continueAndroidAgree = agreed;
}

void NativeSetSoundMuteOn() {
    switchSound(false);
}

void NativeSetSoundMuteOff() {
    switchSound(true);
}

void NativeSetSoundResume() {
    // The exchange clears the flag and tells whether it was set, so a second resume in a row does
    // nothing. The flag is cleared even when start-up has not ended.
    if (g_pauseApp.exchange(false) && g_bAppInitEnd) runOnEngineThread([] { appManager().soundResume(); });
}

void NativeGoEnd() {
    runOnEngineThread([] { director().end(); });
}

void NativeCountryCode(int code) {
    m_bIsKor = code == kKoreaCountryCode;
}

void NativeSetCloudReset(bool reset) {
    AppManager::setCloudRest(reset);
}

bool NativeGetCloudReset() {
    return AppManager::getCloudRest();
}

void NativeSetPause() {
    runOnEngineThread([] { appManager().pauseMainLayer(); });
}

void NativeVideoSet(bool ready) {
    runOnEngineThread([ready] { appManager().onChangeState(ready); });
}

void NativeVideoReward(int amount) {
    runOnEngineThread([amount] { appManager().onReward(amount); });
}

}  // namespace orvell::natives
