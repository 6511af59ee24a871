/*
 * Collects sprite frames, from the frame cache or from whole image files, into a list and shows
 * the one picked by index. Loading ends by selecting index 0, and each change of picture goes
 * through setTileIndex.
 */
#include "toolkit/ui/TiledSprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace orvell {

TiledSprite* TiledSprite::createWithSpriteFrameName(const std::vector<std::string>& frameNames) {
    auto* sprite = makeAutoreleased<TiledSprite>();
    sprite->initWithFrameName(frameNames);
    return sprite;
}

TiledSprite* TiledSprite::create(const std::vector<std::string>& files) {
    auto* sprite = makeAutoreleased<TiledSprite>();
    sprite->initWithFileName(files);
    return sprite;
}

bool TiledSprite::initWithFrameName(const std::vector<std::string>& frameNames) {
    for (const std::string& name : frameNames) {
        addFrame(spriteFrameCache().get(name));
    }
    // Must follow the loop: on an empty list this call returns without showing anything.
    setTileIndex(0);
    return true;
}

bool TiledSprite::initWithFileName(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        addFrame(SpriteFrame::create(textureCache().load(file)));
    }
    setTileIndex(0);
    return true;
}

void TiledSprite::addFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

void TiledSprite::removeAllFrames() {
    m_frames.clear();
    m_tileIndex = 0;
}

void TiledSprite::setTileIndex(int index) {
    if (m_frames.empty()) return;
    // With 3 frames, 2 is kept, while 3 and -1 both become 0.
    m_tileIndex = index >= 0 && index < frameCount() ? index : 0;
    setSpriteFrame(m_frames[m_tileIndex]);
}

Rect TiledSprite::rect() const {
    const auto [width, height] = contentSize();
    // A 40 by 20 sprite gives {-20, -10, 40, 20}; position and scale play no part.
    return {-width / 2, -height / 2, width, height};
}

}  // namespace orvell
