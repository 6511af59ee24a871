// The computer opponent: where its board differs from the player's, its aim, its rhythm, and whole games.
#include <algorithm>

#include "GameplayTest.h"
#include "toolkit/util/Random.h"

namespace orvell::test {
namespace {

// The computer plays on a solver of its own, reached through the player's, with its own tracks,
// launcher and shots. Here ai() and aiTrack() mean that board, while track() stays the player's.
class OpponentTest : public GameplayTest {
protected:
    void playComputer() {
        openScreen(GAME_MODE_MULTI, 0);
        // Set after openScreen(), which turns it off, and before startRound(), which copies it
        // into the solver.
        GameSettings::m_bMultiAiPlayer = true;
        startRound();
    }

    /// The computer's board runs, but it takes no shots of its own accord.
    void watchComputer() {
        playComputer();
        solver().pauseGame();
        // Drops shots and points left from the time that startRound() took, so that scores count
        // from zero.
        ai().m_shotList.clear();
        ai().m_score = 0;
        for (const auto& own : solver().m_pathList) {
            // Keeps the player's own chains from deciding the round while the computer's board is
            // under test.
            own->m_bStop = true;
        }
    }

    StageSolverAi& ai() const { return *solver().m_pAi; }
    ChainTrack& aiTrack(int index = 0) const { return *ai().m_pathList.at(index); }

