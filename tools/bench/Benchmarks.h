// The measurements, as Google Benchmark runs them. docs/performance.md says what each one covers.
#pragma once

namespace orvell::bench {

enum class Length {
    Full,
    /// Only long enough to show that each measurement still works.
    Quick,
};

void registerBenchmarks(Length length);

}  // namespace orvell::bench
