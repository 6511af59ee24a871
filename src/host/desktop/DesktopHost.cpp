/*
 * Starts, steps and shuts down the game together with its desktop services. launch goes from the
 * environment inwards: defaults, resources, settings and the data folder first, then the game, its
 * view and its services, giving up with null at the first failure. From then on each step advances
 * the game service, reports failed writes and advances the director. The destructor works for a
 * half-launched host too and saves only when m_game was set.
 */
#include "host/desktop/DesktopHost.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>

#include "app/Config.h"
#include "app/GameApp.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/Natives.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "entry/GameScreens.h"
#include "frontend/promotion/PromotionNatives.h"
#include "host/desktop/services/Toast.h"

namespace orvell {
namespace {

namespace fs = std::filesystem;

/// Left to itself the allocator soon keeps freed pictures for reuse, and holds tens of megabytes that way.
void giveLargeBlocksBack() {
#ifdef M_MMAP_THRESHOLD
    // An explicit threshold also stops glibc from raising it as large blocks are freed. Blocks of
    // 1 MiB and more are then mapped on their own and returned to the system when freed.
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

/// Beside the program in a build folder, or under share/ once installed.
bool findResources(const Options& options) {
    // With an error code read_symlink does not throw. On failure the path is empty, and both
    // candidates are looked up from the current directory.
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& folder : {programFolder / "assets", programFolder / ORVELL_INSTALLED_RESOURCES}) {
        if (!files::exists(folder / "raw/settings.json")) continue;
        files::setResourceRoot(folder.lexically_normal());
        if (!options.overlayDir.empty()) files::addOverlayRoot(options.overlayDir);
        return true;
    }
    logError("the game's resources are not in %s/assets; ./run.sh bakes them", programFolder.c_str());
    return false;
}

bool readSettings(const std::string& configFile) {
    if (const auto problem = loadConfig()) {
        logError("the packaged settings are damaged (%s); build the game again", problem->c_str());
        return false;
    }
    if (configFile.empty()) return true;
    const auto text = files::read(configFile);
    // Both branches end as an optional text. Empty means the settings were taken over, while an
    // unreadable file counts as a problem like any other and stops the launch.
    const auto problem = text ? overrideConfig(*text) : "it cannot be read";
    if (problem) logError("mend %s or leave --config out: %s", configFile.c_str(), problem->c_str());
    return !problem;
}

void offerMoreGames(const Options& options) {
    constexpr int kColumnLayout = 1;
    if (config().moreGamesUrl.empty()) return;
    natives::NativeMoreSet("AOS_PACKAGE", "webp", options.country, kPackageName, config().moreGamesUrl,
                           kColumnLayout, 0);
}

}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::launch(Options options, const ViewFactory& makeView,
                                                 HostHooks hooks) {
    giveLargeBlocksBack();
    setLogVerbose(options.verbose);
    // Must run before openDataFolder, which refuses an empty folder name. This is also why options
    // is taken by value.
    applyUserDefaults(options);
    std::unique_ptr<DesktopHost> host(new DesktopHost);
    if (!findResources(options) || !readSettings(options.configFile) ||
        !host->openDataFolder(options.dataDir)) {
        return nullptr;
    }

    GameApp& game = GameApp::create(gameScreens());
    director().setView(makeView(game.surfaceFormat()));
    if (!director().view()) return nullptr;

    host->m_services = std::make_unique<DesktopServices>(options, std::move(hooks));
    // Installed before onLaunch, so that static calls made while the game launches are already
    // answered.
    setStaticCallHandler(host->m_services.get());
    if (!game.onLaunch()) return nullptr;
    // Set only once onLaunch has succeeded. Until then the destructor skips enterBackground, which
    // would call into a game that never launched.
    host->m_game = &game;
    host->m_services->gameService().restoreSignIn();
    offerMoreGames(options);
    // The first scene comes on stage at the end of a step.
    host->step();
    return host;
}

std::unique_ptr<DesktopHost> DesktopHost::launchOffscreen(const Options& options, HostHooks hooks) {
    const auto makeView = [&](const SurfaceFormat& format) {
        return View::createOffscreen(options.size.value_or(kPhoneFrame), format);
    };
    std::unique_ptr<DesktopHost> host = launch(options, makeView, std::move(hooks));
    if (host) textureCache().setDeterministic(true);
    return host;
}

DesktopHost::~DesktopHost() {
    // Going to the background comes first, while the game, the director and the call handler are
    // all still there. The members are released after this body, and m_lock last of them because
    // it is declared first, so the folder stays locked through the final save.
    if (m_game) enterBackground();
    GameApp::destroy();
    Director::shutDown();
    setStaticCallHandler(nullptr);
    files::reset();
}

bool DesktopHost::openDataFolder(const std::string& folder) {
    // FolderLock opens the folder for reading and does not count a failed open as held elsewhere,
    // so missing rights have to be caught here.
    if (folder.empty() || !files::setWritableFolder(folder) ||
        access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        logError("cannot keep saves in \"%s\"; name another folder with --data-dir", folder.c_str());
        return false;
    }
    m_lock = std::make_unique<FolderLock>(folder);
    if (m_lock->isHeldElsewhere()) {
        logError("another copy is using %s; give this one a folder of its own with --data-dir",
                 folder.c_str());
        return false;
    }
    // Only after the lock is held, since an unfinished write might otherwise belong to another
    // running copy.
    files::removeUnfinishedWrites();
    // Failures counted before this point become the baseline and raise no toast.
    m_reportedWriteFailures = files::failedWriteCount();
    return true;
}

void DesktopHost::step() {
    m_services->gameService().step(!m_inBackground);
    // Runs before the director, so a write that fails during director().step() is reported one
    // step later.
    reportWriteFailures();
    director().step();
}

/// A player who starts the game from a desktop icon never sees the log.
void DesktopHost::reportWriteFailures() {
    const int failures = files::failedWriteCount();
    // Several failures between two steps share one toast: a count going from 2 to 4 shows it once,
    // and staying at 4 shows nothing more.
    if (std::exchange(m_reportedWriteFailures, failures) != failures) {
        showToast(hostText("cannot_write"), ToastLength::Long);
    }
}

void DesktopHost::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    // A drag under way would otherwise stay open if its release never arrives.
    director().input().queueCancelAll();
    m_game->onEnterBackground();
}

void DesktopHost::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    m_game->onEnterForeground();
    natives::NativeSetSoundResume();
}

}  // namespace orvell
