// A picture that can be drawn.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Coverage.h"
#include "engine/render/GlObject.h"

namespace orvell {

enum class PixelFormat { Rgba8888, Rgba4444 };

/// It reaches OpenGL only when it is first drawn.
class Texture : public Ref {
public:
    static Texture* create(Bitmap bitmap, PixelFormat format = PixelFormat::Rgba8888) {
        return makeAutoreleased<Texture>(std::move(bitmap), format);
    }

    Texture(Bitmap bitmap, PixelFormat format);

    /// In pixels.
    Size size() const { return m_size; }
    PixelFormat format() const { return m_format; }

    // --- For the renderer

    /// False when its context is gone.
    bool bind();
    const Coverage* coverageOf(const Rect& region);

private:
    void upload();

    Size m_size;
    PixelFormat m_format;
    /// Empty once uploaded.
    Bitmap m_waiting;
    GlObject m_object;
    CoverageMap m_coverage;
};

}  // namespace orvell
