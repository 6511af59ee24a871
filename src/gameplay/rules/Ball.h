// One ball as the rules see it, on the player's board or the computer's. GameBall adds the look.
#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/tables/Bezier.h"

namespace orvell {

class ChainTrack;

constexpr int kBallRadius = 28;
/// Balls touch at this many samples apart; anything wider is a gap.
constexpr int kBallSpacing = 2 * kBallRadius;

enum BALL_KIND : int {
    BALL_KIND_NORMAL = 0,
    BALL_KIND_FIRE = 1,
    /// Matches any colour, and turns normal once it has taken a neighbour's.
    BALL_KIND_MAGIC = 2,
    BALL_KIND_ARROW = 3,
    BALL_KIND_SAMECOLOR = 4,
    BALL_KIND_FIRE3BALL = 5,
};

/// Colours are drawn, sent and used as indices, so they are passed as plain ints.
enum BALL_COLOR : int {
    BALL_COLOR_BLUE = 0,
    BALL_COLOR_GREEN = 1,
    BALL_COLOR_ORANGE = 2,
    BALL_COLOR_PINK = 3,
    BALL_COLOR_PURPLE = 4,
    BALL_COLOR_YELLOW = 5,
    BALL_COLOR_WHITE = 6,
};

enum BALL_ARMOR_ST : int {
    BALL_ARMOR_NONE = 0,
    /// Survives one clearance.
    BALL_ARMOR_SHELL = 1,
    /// Matches nothing until a clearance next to it frees it.
    BALL_ARMOR_CRYSTAL = 2,
};

enum BALL_ST : int {
    BALL_ST_READY = 0,
    BALL_ST_SHOOT = 1,
    /// Sliding into the chain, pushing the balls ahead.
    BALL_ST_INSERT = 2,
    /// Sliding into free room behind the ball it hit.
    BALL_ST_INSERT_GAP = 3,
    BALL_ST_MOVE = 5,
    /// The rear ball of a part that rolls back to a ball of its colour.
    BALL_ST_ATTRACT = 6,
    BALL_ST_KNOCKBACK = 8,
    /// At rest after a knock-back, to be matched toward the entrance.
    BALL_ST_KNOCKBACK_END = 9,
    /// At rest, to be matched both ways.
    BALL_ST_SETTLED = 10,

    // From here on a ball is on its way off the board.
    BALL_ST_CLEAR = 11,
    BALL_ST_BOMB = 12,
    BALL_ST_BOMB_CLEAR = 13,
    /// Caught by a bomb on the other track.
    BALL_ST_BOMB_OTHER = 14,
    BALL_ST_FIRE = 15,
    BALL_ST_ARROW = 16,
    BALL_ST_SAMECOLOR = 17,
    BALL_ST_FIRE3BALL = 18,
    BALL_ST_REMOVED = 19,
};

enum BALL_ITEM : int {
    BALL_ITEM_REVERSE = 0,
    BALL_ITEM_SLOW = 1,
    BALL_ITEM_PAUSE = 2,
    BALL_ITEM_BOMB = 3,
    BALL_ITEM_FIRE = 4,
    BALL_ITEM_MAGIC = 5,
    BALL_ITEM_ARROW = 6,
    BALL_ITEM_SAMECOLOR = 7,
    BALL_ITEM_FIRE3BALL = 8,
};

/// What last set a ball going, which decides how its match scores.
enum BALL_CAUSE : int { BALL_CAUSE_NONE = 0, BALL_CAUSE_SHOT = 4, BALL_CAUSE_COMBO = 7 };

class Ball {
public:
    static constexpr int kSlideSteps = 8;

    Ball(int color, BALL_ARMOR_ST armor);
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;
    virtual ~Ball() = default;

    static int getRadius() { return kBallRadius; }
    int getColor() const { return m_color; }
    BALL_ST getState() const { return m_state; }
    void setState(BALL_ST state) { m_state = state; }

    bool isLiveBall() const { return m_state < BALL_ST_CLEAR; }
    /// Live, past its slide, and no crystal.
    bool isLiveBallOnPath() const { return m_state >= BALL_ST_MOVE && isLiveBall() && !isCrystal(); }
    /// Live, and sliding or rolling on a track.
    bool isInChain() const { return m_state >= BALL_ST_INSERT && isLiveBall(); }
    bool isSliding() const { return m_state == BALL_ST_INSERT || m_state == BALL_ST_INSERT_GAP; }
    bool isCrystal() const { return m_armor == BALL_ARMOR_CRYSTAL; }
    bool isMagic() const { return m_kind == BALL_KIND_MAGIC; }
    /// Normal and magic balls join chains; the other kinds are only ever fired.
    bool isChainKind() const { return m_kind == BALL_KIND_NORMAL || isMagic(); }

