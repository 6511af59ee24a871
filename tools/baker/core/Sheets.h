// Sprite sheets: any step contributes frames, and the "sheets" step packs them afterwards.
#pragma once

#include <vector>

#include "baker/core/Atlas.h"

namespace orvell::baker {

/// Hands `frames` to the sheet at `sheet`, such as `kPictureFolder / "ball"`. Once per sheet and job;
/// the step must be declared with FRAMES.
void contributeFrames(const Job& job, const Path& sheet, const std::vector<Frame>& frames);
/// Forgets what an earlier run of this step contributed.
void withdrawFrames(const Job& job);

/// The step: packs what the steps named by the arguments contributed.
void bakeSheets(Job& job);

/// The frames of the baked sheet whose frame list is `frameList`.
std::vector<Frame> readSheet(Job& job, const Path& frameList);

}  // namespace orvell::baker
