/*
 * Finds a track set by its id and decodes it into control points. The search hands over a span
 * that starts at the record, and damage shows up when the reader runs past the end of that span.
 */
#include "gameplay/tables/PathData.h"

namespace orvell {
namespace {

std::optional<int> idOf(ByteSpan record) {
    RecordReader reader(record);
    const int id = reader.u16();
    return reader.isIntact() ? std::optional(id) : std::nullopt;
}

/// Empty when a record that might have been the one cannot be read.
ByteSpan findRecord(const RecordTable& table, int index) {
    const auto carriesId = [index](std::optional<int> id) { return id && *id - 1 == index; };
    // Tries the slot that the id suggests first, which saves the search when records lie in id
    // order.
    if (carriesId(idOf(table.record(index)))) return table.record(index);

    for (int i = 0; i < table.count(); ++i) {
        const std::optional<int> id = idOf(table.record(i));
        if (!id || carriesId(id)) return table.record(i);
    }
    return table.recordArea();
}

std::vector<GridPoint> readPoints(RecordReader& reader, int count) {
    std::vector<GridPoint> points;
    // Stopping at the first overrun keeps a damaged count from filling the list with zero points.
    for (int i = 0; i < count && reader.isIntact(); ++i) {
        // The record stores y before x.
        const int y = reader.u16();
        const int x = reader.u16();
        points.push_back({x, y});
    }
    return points;
}

}  // namespace

bool PathData::setDataByte(ByteSpan table, int index) {
    const std::optional<RecordTable> records = RecordTable::open(table);
    return records && setDataByteOne(findRecord(*records, index));
}

bool PathData::setDataByteOne(ByteSpan record) {
    RecordReader reader(record);
    PathData read;
    read.m_id = reader.u16();
    reader.skip(2);
    // Braces evaluate from left to right, so the first count belongs to track 0.
    const std::array pointCounts{reader.u16(), reader.u16()};
    read.m_image = reader.u16();
    read.m_flip = reader.u16();
    reader.skip(4);
    for (int track = 0; track < kTracksPerStage; ++track) {
        read.m_controlPoints[track] = readPoints(reader, pointCounts[track]);
    }

    if (!reader.isIntact()) return false;
    *this = std::move(read);
    return true;
}

}  // namespace orvell
