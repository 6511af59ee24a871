// Scrolling the stage map, and starting games from the menu.
#include "scenarios/frontend/Menu.h"

namespace orvell::test {
namespace {

constexpr Vec2 kFirstStage{115, 264};
/// With the map at its top. Both maps here end with a row that runs from right to left.
constexpr Vec2 kLastStage{115, 756};

class StageMapTest : public MenuTest {
protected:
    /// Throws the map by a finger that moves `distance` up the screen, and waits until it rests.
    static void fling(Driver& game, float distance, int times) {
        for (int i = 0; i < times; ++i) {
            game.drag({355, 585 - distance / 2}, {355, 585 + distance / 2}, 3);
            game.wait(1);
        }
        game.wait(5);
    }

    /// The stage that a tap starts, or -1.
    int stageAt(Driver& game, Vec2 point) {
        game.tap(point);
        return popups() == 0 ? -1 : game.waitForScreen("play")["play"]["stage"].asInt();
    }
};

TEST_F(StageMapTest, OnlyATapOnAnOpenStageInViewStartsIt) {
    Driver& game = openMenu({.questIndex = 1});
    EXPECT_EQ(stageAt(game, {355, 264}), -1) << "stage 3 is locked";

    game.drag({80, 264}, {140, 264});
    EXPECT_EQ(popups(), 0) << "a drag, though it never left stage 1";

    // Stage 2 is drawn 120 units down, under the bottom bar.
    game.command("down 700 700");
    game.command("move 700 580");
    game.wait(1);
    game.command("up 700 580");
    EXPECT_EQ(stageAt(game, {235, 140}), -1);
    EXPECT_EQ(stageAt(game, {235, 175}), 1);
    EXPECT_THAT(game.callsTo("sendAnalytics").at(0)[1].asString(), testing::HasSubstr("stage_2"));
}

TEST_F(StageMapTest, AThousandStagesCanBeFlungThrough) {
    Driver& game = openMenu({.openStages = {999}});
    fling(game, -600, 40);
    EXPECT_EQ(stageAt(game, kLastStage), 999);
}

TEST_F(StageMapTest, FiveThousandStagesOpenOnTheFurthest) {
    Driver& game = openMenu({.stageCount = 5000, .questIndex = 4502});
    EXPECT_EQ(stageAt(game, {355, 585}), 4502);
}

TEST_F(StageMapTest, StagesThatWereLeftBehindComeBack) {
    Driver& game = openMenu({.stageCount = 5000, .questIndex = 4999});
    fling(game, 600, 3);
    fling(game, -600, 5);
    EXPECT_EQ(stageAt(game, kLastStage), 4999);
}

TEST_F(StageMapTest, TheMapStandsStillUnderPanelsAndPopups) {
    Driver& game = openMenu({.notificationGift = 5, .dailyGiftDue = true});
    const auto dragThenGoBack = [&] {
        game.drag({700, 900}, {700, 300});
        game.wait(1);
        pressBack();
    };
    dragThenGoBack();
    dragThenGoBack();
    press(menu::kOptions);
    dragThenGoBack();
    press(menu::kExit);
    dragThenGoBack();
    EXPECT_EQ(stageAt(game, kFirstStage), 0);
}

TEST_F(StageMapTest, TheArcadeButtonStartsTheArcade) {
    Driver& game = openMenu();
    game.tap(menu::kArcade);
    EXPECT_EQ(game.waitForScreen("play")["play"]["mode"], 2);
}

TEST_F(StageMapTest, WithoutArcadeStagesTheButtonOnlyLogs) {
    const TempDir overlay;
    overlay.write("raw/arcade_all.dat", std::string(20, '\0'));
    Driver& game = openMenu({}, {"--overlay", overlay.path()});
    press(menu::kArcade);
    EXPECT_TRUE(menuIsIdle());
    EXPECT_THAT(game.log(), testing::HasSubstr("no arcade stages"));
}

}  // namespace
}  // namespace orvell::test
