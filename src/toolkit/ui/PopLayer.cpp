/*
 * Builds a modal popup and turns taps and the back key into one closing path. The public add
 * functions for buttons all end in addButton, which stores the action in the member its kind names
 * and wires the handler that reads it back. A tap runs through QvLayer's onTap into answer, which
 * calls the action and then OnClick_Hide_End; the back key picks an action itself and joins at
 * answer. Closing asks the parent layer for a delayed removal, so the popup must have been pushed
 * with addLayer to leave the screen. m_closing records that it was closed, which the destructor
 * consults.
 */
#include "toolkit/ui/PopLayer.h"

#include <algorithm>

#include "engine/nodes/NineSliceSprite.h"
#include "engine/text/SystemLabel.h"
#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

constexpr const char* kPanelFrame = "nopolygon/popup.webp";
constexpr Rect kPanelInsets{272, 256, 2, 2};
constexpr Vec2 kPanelCenter{360, 640};
constexpr Size kDefaultPopSize{546, 387};

constexpr const char* kCloseFrame = "common/result_bt_close.webp";
/// From the panel's top-right corner to the close button's lower-left one.
constexpr float kCloseInset = 54;

constexpr float kMessageFontSize = 28;
constexpr float kMessageSideMargin = 70;
/// The message starts this far above the panel's centre.
constexpr float kMessageLift = 40;

constexpr std::uint8_t kPressedOpacity = 200;
constexpr Rgb kPressedColor{200, 200, 200};

constexpr int kPanelZ = 1;
// On the panel.
constexpr int kBackgroundZ = 5;
constexpr int kMessageZ = 7;
constexpr int kCloseZ = 100;

/// Without its picture the popup must still work, or it would lock the screen under it.
Node* createPanel() {
    Node* panel = NineSliceSprite::createWithSpriteFrameName(kPanelFrame, kPanelInsets);
    // The plain node takes the same anchor, position and children, so callers need no check for a
    // missing picture.
    if (!panel) panel = Node::create();
    panel->setAnchor(kAnchorCenter);
    panel->setPosition(kPanelCenter);
    return panel;
}

/// Where a ratio puts the message's centre along a side of the panel.
float messageCoordinate(float ratio, float side) {
    constexpr float kNearMargin = 64;
    constexpr float kFarMargin = 36;
    // On a side of 546 the ratio 0 gives 64, 0.5 gives 287 and 1 gives 510. Ratios outside 0 to 1
    // are clamped, so the centre cannot leave that span.
    return kNearMargin + std::clamp(ratio, 0.0f, 1.0f) * (side - kNearMargin - kFarMargin);
}

TouchSprite* fromFiles(const std::string& normal, const std::string& pressed = {}) {
    return TouchSprite::create(normal, pressed, "", nullptr);
}

TouchSprite* fromFrames(const std::string& normal, const std::string& pressed = {}) {
    return TouchSprite::createWithSpriteFrameName(normal, pressed, "", nullptr);
}

// Derives the pressed picture from a copy of the normal one, made slightly see-through and grey.
// Without a copy the button comes back with no selected image set.
TouchSprite* withPressedLook(TouchSprite* button) {
    if (Sprite* pressed = button->copyOfNormalImage()) {
        pressed->setOpacity(kPressedOpacity);
        pressed->setColor(kPressedColor);
        pressed->setScale(getScaleXAdd(button, -1));
        button->setSelectedImage(pressed);
    }
    return button;
}

}  // namespace

// Ties together what sets yes, no and ok apart, through pointers to members, so that addButton can
// serve all three. The z-orders lie between the message at 7 and the close button at 100.
struct PopLayer::ButtonKind {
    Action PopLayer::*action;
    bool (PopLayer::*handler)(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool);
    int zOrder;
};

