// Effects and music, on SDL's dummy audio device and on none.
#include "engine/audio/AudioEngine.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace orvell::test {
namespace {

// Byte i is the value shifted right by 8 × i, cut to its low eight bits: 11025 is 0x2B11, so four
// bytes give 11 2B 00 00. The size must not exceed the width of unsigned, or the shift is
// undefined.
std::string littleEndian(unsigned value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

/// A minute of 8-bit mono, so that it is still playing however slowly a test runs.
std::string longWave() {
    // One byte a sample makes 60 × 11025 = 661,500 bytes. Unsigned 8-bit sound has its midpoint at
    // 0x80, so the minute is silent.
    constexpr unsigned kRate = 11025;
    const std::string samples(60 * kRate, '\x80');
    // In order: PCM, one channel, samples a second, bytes a second, bytes a frame, bits a sample.
    // The two rates are equal because a frame is one byte.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kRate, 4) +
                               littleEndian(kRate, 4) + littleEndian(1, 2) + littleEndian(8, 2);
    // A chunk is its name, the length of its body in four bytes, and the body. Odd bodies would
    // need a padding byte, but the lengths used here are even.
    const auto chunk = [](const char* name, const std::string& body) {
        return name + littleEndian(body.size(), 4) + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

class AudioEngineTest : public testing::Test {
protected:
    AudioEngineTest() {
        files::setResourceRoot(m_root.path());
        m_root.write("long.wav", longWave());
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    // The engine goes first, while the log sink and the sound files are still there. The sink
    // captures this fixture, so it must be cleared before m_log is gone. The driver is set back
    // for the tests that follow.
    ~AudioEngineTest() override {
        AudioEngine::shutDown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setLogSink({});
        files::reset();
    }

    TempDir m_root;
    std::vector<std::string> m_log;
};

TEST_F(AudioEngineTest, EffectsAreStoppedAndPausedOneByOneAndTheOldestGivesWay) {
    AudioEngine& audio = AudioEngine::instance();
    const unsigned stopped = audio.playEffect("long.wav");
    const unsigned oldest = audio.playEffect("long.wav");
    audio.stopEffect(stopped);
    EXPECT_FALSE(audio.isEffectPlaying(stopped));
    EXPECT_TRUE(audio.isEffectPlaying(oldest));

    audio.pauseAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(oldest));
    // An effect paused by pauseAllEffects still holds its place. A hundred new ones must each
    // start at once, which they can only do by pushing out older ones.
    unsigned newest = 0;
    for (int i = 0; i < 100; ++i) {
        newest = audio.playEffect("long.wav");
        ASSERT_TRUE(audio.isEffectPlaying(newest));
    }
    audio.resumeAllEffects();
    // Still silent after the resume, so the oldest was dropped and not merely paused.
    EXPECT_FALSE(audio.isEffectPlaying(oldest));

    audio.unloadEffect("long.wav");
    EXPECT_FALSE(audio.isEffectPlaying(newest));
}

TEST_F(AudioEngineTest, MusicResumesOnlyFromAPauseAndRestartsFromOne) {
    AudioEngine& audio = AudioEngine::instance();
    audio.playMusic("long.wav", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    // Starting music during a pause must clear the pause as well, or the new music would stay
    // silent.
    audio.pauseMusic();
    audio.playMusic("long.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());

    // Stopping leaves nothing to resume, unlike pausing.
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioEngineTest, ABadFileIsLoggedOnce) {
    m_root.write("damaged.wav", "RIFF and nothing more");
    // Each name is tried twice but logged once. Every try still answers 0, the number that stands
    // for no effect.
    for (const char* name : {"damaged.wav", "absent.wav", "damaged.wav", "absent.wav"}) {
        EXPECT_EQ(AudioEngine::instance().playEffect(name), 0u);
    }
    EXPECT_THAT(m_log,
                testing::ElementsAre(testing::HasSubstr("damaged.wav"), testing::HasSubstr("absent.wav")));
}

TEST_F(AudioEngineTest, WithoutADeviceEverythingIsSkipped) {
    // The driver is named before the engine is first asked for, so that it finds no device from
    // the start. A missing device is no error: the log stays empty.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioEngine& audio = AudioEngine::instance();
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.playEffect("long.wav"), 0u);
    audio.playMusic("long.wav", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(m_log, testing::IsEmpty());
}

}  // namespace
}  // namespace orvell::test
