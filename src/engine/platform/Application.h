// The application's life cycle, as a host drives it.
#pragma once

namespace orvell {

/// Bit depths that the application wants of its drawing surface.
struct SurfaceFormat {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
    int samples = 0;
};

/// The game derives from this. A host calls every operation on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    /// Sets the game up and runs its first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// The frame's new size in pixels.
    virtual void onScreenSizeChanged(int width, int height) = 0;
};

}  // namespace orvell