const PopLayer::ButtonKind PopLayer::kYes{&PopLayer::m_onYes, &PopLayer::yesCallBack, 20};
const PopLayer::ButtonKind PopLayer::kNo{&PopLayer::m_onNo, &PopLayer::noCallBack, 30};
const PopLayer::ButtonKind PopLayer::kOk{&PopLayer::m_onOk, &PopLayer::okCallBack, 40};

Scene* PopLayer::scene() {
    return Scene::holding(create());
}

PopLayer::~PopLayer() {
    // A popup that was answered has m_closing set and stays quiet here. Any subclass part is
    // already gone when this callback runs.
    if (!m_closing) m_onAbandoned();
}

bool PopLayer::init() {
    if (!QvLayer::init()) return false;

    addChild(createDimmedBackdrop());
    m_panel = createPanel();
    addChild(m_panel, kPanelZ);

    m_closeButton = TouchSprite::createButton(kCloseFrame, {this, &PopLayer::OnClick_Hide});
    // With this anchor, setPopSize positions the button's lower-left corner: (492, 333) on the
    // default panel.
    m_closeButton->setAnchor(kAnchorBottomLeft);
    m_panel->addChild(m_closeButton, kCloseZ);

    m_messageLabel = SystemLabel::create("", kMessageFontSize, {}, TextAlign::Center, VerticalAlign::Center);
    m_messageLabel->setColor(kBlack);
    m_panel->addChild(m_messageLabel, kMessageZ);

    // Has to come last, because it dereferences the panel, the close button and the label made
    // above.
    setPopSize(kDefaultPopSize.width, kDefaultPopSize.height);
    return true;
}

// --- The panel

void PopLayer::setPopSize(float width, float height) {
    m_popSize = {width, height};
    m_panel->setContentSize(m_popSize);
    m_closeButton->setPosition(width - kCloseInset, height - kCloseInset);
    m_messageLabel->setPosition(width / 2, height / 2 + kMessageLift);
    // The default width of 546 leaves 406 for the text. As this call and the one before it
    // overwrite the label's box and position, adjust those only after the size is set.
    setMessageDimension(width - 2 * kMessageSideMargin, 0);
}

void PopLayer::setBackground(Sprite* picture, float ratioX, float ratioY) {
    if (!picture) return;
    // Computed once from the present size, so a later setPopSize does not move the picture. Unlike
    // the message ratios, these are not clamped.
    picture->setPosition(ratioX * m_popSize.width, ratioY * m_popSize.height);
    m_panel->addChild(picture, kBackgroundZ);
}

void PopLayer::hide_Back_Btn() {
    // Visibility also steers the back key: backKeyAction skips m_onClose while the button is
    // hidden.
    m_closeButton->setVisible(false);
}

void PopLayer::hide_Back_Img() {
    m_panel->setOpacity(0);
}

// --- The message

void PopLayer::setMessage(const std::string& text) {
    m_messageLabel->setText(text);
}

void PopLayer::setMessageColor(Rgb color) {
    m_messageLabel->setColor(color);
}

void PopLayer::setMessageDimension(float width, float height) {
    m_messageLabel->setBox({width, height});
}

void PopLayer::setMessagePositionX(float ratio) {
    m_messageLabel->setPositionX(messageCoordinate(ratio, m_popSize.width));
}

void PopLayer::setMessagePositionY(float ratio) {
    m_messageLabel->setPositionY(messageCoordinate(ratio, m_popSize.height));
}

void PopLayer::setMessageLabel(SystemLabel* label) {
    // The new label is not put on the panel, and the old one is not taken off it; both are up to
    // the caller. It must not be null, since the message setters use it unchecked.
    m_messageLabel = label;
}

// --- Buttons

TouchSprite* PopLayer::addButton(const ButtonKind& kind, TouchSprite* button, Vec2 position, Action action) {
    // Replaces the action of every earlier button of this kind, because the handlers look the
    // member up at the time of the tap. An empty action therefore clears the previous one.
    this->*kind.action = std::move(action);
    button->setCallBack({this, kind.handler});
    button->setPosition(position);
    m_panel->addChild(button, kind.zOrder);
    return button;
}

