/*
 * Asks for consent and moves on to the logo once it is given or proves unnecessary. With a known
 * country the popup is there from init(). With an unknown one, onTimer() polls GdprManager until
 * its region check ends, then opens the popup or leaves. The time limit on that check is the
 * manager's, not this screen's.
 */
#include "frontend/launch/GdprScene.h"

#include "engine/scene/Director.h"
#include "frontend/Widgets.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/consent/GdprPopLayer.h"
#include "frontend/launch/Logo.h"

namespace orvell {
namespace {

constexpr Rgb kWaitingGrey{166, 166, 166};
constexpr float kLogoFadeSeconds = 0.1f;

void goToLogo() {
    director().fadeToScene(Logo::scene(), kLogoFadeSeconds);
}

}  // namespace

bool GdprScene::init() {
    if (!QvLayer::init()) return false;
    if (GdprManager::getInstance()->m_bCountryUnknown) {
        addWaitLayer();
    } else {
        addGdrpPopup();
    }
    return true;
}

void GdprScene::addWaitLayer() {
    m_pWaitLayer = ColorLayer::create(Rgba::of(kWaitingGrey));
    m_pWaitLayer->setVisible(GdprManager::getInstance()->m_bCheckIpWait);
    addChild(m_pWaitLayer);

    Sprite* spinner = place(*m_pWaitLayer, pictureFromFile("gdpr/loading.webp"), kScreenCenter);
    spinner->runAction(actions::repeatForever(actions::rotateBy(1, -360)));
}

void GdprScene::onEnterTransitionDidFinish() {
    QvLayer::onEnterTransitionDidFinish();
    // Polling waits for the transition to end, so goToLogo() does not start a fade in the middle
    // of this one.
    if (m_pWaitLayer) schedule(&GdprScene::onTimer, kStepSeconds);
}

void GdprScene::onExitTransitionDidStart() {
    QvLayer::onExitTransitionDidStart();
    unschedule(&GdprScene::onTimer);
}

void GdprScene::onTimer(float) {
    const GdprManager& consent = *GdprManager::getInstance();
    m_pWaitLayer->setVisible(consent.m_bCheckIpWait);
    if (consent.m_bCheckIpWait) return;

    // Stopped before either branch, or the next tick would add a second popup or start a second
    // fade.
    unschedule(&GdprScene::onTimer);
    if (consent.m_bNeedConsent) {
        addGdrpPopup();
    } else {
        goToLogo();
    }
}

void GdprScene::addGdrpPopup() {
    GdprPopLayer* popup =
        GdprPopLayer::show(*this, GdprPopLayer::Page::Consent, {this, &GdprScene::onClick_DetailView});
    popup->addOkBtn("gdpr/bt_agree_a.webp", 338, 130, {this, &GdprScene::onClick_Agree_Start});
    // The popup is given no "no" action, so the back key comes here as well.
    popup->setHideClickFunc({this, &GdprScene::onClick_NoAgree_End});
}

void GdprScene::onClick_Agree_Start() {
    // Also closes the stored question, so later launches do not ask again.
    GdprManager::getInstance()->setAgree();
    goToLogo();
}

void GdprScene::onClick_NoAgree_End() {
    director().end();
}

void GdprScene::onClick_DetailView() {
    GdprManager::getInstance()->goDetailView();
}

void GdprScene::onKeyReleased(KeyCode key, Event*) {
    // Back is ignored while the region check runs, which its own timer ends after about three
    // seconds.
    if (key == KeyCode::Back && m_bEntered && !GdprManager::getInstance()->m_bCheckIpWait) director().end();
}

}  // namespace orvell
