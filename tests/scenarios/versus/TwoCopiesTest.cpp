// Matches between real copies of the game, and every way in which one can break off.
#include "scenarios/versus/TwoCopies.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "scenarios/frontend/Menu.h"

namespace orvell::test {
namespace {

using testing::Pair;
using Hands = Player::Hands;

constexpr Vec2 kLobbyNoticeOk{360, 260};

/// The mini-map and the gauge of `watcher` show the board that `watched` has now.
bool showsBoardOf(Player& watcher, Player& watched) {
    const Json::Value board = watched.play();
    Json::Value colors = Json::arrayValue;
    for (const Json::Value& track : board["tracks"]) {
        for (const Json::Value& ball : track["balls"]) {
            colors.append(ball["color"]);
        }
    }
    const Json::Value shown = watcher.play()["opponent"];
    return !colors.empty() && shown["colors"] == colors && shown["remain"] == board["remain"];
}

TEST_F(TwoCopies, PlayAMatchAndARematchOnTheRealMaps) {
    launch(std::nullopt);
    startRound(ann(), bo());
    EXPECT_EQ(ann().play()["opponent"]["country"], "KR");
    EXPECT_EQ(bo().play()["opponent"]["country"], "CA");

    ann().hands = Hands::Playing;
    advanceUntil([&] { return ann().play()["score"].asInt() > 0; }, 30);
    advanceUntil([&] { return showsBoardOf(ann(), bo()); });
    advanceUntil([&] { return showsBoardOf(bo(), ann()); });
    m_turnSeconds = 0.5;
    waitForResults();
    EXPECT_THAT(ann().record(), Pair(1, 0));
    EXPECT_THAT(bo().record(), Pair(0, 1));

    tap(bo(), button::kResultMain);
    advanceUntil([&] { return ann().popups() == 1; });
    tap(ann(), button::kYes);
    waitForRound();
    std::swap(ann().hands, bo().hands);
    waitForResults();

    tap(ann(), button::kResultClose);
    acceptMatchOver(bo());
    for (Player* player : {&ann(), &bo()}) {
        // No orderly exit gets the chance to write what the match did not.
        player->game.kill();
        player->game.relaunch();
        EXPECT_THAT(player->record(), Pair(1, 1));
    }
}

TEST_F(TwoCopies, WishesThatCrossOnTheWayStartTheRematchWithoutAQuestion) {
    launch(quickStage());
    startRound(ann(), bo());
    waitForResults();

    // A release is handled in its step before any message is.
    for (const char* phase : {"down", "up"}) {
        for (Player* player : {&ann(), &bo()}) {
            player->game.command(formatText("%s %g %g", phase, button::kResultMain.x, button::kResultMain.y));
        }
    }
    waitForRound();
    EXPECT_EQ(ann().popups() + bo().popups(), 0);
}

TEST_F(TwoCopies, WhoeverWalksOutLosesAndBothCanMeetAgain) {
    launch();
    // First the one who listens leaves; then, with the parts swapped, the one who connected.
    for (const int round : {1, 2}) {
        round == 1 ? startRound(ann(), bo()) : startRound(bo(), ann());
        ann().game.back();
        tap(ann(), button::kYes);
        acceptMatchOver(bo());
        advanceUntil([&] { return ann().isOn("menu"); });
        EXPECT_THAT(ann().record(), Pair(0, round));
        EXPECT_THAT(bo().record(), Pair(round, 0));
    }

    // Closing the window is walking out too.
    startRound(ann(), bo());
    bo().game.relaunch();
    acceptMatchOver(ann());
    EXPECT_THAT(ann().record(), Pair(1, 2));
    EXPECT_THAT(bo().record(), Pair(2, 1));
}

TEST_F(TwoCopies, StayingInTheBackgroundLosesAtOnceAndLeavesAfterTwentySeconds) {
    launch();
    startRound(ann(), bo());
    ann().game.command("background");
    EXPECT_THAT(ann().record(), Pair(0, 1));
    advance(19);
    EXPECT_TRUE(bo().isPlaying());
    EXPECT_EQ(bo().popups(), 0);

    advance(2);
    EXPECT_THAT(bo().record(), Pair(1, 0));
    acceptMatchOver(bo());
    ann().game.command("foreground");
    advanceUntil([&] { return ann().isOn("menu"); });
    EXPECT_THAT(ann().record(), Pair(0, 1));
}

TEST_F(TwoCopies, APlayerWhoComesBackInTimeCanBeAskedForARematch) {
    launch(quickStage());
    startRound(ann(), bo());
    ann().game.command("background");
    bo().hands = Hands::Playing;
    advanceUntil([&] { return bo().isIn(SOLVER_ST_END); });
    tap(bo(), button::kResultMain);

    ann().game.command("foreground");
    advanceUntil([&] { return ann().popups() == 1; });
    tap(ann(), button::kYes);
    waitForRound();
    EXPECT_THAT(ann().record(), Pair(0, 1));
    EXPECT_THAT(bo().record(), Pair(1, 0));
}

TEST_F(TwoCopies, AKilledCopyEndsTheMatchWithoutAResult) {
    launch();
    // First the one who listens dies, then the one who connected.
    for (Player* victim : {&ann(), &bo()}) {
        Player& survivor = victim == &ann() ? bo() : ann();
        startRound(ann(), bo());
        victim->game.kill();

        advanceUntil([&] { return survivor.popups() == 1; }, 26);
        tap(survivor, button::kLowYes);
        EXPECT_TRUE(survivor.isPlaying()) << "the round goes on while the player waits";
        acceptMatchOver(survivor);

        victim->game.relaunch();
        victim->game.waitForScreen("menu");
        EXPECT_THAT(ann().record(), Pair(0, 0));
        EXPECT_THAT(bo().record(), Pair(0, 0));
    }
}

TEST_F(TwoCopies, ACopyKilledBeforeTheRoundLeavesAWayOut) {
    launch();
    search(ann(), bo());
    advanceUntil([&] { return ann().isLoading() || bo().isLoading(); });
    ann().game.kill();

    advanceUntil([&] { return bo().isOn("play"); });
    advanceUntil([&] { return bo().popups() == 1; }, 26);
    tap(bo(), button::kLowNo);
    advanceUntil([&] { return bo().isOn("menu"); });
    EXPECT_THAT(bo().record(), Pair(0, 0));
}

TEST_F(TwoCopies, AThirdCopyMeetsTheComputerAndDisturbsNobody) {
    launch();
    Player& cy = join("Cy", "BR");
    search(ann(), bo());
    tap(cy, menu::kVersus);
    waitForRound();

    advanceUntil([&] { return cy.isPlaying(); }, 25);
    EXPECT_THAT(cy.play()["opponent"]["name"].asString(), testing::Not(testing::AnyOf("Ann", "Bo")));
    cy.game.quit();
    advanceUntil([&] { return showsBoardOf(ann(), bo()) && showsBoardOf(bo(), ann()); });
    EXPECT_EQ(ann().popups() + bo().popups(), 0);
}

TEST_F(TwoCopies, ASideThatLoadsSlowlyIsWaitedForWhetherItLeadsOrNot) {
    launch();
    for (Player* slow : {&ann(), &bo()}) {
        Player& quick = slow == &ann() ? bo() : ann();
        search(ann(), bo());
        advanceUntil([&] { return slow->isLoading(); });
        slow->hands = Hands::Stalled;
        advance(10);
        EXPECT_TRUE(quick.isIn(SOLVER_ST_WAIT));

        slow->hands = Hands::Idle;
        waitForRound();
        // With fewer wins, Ann leads the next match as she led this one.
        ann().game.back();
        tap(ann(), button::kYes);
        acceptMatchOver(bo());
        advanceUntil([&] { return ann().isOn("menu"); });
    }
}

TEST_F(TwoCopies, BreakingOffBetweenTheLobbyAndTheRoundSendsBothBackAtOnce) {
    const auto boBacksOut = [&] {
        bo().game.back();
        bo().hands = Hands::Idle;
    };
    // The notice takes the matching popup's place, and counts as one popup as that did. Until it comes, the
    // tap falls on the matching popup's backdrop, which does nothing, so only the notice goes at a tap.
    const auto dismissNotice = [&](Player& player) {
        bool dismissed = false;
        advanceUntil([&] {
            if (player.popups() == 0) return true;
            tap(player, kLobbyNoticeOk);
            dismissed = player.popups() == 0;
            return dismissed;
        });
        EXPECT_TRUE(dismissed) << "no notice came";
    };
    const auto annGetsAhead = [&](const std::function<bool()>& until) {
        advance(1);
        bo().hands = Hands::Stalled;
        advanceUntil(until);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"Bo backs out while they are introduced",
         [&] {
             advance(1);
             boBacksOut();
             dismissNotice(ann());
         }},
        {"Bo backs out while Ann is loading",
         [&] {
             annGetsAhead([&] { return ann().isLoading(); });
             boBacksOut();
         }},
        {"Bo backs out while Ann waits on the play screen",
         [&] {
             annGetsAhead([&] { return ann().isOn("play"); });
             boBacksOut();
             acceptMatchOver(ann());
         }},
        {"Ann goes to the background while she is loading",
         [&] {
             annGetsAhead([&] { return ann().isLoading(); });
             ann().game.command("background");
             bo().hands = Hands::Idle;
             dismissNotice(bo());
             ann().game.command("foreground");
         }},
    };

