/*
 * Gathers a snapshot of the game as one JSON object: the current screen and what covers it,
 * missing resources, amounts from the save and, during a round, the board. The helpers each
 * describe one part, and describePlay() nests the results for the round. Lists start as explicit
 * empty arrays, so a script finds [] rather than null, while keys that do not apply, such as
 * "play" or "opponent", are left out.
 */
#include "drive/GameState.h"

#include <algorithm>

#include "app/AppManager.h"
#include "bot/Navigation.h"
#include "engine/io/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "frontend/menu/MenuScene.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "toolkit/ui/TiledSprite.h"

namespace orvell::drive {
namespace {

/// A popup's own popups count too.
int countPopups(const QvLayer* layer) {
    // Covers a missing screen as well as a stack entry without a layer.
    if (!layer) return 0;
    int count = 0;
    for (const _LayerData& entry : layer->layerStack()) {
        // A modal entry adds 1, and an entry's own stack counts whether or not it is modal: a
        // plain layer holding one modal popup gives 1, a modal one gives 2.
        count += entry.bModal + countPopups(entry.pLayer);
    }
    return count;
}

/// The daily gift and the matching popup are held inside the menu rather than stacked on it, but they cover
/// it all the same.
int countHeldPopups(const QvLayer* screen) {
    const auto* menu = dynamic_cast<const MenuScene*>(screen);
    return menu && menu->isHoldingPopup() ? 1 : 0;
}

Json::Value describePoint(Vec2 point) {
    Json::Value value;
    // Rounds halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    value["x"] = static_cast<int>(std::lround(point.x));
    value["y"] = static_cast<int>(std::lround(point.y));
    return value;
}

Json::Value describeLauncher(const Shooter& shooter) {
    Json::Value value = describePoint(shooter.m_pLauncher ? shooter.m_pLauncher->position() : Vec2{});
    const GameBall* ball = shooter.m_pCurrentBall.get();
    // -1 in both fields means that there is no current ball.
    value["color"] = ball ? ball->m_color : -1;
    value["kind"] = ball ? int{ball->m_kind} : -1;
    return value;
}

Json::Value describeTrack(const ChainTrack& track) {
    Json::Value value;
    value["length"] = track.pointCount();
    value["balls"] = Json::arrayValue;
    // Follows the chain from its first ball backwards, so array order is chain order; a track
    // without balls leaves the list empty.
    for (const Ball* ball = track.getFirstBall(); ball; ball = ball->behind()) {
        Json::Value& entry = value["balls"].append(describePoint(ball->location()));
        entry["pos"] = ball->m_pos;
        entry["color"] = ball->m_color;
        entry["armor"] = int{ball->m_armor};
        entry["state"] = int{ball->m_state};
        if (ball->m_bItem) entry["item"] = int{ball->m_itemType};
    }
    return value;
}

/// What the top bar and the mini-map show of the other side.
Json::Value describeOpponent(const PlayScene& screen) {
    Json::Value value;
    value["name"] = appManager().m_oppInfo->m_name;
    value["country"] = appManager().m_oppInfo->m_country;
    value["remain"] = screen.m_oppRemainBall;
    value["colors"] = Json::arrayValue;
    for (const TiledSprite* ball : screen.m_oppBallList) {
        // Hidden sprites are skipped, so an entry's index need not match its place in
        // m_oppBallList.
        if (ball->isVisible()) value["colors"].append(ball->tileIndex());
    }
    return value;
}

Json::Value describePlay(const PlayScene& screen) {
    // Needs a screen whose solver and shooter exist, since both are dereferenced.
    const StageSolver& solver = *screen.m_pSolver;
    Json::Value value;
    value["mode"] = int{GameSettings::m_gamemode};
    value["stage"] = GameSettings::m_stageIdx;
    value["state"] = int{solver.m_state};
    value["input"] = solver.m_bInputEnable;
    value["success"] = solver.m_bSuccess;
    value["score"] = solver.m_score;
    value["remain"] = solver.getRemainBall();
    value["launcher"] = describeLauncher(*solver.m_pShooter);
    value["tracks"] = Json::arrayValue;
    for (const auto& track : solver.m_pathList) {
        // Tracks without points are left out, so indices can differ from those in m_pathList.
        if (track->pointCount() > 0) value["tracks"].append(describeTrack(*track));
    }
    if (GameSettings::m_gamemode == GAME_MODE_MULTI) value["opponent"] = describeOpponent(screen);
    return value;
}

}  // namespace

Json::Value describeGame() {
    Json::Value value;
    value["screen"] = bot::nameOfCurrentScreen();
    value["fading"] = director().isChangingScene();
    value["popups"] = countPopups(bot::currentScreen()) + countHeldPopups(bot::currentScreen());
    value["missing"] = Json::arrayValue;
    for (const std::string& name : files::missingResources()) {
        value["missing"].append(name);
    }

    const SaveData& save = currentSave();
    value["rubies"] = save.getAmount(kRubies);
    value["fire"] = save.getAmount(kFireBallStock);
    value["sameColor"] = save.getAmount(kSameColorStock);
    value["wins"] = save.getWin();
    value["losses"] = save.getLose();
    value["questIndex"] = save.getQuestIndex(GAME_MODE_STAGE, 0);
    if (const PlayScene* play = bot::currentPlayScreen()) value["play"] = describePlay(*play);
    return value;
}

}  // namespace orvell::drive
