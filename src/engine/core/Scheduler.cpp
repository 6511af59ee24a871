/*
 * Adds fixed steps up in each timer and calls its function when the interval is reached. A step is
 * beginStep, which drops stopped timers and lets new ones count, then fireTimers. Stopping a timer
 * only clears its target, so that it does not shift the list under fireTimers.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace orvell {
namespace {

/// Intervals are floats, so 0.1 s is a hair more than six steps; it must still fire on the sixth.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

void Scheduler::schedule(Ref* target, TimerFunction function, float interval, bool paused) {
    Timer* timer = find(target, function);
    // Each timer has its own allocation, so the reference that advance works on survives when the
    // called function makes the list grow.
    if (!timer) timer = m_timers.emplace_back(new Timer{target, function}).get();
    timer->interval = interval;
    timer->repeats = true;
    // Applies to a running timer too: scheduling a paused one again with the default argument
    // resumes it.
    timer->paused = paused;
}

void Scheduler::scheduleOnce(Ref* target, TimerFunction function, float delay) {
    unschedule(target, function);
    m_timers.emplace_back(
        new Timer{.target = target, .function = function, .interval = delay, .repeats = false});
}

void Scheduler::unschedule(const Ref* target, TimerFunction function) {
    if (Timer* timer = find(target, function)) timer->target = nullptr;
}

void Scheduler::unscheduleAll(const Ref* target) {
    for (const auto& timer : m_timers) {
        if (timer->target == target) timer->target = nullptr;
    }
}

bool Scheduler::isScheduled(const Ref* target, TimerFunction function) const {
    return find(target, function) != nullptr;
}

void Scheduler::pauseTarget(const Ref* target) {
    setPaused(target, true);
}

void Scheduler::resumeTarget(const Ref* target) {
    setPaused(target, false);
}

void Scheduler::beginStep() {
    std::erase_if(m_timers, [](const auto& timer) { return !timer->target; });
    for (const auto& timer : m_timers) {
        timer->counting = true;
    }
}

void Scheduler::fireTimers() {
    // By index: a timer may schedule others.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& timer = *m_timers[i];
        if (timer.counting && !timer.paused && timer.target) advance(timer);
    }
}

void Scheduler::advance(Timer& timer) {
    timer.elapsed += kStepSeconds;
    // With an interval of 0.025 s, two steps make 0.0333: it fires and carries 0.0083, which the
    // third step brings to 0.025, so it fires on steps 2, 3, 5 and 6.
    if (timer.elapsed + kRoundingSlack < timer.interval) return;
    // A timer shorter than a step would pile up a remainder that it can never spend.
    timer.elapsed = std::clamp<double>(timer.elapsed - timer.interval, 0, kStepSeconds);

    // Keeps the target alive through its own callback, which may drop the last other reference.
    const RefPtr<Ref> target = timer.target.get();
    // Cleared before the call, so a function that schedules itself again gets a fresh timer
    // instead of finding this spent one.
    if (!timer.repeats) timer.target = nullptr;
    timer.function(*target, timer.interval);
}

Scheduler::Timer* Scheduler::find(const Ref* target, TimerFunction function) const {
    // Stopped timers have a null target, and a null query must not match them.
    if (!target) return nullptr;
    for (const auto& timer : m_timers) {
        if (timer->target == target && timer->function == function) return timer.get();
    }
    return nullptr;
}

void Scheduler::setPaused(const Ref* target, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->target == target) timer->paused = paused;
    }
}

}  // namespace orvell
