// The two programs as a user meets them: options, complaints, the driver's protocol and a real window.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "support/Driver.h"
#include "support/VirtualDisplay.h"

namespace orvell::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

const std::string kGame = ORVELL_BUILD_DIR "/orvell-cascade";

// The -u pairs stand before the program and unset the variables that could lead it to a display,
// so the outcome does not depend on the desktop the tests run on. Counting exactly one newline
// also fails a complaint that is followed by further log lines.
void expectOneLineOfComplaint(std::vector<std::string> options, const std::string& advice) {
    options.insert(options.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u",
                                     "XDG_RUNTIME_DIR", kGame});
    Process game(options);
    EXPECT_THAT(game.wait(), testing::AnyOf(1, 2)) << advice;
    EXPECT_THAT(game.log(), HasSubstr(advice));
    EXPECT_EQ(std::ranges::count(game.log(), '\n'), 1) << game.log();
}

TEST(Program, SaysInOneLineWhyItCannotRun) {
    const TempDir folder;
    const std::string data = folder.pathOf("data");
    const std::string notAFolder = folder.write("file", "");
    const std::string misspelt = folder.write("config.json", R"({"rewardHots": "example.org"})");

    expectOneLineOfComplaint({"--fullscreen"}, "--help");
    expectOneLineOfComplaint({"--size", "0x0"}, "540x960");
    expectOneLineOfComplaint({"--room", "nowhere:70000"}, "HOST:PORT");
    expectOneLineOfComplaint({"--data-dir", data, "--config", misspelt}, "rewardHots");
    expectOneLineOfComplaint({"--data-dir", notAFolder}, "--data-dir");
    // With a usable folder and no faulty option, the lack of a display is what remains to complain
    // about.
    expectOneLineOfComplaint({"--data-dir", data}, "a display");

    // This copy must stay alive through the next call, which has to find the data folder already
    // in use.
    const Driver firstCopy;
    expectOneLineOfComplaint({"--data-dir", firstCopy.data().path()}, "--data-dir");
}

TEST(Program, TheDriverRefusesBadCommandsAndGoesOn) {
    Driver game;
    for (const char* line :
         {"jump", "step", "step -1", "step 1 2", "wait soon", "tap 1", "tap nan 1", "seed 1.5",
          "start golf 0", "start stage 99999", "shot /nonexistent/frame.png"}) {
        const Json::Value reply = game.tryCommand(line);
        EXPECT_FALSE(reply["ok"].asBool()) << line;
        EXPECT_NE(reply["error"].asString(), "") << line;
    }
    // Still on the logo: none of the refused lines, not even the two start commands, moved the
    // game on.
    EXPECT_EQ(game.state()["screen"], "logo");
}

TEST(Program, TheSameScriptGivesTheSameGame) {
    // Each call starts a fresh driver, so nothing carries over from one run to the next. The whole
    // state is compared, and a value in it that varied between runs, such as a clock time, would
    // break the equality. The score check keeps two games in which nothing happened from passing
    // as equal.
    const auto play = [](int seed) {
        Driver game;
        game.command(formatText("seed %d", seed));
        game.command("start stage 40");
        game.command("autoplay 20");
        return game.state();
    };
    const Json::Value first = play(7);
    EXPECT_GT(first["play"]["score"].asInt(), 0);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

/// A virtual display, and a hand on its mouse.
class Desktop {
public:
    std::string display() const { return m_display.variable(); }

    void xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(arguments, {display()});
        EXPECT_EQ(tool.wait(), 0) << tool.log();
    }

    /// The window fills the display, so the picture is half size and starts 120 pixels from the left.
    void click(Vec2 design) const {
        // The design's y axis points up and the window's points down, hence the subtraction. The
        // design point {360, 384} becomes 120 + 180 = 300 across and 640 - 192 = 448 down.
        xdotool({"mousemove", formatText("%.0f", 120 + design.x / 2), formatText("%.0f", 640 - design.y / 2),
                 "click", "1"});
    }

private:
    VirtualDisplay m_display{"600x640"};
};

// Searches the whole log before acting, so text that is already there returns true without running
// the action. The deadline is in real time; when it passes, the result is false and the caller
// prints the log.
bool repeatUntilLogged(const Process& game, const std::string& text, const std::function<void()>& action) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (game.log().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        action();
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

TEST(Program, PlaysInAWindowAndSavesWhenTerminated) {
    const Desktop desktop;
    const TempDir data;
    Process game({kGame, "--data-dir", data.path(), "--language", "en", "--country", "US", "--size",
                  "600x640", "--verbose"},
                 {desktop.display(), "SDL_VIDEODRIVER=x11"});
    // The empty action makes this a plain wait: no click may reach the window before the stage is
    // open.
    ASSERT_TRUE(repeatUntilLogged(game, "PLAY_STAGE", [] {})) << game.log();

    // The same spot dismisses the tip and then, once the chain has rolled in, fires.
    ASSERT_TRUE(repeatUntilLogged(game, "sound SHOOT", [&] { desktop.click({360, 384}); })) << game.log();
    desktop.xdotool({"key", "Escape"});
    ASSERT_TRUE(repeatUntilLogged(game, "showMidAd", [] {})) << "Esc pauses\n" << game.log();

    // Read before the signal, so that a difference afterwards shows that the shutdown wrote the
    // save. The exit code of 0 shows that SIGTERM led to an orderly end and did not simply kill
    // the process.
    const std::string saveBefore = data.read("qvsave0.sav");
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.log();
    EXPECT_NE(data.read("qvsave0.sav"), saveBefore);
}

}  // namespace
}  // namespace orvell::test
