// Shader programs that replace a sprite's standard look, and a place to keep them by name.
//
// Shaders are GLSL ES 1.00 and work with premultiplied alpha. They declare what they use of:
//   attributes  a_position (location 0), a_color (1), a_texCoord (2)
//   uniforms    mat4 u_projection, sampler2D u_texture, float u_time (seconds of game time)
// Positions arrive in scene coordinates. By convention the varyings are v_color and v_texCoord.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GlObject.h"

namespace orvell {

class ShaderProgram : public Ref {
public:
    enum Attribute { kPosition = 0, kColor = 1, kTexCoord = 2 };
    using Uniform = std::variant<int, float, Vec2>;

    /// Compiled and linked anew on every call. Null, with a log line naming the file, on any failure.
    static ShaderProgram* createFromFiles(const std::string& vertexFile, const std::string& fragmentFile);
    /// `name` is for the log line.
    static ShaderProgram* createFromSource(const std::string& vertexSource, const std::string& fragmentSource,
                                           const std::string& name);

    explicit ShaderProgram(GlObject program);

    /// Holds for all that is drawn with the program; Renderer::addCommand changes it within a frame. A
    /// uniform that the shaders do not use is ignored.
    void setUniform(const std::string& name, Uniform value) { m_uniforms[name] = value; }
    std::optional<Uniform> uniform(const std::string& name) const;

    /// For the renderer: makes this the current program, showing the scene from (0, 0) to `area`. False when
    /// its context is gone.
    bool use(Size area, float seconds) const;

private:
    GlObject m_program;
    int m_projectionLocation;
    int m_timeLocation;
    std::map<std::string, Uniform> m_uniforms;
};

class ShaderCache {
public:
    void add(const std::string& name, ShaderProgram* program) { m_programs[name] = program; }
    ShaderProgram* find(const std::string& name) const;

private:
    std::map<std::string, RefPtr<ShaderProgram>> m_programs;
};

/// The director's. Needs a view.
ShaderCache& shaderCache();

}  // namespace orvell
