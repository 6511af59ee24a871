#include "toolkit/ui/ButtonBase.h"

#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/TouchRouting.h"

namespace orvell {

/// Where a look lies among the button's children: behind the button itself and whatever a screen adds to it.
struct ButtonBase::LookSlot {
    Node* ButtonBase::*image;
    int zOrder;
    int tag;
};

const ButtonBase::LookSlot ButtonBase::kNormalLook{&ButtonBase::m_pNormalImage, -30, 10};
const ButtonBase::LookSlot ButtonBase::kSelectedLook{&ButtonBase::m_pSelectedImage, -20, 20};
const ButtonBase::LookSlot ButtonBase::kDisabledLook{&ButtonBase::m_pDisabledImage, -10, 30};

ButtonBase::ButtonBase()
    : m_pOneByOneListener(SingleTouchListener::create()), m_pTouchListener(listenToTouches(*this)) {
    m_pOneByOneListener->setSwallowsTouches(true);
    m_pOneByOneListener->onBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    m_pOneByOneListener->onMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_pOneByOneListener->onEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    addListener(m_pTouchListener);
}

bool ButtonBase::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, ClickCallback callback) {
    setCallBack(std::move(callback));
    ButtonBase::setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setEnabled(true);
    m_bSelected = false;
    return true;
}

Sprite* ButtonBase::lookFromFile(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

void ButtonBase::setCallBack(ClickCallback callback) {
    m_callback = std::move(callback);
    if (m_callback.target()) m_bTouchEnable = true;
}

bool ButtonBase::OnClick(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside) {
    return m_callback(sender, touch, phase, tag, inside);
}

void ButtonBase::setEnabled(bool enabled) {
    if (std::exchange(m_bEnabled, enabled) != enabled) updateImagesVisibility();
}

// --- Looks

void ButtonBase::selected() {
    m_bSelected = true;
    if (m_pNormalImage) showOnly(m_pSelectedImage ? m_pSelectedImage : m_pNormalImage);
}

void ButtonBase::unselected() {
    m_bSelected = false;
    updateImagesVisibility();
}

void ButtonBase::updateImagesVisibility() {
    showOnly(!m_bEnabled && m_pDisabledImage ? m_pDisabledImage : m_pNormalImage);
}

void ButtonBase::showOnly(const Node* shown) {
    forEachLook([shown](Node& look) { look.setVisible(&look == shown); });
}

void ButtonBase::setNormalImage(Node* image) {
    if (image == m_pNormalImage) return;
    if (image) setContentSize(image->contentSize());
    replaceLook(kNormalLook, image);
}

void ButtonBase::setSelectedImage(Node* image) {
    if (image != m_pNormalImage) replaceLook(kSelectedLook, image);
}

void ButtonBase::setDisabledImage(Node* image) {
    if (image != m_pNormalImage) replaceLook(kDisabledLook, image);
}

void ButtonBase::replaceLook(const LookSlot& slot, Node* image) {
    const RefPtr<Node> keepAlive = image;
    removeChild(std::exchange(this->*slot.image, image));
    if (image) image->setAnchor(kAnchorBottomLeft);
    addChild(image, slot.zOrder, slot.tag);
    updateImagesVisibility();
}

void ButtonBase::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    forEachLook([opacity](Node& look) { look.setOpacity(opacity); });
}

// --- Touches

void ButtonBase::onEnter() {
    Sprite::onEnter();
    m_bTracking = false;
}

void ButtonBase::onExit() {
    removeListener(m_pOneByOneListener);
    Sprite::onExit();
    m_bTracking = false;
}

Rect ButtonBase::rect() const {
    const auto [width, height] = contentSize();
    return {-anchor().x * width, -anchor().y * height, width, height};
}

bool ButtonBase::containsTouchLocation(const Touch* touch) const {
    return containsWorldPoint(touch->location());
}

bool ButtonBase::getIsParentVisible(const Node* node) {
    return orvell::getIsParentVisible(node);
}

bool ButtonBase::acceptsTouches() const {
    return m_bTouchEnable && m_bEnabled && isShowing();
}

bool ButtonBase::report(Touch* touch, tagCLICK_EVENT_ID phase, bool inside) {
    return OnClick(this, touch, phase, tag(), inside);
}

bool ButtonBase::followMove(const Touch* touch) {
    const bool inside = containsTouchLocation(touch);
    inside ? selected() : unselected();
    return inside;
}

void ButtonBase::onTouchesBegan(const Touches& touches, Event* event) {
    // The callback may take the button off its parent.
    const RefPtr<Ref> keepAlive = this;
    if (!m_pTouchListener->isEnabled() || !ButtonBase::onTouchBegan(touches.front(), event)) return;
    m_bTracking = true;
    event->stop();
}

void ButtonBase::onTouchesMoved(const Touches& touches, Event* event) {
    if (!m_pTouchListener->isEnabled() || !m_bTracking) return;
    const bool inside = followMove(touches.front());
    if (!inside) event->stop();
    if (acceptsTouches() && report(touches.front(), CLICK_MOVED, inside)) event->stop();
}

void ButtonBase::onTouchesEnded(const Touches& touches, Event* event) {
    if (!m_pTouchListener->isEnabled() || !m_bTracking) return;
    const bool inside = containsTouchLocation(touches.front());
    if (!inside) {
        event->stop();
        m_bTracking = false;
    }
    if (!acceptsTouches()) return;
    unselected();
    m_bTracking = false;
    if (report(touches.front(), CLICK_ENDED, inside)) event->stop();
}

void ButtonBase::onTouchesCancelled(const Touches&, Event*) {
    unselected();
    m_bTracking = false;
}

bool ButtonBase::onTouchBegan(Touch* touch, Event*) {
    const RefPtr<Ref> keepAlive = this;
    const bool claimed = acceptsTouches() && containsTouchLocation(touch) && report(touch, CLICK_BEGAN, true);
    if (claimed) selected();
    return claimed;
}

void ButtonBase::onTouchMoved(Touch* touch, Event*) {
    const bool inside = followMove(touch);
    if (acceptsTouches()) report(touch, CLICK_MOVED, inside);
}

void ButtonBase::onTouchEnded(Touch* touch, Event*) {
    if (!acceptsTouches()) return;
    unselected();
    report(touch, CLICK_ENDED, containsTouchLocation(touch));
}

void ButtonBase::onTouchCancelled(Touch*, Event*) {
    unselected();
}

}  // namespace orvell
