// Single stages and the arcade, played by taps: winning, losing, continues, items, pausing and rewards.
#include <set>

#include "scenarios/PlayScenario.h"

namespace orvell::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SoloPlay : public PlayScenario {
protected:
    // callsTo() hands over the calls made since it was last asked, so a second toasts() returns
    // just the newer ones. Checks inside loops rely on this to expect one entry per pass.
    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const Json::Value& arguments : game().callsTo("makeToast")) {
            texts.push_back(arguments[0].asString());
        }
        return texts;
    }

    /// "cmd=value" for each command to the game service.
    std::vector<std::string> reports() {
        std::vector<std::string> lines;
        for (const Json::Value& command : serviceCommands()) {
            lines.push_back(command["cmd"].asString() + "=" + json::getText(command, "value"));
        }
        return lines;
    }

    /// "key=value" for each use of an item or a continue that was reported.
    std::vector<std::string> itemUses() {
        std::vector<std::string> uses;
        for (const Json::Value& arguments : game().callsTo("sendAnalytics")) {
            // Other analytics events are skipped. For a use, the second argument is JSON text
            // whose first parameter holds the key and value. Stages are reported counting from 1,
            // so "start stage 1" gives "continue=stage_2".
            if (arguments[0] != "ItemsUse") continue;
            const Json::Value use = json::parse(arguments[1].asString()).value()["params"][0];
            uses.push_back(use["key"].asString() + "=" + use["value"].asString());
        }
        return uses;
    }

    Json::Value launcher() { return game().state()["play"]["launcher"]; }
};

TEST_F(SoloPlay, AWinIsReportedAndSavedAndLeadsToTheNextStage) {
    launch();
    start("stage 0");
    win();
    EXPECT_TRUE(playValue("success"));
    // A superset, because a win may send the service other commands as well.
    EXPECT_THAT(reports(),
                testing::IsSupersetOf({"changeleaderboard_2=3", "unlockachivement=achievement_1_3_star"}));

    tap(button::kResultMain);
    waitForInput();
    EXPECT_EQ(playValue("stage"), 1);
    EXPECT_EQ(playValue("score"), 0);

    // The progress has to be on disk already at this point, since the relaunched game can learn it
    // from nowhere else.
    game().kill();
    game().relaunch();
    EXPECT_EQ(value("questIndex"), 1);
}

TEST_F(SoloPlay, ThereIsNoStageAfterTheLast) {
    launch();
    // Stages are counted from 0 here, so the last one is the count less one.
    start("stage " + std::to_string(kTestStageCount - 1));
    win();
    tap(button::kResultMain);
    EXPECT_THAT(toasts(), ElementsAre("ALL Last Stage !!!"));

    // The result panel is still up after the toast, and its close button remains the way out.
    tap(button::kResultClose);
    game().waitForScreen("menu");
}

TEST_F(SoloPlay, AContinueIsRefusedByItsButtonByTheBackKeyOrByWaiting) {
    launch();
    start("stage 1");
    const std::function<void()> kRefusals[] = {
        [this] { tap(button::kOfferClose); },
        [this] { back(); },
        [this] {
            game().wait(29);
            EXPECT_EQ(playValue("state"), SOLVER_ST_CONTINUE);
        },
    };
    for (const auto& refuse : kRefusals) {
        waitForState(SOLVER_ST_CONTINUE);
        refuse();
        game().wait(10);
        ASSERT_EQ(playValue("state"), SOLVER_ST_END);
        EXPECT_FALSE(playValue("success"));
        // After a loss this button retries the same stage, which sets up the next refusal without
        // another start.
        tap(button::kResultMain);
        EXPECT_EQ(playValue("stage"), 1);
    }
    EXPECT_EQ(value("rubies"), 300);
    EXPECT_EQ(value("questIndex"), 0);
}

TEST_F(SoloPlay, ContinuesGetDearerAndPullTheChainBack) {
    launch();
    loadSave([](SaveData& save) { save.setAmount(kRubies, 500); });
    start("stage 1");
    // The first continue costs 200 rubies (500 to 300) and the second 300 (300 to 0). Both happen
    // in the same round, as the price rises with the continues already taken.
    for (const int rubiesLeft : {300, 0}) {
        waitForState(SOLVER_ST_CONTINUE);
        const int atExit = lead();
        tap(button::kOfferPay);
        EXPECT_EQ(value("rubies"), rubiesLeft);
        EXPECT_EQ(playValue("state"), SOLVER_ST_PLAY);
        // The chain has to lose more than a quarter of the distance it had covered, or the player
        // would be back at the offer almost at once.
        EXPECT_LT(lead(), atExit * 3 / 4);
        EXPECT_THAT(itemUses(), ElementsAre("continue=stage_2"));
    }
    win();
    EXPECT_TRUE(playValue("success"));
}

