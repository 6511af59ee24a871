// The running game with the desktop's services around it. The window and the driver are two faces of this.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/Application.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/FolderLock.h"
#include "host/desktop/Options.h"

namespace orvell {

class View;

/// The screen that the game believes it has.
constexpr Size kPhoneFrame{720, 1280};

/// There is one at a time.
class DesktopHost {
public:
    /// Gives the view to draw into, or null after saying why there is none.
    using ViewFactory = std::function<std::unique_ptr<View>(const SurfaceFormat&)>;

    /// Launches the game. Null, after a log line that says what to do, when it cannot run.
    static std::unique_ptr<DesktopHost> launch(Options options, const ViewFactory& makeView,
                                               HostHooks hooks = {});
    /// Off-screen, with sheets arriving at fixed steps: the same input always gives the same game.
    static std::unique_ptr<DesktopHost> launchOffscreen(const Options& options, HostHooks hooks = {});

    /// Saves, as going to the background does, and shuts the engine down.
    ~DesktopHost();

    void step();
    /// Both do nothing when the game is there already.
    void enterBackground();
    void enterForeground();

private:
    DesktopHost() = default;

    bool openDataFolder(const std::string& folder);
    void reportWriteFailures();

    std::unique_ptr<FolderLock> m_lock;
    std::unique_ptr<DesktopServices> m_services;
    /// Null until it has launched.
    Application* m_game = nullptr;
    bool m_inBackground = false;
    int m_reportedWriteFailures = 0;
};

}  // namespace orvell
