/*
 * Builds a running engine around each test and takes it down afterwards, with helpers that make
 * pictures, send input and read back what was drawn. The constructor installs the log sink, points
 * the file layer at the two scratch folders and only then creates the view and the scene. An input
 * helper queues one event and steps the director before it returns, so a test can check the
 * outcome on its next line. Pictures go either into the scratch resource folder or straight into
 * the frame cache, and the reading helpers draw afresh first.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"

namespace orvell {

// GoogleTest finds these printers by argument-dependent lookup, so they belong in the namespace of
// the types they print, not in orvell::test.
void PrintTo(const Rgba& color, std::ostream* out) {
    *out << formatText("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << formatText("(%g, %g)", point.x, point.y);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << formatText("%g x %g", size.width, size.height);
}

}  // namespace orvell

namespace orvell::test {
namespace {

constexpr Size kViewSize{720, 1280};
// The largest difference allowed in one channel: an expected 128 accepts 125 to 131.
constexpr int kChannelTolerance = 3;

// Every channel must be close by itself, opacity included. With the empty description, gMock words
// the failure message from the matcher's name and its parameter.
MATCHER_P(IsCloseTo, expected, "") {
    const auto close = [](int a, int b) { return std::abs(a - b) <= kChannelTolerance; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) &&
           close(arg.a, expected.a);
}

// Fractions are cut off, so a size of 10.5 by 20 gives 10 by 20 pixels.
Bitmap blankOfSize(Size size) {
    return Bitmap::blank(static_cast<int>(size.width), static_cast<int>(size.height));
}

}  // namespace

testing::Matcher<Rgba> looksLike(Rgba expected) {
    return IsCloseTo(expected);
}

Bitmap solidBitmap(int width, int height, Rgba color) {
    Bitmap bitmap = Bitmap::blank(width, height);
    paint(bitmap, {0, 0, static_cast<float>(width), static_cast<float>(height)}, color);
    return bitmap;
}

// Overwrites the pixels instead of blending, and stores the colour premultiplied. The right and
// bottom edges are exclusive: x = 2 with width 3 fills columns 2, 3 and 4. The area must lie
// inside the bitmap, since at() checks an index against the whole buffer and not against the row.
void paint(Bitmap& bitmap, const Rect& area, Rgba color) {
    const auto [red, green, blue, alpha] = premultiplied(color);
    for (auto y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); ++y) {
        for (auto x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); ++x) {
            // Rows follow each other without gaps: in a bitmap 10 wide, the pixel at x = 3, y = 2
            // has index 23, which is then multiplied by the bytes per pixel.
            std::ranges::copy(
                std::array{red, green, blue, alpha},
                &bitmap.pixels.at(std::size_t{Bitmap::kBytesPerPixel} * (y * bitmap.width + x)));
        }
    }
}

EngineTest::EngineTest() {
    // This comes first so that whatever the setup below logs is kept too.
    setLogSink([this](const std::string& line) { m_log.push_back(line); });
    files::reset();
    files::setResourceRoot(m_resources.path());
    files::setWritableFolder(m_writable.path());

    auto view = View::createOffscreen(kViewSize);
    if (!view) {
        // A constructor that throws never gets its destructor run, so the sink, which captures
        // this object, has to be removed here.
        setLogSink({});
        throw std::runtime_error(m_log.back());
    }
    view->setDesignResolution(kViewSize, ResolutionPolicy::ExactFit);
    director().setView(std::move(view));
    textureCache().setDeterministic(true);
    director().runScene(Scene::create());
    step();
}

// The director goes first, while the sink and the scratch folders are still there, so lines logged
// during the shutdown also reach the output of a failed test. The folders are members and are
// deleted after this body.
EngineTest::~EngineTest() {
    Director::shutDown();
    setLogSink({});
    files::reset();
    if (HasFailure()) {
        for (const std::string& line : m_log) {
            std::cerr << "log: " << line << '\n';
        }
    }
}

void EngineTest::useBakedResources() {
    files::setResourceRoot(ORVELL_BUILD_DIR "/assets");
    const auto settings = json::parse(files::read(ORVELL_SOURCE_DIR "/assets/settings.json").value());
    TextureKey key;
    for (int word = 0; word < static_cast<int>(key.size()); ++word) {
        // Read as 64-bit because a key word may use all 32 bits, and one above 2147483647 would
        // not fit a signed int.
        key[word] = static_cast<std::uint32_t>(
            json::asInt64(json::element(json::member(settings.value(), "textureKey"), word)));
    }
    textureCache().setArchiveKey(key);
}

void EngineTest::writePicture(const std::string& name, const Bitmap& bitmap) const {
    m_resources.write(name, encodePng(bitmap));
}

// Lays the frames out in one row, with two pixels of padding around each. Two frames of 100 by 100
// land at x = 2 and x = 104, both at y = 2, in a texture of 206 by 104. Without frames the texture
// is just 2 by 2.
void EngineTest::writeSheet(const std::string& name, const std::vector<SheetFrame>& frames) const {
    constexpr float kPadding = 2;
    std::vector<Rect> rects;
    Size size{kPadding, kPadding};
    for (const SheetFrame& frame : frames) {
        // The width so far already ends in padding, so it is also the left edge of the next frame.
        rects.push_back({size.width, kPadding, frame.size.width, frame.size.height});
        size = {rects.back().maxX() + kPadding, std::max(size.height, rects.back().maxY() + kPadding)};
    }

    Bitmap texture = blankOfSize(size);
    std::string entries;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        paint(texture, rects[i], frames[i].color);
        entries += formatText("<key>%s</key><string>%g %g %g %g</string>", frames[i].name.c_str(), rects[i].x,
                              rects[i].y, rects[i].width, rects[i].height);
    }
    m_resources.write(name + ".pvr.ccz", encodeTextureArchive(texture, {}));
    // The plist names its texture without the folder: "ui/buttons" refers to "buttons.pvr.ccz".
    // For a name without a slash, rfind() gives npos, and adding 1 wraps it to 0, which keeps the
    // whole name.
    m_resources.write(name + ".plist", formatText("<plist><dict><key>texture</key><string>%s.pvr.ccz</string>"
                                                  "<key>frames</key><dict>%s</dict></dict></plist>",
                                                  name.substr(name.rfind('/') + 1).c_str(), entries.c_str()));
}

// Each frame gets a texture of its own, exactly its size, so no files, padding or archive are
// involved.
void EngineTest::addFrames(const std::vector<SheetFrame>& frames) {
    for (const SheetFrame& frame : frames) {
        Bitmap bitmap = blankOfSize(frame.size);
        paint(bitmap, Rect::ofSize(frame.size), frame.color);
        spriteFrameCache().addFrame(frame.name, SpriteFrame::create(Texture::create(std::move(bitmap))));
    }
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) {
        director().step();
    }
}

void EngineTest::stepSeconds(float seconds) {
    // Rounded to the nearest step, because a float product may fall just short of a whole number
    // and would lose a step if cut off. Less than half a step runs nothing.
    step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

// Stepping after every event keeps a press and its release out of the same step; a tap therefore
// takes two steps.
void EngineTest::sendTouch(TouchPhase phase, Vec2 point, int id) {
    director().input().queueTouches(phase, {{id, point}});
    step();
}

void EngineTest::press(Vec2 point, int id) {
    sendTouch(TouchPhase::Began, point, id);
}

void EngineTest::moveTo(Vec2 point, int id) {
    sendTouch(TouchPhase::Moved, point, id);
}

void EngineTest::release(Vec2 point, int id) {
    sendTouch(TouchPhase::Ended, point, id);
}

void EngineTest::tap(Vec2 point) {
    press(point);
    release(point);
}

void EngineTest::pressBackKey() {
    for (const bool pressed : {true, false}) {
        director().input().queueKey(KeyCode::Back, pressed);
        step();
    }
}

Bitmap EngineTest::capture() {
    director().draw();
    return director().renderer().readFrame();
}

Rgba EngineTest::pixelAt(Vec2 point) {
    director().draw();
    const View& view = *director().view();
    std::array<std::uint8_t, Bitmap::kBytesPerPixel> pixel{};
    // Scales the design point to view pixels and drops the fraction. At the fixture's scale of 1
    // the numbers stay as they are; at a scale of 2, (10, 20) would read pixel (20, 40).
    director().renderer().readPixels(static_cast<int>(point.x * view.scaleX()),
                                     static_cast<int>(point.y * view.scaleY()), 1, 1, pixel.data());
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace orvell::test
