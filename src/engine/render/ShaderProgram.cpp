/*
 * Turns GLSL text into linked programs and applies them with their uniforms when the renderer
 * asks. Both factories meet in build, which compiles the two stages, fixes the attribute
 * locations, links, and hands the finished GL object to a ShaderProgram. Uniform values stay in a
 * map on the CPU side and are sent again on every use, so setting one needs no current program. A
 * failure at any stage ends in null.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

constexpr std::size_t kMaxComplaintLength = 400;

/// The driver's account of a failure, as one log line.
void logComplaint(const std::string& name, GLuint object, decltype(glGetShaderInfoLog) getLog) {
    // The buffer starts as zeros, so the text ends properly even if the driver writes nothing. A
    // longer report is cut to fit.
    std::string complaint(kMaxComplaintLength, '\0');
    getLog(object, static_cast<GLsizei>(complaint.size()), nullptr, complaint.data());
    std::ranges::replace(complaint, '\n', ' ');
    logError("%s: the shader cannot be built: %s", name.c_str(), complaint.c_str());
}

// Holds references only, so both strings must outlive the build call that receives it.
struct ShaderSource {
    const std::string& text;
    const std::string& name;
};

bool attachShader(GLuint program, GLenum stage, const ShaderSource& source) {
    const GlObject shader(GlObject::Kind::Shader, glCreateShader(stage));
    const char* text = source.text.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        // GL keeps an attached shader until its program lets go of it, so the local handle may end
        // with this function.
        glAttachShader(program, shader.name());
    } else {
        logComplaint(source.name, shader.name(), glGetShaderInfoLog);
    }
    return compiled;
}

ShaderProgram* build(const ShaderSource& vertex, const ShaderSource& fragment) {
    GlObject program(GlObject::Kind::Program, glCreateProgram());
    // A failed vertex stage skips the fragment stage, so one build logs one complaint.
    if (!attachShader(program.name(), GL_VERTEX_SHADER, vertex) ||
        !attachShader(program.name(), GL_FRAGMENT_SHADER, fragment)) {
        return nullptr;
    }
    // Locations bound here count only from the next link, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(program.name(), ShaderProgram::kPosition, "a_position");
    glBindAttribLocation(program.name(), ShaderProgram::kColor, "a_color");
    glBindAttribLocation(program.name(), ShaderProgram::kTexCoord, "a_texCoord");
    glLinkProgram(program.name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    if (linked) return makeAutoreleased<ShaderProgram>(std::move(program));
    logComplaint(fragment.name, program.name(), glGetProgramInfoLog);
    return nullptr;
}

struct UniformSender {
    GLint location;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
};

}  // namespace

ShaderProgram* ShaderProgram::createFromFiles(const std::string& vertexFile,
                                              const std::string& fragmentFile) {
    const auto vertex = files::readResource(vertexFile);
    const auto fragment = vertex ? files::readResource(fragmentFile) : std::nullopt;
    return fragment ? build({*vertex, vertexFile}, {*fragment, fragmentFile}) : nullptr;
}

ShaderProgram* ShaderProgram::createFromSource(const std::string& vertexSource,
                                               const std::string& fragmentSource, const std::string& name) {
    return build({vertexSource, name}, {fragmentSource, name});
}

// The locations are asked of m_program, which works because the class declares it before them. A
// uniform the shaders do not use gets -1, which GL ignores when a value is sent.
ShaderProgram::ShaderProgram(GlObject program)
    : m_program(std::move(program)),
      m_projectionLocation(glGetUniformLocation(m_program.name(), "u_projection")),
      m_timeLocation(glGetUniformLocation(m_program.name(), "u_time")) {}

std::optional<ShaderProgram::Uniform> ShaderProgram::uniform(const std::string& name) const {
    const auto entry = m_uniforms.find(name);
    return entry == m_uniforms.end() ? std::nullopt : std::optional(entry->second);
}

bool ShaderProgram::use(Size area, float seconds) const {
    if (m_program.name() == 0) return false;
    // The glUniform calls below act on the current program, so this must come first.
    glUseProgram(m_program.name());

    // GL reads this column by column, so the last row holds the offsets. It maps 0 to -1 and the
    // far side to 1: with a width of 800, x = 200 becomes 200 * 2 / 800 - 1 = -0.5. Neither side
    // of the area may be zero.
    const float projection[4][4] = {
        {2 / area.width, 0, 0, 0}, {0, 2 / area.height, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}};
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, &projection[0][0]);
    glUniform1f(m_timeLocation, seconds);
    // These go out after the built-in pair, so a stored "u_time" overrides the game time. The type
    // held in the variant picks the GL call, so it must match the type in the shader; a sampler
    // takes an int.
    for (const auto& [name, value] : m_uniforms) {
        std::visit(UniformSender{glGetUniformLocation(m_program.name(), name.c_str())}, value);
    }
    return true;
}

ShaderProgram* ShaderCache::find(const std::string& name) const {
    const auto entry = m_programs.find(name);
    return entry == m_programs.end() ? nullptr : entry->second.get();
}

ShaderCache& shaderCache() {
    return director().renderer().shaders();
}

}  // namespace orvell
