/*
 * Drives the game from one screen to another by calling the loading overlay directly, and steps it
 * until the change is over. openMenu() and openPlayScreen() first let a running change finish,
 * then go through load(), which waits again. The game advances only through the caller's Stepper,
 * so nothing here moves on by itself.
 */
#include "bot/Navigation.h"

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "engine/scene/Director.h"
#include "frontend/launch/AgreeScene.h"
#include "frontend/launch/GdprScene.h"
#include "frontend/launch/Logo.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/promotion/MoreScene.h"
#include "play/PlayScene.h"

namespace orvell::bot {
namespace {

/// Longer than the loading overlay waits before it gives up.
constexpr int kMaxSettleSteps = 70 * kStepsPerSecond;

bool isChangingScreen() {
    return appManager().m_loadingLayer->m_nTarget != LOADING_IDLE || director().isChangingScene();
}

// Takes no step if nothing is changing. The answer is false when the steps run out first, or when
// no screen is showing afterwards.
bool settle(const Stepper& step) {
    for (int i = 0; i < kMaxSettleSteps && isChangingScreen(); ++i) {
        step();
    }
    return !isChangingScreen() && currentScreen();
}

// Needs a current screen, which the callers make sure of by a successful settle() beforehand.
bool load(LOADING_TARGET target, const Stepper& step) {
    // The screen that is left must not go somewhere else on a timer of its own, as the logo would.
    director().scheduler().unscheduleAll(currentScreen());
    appManager().m_loadingLayer->loadScene(currentScreen(), target);
    return settle(step);
}

}  // namespace

QvLayer* currentScreen() {
    const Scene* scene = director().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<QvLayer*>(scene->children().front().get());
}

PlayScene* currentPlayScreen() {
    return dynamic_cast<PlayScene*>(currentScreen());
}

const char* nameOfCurrentScreen() {
    // A null screen fails each of the casts below and ends at the empty name.
    QvLayer* screen = currentScreen();
    if (dynamic_cast<AgreeScene*>(screen)) return "agree";
    if (dynamic_cast<GdprScene*>(screen)) return "consent";
    if (dynamic_cast<Logo*>(screen)) return "logo";
    if (dynamic_cast<MenuScene*>(screen)) return "menu";
    if (dynamic_cast<PlayScene*>(screen)) return "play";
    if (dynamic_cast<MoreScene*>(screen)) return "more";
    return "";
}

int stageCount(GAME_MODE mode) {
    switch (mode) {
        case GAME_MODE_STAGE: return appManager().m_singleStageCnt;
        case GAME_MODE_MULTI: return appManager().m_multiStageCnt;
        case GAME_MODE_ARCADE: return appManager().m_arcadeStageCnt;
    }
    // Reached only by a value outside the three modes.
    return 0;
}

bool openMenu(const Stepper& step) {
    return settle(step) && (appManager().m_bMenuScene || load(LOADING_MENU, step));
}

bool openPlayScreen(GAME_MODE mode, int index, const Stepper& step) {
    // A play screen reads the settings until it is gone, so one game leads to the next through the menu.
    if (!settle(step) || (currentPlayScreen() && !openMenu(step))) return false;

    // Written after the old play screen has gone and before load(), since the new one reads them.
    GameSettings::m_gamemode = mode;
    GameSettings::m_stageIdx = index;
    GameSettings::m_levelIdx = 0;
    // Set for each mode, so that a versus game does not leave it on for the next stage.
    GameSettings::m_bMultiAiPlayer = mode == GAME_MODE_MULTI;
    if (mode == GAME_MODE_MULTI) {
        *appManager().m_pMultiLeader = true;
        appManager().m_oppInfo->m_name = "Computer";
        appManager().m_oppInfo->m_country = "us";
    }
    // The first-play target serves a start from a screen before the menu, such as the logo. A
    // settled load only proves that some screen is showing, hence the last check.
    return load(appManager().m_bMenuScene ? LOADING_PLAY : LOADING_FIRST_PLAY, step) && currentPlayScreen();
}

}  // namespace orvell::bot
