// A track set: one record of the track table, with the control points of up to two tracks.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "gameplay/tables/RecordTable.h"

namespace orvell {

constexpr int kTracksPerStage = 2;

/// Whole design units.
struct GridPoint {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const GridPoint&) const = default;
};

/// A reader that answers false leaves the record as it was.
struct PathData {
    /// Reads the set whose id is `index` + 1, wherever it lies in the table; failing that, the record at the
    /// start of the record area. False when the table is damaged.
    bool setDataByte(ByteSpan table, int index);
    /// Reads a record from its own first byte.
    bool setDataByteOne(ByteSpan record);
    /// The text form carries no values: the record is only emptied.
    void setDataStr(std::string_view) { clearData(); }

    void init() { *this = {}; }
    void clearData() { m_controlPoints = {}; }

    bool operator==(const PathData&) const = default;

    /// From 1.
    int m_id = 0;
    /// "path/path_%d.webp"
    int m_image = 0;
    /// Bit 0 flips the picture vertically, bit 1 horizontally. The points are never flipped.
    int m_flip = 0;
    std::array<std::vector<GridPoint>, kTracksPerStage> m_controlPoints;
};

}  // namespace orvell
