// What the two button classes share: three looks, and following a touch from its press to its release.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "toolkit/ui/Click.h"

namespace orvell {

/// A sprite without a picture of its own that shows one of up to three child images. It is as large as its
/// normal image; without one it can be sized by a texture rectangle. It plays no sound, and looks only at the
/// first touch of an event.
class ButtonBase : public Sprite {
public:
    /// Any look may be null; none may have a parent. A callback with a target makes the button touchable.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, ClickCallback callback);

    void setCallBack(ClickCallback callback);
    /// Calls the callback as a touch would. False without one.
    bool OnClick(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);

    /// Whether the button reacts to touches at all. Its look is not affected.
    bool getTouchEnable() const { return m_bTouchEnable; }
    void setTouchEnable(bool enable) { m_bTouchEnable = enable; }
    /// A disabled button refuses touches, and shows its disabled look if it has one.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_bEnabled; }

    // --- Looks

    /// Shows the pressed look.
    virtual void selected();
    virtual void unselected();
    virtual bool isSelected() const { return m_bSelected; }
    /// Shows the normal look alone, or the disabled one.
    virtual void updateImagesVisibility();

    Node* normalImage() const { return m_pNormalImage; }
    Node* selectedImage() const { return m_pSelectedImage; }
    Node* disabledImage() const { return m_pDisabledImage; }
    /// Each replaces a look, and does nothing when handed the normal image.
    virtual void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    /// Also applies to the looks.
    void setOpacity(std::uint8_t opacity) override;

    // --- Touches

    void onEnter() override;
    void onExit() override;

    /// The hit rectangle, measured from the anchor point.
    Rect rect() const;
    bool containsTouchLocation(const Touch* touch) const;
    static bool getIsParentVisible(const Node* node);
    /// A claimed touch is being followed.
    bool isTracking() const { return m_bTracking; }

    virtual void onTouchesBegan(const Touches& touches, Event* event);
    virtual void onTouchesMoved(const Touches& touches, Event* event);
    virtual void onTouchesEnded(const Touches& touches, Event* event);
    virtual void onTouchesCancelled(const Touches& touches, Event* event);

    /// The same for single touches, which arrive only through m_pOneByOneListener or from the owner.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    virtual void touchDelegateRetain() { retain(); }
    virtual void touchDelegateRelease() { release(); }

    /// Swallows the touches that it claims. It is idle unless an owner adds it to the button, and then only
    /// until the button leaves the stage.
    const RefPtr<SingleTouchListener> m_pOneByOneListener;
    const RefPtr<TouchesListener> m_pTouchListener;

protected:
    ButtonBase();

    /// A look from an image file. Null for an empty name.
    static Sprite* lookFromFile(const std::string& file);
    /// The normal look, if it is a sprite.
    Sprite* normalSprite() const { return dynamic_cast<Sprite*>(m_pNormalImage); }
    /// Touchable, enabled and showing.
    bool acceptsTouches() const;
    /// Tells the callback, and gives its answer.
    bool report(Touch* touch, tagCLICK_EVENT_ID phase, bool inside);

    template <class Change>
    void forEachLook(Change change) {
        for (Node* look : {m_pNormalImage, m_pSelectedImage, m_pDisabledImage}) {
            if (look) change(*look);
        }
    }

private:
    struct LookSlot;
    static const LookSlot kNormalLook;
    static const LookSlot kSelectedLook;
    static const LookSlot kDisabledLook;

    void replaceLook(const LookSlot& slot, Node* image);
    void showOnly(const Node* shown);
    bool followMove(const Touch* touch);

    ClickCallback m_callback;
    Node* m_pNormalImage = nullptr;
    Node* m_pSelectedImage = nullptr;
    Node* m_pDisabledImage = nullptr;
    bool m_bTouchEnable = false;
    bool m_bSelected = false;
    bool m_bEnabled = false;
    bool m_bTracking = false;
};

}  // namespace orvell
