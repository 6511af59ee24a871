// AppManager: the settings of this device.
#include "app/AppManager.h"
#include "engine/io/SettingsStore.h"

namespace orvell {
namespace {

// Each string is the key a value is stored under, so renaming one leaves the old value unread and
// its getter returns the default again.
constexpr const char* kSoundOn = "snd_on";
constexpr const char* kMusicOn = "music_on";
constexpr const char* kAgree = "agree";
constexpr const char* kReviewOk = "rvwk";
constexpr const char* kReviewPlayCnt = "reviewplay";
constexpr const char* kFullAdPoint = "FULLADPNT";
constexpr const char* kCloudRest = "clorest";
constexpr const char* kColorBlindOn = "color_on";
constexpr const char* kYoutubeShowOn = "ytbshwn";
constexpr const char* kVerIng = "vrfyxprded";
constexpr const char* kPlayCnt = "plcnt";
constexpr const char* kSavedPopEnd = "SVD_POP_END";
constexpr const char* kGameSpeed = "GMSPDIDX";
constexpr const char* kUuid = "UUID";
// These are followed by an index.
constexpr const char* kAchievementSent = "USERACHIV";
constexpr const char* kTutorialPlays = "TTRPLYCNT";

// getUUID returns this until setUUID has stored an id, so devices without a stored id share it,
// also in the reward request that connectDoor sends.
constexpr const char* kUnknownDeviceId = "0123456789012345";

SettingsStore& settings() {
    return SettingsStore::instance();
}

// Flushes after each write, so every setter built on this costs one flush. Keep such setters out
// of loops and per-frame code.
void storeBool(const std::string& key, bool value) {
    settings().setBool(key, value);
    settings().flush();
}

void storeInt(const std::string& key, int value) {
    settings().setInt(key, value);
    settings().flush();
}

}  // namespace

// With nothing stored yet, sound counts as on. playSoundEffect checks m_bSoundOn and not this
// stored value, so the two have to agree.
bool AppManager::getSoundOn() const {
    return settings().getBool(kSoundOn, true);
}

// The member is what playSoundEffect reads, so the change counts from the next effect on. Effects
// that are already playing are left alone.
void AppManager::setSoundOn(bool on) {
    m_bSoundOn = on;
    storeBool(kSoundOn, on);
}

// playBackgroundTrack asks this each time a track starts. With nothing stored yet, music counts as
// on.
bool AppManager::getMusicOn() const {
    return settings().getBool(kMusicOn, true);
}

// Only stores the choice. A track that is playing goes on until stopBackgroundTrack or the next
// playBackgroundTrack.
void AppManager::setMusicOn(bool on) {
    storeBool(kMusicOn, on);
}

bool AppManager::getAgree() const {
    return settings().getBool(kAgree);
}

void AppManager::setAgree(bool agreed) {
    storeBool(kAgree, agreed);
}

bool AppManager::getReviewOk() const {
    return settings().getBool(kReviewOk);
}

void AppManager::setReviewOk(bool ok) {
    storeBool(kReviewOk, ok);
}

int AppManager::getReviewPlayCnt() const {
    return settings().getInt(kReviewPlayCnt);
}

void AppManager::setReviewPlayCnt(int count) {
    storeInt(kReviewPlayCnt, count);
}

int AppManager::getFullAdPoint() const {
    return settings().getInt(kFullAdPoint);
}

void AppManager::setFullAdPoint(int points) {
    storeInt(kFullAdPoint, points);
}

bool AppManager::getCloudRest() {
    return settings().getBool(kCloudRest);
}

void AppManager::setCloudRest(bool reset) {
    storeBool(kCloudRest, reset);
}

// Not const, because it also copies the stored value into m_bColorBlind. Code that reads the
// member directly sees the stored choice only after this or the setter has run.
bool AppManager::getColorBlindOn() {
    m_bColorBlind = settings().getBool(kColorBlindOn);
    return m_bColorBlind;
}

void AppManager::setColorBlindOn(bool on) {
    m_bColorBlind = on;
    storeBool(kColorBlindOn, on);
}

bool AppManager::getYoutubeShowOn() const {
    return settings().getBool(kYoutubeShowOn);
}

void AppManager::setYoutubeShowOn(bool on) {
    storeBool(kYoutubeShowOn, on);
}

bool AppManager::getVerIng() const {
    return settings().getBool(kVerIng);
}

void AppManager::setVerIng(bool on) {
    storeBool(kVerIng, on);
}

int AppManager::getPlayCnt() const {
    return settings().getInt(kPlayCnt);
}

void AppManager::setPlayCnt(int count) {
    storeInt(kPlayCnt, count);
}

bool AppManager::getSavedPopEnd() const {
    return settings().getBool(kSavedPopEnd);
}

void AppManager::setSavedPopEnd(bool done) {
    storeBool(kSavedPopEnd, done);
}

int AppManager::getGameSpeed() const {
    return settings().getInt(kGameSpeed);
}

// Stores an index and not a speed. It is not range-checked here, so whoever uses it to look
// something up must know its bounds.
void AppManager::setGameSpeed(int index) {
    storeInt(kGameSpeed, index);
}

// The index is appended in decimal, so index 3 is read from "USERACHIV3". Renumbering achievements
// would attach the stored marks to the wrong ones.
bool AppManager::getAchivRegistered(int index) const {
    return settings().getBool(kAchievementSent + std::to_string(index));
}

void AppManager::setAchivRegistered(int index, bool registered) {
    storeBool(kAchievementSent + std::to_string(index), registered);
}

int AppManager::getTutorPlayCnt(int index) const {
    return settings().getInt(kTutorialPlays + std::to_string(index));
}

// Slot 0 holds the total. setTutorPlayCnt writes just the slot it is given, so a caller that
// counts a play must also write slot 0.
int AppManager::getTutorTotalPlayCnt() const {
    return getTutorPlayCnt(0);
}

void AppManager::setTutorPlayCnt(int index, int count) {
    storeInt(kTutorialPlays + std::to_string(index), count);
}

std::string AppManager::getUUID() const {
    return settings().getText(kUuid, kUnknownDeviceId);
}

// Flushes by itself, since the two store helpers above take no text.
void AppManager::setUUID(const std::string& id) {
    settings().setText(kUuid, id);
    settings().flush();
}

}  // namespace orvell
