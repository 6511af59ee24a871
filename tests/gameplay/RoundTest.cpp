// A round from its set-up to its result, and what it leaves in the save.
#include "GameplayTest.h"

namespace orvell::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RoundTest : public GameplayTest {
protected:
    /// Sets a round up and decides it at once.
    void decide(bool won, std::int64_t score) {
        // Goes through the whole set-up, but runs no steps. The score is put in after readyGame()
        // and before endGame(), which judges and saves it.
        ASSERT_TRUE(solver().resetGame());
        solver().readyGame();
        solver().m_score = score;
        solver().endGame(won);
    }

    // The leading ball lies at 2800 + 3 * 56 = 2968, a few units before the point where the run is
    // stopped, so the exit is reached almost at once.
    void reachExit(int trackIdx = 0) { layChain(track(trackIdx), "BGOP", kTrackLength - 200); }
    static int rewardPoints() { return currentSave().getAmount(kRewardPoints); }
};

TEST_F(RoundTest, ClearingTheLastBallsSweepsTheTrackForPointsAndWins) {
    play();
    layStillChain(track(), "BB");
    // The shot lands between the two balls and completes a group of three, which empties the
    // track. As layChain() ended the supply, the round is won and input closes.
    shoot('B', 0.4f);
    EXPECT_FALSE(solver().m_bInputEnable);
    waitForState(SOLVER_ST_END);

    // A mark every 92 units from the leading ball, at 412, to the exit.
    EXPECT_EQ(solver().m_score, 400 + 29 * 100);
    EXPECT_THAT(view->events, ElementsAre("overlay 1 0", "overlay 1 0", "overlay 0 0", "finished won",
                                          "overlay 2 0", "overlay 3 0"));
    EXPECT_EQ(solver().m_stars, 3);
    EXPECT_TRUE(view->m_pEffectLayer->children().empty());

    // Launching again makes the checks below read what was really stored, not what the running
    // game still held.
    launch();
    EXPECT_EQ(currentSave().getSingleStageScore(0, 0, kPlainStage), 3300);
    EXPECT_EQ(currentSave().getQuestIndex(0, 0), kPlainStage + 1);
    EXPECT_EQ(currentSave().getSingleStageLocked(0, 0, kPlainStage + 1), kStageOpen);
}

TEST_F(RoundTest, StarsBestsAndMilestonesOnlyEverGoUp) {
    openScreen();
    // The star limits are 1000 and 2000: any point at all gives one star, 1000 gives two and 2000
    // three. The two scores after the 2000 are lower, so they must leave the best and the rewards
    // alone.
    for (const auto& [score, stars] : {std::pair{0, 0}, {1, 1}, {999, 1}, {2000, 3}, {1999, 2}, {1000, 2}}) {
        decide(true, score);
        EXPECT_EQ(solver().m_stars, stars) << score;
    }
    EXPECT_EQ(rewardPoints(), 5 + 9) << "the first clear, and every star";
    EXPECT_EQ(currentSave().getSingleStageStarPoint(0, 0, kPlainStage), 3);
    EXPECT_EQ(currentSave().getSingleStageScore(0, 0, kPlainStage), 2000);
    EXPECT_EQ(currentSave().getAmount(kStageClears), 6);
    EXPECT_EQ(host.callsTo("sendAdjustToken").size(), 1);

    // A lost round saves no best, however high its score. The play count is 1 after six wins and
    // this loss, so wins do not add to it.
    decide(false, 9000);
    EXPECT_EQ(currentSave().getSingleStagePlayCnt(0, 0, kPlainStage), 1);
    EXPECT_EQ(currentSave().getSingleStageScore(0, 0, kPlainStage), 2000);

    // Winning a stage behind the furthest one must not move the quest back.
    GameSettings::m_stageIdx = 2;
    decide(true, 1);
    EXPECT_EQ(currentSave().getQuestIndex(0, 0), kPlainStage + 1);
}