    /// Has the computer take a shot with a blue ball. Gives the place on the first track that it aims at.
    std::optional<float> aimBlue(BALL_KIND kind = BALL_KIND_NORMAL) {
        // Sets the first flag, blue, and clears the others, so the colour drawn is certain.
        ai().launcher().m_colorExist = {true};
        ai().m_nextKind = kind;
        ai().m_shotList.clear();
        ai().shoot();
        if (ai().m_shotList.empty()) return std::nullopt;
        const Ball& shot = *ai().m_shotList.front();
        // Follows the shot's line to the first track's x, then turns y back into a place, the
        // reverse of posOf(). A flat shot at y = 497 gives (497 - 1 - 300) / 56 = 3.5. Rounding to
        // tenths lets the result be compared exactly.
        const float y = shot.location().y - std::tan(shot.m_angle) * (kTrackX - shot.location().x);
        return std::round((y - 1 - kChainStart) / kBallSpacing * 10) / 10;
    }
};

TEST_F(OpponentTest, AimsBetweenAPairElseAtTheLastSingleAlongAClearLine) {
    useSecondTrack();
    stage.m_shooterType = SHOOTER_ON_EDGE;
    stage.m_shooterEdge = EDGE_LEFT;
    watchComputer();
    // Places count from the entrance. In the first case 3.5 is the middle of the pair at 3 and 4,
    // taken before the pair at 7 and 8. In the second there is no pair, so the single at 6 is
    // taken rather than the one at 0. With no blue ball on either track, no shot is fired.
    const struct {
        const char* first;
        const char* second;
        std::optional<float> place;
    } cases[] = {
        {"BG.BB..BB", "G", 3.5f},
        {"B..G..B", "G", 6},
        {"B..B", "G", 0},              // too far apart for a pair, and the second ends the run
        {"B", "....BB", 4.5f},         // the fuller track first
        {"B..G", "...BBBB..G", 5.5f},  // but not past a ball in the way
        {"GO", "P", std::nullopt},
    };
    for (const auto& [first, second, place] : cases) {
        layStillChain(aiTrack(0), first);
        layStillChain(aiTrack(1), second);
        EXPECT_EQ(aimBlue(), place) << first << " " << second;
    }
    // The last case's chains, "GO" and "P", are still there: a normal blue ball found no target on
    // them, but a special one goes to place 0.
    EXPECT_EQ(aimBlue(BALL_KIND_FIRE), 0) << "a special ball is fired anyway, at the newest ball";
    EXPECT_EQ(ai().m_nextKind, BALL_KIND_NORMAL);
    aimBlue(BALL_KIND_FIRE3BALL);
    // aimBlue() empties the list first, so all three shots come from one call.
    EXPECT_EQ(ai().m_shotList.size(), 3);
}

TEST_F(OpponentTest, ATwoPositionLauncherMovesOnlyWhenThatFindsATarget) {
    useSecondTrack();
    stage.m_shooterType = SHOOTER_TWO_POSITIONS;
    // The first position is about level with place 0, so the ball on the first track stands in the
    // way of the second. The other position lies on the second track's own line.
    stage.m_shooterPos = {300, kChainStart};
    stage.m_shooterPos2 = {kSecondTrackX, 1000};
    watchComputer();
    layStillChain(aiTrack(0), "G");
    layStillChain(aiTrack(1), "O");
    EXPECT_FALSE(aimBlue());
    EXPECT_EQ(ai().m_currentPos, stage.m_shooterPos);

    layStillChain(aiTrack(1), "B");
    EXPECT_TRUE(aimBlue());
    EXPECT_EQ(ai().m_currentPos, stage.m_shooterPos2);
}

// Setting a ball to BALL_ST_SETTLED makes the next steps check its group, as if a shot had just
// landed there. Three blue balls go, then the two and three green ones meet and go as a combo: 8 *
// 100 = 800.
TEST_F(OpponentTest, ScoresAHundredABallAndBurnedBallsStartNoCombo) {
    watchComputer();
    layStillChain(aiTrack(), "PGGBBBGGGO");
    ballAt(aiTrack(), 3).m_state = BALL_ST_SETTLED;
    stepSeconds(2);
    EXPECT_EQ(chainOf(aiTrack()), "P.O");
    EXPECT_EQ(view->m_oppScore, 800);

    layStillChain(aiTrack(), "GGBOPG");
    // The three burned balls pay 300. The greens left on both sides would make three, but the gap
    // stays open and they remain.
    for (const int index : {2, 3, 4}) {
        aiTrack().markForRemoval(ballAt(aiTrack(), index), BALL_ST_FIRE);
    }
    stepSeconds(2);
    EXPECT_EQ(chainOf(aiTrack()), "GG.G");

    // An emptied board without supply is a win for the computer, so this also runs its end sweep.
    layChain(aiTrack(), "");
    stepUntil([&] { return ai().m_bSuccess; });
    EXPECT_EQ(view->m_oppScore, 800 + 300) << "and nothing for the end sweep";
    EXPECT_EQ(solver().m_score, 0);
}

TEST_F(OpponentTest, ABombOnlyMarksTheOtherTrackUntilThatNextClears) {
    useSecondTrack();
    watchComputer();
    layStillChain(aiTrack(0), "BBB.......P");
    layStillChain(aiTrack(1), "OP......GGG.V");
    // The item is on the ball before any step runs, so it goes off when the group clears. The
    // three blue balls make 300 points.
    ballAt(aiTrack(0), 0).setItem(true, BALL_ITEM_BOMB, 10);
    ballAt(aiTrack(0), 0).m_state = BALL_ST_SETTLED;
    stepSeconds(1);
    EXPECT_EQ(chainOf(aiTrack(1)), "OP.GGG.V");
    EXPECT_EQ(ballAt(aiTrack(1), 0).m_state, BALL_ST_BOMB);

    // Index 2 counts balls, not places: it is the first G. Clearing the three greens also takes
    // the two marked balls, 500 more, for 800 in all.
    ballAt(aiTrack(1), 2).m_state = BALL_ST_SETTLED;
    stepSeconds(1);
    EXPECT_EQ(chainOf(aiTrack(1)), "V");
    EXPECT_EQ(ai().m_score, 800);
    EXPECT_THAT(view->oppBoard, testing::ElementsAre(std::array<int, 3>{0, BALL_COLOR_PINK, posOf(10)},
                                                     std::array<int, 3>{1, BALL_COLOR_PURPLE, posOf(12)}));
}

TEST_F(OpponentTest, ItsChainChangesPaceOnlyWhenTheNewestBallIsNearTheExit) {
    stage.m_speed = 200;
    stage.m_dangerSpeedPercent = 50;
    watchComputer();
    // The danger mark is 80 percent of 3000, or 2400. With a start of 2200 the leading ball is
    // already past it, at 2480, yet the pace holds because the newest ball is not; with 2400 the
    // newest ball is on it.
    for (const auto& [start, unitsPerSecond] : {std::pair{2200, 180}, {2400, 60}}) {
        layChain(aiTrack(), "BGBGBG", start);
        stepSeconds(1);
        EXPECT_NEAR(ballAt(aiTrack(), 0).m_pos - start, unitsPerSecond, 1);
    }
}

TEST_F(OpponentTest, ItsEndDecidesThePlayersRoundAndASecondSetUpStartsAfresh) {
    playComputer();
    // The computer clears its board first, so the player loses although the player's own chain is
    // still on the track.
    layChain(aiTrack(), "");
    waitForState(SOLVER_ST_RESULT);
    EXPECT_FALSE(solver().m_bSuccess);
    EXPECT_FALSE(solver().m_bAiBattle);
    EXPECT_FALSE(track().m_bActive);

    startRound();
    // Tracks kept from the first set-up would raise this count.
    EXPECT_EQ(ai().m_pathList.size(), 2);
    // The computer's chain starts 100 units before the exit and runs out, which makes the player
    // win.
    layChain(aiTrack(), "GO", kTrackLength - 100);
    waitForState(SOLVER_ST_RESULT);
    EXPECT_TRUE(solver().m_bSuccess);
    EXPECT_EQ(currentSave().getWin(), 1);
    EXPECT_EQ(currentSave().getLose(), 1);
}

TEST(ShotRhythmTest, DriftsBetweenItsLimitsHurriesAtTheEndAndFollowsThePlayer) {
    qvutils::srand(1);
    ShotRhythm rhythm;
    // The first interval lies between 0.75 and 0.76 seconds: time adds up over calls until a shot
    // is due.
    EXPECT_FALSE(rhythm.advance(0.75f, 0, 50));
    EXPECT_TRUE(rhythm.advance(0.01f, 0, 50));

    std::vector<float> intervals;
    for (int i = 0; i < 500; ++i) {
        const float before = rhythm.interval();
        // Passing in exactly the current interval makes a shot due on each turn, and the next
        // interval is then drawn. It may differ by about 38 percent at most.
        ASSERT_TRUE(rhythm.advance(before, 0, 50));
        EXPECT_NEAR(rhythm.interval() / before, 1, 0.381);
        intervals.push_back(rhythm.interval());
    }
    // The limits are hit exactly, so 500 draws from this seed are enough to be clamped at both
    // ends.
    EXPECT_EQ(std::ranges::min(intervals), 0.38f);
    EXPECT_EQ(std::ranges::max(intervals), 1.13f);

    // The retry comes due between 0.37 and 0.39 seconds. With 3 in place of 50 as the last
    // argument, the next interval is the shortest one.
    rhythm.retrySoon();
    EXPECT_FALSE(rhythm.advance(0.37f, 0, 50));
    EXPECT_TRUE(rhythm.advance(0.02f, 0, 3));
    EXPECT_EQ(rhythm.interval(), 0.38f);

    for (int i = 0; i < 100; ++i) {
        // A player's interval of 0.5 caps the computer's at 0.6. Two seconds is longer than any
        // interval, so a shot falls due on every call.
        rhythm.advance(2, 0.5f, 50);
        EXPECT_LE(rhythm.interval(), 1.2f * 0.5f);
    }
}

/// Wild shots of every kind on both boards. Under the sanitizers this is where a stale ball would show.
TEST_F(OpponentTest, BusyRoundsAlwaysEndAndLeaveNoBallBehind) {
    trackSet.m_controlPoints = {{{{0, 1100}, {700, 1150}, {650, 150}, {60, 100}, {100, 900}, {500, 850}},
                                 {{700, 1000}, {30, 1050}, {170, 220}, {560, 260}, {520, 700}}}};
    stage.m_pathCount = 2;
    stage.m_totalBall = 80;
    stage.m_colorCount = 3;
    stage.m_fastRollInCount = 12;
    stage.m_itemChance = 100;
    stage.m_shellRange = {3, 8};
    stage.m_crystalRange = {5, 12};
    playComputer();

    for (int round = 0; round < 6; ++round) {
        stepUntil(
            [&] {
                // The condition doubles as the player: each step it may put an item on a random
                // ball, about one time in twenty, and it taps a random point. The check for an
                // empty chain keeps ballAt() within range.
                if (randomBelow(20) == 0 && !track().m_ballList.empty()) {
                    Ball& ball = ballAt(track(), randomBelow(track().m_ballList.size()));
                    ball.setItem(true, static_cast<BALL_ITEM>(BALL_ITEM_BOMB + randomBelow(6)), 10);
                }
                const Vec2 point = toVec2({randomBelow(720), randomBelow(1280)});
                if (solver().MouseDown(nullptr, point)) solver().MouseUp(nullptr, point);
                return solver().m_state == SOLVER_ST_END;
            },
            300);
        // Read before startRound() sets the boards up again.
        EXPECT_GT(ai().m_score, 0);
        startRound();
    }
    EXPECT_EQ(currentSave().getWin() + currentSave().getLose(), 6);
    // Counted on a freshly started round, when no shots are in flight. Each ball on the player's
    // tracks has one shadow, so a ball left over from six rounds would show as an extra.
    const int onTracks = track(0).m_ballList.size() + track(1).m_ballList.size();
    EXPECT_EQ(solver().m_pShadowLayer->children().size(), onTracks);
}

}  // namespace
}  // namespace orvell::test
