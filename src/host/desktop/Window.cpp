/*
 * Shows the game in an SDL window and feeds it the mouse, the Escape key and window changes.
 * playInWindow launches a DesktopHost with openWindow as its view factory, then stays in runFrames
 * until the director has ended. Each round sleeps until the next step is due, empties SDL's event
 * queue, runs the due steps and draws at most once. Touches and keys are only queued on the
 * director's input.
 */
#include "host/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/FrameClock.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "host/desktop/DesktopHost.h"

namespace orvell {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.88f;
// Keeps the window at 90 by 160 or more, however small the display claims to be.
constexpr float kSmallestScale = 0.125f;

void fitToDisplay(SDL_Window* window) {
    SDL_Rect display;
    // SDL gives a negative index when it cannot tell the display, and the first one is used then.
    // Without bounds the window keeps the size it was created with.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) return;
    // The tighter side decides. A usable area of 1920 by 1040 gives 0.88 * min(2.67, 0.8125) =
    // 0.715, and so a window of 514 by 915.
    const float scale =
        kShareOfDisplay * std::min(display.w / kPhoneFrame.width, display.h / kPhoneFrame.height);
    const Size size = kPhoneFrame * std::max(scale, kSmallestScale);
    SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

/// A finger cannot leave a phone's screen, so a drag that leaves the picture stays at its edge.
void sendTouch(TouchPhase phase, int x, int y) {
    const Vec2 point = director().view()->windowToDesign({static_cast<float>(x), static_cast<float>(y)});
    const Size design = director().designSize();
    // Only a press is dropped for being outside the picture. Moves and releases pass, so a drag
    // that began inside still gets its end.
    if (phase == TouchPhase::Began && !Rect::ofSize(design).contains(point)) return;
    director().input().queueTouch(
        phase, {std::clamp(point.x, 1.f, design.width - 1), std::clamp(point.y, 1.f, design.height - 1)});
}

void handleWindowEvent(DesktopHost& host, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return host.enterBackground();
        // A minimised window may come back maximised, so both events count. enterForeground
        // ignores the call when the game is already in front.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return host.enterForeground();
        default: return;
    }
}

void handleEvent(DesktopHost& host, const SDL_Event& event) {
    switch (event.type) {
        // SDL reports SIGINT and SIGTERM this way too.
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return handleWindowEvent(host, event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return sendTouch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                             event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Movement without the left button is no touch, as a finger that hovers is none.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                sendTouch(TouchPhase::Moved, event.motion.x, event.motion.y);
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are skipped, so holding Escape goes back once.
            if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return;
            return director().input().queueKey(KeyCode::Back, event.key.state == SDL_PRESSED);
        default: return;
    }
}

void runFrames(DesktopHost& host) {
    FrameClock clock;
    bool hasShownFrame = false;
    while (!director().hasEnded()) {
        std::this_thread::sleep_until(clock.nextStep());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handleEvent(host, event);
        }
        // After a delay several steps may be due, and they share one drawing. The end is checked
        // before each because a step can itself end the game.
        for (int due = clock.takeDueSteps(); due > 0 && !director().hasEnded(); --due) {
            host.step();
        }
        // Skips only the drawing; events and steps go on in the next round.
        if (!director().isAnimating()) continue;
        director().draw();
        director().view()->present();
        if (!std::exchange(hasShownFrame, true)) logInfo("%s", kFirstFrameNote);
    }
}

}  // namespace

std::unique_ptr<View> openWindow(const Options& options, const SurfaceFormat& format) {
    // Small enough for any display, until the display's size is known.
    const Size size = options.size.value_or(kPhoneFrame * 0.5f);
    std::unique_ptr<View> view = View::createWindow(kWindowTitle, size, format);
    if (!view) return nullptr;
    // The frame keeps the phone's shape whatever the window's is.
    view->setFrameSize(kPhoneFrame);
    // A size from the command line is kept as given, without scaling or centring.
    if (!options.size) fitToDisplay(view->window());
    // The icon is optional: the window opens even when no picture can be decoded.
    if (const auto icon = decodePicture(files::readResource("icon.png").value_or(""))) view->setIcon(*icon);
    return view;
}

int playInWindow(const Options& options) {
    // The click that brings the window forward is also a shot.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland cannot work without this folder, and trying it prints a complaint of its own.
    if (!std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // SDL_OpenURL returns 0 on success, while the hook has to return true.
    const HostHooks hooks{
        .openBrowser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }};
    // The hints above must be set before this call, which opens the window.
    const std::unique_ptr<DesktopHost> host = DesktopHost::launch(
        options, [&](const SurfaceFormat& format) { return openWindow(options, format); }, hooks);
    if (!host) return EXIT_FAILURE;
    runFrames(*host);
    // The host is destroyed on the way out, and its destructor makes the final save.
    return EXIT_SUCCESS;
}

}  // namespace orvell
