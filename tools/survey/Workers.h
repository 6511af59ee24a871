// Runs plays in worker processes, so that all cores work and a crash costs one play only.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "survey/Play.h"

namespace orvell::survey {

/// Both fork, so the calling process must not have launched the game or started threads. Both give nothing,
/// or false, after a log line when the game cannot be launched.

/// How many stages or maps the mode has.
std::optional<int> countStages(const Setup& setup);

/// Gives every play its verdict. `onProgress` is told how many are done, a few times a second; when it
/// answers false the workers are stopped and the rest of the plays stay pending.
bool runPlays(const Setup& setup, std::span<Play> plays, int workerCount,
              const std::function<bool(int done)>& onProgress);

}  // namespace orvell::survey
