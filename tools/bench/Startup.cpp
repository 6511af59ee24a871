/*
 * Starts the built game as a child process and times it up to the log line that reports the first
 * frame. Launches and the installed save meet in one temporary data folder, so installSave() has
 * to run before the launch that is to find the save.
 */
#include "bench/Startup.h"

#include <chrono>
#include <csignal>
#include <filesystem>

#include "app/AppManager.h"
#include "host/desktop/Window.h"

namespace orvell::bench {

double Startup::timeLaunch() const {
    const auto start = std::chrono::steady_clock::now();
    // The shell hands the log to this side as it is written.
    test::Process game(
        {"sh", "-c", R"(exec "$0" "$@" 2>&1)", ORVELL_BUILD_DIR "/orvell-cascade", "--verbose", "--language",
         "en_US", "--country", "US", "--data-dir", m_home.pathOf("data")},
        {m_display.variable(), "SDL_VIDEODRIVER=x11", "XDG_CACHE_HOME=" + m_home.pathOf("cache")});
    std::string log;
    const auto readLine = [&] {
        const std::optional<std::string> line = game.readLine();
        if (line) log += *line + '\n';
        return line.has_value();
    };
    while (log.find(kFirstFrameNote) == std::string::npos) {
        const bool isRunning = readLine();
        require(isRunning, "the game ended before its first frame:\n" + log);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    game.signal(SIGTERM);
    // Reading on until the output ends puts the shutdown's lines into the message below, should
    // the exit code not be 0.
    while (readLine()) {
    }
    require(game.wait() == 0, "the game did not end cleanly:\n" + log);
    return elapsed.count();
}

void Startup::installSave(int stageCount) const {
    namespace fs = std::filesystem;
    Game game;
    game.playThrough(stageCount);
    require(appManager().saveSaveData(), "the save cannot be written");
    // An earlier launch may have left files there, and without overwrite_existing the copy would
    // fail on a clash.
    fs::copy(game.dataFolder(), m_home.pathOf("data"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace orvell::bench
