/*
 * Serialises stage and track records into tables of big-endian numbers. writeTable lays out both
 * kinds alike: a record count, zeros up to the header size, one 32-bit offset per record, then the
 * record area. Overload resolution on writeRecord picks the field order for the record's type.
 */
#include "gameplay/tables/TableWriter.h"

#include <initializer_list>

namespace orvell {
namespace {

class RecordWriter {
public:
    void u8(std::initializer_list<int> values) { put(values, 1); }
    void u16(std::initializer_list<int> values) { put(values, 2); }
    void i32(std::initializer_list<int> values) { put(values, 4); }
    void zeros(std::size_t count) { bytes.resize(bytes.size() + count); }

    std::vector<std::uint8_t> bytes;

private:
    void put(std::initializer_list<int> values, int size) {
        for (const int value : values) {
            // The highest byte goes first: 300 written as u16 becomes 1, 44.
            for (int byte = size - 1; byte >= 0; --byte) {
                bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
            }
        }
    }
};

int countOf(const auto& list) {
    return static_cast<int>(list.size());
}

void writeRecord(RecordWriter& out, const StageData& stage) {
    out.u16({0, stage.m_pathSetId, stage.m_pathCount, stage.m_bgImage, 0, 0, 0, 0});
    out.u16({stage.m_totalBall, stage.m_colorCount, stage.m_speed, stage.m_fastRollInCount});
    out.u16({stage.m_shooterType, stage.m_shooterPos.x, stage.m_shooterPos.y});
    out.u16({stage.m_shooterPos2.x, stage.m_shooterPos2.y, stage.m_shooterEdge});
    out.u16({stage.m_dangerPercent, stage.m_dangerSpeedPercent});
    out.u8({stage.m_runRange.least, stage.m_runRange.most});
    out.u16({stage.m_itemChance});
    out.i32({stage.m_starScore.two, stage.m_starScore.three});
    out.u8({stage.m_shellRange.least, stage.m_shellRange.most});
    out.u8({stage.m_crystalRange.least, stage.m_crystalRange.most});
    out.u16({countOf(stage.m_crossValues)});
    for (const int value : stage.m_crossValues) {
        out.u16({value});
    }
}

void writeRecord(RecordWriter& out, const PathData& trackSet) {
    const auto& tracks = trackSet.m_controlPoints;
    out.u16(
        {trackSet.m_id, 0, countOf(tracks[0]), countOf(tracks[1]), trackSet.m_image, trackSet.m_flip, 0, 0});
    for (const std::vector<GridPoint>& track : tracks) {
        for (const GridPoint point : track) {
            // A track point is stored y first, unlike the shooter positions of a stage, which are
            // stored x first.
            out.u16({point.y, point.x});
        }
    }
}

template <class Record>
std::vector<std::uint8_t> writeTable(std::span<const Record> records) {
    RecordWriter table;
    table.i32({countOf(records)});
    table.zeros(RecordTable::kHeaderSize - table.bytes.size());

    RecordWriter area;
    for (const Record& record : records) {
        // The offset must be taken before the record is appended. It counts from the start of the
        // record area, not of the table, so the first one is 0.
        table.i32({countOf(area.bytes)});
        writeRecord(area, record);
    }
    table.bytes.insert(table.bytes.end(), area.bytes.begin(), area.bytes.end());
    // A member is not moved out implicitly on return, so without std::move the whole table would
    // be copied.
    return std::move(table.bytes);
}

}  // namespace

std::vector<std::uint8_t> writeStageTable(std::span<const StageData> stages) {
    return writeTable(stages);
}

std::vector<std::uint8_t> writePathTable(std::span<const PathData> trackSets) {
    return writeTable(trackSets);
}

}  // namespace orvell
