// When the computer takes its shots: at an interval that drifts at random, or follows the player's.
#pragma once

namespace orvell {

class ShotRhythm {
public:
    static constexpr float kFirstInterval = 0.755f;
    static constexpr float kMinInterval = 0.38f;
    static constexpr float kMaxInterval = 1.13f;

    /// Lets time pass. True when a shot is due; the interval to the one after has then been chosen.
    bool advance(float seconds, float playerInterval, int remainingBalls);
    /// The shot came to nothing: the next one is due after the shortest interval.
    void retrySoon() { m_clock = m_interval - kMinInterval; }

    float interval() const { return m_interval; }

private:
    void drift();
    void follow(float playerInterval);
    void limit(int remainingBalls);

    float m_clock = 0;
    float m_interval = kFirstInterval;
    float m_lastPlayerInterval = 0;
    float m_longestPlayerInterval = 0;
};

}  // namespace orvell
