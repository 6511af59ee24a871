// The menu's two side panels: the game service on the left, the options on the right.
#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/menu/SidePanel.h"

namespace orvell {

void MenuScene::showGplus() {
    m_pGplusPanel->slideIn({this, &MenuScene::showGplusEnd});
    // Called as the slide starts, so the side backdrop can appear with the moving panel. Hiding
    // waits for hideGplusEnd instead, which keeps the backdrop until the panel has settled.
    onPanelsChanged();
    if (m_bEntered && appManager().m_bLogin) plusBtn_visible(true, false);
}

void MenuScene::showGplusEnd() {
    m_pGplusPanel->settleOpen();
}

void MenuScene::hideGplus() {
    m_pGplusPanel->slideOut({this, &MenuScene::hideGplusEnd});
}

// Ends the slide, but is also called directly to close the panel without one, as showMultiUi does,
// so it must cope with a panel that is already closed.
void MenuScene::hideGplusEnd() {
    m_pGplusPanel->settleClosed();
    onPanelsChanged();
}

void MenuScene::showOption() {
    m_pOptionPanel->slideIn({this, &MenuScene::showOptionEnd});
    onPanelsChanged();
}

void MenuScene::showOptionEnd() {
    m_pOptionPanel->settleOpen();
}

void MenuScene::hideOption() {
    m_pOptionPanel->slideOut({this, &MenuScene::hideOptionEnd});
}

void MenuScene::hideOptionEnd() {
    m_pOptionPanel->settleClosed();
    onPanelsChanged();
}

void MenuScene::onPanelsChanged() {
    m_pSideBack->setVisible(!m_pGplusPanel->isAway() || !m_pOptionPanel->isAway());
    refreshMapScrolling();
}

// Closes at most one panel per call, trying the left one first, and does nothing when neither is
// open.
void MenuScene::closeOpenPanel() {
    if (m_pGplusPanel->isOpen()) {
        hideGplus();
    } else if (m_pOptionPanel->isOpen()) {
        hideOption();
    }
}

bool MenuScene::onClick_GplusBack(Ref*, Touch* touch, tagCLICK_EVENT_ID phase, int, bool inside) {
    return allows(Needs::GplusPanel) && swipePanel(*m_pGplusPanel, *touch, phase, inside);
}

bool MenuScene::onClick_OptionBack(Ref*, Touch* touch, tagCLICK_EVENT_ID phase, int, bool inside) {
    return allows(Needs::OptionPanel) && swipePanel(*m_pOptionPanel, *touch, phase, inside);
}

bool MenuScene::swipePanel(SidePanel& panel, const Touch& touch, tagCLICK_EVENT_ID phase, bool inside) {
    // Locked input or a finger outside the panel cancels a half-made swipe.
    if (!m_pTouchListener->isEnabled() || !inside) {
        panel.snapBack();
        return false;
    }
    // A true result closes a panel, but closeOpenPanel picks which one by isOpen, not by the panel
    // passed in here.
    if (panel.followSwipe(touch, phase)) {
        appManager().playSoundEffect("BTN_CLICK");
        closeOpenPanel();
    }
    return true;
}

}  // namespace orvell
