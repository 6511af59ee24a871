// Finding the screen that is showing, and opening a game without tapping through the menu.
#pragma once

#include <functional>

#include "gameplay/GameSettings.h"

namespace orvell {
class PlayScene;
class QvLayer;
}  // namespace orvell

namespace orvell::bot {

/// Advances the game by one step.
using Stepper = std::function<void()>;

/// During a fade, the screen that is coming in. Null before the first one.
QvLayer* currentScreen();
/// Null on any other screen.
PlayScene* currentPlayScreen();
/// "agree", "consent", "logo", "menu", "play" or "more".
const char* nameOfCurrentScreen();

/// How many stages or maps the mode has.
int stageCount(GAME_MODE mode);

/// Both step until the screen has been entered, and answer false if it never is.
bool openMenu(const Stepper& step);
/// Opens the play screen as the menu would, whether or not the stage is locked. Versus is against the
/// computer, which draws its own map.
bool openPlayScreen(GAME_MODE mode, int index, const Stepper& step);

}  // namespace orvell::bot
