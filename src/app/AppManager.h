// The application-wide manager: what every screen shares. Each subject has its own file in manager/.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Listeners.h"
#include "app/PlayerDataInfo.h"
#include "app/save/SaveData.h"
#include "app/save/SaveInfoData.h"
#include "app/save/StageCounts.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "toolkit/util/Calendar.h"

namespace Json {
class Value;
}

namespace orvell {

class AudioEngine;
class LoadingLayer;
class QVPauseThread;
class QVStartThread;
class QvLayer;
class SkeletonAnimation;
class SkeletonData;
class SpriteFrame;
class Texture;
class ToolkitHost;
struct HttpResponse;

/// The one piece of music.
constexpr const char* kMusicTrack = "1.wav";

/// Sprite sheets that load together. They are never unloaded.
enum SHEET_SET { SHEETS_COMMON = 0, SHEETS_MENU = 1, SHEETS_PLAY = 2, SHEETS_ALL = 3 };

/// It lives from launch until after the last screen has left the stage. Use it on the engine's thread.
/// The stage counts (m_singleStageCnt and its kin) come from StageCounts.
class AppManager final : public Ref, public QvPlayGameListener, public StageCounts {
public:
    /// Made and started on first use. Null after the purge.
    static AppManager* sharedAppManager();
    /// The manager if there is one now; never makes it.
    static AppManager* existing();
    static void purgeSharedAppManager();
    /// Undoes the finality of the purge, for a new GameApp in the same process.
    static void allowNewInstance();

    // --- The screen

    /// They keep the picture's shape on a stretched frame. Full-screen backdrops scale by their inverses.
    float m_scaleFactorX = 1;
    float m_scaleFactorY = 1;

    /// The menu or the play screen, which hears of pauses; null between screens.
    QvLayer* getMainLayer() const;
    void setMainLayer(QvLayer* layer);
    /// They tell the main layer, if a scene is running.
    void pauseMainLayer();
    void resumeMainLayer();

    /// Whether that screen exists. The screens keep these themselves.
    bool m_bMenuScene = false;
    bool m_bPlayScene = false;

    /// A timer that shows the agreement screen once the host has said to continue.
    void checkAndroidAgree(float seconds);

    // --- Sprite sheets and skeletons

    RefPtr<LoadingLayer> m_loadingLayer;

    /// Loads a SHEET_SET: the common one at once, the others in the background, one texture after another.
    void loadResource(int set);
    /// Takes the texture of sheet `index` of a set, null if it failed to load, and asks for the next one.
    void pvrPlistImageAsyncCallback(Texture* texture, int set, std::size_t index);
    /// Whether all sheets of the set last asked for have arrived.
    bool checkLoadResourceEnd() const;

    /// A new, autoreleased animation node. The skeleton is read once, at the scale of the first call.
    /// When its files are missing or damaged the node shows nothing.
    SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                      float scale = 1);
    /// Forgets the skeletons. Nodes that are still alive keep theirs.
    void cleanupCache();
    /// The frames named by `pattern`, whose "%d" or "%02d" counts from `first`. Missing ones are skipped.
    std::vector<RefPtr<SpriteFrame>> getAnimation(const char* pattern, int count, int first);

    /// Records an image that was downloaded into the writable folder.
    void addDownImgFiles(const std::string& fileName);
    /// Deletes the recorded images, and the record.
    void checkDownImgFiles();

    // --- Texts

    /// Reads the device language's two text files, once.
    bool stringLoad();
    /// Empty when there is no such key. A "|" in a text stands for a line break.
    std::string getstringDataStr(const std::string& key) const;
    /// The same, with each "|" made a line break.
    std::string getMultilineText(const std::string& key) const;
    /// Valid as long as the manager.
    const char* getstringData(const std::string& key) const;
    /// Looks the key up in that property list instead, reading it afresh.
    std::string getstringData(const std::string& fileName, const std::string& key) const;

    // --- Sound

    AudioEngine* m_pAudioEngine = nullptr;

    /// Reads the sound list and preloads its effects, once.
    bool soundLoad();
    bool soundUnLoad();
    /// Plays an effect of the sound list, such as "BTN_CLICK". Gives its id, or 0 when nothing plays.
    unsigned playSoundEffect(std::string_view name);
    void stopSoundEffect(unsigned id);
    /// Stops the music and, if music is on, loops this file of "mfx/".
    void playBackgroundTrack(const std::string& fileName);
    void stopBackgroundTrack();
    void soundResume();
    void soundTimeElapse(float seconds);
    void vibrate(std::int64_t milliseconds);

    // --- Settings of this device. A value is on disk when its setter returns.

