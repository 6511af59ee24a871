// A network of delay lines that feed each other, behind all-pass filters that blur the first echoes.
#include "baker/sound/Reverb.h"

#include <array>
#include <cmath>

namespace orvell::baker {
namespace {

// In frames. Primes, so that echoes do not pile up on one another.
constexpr std::array<std::size_t, 4> kBlurLengths = {131, 197, 353, 521};
constexpr std::array<std::size_t, 8> kEchoLengths = {1087, 1283, 1531, 1753, 2039, 2333, 2663, 3011};
constexpr float kBlur = 0.6f;
/// How much of its treble an echo keeps on each round.
constexpr float kBrightness = 0.55f;

class Delay {
public:
    explicit Delay(std::size_t frames) : m_samples(frames) {}

    float oldest() const { return m_samples[m_next]; }
    void push(float sample) {
        m_samples[m_next] = sample;
        if (++m_next == m_samples.size()) m_next = 0;
    }

private:
    std::vector<float> m_samples;
    std::size_t m_next = 0;
};

class Room {
public:
    explicit Room(float seconds) {
        for (const std::size_t frames : kBlurLengths) {
            m_blurs.emplace_back(frames);
        }
        for (const std::size_t frames : kEchoLengths) {
            const float kept =
                decibelsToGain(kDecayDecibels * static_cast<float>(frames) / (seconds * kSampleRate));
            m_echoes.push_back({Delay(frames), kept, std::sqrt(1 - kept * kept)});
        }
    }

    glm::vec2 respondTo(float sample) {
        constexpr auto kCount = static_cast<float>(kEchoLengths.size());
        const float input = blur(sample);
        float sum = 0;
        for (Echo& echo : m_echoes) {
            echo.returning += (echo.delay.oldest() * echo.kept - echo.returning) * kBrightness;
            sum += echo.returning;
        }
        glm::vec2 heard(0);
        for (std::size_t index = 0; index < m_echoes.size(); ++index) {
            Echo& echo = m_echoes[index];
            heard[index % 2] += index / 2 % 2 == 0 ? echo.returning : -echo.returning;
            // Reflecting about the mean shares each echo among all lines, and adds no energy.
            echo.delay.push(input * echo.fed + echo.returning - 2 * sum / kCount);
        }
        return heard / std::sqrt(kCount / 2);
    }

private:
    struct Echo {
        Delay delay;
        float kept;
        float fed;  ///< less in a room that rings longer, so that its level is the same
        float returning = 0;
    };

    float blur(float sample) {
        for (Delay& delay : m_blurs) {
            const float stored = sample + kBlur * delay.oldest();
            sample = delay.oldest() - kBlur * stored;
            delay.push(stored);
        }
        return sample;
    }

    std::vector<Delay> m_blurs;
    std::vector<Echo> m_echoes;
};

}  // namespace

void addReverb(Recording& sound, float amount, float seconds) {
    Room room(seconds);
    sound.resize(sound.size() + framesIn(seconds));
    for (glm::vec2& frame : sound) {
        frame += amount * room.respondTo((frame.x + frame.y) / 2);
    }
}

}  // namespace orvell::baker
