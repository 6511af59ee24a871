/*
 * Shows the logo for a few seconds, then chooses the first real screen from the launch count and a
 * pending invitation. The timer runs only between the end of the entry transition and the start of
 * the exit.
 */
#include "frontend/launch/Logo.h"

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/scene/Director.h"
#include "frontend/Navigation.h"
#include "frontend/promotion/CrossManager.h"
#include "frontend/promotion/MoreManager.h"
#include "frontend/promotion/MoreScene.h"

namespace orvell {
namespace {

constexpr float kTickSeconds = 0.5f;
/// The logo goes with the first tick after this.
constexpr float kShowSeconds = 3.1f;

}  // namespace

bool Logo::init() {
    if (!QvLayer::init(Rgba::of(kWhite))) return false;
    place(*this, pictureFromFrame("logo/logo_m.webp"), kScreenCenter);
    sendScreenname("LOGO");
    return true;
}

void Logo::onEnterTransitionDidFinish() {
    QvLayer::onEnterTransitionDidFinish();
    schedule(&Logo::timer, kTickSeconds);
}

void Logo::onExitTransitionDidStart() {
    QvLayer::onExitTransitionDidStart();
    unschedule(&Logo::timer);
}

void Logo::timer(float seconds) {
    m_fTime += seconds;
    // Ticks of 0.5 add up to 3.0 and then 3.5, so the seventh one leaves. m_bDone stops later
    // ticks from starting another change.
    if (m_fTime < kShowSeconds || m_bDone) return;
    m_bDone = true;
    m_pTouchListener->setEnabled(false);
    goToNextScreen();
}

void Logo::goToNextScreen() {
    const bool invited = appManager().m_bLoginInvited;
    const int launches = appManager().getPlayCnt();
    // An invited player goes to the menu whatever the count, skipping both the first stage and the
    // promotion.
    if (!invited && launches == 1) {
        loadFirstStage(*this);
    } else if (!invited && launches > 1 && MoreManager::getInstance()->isMoreViewOk()) {
        director().fadeToScene(MoreScene::scene(), kScreenFadeSeconds);
        // One promotion a launch is enough.
        CrossManager::getInstance()->setCrossCDNEnable(false);
    } else {
        loadMenu(*this);
    }
}

}  // namespace orvell
