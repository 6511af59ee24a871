// Writes stage and track tables in the form that their readers take. For the tools and the tests.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gameplay/tables/StageData.h"

namespace orvell {

/// A value too wide for its field is cut to the field's low bytes. Track sets are not part of a stage table.
std::vector<std::uint8_t> writeStageTable(std::span<const StageData> stages);
std::vector<std::uint8_t> writePathTable(std::span<const PathData> trackSets);

}  // namespace orvell
