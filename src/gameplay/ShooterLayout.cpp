// The launcher's nodes, its three layouts, and how it follows a touch.
#include <algorithm>

#include "engine/skeleton/SkeletonAnimation.h"
#include "gameplay/BoardEffects.h"
#include "gameplay/PlayView.h"
#include "gameplay/Shooter.h"
#include "gameplay/StageSolver.h"
#include "gameplay/tables/TrackGeometry.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {
namespace {

// Builds the launcher's nodes once and rearranges them for each new game. The launcher is one body
// that carries the seats, the tap area and the guide arrow, so moving or turning it moves them
// all; supports and rails lie on a separate layer and stay put. The solver's launcher type decides
// the rest: a fixed or two-position launcher stands on supports and turns toward a touch, while
// one on an edge slides along a rail. init() must run before the other methods, which use its
// nodes unchecked.
constexpr Size kLauncherSize{160, 160};
constexpr Vec2 kCurrentSeat{80, 91};
constexpr Vec2 kNextSeat{126, 40};
constexpr const char* kSupportFrame = "game/support.webp";
constexpr float kSupportTapScale = 2.5f;
constexpr int kGuideArrowTag = 500;

/// The stages on which a hand points at the launcher until it is tapped.
constexpr int kFirstHandStage = 1;
// Stage indexes count from 0, so the hand appears on the second to the fourth stage.
constexpr int kLastHandStage = 3;
constexpr Vec2 kHandOffset{-70, -70};

using ViewHandler = bool (PlayView::*)(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool);

/// An invisible button, as large as `frame`, whose touches go to the play screen.
TouchSprite* makeTapArea(const StageSolver& solver, const char* frame, ViewHandler handler) {
    // Both the parent layer and the play screen are read from the solver here, so they must be set
    // before init() runs.
    const ClickCallback callback{solver.m_pParentLayer, std::bind_front(handler, solver.m_pPlayScene)};
    TouchSprite* area = TouchSprite::createWithSpriteFrameName(frame, "", "", callback);
    area->setOpacity(0);
    return area;
}

template <class Part>
Part* place(Node& parent, Part* part, Vec2 position, int zOrder = 0) {
    part->setPosition(position);
    parent.addChild(part, zOrder);
    return part;
}

}  // namespace

void Shooter::init(StageSolver* solver, int x, int y) {
    // makeSupport() and buildLauncher() read m_pSolver, so it is set before either is called.
    m_pSolver = solver;
    Node& back = *solver->m_pPlayScene->m_pShooterBack;
    m_pRailH =
        place(back, makeBoardSprite("game/rail_02.webp"), LauncherEdge::find(EDGE_BOTTOM)->railPosition);
    m_pRailV = place(back, makeBoardSprite("game/rail_01.webp"), LauncherEdge::find(EDGE_LEFT)->railPosition);
    m_pSupport[0] = place(back, makeSupport(kFirstSupportTag), toVec2(solver->m_shooterPos));
    m_pSupport[1] = place(back, makeSupport(kSecondSupportTag), toVec2(solver->m_shooterPos2));

    m_pLauncher = place(*solver->m_pPlayScene->m_pShooterLayer, Sprite::create(), toVec2({x, y}));
    buildLauncher();
    hide();
}

Sprite* Shooter::makeSupport(int tag) {
    Sprite* support = makeBoardSprite(kSupportFrame);
    TouchSprite* area = makeTapArea(*m_pSolver, "ball/ball_sdow.webp", &PlayView::OnClick_ShooterBack);
    // The area is enlarged around the support's centre so that a tap near the support also counts.
    area->setScale(kSupportTapScale);
    area->setTag(tag);
    place(*support, area, support->contentSize().center());
    return support;
}

void Shooter::buildLauncher() {
    // The z orders stack the parts: ballista 30, next ball 35, its shade 36, current ball 40, swap
    // arrow 45 and guide 100. The shade therefore darkens the waiting ball but not the one about
    // to be fired.
    Node& body = *m_pLauncher;
    body.setContentSize(kLauncherSize);
    const Vec2 center = kLauncherSize.center();

    m_pBallista = place(body, makeGameEffect(), center, 30);
    place(body, makeBoardSprite("gameui/change_guid_arrow_01.webp"), {107, 58}, 45);
    m_pCurHolder = place(body, Node::create(), kCurrentSeat, 40);
    m_pNextHolder = place(body, Node::create(), kNextSeat, 35);
    place(body, makeBoardSprite("gameui/sball_shadow.webp"), kNextSeat, 36);
    m_pTouch = place(body, makeTapArea(*m_pSolver, kSupportFrame, &PlayView::OnClick_Shooter), center, 40);
    m_pGuideArrow =
        place(body, makeBoardSprite("game/guide_arrow.webp"), {center.x, kLauncherSize.height}, 100);
    // The anchor is the middle of the guide's lower edge, placed at (80, 160) on the body's top
    // edge, so the guide points outward and keeps doing so as the body turns.
    m_pGuideArrow->setAnchor({0.5f, 0});
    m_pGuideArrow->setTag(kGuideArrowTag);
    // The rim is not tinted, so the guide also shows on ground of its own colour.
    place(*m_pGuideArrow, makeBoardSprite("game/guide_rim.webp"), m_pGuideArrow->contentSize().center(), -1);
    playLaunchAnimation();
}

