// How the player's chain is fed and how it moves.
#include "GameplayTest.h"
#include "gameplay/StagePath.h"

namespace orvell::test {
namespace {

// Steps the game with laid or fed chains and checks how far balls move, what the entrance feeds
// and what becomes of balls that leave. Tests set up the stage before play, which starts from its
// values, and then lay a chain or change the solver directly. Chains are written from the back
// ball to the front one; a ball takes 56 units, so distances can be worked out from the string.
// travel measures the back ball, which goes with the part that is being pushed.
class ChainTest : public GameplayTest {
protected:
    /// How far the back ball moves in that many steps.
    int travel(int steps) {
        const int before = ballAt(track(), 0).m_pos;
        step(steps);
        return ballAt(track(), 0).m_pos - before;
    }
};

TEST_F(ChainTest, TheDroppedFractionsSetThePace) {
    play();
    // At 60 steps a second, a speed of 200 is 3.33 units a step, of which 3 count: 180 a second.
    // In the same way 100 gives 1 of 1.67, so 60.
    for (const auto& [speed, unitsPerSecond] : {std::pair{40, 30}, {100, 60}, {200, 180}}) {
        solver().m_speed = speed;
        layChain(track(), "BGO");
        step(2);
        EXPECT_EQ(travel(60), unitsPerSecond) << speed;
        EXPECT_EQ(chainOf(track()), "BGO");
    }
}

TEST_F(ChainTest, ItemsDangerAndAShortChainChangeThePace) {
    stage.m_speed = 200;
    stage.m_dangerSpeedPercent = 50;
    play();
    layChain(track(), "BGO", 1000);

    solver().setItemSlow(0, 0);
    // Slow motion is half a unit a step, 120 in 240 steps, and is over about five seconds after it
    // began.
    EXPECT_EQ(travel(240), 120);
    stepSeconds(1.1f);
    EXPECT_EQ(travel(60), 180);

    solver().setItemPause(0, 0);
    EXPECT_EQ(travel(290), 0);
    solver().setItemReverse(0, 0);
    // Reversing goes back 3 units a step and is over within 3.1 seconds.
    EXPECT_EQ(travel(120), -360);
    stepSeconds(1.1f);

    // Only the part that is being pushed counts as near the exit.
    layChain(track(), "B.........G", 2000);
    // The G is at 2000 + 10 * 56 = 2560 but nothing pushes it, so the pace stays at 3 units a
    // step.
    EXPECT_EQ(travel(60), 180);
    layChain(track(), "BGBGBGBGBG", 2000);
    // Here the pushed front is at 2000 + 9 * 56 = 2504, and half of speed 200 is 100, which moves
    // 1 unit a step.
    EXPECT_EQ(travel(60), 60);

    layChain(track(), "B", 30);
    solver().setItemSlow(0, 0);
    step();
    // A chain this short hurries in at 4 units a step, even while the slow item is on.
    EXPECT_EQ(travel(10), 40);
}

TEST_F(ChainTest, RollsInThenFeedsItsWholeSupplyAndTakesBackWhatRollsOut) {
    stage.m_totalBall = 24;
    stage.m_fastRollInCount = 10;
    play();
    EXPECT_EQ(track().m_ballList.size(), 10);
    EXPECT_EQ(solver().getRemainBall(), 14);

    stepUntil([&] { return solver().getRemainBall() == 0; });
    EXPECT_EQ(track().m_ballList.size(), 24);
    EXPECT_THAT(chainOf(track()), testing::Not(testing::HasSubstr(".")));

    solver().setItemReverse(0, 0);
    stepSeconds(2.5f);
    EXPECT_EQ(solver().getRemainBall(), 3);
    EXPECT_EQ(track().m_ballList.size(), 21);
}

TEST_F(ChainTest, FeedsRunsOfAColourWithArmourAtIntervals) {
    stage.m_fastRollInCount = 12;
    stage.m_colorCount = 1;
    stage.m_runRange = {2, 2};
    stage.m_shellRange = {2, 2};
    stage.m_crystalRange = {5, 5};
    play();
    // The front ball was fed first, so read from the right: a shell follows two plain balls and a
    // crystal five. Both are due at the sixth ball, and the crystal wins.
    EXPECT_EQ(chainOf(track()), "#BBbBB#BBbBB");

    stage.m_colorCount = 2;
    stage.m_runRange = {3, 4};
    // An empty range, or one whose lower end is above its upper, gives no armour.
    stage.m_shellRange = {};
    stage.m_crystalRange = {5, 4};
    play();
    EXPECT_THAT(chainOf(track()), testing::AnyOf("BBBGGGBBBGGG", "GGGBBBGGGBBB"));
}

TEST_F(ChainTest, AnEmptiedTrackRefillsQuicklyWithTheColoursThatTheLauncherHolds) {
    stage.m_fastRollInCount = 6;
    play();
    layChain(track(), "");
    solver().m_remainBall = 20;
    shooter().m_colorExist = {false, true};

    // Five more balls at 4 units a step; the stage's own speed would take four times as long.
    step(75);
    EXPECT_EQ(chainOf(track()), "GGGGGG");
    EXPECT_FALSE(track().m_bRefill);

    // With no colour left to feed, one is brought back, so that the ball can be cleared.
    shooter().m_colorExist = {};
    stepUntil([&] { return track().m_ballList.size() == 7; });
    EXPECT_TRUE(shooter().m_colorExist[ballAt(track(), 0).m_color]);
}

TEST_F(ChainTest, AnItemAppearsEveryFiveSecondsAndLivesForTen) {
    stage.m_itemChance = 100;
    play(GAME_MODE_STAGE, 7);
    layStillChain(track(), "B");
    const Ball& ball = ballAt(track(), 0);

    stepSeconds(4.9f);
    EXPECT_FALSE(ball.m_bItem);
    stepSeconds(0.2f);
    EXPECT_TRUE(ball.m_bItem);
    EXPECT_EQ(ball.m_itemType, BALL_ITEM_FIRE) << "the item that this stage introduces";

    // Without this a new item could follow and hide the end of the old one.
    solver().m_itemChance = 0;
    stepSeconds(8.3f);
    EXPECT_FALSE(ball.m_bItemBlink);
    stepSeconds(0.2f);
    // The item is about 8.6 seconds old here, so it blinks for roughly its last second and a half.
    EXPECT_TRUE(ball.m_bItemBlink);
    stepSeconds(1.5f);
    EXPECT_FALSE(ball.m_bItem);
}

TEST_F(ChainTest, BallsTurnAsTheyRollUnlessTheColourBlindSettingIsOn) {
    play();
    layStillChain(track(), "B", 122);
    GameBall& ball = GameBall::of(ballAt(track(), 0));
    const auto frameAt = [&](int position) {
        ball.setPOS(position);
        ball.refreshPos();
        return ball.m_frame;
    };
    EXPECT_EQ(frameAt(122), 10);
    EXPECT_EQ(frameAt(92), 36);
    appManager().m_bColorBlind = true;
    EXPECT_EQ(frameAt(100), 36);
}

TEST_F(ChainTest, ATunnelHidesItsBallsAndABridgeLiftsThem) {
    trackSet.m_controlPoints[0] = {
        {kTrackX, 0}, {kTrackX, 100}, {kTrackX, 500}, {kTrackX, 700}, {kTrackX, 3000}};
    // The crossing lies between points 2 and 3, at 500 to 700; G, six places on from 264, is at
    // 600 in its middle.
    CrossData crossing{.m_used = true, .m_image = 1, .m_position = {kTrackX, 600}, .m_first = 2, .m_last = 3};

    for (const CROSS_LAYER layer : {CROSS_BALLS_UNDER, CROSS_BALLS_OVER}) {
        crossing.m_layer = layer;
        stage.m_crossValues.clear();
        stage.addCrossing(crossing);
        play();
        layStillChain(track(), "B.....G....O", 264);
        step();

        const bool tunnel = layer == CROSS_BALLS_UNDER;
        EXPECT_EQ(GameBall::of(ballAt(track(), 0)).m_pRoot->zOrder(), 1000 + 264);
        EXPECT_EQ(GameBall::of(ballAt(track(), 1)).m_pRoot->zOrder(), tunnel ? 1000 - 128 : 4000 + 128);
        // The shot passes a ball in the tunnel but hits one on the bridge.
        shoot('P', 5.5f);
        EXPECT_EQ(chainOf(track()), tunnel ? "B.G.O" : "B.GP.O");
    }

    layStillChain(track(), "BG", 80);
    EXPECT_TRUE(track().checkCrossUnder(&ballAt(track(), 0))) << "under the entrance";
    EXPECT_FALSE(track().checkCrossUnder(&ballAt(track(), 1)));
}

TEST_F(ChainTest, AnAttractedPartKnocksTheChainBackByItsSizeUpToTwoBalls) {
    play();
    for (const auto& [balls, knockBack] : {std::pair{"GB...B", 56}, {"GB...BO", 112}, {"GB...BOPO", 112}}) {
        layStillChain(track(), balls);
        ballAt(track(), 2).m_state = BALL_ST_SETTLED;
        track().clearCheck(&ballAt(track(), 2), true, CLEARCHKDIR_BOTH);
        waitUntilStill();
        // One attracted ball pushes the chain back 56, two push 112, and four still push 112.
        EXPECT_EQ(ballAt(track(), 0).m_pos, kChainStart - knockBack) << balls;
        EXPECT_TRUE(track().m_hold.isOn);
        EXPECT_EQ(track().getMovingFirstBall(), track().getFirstBall());
    }
}

TEST_F(ChainTest, AKnockBackHandsOnWhatIsLeftOfIt) {
    play();
    layStillChain(track(), "GO.B");
    Ball& knocked = ballAt(track(), 2);
    knocked.setPOS(posOf(2) + 40);
    knocked.m_state = BALL_ST_KNOCKBACK;
    knocked.m_knockDist = 112;
    waitUntilStill();
    // The ball travels 40 before it touches, so 112 - 40 = 72 pass to the chain.
    EXPECT_EQ(ballAt(track(), 0).m_pos, kChainStart - 72);
    EXPECT_EQ(chainOf(track()), "GOB");

    // A ball that is knocked out through the entrance returns to the supply, and the next one goes on.
    layStillChain(track(), "GOB", 40);
    solver().m_remainBall = 0;
    ballAt(track(), 0).m_state = BALL_ST_KNOCKBACK;
    ballAt(track(), 0).m_knockDist = 50;
    waitUntilStill();
    EXPECT_EQ(solver().getRemainBall(), 1);
    // The next ball stood at 40 + 56 = 96 and moves the full 50.
    EXPECT_EQ(ballAt(track(), 0).m_pos, 46);
}

TEST_F(ChainTest, ABallThatLeavesTheChainLeavesEveryList) {
    play();
    // One has just come to rest and one is marked, when a continue pulls both out through the entrance.
    layStillChain(track(), "BG.......O", 100);
    ballAt(track(), 0).m_state = BALL_ST_SETTLED;
    step();
    track().markForRemoval(ballAt(track(), 1), BALL_ST_ARROW);
    ballAt(track(), 2).setPOS(kTrackLength - 100);
    track().setContinueGame();
    step(2);
    EXPECT_EQ(chainOf(track()), "O");
    // A ball that was marked must not score once it has left through the entrance.
    EXPECT_EQ(solver().m_score, 0);
}

TEST_F(ChainTest, TwoBallsThatComeToRestInOneRunClearItOnce) {
    play();
    layStillChain(track(), "GBBBBBO");
    ballAt(track(), 1).m_state = BALL_ST_SETTLED;
    ballAt(track(), 2).m_state = BALL_ST_SETTLED;
    // This one's run is gone by its turn, and the cleared ball behind it draws nothing back.
    ballAt(track(), 5).m_state = BALL_ST_SETTLED;
    waitUntilStill();
    EXPECT_EQ(chainOf(track()), "G.O");
    // Five balls at 100 each; a second clearance of the same run would add more.
    EXPECT_EQ(solver().m_score, 500);
}

}  // namespace
}  // namespace orvell::test
