// The bot and the survey: a sample of the real stages, and what becomes of plays that go wrong.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "gameplay/rules/Ball.h"
#include "gameplay/tables/TableWriter.h"
#include "scenarios/TestStages.h"
#include "support/Driver.h"

namespace orvell::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Gt;
using testing::HasSubstr;
using testing::SizeIs;

struct Row {
    int stage = 0;
    // Kept as text because it goes back unchanged into the driver's seed command when a play is
    // replayed.
    std::string seed;
    std::string verdict;
    float seconds = 0;
    int score = 0;
    int stars = 0;
    int shots = 0;
};

struct Survey {
    // Runs the survey to its end. The output is read until it closes before waiting for the exit,
    // so a full pipe cannot stall the program, and the CSV is read while its temporary folder
    // still exists. The exit code is stored unchecked, since some surveys are meant to fail.
    explicit Survey(std::vector<std::string> options) {
        const TempDir folder;
        options.insert(options.begin(), {ORVELL_BUILD_DIR "/orvell-survey", "--jobs", "2", "--csv",
                                         folder.pathOf("plays.csv")});
        Process process(options);
        while (const auto line = process.readLine()) {
            table += *line + "\n";
        }
        exitCode = process.wait();
        readPlays(folder.read("plays.csv"));
    }

    // Turns commas into spaces so that stream extraction splits the fields, and skips the heading
    // line. A row such as "1,1001,lost,35.5,0,0,0" fills the members in the order read here, which
    // must match the columns. Reading stops at the first row that does not fit.
    void readPlays(std::string csv) {
        std::ranges::replace(csv, ',', ' ');
        std::istringstream lines(csv.substr(csv.find('\n') + 1));
        for (Row row; lines >> row.stage >> row.seed >> row.verdict >> row.seconds >> row.score >>
                      row.stars >> row.shots;) {
            plays.push_back(row);
        }
    }

    long count(const char* verdict) const { return std::ranges::count(plays, verdict, &Row::verdict); }

    std::string table;
    int exitCode = 0;
    std::vector<Row> plays;
};

// The bounds are wide: they catch a broken bot or curve, and docs/difficulty.md has the real figures.

TEST(SurveySample, TheOpeningIsWonWithEveryLauncherAndTrackLayout) {
    const Survey survey({"--last", "42", "--seeds", "1"});
    ASSERT_EQ(survey.exitCode, 0) << survey.table;
    EXPECT_GE(survey.count("won"), 38) << survey.table;
    for (const Row& play : survey.plays) {
        // Limits the bot to two shots a second on average: a stage that took 60 seconds allows at
        // most 120.
        EXPECT_LE(play.shots, 2 * play.seconds) << "stage " << play.stage;
    }
}

TEST(SurveySample, TheLastStagesAreWonMoreOftenThanNotButNotAlways) {
    const Survey survey({"--first", "971", "--seeds", "1"});
    ASSERT_EQ(survey.exitCode, 0) << survey.table;
    // Both bounds are exclusive, so 11 to 27 wins pass.
    EXPECT_THAT(survey.count("won"), AllOf(Gt(10), testing::Lt(28))) << survey.table;
}

TEST(SurveySample, APlayerWhoDoesNothingLoses) {
    const Survey survey({"--idle", "--every", "111", "--seeds", "1"});
    EXPECT_THAT(survey.plays, AllOf(SizeIs(10), Each(Field(&Row::verdict, "lost")))) << survey.table;
}

TEST(SurveySample, AnArcadeGameLastsAndEnds) {
    const Survey survey({"--mode", "arcade", "--last", "2", "--seeds", "1"});
    EXPECT_THAT(survey.plays,
                AllOf(SizeIs(2), Each(AllOf(Field(&Row::verdict, "lost"), Field(&Row::seconds, Gt(60))))));
}

TEST(SurveySample, TheComputerBothWinsAndLoses) {
    const Survey survey({"--mode", "computer", "--seeds", "1"});
    EXPECT_EQ(survey.exitCode, 0) << survey.table;
    EXPECT_GT(survey.count("won"), 0);
    EXPECT_GT(survey.count("lost"), 0);
}