TEST_F(SoloPlay, TheOfferWaitsWhileRubiesAreBoughtInTheShop) {
    launch();
    // One ruby short of the first continue's price of 200, so the pay button opens the shop. The
    // pack then adds 300, giving 499, and the continue leaves 299.
    loadSave([](SaveData& save) { save.setAmount(kRubies, 199); });
    start("stage 1");
    waitForState(SOLVER_ST_CONTINUE);
    tap(button::kOfferPay);
    ASSERT_EQ(value("popups"), 1);

    // The shop and the play screen both poll the store, for longer than the offer would stand.
    tap(button::kShopFirstPack);
    game().wait(40);
    EXPECT_EQ(value("rubies"), 499);
    back();
    EXPECT_EQ(value("popups"), 0);
    EXPECT_EQ(playValue("state"), SOLVER_ST_CONTINUE);

    tap(button::kOfferPay);
    EXPECT_EQ(playValue("state"), SOLVER_ST_PLAY);
    EXPECT_EQ(value("rubies"), 299);
}

TEST_F(SoloPlay, TheChainStandsStillUnderTheShop) {
    launch();
    // With no fire balls in stock and too few rubies to buy one, the item button opens the shop
    // and arms nothing.
    loadSave([](SaveData& save) {
        save.setAmount(kRubies, 99);
        save.setAmount(kFireBallStock, 0);
    });
    start("stage 1");
    for (int visit = 0; visit < 2; ++visit) {
        tap(button::kFireItem);
        ASSERT_EQ(value("popups"), 1);
        const int before = lead();
        // A trip to the background pauses a running game, but here it must not stack a pause popup
        // under the shop: the count has to be 0 once the shop is closed.
        game().command("background");
        game().command("foreground");
        game().wait(20);
        EXPECT_EQ(lead(), before);

        tap(button::kShopClose);
        game().wait(0.5);
        EXPECT_EQ(value("popups"), 0);
        EXPECT_GT(lead(), before);
    }
    EXPECT_EQ(launcher()["kind"], BALL_KIND_NORMAL);
    EXPECT_EQ(value("rubies"), 99);
}

TEST_F(SoloPlay, ItemsComeFromTheStockThenCostRubiesAndAreArmedOneAtATime) {
    constexpr Vec2 kAwayFromTheChain{360, 200};
    launch(longStage());
    loadSave([](SaveData& save) {
        save.setAmount(kRubies, 100);
        save.setAmount(kSameColorStock, 1);
    });
    start("stage 1");

    tap(button::kSameColorItem);
    EXPECT_EQ(value("sameColor"), 0);
    EXPECT_EQ(value("rubies"), 100);
    tap(kLauncherPoint);
    EXPECT_EQ(launcher()["kind"], BALL_KIND_SAMECOLOR) << "a swap must not throw the item away";

    // The disabled button lets the touch through to the board, which fires the item.
    tap(button::kFireItem);
    // Still the starting stock of 3: that tap shot the armed item and took no fire ball. The half
    // second lets the launcher reload, after which the same button works and the stock drops to 2.
    EXPECT_EQ(value("fire"), 3);
    game().wait(0.5);
    tap(button::kFireItem);
    EXPECT_EQ(value("fire"), 2);
    EXPECT_EQ(launcher()["kind"], BALL_KIND_FIRE3BALL);

    tap(kAwayFromTheChain);
    game().wait(0.5);
    // The single same-colour item was used at the start, so this one is paid for: 100 rubies go to
    // 0, while the launcher gets the same kind of ball.
    tap(button::kSameColorItem);
    EXPECT_EQ(launcher()["kind"], BALL_KIND_SAMECOLOR);
    EXPECT_EQ(value("rubies"), 0);
    EXPECT_THAT(itemUses(), ElementsAre("color=stage_2", "fire=stage_2", "color=stage_2"));
}

