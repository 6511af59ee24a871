/*
 * Draws two textured quads over the whole design area with a minimal shader, as a reference cost
 * for a frame. The constructor builds the shader and both textures once, so that draw() pays only
 * for drawing. It goes through the game's own director and renderer, so the game must be launched
 * first.
 */
#include "bench/BareQuads.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "bench/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell::bench {
namespace {

constexpr const char* kVertexShader = R"(
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * a_position;
        v_texCoord = a_texCoord;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// Every channel gets the same level, alpha included, so `level` sets how far the quad covers what
// lies below.
Texture* screenOf(std::uint8_t level) {
    Bitmap bitmap = Bitmap::blank(static_cast<int>(kPhoneFrame.width), static_cast<int>(kPhoneFrame.height));
    std::ranges::fill(bitmap.pixels, level);
    return Texture::create(std::move(bitmap));
}

}  // namespace

BareQuads::BareQuads()
    : m_program(ShaderProgram::createFromSource(kVertexShader, kFragmentShader, "bare quads")),
      m_below(screenOf(kOpaque)),
      m_above(screenOf(kOpaque / 2)) {
    require(m_program.get() != nullptr, "the bare quads have no shader");
}

void BareQuads::draw() const {
    const auto [width, height] = director().designSize();
    // Texture v runs against y: 1 at y = 0 and 0 at the full height. The middle member stays empty
    // because the shader does not read it.
    const Quad screen{{{{0, 0}, {}, {0, 1}},
                       {{width, 0}, {}, {1, 1}},
                       {{width, height}, {}, {1, 0}},
                       {{0, height}, {}, {0, 0}}}};
    Renderer& renderer = director().renderer();
    renderer.drawQuad({m_below, m_program, BlendMode::Opaque}, screen);
    renderer.drawQuad({m_above, m_program, BlendMode::Normal}, screen);
    renderer.endFrame();
    // GL calls may return before the work is done; without this a timer around draw() would miss
    // part of it.
    glFinish();
}

}  // namespace orvell::bench
