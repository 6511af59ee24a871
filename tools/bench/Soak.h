// A long sitting, for watching the memory: stage after stage, with the menu in between.
#pragma once

namespace orvell::bench {

/// In megabytes.
struct MemoryUse {
    /// The most that the process ever had resident.
    double peak = 0;
    /// On the menu, the last tenth of the plays against the second tenth; the first warms the caches up.
    double residentGrowth = 0;
    /// The same for what is allocated and not freed.
    double heapGrowth = 0;
};

/// The option that makes the program call soakAndPrint(). The number of plays follows it.
constexpr const char* kSoakOption = "--soak";

/// Runs the sitting in a new process, whose memory holds nothing of other measurements.
MemoryUse soakInChild(int plays);
/// The child's side.
void soakAndPrint(int plays);

}  // namespace orvell::bench
