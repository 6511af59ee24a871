// The game's modal popup: a dimmed backdrop, a panel, a message, a close button, and yes, no and ok buttons.
// Popups.h builds the two usual kinds.
#pragma once

#include <string>

#include "toolkit/ui/QvLayer.h"

namespace orvell {

class Sprite;
class SystemLabel;
class TouchSprite;

/// Show it with QvLayer::addLayer(popup, true, 0). Every button plays the click, runs its callback and closes
/// the popup. The back key closes it silently, after the no callback if there is one, else the close callback
/// while the close button shows, else the ok callback.
class PopLayer : public QvLayer {
public:
    using Action = Callback<void()>;

    static PopLayer* create() { return makeInitialized<PopLayer>(); }
    static Scene* scene();

    ~PopLayer() override;
    using QvLayer::init;
    bool init() override;

    // --- The panel: anchored at its centre, in the middle of the screen, 546 by 387 at first.

    /// Buttons, the message and whatever a screen adds are its children.
    Node* panel() const { return m_panel; }
    Size popSize() const { return m_popSize; }
    /// Lays the close button and the message out again; other buttons stay where they are.
    void setPopSize(float width, float height);
    /// Places a picture at fractions of the panel's size, behind the message.
    void setBackground(Sprite* picture, float ratioX, float ratioY);
    /// Hides the close button.
    void hide_Back_Btn();
    /// Makes the panel's own picture transparent.
    void hide_Back_Img();
    TouchSprite* closeButton() const { return m_closeButton; }

    // --- The message

    void setMessage(const std::string& text);
    void setMessageColor(Rgb color);
    void setMessageDimension(float width, float height);
    /// 0 puts the message's centre near the left or bottom edge, 1 near the opposite one.
    void setMessagePositionX(float ratio);
    void setMessagePositionY(float ratio);
    virtual SystemLabel* getMessageLabel() const { return m_messageLabel; }
    /// Only changes which label the operations above act on.
    virtual void setMessageLabel(SystemLabel* label);

    // --- Buttons, at (x, y) on the panel. Buttons of one kind share the latest callback, which may be empty.
    // The forms with one picture make the pressed look from it.

    /// From image files.
    TouchSprite* addYesBtn(const std::string& file, float x, float y, Action action);
    TouchSprite* addNoBtn(const std::string& file, float x, float y, Action action);
    TouchSprite* addOkBtn(const std::string& file, float x, float y, Action action);
    TouchSprite* addYesBtn(const std::string& file, const std::string& pressed, float x, float y,
                           Action action);
    TouchSprite* addNoBtn(const std::string& file, const std::string& pressed, float x, float y,
                          Action action);
    TouchSprite* addOkBtn(const std::string& file, const std::string& pressed, float x, float y,
                          Action action);

    /// From sprite frames.
    TouchSprite* addYesBtnFrame(const std::string& frame, float x, float y, Action action);
    TouchSprite* addNoBtnFrame(const std::string& frame, float x, float y, Action action);
    TouchSprite* addOkBtnFrame(const std::string& frame, float x, float y, Action action);
    TouchSprite* addYesBtnFrame(const std::string& frame, const std::string& pressed, float x, float y,
                                Action action);
    TouchSprite* addNoBtnFrame(const std::string& frame, const std::string& pressed, float x, float y,
                               Action action);
    TouchSprite* addOkBtnFrame(const std::string& frame, const std::string& pressed, float x, float y,
                               Action action);

    /// Runs if the popup is destroyed without having been closed.
    void setNoClickFunc(Action action) { m_onAbandoned = std::move(action); }
    /// Runs for the close button.
    void setHideClickFunc(Action action) { m_onClose = std::move(action); }

    /// Closes the popup without a sound or a callback.
    void OnClick_Hide_End();
    bool isClosing() const { return m_closing; }

    bool yesCallBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool noCallBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool okCallBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool OnClick_Hide(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    struct ButtonKind;
    static const ButtonKind kYes;
    static const ButtonKind kNo;
    static const ButtonKind kOk;

    TouchSprite* addButton(const ButtonKind& kind, TouchSprite* button, Vec2 position, Action action);
    void answer(const Action& action);
    const Action& backKeyAction() const;

    Size m_popSize;
    Node* m_panel = nullptr;
    TouchSprite* m_closeButton = nullptr;
    RefPtr<SystemLabel> m_messageLabel;
    bool m_closing = false;
    Action m_onYes;
    Action m_onNo;
    Action m_onOk;
    Action m_onAbandoned;
    Action m_onClose;
};

}  // namespace orvell
