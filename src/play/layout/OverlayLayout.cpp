// The play screen's stack of layers, and the overlays that come before and during a game.
#include "engine/text/Label.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"
#include "toolkit/ui/Popups.h"

namespace orvell {

using namespace widgets;

// Later siblings are drawn over earlier ones, so moving a call changes what covers what. The
// results lie over the continue offer, the intro over both, and the two spinners over everything
// else.
void PlayScene::buildLayout() {
    // From the bottom up.
    buildBoardLayers();
    buildHud();
    buildMessageStrip();
    buildContinueOffer();
    buildResults();
    buildIntro();
    // Two overlays that look alike but are separate nodes, so showing or hiding one leaves the
    // other as it was.
    m_pWaitLayer = addSpinnerOverlay();
    m_pBusyLayer = addSpinnerOverlay();
}

// Direct children of the screen and empty at first. Their order puts the balls over their shadows,
// the launcher over the balls and the effects on top.
void PlayScene::buildBoardLayers() {
    m_pBgLayer = addGroup(*this);
    m_pPathLayer = addGroup(*this);
    m_pShooterBack = addGroup(*this);
    m_pWarningLayer = addGroup(*this);
    m_pShadowLayer = addGroup(*this);
    m_pBallLayer = addGroup(*this);
    m_pShooterLayer = addGroup(*this);
    m_pEffectLayer = addGroup(*this);
}

// The backdrop goes in first, so whatever a builder adds to the returned node lies above it and
// gets its touches before the backdrop stops them.
Node* PlayScene::addOverlay() {
    Node* overlay = addGroup(*this);
    overlay->addChild(createDimmedBackdrop(click(&PlayScene::onClick_BlackBack)));
    return overlay;
}

void PlayScene::buildMessageStrip() {
    m_pMessageLayer = addOverlay();
    Node* strip = addBox(*m_pMessageLayer, {720, 135}, {360, 524});
    addMessage(*strip, "blank", 0, kBlack, {360, 67});
}

void PlayScene::buildContinueOffer() {
    m_pContinueLayer = addOverlay();
    // The frame is the one the result panels use. Its close button here turns the offer down.
    Node* panel = addResultFrame(m_pContinueLayer, 640, &PlayScene::OnClick_gameendnomove_exit);
    m_pContinueMsgLabel = addMessage(*panel, "menu_continue_arcade2", 500, kBlack, {313, 515});
    addPicture(*panel, "game/result_continue_clock.webp", {313, 405});
    addPicture(*panel, "common/jewelry.webp", {275, 310});
    m_pContinuePriceLabel = addNumber(*panel, 41, {390, 310}, kAnchorRight);

    Sprite* barFrame = addPicture(*panel, "nopolygon/result_gameover_gage00.webp", {313, 250});
    m_pContinueBar = addBar(*barFrame, "nopolygon/result_gameover_gage01.webp", {7, 0});
    m_pContinueBtn = addButton(*panel, "game/result_bt_continue.webp", {313, 127},
                               click(&PlayScene::OnClick_gameendnomove_continuebygold));

    // A child of the panel although it sits above the frame's close button, so it moves and
    // disappears with the offer.
    Node* purse = addPicture(*panel, "common/result_resources.webp", {500, 705});
    m_pRubyLabel = addNumber(*purse, 21, {170, 33}, kAnchorRight);
    // Needs the label that was created just above.
    refreshRubyLabel();
}

// The start animation and the tip are separate groups on one backdrop, so either can be shown
// without the other.
void PlayScene::buildIntro() {
    m_pIntroLayer = addOverlay();
    m_pStartAniLayer = addGroup(*m_pIntroLayer);
    m_pStartAni = addSkeleton(*m_pStartAniLayer, "game_effect", kScreenCenter);

    m_pTipLayer = addGroup(*m_pIntroLayer);
    Node* popup = addPicture(*m_pTipLayer, "common/tutorial_popup.webp", kScreenCenter);
    addPicture(*popup, "gameui/tutorial_popup_txt.webp", {293, 660});
    m_pTipAni = addSkeleton(*popup, "tutorial", {293, 360});
    m_pTipLabel = addMessage(*popup, "tip1", 460, kWhite, {293, 225});
    m_pTipOkBtn = addButton(*popup, "common/bt_ok.webp", {293, 104}, click(&PlayScene::OnClick_TipEnd));
}

Node* PlayScene::addSpinnerOverlay() {
    Node* overlay = addOverlay();
    Node* spinner = addPicture(*overlay, "common/loading.webp", {360, 790});
    spinner->setOpacity(128);
    // One full turn each second, without end.
    spinner->runAction(actions::repeatForever(actions::rotateBy(1, -360)));
    return overlay;
}

}  // namespace orvell
