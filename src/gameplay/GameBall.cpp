/*
 * Gives a ball of the chain its pictures and keeps them in step with its state. The shadow and the
 * root are separate nodes moved together, and the rolling frames, highlight, armour and item hang
 * from the root. A ball on the track is placed by followTrack(), while one that is sliding is
 * placed by slideToward(). The frames advance by distance in refreshPos() and by time in
 * ballAni(), both through nextFrame(). A special kind hides the frames and plays a looping
 * animation in their place.
 */
#include "gameplay/GameBall.h"

#include <array>

#include "app/AppManager.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "gameplay/BoardEffects.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"
#include "toolkit/ui/TiledSprite.h"

namespace orvell {
namespace {

constexpr const char* kShadowFrame = "ball/ball_sdow.webp";
constexpr Vec2 kShadowOffset{-2, -12};

// The other orders sort the parts within a ball; Z_IN_FLIGHT lifts the whole root above its
// neighbours.
enum Z_ORDER {
    Z_TILES = 10,
    Z_HIGHLIGHT = 15,
    Z_ARMOR = 20,
    Z_ITEM = 30,
    Z_KIND = 40,
    Z_IN_FLIGHT = 100'000
};

/// Frames a second.
constexpr float kShotSpinRate = 168;
constexpr float kSlideSpinRate = 112;
constexpr float kBlinkFadeSeconds = 0.21f;
constexpr std::uint8_t kBlinkOpacity = 32;

struct KindLook {
    /// Shown in place of the rolling frames; null for the kinds that roll.
    const char* animation;
    float scale;
};

/// In the order of BALL_KIND.
constexpr std::array<KindLook, 6> kKindLooks{{
    {nullptr, 1},
    {"fireball_01", 0.5f},
    {nullptr, 1},
    {"arrow", 1},
    {"lighting_ball", 1},
    {"fireball_01", 0.5f},
}};

/// In the order of BALL_ITEM and of BALL_COLOR.
constexpr std::array kItemSkins{"item_return",   "item_slow",  "item_stop", "item_boom",
                                "item_fireball", "item_magic", "item_arow"};
constexpr std::array kExplosionSkins{"blue", "green", "orange", "pink", "purple", "yellow"};

// An index outside the list gives the fallback: there are six explosion skins, so colour 6
// explodes with "white".
const char* skinAt(std::span<const char* const> skins, int index, const char* otherwise) {
    return index >= 0 && index < std::ssize(skins) ? skins[index] : otherwise;
}

}  // namespace

GameBall::GameBall(int color, StageSolver* solver, BALL_ARMOR_ST armor)
    : Ball(color, armor),
      m_pShadow(makeBoardSprite(kShadowFrame)),
      m_pRoot(makeBoardSprite(kShadowFrame)),
      m_pTiles(TiledSprite::createWithSpriteFrameName({})),
      m_pHighlight(Sprite::create()),
      m_pSolver(solver) {
    // The root's picture gives center() the size by which the parts are placed. It starts out
    // hidden.
    m_pRoot->setOpacity(0);
    addPart(m_pTiles, Z_TILES);
    addPart(m_pHighlight, Z_HIGHLIGHT);
    m_pTiles->setRotation(180);
    showColor(color);
    setArmor(armor);
}

// Both nodes may hang in the scene, and would stay there after the ball is gone.
GameBall::~GameBall() {
    m_pShadow->removeFromParent();
    m_pRoot->removeFromParent();
}

Vec2 GameBall::center() const {
    return m_pRoot->contentSize().center();
}

void GameBall::addPart(Node* part, int zOrder) {
    part->setPosition(center());
    m_pRoot->addChild(part, zOrder);
}

void GameBall::showColor(int color) {
    const int pictureNumber = color + 1;
    // The doubled percent sign survives this formatting for the frame number: colour 2 gives
    // "ball/03_%02d.webp".
    const std::string pattern = formatText("ball/%02d_%%02d.webp", pictureNumber);
    m_pTiles->removeAllFrames();
    for (SpriteFrame* frame : appManager().getAnimation(pattern.c_str(), kFrameCount, 0)) {
        m_pTiles->addFrame(frame);
    }
    m_pTiles->setTileIndex(0);
    m_pHighlight->setSpriteFrameName(formatText("ball/ball_%02d_highlight.webp", pictureNumber));
}

// --- Place

void GameBall::moveTo(Vec2 location) {
    Ball::moveTo(location);
    m_pRoot->setPosition(location);
    m_pShadow->setPosition(location + kShadowOffset);
}

void GameBall::followTrack() {
    const TrackPoint* point = trackPoint();
    if (!point || !isInChain()) return;
    m_pTiles->setRotation(point->angle - 90);
    // A sliding ball still turns with the track, but its position belongs to slideToward().
    if (!isSliding()) moveTo(point->position());
}

void GameBall::slideToward(Vec2 target, float seconds) {
    // What is left is measured afresh at each step. From 80 units away, 7 remaining steps move the
    // ball 1/8 of 80, or 10, and 6 remaining steps 2/8 of 70, or 17.5. At 0 the fraction is 1 and
    // the ball lands on the target.
    const Vec2 rest = target - location();
    // Each step covers an eighth more of what is left than the step before.
    moveTo(location() + rest * (static_cast<float>(kSlideSteps - m_slideSteps) / kSlideSteps));
    m_pTiles->setRotation(radiansToDegrees(headingOf(rest)) +
                          (m_state == BALL_ST_INSERT_GAP ? 90.0f : -90.0f));
    ballAni(seconds);
}

void GameBall::showInFlight(float heading) {
    m_pRoot->setScale(1);
    m_pRoot->setZOrder(Z_IN_FLIGHT);
    m_pTiles->setRotation(headingToDegrees(heading) + 270);
}

// --- Kind, armour and item

void GameBall::setBallKind(BALL_KIND kind) {
    // Setting the same kind again must not restart its animation.
    if (kind == m_kind) return;
    Ball::setBallKind(kind);
    showKind(kind);
}

void GameBall::showKind(BALL_KIND kind) {
    const KindLook& look = kKindLooks[kind];
    m_bShowFrames = !look.animation;
    for (Node* part : std::initializer_list<Node*>{m_pShadow, m_pRoot, m_pTiles, m_pHighlight}) {
        part->setOpacity(m_bShowFrames ? kOpaque : 0);
    }
    // Changes the pictures only; m_color keeps its value.
    if (kind == BALL_KIND_MAGIC) showColor(BALL_COLOR_WHITE);

    // Comes before the return, so that going back to a rolling kind also clears the old animation.
    // The node itself is kept for the next kind.
    if (m_pKindAni) resetEffect(*m_pKindAni);
    if (!look.animation) return;
    if (!m_pKindAni) {
        // A child of the frames, so that it points the way they do.
        m_pKindAni = makeGameEffect();
        m_pKindAni->setPosition(center());
        m_pKindAni->setRotation(180);
        m_pTiles->addChild(m_pKindAni, Z_KIND);
    }
    m_pKindAni->setScale(look.scale);
    m_pKindAni->setAnimation(look.animation, true);
}

void GameBall::growFlame() {
    if (m_pKindAni) m_pKindAni->setScale(1);
}

void GameBall::setArmor(BALL_ARMOR_ST armor) {
    // Stored first, because the picture below is chosen by the new armour.
    m_armor = armor;
    if (m_pArmor) std::exchange(m_pArmor, nullptr)->removeFromParent();
    if (armor == BALL_ARMOR_NONE) return;
    m_pArmor = makeBoardSprite(isCrystal() ? "game/ball_black.webp" : "game/ball_hp02_02.webp");
    addPart(m_pArmor, Z_ARMOR);
}

void GameBall::changeArmor(BALL_ARMOR_ST armor) {
    if (armor == BALL_ARMOR_NONE && m_armor != BALL_ARMOR_NONE) {
        // Played while the old armour is still set, as that decides which animation fits. It hangs
        // from the root, so it travels with the ball.
        playEffectOnce(*m_pRoot, isCrystal() ? "ball_black" : "hp2", center(), "default", Z_ARMOR);
    }
    setArmor(armor);
}

void GameBall::setItem(bool on, BALL_ITEM type, float seconds) {
    Ball::setItem(on, type, seconds);
    // The old animation goes first, so setting an item twice leaves one picture, and switching it
    // off leaves none.
    if (m_pItemAni) std::exchange(m_pItemAni, nullptr)->removeFromParent();
    if (!on) return;
    m_pItemAni = makeGameEffect();
    m_pItemAni->setSkin(skinAt(kItemSkins, type, "default"));
    m_pItemAni->setAnimation("item", false);
    addPart(m_pItemAni, Z_ITEM);
}

void GameBall::startItemBlink() {
    using namespace actions;
    m_pItemAni->runAction(repeatForever(
        sequence(fadeTo(kBlinkFadeSeconds, kOpaque), fadeTo(kBlinkFadeSeconds, kBlinkOpacity))));
}

void GameBall::explode() {
    const TrackPoint* point = trackPoint();
    if (m_state == BALL_ST_REMOVED || !point) return;
    // The explosion goes on the effect layer, so it can play on after the ball's own nodes are
    // removed.
    Node& layer = *m_pSolver->m_pPlayScene->m_pEffectLayer;
    playEffectOnce(layer, "boom", point->position(), skinAt(kExplosionSkins, m_color, "white"));
    if (m_itemType == BALL_ITEM_BOMB) playEffectOnce(layer, "boom_02", point->position());
}

// --- The rolling frames

void GameBall::refreshPos() {
    if (m_pos == m_prevPos || appManager().m_bColorBlind) return;
    // One frame for each unit of track, and backwards when the ball is pushed back.
    nextFrame(m_pos - m_prevPos);
    m_prevPos = m_pos;
}

void GameBall::ballAni(float seconds) {
    // Relies on the order of the states: those after BALL_ST_INSERT_GAP do not roll by time.
    if (m_state > BALL_ST_INSERT_GAP || appManager().m_bColorBlind) return;
    // At 168 frames a second, a tick of 1/60 second is 2.8 frames. Only whole frames are shown,
    // and m_frameAcc carries the rest to the next tick.
    nextFrame(takeWholeUnits(m_frameAcc, seconds, isSliding() ? kSlideSpinRate : kShotSpinRate));
}

void GameBall::nextFrame(int count) {
    // The remainder of a negative number is negative, hence the second step. With 10 frames, going
    // 5 back from frame 2 gives -3, then 7.
    m_frame = ((m_frame + count) % kFrameCount + kFrameCount) % kFrameCount;
    if (m_bShowFrames) m_pTiles->setTileIndex(m_frame);
}

}  // namespace orvell
