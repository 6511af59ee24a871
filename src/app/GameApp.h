// The application object: launch, background and foreground, and the release order at exit.
#pragma once

#include <atomic>

#include "app/Screens.h"
#include "engine/platform/Application.h"

namespace orvell {

constexpr const char* kWindowTitle = "Orvell Cascade";

/// Launch has shown its first screen.
extern std::atomic<bool> g_bAppInitEnd;
/// The application went to the background, and the host has not asked for the music back yet.
extern std::atomic<bool> g_pauseApp;
/// Set by the host's "continue" call; see AppManager::checkAndroidAgree.
extern std::atomic<bool> continueAndroidAgree;
/// The host reported country code 1.
extern std::atomic<bool> m_bIsKor;

/// A host sets the resource root, the writable folder, its StaticCallHandler and the view, and then:
///
///     GameApp& game = GameApp::create(screens);
///     game.onLaunch();
///     while (!director().hasEnded()) director().step();
///     GameApp::destroy();
///     Director::shutDown();
class GameApp final : public Application {
public:
    /// Makes the one application object, destroying any earlier one.
    static GameApp& create(Screens screens);
    /// Null before create() and after destroy().
    static GameApp* instance();
    /// Takes the screens off the stage and releases the managers, the audio and the network. Call it on the
    /// engine's thread, before Director::shutDown() and while the StaticCallHandler is still there.
    static void destroy();

    SurfaceFormat surfaceFormat() const override;
    /// The thread that calls this is the engine's thread from then on.
    bool onLaunch() override;
    void onEnterBackground() override;
    /// The music stays paused until the host calls natives::NativeSetSoundResume.
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;

private:
    explicit GameApp(Screens screens);
    ~GameApp() override;
};

}  // namespace orvell
