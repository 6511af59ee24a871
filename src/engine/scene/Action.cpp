/*
 * Actions change a node one slice of time after another. Their contract is the answer of advance:
 * nothing while still running, or the unused seconds once finished, which a sequence or a repeat
 * hands to whatever comes next so that no time is lost in between. A tween looks at the node on
 * its first advance and from then on sets it from progress alone. Containers pass on the rewind,
 * the seconds and the stopped flag, so a callback deep inside can halt the whole tree.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace orvell::actions {
namespace {

/// Sums of float steps fall a hair short of a duration that is a whole number of them.
constexpr float kRoundingSlack = 1e-5f;
// Repeat does not count this value down, so its loop never runs out; repeat() clamps negative
// counts to 0 so that none turns into this.
constexpr int kForever = -1;

/// Sets a node to where it belongs at `progress`, from 0 to 1.
using Pose = std::function<void(Node&, float progress)>;

/// Changes a node over a duration. `begin` looks at the node once and gives the pose function.
class Tween : public Action {
public:
    Tween(float duration, std::function<Pose(Node&)> begin)
        : m_duration(duration), m_begin(std::move(begin)) {}

    // Dropping the pose makes the next advance look at the node afresh, so a repeated moveBy of 40
    // goes from 0 to 40 and then on to 80.
    void rewind() override {
        m_elapsed = 0;
        m_pose = nullptr;
    }

    std::optional<float> advance(Node& node, float seconds, const bool&) override {
        if (!m_pose) m_pose = m_begin(node);
        m_elapsed += seconds;
        // With a duration of 0.25 and steps of 0.1, the third step reaches 0.3: the pose gets
        // exactly 1 and 0.05 is left over. A duration of 0 finishes on the first call, before the
        // division is reached.
        const bool finished = m_elapsed + kRoundingSlack >= m_duration;
        m_pose(node, finished ? 1 : static_cast<float>(m_elapsed / m_duration));
        if (!finished) return std::nullopt;
        // The slack can finish a tween slightly early, which would make the difference negative.
        return std::max(0.f, static_cast<float>(m_elapsed - m_duration));
    }

private:
    float m_duration;
    double m_elapsed = 0;
    std::function<Pose(Node&)> m_begin;
    Pose m_pose;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> function) : m_function(std::move(function)) {}

    void rewind() override {}

    std::optional<float> advance(Node& node, float seconds, const bool&) override {
        if (m_function) m_function(&node);
        return seconds;
    }

private:
    std::function<void(Node*)> m_function;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    void rewind() override {
        m_current = 0;
        for (const ActionPtr& step : m_steps) {
            step->rewind();
        }
    }

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        // The place is kept between calls. The flag is read before each step, because the step
        // before may have stopped the sequence.
        for (; m_current < m_steps.size() && !stopped; ++m_current) {
            const std::optional<float> spare = m_steps[m_current]->advance(node, seconds, stopped);
            if (!spare) return std::nullopt;
            seconds = *spare;
        }
        return seconds;
    }

private:
    std::vector<ActionPtr> m_steps;
    std::size_t m_current = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : m_parts(std::move(parts)), m_finished(m_parts.size()) {}

    void rewind() override {
        m_finished.assign(m_parts.size(), false);
        for (const ActionPtr& part : m_parts) {
            part->rewind();
        }
    }

    // Parts that finished in earlier calls are passed over, so the spare time is that of the
    // longest part. With parts of 0.1 and 0.25 and steps of 0.1, the third call runs only the
    // second part and returns 0.05. Without parts, all the seconds come back.
    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        float leastSpare = seconds;
        bool running = false;
        for (std::size_t i = 0; i < m_parts.size() && !stopped; ++i) {
            if (m_finished[i]) continue;
            const std::optional<float> spare = m_parts[i]->advance(node, seconds, stopped);
            m_finished[i] = spare.has_value();
            running = running || !spare;
            leastSpare = std::min(leastSpare, spare.value_or(0));
        }
        return running ? std::nullopt : std::optional(leastSpare);
    }

private:
    // Must stay ahead of m_finished, which the constructor sizes from this member once the
    // argument is moved away.
    std::vector<ActionPtr> m_parts;
    std::vector<bool> m_finished;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr action, int times) : m_action(std::move(action)), m_times(times), m_left(times) {}

    void rewind() override {
        m_left = m_times;
        m_action->rewind();
    }

    // Spare time flows into the next round. A finite count of an instant action runs out within
    // one call, and a count of 0 returns the seconds untouched.
    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        while (m_left != 0 && !stopped) {
            const std::optional<float> spare = m_action->advance(node, seconds, stopped);
            if (!spare) return std::nullopt;
            m_action->rewind();
            // Something that takes no time would otherwise repeat for ever within one step.
            if (m_left == kForever && *spare >= seconds) return std::nullopt;
            if (m_left != kForever) --m_left;
            seconds = *spare;
        }
        return seconds;
    }

private:
    ActionPtr m_action;
    int m_times;
    int m_left;
};

ActionPtr tween(float seconds, std::function<Pose(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

std::uint8_t blend(std::uint8_t from, std::uint8_t to, float progress) {
    // Rounds, since a plain cast would cut off the fraction: 0 to 255 at 0.5 is 127.5 and becomes
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::lerp(float(from), float(to), progress)));
}

Pose turning(float from, float degrees) {
    return [=](Node& node, float progress) { node.setRotation(from + degrees * progress); };
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, [position](Node& start) -> Pose {
        return [from = start.position(), position](Node& node, float progress) {
            node.setPosition(std::lerp(from.x, position.x, progress),
                             std::lerp(from.y, position.y, progress));
        };
    });
}

// Each pose is measured from the starting position, so two moves running at once on a node do not
// add up: the later one to run sets the whole position.
ActionPtr moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [offset](Node& start) -> Pose {
        return [from = start.position(), offset](Node& node, float progress) {
            node.setPosition(from + offset * progress);
        };
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [scaleX, scaleY](Node& start) -> Pose {
        return [=, fromX = start.scaleX(), fromY = start.scaleY()](Node& node, float progress) {
            node.setScale(std::lerp(fromX, scaleX, progress), std::lerp(fromY, scaleY, progress));
        };
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& start) {
        // The remainder lies between -180 and 180. From 350 to 10, the difference of -340 becomes
        // 20, so the last pose sets 370 rather than 10.
        return turning(start.rotation(), std::remainder(degrees - start.rotation(), 360.f));
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& start) { return turning(start.rotation(), degrees); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [opacity](Node& start) -> Pose {
        return [from = start.opacity(), opacity](Node& node, float progress) {
            node.setOpacity(blend(from, opacity, progress));
        };
    });
}

ActionPtr tintTo(float seconds, Rgb color) {
    return tween(seconds, [color](Node& start) -> Pose {
        return [from = start.color(), color](Node& node, float progress) {
            node.setColor({blend(from.r, color.r, progress), blend(from.g, color.g, progress),
                           blend(from.b, color.b, progress)});
        };
    });
}

ActionPtr delay(float seconds) {
    // The tween calls its pose unchecked, so waiting needs one that does nothing.
    return tween(seconds, [](Node&) -> Pose { return [](Node&, float) {}; });
}

ActionPtr call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node*) {
        if (function) function();
    });
}

ActionPtr callWithNode(std::function<void(Node*)> function) {
    return std::make_unique<Instant>(std::move(function));
}

ActionPtr removeSelf() {
    // When the node has a parent, the clean-up marks the running action as stopped, so later steps
    // of the same sequence do not run.
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

ActionPtr sequenceOf(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr togetherOf(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), kForever);
}

}  // namespace orvell::actions
