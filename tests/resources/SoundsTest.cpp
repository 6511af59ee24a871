// The baked effects and music, measured for the faults that a listener would notice.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <set>
#include <span>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

/// One channel, with full scale at 1.
using Samples = std::vector<double>;

// Samples per second, so kRate / 10 is a tenth of a second, or 4410 samples, and kRate / 25 is 40
// ms, or 1764.
constexpr int kRate = 44100;
// The music is scaled by this wherever it is set against the effects.
constexpr double kMusicVolume = 0.5;
const std::string kMusic = "mfx/1.wav";

// Keys of raw/SoundEffects.plist, through which fileOf() finds each one's file.
const char* const kEffectNames[] = {"BTN_CLICK",
                                    "POP_WARN",
                                    "SHOOT",
                                    "ITEM_FIRESHOOT",
                                    "ITEM_ARROWSHOOT",
                                    "ITEM_SAMECOLOR",
                                    "BALL_INSERT_COLLIDE",
                                    "BALL_EXPLODE",
                                    "COMBO_1",
                                    "COMBO_2",
                                    "COMBO_3_OVER",
                                    "ITEM_CREATE",
                                    "ITEM_REVERSE",
                                    "ITEM_SLOW",
                                    "ITEM_PAUSE",
                                    "ITEM_BOMB",
                                    "ITEM_CLICK_SAMECOLOR",
                                    "ROLLIN",
                                    "CLEAR_ROLLEND",
                                    "SND_GAME_MESSAGEOUT",
                                    "ITEM_CLICK_FIRE3",
                                    "GAMEOVER_LOSE",
                                    "CLEAR_WIN"};

