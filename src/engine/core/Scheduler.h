// Timers, advanced in the engine's fixed steps.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace orvell {

constexpr int kStepsPerSecond = 60;
/// The game always advances by this much, whatever the display's rate.
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// A member function `void f(float seconds)` of any reference-counted class: write `&Screen::tick`.
class TimerFunction {
public:
    template <class Owner>
    TimerFunction(void (Owner::*method)(float)) : m_method(static_cast<void (Ref::*)(float)>(method)) {}

    void operator()(Ref& target, float seconds) const { (target.*m_method)(seconds); }
    bool operator==(const TimerFunction&) const = default;

private:
    void (Ref::*m_method)(float);
};

/// A timer is identified by its target and function. It first fires one interval after it was scheduled,
/// at most once a step, carries its remainder and is passed its interval. Timers fire in the order they were
/// scheduled, whether or not their target is on stage, and go with their target. Anything may be scheduled,
/// unscheduled or destroyed from inside a timer.
class Scheduler {
public:
    /// Starts a repeating timer. One that is already running keeps its elapsed time and takes the interval.
    void schedule(Ref* target, TimerFunction function, float interval, bool paused = false);
    /// Fires once after `delay`. One that is already running starts over.
    void scheduleOnce(Ref* target, TimerFunction function, float delay);

    void unschedule(const Ref* target, TimerFunction function);
    void unscheduleAll(const Ref* target);
    bool isScheduled(const Ref* target, TimerFunction function) const;

    /// Holds the timers that the target has now; those scheduled later run.
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);

    /// Marks the start of a step: timers scheduled from here on start counting with the next one.
    void beginStep();
    /// Advances by one step and fires what is due.
    void fireTimers();

private:
    struct Timer {
        WeakPtr<Ref> target;
        TimerFunction function;
        float interval = 0;
        double elapsed = 0;
        bool repeats = true;
        bool paused = false;
        bool counting = false;
    };

    Timer* find(const Ref* target, TimerFunction function) const;
    void setPaused(const Ref* target, bool paused);
    static void advance(Timer& timer);

    /// A stopped timer loses its target, and is erased at the start of the next step.
    std::vector<std::unique_ptr<Timer>> m_timers;
};

}  // namespace orvell
