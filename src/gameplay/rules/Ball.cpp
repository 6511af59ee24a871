/*
 * Keeps a ball's place on its track, runs down the life of the item it carries and can set that
 * item off. A new index goes through followTrack(), with which a subclass brings the location into
 * line. Item effects are not worked out here: the ball calls the board of its track, with its
 * place where the effect needs one.
 */
#include "gameplay/rules/Ball.h"

#include <algorithm>

#include "gameplay/rules/Board.h"

namespace orvell {
namespace {

/// An item blinks for this long before it vanishes.
constexpr float kItemBlinkSeconds = 1.5f;

std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Ball::Ball(int color, BALL_ARMOR_ST armor) : m_armor(armor), m_color(color), m_serial(nextSerial()) {}

void Ball::setPOS(int index) {
    // Only the low end is held; an index past the last sample stays, and trackPoint() then answers
    // null.
    m_pos = std::max(index, 0);
    followTrack();
}

const TrackPoint* Ball::trackPoint() const {
    return m_pPointList && m_pos < std::ssize(*m_pPointList) ? &(*m_pPointList)[m_pos] : nullptr;
}

void Ball::setItem(bool on, BALL_ITEM type, float seconds) {
    m_bItem = on;
    m_bItemBlink = false;
    m_itemType = type;
    m_itemTime = seconds;
}

void Ball::itemHideCheck(float seconds) {
    if (!m_bItem) return;
    m_itemTime -= seconds;
    if (m_itemTime <= 0) {
        setItem(false, {}, 0);
    } else if (m_itemTime <= kItemBlinkSeconds && !m_bItemBlink) {
        // The flag lets the blink start once, when 1.5 seconds or less are left; a step that takes
        // the time to 0 skips it.
        m_bItemBlink = true;
        startItemBlink();
    }
}

void Ball::onRemoveItemCheck(ChainTrack* track) {
    // The flag is dropped before the effect runs, so an item goes off once even if its effect
    // comes back to this ball.
    if (!m_bItem) return;
    // The type stays: the explosion shows whether this was a bomb.
    m_bItem = false;

    Board& board = track->board();
    const float x = std::trunc(m_location.x);
    const float y = std::trunc(m_location.y);
    switch (m_itemType) {
        case BALL_ITEM_REVERSE: board.setItemReverse(x, y); break;
        case BALL_ITEM_SLOW: board.setItemSlow(x, y); break;
        case BALL_ITEM_PAUSE: board.setItemPause(x, y); break;
        case BALL_ITEM_BOMB:
            // The origin is where a ball stands that has no place on its track.
            if (x != 0 || y != 0) board.setItemBomb(track, x, y);
            break;
        case BALL_ITEM_FIRE: board.setItemFire(); break;
        case BALL_ITEM_MAGIC: board.setItemMagic(); break;
        case BALL_ITEM_ARROW: board.setItemArrow(); break;
        case BALL_ITEM_SAMECOLOR: board.setItemSameColor(); break;
        case BALL_ITEM_FIRE3BALL: board.setItemFire3Ball(); break;
    }
}

bool Ball::isContainEffectedBall(const Ball* ball) const {
    return std::ranges::find(m_hitList, ball->m_serial) != m_hitList.end();
}

}  // namespace orvell
