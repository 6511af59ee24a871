// AppManager: sound effects by name, and the music.
#include <algorithm>

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

/// Effects that are not played again until this many seconds have passed.
constexpr struct {
    std::string_view name;
    float seconds;
} kThrottledEffects[] = {{"SND_GAME_BLOCK_REMOVE", 1.168f}, {"SND_GAME_BLOCK_MOVEEND", 0.193f}};

// Needs the exact name. An effect outside the table gets 0 and can be repeated at once.
float delayOf(std::string_view name) {
    for (const auto& effect : kThrottledEffects) {
        if (effect.name == name) return effect.seconds;
    }
    return 0;
}

std::string soundPath(const std::string& fileName) {
    return "mfx/" + fileName;
}

}  // namespace

// The flag is set before the list is read, so later calls return at once, even if the list could
// not be read. m_pAudioEngine must exist by then.
bool AppManager::soundLoad() {
    if (std::exchange(m_soundListRead, true)) return true;

    // Without this tick no cool-down would run out, and a throttled effect would play just once.
    director().scheduler().schedule(this, &AppManager::soundTimeElapse, kStepSeconds);
    const std::optional<Property> list = Property::load("raw/SoundEffects.plist");
    if (!list) return true;
    for (const PropertyEntry& entry : list->entries()) {
        const std::string path = soundPath(entry.value.text());
        m_pAudioEngine->preloadEffect(path);
        m_effects[entry.key] = {.path = path, .loaded = true, .delay = delayOf(entry.key)};
    }
    return true;
}

// Keeps the entries and their paths, marking them so that playSoundEffect refuses them. The result
// tells whether soundLoad has ever run.
bool AppManager::soundUnLoad() {
    for (auto& [name, effect] : m_effects) {
        effect.loaded = false;
        m_pAudioEngine->unloadEffect(effect.path);
    }
    return m_soundListRead;
}

// Returns 0 when nothing is played: the name is unknown, sound is off, or the effect is unloaded
// or cooling down. SND_GAME_BLOCK_MOVEEND sets a cool-down of 0.193, so a request 0.1 seconds
// later still finds about 0.093 left and is dropped.
unsigned AppManager::playSoundEffect(std::string_view name) {
    const auto entry = m_effects.find(name);
    if (entry == m_effects.end() || !m_bSoundOn) return 0;

    SoundEffect& effect = entry->second;
    if (!effect.loaded || effect.coolDown > 0) return 0;
    effect.coolDown = effect.delay;
    logInfo("sound %s", entry->first.c_str());
    return m_pAudioEngine->playEffect(effect.path);
}

void AppManager::stopSoundEffect(unsigned id) {
    m_pAudioEngine->stopEffect(id);
}

void AppManager::soundTimeElapse(float seconds) {
    for (auto& [name, effect] : m_effects) {
        // Stops at zero, so time that passes between plays is not saved up as a negative
        // cool-down.
        effect.coolDown = std::max(effect.coolDown - seconds, 0.0f);
    }
}

// The old track is stopped before the setting is checked, so with music off this call still
// silences it.
void AppManager::playBackgroundTrack(const std::string& fileName) {
    stopBackgroundTrack();
    if (getMusicOn()) m_pAudioEngine->playMusic(soundPath(fileName), true);
}

void AppManager::stopBackgroundTrack() {
    m_pAudioEngine->stopMusic();
}

void AppManager::soundResume() {
    m_pAudioEngine->resumeMusic();
}

void AppManager::vibrate(std::int64_t milliseconds) {
    vibrateJNI(milliseconds);
}

}  // namespace orvell
