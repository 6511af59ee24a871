#include "baker/tracks/Covers.h"

#include <algorithm>
#include <span>

#include "baker/tracks/Plane.h"
#include "gameplay/rules/Ball.h"

namespace orvell::baker {
namespace {

/// Lanes are compared in straight pieces of this many samples.
constexpr int kPiece = 16;

struct Meeting {
    Place earlier;
    Place later;
};

/// How far along the first piece the second one cuts it, from 0 up to 1; nothing when they miss each other.
std::optional<float> cutOf(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo) {
    const float before = cross(otherTo - otherFrom, from - otherFrom);
    const float after = cross(otherTo - otherFrom, to - otherFrom);
    if ((before < 0) == (after < 0)) return std::nullopt;
    return before / (before - after);
}

void addMeetings(std::vector<Meeting>& meetings, const TrackSet& set, int first, int second) {
    const Track& one = set.tracks[first];
    const Track& other = set.tracks[second];
    for (int i = 0; i < one.length(); i += kPiece) {
        for (int j = first == second ? i + 2 * kPiece : 0; j < other.length(); j += kPiece) {
            if (one.at(i).distanceTo(other.at(j)) > 3 * kPiece) continue;
            const auto cut = cutOf(one.at(i), one.at(i + kPiece), other.at(j), other.at(j + kPiece));
            const auto otherCut = cutOf(other.at(j), other.at(j + kPiece), one.at(i), one.at(i + kPiece));
            if (!cut || !otherCut) continue;
            meetings.push_back({{first, i + static_cast<int>(*cut * kPiece)},
                                {second, j + static_cast<int>(*otherCut * kPiece)}});
        }
    }
}

/// The upright rectangle around `points` and `margin` more, with whole even sides so that its middle and
/// its pixels lie on the board's own.
Rect areaAround(std::span<const Vec2> points, float margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    const Vec2 middle{std::round((left.x + right.x) / 2), std::round((bottom.y + top.y) / 2)};
    const Vec2 half{std::ceil((right.x - left.x) / 2 + margin), std::ceil((top.y - bottom.y) / 2 + margin)};
    return {middle.x - half.x, middle.y - half.y, 2 * half.x, 2 * half.y};
}

/// The outline of a strip along a lane.
std::vector<Vec2> stripAlong(const Track& track, int middle, int reach, float halfWidth) {
    std::vector<Vec2> points;
    for (int sample = middle - reach; sample <= middle + reach; ++sample) {
        const Vec2 across = leftOf(track.wayAt(sample)) * halfWidth;
        points.insert(points.end(), {track.at(sample) + across, track.at(sample) - across});
    }
    return points;
}

/// The game names a stretch by control points: the last one before it, and the first one after it.
CrossData crossingOf(const TrackSet& set, const Cover& cover) {
    // The game finds no sample for a control point before this one.
    constexpr int kFirstUsable = 2;
    const std::span<const GridPoint> points = set.tracks[cover.middle.track].controlPoints;
    const auto sampleNear = [&](int index) { return measureTrack(points.first(index + 1)); };
    const int lastIndex = static_cast<int>(points.size()) - 1;

    CrossData crossing{.m_used = true,
                       .m_layer = CROSS_BALLS_UNDER,
                       .m_position = nearestGridPoint(cover.area.center()),
                       .m_trackIdx = cover.middle.track,
                       .m_first = kFirstUsable,
                       .m_last = kFirstUsable};
    while (crossing.m_last < lastIndex && sampleNear(crossing.m_last) < cover.middle.sample + cover.reach) {
        if (sampleNear(crossing.m_last) <= cover.middle.sample - cover.reach) {
            crossing.m_first = crossing.m_last;
        }
        ++crossing.m_last;
    }
    return crossing;
}

Cover makeBridge(const TrackSet& set, Place under, Place over) {
    const Track& lower = set.tracks[under.track];
    const Track& upper = set.tracks[over.track];
    const auto liesUnderBridge = [&](Vec2 point) {
        for (int sample = over.sample - kBridgeReach; sample <= over.sample + kBridgeReach; sample += 2) {
            if (upper.at(sample).distanceTo(point) <= kChannelRadius + kCoverShadow) return true;
        }
        return false;
    };

    // The picture is no larger than it must be to hide the balls, since they cannot be hit anywhere in it.
    std::vector<Vec2> hidden = stripAlong(lower, under.sample, kBridgeReach, kBallRadius);
    std::erase_if(hidden, std::not_fn(liesUnderBridge));
    Cover cover{.middle = under, .reach = 0, .bridge = over, .crossing = {}, .area = areaAround(hidden, 2)};
    const auto touchesBridge = [&](int sample) {
        return std::ranges::any_of(
            hidden, [&](Vec2 point) { return point.distanceTo(lower.at(sample)) < kBallRadius + 1; });
    };
    while (cover.reach < kBridgeReach &&
           (touchesBridge(under.sample - cover.reach) || touchesBridge(under.sample + cover.reach))) {
        ++cover.reach;
    }
    cover.crossing = crossingOf(set, cover);
    return cover;
}

}  // namespace

std::vector<Cover> findBridges(const TrackSet& set) {
    std::vector<Meeting> meetings;
    for (int first = 0; first < std::ssize(set.tracks); ++first) {
        for (int second = first; second < std::ssize(set.tracks); ++second) {
            addMeetings(meetings, set, first, second);
        }
    }

    std::vector<Cover> bridges;
    int twinMeetings = 0;
    for (auto [under, over] : meetings) {
        if (under.track != over.track && twinMeetings++ % 2 == 1) std::swap(under, over);
        bridges.push_back(makeBridge(set, under, over));
    }
    return bridges;
}

Cover makeTunnel(const TrackSet& set, Vec2 middle, int length) {
    if (length < kBallSpacing) throw std::invalid_argument("a tunnel's length is at least a ball's width");
    Place nearest;
    for (int track = 0; track < std::ssize(set.tracks); ++track) {
        for (int sample = 0; sample < set.tracks[track].length(); ++sample) {
            if (set.at({track, sample}).distanceTo(middle) < set.at(nearest).distanceTo(middle)) {
                nearest = {track, sample};
            }
        }
    }
    const int reach = std::min(length / 2, set.tracks[nearest.track].length());
    const Rect area = areaAround(stripAlong(set.tracks[nearest.track], nearest.sample, reach, kChannelRadius),
                                 kCoverShadow);
    Cover cover{.middle = nearest, .reach = reach, .bridge = {}, .crossing = {}, .area = area};
    cover.crossing = crossingOf(set, cover);
    return cover;
}

}  // namespace orvell::baker
