/*
 * Drives a list of counters from one scheduled step. Each step adds the elapsed time to every
 * counter, reports changed values through onStep, and marks a counter finished when it calls
 * onEnd. Finished counters leave the list only after the walk.
 */
#include "toolkit/ui/ProgressTimerProc.h"

#include <limits>

#include "engine/scene/Director.h"

namespace orvell {

bool ProgressTimerProc::init() {
    director().scheduler().schedule(this, &ProgressTimerProc::step, kStepSeconds);
    return true;
}

void ProgressTimerProc::destroy() {
    m_paused = true;
    // Stops a walk already under way when a callback calls destroy.
    m_destroyed = true;
    if (Director::exists()) director().scheduler().unscheduleAll(this);
}

void ProgressTimerProc::addProgressTimer(float duration, std::int64_t from, std::int64_t to, Node* node,
                                         Listener onEnd, Listener onStep) {
    // The tiny duration stands in for zero, so such a counter ends in its first step of ordinary
    // length.
    m_counters.push_back({.duration = duration == 0 ? std::numeric_limits<float>::epsilon() : duration,
                          .from = from,
                          .to = to,
                          .current = from,
                          .onEnd = std::move(onEnd),
                          .onStep = std::move(onStep),
                          .node = node});
}

void ProgressTimerProc::step(float seconds) {
    if (m_paused) return;
    // Callbacks may append to the list, or destroy the stepper and let go of it.
    const RefPtr<Ref> keepAlive = this;
    // A std::list keeps references valid while callbacks append, and the walk reaches the new
    // entries too.
    for (_ProgressTimerProcData& counter : m_counters) {
        if (m_destroyed) break;
        advance(counter, seconds);
    }
    m_counters.remove_if([](const _ProgressTimerProcData& counter) { return counter.finished; });
}

void ProgressTimerProc::advance(_ProgressTimerProcData& counter, float seconds) {
    counter.elapsed += seconds;
    if (counter.elapsed < counter.duration) {
        const double speed = static_cast<double>(counter.to - counter.from) / counter.duration;
        // From 0 to 10 in 2 seconds the speed is 5, so after 0.5 seconds 2.5 is cut to 2.
        const std::int64_t value = counter.from + static_cast<std::int64_t>(speed * counter.elapsed);
        if (std::exchange(counter.current, value) == value) return;
        // If rounding reaches the target early, the counter falls through and ends now.
        if (counter.from < counter.to ? value < counter.to : value > counter.to) {
            counter.onStep(counter.node, value);
            return;
        }
    }
    counter.finished = true;
    counter.onEnd(counter.node, counter.to);
}

}  // namespace orvell
