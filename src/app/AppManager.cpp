// AppManager: the singleton, its start-up and its end, the main layer and rewarded videos.
#include "app/AppManager.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/LoadingLayer.h"
#include "app/ResourceFolders.h"
#include "app/VarList.h"
#include "app/manager/Threads.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "toolkit/ToolkitHost.h"
#include "toolkit/net/ImageDownloader.h"
#include "toolkit/util/Bytes.h"
#include "toolkit/util/Random.h"

namespace orvell {
namespace {

constexpr float kMusicVolume = 0.5f;
// A burst of ten queued events takes about 0.2 seconds to go out, since each run of the timer
// dispatches one event.
constexpr float kMessageIntervalSeconds = 0.02f;

AppManager* s_instance = nullptr;
// Set by the purge, so that a late call during teardown gets null rather than a second manager.
bool s_purged = false;

/// Answers the toolkit's few questions from the manager.
class ManagerAsToolkitHost final : public ToolkitHost {
public:
    // The destructor withdraws the pointer installed here, so the toolkit is not left holding a
    // host that is gone.
    explicit ManagerAsToolkitHost(AppManager& manager) : m_manager(manager) { install(this); }
    ~ManagerAsToolkitHost() override { install(nullptr); }

    // Read afresh on each call, because this object is built before fitScreen() has worked out the
    // factors.
    Vec2 screenFitFactors() const override { return {m_manager.m_scaleFactorX, m_manager.m_scaleFactorY}; }
    void playButtonClick() override { m_manager.playSoundEffect("BTN_CLICK"); }
    void onImageDownloaded(const std::string& fileName) override { m_manager.addDownImgFiles(fileName); }

private:
    AppManager& m_manager;
};

/// A stage table begins with its number of records. 0 when there is no such table.
int readRecordCount(const std::string& table) {
    constexpr unsigned kCountSize = 4;
    const std::optional<std::string> bytes = files::readResource(table);
    // A table too short to hold its count is treated like a missing one, and a negative count such
    // as -5 becomes 0.
    if (!bytes || bytes->size() < kCountSize) return 0;
    return std::max(static_cast<int>(bytesToInt(bytes->data(), kCountSize)), 0);
}

bool isSceneRunning() {
    return Director::exists() && director().runningScene();
}

}  // namespace

// --- The singleton

AppManager* AppManager::sharedAppManager() {
    if (!s_instance && !s_purged) {
        // Stored first, because the start-up comes back here.
        s_instance = new AppManager;
        s_instance->init();
    }
    // Null after the purge. appManager() dereferences this result, so it must not be called then.
    return s_instance;
}

AppManager* AppManager::existing() {
    return s_instance;
}

void AppManager::purgeSharedAppManager() {
    // The order matters: new managers and messages are barred first, and the pointer is emptied
    // before the release. Code that runs from the destructor therefore finds no manager and cannot
    // make another.
    s_purged = true;
    setGameMessagesAccepted(false);
    if (AppManager* manager = std::exchange(s_instance, nullptr)) manager->release();
}

void AppManager::allowNewInstance() {
    s_purged = false;
    setGameMessagesAccepted(true);
}

// --- Start-up and end

AppManager::AppManager()
    : m_pAudioEngine(&AudioEngine::instance()),
      m_saveData(std::make_unique<SaveData>(*this)),
      m_saveInfoData(std::make_unique<SaveInfoData>()),
      m_myInfo(RefPtr<PlayerDataInfo>::adopt(new PlayerDataInfo)),
      m_oppInfo(RefPtr<PlayerDataInfo>::adopt(new PlayerDataInfo)),
      m_pMultiLeader(std::make_unique<bool>(false)),
      m_toolkitHost(std::make_unique<ManagerAsToolkitHost>(*this)),
      m_gameListeners{this},
      m_pauseThread(std::make_unique<QVPauseThread>()),
      m_startThread(std::make_unique<QVStartThread>()) {
    ImageDownloader::init();
    m_pAudioEngine->setMusicVolume(kMusicVolume);
}

AppManager::~AppManager() {
    // Done in the body, while the effect list and the other members still exist.
    soundUnLoad();
    ImageDownloader::destroy();
}

// Needs the director's view to be set beforehand. Without one, fitScreen() leaves both factors at
// 1 and registerShaders() adds nothing, and init() does not try again.
void AppManager::init() {
    fitScreen();
    setVerIng(false);
    readStageCounts();
    startClock();
    VarList::getInstance()->setInitVar();
    m_loadingLayer = LoadingLayer::create();
    soundLoad();
    stringLoad();
    qvutils::srand();

    openSaveFiles();
    m_myInfo->m_country = VarList::getInstance()->getSVR_VAR_Country();
    requestItemPriceData();
    setYoutubeShowOn(true);
    registerShaders();
    m_bColorBlind = getColorBlindOn();
    m_bSoundOn = getSoundOn();

    director().scheduler().schedule(this, &AppManager::tick, kStepSeconds);
    director().scheduler().schedule(this, &AppManager::gameMessageTimer, kMessageIntervalSeconds);
}

void AppManager::fitScreen() {
    const View* view = director().view();
    if (!view) return;
    const Size frame = view->frameSize();
    // Takes the smaller scale, so the whole design fits, then divides out the view's own stretch.
    // With a 100 by 200 design on a 200 by 300 frame, an exact-fit view scales by 2 and 1.5. The
    // fit is 1.5 and the factors are 0.75 and 1, so both axes end at 1.5.
    const float fit = std::min(frame.width / s_designSize.width, frame.height / s_designSize.height);
    m_scaleFactorX = fit / view->scaleX();
    m_scaleFactorY = fit / view->scaleY();
}

void AppManager::readStageCounts() {
    m_singleStageFileCnt = readRecordCount("raw/stage_all.dat");
    m_singleStageCnt = m_singleStageFileCnt;
    m_multiStageCnt = readRecordCount("raw/multi_all.dat");
    m_arcadeStageCnt = readRecordCount("raw/arcade_all.dat");
}

void AppManager::registerShaders() {
    if (!director().view()) return;
    constexpr const char* kVertexShader = "raw/vertex.vsh";
    shaderCache().add("flicker_shader", ShaderProgram::createFromFiles(kVertexShader, "raw/flickering.fsh"));
    shaderCache().add("color_shader",
                      ShaderProgram::createFromFiles(kVertexShader, "raw/coloradjustHSL.fsh"));
}

// --- Screens

QvLayer* AppManager::getMainLayer() const {
    return m_pMainLayer;
}

void AppManager::setMainLayer(QvLayer* layer) {
    // Held weakly: the manager does not keep the layer alive, and callers must expect null.
    m_pMainLayer = layer;
}

void AppManager::pauseMainLayer() {
    if (isSceneRunning() && m_pMainLayer) m_pMainLayer->onPause();
}

void AppManager::resumeMainLayer() {
    if (isSceneRunning() && m_pMainLayer) m_pMainLayer->onResume();
}

void AppManager::checkAndroidAgree(float) {
    // Polls a flag that the GameApp constructor lowers; until it is raised, the timer just keeps
    // running.
    if (!continueAndroidAgree) return;
    // Unscheduled before the scene is made, so the agreement screen is started once at most.
    director().scheduler().unschedule(this, &AppManager::checkAndroidAgree);
    if (Scene* scene = makeScene(screens().agreement)) director().runScene(scene);
}

// --- Rewarded videos

void AppManager::onChangeState(bool ready) {
    // Without a listener the change is dropped; only rewards are kept for later.
    if (m_rewardListener) m_rewardListener->onChangeState(ready);
}

void AppManager::onReward(int amount) {
    if (m_rewardListener) {
        m_rewardListener->onReward(amount);
        return;
    }
    // Added in 64 bits because the sum may not fit an int: 2,000,000,000 waiting plus 500,000,000
    // would overflow. The clamp then brings it within kMaxAmount either way before the cast.
    const std::int64_t total = std::int64_t{m_pendingReward} + amount;
    m_pendingReward =
        static_cast<int>(std::clamp<std::int64_t>(total, -SaveData::kMaxAmount, SaveData::kMaxAmount));
}

}  // namespace orvell
