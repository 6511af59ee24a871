// Which overlay shows, and those that come before and during a game: the tip, the start, the continue offer.
#include <algorithm>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"

namespace orvell {
namespace {

// Without an earlier hideOppWaitEffect call, the waiting layer takes itself down after this time.
constexpr float kOppWaitSeconds = 5;

// One page of the tip: the key that getMultilineText looks up, and the name of the animation that
// plays beside the text.
struct TipPage {
    const char* textKey;
    const char* animation;
};

// Shown in this order. OnClick_TipEnd takes the end from the size of the array, so a page added
// here needs no change there, only the new array size.
constexpr std::array<TipPage, 2> kTipPages{{{"tip1", "tutorial_01"}, {"tip2", "tutorial_02"}}};

/// Play starts after this long, or when the start animation ends if that is sooner.
constexpr float kStartSeconds = 3;
constexpr const char* kStartAnimation = "start";

// The width for the whole time left; showContinue passes it on together with the remaining share.
constexpr float kContinueBarWidth = 345;
/// From the tenth continue of a game on, the price stays the same.
constexpr int kLastContinuePriceIndex = 9;

}  // namespace

// Everything is hidden first, so an overlay from an earlier call cannot stay under the new one. A
// type without a case therefore just clears the screen. The variant matters only to the intro, the
// continue offer and the versus result.
void PlayScene::showEffectLayer(int type, int variant) {
    hideEffectLayer(0);
    switch (type) {
        case EFFECT_LAYER_GAME: showIntro(variant); break;
        case EFFECT_LAYER_BUSY: m_pBusyLayer->setVisible(true); break;
        case EFFECT_LAYER_CONTINUE:
            if (variant == kOfferVariant) showContinueOffer();
            break;
        case EFFECT_LAYER_CLEAR: showSoloResult(true); break;
        case EFFECT_LAYER_FAIL: showSoloResult(false); break;
        case EFFECT_LAYER_MULTI_RESULT: showVersusResult(variant); break;
    }
}

// The float is unused. This only hides layers: a timer from showOppWaitEffect keeps running, which
// is why showStart and retryFromPause call hideOppWaitEffect as well.
void PlayScene::hideEffectLayer(float) {
    for (Node* overlay : {m_pIntroLayer, m_pStartAniLayer, m_pTipLayer, m_pWaitLayer, m_pBusyLayer,
                          m_pResultLayer, m_pContinueLayer, m_pMessageLayer}) {
        overlay->setVisible(false);
    }
}

bool PlayScene::onClick_BlackBack(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onSilentTap(phase, inside);
}

void PlayScene::showOppWaitEffect() {
    m_pWaitLayer->setVisible(true);
    scheduleOnce(&PlayScene::hideOppWaitEffect, kOppWaitSeconds);
}

void PlayScene::hideOppWaitEffect(float) {
    // Callers also come here directly, before the time is up. A timer left pending would then hide
    // the layer of a later wait too early.
    unschedule(&PlayScene::hideOppWaitEffect);
    m_pWaitLayer->setVisible(false);
}

// --- The tip and the start

void PlayScene::showIntro(int variant) {
    // The layer holds the start animation, the tip or neither, depending on the variant. The
    // waiting variant adds the separate waiting layer.
    m_pIntroLayer->setVisible(true);
    m_pStartAniLayer->setVisible(variant == kStartVariant);
    m_pTipLayer->setVisible(variant == kTipVariant);
    if (variant == kWaitingVariant) {
        showOppWaitEffect();
    } else {
        // showEffectLayer has already hidden the layer; what this adds is dropping the timer of a
        // wait still under way.
        hideOppWaitEffect(0);
    }
}

void PlayScene::showTip(float) {
    // The state's time is 0 only on the first tick of each page.
    if (m_pSolver->m_stateTime != 0) return;
    const TipPage& page = kTipPages[m_pSolver->m_tipPage];
    m_pTipLabel->setText(appManager().getMultilineText(page.textKey));
    widgets::replay(m_pTipAni, page.animation, true);
}

// With two pages, the tap on page 0 moves to page 1 and sets the time back to 0, which makes
// showTip draw the new page. The tap on page 1 finds 1 + 1 < 2 false and goes on to the start.
bool PlayScene::OnClick_TipEnd(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] {
        if (m_pSolver->m_tipPage + 1 < std::ssize(kTipPages)) {
            ++m_pSolver->m_tipPage;
            m_pSolver->m_stateTime = 0;
        } else {
            m_pSolver->changeState(SOLVER_ST_START);
        }
    });
}

