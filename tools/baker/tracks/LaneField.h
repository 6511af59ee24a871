// Where each pixel of the board lies in relation to the nearest lane.
#pragma once

#include <vector>

#include "baker/tracks/TrackSet.h"

namespace orvell::baker {

struct LanePixel {
    /// From the middle of the lane; infinite where no lane is near.
    float distance = INFINITY;
    /// The sample abreast of the pixel, with its fraction.
    float along = 0;
    /// The direction away from the middle of the lane.
    Vec2 outwards;
    /// The direction of travel.
    Vec2 way;
};

class LaneField {
public:
    /// Covers the channel and its shadow.
    static constexpr float kRange = 60;

    /// `area` has whole sides and lies on whole units.
    explicit LaneField(const Rect& area);

    void add(const Track& track, int firstSample, int lastSample);

    const Rect& area() const { return m_area; }
    int width() const { return static_cast<int>(m_area.width); }
    int height() const { return static_cast<int>(m_area.height); }
    /// Pixels count from the top left, as in a picture.
    const LanePixel& at(int column, int row) const { return m_pixels[row * width() + column]; }
    Vec2 pointAt(int column, int row) const { return {m_area.x + column + 0.5f, m_area.maxY() - row - 0.5f}; }

private:
    void addPiece(const Track& track, int first, int last);

    Rect m_area;
    std::vector<LanePixel> m_pixels;
};

}  // namespace orvell::baker
