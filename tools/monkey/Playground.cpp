/*
 * Runs one off-screen game and drives it with queued touches and keys. Input takes effect through
 * step(), which advances the host, counts the step and calls onStep; tapping, waiting and the back
 * key all end up there. The data folder outlives a relaunch, so progress carries over until
 * forgetPlayer() drops it. The free functions look at the current screen to tell where the game is
 * and what can be pressed.
 */
#include "monkey/Playground.h"

#include <cstdlib>
#include <stdexcept>

#include "bot/Navigation.h"
#include "engine/nodes/MenuItem.h"
#include "engine/scene/Director.h"
#include "toolkit/ui/ButtonBase.h"
#include "toolkit/ui/QvLayer.h"
#include "toolkit/util/Random.h"

namespace orvell::monkey {
namespace {

// The last modal entry wins, and the search then goes on inside it, since a popup can have a popup
// of its own.
const QvLayer& uppermostOf(const QvLayer& layer) {
    const QvLayer* popup = nullptr;
    for (const _LayerData& entry : layer.layerStack()) {
        if (entry.bModal && entry.pLayer) popup = entry.pLayer;
    }
    return popup ? uppermostOf(*popup) : layer;
}

// A hidden node hides its whole subtree. A button whose middle lies outside the phone frame is
// left out, yet its children are still searched.
void collectButtons(const Node& node, std::vector<Vec2>& middles) {
    if (!node.isVisible()) return;
    const auto* button = dynamic_cast<const ButtonBase*>(&node);
    if (button ? button->getTouchEnable() : dynamic_cast<const MenuItem*>(&node) != nullptr) {
        const Vec2 middle = node.localToWorld(node.contentSize().center());
        if (Rect::ofSize(kPhoneFrame).contains(middle)) middles.push_back(middle);
    }
    for (const RefPtr<Node>& child : node.children()) {
        collectButtons(*child, middles);
    }
}

}  // namespace

void Playground::launch(Options options) {
    // The old game has to go before the new one is made; the assignment below alone would keep
    // both alive during the launch.
    m_host.reset();
    if (!m_data) m_data = std::make_unique<test::TempDir>();
    // The final 0 leaves a driver that is already set in the environment alone.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.dataDir = m_data->path();
    // The system picks the port, so nobody else ever comes into the room.
    options.room.port = 0;
    if (options.language.empty()) options.language = "en_US";
    if (options.country.empty()) options.country = "US";

    m_host = DesktopHost::launchOffscreen(options, {.observeCall = onCall});
    if (!m_host) throw std::runtime_error("the game cannot be launched");
    // The game seeds itself from the time of day.
    qvutils::srand(static_cast<std::uint32_t>(m_stepCount + 1));
}

void Playground::forgetPlayer() {
    // The game is closed before the folder it saves to is given up.
    m_host.reset();
    m_data.reset();
}

bool Playground::isRunning() const {
    return m_host && !director().hasEnded();
}

void Playground::step(int count) {
    // Running is checked before every step, because a step may end the game and so cut the count
    // short.
    for (; count > 0 && isRunning(); --count) {
        m_host->step();
        ++m_stepCount;
        if (onStep) onStep();
    }
}

void Playground::wait(float seconds) {
    // The fraction of a step is dropped, so a wait shorter than one step does nothing.
    step(static_cast<int>(seconds * kStepsPerSecond));
}

void Playground::touch(TouchPhase phase, Vec2 point, int finger) {
    director().input().queueTouches(phase, {{finger, point}});
    step();
}

// Press and release fall in separate steps, whereas pressBack() puts both of its key events into
// one.
void Playground::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Playground::pressBack() {
    director().input().queueKey(KeyCode::Back, true);
    director().input().queueKey(KeyCode::Back, false);
    step();
}

std::vector<Vec2> findButtons() {
    std::vector<Vec2> middles;
    if (const QvLayer* screen = bot::currentScreen()) collectButtons(uppermostOf(*screen), middles);
    return middles;
}

const char* nameOfPlace() {
    if (!bot::currentPlayScreen()) return bot::nameOfCurrentScreen();
    if (GameSettings::m_gamemode == GAME_MODE_STAGE) return "stage";
    if (GameSettings::m_gamemode == GAME_MODE_ARCADE) return "arcade";
    return GameSettings::m_bMultiAiPlayer ? "computer" : "online";
}

}  // namespace orvell::monkey
