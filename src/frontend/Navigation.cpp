/*
 * Starts each screen change by handing the loading layer the current screen and a target. For
 * play, the game's settings first go into the static GameSettings.
 */
#include "frontend/Navigation.h"

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "gameplay/GameSettings.h"

namespace orvell {
namespace {

void loadPlay(QvLayer& from, GAME_MODE mode, int stage, bool againstComputer = false,
              LOADING_TARGET target = LOADING_PLAY) {
    // All four are written each time because they are static: a stage played after a versus
    // against the computer would otherwise keep m_bMultiAiPlayer set.
    GameSettings::m_gamemode = mode;
    GameSettings::m_levelIdx = 0;
    GameSettings::m_stageIdx = stage;
    GameSettings::m_bMultiAiPlayer = againstComputer;
    appManager().m_loadingLayer->loadScene(&from, target);
}

}  // namespace

void loadMenu(QvLayer& from) {
    appManager().m_loadingLayer->loadScene(&from, LOADING_MENU);
}

void loadStage(QvLayer& from, int stage) {
    loadPlay(from, GAME_MODE_STAGE, stage);
}

void loadFirstStage(QvLayer& from) {
    loadPlay(from, GAME_MODE_STAGE, 0, false, LOADING_FIRST_PLAY);
}

void loadArcade(QvLayer& from, int stage) {
    loadPlay(from, GAME_MODE_ARCADE, stage);
}

void loadOnlineVersus(QvLayer& from) {
    loadPlay(from, GAME_MODE_MULTI, 0);
}

void loadComputerVersus(QvLayer& from, int map) {
    loadPlay(from, GAME_MODE_MULTI, map, true);
}

}  // namespace orvell
