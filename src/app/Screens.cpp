/*
 * Holds the one table of screen factories and turns a factory into a scene.
 */
#include "app/Screens.h"

namespace orvell {
namespace {

Screens s_screens;

}  // namespace

const Screens& screens() {
    return s_screens;
}

void setScreens(Screens table) {
    s_screens = std::move(table);
}

Scene* makeScene(const Screens::Factory& factory) {
    return factory ? factory() : nullptr;
}

}  // namespace orvell
