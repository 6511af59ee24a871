// The rules that a track set must keep to be baked.
#pragma once

#include <optional>
#include <string>

#include "baker/tracks/TrackSet.h"

namespace orvell::baker {

/// Why the set is unfit to play, and where; nothing when it is fit.
std::optional<std::string> findRefusal(const TrackSet& set);

/// Throws one BakeError that names every unfit set.
void requireFitToPlay(const std::vector<TrackSet>& sets);

/// The share of a chain that straight shots can hit, from 0 to 1, averaged over short and long chains.
float reachOf(const TrackSet& set);

}  // namespace orvell::baker
