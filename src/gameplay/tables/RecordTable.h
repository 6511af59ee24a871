// The container of every stage and track table (docs/stage-tables.md), and a reader that stays inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orvell {

using ByteSpan = std::span<const std::uint8_t>;

/// A file's contents as the readers take them.
inline ByteSpan asBytes(std::string_view contents) {
    return {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()};
}

/// Reads big-endian numbers one after another. Past the end it gives zeros and remembers the overrun.
class RecordReader {
public:
    explicit RecordReader(ByteSpan bytes) : m_rest(bytes) {}

    int u8() { return static_cast<int>(take(1)); }
    int u16() { return static_cast<int>(take(2)); }
    int i32() { return static_cast<std::int32_t>(take(4)); }
    void skip(std::size_t size) { take(size); }

    /// Everything read so far was really there.
    bool isIntact() const { return m_intact; }

private:
    std::uint32_t take(std::size_t size);

    ByteSpan m_rest;
    bool m_intact = true;
};

/// A view of a whole table. It does not own the bytes.
class RecordTable {
public:
    /// The record count and 16 spare bytes.
    static constexpr std::size_t kHeaderSize = 20;
    static constexpr std::size_t kOffsetSize = 4;

    /// Nothing when the count is negative or the offsets do not fit in `bytes`.
    static std::optional<RecordTable> open(ByteSpan bytes);

    int count() const { return m_count; }
    /// From the start of a record to the end of the table; empty for a bad index or offset.
    ByteSpan record(int index) const;
    /// Everything after the offsets.
    ByteSpan recordArea() const;

private:
    RecordTable(ByteSpan bytes, int count) : m_bytes(bytes), m_count(count) {}

    ByteSpan m_bytes;
    int m_count;
};

}  // namespace orvell