TEST_F(RoundTest, TheArcadePaysOneToFiftyPointsAndKeepsOneBest) {
    openScreen(GAME_MODE_ARCADE, 2);
    // The highest score comes second, so the third round would show if a lower one replaced the
    // best. The round is played at index 2, but the best is read at index 0, the one place the
    // arcade uses.
    for (const auto& [score, points] : {std::pair{0, 1}, {1'000'000, 50}, {14'999, 2}}) {
        const int before = rewardPoints();
        decide(false, score);
        EXPECT_EQ(rewardPoints() - before, points) << score;
    }
    EXPECT_EQ(currentSave().getSingleStageScore(GAME_MODE_ARCADE, 0, 0), 1'000'000);
    EXPECT_THAT(view->events, Contains("arcade best").Times(1));
}

TEST_F(RoundTest, ATipHoldsTheStartUntilItIsClosed) {
    openScreen(GAME_MODE_STAGE, 4);
    // startRound() cannot be used here: it waits for input, which stays closed as long as the tip
    // is up.
    solver().resetGame();
    solver().readyGame();
    step(60);
    EXPECT_EQ(solver().m_state, SOLVER_ST_READY);
    EXPECT_THAT(view->events, ElementsAre("overlay 0 2"));
}

TEST_F(RoundTest, TheContinueOfferWaitsUnderAPopupAndAPaidOnePullsTheChainBack) {
    play();
    reachExit();
    waitForState(SOLVER_ST_CONTINUE);
    EXPECT_EQ(track().getFirstBall()->m_pos, kTrackLength - 27);
    EXPECT_FALSE(solver().MouseDown(nullptr, {0, 0}));

    // The offer lasts 30 seconds. The five that pass with the listeners off do not count, so it
    // runs out after 29 + 1.1 seconds of open time.
    stepSeconds(29);
    view->setListenersEnabled(false);
    stepSeconds(5);
    view->setListenersEnabled(true);
    EXPECT_THAT(view->events, Contains("offer expired").Times(0));
    stepSeconds(1.1f);
    EXPECT_THAT(view->events, Contains("offer expired").Times(1));

    // Paying puts the leading ball at 70 percent of 3000, or 2100, and the chain then backs up 60
    // units in the next second while shots are allowed.
    solver().gameContinueGame();
    EXPECT_EQ(track().getFirstBall()->m_pos, kTrackLength * 70 / 100);
    stepSeconds(1);
    EXPECT_EQ(track().getFirstBall()->m_pos, kTrackLength * 70 / 100 - 60);
    EXPECT_TRUE(solver().canUserInput());
    EXPECT_TRUE(solver().MouseDown(nullptr, {0, 0}));
}

TEST_F(RoundTest, APaidContinueNeverBringsTheOtherChainNearerToItsExit) {
    useSecondTrack();
    play();
    layStillChain(track(1), "BG");
    reachExit(0);
    waitForState(SOLVER_ST_CONTINUE);

    solver().gameContinueGame();
    // The leading ball is at 356, well before the 2100 that a continue pulls back to, so it must
    // stay where it is.
    EXPECT_EQ(track(1).getFirstBall()->m_pos, posOf(1));
    stepSeconds(1);
    EXPECT_EQ(track(1).getFirstBall()->m_pos, posOf(1) - 60) << "it still reverses";
}

TEST_F(RoundTest, ATrackThatEmptiedBeforeAContinueIsCountedOnce) {
    useSecondTrack();
    openScreen();
    for (const bool pays : {true, false}) {
        startRound();
        layChain(track(1), "");
        reachExit(0);
        waitForState(SOLVER_ST_CONTINUE);

        if (pays) {
            solver().gameContinueGame();
            // Lets the resumed round run for a few steps, in which the track that was already
            // empty might be counted again.
            step(5);
            layChain(track(0), "");
        } else {
            solver().gameRollOut();
        }
        waitForState(SOLVER_ST_RESULT);
        EXPECT_EQ(solver().m_bSuccess, pays);
        // The paid round counts track 1 once before the offer and track 0 after it. In the unpaid
        // one only track 1 ever emptied.
        EXPECT_EQ(solver().m_rollOutStartCount, pays ? 2 : 1);
    }
}

TEST_F(RoundTest, VersusSendsTheBoardLosesAtTheExitAndIsRecordedOnce) {
    play(GAME_MODE_MULTI, 0);
    layStillChain(track(), "OBBP");
    // One message goes out each second; the extra tenth keeps the second one clear of the
    // boundary.
    stepSeconds(2.1f);
    EXPECT_EQ(view->periodicMessages, 2);
    shoot('B', 1.4f);
    EXPECT_EQ(view->changeMessages, 2) << "the insertion and the removal";

    reachExit();
    waitForState(SOLVER_ST_END);
    EXPECT_THAT(view->events, testing::IsSupersetOf({"finished lost", "overlay 5 2"}));

    // The round is already lost and saved, so neither a stop nor a forced win may record it again.
    solver().stopGame();
    solver().endGameBattleForced(true);
    EXPECT_EQ(currentSave().getLose(), 1);
    EXPECT_EQ(currentSave().getWin(), 0);

    startRound();
    solver().endGame(true);
    EXPECT_EQ(appManager().m_myInfo->m_win, 1);
}

TEST_F(RoundTest, AStageThatCannotBePlayedIsReportedAndNeverStarts) {
    play();
    const std::string save = currentSave().toJsonStr();
    // The events are emptied first, so the one "leave" must come from this refusal. Calling
    // readyGame() afterwards must not start a round on a failed set-up.
    const auto expectRefusal = [&](const char* reason) {
        view->events.clear();
        EXPECT_FALSE(solver().resetGame());
        EXPECT_THAT(logLines().back(), testing::AllOf(HasSubstr("cannot be played"), HasSubstr(reason)));
        EXPECT_THAT(view->events, ElementsAre("leave"));
        solver().readyGame();
        step(5);
        EXPECT_FALSE(solver().m_bRunning);
    };

    // The stage now asks for two tracks, but the track set has points for just one. The next
    // resetGame() reads the new tables without a launch.
    stage.m_pathCount = 2;
    writeTables();
    expectRefusal("2 tracks");
    resources().write("raw/path_all.dat", "damaged");
    expectRefusal("track set 1");
    // Records run from 0 to 499, so this is the first index past the end. The track table is still
    // damaged, but the missing stage is reported because it is met first.
    GameSettings::m_stageIdx = kSingleStages;
    expectRefusal("record 500");
    EXPECT_EQ(currentSave().toJsonStr(), save);
}

}  // namespace
}  // namespace orvell::test
