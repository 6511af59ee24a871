// The board on which consent is asked for at launch, and withdrawn from the menu.
#pragma once

#include <string>

#include "toolkit/ui/QvLayer.h"

namespace orvell {

class TouchSprite;

/// Show it with QvLayer::addLayer(popup, true, 0). Every button but the extra one closes it. The back key
/// runs the no callback, or without one the hide callback, and closes it. Destroyed unanswered, it answers
/// no, unless whoever asked has gone too.
class GdprPopLayer : public QvLayer {
public:
    using Action = Callback<void()>;

    /// Which title and text the board shows.
    enum class Page { Consent, WithdrawalNotice };

    static GdprPopLayer* create() { return makeInitialized<GdprPopLayer>(); }
    static Scene* scene() { return Scene::holding(create()); }
    /// Pushes a board with the page and its "learn more" button on `owner`, for the caller to add the
    /// answers.
    static GdprPopLayer* show(QvLayer& owner, Page page, Action onLearnMore);

    ~GdprPopLayer() override;
    using QvLayer::init;
    bool init() override;

    /// Buttons from image files, at (x, y) on the board.
    TouchSprite* addYesBtn(const std::string& image, float x, float y, Action action);
    TouchSprite* addNoBtn(const std::string& image, float x, float y, Action action);
    TouchSprite* addOkBtn(const std::string& image, float x, float y, Action action);
    TouchSprite* addExtraBtn(const std::string& image, float x, float y, Action action);

    void setYesClickFunc(Action action) { m_onYes = std::move(action); }
    void setNoClickFunc(Action action) { m_onNo = std::move(action); }
    void setOkClickFunc(Action action) { m_onOk = std::move(action); }
    void setExtraClickFunc(Action action) { m_onExtra = std::move(action); }
    void setHideClickFunc(Action action) { m_onHide = std::move(action); }

    /// The close button is hidden from the start.
    void hide_CloseX_Btn();
    /// Closes the popup without a sound or a callback.
    void OnClick_Hide_End();

    void onKeyReleased(KeyCode key, Event* event) override;

private:
    using Handler = void (GdprPopLayer::*)();

    ClickCallback tapCallback(Handler handler);
    TouchSprite* addButton(const std::string& image, Vec2 position, Handler handler);
    void answer(const Action& action);

    void yesCallBack() { answer(m_onYes); }
    void noCallBack() { answer(m_onNo); }
    void okCallBack() { answer(m_onOk); }
    void extraCallBack() { m_onExtra(); }
    void OnClick_Hide() { answer(m_onHide); }

    Node* m_pBoard = nullptr;
    TouchSprite* m_pCloseBtn = nullptr;
    bool m_bClosed = false;
    Action m_onYes;
    Action m_onNo;
    Action m_onOk;
    Action m_onExtra;
    Action m_onHide;
};

}  // namespace orvell