    launch();
    // Loading is over within a few steps.
    m_turnSeconds = kStepSeconds;
    for (const auto& [name, breakOff] : cases) {
        SCOPED_TRACE(name);
        search(ann(), bo());
        breakOff();
        advance(3);
        ASSERT_TRUE(ann().isOn("menu"));
        ASSERT_TRUE(bo().isOn("menu"));
    }
    startRound(ann(), bo());
    EXPECT_THAT(ann().record(), Pair(0, 0));
    EXPECT_THAT(bo().record(), Pair(0, 0));
}

TEST_F(TwoCopies, AWholeMatchSurvivesLosingAFifthOfThePackets) {
    // Cleared in moments, and too slow to run out while a packet is being sent again.
    StageData stage = quickStage();
    stage.m_totalBall = stage.m_fastRollInCount;
    stage.m_speed = 10;
    const LossyRelay& relay = useLossyNetwork();
    launch(stage);

    // Until it has measured the link, ENet waits half a second and more before it tries again.
    m_turnSeconds = 2 * kStepSeconds;
    m_speedLimit = 1;
    search(ann(), bo());
    advanceUntil([&] { return ann().isOn("play"); }, 20);
    m_speedLimit = 5;
    waitForRound();
    advanceUntil([&] { return showsBoardOf(ann(), bo()) && showsBoardOf(bo(), ann()); });

    ann().hands = Hands::Playing;
    waitForResults();
    EXPECT_THAT(ann().record(), Pair(1, 0));
    EXPECT_THAT(bo().record(), Pair(0, 1));

    ann().hands = Hands::Idle;
    tap(ann(), button::kResultMain);
    advanceUntil([&] { return bo().popups() == 1; });
    tap(bo(), button::kYes);
    waitForRound();
    ann().game.back();
    tap(ann(), button::kYes);
    m_speedLimit = 1;
    acceptMatchOver(bo());
    EXPECT_THAT(bo().record(), Pair(1, 1));
    EXPECT_GT(relay.droppedCount(), 10);
}

}  // namespace
}  // namespace orvell::test
