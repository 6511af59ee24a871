// Bakes the sound effects, their list and the music from the scores in assets/sound/.
#include "baker/core/PropertyListWriter.h"
#include "baker/core/Steps.h"
#include "baker/sound/Score.h"
#include "baker/sources/Words.h"

namespace orvell::baker {
namespace {

const Path kInstrumentFile = "sound/instruments.json";
const Path kEffectFile = "sound/effects.json";
const Path kMusicFile = "sound/music.json";
const Path kSoundFolder = "mfx";

/// Calls `work` with each entry of a source, and blames a failure on that entry.
void forEachEntry(Job& job, const Path& source,
                  const std::function<void(const std::string& name, const Recipe&)>& work) {
    blaming(source, [&] { followEach(job.readJson(source), work); });
}

std::string fileNameOf(const std::string& name) {
    return toLowerCase(name) + ".wav";
}

/// Gives the name of the file written for each score.
Json::Value bakeScores(Job& job, const Path& source, const Instruments& instruments) {
    Json::Value files(Json::objectValue);
    forEachEntry(job, source, [&](const std::string& name, const Recipe& score) {
        job.write(kSoundFolder / fileNameOf(name), encodeWav(perform(score, instruments)));
        files[name] = fileNameOf(name);
    });
    return files;
}

void bakeSound(Job& job) {
    Instruments instruments;
    forEachEntry(job, kInstrumentFile,
                 [&](const std::string& name, const Recipe& recipe) { instruments.emplace(name, recipe); });
    job.write("raw/SoundEffects.plist", toPropertyList(bakeScores(job, kEffectFile, instruments)));
    bakeScores(job, kMusicFile, instruments);
}

const Step kSound("sound", "synthesises the sound effects and the music", bakeSound);

}  // namespace
}  // namespace orvell::baker
