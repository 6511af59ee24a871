/*
 * Makes the dimmed backdrops and assembles the standard popups from PopLayer's parts.
 * createMessagePopup does the work that the notice and the question share; each then adds its
 * buttons and pushes the result on the owner as a modal layer. PopLayer's init in turn takes its
 * backdrop from here.
 */
#include "toolkit/ui/Popups.h"

#include "toolkit/ToolkitHost.h"
#include "toolkit/ui/TouchSprite.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

constexpr Size kBackdropSize{720, 1280};
constexpr std::uint8_t kBackdropOpacity = 196;
/// How far up the panel the message lies, clear of the buttons.
constexpr float kMessageRatio = 0.75f;

void dimScreenWith(Sprite& sprite) {
    const Vec2 fit = ToolkitHost::current().screenFitFactors();
    sprite.setTextureRect(Rect::ofSize(kBackdropSize));
    sprite.setColor(kBlack);
    sprite.setOpacity(kBackdropOpacity);
    sprite.setPosition(kBackdropSize.center());
    // Cancels the scale inherited from the layer: with a factor of 1.25 the sprite gets 0.8, and
    // the product is 1. Neither factor may be 0.
    sprite.setScale(1 / fit.x, 1 / fit.y);
}

PopLayer* createMessagePopup(const std::string& message, const PopupLook& look) {
    PopLayer* popup = PopLayer::create();
    popup->hide_Back_Btn();
    popup->panel()->setPositionY(look.centerY);
    popup->setMessage(withLineBreaks(message));
    popup->setMessageColor(look.messageColor);
    // On the default height of 387 this puts the centre at 279.25. Calling setPopSize on the popup
    // afterwards would undo both this and the box below.
    popup->setMessagePositionY(kMessageRatio);
    popup->setMessageDimension(look.messageBox.width, look.messageBox.height);
    return popup;
}

}  // namespace

Sprite* createDimmedBackdrop() {
    Sprite* backdrop = Sprite::create();
    dimScreenWith(*backdrop);
    return backdrop;
}

TouchSprite* createDimmedBackdrop(ClickCallback callback) {
    TouchSprite* backdrop = TouchSprite::create("", "", "", std::move(callback));
    dimScreenWith(*backdrop);
    return backdrop;
}

std::string withLineBreaks(std::string text) {
    // Works on the by-value copy, so the caller's string is untouched.
    qvutils::ReplaceString(text, "|", "\n");
    return text;
}

PopLayer* showNotice(QvLayer* owner, const std::string& message, PopLayer::Action onOk,
                     const PopupLook& look) {
    PopLayer* popup = createMessagePopup(message, look);
    popup->addOkBtnFrame(look.okFrame, popup->popSize().width / 2, kPopupButtonY, std::move(onOk));
    owner->addLayer(popup, true, 0);
    return popup;
}

PopLayer* showQuestion(QvLayer* owner, const std::string& message, PopLayer::Action onYes,
                       PopLayer::Action onNo, const PopupLook& look) {
    PopLayer* popup = createMessagePopup(message, look);
    const float middle = popup->popSize().width / 2;
    // With the default width, middle is 273 and offset 136.5, so no sits at 136.5 and yes at
    // 409.5. A spread of 20 moves them to 116.5 and 429.5.
    const float offset = middle / 2 + look.buttonSpread;
    popup->addYesBtnFrame(look.yesFrame, middle + offset, kPopupButtonY, std::move(onYes));
    popup->addNoBtnFrame(look.noFrame, middle - offset, kPopupButtonY, std::move(onNo));
    owner->addLayer(popup, true, 0);
    return popup;
}

}  // namespace orvell
