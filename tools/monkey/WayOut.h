// The proof that the player is not stuck.
#pragma once

#include "monkey/Dice.h"
#include "monkey/Playground.h"

namespace orvell::monkey {

/// Gets to the menu with nothing but the back key and the buttons that show, and checks that the menu is idle
/// by opening and closing its shop. It also stops when a button quits the game. After many minutes of trying
/// it throws, having saved a picture of the dead end.
void findWayToIdleMenu(Playground& game, Dice& dice);

}  // namespace orvell::monkey