/// The first item on the chain while the bot plays; -1 when the round ends without one.
int firstItemOf(Driver& game) {
    // Plays in slices of one second; "timeout" means that the slice ran out while the round was
    // still going. The chain is inspected between slices, so an item has to be on it at such a
    // moment to be found.
    while (game.command("autoplay 1")["outcome"] == "timeout") {
        const Json::Value state = game.state();
        for (const Json::Value& ball : state["play"]["tracks"][0]["balls"]) {
            if (ball.isMember("item")) return ball["item"].asInt();
        }
    }
    return -1;
}

TEST(SurveySample, StagesThreeToNineLastLongEnoughToBringTheirItem) {
    constexpr BALL_ITEM kItems[] = {BALL_ITEM_REVERSE, BALL_ITEM_SLOW, BALL_ITEM_PAUSE, BALL_ITEM_BOMB,
                                    BALL_ITEM_MAGIC,   BALL_ITEM_FIRE, BALL_ITEM_ARROW};
    Driver game;
    // The items are listed in the order of their stages, from 3 to 9. The start command counts
    // from 0, hence the subtraction: stage 3 is "start stage 2".
    for (int stage = 3; const BALL_ITEM item : kItems) {
        game.command("start stage " + std::to_string(stage - 1));
        EXPECT_EQ(firstItemOf(game), item) << "stage " << stage;
        ++stage;
    }
}

TEST(SurveyPlays, TheDriverReplaysOneFromItsSeedHoweverItIsCutUp) {
    // Stage 6 opens with a tip, and is not the first that its worker plays.
    const Survey survey({"--first", "3", "--last", "6", "--seeds", "2"});
    ASSERT_THAT(survey.plays, SizeIs(8));
    const Row& play = survey.plays.back();

    Driver game;
    game.command("seed " + play.seed);
    game.command("start stage 5");
    Json::Value reply;
    int shots = 0;
    do {
        // Slices of 0.35 seconds interrupt the bot at arbitrary moments. Each reply counts the
        // shots of its own slice, so they are summed, and the total must equal that of the
        // survey's uninterrupted play.
        reply = game.command("autoplay 0.35");
        shots += reply["shots"].asInt();
    } while (reply["outcome"] == "timeout");

    EXPECT_EQ(reply["outcome"].asString(), play.verdict);
    EXPECT_EQ(shots, play.shots);
    const Json::Value state = game.state();
    EXPECT_EQ(state["play"]["score"].asInt(), play.score);
    // A new player has three of each item, so a sum of 6 means that none was spent.
    EXPECT_EQ(state["fire"].asInt() + state["sameColor"].asInt(), 6) << "the bot uses no items";
}

TEST(SurveyPlays, FaultsAreNamedAndDoNotStopTheRest) {
    std::vector<StageData> stages(3, quickStage());
    // The chain crawls at this speed, so an idle play never reaches an end and is reported as
    // stuck. The second stage has no colours and is refused. The third is ordinary and must still
    // be played, and lost, after both faults.
    stages[0].m_speed = 1;
    stages[0].m_dangerSpeedPercent = 1;
    stages[1].m_colorCount = 0;
    const TempDir overlay;
    // The complete set is written first, so that the table of three stages written after it is the
    // one that stays.
    writeStageTables(overlay, quickStage());
    const std::vector<std::uint8_t> table = writeStageTable(stages);
    overlay.write("raw/stage_all.dat", std::string(table.begin(), table.end()));

    const Survey survey({"--overlay", overlay.path(), "--idle", "--seeds", "1"});
    EXPECT_EQ(survey.exitCode, 1);
    EXPECT_THAT(survey.table, HasSubstr("Stage 1, seed 1001: stuck\nStage 2, seed 2001: refused\n"));
    EXPECT_EQ(survey.count("lost"), 1);
}

}  // namespace
}  // namespace orvell::test
