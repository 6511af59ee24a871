// Off-screen pixels to draw into: 32-bit colour and a stencil.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/render/GlObject.h"

namespace orvell {

class Framebuffer {
public:
    /// Null, with a log line, when the driver refuses the size. The pixels start undefined.
    static std::unique_ptr<Framebuffer> create(Size pixels);

    Size size() const { return m_size; }
    unsigned name() const { return m_framebuffer.name(); }

private:
    bool allocate();

    Size m_size;
    GlObject m_color;
    GlObject m_stencil;
    GlObject m_framebuffer;
};

}  // namespace orvell