    bool getSoundOn() const;
    void setSoundOn(bool on);
    bool getMusicOn() const;
    void setMusicOn(bool on);
    /// The terms were accepted.
    bool getAgree() const;
    void setAgree(bool agreed);
    bool getReviewOk() const;
    void setReviewOk(bool ok);
    /// Rounds counted toward the review request.
    int getReviewPlayCnt() const;
    void setReviewPlayCnt(int count);
    /// Points toward the next full-screen advertisement.
    int getFullAdPoint() const;
    void setFullAdPoint(int points);
    /// The host's own flag. Safe on any thread.
    static bool getCloudRest();
    static void setCloudRest(bool reset);
    bool getColorBlindOn();
    void setColorBlindOn(bool on);
    /// The menu shows the video-channel button rather than the social one.
    bool getYoutubeShowOn() const;
    void setYoutubeShowOn(bool on);
    bool getVerIng() const;
    void setVerIng(bool on);
    bool getAchivRegistered(int index) const;
    void setAchivRegistered(int index, bool registered);
    /// The number of launches: 1 during the first.
    int getPlayCnt() const;
    void setPlayCnt(int count);
    int getTutorPlayCnt(int index) const;
    int getTutorTotalPlayCnt() const;
    void setTutorPlayCnt(int index, int count);
    /// The device id, made at the first launch.
    std::string getUUID() const;
    void setUUID(const std::string& id);
    /// The cloud-save question has been dealt with.
    bool getSavedPopEnd() const;
    void setSavedPopEnd(bool done);
    int getGameSpeed() const;
    void setGameSpeed(int index);

    /// The two settings that are read on every step.
    bool m_bSoundOn = true;
    bool m_bColorBlind = false;

    // --- Saves (docs/save-format.md)

    /// Replaced by initSaveData(), so do not keep the pointer.
    std::unique_ptr<SaveData> m_saveData;
    std::unique_ptr<SaveInfoData> m_saveInfoData;
    int m_saveSlot = 0;
    /// The login name of the current slot.
    std::string m_userName;

    /// Raises the save index and writes the file. On failure it logs, and the old file stays.
    bool saveSaveData();
    bool saveSaveDataInfo();
    /// Raises the save index and sends the save to the cloud. Write the file first.
    void syncSavedGameData();
    /// Both: for changes that matter enough to send. False when the file could not be written.
    bool saveAndSync();

    /// False when there is no readable file. One that is there but unreadable is kept under another name.
    bool loadSaveData();
    bool loadSaveDataInfo();
    /// The text of a slot's file; empty when there is none.
    std::string loadSaveDataIndex(int slot) const;
    /// Replaces the save by a new player's, in memory. The payments credited to the old one stay recorded.
    void initSaveData();
    /// At launch: writes a fresh profile and a fresh save, each only if start-up found none to keep.
    void createMissingSaveFiles();
    /// Takes the login name, and the cloud's copy if it is newer; then saves and sends the result back.
    void checkSaveFileIdName(const std::string& loginName, const std::string& saveText);

    /// Scrambles or unscrambles in place: the two are the same operation.
    static void encBytes(char* data, int length);
    static void decBytes(char* data, int length) { encBytes(data, length); }
    static std::string hexStr2(const unsigned char* bytes, int count);
    static std::vector<unsigned char> decodeHexString(std::string_view text);

    // --- The clock and the daily login

    /// The local time of start-up read as UTC, plus the time that the game has run since.
    std::int64_t m_curTimeMs = 0;
    /// Its calendar fields, as of the last refreshTime().
    _timeData m_curTime{};
    /// The menu has run checkLogIn() in this process.
    bool m_bLoginChecked = false;

    void tick(float seconds);
    void setSvrTimeMs(std::int64_t seconds);
    _timeData* refreshTime();
    _timeData getTime() { return *refreshTime(); }

    /// True, having recorded and saved the login, when today is later than the last login's day.
    bool checkLogIn();
    /// Makes the daily gift available again, once for each day.
    void changeDay(const _timeData* today);
    std::int64_t getLoginTime() const { return m_saveData->getLoginTime(); }
    void setLoginTime(std::int64_t time) { m_saveData->setLoginTime(time); }
    /// Marks the daily gift as taken.
    void getDayGift() { m_saveData->setDayGetend(true); }
    /// More than 45 minutes have passed since the item-zero time.
    bool checkItemZeroTime();
    /// Whether a's date is earlier, or later, than b's.
    static bool checkLogOnTimeOldDay(const _timeData* a, const _timeData* b);
    static bool checkLogOnTimeDiffDay(const _timeData* a, const _timeData* b);

    // --- The game service

    bool m_bLogin = false;
    /// An invitation arrived. The menu clears the flag when it answers.
    bool m_bLoginInvited = false;
    bool m_bInvited = false;
    /// While set, events wait in the queue.
    bool m_bMsgHold = false;

    /// Listeners hear of each event in the order they were added; the manager is always the first.
    void addQvPlayGameListener(QvPlayGameListener* listener);
    void removeQvPlayGameListener(QvPlayGameListener* listener);
    const std::vector<QvPlayGameListener*>& getQvPlayGameListener() const { return m_gameListeners; }
    void setQvPlayGameListener(std::vector<QvPlayGameListener*> list) { m_gameListeners = std::move(list); }

    /// Queues an event. Safe on any thread, with or without a manager.
    static void setGameMessage(std::string text);
    /// Dispatches the oldest queued event, and drops its queued duplicates.
    void gameMessageTimer(float seconds);
    /// Dispatches one event. A text that is not a known event reaches nobody.
    void QvPlayGameMessageEnd(const std::string& text);