void Shooter::playLaunchAnimation() {
    m_pBallista->setAnimation("ballista_01", false);
}

void Shooter::hide() {
    m_pLauncher->setVisible(false);
    hideMounts();
    dropBalls();
    if (m_pHandHint) m_pHandHint->setVisible(false);
}

void Shooter::destroy() {
    dropBalls();
    m_pLauncher->removeFromParent();
}

void Shooter::hideMounts() {
    for (Sprite* mount : {m_pSupport[0].get(), m_pSupport[1].get(), m_pRailH.get(), m_pRailV.get()}) {
        mount->setVisible(false);
    }
}

void Shooter::layOut(Vec2 point) {
    // The supports are placed anew for each game, because the solver's two launcher points come
    // from the stage.
    m_pSupport[0]->setPosition(toVec2(m_pSolver->m_shooterPos));
    m_pSupport[1]->setPosition(toVec2(m_pSolver->m_shooterPos2));
    m_pLauncher->setVisible(true);
    m_pLauncher->setPosition(point);
    m_pLauncher->setRotation(0);

    // Everything is hidden first, so a rail or support from the previous stage cannot remain when
    // the type changes.
    hideMounts();
    const SHOOTER_TYPE type = m_pSolver->m_shooterType;
    m_pSupport[0]->setVisible(type == SHOOTER_FIXED || type == SHOOTER_TWO_POSITIONS);
    m_pSupport[1]->setVisible(type == SHOOTER_TWO_POSITIONS);
    if (const LauncherEdge* edge = currentEdge()) {
        Sprite& rail = edge->isRow ? *m_pRailH : *m_pRailV;
        rail.setVisible(true);
        rail.setPosition(edge->railPosition);
        // On a known edge the edge's home replaces the point passed in, and its rest rotation
        // replaces the 0 set above. If the edge is unknown, the launcher keeps both and no rail
        // shows.
        m_pLauncher->setPosition(edge->home);
        returnToRest();
    }
}

void Shooter::showHandHint() {
    using namespace actions;
    const bool due = GameSettings::isSingleStageBetween(kFirstHandStage, kLastHandStage);
    // The hand is made once and then shown or hidden by later calls, so its endless blink is
    // started only here. One blink lasts 0.82 seconds: shown for 0.55, gone for 0.25, with two
    // fades of 0.01.
    if (due && !m_pHandHint) {
        m_pHandHint = makeBoardSprite("game/hand.webp");
        m_pHandHint->runAction(
            repeatForever(sequence(fadeTo(0.01f, kOpaque), delay(0.55f), fadeTo(0.01f, 0), delay(0.25f))));
        m_pSolver->m_pPlayScene->m_pShooterLayer->addChild(m_pHandHint);
    }
    if (!m_pHandHint) return;
    m_pHandHint->setVisible(due);
    // Uses the first support's position even if that support is hidden, so layOut() has to run
    // first. A support at (300, 200) puts the hand at (230, 130).
    m_pHandHint->setPosition(m_pSupport[0]->position() + kHandOffset);
}

// --- Aiming

const LauncherEdge* Shooter::currentEdge() const {
    // Also null when the launcher is on an edge but the solver's edge is not in the table; callers
    // must handle both cases.
    return m_pSolver->m_shooterType == SHOOTER_ON_EDGE ? LauncherEdge::find(m_pSolver->m_shooterEdge)
                                                       : nullptr;
}

void Shooter::aimAt(Vec2 point) {
    const Vec2 position = m_pLauncher->position();
    switch (m_pSolver->m_shooterType) {
        case SHOOTER_FIXED:
        case SHOOTER_TWO_POSITIONS: m_pLauncher->setRotation(aimRotation(position, point)); break;
        case SHOOTER_ON_EDGE: slideToward(point); break;
    }
}

/// It only turns toward what lies beyond the ends of its rail.
void Shooter::slideToward(Vec2 point) {
    const LauncherEdge* edge = currentEdge();
    // Without a known edge it stays where it is, and turns as if it stood on a column.
    const LauncherEdge line = edge ? *edge : LauncherEdge{false, m_pLauncher->position(), 0, {}};
    // The aim is taken from the nearest point on the line, not from the launcher's old position,
    // so slide and turn agree within one touch. While the line reaches the touch, the rotation is
    // left as it was.
    const Vec2 nearest = line.nearestTo(point);
    if (edge) m_pLauncher->setPosition(nearest);
    if (!line.reaches(point)) m_pLauncher->setRotation(aimRotation(nearest, point));
}

void Shooter::returnToRest() {
    // Does nothing without an edge, so a launcher on a support keeps its last aim.
    if (const LauncherEdge* edge = currentEdge()) m_pLauncher->setRotation(edge->restRotation);
}

}  // namespace orvell
