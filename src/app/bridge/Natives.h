// Everything that a host tells the game.
//
// Each function is safe on any thread, before launch and after exit. On the engine's thread of a running game
// it acts at once; otherwise its work is posted to the engine's next step. After exit it does nothing.
#pragma once

#include <functional>
#include <string>

namespace orvell::natives {

/// Queues a game-service event: a JSON object named by its "cmd". It is kept until the game runs.
void NativeQvPlayGameMessageEnd(std::string text);
void NativeContinueGame(bool agreed);
/// Switches music and effects off or on in the settings. Ignored before launch.
void NativeSetSoundMuteOn();
void NativeSetSoundMuteOff();
/// Brings the music back after the application was in the background.
void NativeSetSoundResume();
/// Ends the application.
void NativeGoEnd();
void NativeCountryCode(int code);
/// The two go straight to the settings store, so they need the writable folder but no running game.
void NativeSetCloudReset(bool reset);
bool NativeGetCloudReset();
/// Pauses the menu or the play screen.
void NativeSetPause();
/// Whether a rewarded video is ready.
void NativeVideoSet(bool ready);
void NativeVideoReward(int amount);

/// Runs `work` by the rule above, and only while the application manager exists. For the natives of screens.
void runOnEngineThread(std::function<void()> work);

}  // namespace orvell::natives
