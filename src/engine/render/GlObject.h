// Ownership of one OpenGL object, which may outlive the context it was made in.
#pragma once

#include <utility>

namespace orvell {

class GlObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program, Shader };

    GlObject() = default;
    /// Takes over `name`.
    GlObject(Kind kind, unsigned name);
    GlObject(GlObject&& other) noexcept { swap(other); }
    GlObject& operator=(GlObject other) noexcept {
        swap(other);
        return *this;
    }
    ~GlObject();

    /// A new texture, buffer, framebuffer or renderbuffer.
    static GlObject generate(Kind kind);
    /// The context is going, and takes all its objects with it.
    static void abandonAll();

    /// 0 once the context is gone.
    unsigned name() const;

private:
    void swap(GlObject& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_name, other.m_name);
        std::swap(m_context, other.m_context);
    }

    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

}  // namespace orvell
