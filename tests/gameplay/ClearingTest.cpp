// What the player's shots do to a chain, and what they score.
#include "GameplayTest.h"

namespace orvell::test {
namespace {

// Fires shots at laid chains and compares the chain, the score and the records afterwards. A place
// is counted in balls from the back, so 0.4 is just ahead of the centre of ball 0. In the strings
// a small letter is a ball in a shell, # a crystal with a blue ball inside and * a magic ball; a
// dot is one empty place when laid and a gap of any width when read back. A first clearing shot
// earns 100 for each ball and 100 more, and chains, gaps and combos add to that.
class ClearingTest : public GameplayTest {
protected:
    /// The points that `action` earns.
    std::int64_t pointsFor(const std::function<void()>& action) {
        const std::int64_t before = solver().m_score;
        action();
        return solver().m_score - before;
    }

    void shootSpecial(BALL_KIND kind, float place) {
        shooter().loadSpecialShot(kind);
        fireAt(place);
        waitUntilStill();
    }
};

TEST_F(ClearingTest, AShotSlidesInOnTheSideItStruckAndSettlesInItsNinthTick) {
    play();
    // A hit ahead of a ball's centre puts the shot in front of it, and a hit short of the centre
    // puts it behind. Balls ahead make room, so the back ball keeps its place unless the shot
    // becomes the back one.
    const struct {
        const char* before;
        float place;
        const char* after;
        int backPos;
    } cases[] = {
        {"BGO", 0.4f, "BPGO", posOf(0)},     {"BGO", 2.3f, "BGOP", posOf(0)},
        {"BGO", -0.3f, "PBGO", posOf(-1)},   {"B..G", 2.7f, "B.PG", posOf(0)},
        {"B...GO", 0.3f, "BP.GO", posOf(0)},
    };
    for (const auto& [before, place, after, backPos] : cases) {
        layStillChain(track(), before);
        shoot('P', place);
        EXPECT_EQ(chainOf(track()), after) << before << " at " << place;
        EXPECT_EQ(ballAt(track(), 0).m_pos, backPos) << before << " at " << place;
    }

    layStillChain(track(), "BG");
    const Ball* shot = shooter().m_pCurrentBall.get();
    fireAt(0.4f);
    stepUntil([&] { return shot->m_state == BALL_ST_INSERT; });
    // The step that began the insertion was the first tick; seven more make eight, and the next is
    // the ninth.
    step(7);
    EXPECT_EQ(shot->m_state, BALL_ST_INSERT);
    step();
    EXPECT_EQ(shot->m_state, BALL_ST_SETTLED);
    EXPECT_EQ(shot->location(), track().getPoint(posOf(1))->position());
}

TEST_F(ClearingTest, ClearingShotsInARowAndThroughGapsScoreMore) {
    useSecondTrack();
    play();
    layStillChain(track(0), "OBB.....P");
    layStillChain(track(1), "O....GGP");

    EXPECT_EQ(pointsFor([&] { shoot('B', 1.4f); }), 400);
    // Three balls, the second clearing shot in a row and one gap: 100 * (3 + 2 + 1).
    EXPECT_EQ(pointsFor([&] { shoot('G', 5.4f); }), 600) << "through the gap in the first track";
    EXPECT_EQ(chainOf(track(0)) + " " + chainOf(track(1)), "O.P O.P");
    EXPECT_EQ(currentSave().getMaxChain(), 2);
    EXPECT_EQ(currentSave().getMaxGapshot(), 1);

    shoot('B', 0.3f);
    EXPECT_EQ(solver().m_chain, 0);
    EXPECT_EQ(solver().m_gap, 0);
    solver().m_chain = solver().m_gap = 3;
    shoot('B', 14);
    EXPECT_EQ(solver().m_chain + solver().m_gap, 0) << "a miss ends both";
}

TEST_F(ClearingTest, EachAttractionThatClearsIsAHigherCombo) {
    play();
    layStillChain(track(), "POOGGBBGOOV");
    shooter().m_pCurrentBall->m_color = BALL_COLOR_BLUE;
    fireAt(5.4f);

    // Blue goes first, three balls for 400. G then closes on GG as combo 1 for 500, and four O
    // balls meet as combo 2 for 800.
    for (const int points : {100 * (3 + 1), 100 * 3 + 200, 100 * 4 + 200 * 2}) {
        const std::int64_t before = solver().m_score;
        stepUntil([&] { return solver().m_score != before; });
        EXPECT_EQ(solver().m_score - before, points);
    }
    EXPECT_EQ(chainOf(track()), "P.V");
    EXPECT_EQ(currentSave().getMaxCombo(), 2);
}

TEST_F(ClearingTest, ArmourAndMagicChangeWhatARunIs) {
    play();
    const struct {
        const char* before;
        char shot;
        float place;
        const char* after;
        int points;
    } cases[] = {
        {"OBbP", 'B', 0.6f, "O.BP", 400},   // the shell comes off, and its ball stays
        {"OB#BP", 'B', 0.6f, "OBB#BP", 0},  // a crystal breaks a run of its own colour
        {"OGG#P", 'G', 0.6f, "O.BP", 400},  // and is freed by a clearance beside it
        {"OBBP", '*', 1.4f, "O.P", 400},    // a magic ball between two alike
        {"OBGP", '*', 1.4f, "OB*GP", 0},    // between strangers it waits
        {"OBBGP", '*', 2.4f, "O.GP", 400},  // it completes a pair behind it
        {"OBBGGP", '*', 2.4f, "O.P", 600},  // or one on each side
        {"OB*GP", '*', 1.4f, "OB.P", 400},  // two of them make a run with any ball
    };
    for (const auto& [before, shot, place, after, points] : cases) {
        layStillChain(track(), before);
        // Otherwise each clearing case would raise the chain and pay more than the one before.
        solver().m_chain = 0;
        EXPECT_EQ(pointsFor([&] { shoot(shot, place); }), points) << before;
        EXPECT_EQ(chainOf(track()), after) << before;
    }

    // The waiting one settles as soon as a pair forms beside it.
    layStillChain(track(), "OB*GP");
    shoot('B', 0.6f);
    EXPECT_EQ(chainOf(track()), "O.GP");
}

TEST_F(ClearingTest, ABombTakesWhatLiesNearItOnBothTracksAndSetsOffOtherItems) {
    useSecondTrack();
    play();
    layStillChain(track(0), "VOPOBBpGPV");
    layStillChain(track(1), "V...GO...P");
    ballAt(track(0), 4).setItem(true, BALL_ITEM_BOMB, 10);
    // The bomb reaches this ball, whose item then turns the launcher's ball into an arrow.
    ballAt(track(0), 2).setItem(true, BALL_ITEM_ARROW, 10);

    // The shot's 400, then 100 each for three balls behind, a shell ahead and two on the other track.
    EXPECT_EQ(pointsFor([&] { shoot('B', 4.4f); }), 400 + 400 + 200);
    // The shell p lost its armour and stayed as P.
    EXPECT_EQ(chainOf(track(0)), "V.PGPV");
    EXPECT_EQ(chainOf(track(1)), "V.P");
    EXPECT_EQ(shooter().m_pCurrentBall->m_kind, BALL_KIND_ARROW);
}

TEST_F(ClearingTest, AFireShotBurnsThroughArmourAndBothTracks) {
    useSecondTrack();
    play();
    layStillChain(track(0), "VOb#GPY");
    layStillChain(track(1), "V..G..Y");
    shootSpecial(BALL_KIND_FIRE, 3);
    // The shot takes b, # and G whole, one place to either side of its path, where a plain
    // clearance would leave the armoured balls behind. With the G of the second track that makes
    // four.
    EXPECT_EQ(chainOf(track(0)) + " " + chainOf(track(1)), "VO.PY V.Y");
    EXPECT_EQ(solver().m_score, 100 * (4 + 1));
    EXPECT_EQ(solver().m_chain, 0) << "it has left the board";
}

TEST_F(ClearingTest, AnArrowTakesOneBallAndItsGapCanStartACombo) {
    play();
    layStillChain(track(), "OBBGBP");
    shootSpecial(BALL_KIND_ARROW, 3);
    EXPECT_EQ(chainOf(track()), "O.P");
    // The arrow's one ball pays 200. BB and B then meet across its gap and pay 300 + 200 as the
    // first combo.
    EXPECT_EQ(solver().m_score, 100 * (1 + 1) + 100 * 3 + 200);
}

TEST_F(ClearingTest, ASameColourShotTakesEveryBallLikeTheOneItStrikes) {
    useSecondTrack();
    play();
    const struct {
        float place;
        const char* after;
    } cases[] = {{1, "O.G*P#V G.P#Y*O"}, {3, "OBG.P#V GBP#Y.O"}, {5, "OBG*PBV GBPBY*O"}};
    for (const auto& [place, after] : cases) {
        layStillChain(track(0), "OBG*P#V");
        layStillChain(track(1), "GBP#Y*O");
        shootSpecial(BALL_KIND_SAMECOLOR, place);
        EXPECT_EQ(chainOf(track(0)) + " " + chainOf(track(1)), after);
    }
}

TEST_F(ClearingTest, AThreeWayShotFreezesTheChainUntilItIsFiredAndCountsOnce) {
    play();
    layChain(track(), "VOPOPOPOPOPOPOY");
    solver().setItemFire3Ball();
    step(30);
    EXPECT_EQ(ballAt(track(), 0).m_pos, kChainStart);

    fireAt(7);
    EXPECT_EQ(solver().m_shotList.size(), 3);
    waitUntilStill();
    // At least nine of the fifteen are gone, three for each shot.
    EXPECT_LE(track().m_ballList.size(), 15 - 9);
    EXPECT_EQ(solver().m_chain, 1) << "one credit, kept when the balls leave the board";
    EXPECT_FALSE(solver().m_bFreeze);
}

TEST_F(ClearingTest, TheArcadeNeverRunsOutAndGetsHarder) {
    play(GAME_MODE_ARCADE, 0);
    EXPECT_EQ(solver().getRemainBall(), stage.m_totalBall);
    solver().countClearedBalls(20);
    EXPECT_EQ(solver().m_speed, 40);
    // Counts add up over calls: 20 + 11 = 31 balls bring the first rise, from 40 to 50.
    solver().countClearedBalls(11);
    EXPECT_EQ(solver().m_speed, 50);
    EXPECT_EQ(solver().m_itemChance, 25);
    for (int i = 0; i < 30; ++i) {
        solver().countClearedBalls(31);
    }
    // Thirty more rises of 10 would make 350, so the speed is held at 250.
    EXPECT_EQ(solver().m_speed, 250);
    EXPECT_EQ(solver().m_itemChance, 5);
}

}  // namespace
}  // namespace orvell::test
