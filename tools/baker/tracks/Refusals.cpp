/*
 * Tests a track set against the limits of the board, the balls and the launcher, and words the
 * first breach as a phrase that follows the set's name. findRefusal runs the checks in turn and
 * stops at the first that answers; an empty Refusal means that the rule is kept. The checks for
 * screen, launcher and lanes share one approximation, the discs from footprintsOf. The last check
 * plays out straight shots: everyShotOf lists them, ballsInSight lists the targets, and shareHit
 * counts the targets struck. requireFitToPlay gathers the refusals of many sets into a single
 * error.
 */
#include "baker/tracks/Refusals.h"

#include <algorithm>

#include "baker/tracks/Plane.h"
#include "gameplay/rules/Ball.h"
#include "gameplay/tables/LauncherEdge.h"

namespace orvell::baker {
namespace {

using Refusal = std::optional<std::string>;

/// Any tighter, and neighbouring balls overlap and the inner kerb folds up.
constexpr float kTightestRadius = 46;
/// A gate is wider than the channel, between these samples from either end.
constexpr float kGateRadius = 47;
constexpr int kGateFirst = 18;
constexpr int kGateLast = 44;
/// Samples closer together than this along their track belong to one lane.
constexpr int kOneLane = 160;
// Added to the footprint's own radius: the middle of a gate must stay 78 + 47 = 125 away from the
// launcher.
constexpr float kLauncherRadius = 78;
constexpr float kLeastReach = 0.5f;

struct Obstacle {
    const char* name;
    Rect area;
};

/// Of all three modes, so that any track set will do for any table.
constexpr Obstacle kScreenParts[] = {
    {"the top bar", {0, 1086, kBoardWidth, 194}},
    {"the top bar's mini-map", {556, 1070, 164, 210}},
    {"the item buttons", {15, 0, 200, 100}},
    {"the item buttons", {508, 0, 200, 100}},
};

/// Of the pictures of the rails.
constexpr Size kRowRail{684, 68};
constexpr Size kColumnRail{68, 786};

Rect railOf(SHOOTER_EDGE edge) {
    const LauncherEdge& rail = *LauncherEdge::find(edge);
    const Size size = rail.isRow ? kRowRail : kColumnRail;
    const Vec2 corner = rail.railPosition - size.center();
    return {corner.x, corner.y, size.width, size.height};
}

/// A disc that the channel or a gate covers.
struct Footprint : Place {
    Vec2 point;
    float radius = 0;
};

std::vector<Footprint> footprintsOf(const TrackSet& set) {
    constexpr int kStride = 6;
    std::vector<Footprint> footprints;
    for (int track = 0; track < std::ssize(set.tracks); ++track) {
        const int length = set.tracks[track].length();
        for (int sample = 0; sample < length; sample += kStride) {
            // Counts from the nearer end, so that one range serves both gates. At the start,
            // samples 18, 24, 30, 36 and 42 get the gate's radius.
            const int fromEnd = std::min(sample, length - 1 - sample);
            const bool isGate = fromEnd >= kGateFirst && fromEnd <= kGateLast;
            footprints.push_back(
                {{track, sample}, set.at({track, sample}), isGate ? kGateRadius : kChannelRadius});
        }
    }
    return footprints;
}

bool isWithin(int samples, Place one, Place other) {
    return one.track == other.track && std::abs(one.sample - other.sample) <= samples;
}

Refusal checkSegments(const TrackSet& set) {
    // Samples are a unit apart, and up to two where a segment's length was rounded down.
    constexpr float kWidestStep = 3;
    for (const Track& track : set.tracks) {
        Vec2 previous = toVec2(track.controlPoints.front());
        // Runs one step past the last sample, to the last control point. With `previous` starting
        // at the first one, this finds empty segments at either end too.
        for (int sample = 0; sample <= track.length(); ++sample) {
            const Vec2 point =
                sample < track.length() ? track.at(sample) : toVec2(track.controlPoints.back());
            if (previous.distanceTo(point) > kWidestStep) {
                return "has a segment without samples at " + describe(previous);
            }
            previous = point;
        }
    }
    return {};
}

Refusal checkScreen(const TrackSet& set) {
    for (const Footprint& footprint : footprintsOf(set)) {
        const auto [x, y] = footprint.point;
        if (std::min({x, y, kBoardWidth - x, kBoardHeight - y}) < footprint.radius) {
            return "leaves the board at " + describe(footprint.point);
        }
        for (const Obstacle& part : kScreenParts) {
            if (distanceFrom(part.area, footprint.point) < footprint.radius) {
                return "runs under " + std::string(part.name) + " at " + describe(footprint.point);
            }
        }
    }
    return {};
}

// Compares headings that lie kBallSpacing samples apart. Over that stretch a circle of radius r
// turns by kBallSpacing / r radians, so a tighter bend turns further and its cosine falls below
// the limit.
Refusal checkBends(const TrackSet& set) {
    for (const Track& track : set.tracks) {
        for (int sample = 0; sample + kBallSpacing < track.length(); ++sample) {
            if (dot(track.wayAt(sample), track.wayAt(sample + kBallSpacing)) <
                std::cos(kBallSpacing / kTightestRadius)) {
                return "bends too tightly at " + describe(track.at(sample + kBallRadius));
            }
        }
    }
    return {};
}

Refusal checkLauncher(const TrackSet& set) {
    const Launcher& launcher = set.launcher;
    // Needs `first` to have the smaller coordinates, as readLauncher arranges for a rail. Only a
    // sliding launcher uses it; otherwise its two places are measured one by one.
    const Rect way{launcher.first.x, launcher.first.y, launcher.second.x - launcher.first.x,
                   launcher.second.y - launcher.first.y};
    for (const Footprint& footprint : footprintsOf(set)) {
        const Vec2 point = footprint.point;
        if (launcher.slides() && distanceFrom(railOf(launcher.edge), point) < footprint.radius) {
            return "passes under the launcher's rail at " + describe(point);
        }
        const float distance =
            launcher.slides() ? distanceFrom(way, point)
                              : std::min(point.distanceTo(launcher.first), point.distanceTo(launcher.second));
        if (distance < kLauncherRadius + footprint.radius) {
            return "passes under the launcher at " + describe(point);
        }
    }
    return {};
}

// True when a single bridge accounts for both places, each within kBridgeReach samples of its own
// lane's middle there. The roles matter, so checkLanes asks both ways round.
bool meetAtBridge(const TrackSet& set, Place under, Place over) {
    return std::ranges::any_of(set.covers, [&](const Cover& cover) {
        return cover.bridge && isWithin(kBridgeReach, under, cover.middle) &&
               isWithin(kBridgeReach, over, *cover.bridge);
    });
}

Refusal checkLanes(const TrackSet& set) {
    const std::vector<Footprint> footprints = footprintsOf(set);
    for (auto one = footprints.begin(); one != footprints.end(); ++one) {
        for (auto other = one + 1; other != footprints.end(); ++other) {
            const Vec2 apart = other->point - one->point;
            const float room = one->radius + other->radius;
            // Samples 300 and 460 of one track are still one lane, while 300 and 466 have to keep
            // their distance.
            if (dot(apart, apart) >= room * room || isWithin(kOneLane, *one, *other)) continue;
            // Two channel discs make exactly twice kChannelRadius, so any more means that a gate
            // is involved, and no bridge excuses a gate.
            const bool isGate = room > 2 * kChannelRadius;
            if (!isGate && (meetAtBridge(set, *one, *other) || meetAtBridge(set, *other, *one))) continue;
            return "comes too close to another lane at " + describe(one->point);
        }
    }
    return {};
}

Refusal checkCovers(const TrackSet& set) {
    for (const Cover& cover : set.covers) {
        const auto isOnThisTrack = [&](const Cover& other) {
            return other.middle.track == cover.middle.track;
        };
        if (std::ranges::count_if(set.covers, isOnThisTrack) > kMaxCrossingsPerTrack) {
            return formatText("passes under more than %d bridges and roofs", kMaxCrossingsPerTrack);
        }

        // A ball that the game already draws as passing under would vanish beneath the bridge that it is on.
        const Track& track = set.tracks[cover.middle.track];
        // The stretch that counts as passing under comes out of sampleTrack. With this crossing
        // alone, section 0 is the one that belongs to `cover`.
        const CrossSection sunk =
            sampleTrack(track.controlPoints, {&cover.crossing, 1}, cover.middle.track).sections.at(0);
        // `other` may be `cover` itself, where a track crosses its own lane.
        for (const Cover& other : set.covers) {
            if (!other.bridge || other.bridge->track != cover.middle.track) continue;
            // Widens the sunk stretch at both ends by half a bridge and a ball's radius, so that a
            // ball is clear of one before it touches the other.
            const int margin = kBallRadius + other.reach;
            if (other.bridge->sample > sunk.firstSample - margin &&
                other.bridge->sample < sunk.lastSample + margin) {
                return "passes over and under too soon after each other at " + describe(set.at(cover.middle));
            }
        }
    }
    return {};
}

Refusal checkReach(const TrackSet& set) {
    const float reach = reachOf(set);
    if (reach >= kLeastReach) return {};
    return formatText("lets the launcher reach only %.0f%% of the chain", 100 * reach);
}

struct Shot {
    Vec2 from;
    Vec2 way;
};

// A launcher that stays put shoots from both places in 180 directions, 2 degrees apart. A fixed
// one has the same place twice, which repeats shots but not hits, because shareHit only sets
// flags. A sliding one shoots straight across from 61 places, both ends included. Each `way` has
// length 1, which shareHit relies on.
std::vector<Shot> everyShotOf(const Launcher& launcher) {
    constexpr int kDirections = 180;
    constexpr int kPlacesOnRail = 60;
    std::vector<Shot> shots;
    if (!launcher.slides()) {
        for (int i = 0; i < kDirections; ++i) {
            const Vec2 way = directionAt(2 * kPi * i / kDirections);
            shots.insert(shots.end(), {{launcher.first, way}, {launcher.second, way}});
        }
        return shots;
    }
    // One of the two perpendiculars to the rail; it is reversed if it points away from the middle
    // of the board.
    const Vec2 across = leftOf(unit(launcher.second - launcher.first));
    const Vec2 inwards =
        dot(across, Vec2{kBoardWidth / 2, kBoardHeight / 2} - launcher.middle()) > 0 ? across : -across;
    for (int i = 0; i <= kPlacesOnRail; ++i) {
        shots.push_back(
            {between(launcher.first, launcher.second, static_cast<float>(i) / kPlacesOnRail), inwards});
    }
    return shots;
}

/// The balls in sight when the chains fill this share of their tracks.
std::vector<Vec2> ballsInSight(const TrackSet& set, float fill) {
    std::vector<Vec2> balls;
    for (int track = 0; track < std::ssize(set.tracks); ++track) {
        // Leaves out the ball places at samples 0 and kBallSpacing. At a fill of 0.3, a track of
        // 1000 samples has balls only before sample 300.
        for (int sample = 2 * kBallSpacing; sample < fill * set.tracks[track].length();
             sample += kBallSpacing) {
            const auto hides = [&](const Cover& cover) {
                return isWithin(cover.reach, {track, sample}, cover.middle);
            };
            if (std::ranges::none_of(set.covers, hides)) balls.push_back(set.at({track, sample}));
        }
    }
    return balls;
}

float shareHit(const std::vector<Vec2>& balls, const std::vector<Shot>& shots) {
    std::vector<bool> isHit(balls.size());
    for (const Shot& shot : shots) {
        std::optional<std::size_t> first;
        float shortestFlight = INFINITY;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            // How far the target lies off the line of flight. The shot strikes when the two
            // middles are kBallSpacing apart, so a target at least that far aside is missed.
            const float aside = cross(shot.way, balls[i] - shot.from);
            if (std::abs(aside) >= kBallSpacing) continue;
            // By Pythagoras, contact comes before the point of closest approach: 0.8 spacings
            // before it for a target 0.6 spacings aside.
            const float flight =
                dot(shot.way, balls[i] - shot.from) - std::sqrt(kBallSpacing * kBallSpacing - aside * aside);
            // Skips targets behind the launcher or already in touch with it, and those hidden by a
            // nearer ball, since a shot stops at the first.
            if (flight < 0 || flight >= shortestFlight) continue;
            first = i;
            shortestFlight = flight;
        }
        if (first) isHit[*first] = true;
    }
    return balls.empty() ? 0 : static_cast<float>(std::ranges::count(isHit, true)) / balls.size();
}

}  // namespace

