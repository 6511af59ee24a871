// Making and placing the play screen's nodes.
#include "play/layout/Widgets.h"

#include <algorithm>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/SystemLabel.h"
#include "toolkit/ui/TouchSprite.h"
#include "toolkit/util/Text.h"

namespace orvell::widgets {
namespace {

constexpr float kMessageFontSize = 28;

// Only the start of the language is compared, so a regional form such as "ko-KR" still gives "k".
// Any other language, or an empty string, falls through to "e".
const char* languageSkin() {
    const std::string language = VarList::getInstance()->getSVR_VAR_Language();
    if (qvutils::istartsWith(language, "ko")) return "k";
    if (qvutils::istartsWith(language, "ja")) return "j";
    return "e";
}

}  // namespace

void coverScreen(Node* node) {
    node->setScale(1 / appManager().m_scaleFactorX, 1 / appManager().m_scaleFactorY);
}

Sprite* addBox(Node& parent, Size size, Vec2 position, Vec2 anchor) {
    Sprite* box = place(parent, Sprite::create(), position, anchor);
    box->setContentSize(size);
    return box;
}

Sprite* addPicture(Node& parent, const std::string& frameName, Vec2 position, Vec2 anchor) {
    return place(parent, pictureFromFrame(frameName), position, anchor);
}

Sprite* addBar(Node& frame, const std::string& frameName, Vec2 inset) {
    // For a frame 40 high and an inset of {5, 0} the bar goes to {5, 20}. The left anchor puts the
    // bar's own left edge there, the end that fillBar leaves uncropped.
    return addPicture(frame, frameName, Vec2{0, frame.contentSize().height / 2} + inset, kAnchorLeft);
}

void fillBar(Sprite* bar, float fraction, float fullWidth) {
    Rect shown = bar->textureRect();
    // The full width has to come from the caller, because the rectangle read above may already
    // have been cropped by an earlier call. Half of 318 gives 159, and a fraction of 1.2 still
    // gives 318.
    shown.width = std::clamp(fraction, 0.0f, 1.0f) * fullWidth;
    bar->setTextureRect(shown);
}

Label* addNumber(Node& parent, float height, Vec2 position, Vec2 anchor) {
    Label* label = numberLabel(0, height);
    // Without a number label the system font stands in, so callers can set the text without
    // testing for null.
    if (!label) label = SystemLabel::create("0", height);
    return place(parent, label, position, anchor);
}

Label* addMessage(Node& parent, const std::string& textKey, float width, Rgb color, Vec2 position) {
    Label* label = SystemLabel::create(appManager().getMultilineText(textKey), kMessageFontSize, {width, 0},
                                       TextAlign::Center, VerticalAlign::Center);
    label->setColor(color);
    return place(parent, label, position);
}

TouchSprite* addButton(Node& parent, const std::string& frameName, Vec2 position, ClickCallback onClick) {
    return place(parent, TouchSprite::createButton(frameName, std::move(onClick)), position);
}

TouchSprite* addGreyingButton(Node& parent, const std::string& frameName, Vec2 position,
                              ClickCallback onClick) {
    TouchSprite* button = addButton(parent, frameName, position, std::move(onClick));
    button->setDisabledImageAutoCreate();
    return button;
}

SkeletonAnimation* addSkeleton(Node& parent, const std::string& name, Vec2 position) {
    const std::string stem = "spine/" + name;
    return place(parent, appManager().createWithFile(stem + ".json", stem + ".atlas"), position);
}

void replay(SkeletonAnimation* skeleton, std::string_view animation, bool loop, float delay) {
    // addAnimation queues behind whatever is on the track, so the tracks are emptied first.
    // Clearing them leaves the skeleton in its last pose, which is why the set-up pose is restored
    // as well.
    skeleton->clearTracks();
    skeleton->setToSetupPose();
    skeleton->addAnimation(animation, loop, delay);
}

void replayLettered(SkeletonAnimation* skeleton, std::string_view animation) {
    // The skin goes in before replay, whose return to the set-up pose then attaches the new skin's
    // pictures.
    skeleton->setSkin(languageSkin());
    replay(skeleton, animation);
}

}  // namespace orvell::widgets
