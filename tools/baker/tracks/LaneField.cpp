/*
 * Records for each pixel of an area which stretch of lane is nearest. add() cuts a track into
 * short straight pieces, and addPiece() visits the pixels around one piece and overwrites those
 * that it is closer to than anything added before. Several stretches can thus share one field.
 */
#include "baker/tracks/LaneField.h"

#include "baker/tracks/Plane.h"

namespace orvell::baker {

LaneField::LaneField(const Rect& area)
    : m_area(area), m_pixels(static_cast<std::size_t>(width()) * height()) {}

void LaneField::add(const Track& track, int firstSample, int lastSample) {
    // On the tightest bend a straight piece this long strays a sixth of a pixel.
    constexpr int kPiece = 8;
    const int last = std::min(lastSample, track.length() - 1);
    // Samples 0 to 20 give the pieces 0-8, 8-16 and 16-20; an empty range gives none.
    for (int sample = std::max(firstSample, 0); sample < last; sample += kPiece) {
        addPiece(track, sample, std::min(sample + kPiece, last));
    }
}

void LaneField::addPiece(const Track& track, int first, int last) {
    const Vec2 start = track.at(first);
    const Vec2 span = track.at(last) - start;
    const Vec2 firstWay = track.wayAt(first);
    const Vec2 lastWay = track.wayAt(last);
    const Vec2 sharePerUnit = span / dot(span, span);
    const int range = static_cast<int>(kRange + span.length());
    const int startColumn = static_cast<int>(start.x - m_area.x);
    const int startRow = static_cast<int>(m_area.maxY() - start.y);

    for (int row = std::max(0, startRow - range); row < std::min(height(), startRow + range); ++row) {
        for (int column = std::max(0, startColumn - range); column < std::min(width(), startColumn + range);
             ++column) {
            const Vec2 offset = pointAt(column, row) - start;
            const Vec2 aside = offset - span * std::clamp(dot(offset, sharePerUnit), 0.0f, 1.0f);
            LanePixel& pixel = m_pixels[row * width() + column];
            // An untouched pixel is infinitely far, so kRange is the limit for its first entry.
            const float nearest = std::min(pixel.distance, kRange);
            if (dot(aside, aside) >= nearest * nearest) continue;

            // Measured between the normals at both ends, so that it runs on evenly around the outside of a
            // bend.
            const float past = dot(offset, firstWay);
            const float ahead = dot(span - offset, lastWay);
            // On the piece from 16 to 24, a pixel 2 past the first normal and 6 before the last
            // one gets share 0.25 and sample 18.
            const float share = past + ahead > 0 ? std::clamp(past / (past + ahead), -1.0f, 2.0f) : 0;
            const float distance = aside.length();
            // On the middle line itself outwards stays zero, which avoids a division by zero.
            pixel = {distance, first + share * (last - first), distance > 0 ? aside / distance : Vec2{},
                     between(firstWay, lastWay, share)};
        }
    }
}

}  // namespace orvell::baker
