// The hands that teach moving a two-position launcher, and aiming on the first stage.
#include "app/AppManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "gameplay/BoardEffects.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"

namespace orvell {
namespace {

constexpr Vec2 kMoveHandOffset{-70, -65};
constexpr Vec2 kFingertip{160, 135};
constexpr Vec2 kTapStroke{-15, 15};
constexpr int kTapCount = 3;
constexpr Vec2 kFirstHandStart{200, 600};
constexpr int kTutorialBonus = 10;

// Wraps an operation of the view as an action. The node that runs the action is passed to it, so
// the operation receives the hand.
ActionPtr tell(PlayView* view, void (PlayView::*operation)(Node*)) {
    return actions::callWithNode(std::bind_front(operation, view));
}

}  // namespace

void StageSolver::onInputOpened() {
    if (m_shooterType == SHOOTER_TWO_POSITIONS) startMoveHint();
    if (GameSettings::isSingleStageBetween(0, 0)) startFirstHint();
}

Sprite* StageSolver::addHintHand(Vec2 point) {
    Sprite* hand = makeBoardSprite("game/hand.webp");
    hand->setPosition(point);
    m_pPlayScene->m_pShooterLayer->addChild(hand);
    // The shooter layer holds the hand; this weak pointer does not keep it alive, so users test it
    // first.
    m_pHintSprite = hand;
    return hand;
}

void StageSolver::startMoveHint() {
    using namespace actions;
    m_bHandHint = true;
    Sprite* hand = addHintHand(toVec2(m_shooterPos2) + kMoveHandOffset);

    SkeletonAnimation* ripple = makeGameEffect();
    ripple->setAnimation("point", true);
    ripple->setPosition(kFingertip);
    // As a child of the hand, the ripple follows the fingertip through each tap.
    hand->addChild(ripple, 0, kHandTapTag);

    // One tap takes 0.15 + 0.12 + 0.1 + 0.12 = 0.49 seconds. The two strokes cancel out, so
    // repeats do not make the hand drift.
    ActionPtr tap = sequence(
        delay(0.15f), moveBy(0.12f, kTapStroke), tell(m_pPlayScene, &PlayView::showShooterMoveObject),
        delay(0.1f), tell(m_pPlayScene, &PlayView::hideShooterMoveObject), moveBy(0.12f, -kTapStroke));
    hand->runAction(
        sequence(repeat(std::move(tap), kTapCount), tell(m_pPlayScene, &PlayView::endShooterMoveObject)));
}

void StageSolver::startFirstHint() {
    m_hintCycle = {};
    m_bFirstHint = true;
    addHintHand(kFirstHandStart);
    tutorHandShow();
}

/// A press does what a cycle of gestures was going to show.
void StageSolver::countFirstHintPress() {
    // Keeps the count of cycles plus this one and sets the gestures back to 0.
    m_hintCycle = {.cycles = m_hintCycle.cycles + 1};
    // Has to precede the clearing of m_bFirstHint below, because tutorHandHide() does nothing once
    // that flag is off.
    tutorHandHide();
    if (m_hintCycle.cycles < kHintCycles) return;

    m_pPlayScene->endShooterMoveObject(m_pHintSprite);
    m_bFirstHint = false;
    grantTutorialBonus();
}

void StageSolver::grantTutorialBonus() {
    if (currentSave().getAmount(kTutorialBonusGiven) != 0) return;
    // The mark and the points go into the save together, and the single write below stores both.
    currentSave().setAmount(kTutorialBonusGiven, 1);
    addRewardPoints(kTutorialBonus);
    appManager().saveSaveData();
}

void StageSolver::tutorHandShow() {
    m_pPlayScene->tutorHandShow();
}

void StageSolver::tutorHandHide() {
    if (!m_bFirstHint || !m_pHintSprite) return;
    m_pHintSprite->stopAllActions();
    m_pHintSprite->setVisible(false);
}

}  // namespace orvell
