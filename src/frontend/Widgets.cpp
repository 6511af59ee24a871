/*
 * Builds the sprites, labels and groups that screens are laid out with, and ties a sheet's stay in
 * the frame cache to the life of an object. A missing picture becomes an empty sprite, while a
 * label may come back null and has to be checked.
 */
#include "frontend/Widgets.h"

#include "app/AppManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace orvell {
namespace {

// Divisors that turn a wanted height into a scale: a text label of height 16 gets 16 / 32 = 0.5.
constexpr float kNumberFontHeight = 65;
constexpr float kTextFontHeight = 32;

Sprite* orEmpty(Sprite* sprite) {
    return sprite ? sprite : Sprite::create();
}

BitmapLabel* scaledLabel(const char* font, const std::string& text, float scale) {
    BitmapLabel* label = BitmapLabel::create(font, text);
    if (label) label->setScale(scale);
    return label;
}

}  // namespace

Node* addGroup(Node& parent) {
    Layer* group = Layer::create();
    parent.addChild(group);
    return group;
}

Sprite* pictureFromFrame(const std::string& frame) {
    return orEmpty(Sprite::createWithSpriteFrameName(frame));
}

Sprite* pictureFromFile(const std::string& file) {
    return orEmpty(Sprite::create(file));
}

BitmapLabel* numberLabel(int number, float height) {
    return scaledLabel("fonts/num1.fnt", std::to_string(number), height / kNumberFontHeight);
}

BitmapLabel* textLabel(const std::string& text, float height) {
    return scaledLabel("fonts/qvarial.fnt", text, height / kTextFontHeight);
}

void showRubyBalance(BitmapLabel* label) {
    if (label) label->setText(std::to_string(currentSave().getAmount(kRubies)));
}

void pulse(Node& node, float peak) {
    using namespace actions;
    // Read once, as the scale to return to, so call this at rest: in mid-swell the larger scale
    // would become the new rest.
    const float rest = node.scaleX();
    node.runAction(repeatForever(sequence(scaleTo(0.35f, rest * peak), delay(0.01f), scaleTo(0.35f, rest))));
}

void stopAndHide(Node& node) {
    node.stopAllActions();
    node.setVisible(false);
}

ScopedSheet::ScopedSheet(std::string listFile) : m_listFile(std::move(listFile)) {
    spriteFrameCache().addSheet(m_listFile);
}

ScopedSheet::~ScopedSheet() {
    // At exit the caches may have gone first.
    if (!Director::exists() || !director().view()) return;
    // Removed before the sweep, so that a texture used only by its frames can go too.
    spriteFrameCache().removeSheet(m_listFile);
    textureCache().removeUnused();
}

}  // namespace orvell
