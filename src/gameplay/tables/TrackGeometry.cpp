#include "gameplay/tables/TrackGeometry.h"

namespace orvell {
namespace {

constexpr int kSampleStep = 1;

/// The piece of a track that bends around one inner control point.
struct Segment {
    Segment(std::span<const GridPoint> points, int index) {
        const Vec2 before = toVec2(points[index - 1]);
        const Vec2 control = toVec2(points[index]);
        const Vec2 after = toVec2(points[index + 1]);
        const Vec2 start = points[index - 1] == points.front() ? before : (before + control) / 2;
        end = points[index + 1] == points.back() ? after : (control + after) / 2;
        sampleCount = curve.init(start, control, end, kSampleStep);
    }

    Bezier curve;
    Vec2 end;
    int sampleCount = 0;
};

/// About how many samples lie between a segment's end and the control point after it.
int samplesBetween(Vec2 from, Vec2 to) {
    // Bent a little, because an evenly straight segment has no samples.
    const Vec2 control = (from + to + Vec2{2, 2}) / 2;
    return Bezier().init(from, control, to, kSampleStep);
}

std::vector<CrossSection> sectionsOf(std::span<const CrossData> crossings, int trackIdx) {
    std::vector<CrossSection> sections;
    for (const CrossData& crossing : crossings) {
        if (!crossing.m_used || crossing.m_trackIdx != trackIdx) continue;
        // An index that no segment leads to stays as it is.
        sections.push_back({crossing, crossing.m_first, crossing.m_last});
        if (std::ssize(sections) == kMaxCrossingsPerTrack) break;
    }
    return sections;
}

}  // namespace

int measureTrack(std::span<const GridPoint> controlPoints) {
    int length = 0;
    for (int index = 1; index + 1 < std::ssize(controlPoints) && length <= kMaxTrackLength; ++index) {
        length += Segment(controlPoints, index).sampleCount;
    }
    return length;
}

TrackGeometry sampleTrack(std::span<const GridPoint> controlPoints, std::span<const CrossData> crossings,
                          int trackIdx) {
    const int length = measureTrack(controlPoints);
    if (length <= 0 || length > kMaxTrackLength) return {};

    TrackGeometry track{.points = {}, .sections = sectionsOf(crossings, trackIdx)};
    track.points.reserve(length);
    for (int index = 1; index + 1 < std::ssize(controlPoints); ++index) {
        const Segment segment(controlPoints, index);
        for (int sample = 1; sample <= segment.sampleCount; ++sample) {
            track.points.push_back(segment.curve.getAnchorPoint(sample));
        }

        const int next = index + 1;
        const int sampleAtNext =
            static_cast<int>(track.points.size()) + samplesBetween(segment.end, toVec2(controlPoints[next]));
        for (CrossSection& section : track.sections) {
            if (section.crossing.m_first == next) section.firstSample = sampleAtNext;
            if (section.crossing.m_last == next) section.lastSample = sampleAtNext;
        }
    }
    return track;
}

}  // namespace orvell
