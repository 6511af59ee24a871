// The load hook, and the natives of orvell.Engine with which Java runs the game (docs/native-library.md).
#include <jni.h>

#include "app/Config.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "entry/GameScreens.h"
#include "host/jni/JavaCalls.h"
#include "host/jni/JavaText.h"

using namespace orvell;

namespace {

/// Null unless it has been launched and not stopped.
GameApp* s_running = nullptr;

std::unique_ptr<View> openView(Size frame, bool offscreen, const SurfaceFormat& format) {
    return offscreen ? View::createOffscreen(frame, format) : View::createWindow(kWindowTitle, frame, format);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    logInfo("the library is loaded");
    // The handler is registered by its address, so it is static and outlives this function.
    static jni::JavaCalls s_calls(*vm);
    setStaticCallHandler(&s_calls);
    GameApp::create(gameScreens());
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_orvell_Engine_setFolders(JNIEnv* env, jclass, jstring resources,
                                                         jstring data) {
    const auto resourceFolder = jni::fromJava(*env, resources);
    const auto dataFolder = jni::fromJava(*env, data);
    // A null folder ends the call before any setting has been changed.
    if (!resourceFolder || !dataFolder) return false;
    files::setResourceRoot(*resourceFolder);
    const auto problem = loadConfig();
    if (problem) logError("%s", problem->c_str());
    // A problem with the configuration skips setting the writable folder. If none was set earlier,
    // launch goes on refusing, because it needs that folder.
    return !problem && files::setWritableFolder(*dataFolder);
}

JNIEXPORT jboolean JNICALL Java_orvell_Engine_launch(JNIEnv*, jclass, jint width, jint height,
                                                     jboolean offscreen) {
    if (s_running || files::writableFolder().empty() || width < 1 || height < 1) return false;
    // The first launch finds the game that JNI_OnLoad made. After a stop there is none, so a new
    // one is made here.
    GameApp& game = GameApp::instance() ? *GameApp::instance() : GameApp::create(gameScreens());
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    director().setView(openView(frame, offscreen, game.surfaceFormat()));
    // The game counts as running only once it has a view and onLaunch has succeeded. After a
    // failure s_running stays null, so the other natives do nothing and launch can be tried again.
    if (director().view() && game.onLaunch()) s_running = &game;
    return s_running != nullptr;
}

JNIEXPORT jboolean JNICALL Java_orvell_Engine_step(JNIEnv*, jclass, jboolean draw) {
    if (!s_running) return false;
    // The game advances even when drawing is not asked for, so Java can skip pictures without
    // holding up play.
    director().step();
    if (draw && director().isAnimating()) {
        director().draw();
        director().view()->present();
    }
    // False means that the game has ended or was not running. The end does not clear s_running;
    // that is left to stop.
    return !director().hasEnded();
}

JNIEXPORT void JNICALL Java_orvell_Engine_touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The number is checked before the cast, so nothing outside 0 to Cancelled becomes a
    // TouchPhase. The position arrives in window coordinates and is queued in design coordinates.
    if (!s_running || phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled)) return;
    director().input().queueTouch(static_cast<TouchPhase>(phase), director().view()->windowToDesign({x, y}));
}

JNIEXPORT void JNICALL Java_orvell_Engine_backKey(JNIEnv*, jclass, jboolean pressed) {
    if (s_running) director().input().queueKey(KeyCode::Back, pressed);
}

JNIEXPORT void JNICALL Java_orvell_Engine_setInBackground(JNIEnv*, jclass, jboolean inBackground) {
    if (s_running) inBackground ? s_running->onEnterBackground() : s_running->onEnterForeground();
}

JNIEXPORT void JNICALL Java_orvell_Engine_resize(JNIEnv*, jclass, jint width, jint height) {
    if (s_running) s_running->onScreenSizeChanged(width, height);
}

JNIEXPORT void JNICALL Java_orvell_Engine_stop(JNIEnv*, jclass) {
    // Cleared first, so that no native can reach the game through this pointer once it is
    // destroyed. The game goes before the director, so whatever the director tears down must cope
    // with the game being gone.
    s_running = nullptr;
    GameApp::destroy();
    Director::shutDown();
}

}  // extern "C"
