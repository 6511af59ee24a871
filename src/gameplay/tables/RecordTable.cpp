/*
 * Decodes numbers and finds records without leaving the given bytes. Offsets are checked when a
 * record is asked for, not when the table is opened.
 */
#include "gameplay/tables/RecordTable.h"

namespace orvell {

std::uint32_t RecordReader::take(std::size_t size) {
    if (m_rest.size() < size) {
        // Dropping the rest makes later reads fail too, so one isIntact check after a series of
        // reads is enough.
        m_rest = {};
        m_intact = false;
        return 0;
    }
    std::uint32_t value = 0;
    for (const std::uint8_t byte : m_rest.first(size)) {
        // The first byte ends up highest: 1 then 2 gives 258.
        value = value << 8 | byte;
    }
    m_rest = m_rest.subspan(size);
    return value;
}

std::optional<RecordTable> RecordTable::open(ByteSpan bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const int count = RecordReader(bytes).i32();
    const std::size_t roomForOffsets = (bytes.size() - kHeaderSize) / kOffsetSize;
    if (count < 0 || static_cast<std::size_t>(count) > roomForOffsets) return std::nullopt;
    return RecordTable(bytes, count);
}

ByteSpan RecordTable::record(int index) const {
    if (index < 0 || index >= m_count) return {};
    const int offset = RecordReader(m_bytes.subspan(kHeaderSize + kOffsetSize * index)).i32();
    const ByteSpan area = recordArea();
    // Offsets count from the record area, not from the start of the table. One equal to the area's
    // size gives an empty span.
    if (offset < 0 || static_cast<std::size_t>(offset) > area.size()) return {};
    return area.subspan(offset);
}

ByteSpan RecordTable::recordArea() const {
    return m_bytes.subspan(kHeaderSize + kOffsetSize * m_count);
}

}  // namespace orvell
