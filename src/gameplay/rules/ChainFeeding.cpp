// New balls at a track's entrance, and the items that appear on its chain.
#include <iterator>

#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

constexpr float kItemTrySeconds = 5;
constexpr float kItemLifeSeconds = 10;
/// The items after the arrow are only ever bought.
constexpr int kChainItemCount = BALL_ITEM_ARROW + 1;

bool canTakeItem(const Ball& ball) {
    return ball.m_state == BALL_ST_MOVE && !ball.m_bItem && ball.m_kind == BALL_KIND_NORMAL &&
           ball.m_armor == BALL_ARMOR_NONE;
}

}  // namespace

void ChainTrack::initBall() {
    if (m_bValid) feedBall(kEntrancePos);
}

Ball& ChainTrack::feedBall(int position) {
    // Read before the push, while the back is still the ball that the new one will follow.
    const int prevColor = m_ballList.empty() ? kNoColor : m_ballList.back()->m_color;
    Ball& ball = m_ballList.pushBack(m_pBoard->getPushBall(this, prevColor));
    ball.m_state = BALL_ST_MOVE;
    ball.m_pPointList = &m_pointList;
    ball.setPOS(position);
    onBallFed(ball);
    m_pLastFedBall = &ball;
    return ball;
}

// A knock-back is carried by the rearmost ball of a touching line, so a ball fed behind that one
// takes the state over.
void ChainTrack::feedDuringPlay(int position) {
    Ball& ball = feedBall(position);
    // The new ball has no distance to go, so this ends the knock-back.
    if (Ball* ahead = ball.ahead(); ahead && ahead->m_state == BALL_ST_KNOCKBACK) {
        ahead->m_state = BALL_ST_MOVE;
        ball.m_state = BALL_ST_KNOCKBACK;
    }
}

bool ChainTrack::hasRoomToFeed() const {
    // Needs a chain that is not empty, as the back is dereferenced.
    return m_ballList.back()->m_pos >= kEntrancePos + kBallSpacing;
}

void ChainTrack::onPushBackBall() {
    if (m_reverse.isOn) return;

    int& supply = m_pBoard->m_remainBall;
    const int sizeBefore = m_ballList.size();
    if (m_ballList.empty()) {
        if (supply > 0) feedDuringPlay(kEntrancePos);
    } else if (m_bRefill) {
        // Fills all the free room in one call. With the back 2.5 spacings past the entrance, balls
        // land at 1.5 and 0.5 spacings, and then there is no more room.
        while (supply > 0 && hasRoomToFeed()) {
            feedDuringPlay(m_ballList.back()->m_pos - kBallSpacing);
        }
        if (supply <= 0 || m_ballList.size() >= m_pBoard->m_fastRollInCount) m_bRefill = false;
    } else if (supply > 0 && hasRoomToFeed()) {
        const Ball* back = m_ballList.back();
        // Behind the ball fed last, the new one is placed exactly one spacing away, so a back that
        // has overshot by 3 units leaves no gap: the new ball starts 3 units past the entrance.
        // Behind another ball it starts at the entrance itself.
        feedDuringPlay(back == m_pLastFedBall ? back->m_pos - kBallSpacing : kEntrancePos);
    }

    supply = m_pBoard->getRemainBall();
    // The growth test limits this to the call that fed the last ball; a supply that was already 0
    // feeds nothing.
    if (supply == 0 && m_ballList.size() > sizeBefore) {
        m_pLastFedBall = nullptr;
        m_pBoard->checkClearedColorAll();
    }
}

void ChainTrack::onBallTimer(float seconds) {
    for (Ball* ball : m_ballList) {
        ball->itemHideCheck(seconds);
    }
}

void ChainTrack::onItemCreateCheck(float seconds) {
    m_clocks.item += seconds;
    if (m_clocks.item < kItemTrySeconds) return;
    // Reset before the roll, so a failed roll or an unsuitable ball costs the whole try and the
    // next comes five seconds later.
    m_clocks.item = 0;

    const int chance = itemChance();
    if (randomBelow(100) >= chance || m_ballList.empty()) return;
    Ball* ball = *std::next(m_ballList.begin(), randomBelow(m_ballList.size()));
    if (!canTakeItem(*ball)) return;

    ball->setItem(true, chooseItem(), kItemLifeSeconds);
    playSound("ITEM_CREATE");
}

int ChainTrack::itemChance() {
    return m_pBoard->m_itemChance;
}

BALL_ITEM ChainTrack::chooseItem() {
    return static_cast<BALL_ITEM>(randomBelow(kChainItemCount));
}

}  // namespace orvell
