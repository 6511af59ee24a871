// Works out the stage tables from the difficulty curve in assets/stages/curve.xml (docs/stages.md).
#pragma once

#include "baker/sources/Expression.h"
#include "baker/tracks/TrackSet.h"

namespace orvell::baker {

struct PlannedStage {
    /// With its track set.
    StageData record;
    /// Everything that the curve knew and worked out for it.
    Variables values;
};

struct StageTable {
    /// Below the packaged resources.
    Path file;
    std::vector<PlannedStage> stages;
};

/// Throws BakeError for a broken curve, and for a stage that could not be played.
std::vector<StageTable> planStages(const XmlSource& curve, const std::vector<TrackSet>& sets);

/// From the sources in assets/.
std::vector<StageTable> planStages(Job& job);

}  // namespace orvell::baker