    void onLoginSuccess() override;
    void onLoginInvited() override;
    void onInvited() override;
    void onMessage(const std::string& text) override;
    void onSetData(const std::string& text) override;

    // --- Versus

    /// The "ver" of the record that two players exchange.
    static constexpr int kRecordVersion = 1;

    RefPtr<PlayerDataInfo> m_myInfo;
    RefPtr<PlayerDataInfo> m_oppInfo;
    /// This side leads the game. Never null.
    std::unique_ptr<bool> m_pMultiLeader;
    /// The menu looks for an opponent again when it is next entered.
    bool m_bReSearch = false;

    /// Sends this player's record to the opponent, and acknowledges the opponent's.
    void sendMyWinLose();
    void sendGetOppDataAck();

    // --- Store prices, which land in VarList

    /// The store has answered.
    bool m_bItemPriceSet = false;

    void requestItemPriceData();
    /// From a JSON object of price texts by product id.
    void setItemPriceData(const std::string& text);
    /// From price texts in product order, separated by "|".
    void setItemPriceDataIos(const std::string& text);

    // --- Rewarded videos

    RewardListener* m_rewardListener = nullptr;
    /// Rubies that arrived while there was no listener. The menu pays them out.
    int m_pendingReward = 0;

    void onChangeState(bool ready);
    void onReward(int amount);

    // --- The maker's web service. A request that fails, or has no host to go to, calls nothing back.

    using ResponseCallback = Callback<void(const HttpResponse&)>;

    /// The rubies of the last reward reply.
    int m_giftRuby = 0;
    std::string m_couponCode;
    /// Of the last accepted coupon: 0 to 4 for A to E, or -1.
    int m_couponGrade = -1;
    /// Of the last coupon reply: 0 when accepted, else its error number.
    int m_couponResult = 0;

    /// Claims this device's reward. The reply is credited and saved, and then `onEnd` runs, once.
    void connectDoor(Callback<void()> onEnd);
    void setQVDoorEndCallback(Callback<void()> onEnd) { m_doorEndCallback = std::move(onEnd); }
    void connectDoorEnd(const HttpResponse& response);
    /// Redeems m_couponCode in the same way.
    void connectCoupon(Callback<void()> onEnd);
    void setQVCouponEndCallback(Callback<void()> onEnd) { m_couponEndCallback = std::move(onEnd); }
    void connectCouponEnd(const HttpResponse& response);

    /// Posts a form. `userData` comes back as the tag of the response's request.
    void conSvrData(const std::string& url, const std::string& body, ResponseCallback onResponse,
                    const std::string& userData);
    void conSvr(const std::string& url, const std::string& body, ResponseCallback onResponse);

    /// A value's styled text, encrypted and base64-coded; and back. Empty on failure.
    static std::string makeJsonData(const Json::Value& value);
    static std::string decriptJsonData(const std::string& text);

    // --- Background threads, which have no work on any host so far

    bool m_bNoticeStarted = false;
    bool m_bNoticeDone = false;

    bool startPauseThread();
    void stopPauseThread();
    void startNotice();
    void readNotice(float seconds);

private:
    struct SoundEffect {
        std::string path;
        bool loaded = false;
        /// The pause that must follow each play, and what is left of it, in seconds.
        float delay = 0;
        float coolDown = 0;
    };

    AppManager();
    ~AppManager() override;

    void init();
    void fitScreen();
    void readStageCounts();
    void startClock();
    void registerShaders();

    void loadSheetInBackground(int set, std::size_t index);

    void openSaveFiles();
    void selectSaveSlot();
    void checkSaveName();
    std::string findSaveOfUser();
    enum class Origin { ThisDevice, Cloud };
    /// Takes another save's progress, but keeps this device's record of credited payments, and adds those of
    /// a text that was written here.
    SaveData::ReadResult adoptSaveText(std::string_view text, Origin origin);
    void copyVersusRecord();

    template <class Operation>
    void tellListeners(Operation operation);
    static void setGameMessagesAccepted(bool accepted);

    void grantRubies(int amount);

    WeakPtr<QvLayer> m_pMainLayer;
    std::unique_ptr<ToolkitHost> m_toolkitHost;
    int m_loadResourceSet = SHEETS_COMMON;
    std::unordered_map<std::string, RefPtr<SkeletonData>> m_skeletonCache;

    bool m_textsLoaded = false;
    std::unordered_map<std::string, std::string> m_stringMap;
    bool m_soundListRead = false;
    std::map<std::string, SoundEffect, std::less<>> m_effects;

    bool m_hasProfile = false;
    bool m_hasSave = false;

    std::vector<QvPlayGameListener*> m_gameListeners;
    Callback<void()> m_doorEndCallback;
    Callback<void()> m_couponEndCallback;

    std::unique_ptr<QVPauseThread> m_pauseThread;
    std::unique_ptr<QVStartThread> m_startThread;
};

/// Shorthands for code that runs while the game does.
inline AppManager& appManager() {
    return *AppManager::sharedAppManager();
}
inline SaveData& currentSave() {
    return *appManager().m_saveData;
}

}  // namespace orvell
