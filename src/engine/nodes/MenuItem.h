// A plain button with a normal and a pressed look.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace orvell {

/// Anchored at its centre and as large as its normal look. It listens for itself, so it can be added to any
/// node. It acts on a release inside it after a press inside it, and keeps that touch from those behind.
class MenuItem : public Node {
public:
    /// The callback's argument is the item. `pressed` may be null; a null `normal` gives no item.
    static MenuItem* create(Node* normal, Node* pressed, Callback<void(Ref*)> onActivated);

    MenuItem(Node* normal, Node* pressed, Callback<void(Ref*)> onActivated);

    Node* normalImage() const { return m_normal; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void onExit() override;

private:
    void listenForTouches();
    bool accepts(Vec2 point) const;
    void showPressed(bool pressed);

    Node* m_normal;
    Node* m_pressed;
    Callback<void(Ref*)> m_onActivated;
    bool m_enabled = true;
};

}  // namespace orvell
