// Counts numbers up or down over time, for gauges and scores that fill.
#pragma once

#include <cstdint>
#include <list>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace orvell {

/// It steps for as long as someone holds it in a RefPtr, until destroy().
class ProgressTimerProc : public Ref {
public:
    /// It is handed the counter's node, which may be null, and its value.
    using Listener = Callback<void(Node*, std::int64_t)>;

    static ProgressTimerProc* create() { return makeInitialized<ProgressTimerProc>(); }
    bool init();
    /// Stops for good: no callback runs again.
    void destroy();

    /// `onStep` runs in each step that changes the value; the final value comes only through `onEnd`, once.
    /// A counter that is added from a callback makes its first move in the same step.
    void addProgressTimer(float duration, std::int64_t from, std::int64_t to, Node* node, Listener onEnd,
                          Listener onStep);

    /// Paused time is not counted.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    virtual void step(float seconds);

private:
    struct _ProgressTimerProcData {
        float elapsed = 0;
        float duration = 0;
        std::int64_t from = 0;
        std::int64_t to = 0;
        std::int64_t current = 0;
        bool finished = false;
        Listener onEnd;
        Listener onStep;
        WeakPtr<Node> node;
    };

    static void advance(_ProgressTimerProcData& counter, float seconds);

    std::list<_ProgressTimerProcData> m_counters;
    bool m_paused = false;
    bool m_destroyed = false;
};

}  // namespace orvell
