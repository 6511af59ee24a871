// Reading, checking and sampling the stage and track tables.
#include <gmock/gmock.h>

#include "gameplay/tables/TableWriter.h"
#include "gameplay/tables/TrackGeometry.h"

namespace orvell {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Points = std::vector<GridPoint>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// A table of one record, which is given as 16-bit words.
Bytes tableOf(std::initializer_list<int> words) {
    // The header is 24 bytes long: the record count stands in bytes 0 to 3, high byte first, and
    // the record's offset in bytes 20 to 23. An offset of 0 finds the record that starts right
    // behind the header, at byte 24.
    Bytes bytes(24);
    bytes[3] = 1;
    for (const int word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        bytes.push_back(static_cast<std::uint8_t>(word));
    }
    return bytes;
}

// A value wider than 16 bits takes two words, so 1, 0 in the second star score is 65536. Two small
// values can share one word: 0x0103 is the range 1 to 3. The closing 1, 9 is a list with its
// length in front.
const Bytes kStageTable = tableOf({0,   7,  2, 5,  0,  0,      0,  0, 41,   4, 10, 25,     2,      360, 640,
                                   100, 90, 3, 80, 50, 0x0103, 60, 0, 1000, 1, 0,  0x0408, 0x0a0c, 1,   9});
// Points are stored with y before x, so the words 640, 360 are read as {360, 640}. The 3 and the 1
// near the start are the numbers of points on the two tracks.
const Bytes kPathTable = tableOf({7, 0, 3, 1, 12, 2, 0, 0, 640, 360, 700, 360, 900, 400, 5, 6});

// Both tracks may be left empty, which is enough for tests that only look a set up by its id.
PathData trackSet(int id, int image, Points first = {}, Points second = {}) {
    return {id, image, 0, {std::move(first), std::move(second)}};
}

TEST(StageTableTest, ReadsEveryFieldFromItsOffsetAndWritesItBack) {
    StageData stage;
    ASSERT_TRUE(stage.setDataByte(kStageTable, 0, GAME_MODE_MULTI));
    const StageValues expected{.m_pathSetId = 7,
                               .m_pathCount = 2,
                               .m_bgImage = 5,
                               .m_totalBall = 41,
                               .m_colorCount = 4,
                               .m_speed = 10,
                               .m_fastRollInCount = 20,  // 25 in the record, but at most half of the balls
                               .m_shooterType = SHOOTER_ON_EDGE,
                               .m_shooterPos = {360, 640},
                               .m_shooterPos2 = {100, 90},
                               .m_shooterEdge = EDGE_RIGHT,
                               .m_dangerPercent = 80,
                               .m_dangerSpeedPercent = 50,
                               .m_runRange = {1, 3},
                               .m_itemChance = 60,
                               .m_starScore = {1000, 65536},
                               .m_shellRange = {4, 8},
                               .m_crystalRange = {10, 12}};
    // The cast compares the plain values alone; the crossing values and the track set belong to
    // StageData and are checked separately.
    EXPECT_EQ(static_cast<StageValues&>(stage), expected);
    EXPECT_THAT(stage.m_crossValues, ElementsAre(9));

    ASSERT_TRUE(stage.loadPathData(kPathTable, 7));
    EXPECT_EQ(stage.m_pathData,
              (PathData{7, 12, 2, {Points{{360, 640}, {360, 700}, {400, 900}}, Points{{6, 5}}}}));

    // Reading cut this to 20, half of 41 rounded down, so the stored 25 has to be put back before
    // the bytes can match.
    stage.m_fastRollInCount = 25;
    // This must come before the arcade read below, which changes the speed and the item chance and
    // would no longer give the same bytes.
    EXPECT_EQ(writeStageTable({&stage, 1}), kStageTable);
    EXPECT_EQ(writePathTable({&*stage.m_pathData, 1}), kPathTable);

    // The same record depends on the mode: arcade turns the stored speed of 10 into 40 and the
    // item chance of 60 into 30.
    ASSERT_TRUE(stage.setDataByte(kStageTable, 0, GAME_MODE_ARCADE));
    EXPECT_EQ(stage.m_speed, 40);
    EXPECT_EQ(stage.m_itemChance, 30);
}

TEST(StageTableTest, RefusesWhatLiesOutsideTheFileAndKeepsTheRecord) {
    StageData stage;
    PathData path;
    // Every proper prefix is tried, from no bytes at all to a table that lacks only its last byte.
    for (std::size_t size = 0; size < kStageTable.size(); ++size) {
        EXPECT_FALSE(stage.setDataByte(ByteSpan(kStageTable).first(size), 0, GAME_MODE_STAGE)) << size;
    }
    for (std::size_t size = 0; size < kPathTable.size(); ++size) {
        // Place 6 is past the only record, so the set with id 7 has to be found by its id. The
        // shortened tables therefore go through that search too.
        EXPECT_FALSE(path.setDataByte(ByteSpan(kPathTable).first(size), 6)) << size;
    }
    // A count or an offset that is huge or negative.
    for (const int byte : {0, 20}) {
        // As the top byte of a 32-bit number, 0x7f makes it larger than any table here and 0xff
        // makes it negative when read as signed.
        for (const std::uint8_t value : {0x7f, 0xff}) {
            Bytes stages = kStageTable;
            Bytes paths = kPathTable;
            stages[byte] = paths[byte] = value;
            EXPECT_FALSE(stage.setDataByte(stages, 0, GAME_MODE_STAGE));
            EXPECT_FALSE(path.setDataByte(paths, 6));
        }
    }
    EXPECT_FALSE(stage.setDataByte(kStageTable, 1, GAME_MODE_STAGE));
    EXPECT_FALSE(stage.setDataByte(kStageTable, -1, GAME_MODE_STAGE));
    // The same two objects went through every refused read above, so this one comparison shows
    // that none of them left anything behind.
    EXPECT_EQ(stage, StageData());
    EXPECT_EQ(path, PathData());
}

// Id 4 looks at place 3 first and finds image 13 there, although place 0 has the same id. Id 9 has
// no place 8 and takes the first record with that id, image 11. Id 2 finds id 9 at its place and
// no match elsewhere, so it gets the first record, as does id 0, whose place would be -1.
TEST(StageTableTest, FindsATrackSetByItsPlaceThenByItsIdElseTakesTheFirst) {
    const Bytes table =
        writePathTable(std::vector{trackSet(4, 10), trackSet(9, 11), trackSet(9, 12), trackSet(4, 13)});
    for (const auto& [id, image] : {std::pair{4, 13}, {9, 11}, {2, 10}, {0, 10}}) {
        PathData path;
        ASSERT_TRUE(path.setDataByte(table, id - 1));
        EXPECT_EQ(path.m_image, image) << id;
    }
}

// Stages count from 1 and indexes from 0. Past a table of 1000 the cases follow 500 + (stage -
// 1001) % 500, so 1500 is the last record and 1501 starts the half over.
TEST(StageTableTest, StagesPastTheTableReplayItsSecondHalf) {
    for (const auto& [stage, index] : {std::pair{1, 0}, {1000, 999}, {1001, 500}, {1500, 999}, {1501, 500}}) {
        EXPECT_EQ(findSingleStage(stage, 1000).index, index) << stage;
    }
}

TEST(StageTableTest, OnlyWholeGroupsOfValuesAreCrossings) {
    StageData stage;
    // A crossing takes twelve values, so eleven make none.
    stage.m_crossValues.assign(11, 1);
    EXPECT_TRUE(stage.crossings().empty());
    stage.m_crossValues = {1, 1, 90, 0, 0, 0, 3, 200, 300, 1, 4, 6};
    // Thirteen 2s are added: one whole second group and a single value left over, which is
    // dropped.
    stage.m_crossValues.resize(25, 2);

    const std::vector<CrossData> crossings = stage.crossings();
    ASSERT_EQ(crossings.size(), 2);
    EXPECT_THAT(crossings[0].toValues(), ElementsAre(1, 1, 90, 0, 0, 0, 3, 200, 300, 1, 4, 6));
    EXPECT_EQ(crossings[0].m_position, (GridPoint{200, 300}));
    // The whole group is 2s, so a 2 in the place of the flag does not count as used.
    EXPECT_FALSE(crossings[1].m_used);
}

TEST(StageTableTest, SaysWhyAStageCannotBePlayed) {
    const Points sound{{0, 0}, {100, 0}, {500, 0}};
    // This stage has to pass first; only then does each entry below show the effect of its own
    // change. Its second track has just two points and is accepted.
    StageData playable;
    playable.m_pathCount = 1;
    playable.m_colorCount = 1;
    playable.m_speed = 1;
    playable.m_pathData = trackSet(1, 0, sound, {{0, 0}, {9, 9}});
    EXPECT_EQ(playable.findFlaw(), std::nullopt);

    const std::pair<const char*, std::function<void(StageData&)>> flaws[] = {
        {"0 colours", [](StageData& stage) { stage.m_colorCount = 0; }},
        {"7 colours", [](StageData& stage) { stage.m_colorCount = 7; }},
        {"no speed", [](StageData& stage) { stage.m_speed = 0; }},
        {"no track set", [](StageData& stage) { stage.m_pathData.reset(); }},
        {"on 0 tracks", [](StageData& stage) { stage.m_pathCount = 0; }},
        {"on 2 tracks", [](StageData& stage) { stage.m_pathCount = 2; }},
        {"track 1 of",
         [&](StageData& stage) {
             // m_pathCount is still 1 here, so a second track with enough points for a curve is
             // checked even when the stage does not play on it.
             stage.m_pathData = trackSet(1, 0, sound, {{0, 0}, {9, 0}, {50, 0}});
         }},
        {"track 0 of",
         [](StageData& stage) {
             // 65535 is the most a 16-bit coordinate can hold, so a table is able to carry a track
             // this long.
             stage.m_pathData = trackSet(1, 0, {{0, 0}, {65535, 0}, {0, 65535}, {65535, 65535}});
         }},
    };
    for (const auto& [reason, spoil] : flaws) {
        // Each case spoils a fresh copy, so flaws do not pile up and hide one another.
        StageData stage = playable;
        spoil(stage);
        EXPECT_THAT(stage.findFlaw(), Optional(HasSubstr(reason)));
    }
}

TEST(TrackGeometryTest, AStraightSegmentSamplesUnlessItsControlPointIsExactlyMidway) {
    // Before the middle, past it, on the end, and diagonally.
    for (const Points& points :
         {Points{{0, 0}, {100, 0}, {500, 0}}, Points{{0, 0}, {400, 0}, {500, 0}},
          Points{{0, 0}, {500, 0}, {500, 0}}, Points{{0, 0}, {270, 360}, {300, 400}}}) {
        // Samples lie one unit apart and the start is not among them, so sample i is i + 1 units
        // along. The diagonal case is 500 long as well, from 300 and 400.
        const std::vector<TrackPoint> samples = sampleTrack(points).points;
        ASSERT_EQ(samples.size(), 500) << points[1].x;
        for (const int index : {0, 249, 499}) {
            EXPECT_NEAR(samples[index].position().length(), index + 1, 0.05) << points[1].x;
        }
    }
    // With the control point at the exact average of the ends the result is no samples at all, so
    // track data has to keep it off that spot.
    EXPECT_TRUE(sampleTrack(Points{{0, 0}, {250, 0}, {500, 0}}).points.empty());
    // Only whole steps count: 57.9 units at a step of 1 give 57.
    EXPECT_EQ(Bezier().init({0, 0}, {10, 0}, {57.9f, 0}, 1), 57);
}

TEST(TrackGeometryTest, ACurveIsSampledAUnitApartThroughTheMidpointsAndTurnsClockwise) {
    // Inner points only pull the curve. It runs from {0, 900} to {600, 500}, the midpoint of the
    // two inner points, and from there to {0, 100}.
    const std::vector<TrackPoint> samples =
        sampleTrack(Points{{0, 900}, {600, 900}, {600, 100}, {0, 100}}).points;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Both halves are equally long, so they join at the middle index. Each half drops its own
        // last fraction of a unit, hence the wider tolerance there.
        ASSERT_NEAR(samples[i - 1].position().distanceTo(samples[i].position()), 1,
                    i == samples.size() / 2 ? 1 : 0.02)
            << i;
    }
    const TrackPoint& middle = samples[samples.size() / 2 - 1];
    EXPECT_LT(middle.position().distanceTo({600, 500}), 1);
    // Heading toward larger x is 0 degrees; heading toward smaller y, as the curve does at its
    // middle, is 90.
    EXPECT_NEAR(samples.front().angle, 0, 0.2);
    EXPECT_NEAR(middle.angle, 90, 0.2);
    EXPECT_LT(samples.back().position().distanceTo({0, 100}), 1);
}

TEST(TrackGeometryTest, CrossingsOfTheTrackBecomeSampleRangesAndAFifthIsIgnored) {
    const Points points{{0, 0}, {100, 0}, {400, 0}, {600, 0}, {1200, 0}};
    std::vector<CrossData> crossings{{.m_used = false, .m_trackIdx = 1},
                                     {.m_used = true, .m_trackIdx = 0},
                                     {.m_used = true, .m_trackIdx = 1, .m_first = 2, .m_last = 3}};
    // Four more are added, so five used crossings lie on track 1. The first two entries fall out,
    // one for being unused and one for lying on track 0.
    crossings.resize(7, {.m_used = true, .m_trackIdx = 1, .m_first = 1, .m_last = 2});

    const std::vector<CrossSection> sections = sampleTrack(points, crossings, 1).sections;
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0].firstSample, 400);
    EXPECT_EQ(sections[0].lastSample, 600);
    // A crossing that begins at point 1 starts with sample 1, not near that point's x of 100.
    EXPECT_EQ(sections[1].firstSample, 1);
}

}  // namespace
}  // namespace orvell
