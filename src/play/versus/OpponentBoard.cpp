// The opponent's balls in the mini-map. Both play the same map, so they are drawn on this side's tracks.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "play/layout/Widgets.h"
#include "toolkit/ui/TiledSprite.h"

namespace orvell {
namespace {

/// Past this share of its track, an opponent's ball sets the mini-map flashing.
constexpr int kOppDangerPercent = 80;

/// In whole units, so that the small balls stay sharp.
Vec2 toMiniMap(const TrackPoint& point, Vec2 scale) {
    // With a scale of 0.25, an x of 102.7 becomes 102, then 25.5, and is drawn at 25.
    return {std::trunc(scale.x * std::trunc(point.x)), std::trunc(scale.y * std::trunc(point.y))};
}

}  // namespace

// Prepares the mini-map for a new round. loadVersusMap calls it after resetGame has succeeded.
void PlayScene::initOppBoard() {
    m_oppScore = m_oppRemainBall = m_sendSeq = m_lastOppSeq = 0;
    m_bOppInDanger = false;
    m_pSolver->m_bOppWarning = false;
    // The list holds plain pointers to children of the board, so it is emptied together with them.
    m_oppBallList.clear();
    m_pOppBoard->removeAllChildren();

    const Size size = m_pOppBoard->contentSize();
    m_oppBoardScale = {size.width / kScreenSize.width, size.height / kScreenSize.height};
    if (Sprite* silhouette = createTrackPicture()) {
        silhouette->setColor(kBlack);
        silhouette->setScale(m_oppBoardScale.x, m_oppBoardScale.y);
        place(*m_pOppBoard, silhouette, size.center());
    }
}

void PlayScene::checkOppBoard(int track, int number, int color, int position) {
    // The track number comes from the opponent and may not exist on this side.
    if (!m_pOppBoard || track < 0 || track >= std::ssize(m_pSolver->m_pathList)) return;
    const ChainTrack& path = *m_pSolver->m_pathList[track];
    const TrackPoint* point = path.getPoint(position);
    // Whole-number arithmetic: on a track of 200 points, position 160 is not yet past the limit,
    // 161 is. The flag is only ever raised here, so one ball is enough whatever the others do.
    if (point && position * 100 > kOppDangerPercent * path.pointCount()) m_bOppInDanger = true;

    const Vec2 place = point ? toMiniMap(*point, m_oppBoardScale) : Vec2{};
    // A number past the end adds one sprite, so balls are expected in rising order without gaps.
    if (number >= std::ssize(m_oppBallList)) {
        addOppBlock(color, place);
        return;
    }
    TiledSprite* ball = m_oppBallList[number];
    ball->setVisible(true);
    ball->setPosition(place);
    ball->setTileIndex(color);
}

void PlayScene::checkEndOppBoard(int count) {
    // Surplus sprites are hidden rather than removed, so checkOppBoard can use them again. With 30
    // sprites and a count of 25, numbers 25 to 29 disappear.
    for (int number = count; number < std::ssize(m_oppBallList); ++number) {
        m_oppBallList[number]->setVisible(false);
    }
}

void PlayScene::addOppBlock(int color, Vec2 position) {
    TiledSprite* ball = TiledSprite::createWithSpriteFrameName({});
    for (int each = 0; each < kChainColorCount; ++each) {
        // Frames are added in color order, so a color serves directly as the tile index: color 0
        // is "ball/01_00.webp".
        ball->addFrame(spriteFrameCache().get(formatText("ball/%02d_00.webp", each + 1)));
    }
    ball->setTileIndex(color);
    ball->setScale(m_oppBoardScale.x, m_oppBoardScale.y);
    m_oppBallList.push_back(place(*m_pOppBoard, ball, position));
}

void PlayScene::removeOppAllBlock() {
    // The exchange empties the member first, so it keeps no pointers to the sprites being removed.
    for (TiledSprite* ball : std::exchange(m_oppBallList, {})) {
        ball->removeFromParent();
    }
}

}  // namespace orvell
