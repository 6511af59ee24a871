/*
 * Paints lanes into bitmaps by measuring each pixel against a LaneField and handing the result to
 * the masonry painters. drawTracks lays down all channels first and then whole bridges on top, but
 * no tunnel roofs. drawCover paints separately what has to hide balls: a roof, or the strip of a
 * bridge above the lower lane. Both share drawBridge, and differ in the area and in how much of
 * the bridge they show.
 */
#include "baker/tracks/TrackPictures.h"

#include <glm/common.hpp>

#include "baker/core/Image.h"
#include "baker/tracks/Masonry.h"
#include "gameplay/rules/Ball.h"

namespace orvell::baker {
namespace {

/// Asks `paintAt(column, row)` for every pixel that is near a lane of `field`.
Bitmap paintField(const LaneField& field, const auto& paintAt) {
    Bitmap picture = Bitmap::blank(field.width(), field.height());
    for (int row = 0; row < field.height(); ++row) {
        for (int column = 0; column < field.width(); ++column) {
            if (field.at(column, row).distance > LaneField::kRange) continue;
            const Paint paint = paintAt(column, row);
            for (int channel = 0; channel < Bitmap::kBytesPerPixel; ++channel) {
                // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Nothing is
                // clamped here, so paintAt must return values from 0 to 1.
                picture.pixels[(row * field.width() + column) * Bitmap::kBytesPerPixel + channel] =
                    static_cast<std::uint8_t>(paint[channel] * 255 + 0.5f);
            }
        }
    }
    return picture;
}

LaneField fieldAround(const TrackSet& set, Place middle, int reach, const Rect& area) {
    // Takes in kRange more samples than the reach, so that pixels near its ends still measure
    // against a lane that runs on.
    const int range = reach + static_cast<int>(LaneField::kRange);
    LaneField field(area);
    field.add(set.tracks[middle.track], middle.sample - range, middle.sample + range);
    return field;
}

/// The bridge, and its shadow on the channel below. `share` says how much of it to show at a distance from
/// the middle of that channel.
Bitmap drawBridge(const TrackSet& set, const Cover& cover, const Rect& area, float (*share)(float)) {
    const LaneField upper = fieldAround(set, *cover.bridge, kBridgeReach, area);
    const LaneField lower = fieldAround(set, cover.middle, kBridgeReach, area);
    return paintField(upper, [&](int column, int row) {
        const LanePixel& pixel = upper.at(column, row);
        const float fromMiddle = pixel.along - cover.bridge->sample;
        if (std::abs(fromMiddle) > kBridgeReach) return Paint(0);
        const float below = lower.at(column, row).distance;
        // Keeps the shadow on the lower channel: full up to kChannelRadius from that lane's
        // middle, gone 6 further out.
        const Paint shadow =
            bridgeShadow(pixel) * (1 - glm::smoothstep(kChannelRadius, kChannelRadius + 6, below));
        // Paint is premultiplied, so scaling all four components fades it evenly. Both fields
        // cover the same area, which lets one column and row serve for both.
        return over(bridgePaint(pixel, upper.pointAt(column, row), fromMiddle), shadow) * share(below);
    });
}

}  // namespace

Bitmap drawTracks(const TrackSet& set) {
    LaneField field(Rect::ofSize({kBoardWidth, kBoardHeight}));
    for (const Track& track : set.tracks) {
        field.add(track, 0, track.length());
    }
    Bitmap picture = paintField(field, [&](int column, int row) {
        const LanePixel& pixel = field.at(column, row);
        return over(channelPaint(pixel, field.pointAt(column, row)), channelShadow(pixel));
    });

    for (const Cover& cover : set.covers) {
        if (!cover.bridge) continue;
        constexpr float kHalf = kBridgeReach + LaneField::kRange;
        const Vec2 corner = cover.area.center() - Vec2{kHalf, kHalf};
        const Rect area{corner.x, corner.y, 2 * kHalf, 2 * kHalf};
        drawOnBoard(picture, drawBridge(set, cover, area, [](float) { return 1.0f; }), area);
    }
    return picture;
}

Bitmap drawCover(const TrackSet& set, const Cover& cover) {
    if (cover.bridge) {
        // Solid just past a ball's radius from the lower lane's middle, then a soft edge 1.5 wide.
        return drawBridge(set, cover, cover.area, [](float below) {
            return 1 - glm::smoothstep(kBallRadius + 0.5f, kBallRadius + 2.0f, below);
        });
    }
    const LaneField field = fieldAround(set, cover.middle, cover.reach, cover.area);
    return paintField(field, [&](int column, int row) {
        const LanePixel& pixel = field.at(column, row);
        return roofPaint(pixel, field.pointAt(column, row), pixel.along - cover.middle.sample,
                         static_cast<float>(cover.reach));
    });
}

void drawOnBoard(Bitmap& board, const Bitmap& picture, const Rect& area) {
    // The board's y runs upwards and picture rows run downwards. On a board 1280 high, an area
    // whose top is at 1000 starts at row 280.
    drawOver(board, picture, static_cast<int>(area.x), kBoardHeight - static_cast<int>(area.maxY()));
}

}  // namespace orvell::baker
