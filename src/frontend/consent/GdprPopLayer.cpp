/*
 * Builds a modal board whose buttons each run a stored action. The yes, no, ok and close buttons
 * go through answer(), which runs the action and then closes the popup, while the extra button
 * leaves it open. m_bClosed records that the popup was closed, and both the destructor and a
 * second close depend on it.
 */
#include "frontend/consent/GdprPopLayer.h"

#include "frontend/Widgets.h"
#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {

GdprPopLayer* GdprPopLayer::show(QvLayer& owner, Page page, Action onLearnMore) {
    GdprPopLayer* popup = create();
    Node& board = *popup->m_pBoard;
    if (page == Page::Consent) {
        place(board, pictureFromFile("gdpr/title_gdpr.webp"), {330, 612});
        place(board, pictureFromFile("gdpr/content_gdpr.webp"), {338, 435});
    } else {
        place(board, pictureFromFile("gdpr/title_notice.webp"), {338, 612});
        place(board, pictureFromFile("gdpr/content_notice.webp"), {338, 435});
    }
    // The board has no answers yet when it is returned: the caller adds them to the popup that the
    // owner already holds.
    popup->addExtraBtn("gdpr/learnmore.webp", 575, 280, std::move(onLearnMore));
    owner.addLayer(popup, true, 0);
    return popup;
}

GdprPopLayer::~GdprPopLayer() {
    if (!m_bClosed) m_onNo();
}

bool GdprPopLayer::init() {
    if (!QvLayer::init()) return false;
    addChild(createDimmedBackdrop());
    // Never null, even when the picture is missing, so the buttons always have a parent.
    m_pBoard = place(*this, pictureFromFile("gdpr/board.webp"), kScreenCenter);

    m_pCloseBtn = TouchSprite::create("gdpr/bt_close.webp", {}, {}, tapCallback(&GdprPopLayer::OnClick_Hide));
    m_pCloseBtn->setSelectedImageAutoCreate();
    // Above the pictures and buttons that are put on the board later.
    m_pCloseBtn->setZOrder(100);
    place(*m_pBoard, m_pCloseBtn, {580, 585}, kAnchorBottomLeft);
    hide_CloseX_Btn();
    return true;
}

TouchSprite* GdprPopLayer::addYesBtn(const std::string& image, float x, float y, Action action) {
    setYesClickFunc(std::move(action));
    return addButton(image, {x, y}, &GdprPopLayer::yesCallBack);
}

TouchSprite* GdprPopLayer::addNoBtn(const std::string& image, float x, float y, Action action) {
    setNoClickFunc(std::move(action));
    return addButton(image, {x, y}, &GdprPopLayer::noCallBack);
}

TouchSprite* GdprPopLayer::addOkBtn(const std::string& image, float x, float y, Action action) {
    setOkClickFunc(std::move(action));
    return addButton(image, {x, y}, &GdprPopLayer::okCallBack);
}

TouchSprite* GdprPopLayer::addExtraBtn(const std::string& image, float x, float y, Action action) {
    setExtraClickFunc(std::move(action));
    return addButton(image, {x, y}, &GdprPopLayer::extraCallBack);
}

TouchSprite* GdprPopLayer::addButton(const std::string& image, Vec2 position, Handler handler) {
    TouchSprite* button = TouchSprite::create(image, {}, {}, tapCallback(handler));
    // Without a normal image to copy, the button simply has no pressed look.
    if (Sprite* pressed = button->copyOfNormalImage()) {
        pressed->setOpacity(200);
        pressed->setColor(kPressedTint);
        pressed->setScale(getScaleXAdd(pressed, -1));
        button->setSelectedImage(pressed);
    }
    return place(*m_pBoard, button, position);
}

// Adapts a plain member function to the click signature, leaving it to onTap() to judge from the
// phase and position whether the handler runs.
ClickCallback GdprPopLayer::tapCallback(Handler handler) {
    return {this, [this, handler](Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
                return onTap(phase, inside, [&] { (this->*handler)(); });
            }};
}

void GdprPopLayer::hide_CloseX_Btn() {
    m_pCloseBtn->setVisible(false);
}

void GdprPopLayer::answer(const Action& action) {
    // The action is a member of this popup, so it has to finish before the removal is asked for.
    action();
    OnClick_Hide_End();
}

void GdprPopLayer::OnClick_Hide_End() {
    if (!m_bClosed && m_pParentLayer) m_pParentLayer->removeLayerLater(this);
    m_bClosed = true;
}

void GdprPopLayer::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::Back || !m_pKeyListener->isEnabled() || !m_bEntered) return;
    // The launch board sets no "no" action, so there Back runs the hide action, which ends the
    // application.
    answer(m_onNo.isSet() ? m_onNo : m_onHide);
}

}  // namespace orvell
