// The track sets that the shapes in assets/stages/shapes.xml make (docs/stages.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "baker/core/Job.h"
#include "baker/sources/XmlSource.h"
#include "gameplay/tables/TrackGeometry.h"

namespace orvell::baker {

constexpr int kBoardWidth = 720;
constexpr int kBoardHeight = 1280;
/// One for each recipe in assets/world/scenery.
constexpr int kBackgroundCount = 8;
/// From the middle of a channel to the outside of its kerb.
constexpr float kChannelRadius = 41;
/// A bridge has left the lane below within this many samples of its middle; shallower crossings are refused.
constexpr int kBridgeReach = 110;
/// The game puts a gate this many samples from either end of a track.
constexpr int kGateSample = 28;

struct Launcher {
    SHOOTER_TYPE type = SHOOTER_FIXED;
    SHOOTER_EDGE edge = EDGE_TOP;
    /// Its one place twice, its two places, or the ends of its way along the edge.
    Vec2 first;
    Vec2 second;

    bool slides() const { return type == SHOOTER_ON_EDGE; }
    Vec2 middle() const { return first + (second - first) * 0.5f; }
};

/// One sample of one track.
struct Place {
    int track = 0;
    int sample = 0;
};

/// A stretch on which the balls are out of sight: under a bridge, or in a tunnel.
struct Cover {
    Place middle;
    /// In samples, to either side.
    int reach = 0;
    /// The middle of the bridge, on the lane that passes over. None for a tunnel.
    std::optional<Place> bridge;
    /// What the stages tell the game about it.
    CrossData crossing;
    /// The part of the board that its picture takes.
    Rect area;
};

struct Track {
    std::vector<GridPoint> controlPoints;
    /// As the game samples them.
    std::vector<TrackPoint> points;

    int length() const { return static_cast<int>(points.size()); }
    /// Past either end, that end.
    Vec2 at(int sample) const;
    /// The direction of travel.
    Vec2 wayAt(int sample) const;
};

struct TrackSet {
    /// From 1; also the number of its picture.
    int id = 0;
    std::string shape;
    /// The shape's name, followed for a variant by "/mirrored", "/flipped" or "/turned".
    std::string name;
    /// Where the shape is written.
    Path source;
    Launcher launcher;
    std::vector<Track> tracks;
    std::vector<Cover> covers;

    Vec2 at(Place place) const { return tracks[place.track].at(place.sample); }
    int shortestLength() const;
    int bridgeCount() const;
    int tunnelCount() const { return static_cast<int>(covers.size()) - bridgeCount(); }
    PathData toPathData() const;
};

Track makeTrack(std::vector<GridPoint> controlPoints);

/// Every shape and its variants, in order, whether fit to play or not. Throws BakeError for a broken shape.
std::vector<TrackSet> readTrackSets(const XmlSource& shapes);
std::vector<TrackSet> readTrackSets(Job& job);

}  // namespace orvell::baker
