// A fuzz target: one kind of outside input, and the code that takes it. libFuzzer drives these for long
// (main.cpp), and the tests briefly (docs/testing.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "monkey/Dice.h"
#include "monkey/Playground.h"

namespace orvell::fuzz {

/// Each runs a game of its own, so there is one at a time.
class Target {
public:
    Target();
    virtual ~Target();

    /// Sound inputs to start from.
    virtual std::vector<std::string> seeds() = 0;
    /// Any bytes at all. Throws when the game breaks a promise without crashing.
    virtual void run(std::string_view input) = 0;

protected:
    /// Draws a frame now and then: drawing is far slower than all the rest.
    void drawSometimes();
    /// Its files win over the packaged resources.
    const test::TempDir& overlay() const { return m_overlay; }
    /// Launches the game unless it runs, and gets to the menu as a player would.
    void goToMenu();
    monkey::Playground& game() { return m_game; }

private:
    test::TempDir m_overlay;
    monkey::Playground m_game;
    int m_drawRequests = 0;
};

struct TargetKind {
    const char* name;
    std::unique_ptr<Target> (*make)();
};

std::unique_ptr<Target> makeTablesTarget();
std::unique_ptr<Target> makeSavesTarget();
std::unique_ptr<Target> makeMessagesTarget();
std::unique_ptr<Target> makeMoreGamesTarget();
std::unique_ptr<Target> makeSheetsTarget();
std::unique_ptr<Target> makeSkeletonsTarget();

constexpr TargetKind kTargets[] = {
    {"tables", makeTablesTarget},       {"saves", makeSavesTarget},   {"messages", makeMessagesTarget},
    {"moregames", makeMoreGamesTarget}, {"sheets", makeSheetsTarget}, {"skeletons", makeSkeletonsTarget},
};

// --- For inputs that are made of several pieces

/// Removes the first byte and gives it, from 0 to `count` - 1.
int takeChoice(std::string_view& input, int count);
/// Removes everything up to and including the first `separator`, and gives it without that.
std::string takePiece(std::string_view& input, std::string_view separator);

}  // namespace orvell::fuzz
