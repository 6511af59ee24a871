/*
 * Sets up what the fuzz targets share: a game at its menu, running on an overlay folder of tiny
 * pictures, and two helpers that take pieces off the front of an input. The constructor fills the
 * overlay before goToMenu launches the game on it. Later calls to goToMenu reuse the running game.
 */
#include "fuzz/Target.h"

#include "engine/core/Log.h"
#include "engine/render/PictureCodec.h"
#include "engine/scene/Director.h"
#include "monkey/WayOut.h"

namespace orvell::fuzz {
namespace {

constexpr int kRequestsPerDraw = 8;
constexpr int kStandInPictures = 100;

}  // namespace

Target::Target() {
    // Every other input is damaged, and the game says so each time.
    setLogSink([](const std::string&) {});
    // Decoding the full-screen pictures would take most of the time.
    const std::string dot = encodePng(Bitmap::blank(2, 2));
    for (int number = 1; number <= kStandInPictures; ++number) {
        m_overlay.write(formatText("gamebg/ingame_bg_%d.webp", number), dot);
        m_overlay.write(formatText("path/path_%d.webp", number), dot);
    }
    goToMenu();
}

Target::~Target() {
    setLogSink({});
}

void Target::drawSometimes() {
    if (m_drawRequests++ % kRequestsPerDraw == 0) director().draw();
}

void Target::goToMenu() {
    monkey::Dice dice(1);
    // The search for the menu may end by quitting the game, so this launches and searches again
    // until one is left running.
    do {
        if (!m_game.isRunning()) {
            Options options;
            options.overlayDir = m_overlay.path();
            options.size = {90, 160};
            m_game.launch(options);
        }
        monkey::findWayToIdleMenu(m_game, dice);
    } while (!m_game.isRunning());
}

int takeChoice(std::string_view& input, int count) {
    if (input.empty()) return 0;
    const int choice = static_cast<unsigned char>(input.front()) % count;
    input.remove_prefix(1);
    return choice;
}

std::string takePiece(std::string_view& input, std::string_view separator) {
    const std::string piece(input.substr(0, input.find(separator)));
    // Without a separator the piece is the whole input, and min() stops the removal at its end.
    input.remove_prefix(std::min(input.size(), piece.size() + separator.size()));
    return piece;
}

}  // namespace orvell::fuzz
