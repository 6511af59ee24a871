/*
 * Plays effects and music through SDL_mixer, loading a sound when it is first asked for and
 * keeping it until it is unloaded or the engine shuts down. The engine owns one Device, which
 * holds the open mixer, both sound caches and the table that ties effect ids to voices. An effect
 * goes from the cache to a voice that the Device picks, and gets an id by which later calls find
 * that voice again. Calls test for the Device first, so a machine without audio takes the same
 * paths and plays nothing.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace orvell {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 23 ms: short enough that a shot is heard as it is fired.
constexpr int kBufferSamples = 1024;
constexpr int kVoiceCount = 24;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

std::unique_ptr<AudioEngine>& sharedEngine() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

/// Sounds of one kind by name. A failure is remembered too, so that it is logged once.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& name) {
        // The entry goes in empty before the load, so a name that failed stays as null, and the
        // file is not tried again until remove() or clear() forgets it.
        const auto [entry, isNew] = m_sounds.try_emplace(name);
        if (isNew) entry->second.reset(load(name));
        return entry->second.get();
    }
    void remove(const std::string& name) { m_sounds.erase(name); }
    void clear() { m_sounds.clear(); }

private:
    struct Release {
        void operator()(Sound* sound) const { Free(sound); }
    };

    static Sound* load(const std::string& name) {
        const std::optional<std::string> path = files::findResource(name);
        if (!path) return nullptr;
        Sound* sound = Load(path->c_str());
        if (!sound) logError("Damaged sound: %s (%s)", name.c_str(), Mix_GetError());
        return sound;
    }

    std::map<std::string, std::unique_ptr<Sound, Release>> m_sounds;
};

}  // namespace

struct AudioEngine::Device {
    /// Null when there is no audio device.
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
            // No Device exists yet whose destructor could undo the SDL_InitSubSystem above, so it
            // is undone here.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kVoiceCount);
        return std::make_unique<Device>();
    }

    ~Device() {
        // Chunks and tracks must be freed while the mixer is still open. Left to themselves, the
        // members would be destroyed after this body, and so after Mix_CloseAudio.
        effects.clear();
        music.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A silent voice, or else the one that started first.
    int chooseVoice() const {
        for (int voice = 0; voice < kVoiceCount; ++voice) {
            // Mix_Playing counts a paused voice as playing, so a held effect is not mistaken for a
            // silent one.
            if (!Mix_Playing(voice)) return voice;
        }
        // Ids count upwards, so the smallest belongs to the earliest start: of voices with ids 30,
        // 7 and 12, the one with 7 is taken.
        return static_cast<int>(std::ranges::min_element(effectOfVoice) - effectOfVoice.begin());
    }

    std::optional<int> voiceOf(unsigned id) const {
        const auto found = std::ranges::find(effectOfVoice, id);
        // Unused voices hold 0, and playEffect returns 0 on failure, so without this test a failed
        // id would match an unused voice. An id whose voice has since been reused is no longer in
        // the table, so it cannot stop the newer effect.
        if (id == 0 || found == effectOfVoice.end()) return std::nullopt;
        return static_cast<int>(found - effectOfVoice.begin());
    }

    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    /// The id of the effect that each voice played last.
    std::array<unsigned, kVoiceCount> effectOfVoice{};
    unsigned lastEffectId = 0;
};

AudioEngine& AudioEngine::instance() {
    // std::make_unique cannot reach the private constructor. After shutDown() this builds a new
    // engine, and references taken before it are dangling.
    if (!sharedEngine()) sharedEngine().reset(new AudioEngine);
    return *sharedEngine();
}

void AudioEngine::shutDown() {
    sharedEngine().reset();
}

AudioEngine::AudioEngine() : m_device(Device::open()) {
    if (!m_device) logInfo("No audio device, so no sound: %s", SDL_GetError());
    setMusicVolume(m_musicVolume);
}

// Defined here because deleting m_device needs the complete Device, which the header only
// declares.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::hasDevice() const {
    return m_device != nullptr;
}

bool AudioEngine::preloadEffect(const std::string& name) {
    return m_device && m_device->effects.get(name);
}

void AudioEngine::unloadEffect(const std::string& name) {
    // SDL_mixer halts a voice that is still playing a chunk when the chunk is freed, so unloading
    // cuts the effect off.
    if (m_device) m_device->effects.remove(name);
}

unsigned AudioEngine::playEffect(const std::string& name) {
    Mix_Chunk* sound = m_device ? m_device->effects.get(name) : nullptr;
    if (!sound) return 0;
    const int voice = Mix_PlayChannel(m_device->chooseVoice(), sound, 0);
    if (voice < 0) return 0;
    // Counted only once the effect has started. The first id is 1, which leaves 0 to mean failure.
    return m_device->effectOfVoice[voice] = ++m_device->lastEffectId;
}

void AudioEngine::stopEffect(unsigned id) {
    if (!m_device) return;
    if (const std::optional<int> voice = m_device->voiceOf(id)) Mix_HaltChannel(*voice);
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    if (!m_device) return false;
    const std::optional<int> voice = m_device->voiceOf(id);
    // The table keeps the id after the effect has ended, so finding the voice is not enough.
    return voice && Mix_Playing(*voice) && !Mix_Paused(*voice);
}

void AudioEngine::pauseAllEffects() {
    if (m_device) Mix_Pause(kAllVoices);
}

void AudioEngine::resumeAllEffects() {
    if (m_device) Mix_Resume(kAllVoices);
}

void AudioEngine::stopAllEffects() {
    if (m_device) Mix_HaltChannel(kAllVoices);
}

bool AudioEngine::preloadMusic(const std::string& name) {
    return m_device && m_device->music.get(name);
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    stopMusic();
    // The old track has already been stopped, so a name that cannot be loaded leaves silence.
    if (Mix_Music* track = m_device ? m_device->music.get(name) : nullptr) {
        Mix_PlayMusic(track, loop ? kForever : 0);
    }
}

void AudioEngine::stopMusic() {
    if (m_device) Mix_HaltMusic();
}

void AudioEngine::pauseMusic() {
    if (m_device) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (m_device) Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() const {
    return m_device && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void AudioEngine::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // The mixer takes whole steps up to MIX_MAX_VOLUME, which is 128: 0.3 gives 38.4 and so 38.
    // The member keeps the exact fraction, even without a device.
    if (m_device) Mix_VolumeMusic(static_cast<int>(std::lround(m_musicVolume * MIX_MAX_VOLUME)));
}

}  // namespace orvell
