/*
 * Builds two hand-made stages and writes them as table files under raw/ in an overlay folder. The
 * long stage starts as a copy of the quick one and changes only ball count, colours and speed, so
 * an edit to any other field of the quick stage reaches both.
 */
#include "scenarios/TestStages.h"

#include "gameplay/tables/TableWriter.h"

namespace orvell::test {
namespace {

void write(const TempDir& overlay, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    overlay.write("raw/" + name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

StageData quickStage() {
    StageData stage;
    stage.m_pathSetId = 1;
    stage.m_pathCount = 1;
    stage.m_bgImage = 1;
    stage.m_totalBall = 6;
    stage.m_colorCount = 1;
    stage.m_speed = 120;
    stage.m_fastRollInCount = 3;
    stage.m_shooterPos = {static_cast<int>(kLauncherPoint.x), static_cast<int>(kLauncherPoint.y)};
    stage.m_dangerPercent = 80;
    stage.m_dangerSpeedPercent = 100;
    stage.m_runRange = {1, 1};
    stage.m_starScore = {100, 200};
    return stage;
}

StageData longStage() {
    StageData stage = quickStage();
    stage.m_totalBall = 200;
    stage.m_colorCount = kChainColorCount;
    stage.m_speed = 20;
    return stage;
}

void writeStageTables(const TempDir& overlay, const StageData& stage) {
    const std::pair<const char*, int> kTables[] = {
        {"stage_all.dat", kTestStageCount}, {"multi_all.dat", kTestMapCount}, {"arcade_all.dat", 1}};
    for (const auto& [name, count] : kTables) {
        // The table is count copies of one stage: maps 0 and 1 in multi_all.dat are the same
        // board.
        write(overlay, name, writeStageTable(std::vector(count, stage)));
    }

    // The id matches the m_pathSetId of 1 that both stages carry.
    PathData arch{.m_id = 1, .m_image = 1, .m_controlPoints = {}};
    arch.m_controlPoints[0] = {{50, 700}, {120, 1000}, {600, 1020}, {670, 700}};
    write(overlay, "path_all.dat", writePathTable({&arch, 1}));
}

}  // namespace orvell::test