TEST_F(SoloPlay, AnItemLeftInTheLauncherDoesNotLockTheNextGamesButtons) {
    launch(longStage());
    start("stage 1");
    // The item stays armed and unshot through the restart. An armed item disables the item
    // buttons, so if that state outlived the old game, the tap after the restart would do nothing.
    tap(button::kFireItem);
    tap(button::kPause);
    tap(button::kPauseRetry);
    tap(button::kLowYes);
    waitForInput();
    tap(button::kSameColorItem);
    EXPECT_EQ(launcher()["kind"], BALL_KIND_SAMECOLOR);
}

TEST_F(SoloPlay, TheLauncherSwapsItsBallAndMovesBetweenItsSupports) {
    StageData stage = longStage();
    stage.m_shooterType = SHOOTER_TWO_POSITIONS;
    stage.m_shooterPos2 = {120, 400};
    launch(stage);
    start("stage 1");

    // Colours are drawn by the game, so no particular one is expected; ten swaps need to show at
    // least two different ones.
    std::set<int> colors;
    for (int swap = 0; swap < 10; ++swap) {
        colors.insert(launcher()["color"].asInt());
        tap(kLauncherPoint);
    }
    EXPECT_GT(colors.size(), 1);

    tap({120, 400});
    EXPECT_EQ(launcher()["x"], 120);
    // The launcher's usual spot now means "move back", since the launcher stands on the other
    // support. A tap there swaps the ball when the launcher is already in place.
    tap(kLauncherPoint);
    EXPECT_EQ(launcher()["x"], 360);
}

TEST_F(SoloPlay, PausingHoldsTheGameUntilItIsResumed) {
    launch(longStage());
    start("stage 1");
    // Returning to the foreground leaves the game paused, so this way also needs a back key to
    // resume.
    const auto toBackground = [this] {
        game().command("background");
        game().command("foreground");
    };
    const std::pair<std::function<void()>, std::function<void()>> kWays[] = {
        {[this] { tap(button::kPause); }, [this] { tap(button::kPauseContinue); }},
        {[this] { back(); }, [this] { back(); }},
        {toBackground, [this] { back(); }},
    };
    for (const auto& [pause, resume] : kWays) {
        pause();
        // A snapshot of the whole play state. Neither a tap on the board nor five seconds may
        // change anything in it, be it the score, the launcher or a ball.
        const Json::Value paused = game().state()["play"];
        EXPECT_EQ(paused["state"], SOLVER_ST_PAUSE);
        tap({360, 1000});
        game().wait(5);
        EXPECT_EQ(game().state()["play"], paused);

        resume();
        EXPECT_EQ(playValue("state"), SOLVER_ST_PLAY);
        // The 0.1 seconds that tap() and back() wait after resuming are enough for the chain to
        // move on.
        EXPECT_GT(lead(), paused["tracks"][0]["balls"][0]["pos"].asInt());
    }
}

TEST_F(SoloPlay, ThePausePopupAsksBeforeItRestartsOrLeaves) {
    launch(longStage());
    start("stage 1");
    tap(button::kPause);
    tap(button::kPauseRetry);
    // One popup for the pause and one for the question on top of it. The back key takes the count
    // from 2 to 1 and leaves the game paused.
    EXPECT_EQ(value("popups"), 2);
    back();
    EXPECT_EQ(value("popups"), 1) << "the back key answers only the question";

    tap(button::kPauseRetry);
    tap(button::kLowYes);
    // Checked before waiting for input, because the restarted round leaves START once the launcher
    // takes touches.
    EXPECT_EQ(playValue("state"), SOLVER_ST_START);
    waitForInput();

    tap(button::kPause);
    EXPECT_EQ(value("popups"), 1) << "the question must not come back with the popup";
    tap(button::kPauseMenu);
    tap(button::kLowYes);
    game().waitForScreen("menu");
}

TEST_F(SoloPlay, TipsComeOnTheirStagesAndAfterAnEarlyFailure) {
    launch();
    // Sent as a bare command because start() waits for input, which does not come while a tip is
    // open.
    game().command("start stage 4");
    game().wait(5);
    tap(button::kTipOk);
    EXPECT_EQ(playValue("state"), SOLVER_ST_READY) << "the second page";
    tap(button::kTipOk);
    EXPECT_EQ(playValue("state"), SOLVER_ST_START);

    // Retrying after a loss shows a tip on stage 7 (READY) but not on stage 30 (START). The back
    // key closes the tip in the first case and must leave the round starting in the second.
    for (const auto& [stage, afterRetry] : {std::pair{"7", SOLVER_ST_READY}, {"30", SOLVER_ST_START}}) {
        start(std::string("stage ") + stage);
        lose();
        tap(button::kResultMain);
        EXPECT_EQ(playValue("state"), afterRetry) << stage;
        back();
        EXPECT_EQ(playValue("state"), SOLVER_ST_START);
    }
}

