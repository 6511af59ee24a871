/*
 * Opens an SDL window with an OpenGL ES 2 context, visible or hidden for off-screen drawing, and
 * converts between its coordinate systems. Both factories build a View and call open; if that
 * fails, the destructor releases whatever was acquired. The frame size given at creation fixes the
 * picture's shape, and letterbox fits that shape into the surface for drawing and into the window
 * for input.
 */
#include "engine/render/View.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GlObject.h"
#include "engine/render/PictureCodec.h"

namespace orvell {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// SDL reads these when it creates the window and context, so this must run before both.
void requestContext(const SurfaceFormat& format) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        // Both numbers: SDL's default minor version is 1, which X11 refuses for an ES context.
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.redBits},
        {SDL_GL_GREEN_SIZE, format.greenBits},
        {SDL_GL_BLUE_SIZE, format.blueBits},
        {SDL_GL_ALPHA_SIZE, format.alphaBits},
        {SDL_GL_DEPTH_SIZE, format.depthBits},
        {SDL_GL_STENCIL_SIZE, format.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, format.samples},
    };
    for (const auto& [attribute, value] : attributes) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

/// Without a display SDL may settle for a driver whose windows nobody can see.
bool fellBackToNoDisplay() {
    // Needs video to be started: before that SDL returns null here, which a string_view cannot
    // take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver set by hint or environment variable was chosen on purpose and is accepted.
    return (driver == kOffscreenDriver || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Size measure(SDL_Window* window, decltype(SDL_GetWindowSize) getSize) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The largest centred rectangle of `content`'s shape, in whole pixels.
Rect letterbox(Size content, Size surface) {
    // The smaller ratio fits both sides: 960 by 640 in 1280 by 720 gives min(1.333, 1.125), so
    // 1080 by 720 placed at (100, 0). Neither side of the content may be zero.
    const float scale = std::min(surface.width / content.width, surface.height / content.height);
    const float width = std::max(1.0f, std::round(content.width * scale));
    // At least one pixel, so a tiny surface gives no empty rectangle and windowToDesign does not
    // divide by zero.
    const float height = std::max(1.0f, std::round(content.height * scale));
    return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width,
            height};
}

}  // namespace

std::unique_ptr<View> View::createWindow(const std::string& title, Size size, SurfaceFormat format) {
    std::unique_ptr<View> view(new View(size, false));
    if (view->open(title, format)) return view;
    logError("cannot open a window (%s); run the game where there is a display with OpenGL ES 2",
             SDL_GetError());
    return nullptr;
}

std::unique_ptr<View> View::createOffscreen(Size size, SurfaceFormat format) {
    // Must come before open, because SDL picks its driver when video starts. The override priority
    // beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // Nobody reads the quit event that SDL would turn an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<View> view(new View(size, true));
    if (view->open("", format)) return view;
    logError("Cannot draw off-screen: %s", SDL_GetError());
    return nullptr;
}

bool View::open(const std::string& title, const SurfaceFormat& format) {
    // SDL_SetError returns -1, so the comparison yields false while the message stays for the
    // caller to log.
    if (m_frameSize.width < 1 || m_frameSize.height < 1) return SDL_SetError("the size is empty") == 0;
    // Remembered so that the destructor quits the subsystem only if this call started it.
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_videoStarted) return false;
    if (!m_offscreen && fellBackToNoDisplay()) return SDL_SetError("there is no display") == 0;

    requestContext(format);
    // Off-screen frames go to a framebuffer, which can change size; the window only carries the context.
    const Size size = m_offscreen ? Size{1, 1} : m_frameSize;
    // With high DPI allowed, the drawable may have more pixels than the window has units, which is
    // why surfaceSize and windowSize are measured apart.
    const Uint32 flags = m_offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_OPENGL | flags);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    return m_context != nullptr;
}

// Undoes open in reverse order and copes with one that stopped halfway. GL objects are abandoned
// while the context still exists, since they may outlive the view.
View::~View() {
    if (m_context) {
        GlObject::abandonAll();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    m_designSize = size;
    m_policy = policy;
}

// In pixels, for drawing; windowSize is in the units of SDL's mouse positions.
Size View::surfaceSize() const {
    return m_offscreen ? m_frameSize : measure(m_window, SDL_GL_GetDrawableSize);
}

Size View::windowSize() const {
    return m_offscreen ? m_frameSize : measure(m_window, SDL_GetWindowSize);
}

Rect View::viewport() const {
    return letterbox(m_frameSize, surfaceSize());
}

// Window y grows downwards and design y upwards, hence the flip. With a 960 by 640 frame, a 1280
// by 720 window and a 480 by 320 design, (640, 180) becomes (540 * 480 / 1080, 540 * 320 / 720) =
// (240, 240). A point in the bars lands outside the design: x = 10 gives -40.
Vec2 View::windowToDesign(Vec2 point) const {
    const Size window = windowSize();
    const Rect frame = letterbox(m_frameSize, window);
    const Size design = designSize();
    return {(point.x - frame.x) * design.width / frame.width,
            (window.height - point.y - frame.y) * design.height / frame.height};
}

void View::present() {
    // Off-screen frames live in a framebuffer, so there is nothing to swap.
    if (!m_offscreen) SDL_GL_SwapWindow(m_window);
}

void View::setIcon(const Bitmap& icon) {
    // SDL expects colours not multiplied by alpha. The surface below borrows this memory without
    // copying, so the vector must outlive it.
    std::vector<std::uint8_t> pixels = straightPixels(icon);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                           icon.width * Bitmap::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(surface);
}

}  // namespace orvell
