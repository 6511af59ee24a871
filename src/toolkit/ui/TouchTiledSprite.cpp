/*
 * Keeps a list of frames for a button and puts the chosen one on its normal sprite. The frame of
 * the normal image sits at the front of the list, and setNormalImage exchanges the two together.
 * Editing the list touches neither the sprite nor the stored index; setTileIndex brings them into
 * step. Null frames are turned away on every way in, so the list holds none.
 */
#include "toolkit/ui/TouchTiledSprite.h"

#include <algorithm>

#include "toolkit/ui/NodeHelpers.h"

namespace orvell {
namespace {

constexpr std::uint8_t kPressedOpacity = 200;
constexpr std::uint8_t kDisabledOpacity = 196;
constexpr Rgb kDisabledColor{55, 55, 55};

}  // namespace

TouchTiledSprite* TouchTiledSprite::create(const std::string& normal, const std::string& selected,
                                           const std::string& disabled, ClickCallback callback) {
    auto* button = makeAutoreleased<TouchTiledSprite>();
    button->initWithNormalImage(normal, selected, disabled, std::move(callback));
    return button;
}

bool TouchTiledSprite::initWithNormalImage(const std::string& normal, const std::string& selected,
                                           const std::string& disabled, ClickCallback callback) {
    Sprite* image = lookFromFile(normal);
    // The frame goes in before the initialisation below, which ends with setTileIndex(0) and would
    // find nothing to show in an empty list.
    if (image) addFrame(image->spriteFrame());
    return initWithNormalSprite(image, lookFromFile(selected), lookFromFile(disabled), std::move(callback));
}

bool TouchTiledSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                            ClickCallback callback) {
    ButtonBase::initWithNormalSprite(normal, selected, disabled, std::move(callback));
    setTileIndex(0);
    return true;
}

void TouchTiledSprite::setTileIndex(int index) {
    if (m_frames.empty()) return;
    m_tileIndex = hasIndex(index) ? index : 0;
    // The index is stored even without a normal sprite, and setNormalImage applies it once there
    // is one.
    if (Sprite* image = normalSprite()) image->setSpriteFrame(m_frames[m_tileIndex]);
}

void TouchTiledSprite::addFrame(SpriteFrame* frame, int position) {
    // A position equal to the frame count is allowed and appends: with 3 frames, 0 to 3 are valid.
    if (frame && position >= 0 && position <= frameCount()) {
        m_frames.emplace(m_frames.begin() + position, frame);
    }
}

void TouchTiledSprite::removeFrame(int index) {
    if (hasIndex(index)) m_frames.erase(m_frames.begin() + index);
}

void TouchTiledSprite::removeFrame(SpriteFrame* frame) {
    // For an unknown frame indexOf gives the frame count, which hasIndex rejects, so nothing is
    // erased.
    removeFrame(indexOf(frame));
}

void TouchTiledSprite::replaceFrame(SpriteFrame* old, SpriteFrame* replacement) {
    const int index = indexOf(old);
    if (replacement && hasIndex(index)) m_frames[index] = replacement;
}

int TouchTiledSprite::indexOf(const SpriteFrame* frame) const {
    // With duplicates the first match counts, so removing or replacing by frame affects one entry
    // a call.
    return static_cast<int>(std::ranges::find(m_frames, frame, &RefPtr<SpriteFrame>::get) - m_frames.begin());
}

void TouchTiledSprite::setNormalImage(Node* image) {
    // The current image may be showing a later tile; taking its frame again would put that tile in
    // the place of frame 0.
    if (image == normalImage()) return;
    if (normalImage()) removeFrame(0);
    ButtonBase::setNormalImage(image);
    if (const Sprite* sprite = normalSprite()) addFrame(sprite->spriteFrame(), 0);
    // The new image arrives with its own frame, so the chosen tile is put back. With A, B, C,
    // index 2 and a new picture D, the list becomes D, B, C and C is shown.
    setTileIndex(m_tileIndex);
}

Sprite* TouchTiledSprite::wholeNormalTexture() const {
    const Sprite* normal = normalSprite();
    return normal ? Sprite::createWithTexture(normal->texture()) : nullptr;
}

void TouchTiledSprite::setSelectedImageAutoCreate() {
    Sprite* pressed = wholeNormalTexture();
    if (!pressed) return;
    // The factor from the width serves both axes, which keeps the proportions.
    pressed->setScale(getScaleXAdd(normalImage(), -1));
    pressed->setOpacity(kPressedOpacity);
    setSelectedImage(pressed);
}

void TouchTiledSprite::setDisabledImageAutoCreate() {
    Sprite* disabled = wholeNormalTexture();
    if (!disabled) return;
    disabled->setColor(kDisabledColor);
    disabled->setOpacity(kDisabledOpacity);
    setDisabledImage(disabled);
}

void TouchTiledSprite::onTouchEnded(Touch* touch, Event*) {
    if (!acceptsTouches()) return;
    // The callback may drop the last reference to this button, and unselected still has to run on
    // a live object afterwards.
    const RefPtr<Ref> keepAlive = this;
    report(touch, CLICK_ENDED, containsTouchLocation(touch));
    unselected();
}

}  // namespace orvell
