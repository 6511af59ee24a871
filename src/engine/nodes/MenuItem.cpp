/*
 * Shows one of two looks and calls back when a touch that began on the item also ends on it. The
 * touch listener drives both through accepts(), which is asked again at each stage, so an item
 * disabled during a touch is not activated.
 */
#include "engine/nodes/MenuItem.h"

#include "engine/input/Events.h"

namespace orvell {

MenuItem* MenuItem::create(Node* normal, Node* pressed, Callback<void(Ref*)> onActivated) {
    // The constructor needs the normal look for its size, so without one there is no item.
    return normal ? makeAutoreleased<MenuItem>(normal, pressed, std::move(onActivated)) : nullptr;
}

MenuItem::MenuItem(Node* normal, Node* pressed, Callback<void(Ref*)> onActivated)
    : m_normal(normal), m_pressed(pressed), m_onActivated(std::move(onActivated)) {
    setAnchor(kAnchorCenter);
    Node::setContentSize(normal->contentSize());
    for (Node* look : {normal, pressed}) {
        if (!look) continue;
        look->setAnchor(kAnchorBottomLeft);
        addChild(look);
    }
    showPressed(false);
    listenForTouches();
}

void MenuItem::listenForTouches() {
    auto* listener = SingleTouchListener::create();
    listener->setSwallowsTouches(true);
    listener->onBegan = [this](Touch* touch, Event*) {
        const bool accepted = accepts(touch->location());
        if (accepted) showPressed(true);
        return accepted;
    };
    listener->onMoved = [this](Touch* touch, Event*) { showPressed(accepts(touch->location())); };
    listener->onCancelled = [this](Touch*, Event*) { showPressed(false); };
    listener->onEnded = [this](Touch* touch, Event*) {
        showPressed(false);
        if (accepts(touch->location())) m_onActivated(this);
    };
    addListener(listener);
}

bool MenuItem::accepts(Vec2 point) const {
    return m_enabled && isShowing() && containsWorldPoint(point);
}

void MenuItem::showPressed(bool pressed) {
    // Without a pressed look the normal one stays visible throughout.
    if (!m_pressed) return;
    m_normal->setVisible(!pressed);
    m_pressed->setVisible(pressed);
}

void MenuItem::onExit() {
    // An item that leaves during a touch must not come back looking pressed.
    showPressed(false);
    Node::onExit();
}

}  // namespace orvell
