/*
 * Carries the game from launch to shutdown. create() replaces any earlier application, and
 * onLaunch() then sets up the view, textures, search folders, manager and saves in an order where
 * later steps rely on earlier ones, before it starts the first screen. The destructor takes this
 * down with the screens first, because they still use the managers. Going to the background and
 * back pauses and resumes the director and the main layer, without ever making a manager for it.
 */
#include "app/GameApp.h"

#include "app/AppManager.h"
#include "app/Config.h"
#include "app/Language.h"
#include "app/ResourceFolders.h"
#include "app/VarList.h"
#include "app/bridge/EngineThread.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/SystemLabel.h"
#include "toolkit/net/BillLog.h"
#include "toolkit/util/Random.h"
#include "toolkit/util/Uuid.h"

namespace orvell {

// True from the end of a successful onLaunch() until the destructor starts.
std::atomic<bool> g_bAppInitEnd = false;
std::atomic<bool> g_pauseApp = false;
// AppManager::checkAndroidAgree() polls this. It is lowered for each new GameApp, so an old answer
// does not carry over.
std::atomic<bool> continueAndroidAgree = false;
std::atomic<bool> m_bIsKor = false;

namespace {

constexpr Size kFallbackWindowSize{896, 896};
/// Frames up to this size belong to devices that are short of memory.
constexpr Size kLowMemoryFrame{800, 480};
constexpr std::size_t kDeviceIdLength = 16;

GameApp* s_application = nullptr;

void setUpTextures(Size frame) {
    // Has to be set before loadResource() reads the first sprite sheet.
    textureCache().setArchiveKey(config().textureKey);
    if (frame.width <= kLowMemoryFrame.width && frame.height <= kLowMemoryFrame.height) {
        // Four bits a channel take half the memory of eight. Both sides must be within the limit:
        // 800 by 480 qualifies, 480 by 800 does not.
        textureCache().setDefaultAlphaFormat(PixelFormat::Rgba4444);
    }
}

void addSizeTierFolder(Size frame) {
    const ResourceFolder tier = sizeTierOf(frame);
    files::addSearchPath(tier.path);
    // Artwork made at half the design's height gives a content scale of 0.5.
    director().setContentScale(tier.size.height / s_designSize.height);
}

void applyDeviceLanguage() {
    const std::string language = VarList::getInstance()->getSVR_VAR_Language();
    SystemLabel::setLanguage(language);
    files::addSearchPath(languageOf(language).folder());
    // English comes last, as the fallback for files that the device language's folder lacks.
    files::addSearchPath(kEnglish.folder());
}

std::string newDeviceId() {
    const std::string uuid = M_Create_UUID();
    // Keeps the end of the text: 36 characters are cut at index 20, leaving the last 16. A shorter
    // text is used whole.
    return uuid.size() > kDeviceIdLength ? uuid.substr(uuid.size() - kDeviceIdLength) : uuid;
}

void countLaunch(AppManager& manager) {
    const int earlierLaunches = manager.getPlayCnt();
    // The id comes first: a launch that is cut short between the two is simply the first one again.
    if (earlierLaunches == 0) manager.setUUID(newDeviceId());
    // The count stops at the largest int, as adding one more would overflow.
    if (earlierLaunches < std::numeric_limits<int>::max()) manager.setPlayCnt(earlierLaunches + 1);
}

const Screens::Factory& chooseFirstScreen(const AppManager& manager) {
    // The check runs whichever screen comes first: the agreement screen goes by what it found.
    const bool needsConsent = screens().checkConsent && screens().checkConsent();
    // The agreement outranks consent: a Korean player who has not agreed sees it first, even when
    // consent is needed too.
    if (VarList::getInstance()->isKorean() && !manager.getAgree()) return screens().agreement;
    return needsConsent ? screens().consent : screens().logo;
}

}  // namespace

GameApp& GameApp::create(Screens screens) {
    // The old application must go before the new one is built, because its destructor purges the
    // managers and clears the screens that the new constructor sets.
    destroy();
    s_application = new GameApp(std::move(screens));
    return *s_application;
}

GameApp* GameApp::instance() {
    return s_application;
}

void GameApp::destroy() {
    // The pointer is emptied first, so instance() gives null while the destructor runs.
    delete std::exchange(s_application, nullptr);
}

GameApp::GameApp(Screens screens) {
    setScreens(std::move(screens));
    // Only lifts the bar left by an earlier purge; the manager itself is made during onLaunch().
    AppManager::allowNewInstance();
    setAppPhase(AppPhase::NotLaunched);
    continueAndroidAgree = false;
    g_pauseApp = false;
}

GameApp::~GameApp() {
    setAppPhase(AppPhase::Ended);
    g_bAppInitEnd = false;

    // Screens use the managers as they leave, so they go first.
    if (Director::exists()) director().releaseScenes();
    // Objects waiting in the pool may still call the managers when they are destroyed, so they are
    // released before the purge.
    drainAutoreleasePool();

    // Comes before the audio engine's shutdown, because the manager's destructor unloads its
    // sounds.
    AppManager::purgeSharedAppManager();
    VarList::purgeSharedVarLIst();
    if (screens().releasePromotionManagers) screens().releasePromotionManagers();
    AudioEngine::shutDown();
    HttpClient::shutDown();
    if (Director::exists()) director().end();
    if (screens().releaseConsentManager) screens().releaseConsentManager();
    // Last, since the release functions called above are taken from these screens.
    setScreens({});
}

SurfaceFormat GameApp::surfaceFormat() const {
    return {.depthBits = 24, .stencilBits = 8};
}

bool GameApp::onLaunch() {
    // A host may have supplied its own view; a window is made only if there is none.
    if (!director().view()) {
        std::unique_ptr<View> window = View::createWindow(kWindowTitle, kFallbackWindowSize, surfaceFormat());
        if (!window) return false;
        director().setView(std::move(window));
    }
    View& view = *director().view();
    setUpTextures(view.frameSize());
    // The manager's fitScreen() divides by the view's scales, so the design resolution has to be
    // set before the manager is made.
    view.setDesignResolution(s_designSize, ResolutionPolicy::ExactFit);
    qvutils::srand();
    addSizeTierFolder(view.frameSize());
    BillLog_Configure({.address = config().billingLogHost, .payloadMask = config().billingLogMask});

    // The manager's start-up asks the host for the language.
    AppManager& manager = appManager();
    applyDeviceLanguage();
    manager.loadResource(SHEETS_COMMON);
    countLaunch(manager);
    manager.createMissingSaveFiles();

    if (Scene* scene = makeScene(chooseFirstScreen(manager))) director().runScene(scene);
    g_bAppInitEnd = true;
    setAppPhase(AppPhase::Running);
    return true;
}

void GameApp::onEnterBackground() {
    g_pauseApp = true;
    director().stopAnimation();
    director().pause();

    AppManager* manager = AppManager::existing();
    // The director is paused by now even if there is no manager.
    if (!manager) return;
    manager->m_pAudioEngine->pauseMusic();
    manager->m_pAudioEngine->pauseAllEffects();
    manager->pauseMainLayer();
}

void GameApp::onEnterForeground() {
    director().resume();
    director().startAnimation();
    if (AppManager* manager = AppManager::existing()) manager->resumeMainLayer();
}

void GameApp::onScreenSizeChanged(int width, int height) {
    View* view = director().view();
    // A size below 1 is ignored, so the last usable frame stays.
    if (width < 1 || height < 1 || !view) return;
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    if (view->frameSize() == frame) return;
    view->setFrameSize(frame);
    view->setDesignResolution(s_designSize, ResolutionPolicy::ExactFit);
}

}  // namespace orvell
