// Turns the wall clock into the engine's fixed steps.
#pragma once

#include <chrono>

#include "engine/core/Scheduler.h"

namespace orvell {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStep = std::chrono::nanoseconds(1'000'000'000 / kStepsPerSecond);
    /// After a stall the game skips ahead rather than racing to make up for it.
    static constexpr int kMaxCatchUp = 4;

    explicit FrameClock(Clock::time_point start = Clock::now()) : m_nextStep(start) {}

    /// How many steps to run now.
    int takeDueSteps(Clock::time_point now = Clock::now());
    /// When to ask again.
    Clock::time_point nextStep() const { return m_nextStep; }

private:
    Clock::time_point m_nextStep;
};

}  // namespace orvell