// Expects a 44-byte header and then frames of two 16-bit samples, of which it takes the first. A
// file that cannot be read gives no samples, which the callers' checks of the length turn into a
// failure.
Samples leftChannelOf(const std::string& file) {
    constexpr std::size_t kHeaderBytes = 44;
    constexpr std::size_t kFrameBytes = 4;
    const std::string bytes = files::read(ORVELL_BUILD_DIR "/assets/" + file).value_or("");
    Samples samples;
    // An incomplete frame at the end is dropped: 50 bytes hold one frame, and the last 2 are
    // ignored.
    for (std::size_t at = kHeaderBytes; at + kFrameBytes <= bytes.size(); at += kFrameBytes) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        // Maps -32768 to -1 and 32767 to just under 1.
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

// The largest distance from zero on either side: 0.5 for {-0.5, 0.3}. The samples must not be
// empty, as minmax() has no result then. For levels, which are never negative, it is simply the
// highest.
double peakOf(std::span<const double> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// The root of the mean square: {0.3, -0.4} gives sqrt(0.25 / 2), about 0.35. Without samples it
// would divide zero by zero.
double levelOf(std::span<const double> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// The level of each whole stretch of `length` samples.
std::vector<double> levelsOf(std::span<const double> samples, std::size_t length) {
    std::vector<double> levels;
    // A remainder shorter than `length` is left out: 10000 samples in stretches of 4410 give two
    // levels.
    for (; samples.size() >= length; samples = samples.subspan(length)) {
        levels.push_back(levelOf(samples.first(length)));
    }
    return levels;
}

double meanOf(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

/// From each sample to the next. Applied twice, it leaves little of a tone and all of a click.
Samples stepsOf(const Samples& samples) {
    Samples steps(samples.size());
    std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
    // adjacent_difference() begins with a copy of the first sample, which is not a step: {1, 4, 9}
    // gives {1, 3, 5}, and {3, 5} is returned. There must be at least one sample.
    return {steps.begin() + 1, steps.end()};
}

/// The frequency around which the sound's energy lies.
double brightnessOf(const Samples& samples) {
    // In a sine of frequency f the steps are about 2 * pi * f / kRate times as strong as the
    // sound, and this solves for f. At 441 Hz the ratio is about 0.063, which leads back to 441.
    // Silence has no brightness, as its level of 0 is the divisor.
    return levelOf(stepsOf(samples)) / levelOf(samples) * kRate / (2 * std::numbers::pi);
}

class BakedSounds : public EngineTest {
protected:
    BakedSounds() { useBakedResources(); }

    static std::string fileOf(const std::string& effect) {
        return "mfx/" + Property::load("raw/SoundEffects.plist").value()[effect].text();
    }
    static Samples effect(const std::string& name) { return leftChannelOf(fileOf(name)); }
};

TEST_F(BakedSounds, EveryEffectIsItsOwnCleanSoundAboveTheMusic) {
    const double musicLevel = kMusicVolume * levelOf(leftChannelOf(kMusic));
    std::set<Samples> heard;
    for (const char* name : kEffectNames) {
        SCOPED_TRACE(name);
        const Samples samples = effect(name);
        // Must come first and must stop the test: the stretches of a tenth of a second, the first
        // 40 ms and the last 100 samples below all rely on this length.
        ASSERT_GT(samples.size(), kRate / 10u);
        EXPECT_TRUE(heard.insert(samples).second) << "a copy of another effect";
        // Compares the loudest tenth of a second, not the whole, so that a long fading tail does
        // not count against an effect.
        EXPECT_GT(peakOf(levelsOf(samples, kRate / 10)), 1.5 * musicLevel);
        EXPECT_GT(peakOf(std::span(samples).first(kRate / 25)), 0.01) << "it lags behind what causes it";
        EXPECT_LT(peakOf(samples), 0.6) << "it leaves no room for other sounds";
        EXPECT_LT(brightnessOf(samples), 2500) << "harsh";
        EXPECT_NEAR(meanOf(samples), 0, 1e-4);
        EXPECT_LT(peakOf(std::span(samples).first(2)), 0.002) << "it starts with a click";
        EXPECT_LT(peakOf(std::span(samples).last(100)), 0.0005) << "it is cut off";
    }
}

TEST_F(BakedSounds, CombosRise) {
    // Brightness stands in for pitch. Each combo must lie a fifth above the one before, so the
    // third is more than 1.44 times the first.
    EXPECT_GT(brightnessOf(effect("COMBO_2")), 1.2 * brightnessOf(effect("COMBO_1")));
    EXPECT_GT(brightnessOf(effect("COMBO_3_OVER")), 1.2 * brightnessOf(effect("COMBO_2")));
}

TEST_F(BakedSounds, TheBusiestMomentOfPlayDoesNotClip) {
    Samples mix(kRate);
    for (const char* name : {"BALL_INSERT_COLLIDE", "BALL_EXPLODE", "COMBO_3_OVER", "ITEM_BOMB"}) {
        Samples samples = effect(name);
        // Cuts or pads each effect with silence to the one second of the mix, as transform() pairs
        // the samples one by one.
        samples.resize(mix.size());
        std::ranges::transform(mix, samples, mix.begin(), std::plus());
    }
    // Assumes the worst, that both peaks coincide: 0.6 for the effects and 0.7 for the music give
    // 0.6 + 0.5 * 0.7 = 0.95, which still fits.
    EXPECT_LT(peakOf(mix) + kMusicVolume * peakOf(leftChannelOf(kMusic)), 1);
}

TEST_F(BakedSounds, TheMusicIsALongEvenLoopWithoutASeam) {
    const Samples music = leftChannelOf(kMusic);
    ASSERT_GE(music.size(), 60u * kRate);
    EXPECT_NEAR(meanOf(music), 0, 1e-4);
    // One level for each whole second, so a short pause between notes does not count as a soft
    // passage.
    const auto [softest, loudest] = std::ranges::minmax(levelsOf(music, kRate));
    EXPECT_GT(softest, 0.01);
    EXPECT_LT(loudest, 5 * softest);

    constexpr int kAround = 200;
    const Samples before(music.end() - kAround, music.end());
    const Samples after(music.begin(), music.begin() + kAround);
    // The last two samples and the first two, as they meet when the music repeats. Taking steps
    // twice leaves two values, and both span the join. They are measured against the roughness of
    // the 200 samples before it, so a lively ending allows a livelier join.
    const Samples seam = {before[kAround - 2], before[kAround - 1], after[0], after[1]};
    const auto roughnessOf = [](const Samples& samples) { return peakOf(stepsOf(stepsOf(samples))); };
    EXPECT_LE(roughnessOf(seam), 2 * roughnessOf(before));
    EXPECT_GT(levelOf(before), softest / 4) << "it fades out instead of running on";
}

}  // namespace
}  // namespace orvell::test
