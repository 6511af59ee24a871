// The board under the balls, rebuilt for each game, and touches on it and on the launcher.
#include "engine/core/Log.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"

namespace orvell {

using namespace widgets;

namespace {

/// Bits of a track set's flip mode.
constexpr int kFlipVertical = 1;
constexpr int kFlipHorizontal = 2;

/// In track points: from the danger point to the first warning dot, and between dots.
constexpr int kFirstDotOffset = 16;
constexpr int kDotSpacing = 31;

/// How far from its centre the launcher takes a press, in widths of its tap area.
constexpr float kLauncherReach = 0.95f;
constexpr float kSwapChargeSeconds = 0.05f;
/// The stage indexes whose blinking hand teaches the swap.
constexpr int kFirstSwapHintStage = 1;
constexpr int kLastSwapHintStage = 3;

void addWarningDots(Node* layer, const ChainTrack& track) {
    // The loop relies on getPoint giving null past the end of the track. With a danger point of
    // 500 the dots fall on points 516, 547, 578 and so on; a danger point too near the end gives
    // no dots.
    for (int index = track.m_dangerPos + kFirstDotOffset; const TrackPoint* point = track.getPoint(index);
         index += kDotSpacing) {
        addPicture(*layer, "game/warning_dot.webp", point->position())->setRotation(point->angle + 90);
    }
}

bool isWithinReach(const Node& tapArea, const Touch& touch) {
    const float distance = tapArea.worldToLocal(touch.location()).distanceTo(tapArea.position());
    return distance <= kLauncherReach * tapArea.contentSize().width;
}

}  // namespace

// The pointers are cleared together with the children, since they refer to nodes that have just
// been removed from their layers.
void PlayScene::resetBoard() {
    for (Node* layer : {m_pBgLayer, m_pPathLayer, m_pWarningLayer, m_pEffectLayer}) {
        layer->removeAllChildren();
    }
    m_pBgSprite = m_pPathSprite = m_pTouchArea = nullptr;
}

void PlayScene::initBoard() {
    // The layers outlast a game, so without this the new background, track and dots would pile up
    // on the old ones.
    resetBoard();
    addBackground();

    m_pPathSprite = createTrackPicture();
    place(*m_pPathLayer, m_pPathSprite, {}, kAnchorBottomLeft);
    for (const auto& track : m_pSolver->m_pathList) {
        addWarningDots(m_pWarningLayer, *track);
    }
}

void PlayScene::addBackground() {
    m_pBgSprite = Sprite::create(formatText("gamebg/ingame_bg_%d.webp", m_pSolver->m_bgImage));
    // Without a background picture m_pBgSprite stays null, and the touch area below is still made,
    // so the board keeps taking input.
    if (m_pBgSprite) coverScreen(place(*m_pBgLayer, m_pBgSprite, kScreenCenter));

    m_pTouchArea = TouchSprite::createWithSpriteFrameName("", "", "", click(&PlayScene::OnClick_stage_back));
    // The area gets the design's size by hand, and coverScreen then stretches it over the whole
    // screen, as it does the background.
    m_pTouchArea->setContentSize(kScreenSize);
    coverScreen(place(*m_pBgLayer, m_pTouchArea, kScreenCenter));
}

Sprite* PlayScene::createTrackPicture() const {
    Sprite* picture = Sprite::create(formatText("path/path_%d.webp", m_pSolver->m_pathImage));
    if (!picture) return nullptr;
    // The mode is a set of bits: 1 flips vertically, 2 horizontally, and 3 does both.
    picture->setFlippedX(m_pSolver->m_pathFlip & kFlipHorizontal);
    picture->setFlippedY(m_pSolver->m_pathFlip & kFlipVertical);
    return picture;
}

// Hands touches on to the solver, with the point converted to the coordinates of the layer that
// holds the track picture. A press returns the solver's own answer, while a move or a release
// returns true. While the touch listener is disabled, or for a touch outside the area, nothing
// reaches the solver.
bool PlayScene::OnClick_stage_back(Ref*, Touch* touch, tagCLICK_EVENT_ID phase, int, bool inside) {
    if (!m_pTouchListener->isEnabled() || !inside) return false;
    const Vec2 point = m_pPathLayer->worldToLocal(touch->location());
    switch (phase) {
        case CLICK_BEGAN: return m_pSolver->MouseDown(touch, point);
        case CLICK_MOVED: m_pSolver->MouseMove(touch, point); return true;
        case CLICK_ENDED: m_pSolver->MouseUp(touch, point); return true;
    }
    return false;
}

// Both launcher handlers ask this in every phase, not just on the press, because the ball may be
// gone by the time the finger lifts. swapLauncherBall depends on it, as it uses the current ball
// without testing for null.
bool PlayScene::acceptsLauncherTap() const {
    return !m_pSolver->m_bStop && m_pSolver->m_bInputEnable && m_pSolver->m_pShooter->m_pCurrentBall;
}

bool PlayScene::OnClick_Shooter(Ref*, Touch* touch, tagCLICK_EVENT_ID phase, int, bool inside) {
    if (!acceptsLauncherTap()) return false;
    // The reach is tested only on the press, so a finger that drifts a little afterwards does not
    // lose its tap.
    if (phase == CLICK_BEGAN && !isWithinReach(*m_pSolver->m_pShooter->m_pTouch, *touch)) return false;
    return onSilentTap(phase, inside, [this] { swapLauncherBall(); });
}

void PlayScene::swapLauncherBall() {
    Shooter& shooter = *m_pSolver->m_pShooter;
    // A special ball was earned or paid for, and is not thrown away.
    if (shooter.m_pCurrentBall->m_kind != BALL_KIND_NORMAL) return;
    shooter.getCurrentBall(kSwapChargeSeconds, true);
    // Indexes count from 0, so these are the stages shown to the player as 2 to 4.
    if (shooter.m_pHandHint && isSingleStageBetween(kFirstSwapHintStage, kLastSwapHintStage)) {
        shooter.m_pHandHint->setVisible(false);
    }
}

// Available only with the launcher that has two positions. The tag tells which support was tapped:
// the first support's tag chooses index 0, and any other tag chooses index 1.
bool PlayScene::OnClick_ShooterBack(Ref*, Touch*, tagCLICK_EVENT_ID phase, int tag, bool inside) {
    if (!acceptsLauncherTap() || m_pSolver->m_shooterType != SHOOTER_TWO_POSITIONS) return false;
    return onSilentTap(phase, inside, [this, tag] {
        Shooter& shooter = *m_pSolver->m_pShooter;
        shooter.m_pLauncher->setPosition(
            shooter.m_pSupport[tag == Shooter::kFirstSupportTag ? 0 : 1]->position());
        // The player has now made the move that the hand was showing, so the hint is over.
        if (m_pSolver->m_bHandHint) endShooterMoveObject(m_pSolver->m_pHintSprite);
    });
}

}  // namespace orvell
