// Sound effects and one track of music, by resource name. Without an audio device everything is silently
// skipped.
#pragma once

#include <memory>
#include <string>

namespace orvell {

/// Use it on the engine's thread. A missing or damaged file gives one log line and no sound.
class AudioEngine {
public:
    /// Opens the audio device on first use.
    static AudioEngine& instance();
    /// Stops everything, releases the sounds and closes the device.
    static void shutDown();

    ~AudioEngine();

    bool hasDevice() const;

    // --- Effects

    /// False when the effect cannot be played.
    bool preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    /// Plays once, loading the file if need be. Gives an id for stopEffect, or 0 when nothing plays.
    /// When every voice is busy, the effect that has played longest gives way.
    unsigned playEffect(const std::string& name);
    void stopEffect(unsigned id);
    bool isEffectPlaying(unsigned id) const;
    /// Holds the effects that are playing now; later ones play.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // --- Music

    bool preloadMusic(const std::string& name);
    /// Starts from the beginning, in place of whatever was playing.
    void playMusic(const std::string& name, bool loop);
    /// Keeps the track loaded.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started, and neither stopped nor paused.
    bool isMusicPlaying() const;
    /// From 0 to 1.
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

private:
    struct Device;

    AudioEngine();

    std::unique_ptr<Device> m_device;
    float m_musicVolume = 1;
};

}  // namespace orvell
