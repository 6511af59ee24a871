#include "monkey/WayOut.h"

#include <filesystem>
#include <stdexcept>

#include "app/AppManager.h"
#include "bot/Navigation.h"
#include "engine/core/Log.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "frontend/shop/ShopScene.h"

namespace orvell::monkey {
namespace {

constexpr Vec2 kShopButton{71, 65};
/// Longer than a panel slides or a popup takes to close.
constexpr float kSettleSeconds = 0.3f;
/// The way is found by trial and error, and a wrong button may start another round.
constexpr int kMaxTries = 4000;

bool isMenuShowing() {
    return appManager().m_bMenuScene && !director().isChangingScene();
}

const QvLayer* popupOnMenu() {
    const std::vector<_LayerData>& popups = bot::currentScreen()->layerStack();
    return popups.empty() ? nullptr : popups.back().pLayer.get();
}

bool shopOpensAndCloses(Playground& game) {
    if (!isMenuShowing() || popupOnMenu()) return false;
    game.tap(kShopButton);
    if (!dynamic_cast<const ShopScene*>(popupOnMenu())) return false;
    game.pressBack();
    game.wait(kSettleSeconds);
    return isMenuShowing() && !popupOnMenu();
}

void tryOneThing(Playground& game, Dice& dice) {
    // On the menu most buttons lead away again, and on the launch screens the back key quits.
    const bool backHelps = isMenuShowing() ? !dice.oneIn(8) : bot::currentPlayScreen() && dice.oneIn(3);
    const std::vector<Vec2> buttons = findButtons();
    if (backHelps) {
        game.pressBack();
    } else if (!buttons.empty()) {
        game.tap(dice.pick(buttons));
    }
    game.wait(kSettleSeconds);
}

std::string savePictureOfScreen(Dice& dice) {
    const std::string path = std::filesystem::absolute(formatText("dead-end-%08x.png", dice.roll()));
    director().draw();
    savePng(director().renderer().readFrame(), path);
    return path;
}

}  // namespace

void findWayToIdleMenu(Playground& game, Dice& dice) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
        if (!game.isRunning() || shopOpensAndCloses(game)) return;
        tryOneThing(game, dice);
    }
    throw std::runtime_error(
        formatText("no way out of \"%s\"; see %s", nameOfPlace(), savePictureOfScreen(dice).c_str()));
}

}  // namespace orvell::monkey
