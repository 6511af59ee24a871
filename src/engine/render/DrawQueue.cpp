/*
 * Collects quads into runs that share a texture, program and blend mode, then draws each run with
 * a single OpenGL call. add() puts a quad into an earlier run where that cannot change the
 * picture, and otherwise opens a new one. flush() clears the target if a background was set, draws
 * the runs in order and leaves the queue empty. Programs and the alpha test are chosen at that
 * moment, so setAlphaThreshold() affects what is already queued. The constructor binds the buffers
 * and sets the vertex layout that the later draws rely on.
 */
#include "engine/render/DrawQueue.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

/// Well within what 16-bit indices can address.
constexpr std::size_t kMaxQuadsPerRun = 8192;
/// How far back a quad looks for a run to join. It bounds the cost of looking.
constexpr std::size_t kMaxQuadsPassed = 256;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must be in
// order around its edge.
constexpr GLushort kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

constexpr const char* kVertexShader = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

/// Medium precision cannot address every pixel of a large sheet.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_threshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

ShaderProgram* builtInProgram(const std::string& statements) {
    return ShaderProgram::createFromSource(
        kVertexShader, kFragmentPreamble + ("void main() {" + statements + "}"), "built-in shader");
}

// The pattern is the same for every run, so it is uploaded once. Quad 1 gives 4, 5, 6, 4, 6, 7,
// and the last of the 8192 quads ends at index 32767.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMaxQuadsPerRun; ++quad) {
        for (const GLushort corner : kQuadTriangles) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    return indices;
}

// The vertex buffer must be bound first, since OpenGL ties each attribute to the buffer bound at
// the time. Colour bytes are normalised, so 255 reaches the shader as 1.
void pointAttributes() {
    const auto point = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // NOLINTBEGIN(performance-no-int-to-ptr): OpenGL takes an offset into the buffer as a pointer.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
        // NOLINTEND(performance-no-int-to-ptr)
    };
    point(ShaderProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(ShaderProgram::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
}

void applyBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colours are already multiplied by their alpha, so the source is added in full in both modes.
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Rect boundsOf(const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, bottom, right - left, top - bottom};
}

void clearTarget(Rgba color) {
    // The background is premultiplied like everything drawn over it.
    const auto [red, green, blue, alpha] = premultiplied(color);
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

DrawQueue::DrawQueue()
    : m_spriteProgram(builtInProgram("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;")),
      m_colorProgram(builtInProgram("gl_FragColor = v_color;")),
      m_alphaTestProgram(builtInProgram("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;"
                                        "if (gl_FragColor.a <= u_threshold) discard;")),
      m_white(Texture::create({1, 1, {255, 255, 255, 255}})),
      m_vertexBuffer(GlObject::generate(GlObject::Kind::Buffer)),
      m_indexBuffer(GlObject::generate(GlObject::Kind::Buffer)) {
    const std::vector<GLushort> indices = quadIndices();
    // Both buffers stay bound, and draw() uploads and draws without binding them again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    pointAttributes();
    glDisable(GL_DITHER);
}

void DrawQueue::add(const Material& material, const Quad& quad) {
    if (Run* run = findRunToJoin(material, quad)) return run->quads.push_back(quad);
    m_runs.push_back({material.texture, material.program, material.blend, {quad}});
}

// Searches from the newest run backwards. A quad that joins an older run is drawn before the runs
// in between, so it must not overlap any quad in them. With runs A and B queued, another quad like
// A joins A only if it is clear of all of B.
DrawQueue::Run* DrawQueue::findRunToJoin(const Material& material, const Quad& quad) {
    const Rect bounds = boundsOf(quad);
    const auto overlaps = [&](const Quad& other) { return boundsOf(other).intersects(bounds); };
    std::size_t passed = 0;
    for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run) {
        const bool isAlike = run->texture == material.texture && run->program == material.program &&
                             run->blend == material.blend;
        // A full run ends the search, and the quad starts a new run behind it.
        if (isAlike) return run->quads.size() < kMaxQuadsPerRun ? &*run : nullptr;
        passed += run->quads.size();
        // The count is tested first, which spares the overlap test on a run that is too long
        // anyway.
        if (passed > kMaxQuadsPassed || std::ranges::any_of(run->quads, overlaps)) break;
    }
    return nullptr;
}

// Quads still waiting are dropped undrawn.
void DrawQueue::restart(std::optional<Rgba> background) {
    m_runs.clear();
    m_background = background;
}

void DrawQueue::flush(Size area) {
    if (m_background) clearTarget(*m_background);
    for (const Run& run : m_runs) {
        draw(run, area);
    }
    // This also forgets the background, so a second flush in the same frame draws over the first
    // instead of clearing it.
    restart(std::nullopt);
}

void DrawQueue::setAlphaThreshold(std::optional<float> threshold) {
    m_testsAlpha = threshold.has_value();
    if (threshold && m_alphaTestProgram) m_alphaTestProgram->setUniform("u_threshold", *threshold);
}

const ShaderProgram* DrawQueue::programFor(const Run& run) const {
    // The alpha test comes before a run's own program, which is therefore ignored while a
    // threshold is set.
    if (m_testsAlpha) return m_alphaTestProgram;
    if (run.program) return run.program;
    return run.texture ? m_spriteProgram : m_colorProgram;
}

void DrawQueue::draw(const Run& run, Size area) {
    const ShaderProgram* program = programFor(run);
    // Shader time follows the engine's fixed steps and not the wall clock.
    const float seconds = static_cast<float>(director().stepCount()) * kStepSeconds;
    // The white pixel stands in for a missing texture, so a program that samples one gets the
    // plain vertex colour. A run whose program or texture cannot be used is skipped and not
    // counted.
    if (!program || !program->use(area, seconds) || !(run.texture ? run.texture : m_white)->bind()) return;

    applyBlend(run.blend);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.quads.size() * sizeof(Quad)), run.quads.data(),
                 GL_STREAM_DRAW);
    // Six indices for each quad. The null pointer means the start of the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads.size() * std::size(kQuadTriangles)),
                   GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCallCount;
}

}  // namespace orvell
