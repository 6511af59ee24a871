// Bakes the three stage tables, and lists them for whoever tunes the curve (docs/stages.md).
#include <cstdio>
#include <utility>

#include "baker/core/Steps.h"
#include "baker/stages/Curve.h"
#include "gameplay/tables/TableWriter.h"

namespace orvell::baker {
namespace {

// All tables are planned before the loop starts, so a curve that planStages() refuses throws
// before the first job.write() here. Only the records go into the file; the values serve
// listStages().
void bakeStages(Job& job) {
    for (const StageTable& table : planStages(job)) {
        std::vector<StageData> records;
        for (const PlannedStage& stage : table.stages) {
            records.push_back(stage.record);
        }
        const std::vector<std::uint8_t> bytes = writeStageTable(records);
        job.write(table.file, std::string(bytes.begin(), bytes.end()));
    }
}

void listStages(Job& job) {
    bool hasHeading = false;
    for (const StageTable& table : planStages(job)) {
        for (const PlannedStage& stage : table.stages) {
            std::string heading = "table";
            std::string row = table.file.stem().string();
            for (const auto& [name, value] : stage.values) {
                heading += "\t" + name;
                row += "\t" + value;
            }
            // std::exchange() hands back the old flag, so the heading is printed once, ahead of
            // the first row. It holds the first stage's names, and fits later rows only while
            // those have the same names in the same order.
            if (!std::exchange(hasHeading, true)) std::puts(heading.c_str());
            std::puts(row.c_str());
        }
    }
}

const Step kStages("stages", "writes the stage tables from the difficulty curve", bakeStages);
const Step kStageList("stage-list", "prints every value of every stage, separated by tabs", listStages);

}  // namespace
}  // namespace orvell::baker
