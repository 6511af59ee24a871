// The dimmed backdrop, the notice and the question that every screen uses.
#pragma once

#include <string>

#include "toolkit/ui/PopLayer.h"

namespace orvell {

/// Black and translucent, covering the screen from inside a layer that is scaled by the screen-fit factors.
Sprite* createDimmedBackdrop();
/// The same as a button, so that its handler can swallow touches or close something.
TouchSprite* createDimmedBackdrop(ClickCallback callback);

/// The height of a popup's buttons on its panel.
constexpr float kPopupButtonY = 104;

/// What differs from one popup to the next: `{.centerY = 320}`.
struct PopupLook {
    /// The height of the panel's centre on the screen.
    float centerY = 640;
    Rgb messageColor = kBlack;
    /// A longer message is set smaller. Four lines are what fits under the top of the panel.
    Size messageBox{406, 160};
    std::string okFrame = "common/bt_ok.webp";
    std::string yesFrame = "common/pause_bt_yes_02.webp";
    std::string noFrame = "common/pause_bt_no_02.webp";
    /// How far yes and no move apart, each, to make room for a button between them.
    float buttonSpread = 0;
};

/// Texts from the tables write a line break as "|".
std::string withLineBreaks(std::string text);

// Both push a modal popup without a close button on `owner`, and hand it back for further touches. The
// message goes through withLineBreaks. A button whose action is left empty only closes the popup. Neither
// plays a sound.

/// One ok button, which the back key also answers.
PopLayer* showNotice(QvLayer* owner, const std::string& message, PopLayer::Action onOk = {},
                     const PopupLook& look = {});
/// No on the left and yes on the right. The back key answers no.
PopLayer* showQuestion(QvLayer* owner, const std::string& message, PopLayer::Action onYes,
                       PopLayer::Action onNo = {}, const PopupLook& look = {});

}  // namespace orvell
