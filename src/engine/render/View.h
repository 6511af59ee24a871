// What the game draws into: a window or an off-screen surface, with its OpenGL ES 2 context.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace orvell {

struct Bitmap;

/// How the design area is mapped to the frame. Exact fit stretches each axis on its own.
enum class ResolutionPolicy { Unknown, ExactFit };

/// Three sizes meet here. The game lays itself out in the design size, which is stretched to the frame (the
/// phone's screen, in pixels). A window shows the frame as large as fits, centred between black bars.
/// There is one view at a time.
class View {
public:
    /// A resizable window whose frame starts at `size`. Null, with a log line, when there is no display.
    static std::unique_ptr<View> createWindow(const std::string& title, Size size, SurfaceFormat format = {});
    /// Needs no display. Null, with a log line, when there is no OpenGL ES driver.
    static std::unique_ptr<View> createOffscreen(Size size, SurfaceFormat format = {});

    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Size frameSize() const { return m_frameSize; }
    /// Leaves the window's own size alone.
    void setFrameSize(Size size) { m_frameSize = size; }

    /// The frame size until a design resolution is set.
    Size designSize() const { return m_policy == ResolutionPolicy::Unknown ? m_frameSize : m_designSize; }
    ResolutionPolicy resolutionPolicy() const { return m_policy; }
    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// Frame pixels per design unit.
    float scaleX() const { return m_frameSize.width / designSize().width; }
    float scaleY() const { return m_frameSize.height / designSize().height; }

    bool isOffscreen() const { return m_offscreen; }
    /// The pixels that can be drawn to: the window's, or the frame's when off-screen.
    Size surfaceSize() const;
    /// Where the frame lies on the surface, in whole pixels from the bottom left.
    Rect viewport() const;
    /// From a mouse position (y down). A point on the bars lands outside the design area.
    Vec2 windowToDesign(Vec2 point) const;

    /// Shows the frame that was drawn.
    void present();
    void setIcon(const Bitmap& icon);
    SDL_Window* window() const { return m_window; }

private:
    View(Size size, bool offscreen) : m_frameSize(size), m_offscreen(offscreen) {}

    bool open(const std::string& title, const SurfaceFormat& format);
    Size windowSize() const;

    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::Unknown;
    bool m_offscreen;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace orvell
