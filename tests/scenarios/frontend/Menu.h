// What the front-end scenarios share: where the menu's buttons are, and a player who has been here before.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/Driver.h"
#include "support/TempDir.h"

namespace orvell::test {

/// Places on the screen.
namespace menu {

constexpr Vec2 kGameService{55, 1080};
constexpr Vec2 kMoreGames{579, 1080};
constexpr Vec2 kOptions{664, 1080};
constexpr Vec2 kExit{678, 1210};
constexpr Vec2 kVideo{250, 1080};
constexpr Vec2 kRubyCounter{145, 990};
constexpr Vec2 kShop{71, 65};
constexpr Vec2 kArcade{280, 65};
constexpr Vec2 kVersus{567, 65};

constexpr Vec2 kNoticeOk{360, 550};
constexpr Vec2 kQuestionYes{496, 550};
constexpr Vec2 kDailyGiftOk{360, 483};
constexpr Vec2 kQuitYes{541, 114};
constexpr Vec2 kQuitNo{178, 114};

/// Of a place on the open option panel.
constexpr Vec2 onOptionPanel(float y, float x = 245) {
    return {231 + x, y};
}

}  // namespace menu

constexpr int kStartingRubies = 300;

struct ReturningPlayer {
    int earlierLaunches = 1;
    int stageCount = 1000;
    /// The furthest stage reached, from 0. The stages before it are cleared.
    int questIndex = 0;
    /// Further stages that are open.
    std::vector<int> openStages{};
    int notificationGift = 0;
    bool dailyGiftDue = false;

    /// Writes the save and the settings into a data folder.
    void moveInto(const TempDir& data) const;
};

/// A data folder and the game running on it.
class MenuTest : public testing::Test {
protected:
    /// Launches, and waits for the menu.
    Driver& openMenu(const ReturningPlayer& player = {}, const std::vector<std::string>& options = {});
    /// Stops at the first screen.
    Driver& launch(const ReturningPlayer& player = {}, std::vector<std::string> options = {});
    /// Overrides a member of the game's settings for the launch.
    void configure(const std::string& member, const std::string& value) { m_config[member] = value; }

    /// Taps, and waits until whatever that set in motion has settled.
    void press(Vec2 point);
    void pressBack();
    int popups() { return m_game->state()["popups"].asInt(); }
    int rubies() { return m_game->state()["rubies"].asInt(); }
    /// The names of the commands sent to the game service since the calls were last asked for. A message to
    /// the opponent goes by its own name.
    std::vector<std::string> serviceCommands();
    /// Nothing covers the menu or locks it: its shop opens, and is closed again.
    bool menuIsIdle();

    TempDir m_data;

private:
    Json::Value m_config = Json::objectValue;
    std::unique_ptr<Driver> m_game;
};

/// A PNG of one colour.
std::string plainPicture(int width, int height);

}  // namespace orvell::test
