// The player's launcher: its layouts, its charge and the balls that it draws.
#include "GameplayTest.h"

namespace orvell::test {
namespace {

using ShooterTest = GameplayTest;

TEST_F(ShooterTest, TurnsToTheTouchAndRechargesInAFifthOfASecond) {
    play();
    // This point is straight above the launcher at (300, 640), which is rotation 0. The later move
    // to its left sends the shot along falling x: it starts 60 units out and flies 46 a step.
    ASSERT_TRUE(solver().MouseDown(nullptr, {300, 900}));
    EXPECT_NEAR(shooter().m_pLauncher->rotation(), 0, 0.01);
    solver().MouseMove(nullptr, {100, 640});
    const GameBall* next = shooter().m_pNextBall.get();
    solver().MouseUp(nullptr, {100, 640});

    ASSERT_EQ(solver().m_shotList.size(), 1);
    EXPECT_NEAR(solver().m_shotList[0]->location().x, 300 - 60, 0.01);
    step();
    EXPECT_NEAR(solver().m_shotList[0]->location().x, 300 - 60 - 46, 0.01);
    // Ten steps after the shot the launcher still refuses a touch; three steps later it is ready.
    // The ball that was waiting must be the very object now loaded, not a copy.
    step(9);
    EXPECT_FALSE(solver().MouseDown(nullptr, {100, 640}));
    step(3);
    EXPECT_TRUE(solver().MouseDown(nullptr, {100, 640}));
    EXPECT_EQ(shooter().m_pCurrentBall.get(), next);
}

TEST_F(ShooterTest, OnAnEdgeItSlidesAndOnlyTurnsPastTheEndsOfItsRail) {
    stage.m_shooterType = SHOOTER_ON_EDGE;
    // Up is 0 and angles grow clockwise, so the top launcher rests at 180, facing down. A touch at
    // x = 53 lies 50 beyond the rail's end at 103 and 50 below it, hence 180 + 45 = 225. On the
    // right edge, 100 left and 100 above gives -45.
    const struct {
        SHOOTER_EDGE edge;
        Vec2 home;
        float rest;
        Vec2 touch, slidTo, beyond, stoppedAt;
        float turnedTo;
    } cases[] = {
        {EDGE_TOP, {360, 915}, 180, {400, 500}, {400, 915}, {53, 865}, {103, 915}, 225},
        {EDGE_RIGHT, {670, 640}, 270, {400, 500}, {670, 500}, {570, 1013}, {670, 913}, -45},
    };
    for (const auto& each : cases) {
        // Set before play(), which writes the stage tables and launches the game anew for each
        // edge.
        stage.m_shooterEdge = each.edge;
        play();
        const Node& launcher = *shooter().m_pLauncher;
        EXPECT_EQ(launcher.position(), each.home);
        EXPECT_FALSE(shooter().m_pSupport[0]->isVisible());

        solver().MouseDown(nullptr, each.touch);
        EXPECT_EQ(launcher.position(), each.slidTo);
        EXPECT_EQ(launcher.rotation(), each.rest);
        solver().MouseMove(nullptr, each.beyond);
        EXPECT_EQ(launcher.position(), each.stoppedAt);
        EXPECT_NEAR(launcher.rotation(), each.turnedTo, 0.01);
        solver().MouseUp(nullptr, each.beyond);
        EXPECT_EQ(launcher.rotation(), each.rest);
    }
}

TEST_F(ShooterTest, TheArrowItemGivesThreeArrowsAndEachSoundsLikeOne) {
    resources().write("mfx/a.wav", silentWave());
    // Both names need an entry here before the launch. They can share one file, since effects are
    // told apart by number, not by sound.
    writeDictionary("raw/SoundEffects.plist", {{"ITEM_ARROWSHOOT", "a.wav"}, {"PROBE", "a.wav"}});
    play();
    layStillChain(track(), "BG");
    // The arrow item replaces the magic ball, which does not come back after the third arrow.
    solver().setItemMagic();
    solver().setItemArrow();

    for (const bool arrow : {true, true, true, false}) {
        EXPECT_EQ(shooter().m_pCurrentBall->m_kind, arrow ? BALL_KIND_ARROW : BALL_KIND_NORMAL);
        // Effects are numbered as they play, so one that plays between two probes shows.
        const unsigned before = appManager().playSoundEffect("PROBE");
        // Place 10 is far beyond the two balls, so the shot hits nothing and makes no other sound.
        // A difference of 2 is the arrow's effect plus the second probe.
        fireAt(10);
        waitUntilStill();
        EXPECT_EQ(appManager().playSoundEffect("PROBE") - before, arrow ? 2 : 1);
    }
}

TEST_F(ShooterTest, DropsAColourOnceItHasLeftTheBoardButKeepsASpecialBall) {
    play();
    layStillChain(track(), "GBBO");
    solver().checkClearedColorAll();
    EXPECT_THAT(shooter().m_colorExist, testing::ElementsAre(true, true, true, false, false, false));

    // The waiting ball is made blue too, because it must change colour along with the loaded one
    // when the last blue leaves. It is the first one that the loop checks.
    shooter().m_pNextBall->m_color = BALL_COLOR_BLUE;
    shoot('B', 1.4f);
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(shooter().m_pCurrentBall->m_color, testing::AnyOf(BALL_COLOR_GREEN, BALL_COLOR_ORANGE));
        shooter().getCurrentBall(0, true);
    }

    // A special ball keeps its kind even when the colour it carries is reported as gone.
    solver().setItemFire();
    shooter().colorCleared(shooter().m_pCurrentBall->m_color);
    EXPECT_EQ(shooter().m_pCurrentBall->m_kind, BALL_KIND_FIRE);
}

TEST_F(ShooterTest, ThreePressesEndTheFirstHintAndPayOncePerSave) {
    openScreen(GAME_MODE_STAGE, 0);
    // The second round shows the hint again, but the reward stays at 10 because the save already
    // has it.
    for (int round = 0; round < 2; ++round) {
        startRound();
        for (int press = 0; press < 3; ++press) {
            EXPECT_TRUE(solver().m_bFirstHint);
            solver().MouseDown(nullptr, {0, 0});
        }
        EXPECT_FALSE(solver().m_bFirstHint);
        EXPECT_EQ(currentSave().getAmount(kRewardPoints), 10);
    }
}

}  // namespace
}  // namespace orvell::test