TouchSprite* PopLayer::addYesBtn(const std::string& file, float x, float y, Action action) {
    return addButton(kYes, withPressedLook(fromFiles(file)), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addYesBtn(const std::string& file, const std::string& pressed, float x, float y,
                                 Action action) {
    return addButton(kYes, fromFiles(file, pressed), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addNoBtn(const std::string& file, float x, float y, Action action) {
    return addButton(kNo, withPressedLook(fromFiles(file)), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addNoBtn(const std::string& file, const std::string& pressed, float x, float y,
                                Action action) {
    return addButton(kNo, fromFiles(file, pressed), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addOkBtn(const std::string& file, float x, float y, Action action) {
    return addButton(kOk, withPressedLook(fromFiles(file)), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addOkBtn(const std::string& file, const std::string& pressed, float x, float y,
                                Action action) {
    return addButton(kOk, fromFiles(file, pressed), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addYesBtnFrame(const std::string& frame, float x, float y, Action action) {
    return addButton(kYes, withPressedLook(fromFrames(frame)), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addYesBtnFrame(const std::string& frame, const std::string& pressed, float x, float y,
                                      Action action) {
    return addButton(kYes, fromFrames(frame, pressed), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addNoBtnFrame(const std::string& frame, float x, float y, Action action) {
    return addButton(kNo, withPressedLook(fromFrames(frame)), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addNoBtnFrame(const std::string& frame, const std::string& pressed, float x, float y,
                                     Action action) {
    return addButton(kNo, fromFrames(frame, pressed), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addOkBtnFrame(const std::string& frame, float x, float y, Action action) {
    return addButton(kOk, withPressedLook(fromFrames(frame)), {x, y}, std::move(action));
}

TouchSprite* PopLayer::addOkBtnFrame(const std::string& frame, const std::string& pressed, float x, float y,
                                     Action action) {
    return addButton(kOk, fromFrames(frame, pressed), {x, y}, std::move(action));
}

// --- Answering

bool PopLayer::yesCallBack(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    // onTap runs the lambda only when the touch ends inside the button and this layer's input is
    // on; its result tells the button whether the touch was accepted.
    return onTap(phase, inside, [this] { answer(m_onYes); });
}

bool PopLayer::noCallBack(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { answer(m_onNo); });
}

bool PopLayer::okCallBack(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { answer(m_onOk); });
}

bool PopLayer::OnClick_Hide(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { answer(m_onClose); });
}

void PopLayer::onKeyReleased(KeyCode key, Event* event) {
    // Input is switched off while a modal layer lies on top, and m_bEntered is false once the exit
    // transition starts, so the key is ignored in both cases.
    if (!m_pKeyListener->isEnabled() || !m_bEntered) return;
    // The answer may take the popup off its parent.
    const RefPtr<Ref> keepAlive = this;
    if (key == KeyCode::Back) answer(backKeyAction());
    // Still works on this object after the answer, which is why the reference above has to last
    // until the end of the function.
    QvLayer::onKeyReleased(key, event);
}

const PopLayer::Action& PopLayer::backKeyAction() const {
    // A question given no action for no has its close button hidden too, so the choice falls to
    // m_onOk, which is unset there, and the popup just closes.
    if (m_onNo.isSet()) return m_onNo;
    return m_closeButton->isVisible() ? m_onClose : m_onOk;
}

void PopLayer::answer(const Action& action) {
    // Runs before closing, so isClosing() is still false inside the action. An action may call
    // OnClick_Hide_End itself, as the second call asks for nothing more.
    action();
    OnClick_Hide_End();
}

void PopLayer::OnClick_Hide_End() {
    // Removal is delayed because this is usually reached from the popup's own input handler. The
    // flag keeps a repeated call from queueing the popup twice.
    if (!m_closing && m_pParentLayer) m_pParentLayer->removeLayerLater(this);
    m_closing = true;
}

}  // namespace orvell
