// Looks that a sprite gets from a shader of its own.
#pragma once

namespace orvell {
class Sprite;
}

/// Each call compiles a program, so apply an effect when the sprite is built. A null sprite is ignored, and a
/// shader that is missing or broken leaves the sprite as it was.
namespace orvell::qvutils {

void selectSprite(Sprite* sprite);
/// An outline.
void selectSprite2(Sprite* sprite);
void graySprite(Sprite* sprite);
void blurSprite(Sprite* sprite);
void alphaSprite(Sprite* sprite);
void bluralphaSprite(Sprite* sprite);
/// Back to the standard sprite shader.
void removeShader(Sprite* sprite);

}  // namespace orvell::qvutils
