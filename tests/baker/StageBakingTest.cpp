// How the curve is read, and the promises that the game's own stages keep whatever their numbers are tuned
// to.
#include <gmock/gmock.h>

#include <set>

#include "baker/stages/Curve.h"

namespace orvell::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Rules for all that a stage needs, followed by `rest`.
std::vector<PlannedStage> plan(const std::string& rest) {
    std::string rules =
        "<graph name='balls' of='stage'>2:40 4:60</graph><formula name='twoStars'>balls *\n100</formula>";
    // These rules share one plain value that is valid for all of them, so a test has to mention
    // only what it changes.
    for (const char* name :
         {"background", "speed", "rollIn", "runLeast", "runMost", "itemChance", "dangerSpeed", "colors"}) {
        rules += "<formula name='" + std::string(name) + "'>3</formula>";
    }
    rules +=
        "<formula name='dangerAt'>50</formula><formula name='threeStars'>twoStars + 1</formula>"
        "<formula name='shellGapLeast'>0</formula><formula name='crystalGapLeast'>0</formula>";
    const XmlSource shapes("shapes.xml", R"(<shapes>
        <shape name="rail" launcher="left"><track>600 200, 600 900</track></shape>
        <shape name="a" launcher="360 560" also="mirrored"><track>100 200, 100 900</track></shape>
        <shape name="b" launcher="360 560"><track>100 200, 600 200</track></shape></shapes>)");
    const XmlSource curve("curve.xml", "<curve><rules>" + rules + "</rules>\n" + rest + "</curve>");
    return planStages(curve, readTrackSets(shapes)).at(0).stages;
}

TEST(Curve, ExceptionsReplaceARuleAndLaterRulesFollow) {
    const auto stages = plan(
        "<shape name='b' balls='balls + 1' speed='7'/>"
        "<table count='5' speed='8'><stage number='4' speed='9'/></table>");
    std::vector<std::string> rows;
    // The exception for shape b raises its balls by one, and twoStars follows: 41 * 100 = 4100 at
    // stage 2 and 61 * 100 = 6100 at stage 4. For speed, the table's 8 beats the shape's 7, and
    // the single stage's 9 beats both.
    for (const auto& [record, values] : stages) {
        rows.push_back(values.at("track") + " " + std::to_string(record.m_starScore.two) + " " +
                       std::to_string(record.m_speed));
    }
    // The rail is never dealt, since no stage has shown it.
    EXPECT_THAT(rows,
                testing::ElementsAre("a 4000 8", "b 4100 8", "a/mirrored 5000 8", "b 6100 9", "a 6000 8"));
    // runLeast and runMost are both 3, so the end of the range is exclusive.
    EXPECT_EQ(stages[0].record.m_runRange, (DrawRange{3, 4}));
}

TEST(Curve, MistakesAreReportedWithTheirLine) {
    // Each row breaks one thing in a curve that is otherwise valid.
    const std::pair<const char*, const char*> cases[] = {
        {"<table count='1' colours='4'/>", "no rule is named colours"},
        {"<table count='1' colors='7'/>", "stage 1: colors is 7, not 2 to 6"},
        {"<table count='1' rollIn='7'/>", "rollIn is 7"},
        {"<table count='1' speed='pace'/>", "\"pace\""},
        {"<table count='1'><stage number='1' track='c'/></table>", "no track set \"c\""},
        {"<table count='1'><stage number='2' speed='5'/></table>", "no such stage"},
        {"<table count='2'><stage number='1' track='a'/><stage number='2' track='a'/></table>",
         "the stage before"},
        {"<table count='1'><stage number='1'/><stage number='1' speed='5'/></table>", "listed twice"},
        {"<table count='1'><stag number='1'/></table>", "<stag>"},
        {"<shape name='c' speed='5'/>", "no such shape"},
    };
    for (const auto& [rest, problem] : cases) {
        EXPECT_THAT([&] { plan(rest); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("curve.xml:3"), HasSubstr(problem))));
    }
}

void expectAVariedRun(const std::vector<PlannedStage>& stages) {
    std::set<int> trackSets;
    std::set<int> backgrounds;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const StageData& stage = stages[i].record;
        trackSets.insert(stage.m_pathSetId);
        backgrounds.insert(stage.m_bgImage);
        // The test for i == 0 comes first, so the first stage never looks at a stage before it.
        EXPECT_TRUE(i == 0 || stage.m_pathSetId != stages[i - 1].record.m_pathSetId) << "stage " << i + 1;
    }
    EXPECT_GE(trackSets.size(), 60u);
    EXPECT_EQ(backgrounds.size(), 8u);
}

// Reads the first 60 stages by index, so the caller has to make sure that there are as many.
void expectATeachingOpening(const std::vector<PlannedStage>& stages) {
    EXPECT_EQ(stages[0].record.m_colorCount, 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stages[i].record.m_shooterType, SHOOTER_FIXED);
    }
    for (int i = 2; i < 9; ++i) {
        EXPECT_EQ(stages[i].record.m_itemChance, 100);
    }

    // The first stage's colours count as known from the start, which leaves that stage room for
    // one more new thing. The text must match the one built in the loop, or three colours would
    // count twice.
    std::set<std::string> known{"3 colours"};
    for (int i = 0; i < 60; ++i) {
        const auto& [stage, values] = stages[i];
        const std::size_t knownBefore = known.size();
        known.insert(std::to_string(stage.m_colorCount) + " colours");
        for (const char* fact : {"twoPlaces", "onEdge", "bridges", "tunnels"}) {
            // Facts are kept as text, and "0" means that the stage lacks the feature.
            if (values.at(fact) != "0") known.insert(fact);
        }
        if (stage.m_pathCount == 2) known.insert("two tracks");
        if (stage.m_shellRange.isInUse()) known.insert("shells");
        if (stage.m_crystalRange.isInUse()) known.insert("crystals");
        // Inserting something known leaves the size as it is, so growth counts just the new
        // things. A change in the number of colours is one of them.
        EXPECT_LE(known.size(), knownBefore + 1) << "stage " << i + 1 << " brings two new things";
    }
    // The named features make up at most seven entries, so at least four different colour counts
    // must appear too.
    EXPECT_EQ(known.size(), 11u) << testing::PrintToString(known);
}

TEST(Stages, ArePlayableVariedAndTeachOneThingAtATime) {
    // Plans the game's real assets; the folders for output and work stay empty.
    Job job("test", {ORVELL_SOURCE_DIR "/assets", {}, {}});
    const std::vector<StageTable> tables = planStages(job);
    ASSERT_EQ(tables.size(), 3u);
    for (const StageTable& table : tables) {
        EXPECT_GE(table.stages.size(), 10u) << table.file;
        for (const PlannedStage& stage : table.stages) {
            ASSERT_EQ(stage.record.findFlaw(), std::nullopt);
        }
    }
    // The two checks of the table come before the helpers, which rely on its length.
    ASSERT_EQ(tables[0].file, "raw/stage_all.dat");
    ASSERT_EQ(tables[0].stages.size(), 1000u);
    expectAVariedRun(tables[0].stages);
    expectATeachingOpening(tables[0].stages);
}

}  // namespace
}  // namespace orvell::baker
