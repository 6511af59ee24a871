// Turns a track's control points into samples one unit apart. Every position on a track is a sample's index.
#pragma once

#include <span>
#include <vector>

#include "gameplay/tables/Bezier.h"
#include "gameplay/tables/StageData.h"

namespace orvell {

/// With fewer control points a track is left out of the game.
constexpr int kMinControlPoints = 3;
/// Room for the entrance and the exit, each a ball wide, to face along the track.
constexpr int kMinTrackLength = 112;
/// Far beyond any track that fits the board. It bounds what a damaged table can cost.
constexpr int kMaxTrackLength = 100'000;
constexpr int kMaxCrossingsPerTrack = 4;

/// A crossing placed on its track.
struct CrossSection {
    CrossData crossing;
    int firstSample = 0;
    int lastSample = 0;
};

struct TrackGeometry {
    std::vector<TrackPoint> points;
    /// The first four used crossings of this track.
    std::vector<CrossSection> sections;
};

/// The track starts and ends at its outer control points and passes the midpoints between the inner ones.
/// The result is empty for too few control points and for a track longer than kMaxTrackLength.
TrackGeometry sampleTrack(std::span<const GridPoint> controlPoints, std::span<const CrossData> crossings = {},
                          int trackIdx = 0);

/// How many samples the track has, without making them. Counting stops once it is past kMaxTrackLength.
int measureTrack(std::span<const GridPoint> controlPoints);

constexpr Vec2 toVec2(GridPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace orvell
