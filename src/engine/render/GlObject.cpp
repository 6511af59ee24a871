/*
 * Makes and deletes OpenGL objects, each stamped with the number of the context it was made in.
 * abandonAll() raises that number, which turns name() to 0 for all older objects, so their
 * destructors delete nothing. Otherwise a late destructor could delete a newer object that was
 * given the same name.
 */
#include "engine/render/GlObject.h"

#include <GLES2/gl2.h>

namespace orvell {
namespace {

/// Counts contexts, because each one hands out the same names again.
unsigned currentContext = 1;

}  // namespace

GlObject::GlObject(Kind kind, unsigned name) : m_kind(kind), m_name(name), m_context(currentContext) {}

GlObject::~GlObject() {
    if (name() == 0) return;
    switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
        case Kind::Shader: glDeleteShader(m_name); break;
    }
}

GlObject GlObject::generate(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        // A name of these kinds comes from glCreateProgram or glCreateShader and is wrapped by the
        // constructor; here it stays 0.
        case Kind::Program:
        case Kind::Shader: break;
    }
    return {kind, name};
}

void GlObject::abandonAll() {
    ++currentContext;
}

unsigned GlObject::name() const {
    return m_context == currentContext ? m_name : 0;
}

}  // namespace orvell
