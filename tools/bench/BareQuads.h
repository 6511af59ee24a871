// The yardstick for a frame: the least that a background and a picture over it can cost on this machine.
#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace orvell::bench {

/// Two screen-sized textures, the second blended over the first, by a shader that only samples them.
class BareQuads {
public:
    BareQuads();

    /// Draws over the last frame, without clearing it, and waits for the last pixel.
    void draw() const;

private:
    RefPtr<ShaderProgram> m_program;
    RefPtr<Texture> m_below;
    RefPtr<Texture> m_above;
};

}  // namespace orvell::bench
