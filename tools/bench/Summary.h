// Prints the benchmarks as they finish, and at the end each figure beside its target.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace orvell::bench {

class Summary final : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_None) {}

    /// Of a benchmark's repetitions only the median is shown and kept.
    void ReportRuns(const std::vector<Run>& runs) override;
    /// Leaves out the targets whose benchmarks did not run.
    void Finalize() override;

private:
    /// Milliseconds by "PlayFrame", and counters by "PlayFrame balls".
    std::map<std::string, double> m_figures;
};

}  // namespace orvell::bench
