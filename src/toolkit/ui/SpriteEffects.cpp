/*
 * Gives a sprite another look by building a shader program from the common vertex shader and one
 * fragment shader, then setting it on the sprite. The effects share applyEffect, which deals with
 * a null sprite and a failed program in one place; the blurs also use the returned program to pass
 * it the sprite's size.
 */
#include "toolkit/ui/SpriteEffects.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/ShaderProgram.h"

namespace orvell::qvutils {
namespace {

/// The sprite's new program, or null when it got none.
ShaderProgram* applyEffect(Sprite* sprite, const char* fragmentFile) {
    ShaderProgram* program =
        sprite ? ShaderProgram::createFromFiles("raw/vertex.vsh", fragmentFile) : nullptr;
    if (program) sprite->setProgram(program);
    return program;
}

void applyBlur(Sprite* sprite, const char* fragmentFile) {
    if (ShaderProgram* program = applyEffect(sprite, fragmentFile)) {
        // The size is read once, here, so a sprite resized afterwards needs the effect applied
        // again.
        program->setUniform("u_stepSize", Vec2{sprite->contentSize().width, sprite->contentSize().height});
    }
}

}  // namespace

void selectSprite(Sprite* sprite) {
    applyEffect(sprite, "raw/select.fsh");
}

void selectSprite2(Sprite* sprite) {
    applyEffect(sprite, "raw/outline.fsh");
}

void graySprite(Sprite* sprite) {
    applyEffect(sprite, "raw/gray.fsh");
}

void blurSprite(Sprite* sprite) {
    applyBlur(sprite, "raw/blur.fsh");
}

void alphaSprite(Sprite* sprite) {
    applyEffect(sprite, "raw/alpha.fsh");
}

void bluralphaSprite(Sprite* sprite) {
    applyBlur(sprite, "raw/bluralpha.fsh");
}

void removeShader(Sprite* sprite) {
    if (sprite) sprite->setProgram(nullptr);
}

}  // namespace orvell::qvutils