    // --- Place

    /// The neighbours in the chain, toward the exit and toward the entrance; null at its ends.
    Ball* ahead() const { return m_ahead; }
    Ball* behind() const { return m_behind; }
    /// The same, but null when a gap lies between.
    Ball* touchingAhead() const;
    Ball* touchingBehind() const;

    int getPOS() const { return m_pos; }
    /// Moves to a sample of the track, never below 0.
    void setPOS(int index);
    /// Moves to where it touches the ball behind, which must exist.
    void closeUp() { setPOS(m_behind->m_pos + kBallSpacing); }
    /// The sample at the ball's index; null off the track.
    const TrackPoint* trackPoint() const;
    float _getPositionX() const { return trackPoint() ? trackPoint()->x : 0; }
    float _getPositionY() const { return trackPoint() ? trackPoint()->y : 0; }

    /// Where the ball is on the board, which is what shots and bombs measure from.
    Vec2 location() const { return m_location; }
    virtual void moveTo(Vec2 location) { m_location = location; }
    /// One step of the slide into the chain, toward the sample at `target`.
    virtual void slideToward(Vec2 /*target*/, float /*seconds*/) {}

    // --- Kind, armour and item

    virtual void setBallKind(BALL_KIND kind) { m_kind = kind; }
    virtual void changeArmor(BALL_ARMOR_ST armor) { m_armor = armor; }
    virtual void setItem(bool on, BALL_ITEM type, float seconds);
    /// Runs the item's life down.
    void itemHideCheck(float seconds);
    /// Sets the carried item off, if there is one. `track` is the ball's own.
    void onRemoveItemCheck(ChainTrack* track);

    // --- As a shot

    bool isContainEffectedBall(const Ball* ball) const;
    void addEffectedBall(const Ball& ball) { m_hitList.push_back(ball.m_serial); }

    // --- Moments that only a drawn ball has something to do for

    virtual void ballAni(float /*seconds*/) {}
    virtual void explode() {}

    BALL_KIND m_kind = BALL_KIND_NORMAL;
    BALL_ARMOR_ST m_armor;
    int m_color;
    BALL_ST m_state = BALL_ST_READY;
    int m_pos = 0;
    /// The samples of the track that the ball has joined.
    const std::vector<TrackPoint>* m_pPointList = nullptr;

    /// The heading of a shot.
    float m_angle = 0;
    /// Gaps that a shot has flown over, and the sample of the last one.
    int m_gapCount = 0;
    int m_gapPos = 0;
    /// On a shot: it has added its hit to the chain count.
    bool m_bHitCounted = false;
    /// On the ball that it hit: its removal scores as a shot.
    bool m_bShotHit = false;

    BALL_CAUSE m_cause = BALL_CAUSE_NONE;
    int m_comboCount = 0;
    int m_slideSteps = kSlideSteps;
    int m_slideTarget = 0;
    /// Units of knock-back left.
    int m_knockDist = 0;

    BALL_ITEM m_itemType = BALL_ITEM_REVERSE;
    bool m_bItem = false;
    bool m_bItemBlink = false;
    float m_itemTime = 0;

protected:
    /// The index has been set: brings the location in line with it.
    virtual void followTrack() = 0;
    virtual void startItemBlink() {}

private:
    friend class BallChain;

    Ball* m_ahead = nullptr;
    Ball* m_behind = nullptr;
    Vec2 m_location;
    /// Never given twice, so a hit list can outlive the balls in it.
    std::uint64_t m_serial;
    std::vector<std::uint64_t> m_hitList;
};

inline bool hasGapBetween(const Ball& behind, const Ball& ahead) {
    return ahead.m_pos - behind.m_pos > kBallSpacing;
}

inline Ball* Ball::touchingAhead() const {
    return m_ahead && !hasGapBetween(*this, *m_ahead) ? m_ahead : nullptr;
}

inline Ball* Ball::touchingBehind() const {
    return m_behind && !hasGapBetween(*m_behind, *this) ? m_behind : nullptr;
}

}  // namespace orvell