// Time 0 sets the animation going, and later calls do nothing until the time reaches
// kStartSeconds. An animation of 2 seconds ends the start after about 2, through showStartEnd; one
// of 4 seconds is cut off at 3.
void PlayScene::showStart(float) {
    if (m_pSolver->m_stateTime == 0) {
        widgets::replayLettered(m_pStartAni, kStartAnimation);
        scheduleOnce(&PlayScene::showStartEnd, m_pStartAni->durationOf(kStartAnimation));
    } else if (m_pSolver->m_stateTime >= kStartSeconds) {
        hideEffectLayer(0);
        hideOppWaitEffect(0);
        m_pSolver->startGame();
        if (currentSave().getReviewClicked()) setAdPoint();
    }
}

void PlayScene::showStartEnd(float) {
    // Moving the time to the limit leaves the actual start to the next showStart call, so the game
    // begins in one place. The check on the state keeps a late timer from changing the time of
    // another state.
    if (m_pSolver->m_state == SOLVER_ST_START) m_pSolver->m_stateTime = kStartSeconds;
}

// --- The continue offer

int PlayScene::continuePrice() const {
    // The first continue has count 0 and index 0; a count of 12 is held at index 9.
    const int index = std::min(m_pSolver->m_continueCount, kLastContinuePriceIndex);
    return VarList::getInstance()->getBuy_ContinuePrice(index);
}

void PlayScene::showContinueOffer() {
    m_pContinueLayer->setVisible(true);
    m_pContinuePriceLabel->setText(std::to_string(continuePrice()));
    refreshRubyLabel();
    // Draws the bar at once for the current state time, so it does not show the level of an
    // earlier offer.
    showContinue(0);
}

void PlayScene::showContinue(float) {
    // The share falls from 1 at state time 0 to 0 at kContinueSeconds, and is 0.5 halfway.
    const float timeLeft = 1 - m_pSolver->m_stateTime / StageSolver::kContinueSeconds;
    widgets::fillBar(m_pContinueBar, timeLeft, kContinueBarWidth);
}

void PlayScene::showContinueEnd(float) {
    hideEffectLayer(0);
    m_pSolver->gameRollOut();
    m_pSolver->changeState(SOLVER_ST_PLAY);
}

bool PlayScene::OnClick_gameendnomove_exit(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] {
        hideEffectLayer(0);
        m_pSolver->gameRollOut();
    });
}

bool PlayScene::OnClick_gameendnomove_continuebygold(Ref*, Touch*, tagCLICK_EVENT_ID phase, int,
                                                     bool inside) {
    return onTap(phase, inside, [this] { buyContinue(); });
}

void PlayScene::buyContinue() {
    // Whoever comes back from the shop finds the whole time left.
    m_pSolver->m_stateTime = 0;
    // On a refusal payRubies has already opened the shop or, in versus, the notice whose callback
    // ends the game as lost. Nothing may be granted here.
    if (!payRubies(continuePrice(), {this, &PlayScene::multiContinueByNoGoldGameOver})) return;

    // Raised only after the payment, so the price charged is the one on the label, and a refused
    // attempt does not make the next one dearer.
    ++m_pSolver->m_continueCount;
    m_pSolver->gameContinueGame();
    refreshUi();
    // payRubies lowers the ruby amount without calling saveSaveData itself, so the purchase is
    // saved here.
    appManager().saveSaveData();
    sendAnalytics("ItemsUse", analyticsStageParams("continue", m_stageIdx));
}

}  // namespace orvell
