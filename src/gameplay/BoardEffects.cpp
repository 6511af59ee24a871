/*
 * Makes the board's sprites and animations and runs its passing effects, which clean up after
 * themselves. An animation played once removes its node on completion. The floating texts differ
 * in picture and Style but all end in floatAway(), which builds one sequence of waiting, rising
 * with a fade, and removal through the view. Texts with a count pass through floatCount(), which
 * places word and number as a pair.
 */
#include "gameplay/BoardEffects.h"

#include <algorithm>

#include "app/AppManager.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/BitmapLabel.h"
#include "gameplay/PlayView.h"

namespace orvell {
namespace {

constexpr float kMoment = 0.01f;
constexpr Vec2 kRise{0, 15};
constexpr float kNumberScale = 0.5538462f;
/// Between a count and its word.
constexpr float kCountSpacing = 5;
constexpr float kSideMargin = 8;
constexpr int kAboveBursts = 1;

/// Null when the font is missing.
Node* makeNumber(int number, Vec2 anchor) {
    Node* label = BitmapLabel::create("fonts/num1.fnt", std::to_string(number));
    if (!label) return nullptr;
    label->setScale(kNumberScale);
    label->setAnchor(anchor);
    return label;
}

/// Moves a text that reaches this far to each side of `point` onto the board. Tracks run closer to the sides
/// than the texts are wide.
Vec2 keptOnBoard(Vec2 point, float left, float right) {
    // With 75 to the left and 40 to the right on a board 720 wide, x is held between 83 and 672.
    // The right side is applied last and wins if a text is too wide for both.
    point.x = std::max(point.x, kSideMargin + left);
    point.x = std::min(point.x, director().designSize().width - kSideMargin - right);
    return point;
}

}  // namespace

Sprite* makeBoardSprite(const std::string& frameName) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    return sprite ? sprite : Sprite::create();
}

SkeletonAnimation* makeGameEffect() {
    return appManager().createWithFile("spine/game_effect.json", "spine/game_effect.atlas", 1);
}

void resetEffect(SkeletonAnimation& effect) {
    effect.clearTracks();
    effect.setToSetupPose();
}

void playEffectOnce(Node& parent, const char* animation, Vec2 point, const char* skin, int zOrder) {
    SkeletonAnimation* effect = makeGameEffect();
    // An animation that is missing would never complete, and its node would stay.
    if (!effect->setAnimation(animation, false)) return;
    effect->setSkin(skin);
    effect->setCompleteListener([effect](const std::string&) {
        // The node leaves by an action a moment later, not from within its own completion
        // callback.
        effect->runAction(actions::sequence(actions::delay(kMoment), actions::removeSelf()));
    });
    effect->setPosition(point);
    parent.addChild(effect, zOrder);
}

// The defaults are those of showCount(); the other texts name only what they change.
struct FloatingTexts::Style {
    float delay = kMoment;
    /// Invisible until the delay has passed.
    bool popsIn = false;
    float riseSeconds = 0.5f;
    std::uint8_t endOpacity = 32;
};

void FloatingTexts::showCount(const char* wordFrame, int count, Vec2 point) {
    floatCount(wordFrame, count, point, {});
}

void FloatingTexts::popInCount(const char* wordFrame, int count, Vec2 point, float delay) {
    floatCount(wordFrame, count, point, {.delay = delay, .popsIn = true});
}

void FloatingTexts::popInPoints(int points, Vec2 point, float delay) {
    floatAway(makeNumber(points, kAnchorCenter), point, {.delay = delay, .popsIn = true});
}

void FloatingTexts::showItemName(const char* frame, Vec2 point) {
    Sprite* name = makeBoardSprite(frame);
    const float halfName = name->contentSize().width / 2;
    floatAway(name, keptOnBoard(point, halfName, halfName), {.riseSeconds = 2.5f, .endOpacity = 128});
}

// The point is the middle of the word, and the number ends 5 units before the word's left edge.
// Both get the same style, so they move as one. If the number could not be made, the word floats
// alone.
void FloatingTexts::floatCount(const char* wordFrame, int count, Vec2 point, const Style& style) {
    Sprite* word = makeBoardSprite(wordFrame);
    Node* number = makeNumber(count, kAnchorRight);
    const float halfWord = word->contentSize().width / 2;
    const float toCount = halfWord + kCountSpacing;
    point = keptOnBoard(point, toCount + (number ? number->boundingBox().width : 0), halfWord);
    floatAway(word, point, style);
    floatAway(number, {point.x - toCount, point.y}, style);
}

void FloatingTexts::floatAway(Node* node, Vec2 point, const Style& style) {
    using namespace actions;
    // makeNumber() may have returned null; such a text is simply not shown.
    if (!node) return;

    std::vector<ActionPtr> steps = listOf(delay(style.delay));
    if (style.popsIn) {
        // Hidden at once, since the fade that reveals it runs only after the delay.
        node->setOpacity(0);
        steps.push_back(sequence(fadeTo(kMoment, kOpaque), delay(kMoment)));
    }
    // The target is absolute: a text at (100, 200) ends at (100, 215).
    steps.push_back(
        together(moveTo(style.riseSeconds, point + kRise), fadeTo(style.riseSeconds, style.endOpacity)));
    // Captures the view, not this object, so the step does not depend on the FloatingTexts that
    // started it.
    steps.push_back(callWithNode([&view = m_view](Node* finished) { view.removeObject(finished); }));

    node->setPosition(point);
    node->runAction(sequenceOf(std::move(steps)));
    m_view.m_pEffectLayer->addChild(node, kAboveBursts);
}

}  // namespace orvell
