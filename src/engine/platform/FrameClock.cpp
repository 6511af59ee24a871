/*
 * Counts the steps that are due and moves the deadline past them all, including those above the
 * limit.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

namespace orvell {

int FrameClock::takeDueSteps(Clock::time_point now) {
    if (now < m_nextStep) return 0;
    // At 2.5 steps past the deadline this gives 3.
    const auto due = (now - m_nextStep) / kStep + 1;
    m_nextStep += due * kStep;
    return static_cast<int>(std::min<Clock::rep>(due, kMaxCatchUp));
}

}  // namespace orvell
