// SaveData: the block of big-endian bytes in which its text carries the single stages.
#include <algorithm>

#include "app/save/Hex.h"
#include "app/save/SaveData.h"
#include "toolkit/util/Bytes.h"

namespace orvell {
namespace {

struct Field {
    int offset;
    int size;

    int read(const unsigned char* bytes) const { return static_cast<int>(bytesToInt(bytes + offset, size)); }
    void write(unsigned char* bytes, std::int64_t value) const {
        intToByte(static_cast<int>(value), bytes + offset, size);
    }
};

constexpr Field kRecordCount{0, 4};
constexpr Field kBlockLength{4, 4};
constexpr int kHeaderSize = 8;

constexpr Field kStars{0, 1};
constexpr Field kScore{1, 4};
constexpr Field kLock{5, 1};
constexpr Field kPlayCount{6, 2};
constexpr Field kCleared{8, 1};
constexpr int kRecordSize = 9;

/// Where a stage's record begins, which is also the length of a block of that many stages.
std::int64_t offsetOf(std::int64_t stage) {
    return kHeaderSize + kRecordSize * stage;
}

}  // namespace

void SaveData::repack(StageKey key, const StageRecord& record) {
    static_assert(sizeof(PackedStage) == kRecordSize);
    if (key.mode != kSingleMode || key.level != 0 || key.stage < 0) return;

    unsigned char* bytes = m_packedStages[key.stage].data();
    kStars.write(bytes, record.stars);
    kScore.write(bytes, record.score);
    kLock.write(bytes, record.lock);
    kPlayCount.write(bytes, record.playCount);
    kCleared.write(bytes, record.cleared);
}

std::string SaveData::writeStageBlock() const {
    const int count = std::max(m_counts.m_singleStageCnt, 0);
    std::vector<unsigned char> block(offsetOf(count));
    kRecordCount.write(block.data(), count);
    kBlockLength.write(block.data(), std::ssize(block));
    for (const auto& [stage, packed] : m_packedStages) {
        if (stage < count) std::ranges::copy(packed, block.begin() + offsetOf(stage));
    }
    return encodeHex(block);
}

void SaveData::readStageBlock(std::string_view hex) {
    const std::vector<unsigned char> block = decodeHex(hex);
    if (block.size() < kHeaderSize) return;

    const int count = kRecordCount.read(block.data());
    raiseStageCount(count);
    // A whole table's worth of stages always lies ahead of the player.
    const std::int64_t front = m_current.getQuestIndex(kSingleMode, 0);
    if (front >= 1) raiseStageCount(front + m_counts.m_singleStageFileCnt);

    if (kBlockLength.read(block.data()) != offsetOf(count) || std::ssize(block) < offsetOf(count)) return;
    for (int stage = 0; stage < count; ++stage) {
        const unsigned char* bytes = block.data() + offsetOf(stage);
        const StageRecord record{kStars.read(bytes), kScore.read(bytes), kLock.read(bytes),
                                 kPlayCount.read(bytes), kCleared.read(bytes)};
        // Most stages were never reached, and storing their zeros would only slow the launch.
        const bool staysUnset = record == StageRecord() && !m_packedStages.contains(stage);
        if (!staysUnset) setStage({kSingleMode, 0, stage}, record);
    }
}

void SaveData::raiseStageCount(std::int64_t count) {
    const auto allowed = static_cast<int>(std::min<std::int64_t>(count, StageCounts::kMaxSingleStages));
    m_counts.m_singleStageCnt = std::max(m_counts.m_singleStageCnt, allowed);
}

}  // namespace orvell
