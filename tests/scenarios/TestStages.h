// Stages small and plain enough for a scenario to win or lose on purpose.
#pragma once

#include "engine/core/Geometry.h"
#include "gameplay/tables/StageData.h"
#include "support/TempDir.h"

namespace orvell::test {

constexpr int kTestStageCount = 40;
constexpr int kTestMapCount = 2;
constexpr Vec2 kLauncherPoint{360, 600};

/// A few balls of one colour on a short arch: any hit clears them, and left alone they are out in seconds.
StageData quickStage();
/// Many balls of many colours, slow enough for any scenario to end first.
StageData longStage();

/// Writes tables for the driver's --overlay in which every stage of every mode is `stage`.
void writeStageTables(const TempDir& overlay, const StageData& stage);

}  // namespace orvell::test
