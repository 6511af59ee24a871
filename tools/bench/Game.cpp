/*
 * Launches the real game in a fresh data folder, offscreen or in a window on a virtual display,
 * and brings it into a repeatable state. Measurements then fill the save with playThrough(), open
 * the menu or a play screen, and move the game with step(). Drawing is separate: drawFrame() works
 * on the global director, so it needs a launched game.
 */
#include "bench/Game.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "app/AppManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "host/desktop/Window.h"
#include "toolkit/ui/QvLayer.h"
#include "toolkit/util/Random.h"

namespace orvell::bench {
namespace {

/// Enough for the menu's map to go on beyond the top of the screen.
constexpr int kStagesLeft = 50;
/// Longer than a popup takes to open or to close.
constexpr int kPopupSteps = kStepsPerSecond;

std::unique_ptr<DesktopHost> launchInWindow(const Options& options, const test::VirtualDisplay& display) {
    // Both settings must precede the launch, because SDL reads them when its video starts. The
    // override priority beats a driver chosen in the environment.
    setenv("DISPLAY", display.name().c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    std::unique_ptr<DesktopHost> host = DesktopHost::launch(
        options, [&](const SurfaceFormat& format) { return openWindow(options, format); });
    if (host) textureCache().setDeterministic(true);
    return host;
}

bool hasPopup(const QvLayer& screen) {
    return std::ranges::any_of(screen.layerStack(), [](const auto& entry) { return entry.bModal; });
}

}  // namespace

Game::Game(Surface surface) {
    Options options;
    options.dataDir = m_data.path();
    options.language = "en_US";
    options.country = "US";
    // The display is kept in m_display, declared before m_host, so it is destroyed after the host
    // whose window is on it.
    m_host = surface == Surface::Window ? launchInWindow(options, m_display.emplace(kDisplaySize))
                                        : DesktopHost::launchOffscreen(options);
    require(m_host != nullptr, "the game does not launch");

    // A fixed seed makes runs draw the same random numbers. It is set after the launch, so numbers
    // used up while launching do not matter.
    qvutils::srand(1);
    // The request for a review would cover a later play.
    appManager().setReviewOk(true);
}

// Needs a count of at least kStagesLeft, or the quest index turns negative. With 1000, stages 0 to
// 949 are cleared with 1, 2 and 3 stars in turn, clearing 949 opens 950, and the quest index
// becomes 950.
void Game::playThrough(int stageCount) {
    appManager().m_singleStageCnt = stageCount;
    SaveData& save = currentSave();
    const int furthest = stageCount - kStagesLeft;
    for (int stage = 0; stage < furthest; ++stage) {
        save.setSingleStageStarPoint(GAME_MODE_STAGE, 0, stage, 1 + stage % 3);
        save.setSingleStageScore(GAME_MODE_STAGE, 0, stage, 20'000 + stage);
        save.setSingleStagePlayCnt(GAME_MODE_STAGE, 0, stage, 1);
        save.setSingleStageCleared(GAME_MODE_STAGE, 0, stage, 1);
        save.setSingleStageLocked(GAME_MODE_STAGE, 0, stage + 1, kStageOpen);
    }
    save.setQuestIndex(GAME_MODE_STAGE, 0, furthest);
}

void Game::openBareMenu() {
    require(bot::openMenu(stepper()), "the menu does not open");
    // A popup may open some steps after the menu does, so looking at once could miss it.
    wait(kPopupSteps);
    if (!hasPopup(*bot::currentScreen())) return;
    // Back is queued as a press and a release. This closes one popup; if another is still there
    // after the wait, the check below throws.
    director().input().queueKey(KeyCode::Back, true);
    director().input().queueKey(KeyCode::Back, false);
    wait(kPopupSteps);
    require(!hasPopup(*bot::currentScreen()), "a popup stays over the menu");
}

void Game::wait(int steps) {
    for (int i = 0; i < steps; ++i) {
        step();
    }
}

int drawFrame() {
    director().draw();
    director().view()->present();
    // Stands after present(), so that time measured around this function includes the GPU's work
    // and not just the queuing of commands.
    glFinish();
    return director().renderer().drawCallCount();
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

}  // namespace orvell::bench
