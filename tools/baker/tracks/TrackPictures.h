// Draws a track set from the samples that the game rolls its balls along.
#pragma once

#include "baker/tracks/TrackSet.h"
#include "engine/render/Bitmap.h"

namespace orvell::baker {

/// The whole board: channels and bridges, and nothing between them.
Bitmap drawTracks(const TrackSet& set);

/// What lies over the balls in `cover.area`: the part of a bridge that spans them, or a tunnel's roof.
Bitmap drawCover(const TrackSet& set, const Cover& cover);

/// Lays `picture` over the `area` of a picture of the whole board.
void drawOnBoard(Bitmap& board, const Bitmap& picture, const Rect& area);

}  // namespace orvell::baker
