/*
 * Takes a snapshot of the balls on all tracks with their expected drift, and uses it to tell where
 * a shot lands and what it gains. The constructor walks each chain once to build the targets;
 * trace() finds the first one in a ray's way, and worth() scores that impact by the kind of ball
 * fired. The scores share one scale, on which kClearWorth separates shots that clear from those
 * that only prepare.
 */
#include "bot/Sight.h"

#include <algorithm>

namespace orvell::bot {
namespace {

/// Units a step, as a player comes to know them.
constexpr float kShotPace = 46;
constexpr float kAttractionPace = -7;
constexpr float kFireReach = 84;
constexpr int kRunToClear = 3;

constexpr float kMissWorth = -1;
// Below a miss, so firing into the void beats leaving a stray ball in the chain.
constexpr float kLoneBallWorth = -1.5f;
constexpr float kSplitRunWorth = -4;
constexpr float kPairWorth = 3;
constexpr float kComboWorth = 5;
constexpr float kItemWorth = 4;
/// A crystal is only freed by a run that is built up beside it.
constexpr float kBesideCrystalWorth = 3;
/// At the exit itself. It falls off quickly toward the entrance.
constexpr float kUrgencyWorth = 8;

float dot(Vec2 one, Vec2 other) {
    return one.x * other.x + one.y * other.y;
}

float cross(Vec2 one, Vec2 other) {
    return one.x * other.y - one.y * other.x;
}

// Accepts null, and a crystal never matches, so both end a run.
bool hasColor(const Ball* ball, int color) {
    return ball && ball->m_color == color && !ball->isCrystal();
}

bool areAlike(const Ball* one, const Ball* other) {
    return one && !one->isCrystal() && hasColor(other, one->m_color);
}

/// The balls of one colour that touch each other from a ball onward.
struct Run {
    int length = 0;
    int items = 0;
    /// The first ball past the run, touching or not.
    const Ball* beyond = nullptr;
};

// `next` and `touching` must lead the same way along the chain. `next` may cross a gap, so
// `beyond` can be a ball that is still some way off. If `first` does not match, the length is 0
// and `beyond` is `first` itself.
Run followRun(const Ball* first, int color, Ball* (Ball::*next)() const, Ball* (Ball::*touching)() const) {
    Run run{.beyond = first};
    for (const Ball* ball = first; hasColor(ball, color); ball = (ball->*touching)()) {
        ++run.length;
        run.items += ball->m_bItem;
        run.beyond = (ball->*next)();
    }
    return run;
}

/// The two balls that a shot comes to rest between; null where it touches none.
struct Slot {
    const Ball* ahead;
    const Ball* behind;
};

Slot slotOf(const Sight::Impact& impact) {
    if (impact.side == INSERT_AHEAD) return {impact.ball->touchingAhead(), impact.ball};
    return {impact.ball, impact.ball->touchingBehind()};
}

float worthOfInserting(int color, Slot slot) {
    const Run ahead = followRun(slot.ahead, color, &Ball::ahead, &Ball::touchingAhead);
    const Run behind = followRun(slot.behind, color, &Ball::behind, &Ball::touchingBehind);
    // The 1 is the shot itself. Red put between two reds and one red makes 4, worth 10 + 1 = 11,
    // and 16 if the balls past both ends are alike and so meet once the run is gone.
    const int length = ahead.length + 1 + behind.length;
    const auto isCrystal = [](const Ball* ball) { return ball && ball->isCrystal(); };

    float worth = isCrystal(ahead.beyond) || isCrystal(behind.beyond) ? kBesideCrystalWorth : 0;
    if (length == 1) return worth + (areAlike(slot.ahead, slot.behind) ? kSplitRunWorth : kLoneBallWorth);
    if (length < kRunToClear) return worth + kPairWorth;

    if (areAlike(ahead.beyond, behind.beyond)) worth += kComboWorth;
    if (ahead.items + behind.items > 0) worth += kItemWorth;
    return worth + kClearWorth + static_cast<float>(length - kRunToClear);
}

float worthOfMagic(Slot slot) {
    const auto takingColorOf = [&](const Ball* ball) {
        return ball ? worthOfInserting(ball->m_color, slot) : kLoneBallWorth;
    };
    // The better neighbour's colour counts. Where the shot touches nothing on one side, that side
    // scores as a lone ball.
    return std::max(takingColorOf(slot.ahead), takingColorOf(slot.behind));
}

float worthOfPiercing(const Ball& ball) {
    return kPairWorth + (areAlike(ball.ahead(), ball.behind()) ? kComboWorth : 0) +
           (ball.m_bItem ? kItemWorth : 0) + (ball.isCrystal() ? kBesideCrystalWorth : 0);
}

float urgencyOf(const Sight::Impact& impact) {
    const float share =
        static_cast<float>(impact.ball->m_pos) / static_cast<float>(impact.track->pointCount());
    // Squared, so a ball halfway along adds 2, one at three quarters 4.5, and one at the exit 8.
    return kUrgencyWorth * share * share;
}

}  // namespace

// `paces` must have an entry for each track of the board, in the same order.
Sight::Sight(const Board& board, std::span<const float> paces) {
    for (std::size_t i = 0; i < board.m_pathList.size(); ++i) {
        addTargets(*board.m_pathList[i], paces[i]);
    }
}

void Sight::addTargets(const ChainTrack& track, float pace) {
    // Goes from the back ball forward. The pace handed in holds up to the first gap; after that,
    // the rearmost ball of each part sets the pace for its whole part. While the track is in
    // reverse, gaps do not change it.
    for (const Ball* ball = track.getLastBall(); ball; ball = ball->ahead()) {
        // Past a gap nothing pushes, but a part may be rolling back.
        if (ball->behind() && !ball->touchingBehind() && !track.m_reverse.isOn) {
            pace = ball->m_state == BALL_ST_ATTRACT ? kAttractionPace : 0;
        }
        const TrackPoint* point = ball->trackPoint();
        // Balls that a shot cannot meet are skipped only after the pace has been updated, as they
        // may be the rear of a part.
        if (!point || !ball->isLiveBall() || track.checkCrossUnder(ball)) continue;

        const Vec2 forward = advanceAlong({}, degreesToRadians(point->angle), 1);
        m_targets.push_back({&track, ball, point->position(), forward, forward * (pace / kShotPace)});
    }
}

Vec2 Sight::Target::offsetWhenPassed(const Ray& ray) const {
    const Vec2 offset = position - ray.origin;
    // The flight is measured to where the ball is now, which is close enough for slow chains.
    // Within two ball spacings it counts as standing still, and the clamp keeps balls behind the
    // origin from drifting backward in time.
    return offset + drift * std::max(dot(offset, ray.direction) - 2 * kBallSpacing, 0.0f);
}

std::optional<Sight::Impact> Sight::trace(const Ray& ray) const {
    std::optional<Impact> nearest;
    for (const Target& target : m_targets) {
        const Vec2 offset = target.offsetWhenPassed(ray);
        const float aside = cross(ray.direction, offset);
        const float along = dot(ray.direction, offset);
        // Passing by at a full spacing or more is no hit. This also keeps the root below from
        // getting a negative number.
        if (std::abs(aside) >= kBallSpacing || along <= 0) continue;

        // The shot stops where the centres are one spacing apart. If it passes 0.6 spacings to the
        // side, that is 0.8 spacings before it draws level.
        const float distance = along - std::sqrt(kBallSpacing * kBallSpacing - aside * aside);
        if (nearest && nearest->distance <= distance) continue;
        // The vector runs from the ball to the shot at contact; if it points along the track, the
        // shot goes in ahead.
        const bool isAhead = dot(ray.direction * distance - offset, target.forward) > 0;
        nearest = {target.track, target.ball, isAhead ? INSERT_AHEAD : INSERT_BEHIND, distance};
    }
    return nearest;
}

float Sight::worthOfBurning(const Ray& ray) const {
    const auto isBurned = [&](const Target& target) {
        const Vec2 offset = target.offsetWhenPassed(ray);
        return dot(ray.direction, offset) > 0 && std::abs(cross(ray.direction, offset)) < kFireReach;
    };
    return kPairWorth * static_cast<float>(std::ranges::count_if(m_targets, isBurned));
}

float Sight::worth(const Ball& shot, const Ray& ray, const std::optional<Impact>& impact) const {
    if (!impact) return kMissWorth;

    float worth = 0;
    switch (shot.m_kind) {
        case BALL_KIND_NORMAL: worth = worthOfInserting(shot.m_color, slotOf(*impact)); break;
        case BALL_KIND_MAGIC: worth = worthOfMagic(slotOf(*impact)); break;
        case BALL_KIND_FIRE:
        case BALL_KIND_FIRE3BALL: worth = worthOfBurning(ray); break;
        case BALL_KIND_ARROW:
        case BALL_KIND_SAMECOLOR: worth = worthOfPiercing(*impact->ball); break;
    }
    // Urgency goes only to shots that reach a clear's worth, so a mere pair near the exit gains
    // nothing from its place. Fire that burns four balls scores 12 and qualifies; three give 9 and
    // do not.
    return worth >= kClearWorth ? worth + urgencyOf(*impact) : worth;
}

}  // namespace orvell::bot
