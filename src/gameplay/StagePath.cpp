// The scenery of the player's track, the order its balls are drawn in, and its versus messages.
#include "gameplay/StagePath.h"

#include <algorithm>

#include "app/AppManager.h"
#include "engine/core/Log.h"
#include "gameplay/BoardEffects.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"

namespace orvell {
namespace {

// Dresses a track with crossings and gates and uses draw order to make balls pass over or under
// them. Sampling the track yields its points and its crossing sections; the point count fixes the
// z range, and the sections then override it where the track meets a crossing. Ordinary balls lie
// between m_zBase and m_zTop, and the gates lie far above both. The hiding test compares the same
// z orders, so reOrderZorder() must follow ball movement. The remaining methods adapt the chain
// rules to the early stages and time the versus messages.
constexpr const char* kGateFrame = "game/entrance.webp";
/// A ball this near to the entrance or the exit is under its picture.
constexpr float kGateReach = 56;
constexpr float kBoardMessageSeconds = 1;

/// The first stages have no items; each of the next seven introduces one.
constexpr int kFirstItemStage = 2;
constexpr std::array kIntroducedItems{BALL_ITEM_REVERSE, BALL_ITEM_SLOW, BALL_ITEM_PAUSE, BALL_ITEM_BOMB,
                                      BALL_ITEM_MAGIC,   BALL_ITEM_FIRE, BALL_ITEM_ARROW};
// Seven items starting at stage index 2 end at index 8.
constexpr int kLastIntroductionStage = kFirstItemStage + kIntroducedItems.size() - 1;

}  // namespace

StagePath::StagePath() : m_pEntrance(makeBoardSprite(kGateFrame)), m_pExit(makeBoardSprite(kGateFrame)) {}

StagePath::~StagePath() {
    removeScenery();
}

void StagePath::initData(StageSolver* solver, Node* shadowLayer, Node* ballLayer) {
    m_pBoard = solver;
    m_pSolver = solver;
    m_pShadowLayer = shadowLayer;
    m_pBallLayer = ballLayer;
}

// --- Scenery

void StagePath::initMap(const PathData& pathData, int trackIdx) {
    // The gates are made once and put back on the layer by each successful initMap(), so they must
    // come off first. An invalid track returns early and is left without scenery.
    removeScenery();
    TrackGeometry geometry =
        sampleTrack(pathData.m_controlPoints[trackIdx], m_pSolver->m_crossList, trackIdx);
    setGeometry(std::move(geometry.points));
    if (!m_bValid) return;

    // An ordinary ball's z order is m_zBase plus its position, at most m_zBase + pointCount() - 1,
    // so m_zTop lies above them all. It has to be set before addCrossing() and placeGate() use it.
    m_zTop = m_zBase + pointCount();
    for (const CrossSection& section : geometry.sections) {
        addCrossing(section);
    }

    const float halfGate = m_pEntrance->contentSize().height / 2;
    placeGate(*m_pEntrance, kEntrancePos, halfGate);
    // The negative look-ahead turns the exit to face back along the track, toward the arriving
    // balls.
    placeGate(*m_pExit, pointCount() - 1 - kEntrancePos, -halfGate);
}

void StagePath::addCrossing(const CrossSection& section) {
    const CrossData& crossing = section.crossing;
    Sprite* sprite = Sprite::createWithSpriteFrameName(formatText("cross/cross_%d.webp", crossing.m_image));
    // Without its picture the crossing is left out of m_crossList too, so zOrderAt() treats that
    // stretch as plain track.
    if (!sprite) return;

    int zOrder = 0;
    // For CROSS_BALLS_UNDER the picture sits at m_zBase: the section's balls go below it and balls
    // on other stretches above. CROSS_BALLS_OVER is the reverse, with the picture at m_zTop
    // covering the other stretches.
    if (crossing.m_layer == CROSS_BALLS_UNDER) zOrder = m_zBase;
    if (crossing.m_layer == CROSS_BALLS_OVER) zOrder = m_zTop;
    sprite->setPosition(toVec2(crossing.m_position));
    sprite->setRotation(static_cast<float>(crossing.m_rotation));
    m_pBallLayer->addChild(sprite, zOrder);
    // The bounding box is stored after position and rotation are set, since checkCrossUnder()
    // tests against this stored copy.
    m_crossList.push_back({section, sprite, sprite->boundingBox()});
}

void StagePath::placeGate(Sprite& gate, int position, float lookAhead) {
    const auto pointNear = [this](int index) {
        // Near either end the look-ahead may leave the track, so the index is clamped to the first
        // or last point.
        return m_pointList[std::clamp(index, 0, pointCount() - 1)].position();
    };
    const Vec2 point = pointNear(position);
    const Vec2 faced = pointNear(static_cast<int>(static_cast<float>(position) + lookAhead));
    gate.setPosition(point);
    gate.setRotation(headingToDegrees(headingOf(faced - point)) - 90);
    m_pBallLayer->addChild(&gate, 2 * m_zTop);
}

void StagePath::removeScenery() {
    for (const Crossing& crossing : m_crossList) {
        crossing.sprite->removeFromParent();
    }
    m_crossList.clear();
    m_pEntrance->removeFromParent();
    m_pExit->removeFromParent();
}

// A picture hides a ball if its z order is at least the ball's and it covers the ball's centre;
// equal orders count as hidden. Crossings are tested by their bounding box, gates by distance.
bool StagePath::checkCrossUnder(const Ball* ball) const {
    const int zOrder = GameBall::of(*ball).m_pRoot->zOrder();
    const Vec2 point = ball->location();
    const auto crossingHides = [&](const Crossing& crossing) {
        return crossing.sprite->zOrder() >= zOrder && crossing.bounds.intersects({point.x, point.y, 1, 1});
    };
    const auto gateHides = [&](const Sprite& gate) {
        return gate.zOrder() >= zOrder && gate.position().distanceTo(point) <= kGateReach;
    };
    return std::ranges::any_of(m_crossList, crossingHides) || gateHides(*m_pEntrance) || gateHides(*m_pExit);
}

// --- Balls

int StagePath::zOrderAt(int position) const {
    int zOrder = m_zBase + position;
    for (const Crossing& crossing : m_crossList) {
        const CrossSection& section = crossing.section;
        // The section is widened by a ball radius at both ends, so a ball changes level before its
        // centre enters. At firstSample the depth is already kBallRadius. If sections overlap, the
        // last one in the list decides.
        const int depth = position - (section.firstSample - kBallRadius);
        if (depth < 0 || position > section.lastSample + kBallRadius) continue;
        zOrder = section.crossing.m_layer == CROSS_BALLS_OVER ? m_zTop + depth : m_zBase - depth;
    }
    return zOrder;
}

void StagePath::reOrderZorder() {
    for (Ball* ball : m_ballList) {
        GameBall::of(*ball).m_pRoot->setZOrder(zOrderAt(ball->m_pos));
    }
}

void StagePath::refreshFrames() {
    for (Ball* ball : m_ballList) {
        GameBall::of(*ball).refreshPos();
    }
}

void StagePath::onBallFed(Ball& ball) {
    m_pShadowLayer->addChild(GameBall::of(ball).m_pShadow);
    // This first z order ignores crossings; reOrderZorder() applies them.
    m_pBallLayer->addChild(GameBall::of(ball).m_pRoot, m_zBase + ball.m_pos);
}

bool StagePath::isTakenBySameColorShot(const Ball& ball, const Ball& struck) const {
    // A struck magic ball that is not crystal takes only magic balls; other cases follow the base
    // rule.
    if (struck.isMagic() && !struck.isCrystal()) return ball.isMagic();
    return ChainTrack::isTakenBySameColorShot(ball, struck);
}

int StagePath::itemChance() {
    // The zero is written into the solver, so it outlasts this call.
    if (GameSettings::isSingleStageBetween(0, kFirstItemStage - 1)) m_pSolver->m_itemChance = 0;
    return ChainTrack::itemChance();
}

BALL_ITEM StagePath::chooseItem() {
    if (!GameSettings::isSingleStageBetween(kFirstItemStage, kLastIntroductionStage)) {
        return ChainTrack::chooseItem();
    }
    // The range check above keeps the index within 0 to 6; stage index 5, for example, gives
    // BALL_ITEM_BOMB.
    return kIntroducedItems[GameSettings::m_stageIdx - kFirstItemStage];
}

// --- Sound, marks and messages

void StagePath::playSound(const char* name) {
    appManager().playSoundEffect(name);
}

void StagePath::showSweepMark(Vec2 point) {
    playEffectOnce(*m_pSolver->m_pPlayScene->m_pEffectLayer, "start_line", point);
}

void StagePath::onChainChanged() {
    // A change is reported at once, so the wait for the next periodic message starts over.
    m_multiMsgTimer = 0;
    m_pSolver->m_pPlayScene->checkMultiEvent(false);
}

void StagePath::onMultiMsgTimer(float seconds) {
    if (GameSettings::m_gamemode != GAME_MODE_MULTI) return;
    m_multiMsgTimer += seconds;
    if (m_multiMsgTimer < kBoardMessageSeconds) return;
    // Time beyond the second is dropped, not carried over: 0.95 plus a tick of 0.1 restarts from
    // 0, not from 0.05.
    m_multiMsgTimer = 0;
    m_pSolver->m_pPlayScene->checkMultiEvent(true);
}

}  // namespace orvell