TEST_F(SoloPlay, AnArcadeGameEndsWithItsScoreOnTheLeaderboard) {
    launch();
    start("arcade 0");
    // One shot at the leading ball earns some points, so that the reported score cannot be a mere
    // zero. The score is read after the loss, when it is final.
    const Json::Value ball = game().state()["play"]["tracks"][0]["balls"][0];
    tap({ball["x"].asFloat(), ball["y"].asFloat()});
    lose();
    const int score = playValue("score");
    EXPECT_GT(score, 0);
    EXPECT_THAT(reports(), Contains("changeleaderboard_3=" + std::to_string(score)));

    tap(button::kResultMain);
    waitForInput();
    EXPECT_EQ(playValue("score"), 0);
    lose();
    back();
    game().waitForScreen("menu");
}

TEST_F(SoloPlay, LeavingBeforeTheGaugeHasFilledGrantsNothingTwice) {
    launch();
    loadSave([](SaveData& save) {
        save.setAmount(kRewardPoints, 250);
        save.setAmount(kNextRewardSlot, 6);
    });
    // The points saved above let the first loss complete a reward, taking the rubies from 300 to
    // 305. Both values are checked right after the result appears and the panel is closed at once.
    // The second round must find the same totals, which shows that neither leaving early nor
    // losing again pays out once more.
    for (int round = 0; round < 2; ++round) {
        start("stage 1");
        lose();
        EXPECT_EQ(value("rubies"), 305);
        EXPECT_EQ(value("sameColor"), 4);
        tap(button::kResultClose);
        game().waitForScreen("menu");
    }
}

TEST_F(SoloPlay, TheVideoOnTheResultPaysThirtyRubies) {
    launch();
    start("stage 1");
    lose();
    game().wait(3);
    tap(button::kResultVideo);
    // The second tap must not earn a second reward: 300 rubies become 330, not 360.
    tap(button::kResultVideo);
    game().wait(10);
    EXPECT_EQ(value("rubies"), 330);
}

TEST_F(SoloPlay, TheFifthRoundAsksForAReviewAndThenAdvertisementsBegin) {
    launch();
    start("stage 1");
    // Four rounds pass without a popup, and the fifth, played after the loop, brings the question.
    for (int round = 1; round < 5; ++round) {
        lose();
        ASSERT_EQ(value("popups"), 0);
        tap(button::kResultMain);
    }
    lose();
    ASSERT_EQ(value("popups"), 1);
    tap(button::kNo);

    // An early stage counts half, so the advertisement follows the second round from here.
    for (const int advertisements : {0, 0, 1}) {
        tap(button::kResultMain);
        EXPECT_THAT(game().callsTo("showFullAd"), SizeIs(advertisements));
        lose();
    }
}

TEST_F(SoloPlay, GivingUpBringsAnAdvertisementOnlyOnceTheReviewIsBehindThePlayer) {
    launch(longStage());
    for (const bool reviewed : {false, true}) {
        // The new save arrives while the game is in the menu after the first pass, so the two
        // passes differ in this flag and not in how the player gives up.
        if (reviewed) loadSave([](SaveData& save) { save.setReviewClicked(true); });
        start("stage 1");
        tap(button::kPause);
        tap(button::kPauseMenu);
        tap(button::kLowYes);
        game().waitForScreen("menu");
        EXPECT_THAT(game().callsTo("showFullAd"), SizeIs(reviewed ? 1 : 0));
    }
}

TEST_F(SoloPlay, AStageThatCannotBePlayedLeadsBackToTheMenu) {
    StageData stage = quickStage();
    stage.m_colorCount = 0;
    launch(stage);
    for (const char* what : {"stage 1", "computer 0"}) {
        // start() would wait for input that never comes here, and tryCommand() also accepts a
        // refusal as the reply.
        game().tryCommand(std::string("start ") + what);
        game().waitForScreen("menu");
        EXPECT_THAT(toasts(), ElementsAre("This stage cannot be played."));
    }
    EXPECT_THAT(game().log(), HasSubstr("colours"));
    // The failed computer game must not be booked as a defeat.
    EXPECT_EQ(value("losses"), 0);
}

}  // namespace
}  // namespace orvell::test