std::optional<std::string> findRefusal(const TrackSet& set) {
    for (const auto check :
         {checkSegments, checkScreen, checkBends, checkLauncher, checkLanes, checkCovers, checkReach}) {
        if (Refusal refusal = check(set)) return refusal;
    }
    return {};
}

void requireFitToPlay(const std::vector<TrackSet>& sets) {
    std::optional<Path> firstSource;
    std::string problems;
    for (const TrackSet& set : sets) {
        const Refusal refusal = findRefusal(set);
        if (!refusal) continue;
        // The first source goes to BakeError by itself, so only later sets write theirs into the
        // text. This has to come before firstSource is filled in.
        if (firstSource) problems += "\n" + set.source.string() + ": ";
        problems += set.name + " " + *refusal;
        firstSource = firstSource.value_or(set.source);
    }
    if (firstSource) throw BakeError(*firstSource, problems);
}

// Each fill weighs the same: shares of 0.8, 0.6, 0.5 and 0.3 make 2.2 / 4 = 0.55, which checkReach
// accepts.
float reachOf(const TrackSet& set) {
    constexpr float kFills[] = {0.3f, 0.45f, 0.6f, 0.75f};
    const std::vector<Shot> shots = everyShotOf(set.launcher);
    float sum = 0;
    for (const float fill : kFills) {
        sum += shareHit(ballsInSight(set, fill), shots);
    }
    return sum / std::size(kFills);
}

}  // namespace orvell::baker
