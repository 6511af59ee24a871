/*
 * Builds buttons out of up to three sprites, for the normal, pressed and disabled looks, taken
 * from files or from cached frames. The creation paths all end in the base class's
 * initWithNormalSprite. The pressed and disabled looks can instead be derived from the normal one,
 * which must therefore be in place first. Colour and visibility changes are passed on to the looks
 * as well.
 */
#include "toolkit/ui/TouchSprite.h"

#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/SpriteEffects.h"

namespace orvell {
namespace {

constexpr std::uint8_t kPressedOpacity = 230;
constexpr Rgb kPressedColor{196, 196, 196};

Sprite* lookFromFrame(const std::string& name) {
    // An empty name stands for a look that is left out, so it never reaches the frame lookup.
    return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name);
}

}  // namespace

TouchSprite* TouchSprite::create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, ClickCallback callback) {
    auto* button = makeAutoreleased<TouchSprite>();
    button->initWithNormalImage(normal, selected, disabled, std::move(callback));
    return button;
}

TouchSprite* TouchSprite::createWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled, ClickCallback callback) {
    auto* button = makeAutoreleased<TouchSprite>();
    button->initWithNormalImageFrameName(normal, selected, disabled, std::move(callback));
    return button;
}

TouchSprite* TouchSprite::createButton(const std::string& frameName, ClickCallback callback) {
    TouchSprite* button = createWithSpriteFrameName(frameName, "", "", std::move(callback));
    // Has to come after the creation, because the pressed look is copied from the normal one.
    button->setSelectedImageAutoCreate();
    return button;
}

bool TouchSprite::initWithNormalImage(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, ClickCallback callback) {
    return initWithNormalSprite(lookFromFile(normal), lookFromFile(selected), lookFromFile(disabled),
                                std::move(callback));
}

bool TouchSprite::initWithNormalImageFrameName(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, ClickCallback callback) {
    return initWithNormalSprite(lookFromFrame(normal), lookFromFrame(selected), lookFromFrame(disabled),
                                std::move(callback));
}

Sprite* TouchSprite::copyOfNormalImage() const {
    const Sprite* normal = normalSprite();
    // Only the frame is carried over. Scale, colour, opacity and shader start at their defaults,
    // so callers set what they need on the copy.
    return normal ? Sprite::createWithSpriteFrame(normal->spriteFrame()) : nullptr;
}

void TouchSprite::setSelectedImageAutoCreate() {
    Sprite* pressed = m_bNoAutoImage ? nullptr : copyOfNormalImage();
    if (!pressed) return;
    // The factors are worked out from the normal look, separately for each axis, because a fixed
    // size difference is a different ratio for the width than for the height.
    pressed->setScale(getScaleXAdd(normalImage(), -1), getScaleYAdd(normalImage(), -1));
    pressed->setOpacity(kPressedOpacity);
    pressed->setColor(kPressedColor);
    setSelectedImage(pressed);
}

void TouchSprite::setDisabledImageAutoCreate() {
    Sprite* disabled = m_bNoAutoImage ? nullptr : copyOfNormalImage();
    if (!disabled) return;
    // The shader goes on the copy, so the normal look keeps its own program.
    qvutils::graySprite(disabled);
    setDisabledImage(disabled);
}

void TouchSprite::setColor(Rgb color) {
    ButtonBase::setColor(color);
    // This overwrites the darker tint of an automatically made pressed look too; call
    // setSelectedImageAutoCreate again if that tint is wanted.
    forEachLook([color](Node& look) { look.setColor(color); });
}

void TouchSprite::setVisible(bool visible) {
    ButtonBase::setVisible(visible);
    // Runs for showing as well as hiding, so a button that was hidden while pressed does not come
    // back in its pressed look.
    updateImagesVisibility();
}

}  // namespace orvell
