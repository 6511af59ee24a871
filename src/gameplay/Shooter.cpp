// The launcher's two balls: drawing them, moving the next one up, and changing them.
#include "gameplay/Shooter.h"

#include <algorithm>

#include "app/AppManager.h"
#include "engine/scene/Director.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"

namespace orvell {
namespace {

// Keeps a queue of two balls: one in the current seat at full size, one in the next seat at half
// size. Firing hands the current ball to the caller, promotes the next one in the data at once and
// draws a fresh one behind it. The picture lags: the promoted ball travels during the charge and
// is seated by shownextShoot(). The colours still in play govern the draws, so clearing a colour
// also replaces waiting normal balls that have it.
constexpr float kNextBallScale = 0.5f;
constexpr int kArrowsPerItem = 3;

/// In the order of BALL_COLOR.
constexpr std::array<Rgb, kChainColorCount> kGuideColors{
    {{0, 198, 255}, {22, 233, 0}, {255, 144, 0}, {255, 125, 171}, {83, 22, 184}, {255, 240, 0}}};

/// In the order of BALL_KIND.
constexpr std::array kLaunchSounds{"SHOOT",           "ITEM_FIRESHOOT", "SHOOT",
                                   "ITEM_ARROWSHOOT", "ITEM_SAMECOLOR", "ITEM_FIRESHOOT"};

// The position is reset because a ball that was moving up carries an offset from its former seat.
void seat(const GameBall* ball, Node& holder, float scale) {
    if (!ball) return;
    ball->m_pRoot->removeFromParent(false);
    ball->m_pRoot->setPosition(0, 0);
    ball->m_pRoot->setScale(scale);
    holder.addChild(ball->m_pRoot);
}

void setShown(const GameBall* ball, bool shown) {
    if (ball) ball->m_pRoot->setVisible(shown);
}

bool isNormalBallOf(const GameBall* ball, int color) {
    return ball && ball->m_color == color && ball->m_kind == BALL_KIND_NORMAL;
}

}  // namespace

Shooter::Shooter() = default;

Shooter::~Shooter() = default;

void Shooter::resetData(StageSolver* solver, int x, int y) {
    m_pSolver = solver;
    m_bCharged = false;
    setInPlay(true);
    // The colours must be reset before the two draws below, which pick from them. showHandHint()
    // comes last because it reads the support position that layOut() sets.
    ballExistReset();
    dropBalls();
    drawCurrentBall();
    drawNextBall();
    layOut(toVec2({x, y}));
    showHandHint();
}

void Shooter::dropBalls() {
    m_pCurrentBall.reset();
    m_pNextBall.reset();
    m_bSeated = true;
    m_bCharging = false;
    m_arrowCount = 0;
}

// Null when no colour can be drawn. seat(), setShown() and setGuideColor() all accept that null.
std::unique_ptr<GameBall> Shooter::getBall() {
    const std::optional<int> color = drawColor(m_pSolver->m_colorCount);
    return color ? std::make_unique<GameBall>(*color, m_pSolver, BALL_ARMOR_NONE) : nullptr;
}

void Shooter::drawCurrentBall() {
    m_pCurrentBall = getBall();
    seat(m_pCurrentBall.get(), *m_pCurHolder, 1);
    setGuideColor(m_pCurrentBall.get());
}

void Shooter::drawNextBall() {
    m_pNextBall = getBall();
    seat(m_pNextBall.get(), *m_pNextHolder, kNextBallScale);
}

void Shooter::setGuideColor(const GameBall* ball) {
    if (ball) {
        // Special kinds show a white guide; the ball's own colour counts only for a normal ball.
        m_pGuideArrow->setColor(ball->m_kind == BALL_KIND_NORMAL ? kGuideColors[ball->m_color] : kWhite);
    }
}

// --- Firing and charging

std::unique_ptr<GameBall> Shooter::getCurrentBall(float chargeTime, bool free) {
    // A timer pending from an earlier charge must not end the charge that may start below.
    cancelChargeTimer();
    std::unique_ptr<GameBall> taken = std::move(m_pCurrentBall);
    if (free) taken.reset();
    if (taken) taken->m_pRoot->removeFromParent(false);
    // A ball promoted while another charge was running is still hidden by nextShoot(), so it is
    // made visible before it leaves.
    setShown(taken.get(), true);
    nextShoot();

    if (chargeTime > 0) {
        director().scheduler().scheduleOnce(m_pSolver, &StageSolver::shootTimer, chargeTime);
        m_bCharging = true;
        m_chargeTime = chargeTime;
        m_chargeLeft = chargeTime;
    } else {
        shownextShoot();
    }
    return taken;
}

void Shooter::nextShoot() {
    m_pCurrentBall = std::move(m_pNextBall);
    drawNextBall();
    // The count includes the ball just taken. After the arrow item it goes from 3 to 2 and then to
    // 1, each time turning the promoted ball into an arrow; the third shot brings it to 0 and the
    // next ball stays as drawn.
    if (m_arrowCount > 0 && --m_arrowCount > 0) m_pCurrentBall->setBallKind(BALL_KIND_ARROW);
    setGuideColor(m_pCurrentBall.get());
    // The promoted ball still occupies the next seat, so the new one stays hidden until
    // shownextShoot().
    setShown(m_pNextBall.get(), false);
    m_bSeated = false;
}

void Shooter::shownextShoot() {
    seat(m_pCurrentBall.get(), *m_pCurHolder, 1);
    setShown(m_pCurrentBall.get(), true);
    setShown(m_pNextBall.get(), true);
    m_bSeated = true;
    m_bCharging = false;
}

void Shooter::cancelChargeTimer() {
    director().scheduler().unschedule(m_pSolver, &StageSolver::shootTimer);
}

void Shooter::onTimer(float seconds) {
    if (!m_pCurrentBall) return;
    m_pCurrentBall->ballAni(seconds);
    m_pNextBall->ballAni(seconds);
    showCharging(seconds);
}

/// The ball is still a child of the next seat while it travels.
void Shooter::showCharging(float seconds) {
    if (!m_bCharging) return;
    m_chargeLeft -= seconds;
    // When the time is up the ball stops moving but is not yet seated: m_bSeated stays false until
    // shownextShoot() runs.
    m_bCharging = m_chargeLeft > 0;
    if (!m_bCharging) return;

    const float progress = 1 - m_chargeLeft / m_chargeTime;
    // The position is relative to the next seat, so it grows from zero to the distance between the
    // seats. Halfway through, the ball is at (-23, 25.5) with scale 0.75.
    m_pCurrentBall->m_pRoot->setPosition((m_pCurHolder->position() - m_pNextHolder->position()) * progress);
    m_pCurrentBall->m_pRoot->setScale(kNextBallScale + (1 - kNextBallScale) * progress);
}

void Shooter::shoot(BALL_KIND fired) {
    playLaunchAnimation();
    appManager().playSoundEffect(kLaunchSounds[fired]);
    m_pSolver->m_pPlayScene->restoreItemButtons();
}

// --- Changing the balls

void Shooter::colorCleared(int color) {
    m_colorExist[color] = false;
    // Only the first m_colorCount flags belong to this stage; flags beyond them may still be set
    // and must not count.
    const std::span stageColors = std::span(m_colorExist).first(m_pSolver->m_colorCount);
    if (std::ranges::find(stageColors, true) == stageColors.end()) {
        // With no colour left there is nothing to draw, so the waiting balls stay. The launcher is
        // disabled only once every track is empty.
        const auto isEmpty = [](const auto& track) { return track->m_ballList.empty(); };
        if (std::ranges::all_of(m_pSolver->m_pathList, isEmpty)) m_bEnable = false;
        return;
    }

    if (isNormalBallOf(m_pCurrentBall.get(), color)) {
        // The replacement goes straight into the current seat, so a running charge is cancelled
        // and closed as finished.
        cancelChargeTimer();
        drawCurrentBall();
        shownextShoot();
    }
    if (isNormalBallOf(m_pNextBall.get(), color)) drawNextBall();
}

void Shooter::loadSpecialShot(BALL_KIND kind) {
    if (!m_pCurrentBall) return;
    // Loading any other kind sets the count to 0, which ends an arrow run early.
    m_arrowCount = kind == BALL_KIND_ARROW ? kArrowsPerItem : 0;
    m_pCurrentBall->setBallKind(kind);
    setGuideColor(m_pCurrentBall.get());
}

}  // namespace orvell
