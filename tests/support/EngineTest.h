// A fixture with a running engine: an off-screen view, an empty scene, and scratch folders for resources and
// saved files.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Events.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/TempDir.h"

namespace orvell {

void PrintTo(const Rgba& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);

}  // namespace orvell

namespace orvell::test {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kSolidWhite{255, 255, 255, 255};
/// What a pixel is when nothing was drawn on it.
constexpr Rgba kSolidBlack{0, 0, 0, 255};

/// Matches a colour within what rounding may change.
testing::Matcher<Rgba> looksLike(Rgba expected);

/// `color` has straight opacity, here and below.
Bitmap solidBitmap(int width, int height, Rgba color);
/// `area` counts from the top left.
void paint(Bitmap& bitmap, const Rect& area, Rgba color);

/// The view is 720 by 1280, one pixel to a design unit.
class EngineTest : public testing::Test {
protected:
    struct SheetFrame {
        std::string name;
        Size size{100, 100};
        Rgba color = kSolidWhite;
    };

    EngineTest();
    ~EngineTest() override;

    // --- Resources

    /// The resource root, and the writable folder.
    const TempDir& resources() const { return m_resources; }
    const TempDir& writable() const { return m_writable; }
    /// Makes the game's baked resources the root instead, with their texture key.
    void useBakedResources();

    /// Writes a loose picture. It is a PNG whatever its name, which the engine does not go by.
    void writePicture(const std::string& name, const Bitmap& bitmap) const;
    /// Writes `name`.plist and `name`.pvr.ccz, with the all-zero key.
    void writeSheet(const std::string& name, const std::vector<SheetFrame>& frames) const;
    /// Puts frames of plain colour straight into the frame cache.
    void addFrames(const std::vector<SheetFrame>& frames);

    // --- The stage

    /// The running scene.
    Scene* scene() const { return director().runningScene(); }
    /// Adds a node to the running scene.
    template <class T>
    T* show(T* node, Vec2 position) {
        node->setPosition(position);
        return show(node);
    }
    template <class T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    /// Each step releases what is only autoreleased.
    void step(int count = 1);
    void stepSeconds(float seconds);

    // --- Input. Each sends its events and runs a step for each.

    void press(Vec2 point, int id = 0);
    void moveTo(Vec2 point, int id = 0);
    void release(Vec2 point, int id = 0);
    void tap(Vec2 point);
    void pressBackKey();

    // --- Results

    /// Draws a frame.
    Bitmap capture();
    /// Draws a frame and gives the pixel at a design point.
    Rgba pixelAt(Vec2 point);
    /// The log's lines so far.
    const std::vector<std::string>& logLines() const { return m_log; }

private:
    void sendTouch(TouchPhase phase, Vec2 point, int id);

    TempDir m_resources;
    TempDir m_writable;
    std::vector<std::string> m_log;
};

}  // namespace orvell::test
