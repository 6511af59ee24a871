// The player's touches, shots and items.
#include "app/AppManager.h"
#include "gameplay/BoardEffects.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"

namespace orvell {
namespace {

/// The next ball takes this long to move up, and the launcher as long to be charged.
constexpr float kChargeSeconds = 0.2f;

}  // namespace

bool StageSolver::MouseDown(Touch*, Vec2 point) {
    if (!acceptsTouches()) return false;
    if (m_bFirstHint) countFirstHintPress();
    m_pShooter->aimAt(point);
    return true;
}

void StageSolver::MouseMove(Touch*, Vec2 point) {
    if (acceptsTouches()) m_pShooter->aimAt(point);
}

// The shot goes where the last aimAt() pointed the launcher; the point of release is not used.
// shoot() reads the launcher's rotation, so it comes before the return to rest.
void StageSolver::MouseUp(Touch*, Vec2) {
    if (!acceptsTouches()) return;
    shoot();
    m_pShooter->returnToRest();
    if (m_bFirstHint) tutorHandShow();
}

// --- Shots

void StageSolver::shoot() {
    if (m_bStop || !m_pShooter->isReady()) return;

    const float heading = shotHeading(m_pShooter->m_pLauncher->rotation());
    std::unique_ptr<GameBall> ball = m_pShooter->getCurrentBall(kChargeSeconds, false);
    const BALL_KIND kind = ball->m_kind;
    // Kept in a member because the ball is moved away below, while later hits and misses still ask
    // for it.
    m_bFire3Shot = kind == BALL_KIND_FIRE3BALL;
    m_bFire3Counted = false;
    m_pShooter->shoot(kind);

    if (kind == BALL_KIND_FIRE || m_bFire3Shot) ball->growFlame();
    fire(std::move(ball), heading);
    if (m_bFire3Shot) fireSideBalls(heading);

    // The freeze that loadSpecialShot() sets for two of the kinds lasts until this shot.
    m_bFreeze = false;
    m_flightAcc = 0;
    m_shotCooldown = kChargeSeconds;
    m_pShooter->m_bCharged = false;
    if (isAiBattle()) notePlayerShotTime();
}

void StageSolver::fire(std::unique_ptr<GameBall> ball, float heading) {
    ball->showInFlight(heading);
    m_pShadowLayer->addChild(ball->m_pShadow);
    m_pBallLayer->addChild(ball->m_pRoot);
    launch(std::move(ball), muzzlePoint(m_pShooter->m_pLauncher->position(), heading), heading);
}

/// They are the two balls that would have come next.
void StageSolver::fireSideBalls(float heading) {
    for (const float turn : kSideShotTurns) {
        std::unique_ptr<GameBall> ball = m_pShooter->getCurrentBall(kChargeSeconds, false);
        // Whatever kind was drawn, the side balls fly as part of the three-way shot.
        ball->setBallKind(BALL_KIND_FIRE3BALL);
        fire(std::move(ball), heading + turn);
    }
}

void StageSolver::shootTimer(float) {
    m_pShooter->shownextShoot();
}

void StageSolver::notePlayerShotTime() {
    const float now = m_pPlayScene->m_playTime;
    // A last time of 0 means no shot yet, so shots at 3 and 4.5 seconds give intervals of 0 and
    // 1.5.
    m_shotInterval = m_lastShotTime == 0 ? 0 : now - m_lastShotTime;
    m_lastShotTime = now;
}

/// A shot adds one to the chain however many balls it takes. The balls of a three-way shot count as one.
void StageSolver::creditSpecialHit(Ball& shot, Ball& struck) {
    if (shot.m_bHitCounted) return;
    if (shot.m_kind == BALL_KIND_FIRE3BALL) {
        // Of three hits by one three-way shot, the first adds to the chain and the others leave
        // here, without marking the ball they struck.
        if (!m_bFire3Shot || m_bFire3Counted) return;
        m_bFire3Counted = true;
    }
    shot.m_bHitCounted = true;
    struck.m_bShotHit = true;
    ++m_chain;
}

void StageSolver::onShotLeftBoard() {
    // A miss ends the chain unless a ball of the same three-way shot has already been counted.
    // From a chain of 4, a hit and then a miss leaves 5, but a miss and then a hit leaves 1.
    if (!m_bFire3Shot || !m_bFire3Counted) m_chain = 0;
    m_gap = 0;
}

void StageSolver::onShotGone(const Ball& shot) {
    // While balls are still to be fed the colour may come again, so it is checked only once the
    // supply is empty.
    if (m_remainBall < 1) checkColorDie(shot.m_color);
}

// --- Items

void StageSolver::loadSpecialShot(BALL_KIND kind) {
    if (kind == BALL_KIND_SAMECOLOR || kind == BALL_KIND_FIRE3BALL) m_bFreeze = true;
    m_pShooter->loadSpecialShot(kind);
}

void StageSolver::announceItem(const char* sound, const char* picture, Vec2 point) {
    appManager().playSoundEffect(sound);
    FloatingTexts(*m_pPlayScene).showItemName(picture, point);
}

void StageSolver::setItemReverse(float x, float y) {
    // The board applies the effect before it is announced; slow and pause keep the same order.
    Board::setItemReverse(x, y);
    announceItem("ITEM_REVERSE", "game/reverse_txt_02.webp", {x, y});
}

void StageSolver::setItemSlow(float x, float y) {
    Board::setItemSlow(x, y);
    announceItem("ITEM_SLOW", "game/slow02_txt.webp", {x, y});
}

void StageSolver::setItemPause(float x, float y) {
    Board::setItemPause(x, y);
    announceItem("ITEM_PAUSE", "game/stop02_txt.webp", {x, y});
}

void StageSolver::setItemBomb(const ChainTrack* origin, float x, float y) {
    Board::setItemBomb(origin, x, y);
    appManager().playSoundEffect("ITEM_BOMB");
}

}  // namespace orvell
