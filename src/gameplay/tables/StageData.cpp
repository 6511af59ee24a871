/*
 * Decodes a stage record, attaches its track set and judges whether the result can be played. The
 * track set is loaded separately, after the record, because reading a record replaces the whole
 * object and drops a set loaded before. findFlaw comes last, since it needs both.
 */
#include "gameplay/tables/StageData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "gameplay/tables/TrackGeometry.h"

namespace orvell {
namespace {

/// Every arcade game starts out alike, whatever its record says.
constexpr int kArcadeSpeed = 40;
constexpr int kArcadeItemChance = 30;

constexpr int kFirstReplayedRecord = 500;
constexpr int kReplayedRecordCount = 500;

// Braces fix the order of the two reads, so x comes first here, unlike in the control points of a
// track set.
GridPoint readPoint(RecordReader& reader) {
    return {reader.u16(), reader.u16()};
}

DrawRange readRange(RecordReader& reader) {
    return {reader.u8(), reader.u8()};
}

// The order of these reads is the layout of the record, so moving one shifts the meaning of those
// after it. Nothing is checked here: an overrun leaves zeros, and the caller asks the reader
// whether it is intact.
StageValues readValues(RecordReader& reader) {
    StageValues values;
    reader.skip(2);
    values.m_pathSetId = reader.u16();
    values.m_pathCount = reader.u16();
    values.m_bgImage = reader.u16();
    reader.skip(8);
    values.m_totalBall = reader.u16();
    values.m_colorCount = reader.u16();
    values.m_speed = reader.u16();
    values.m_fastRollInCount = reader.u16();
    values.m_shooterType = static_cast<SHOOTER_TYPE>(reader.u16());
    values.m_shooterPos = readPoint(reader);
    values.m_shooterPos2 = readPoint(reader);
    values.m_shooterEdge = static_cast<SHOOTER_EDGE>(reader.u16());
    values.m_dangerPercent = reader.u16();
    values.m_dangerSpeedPercent = reader.u16();
    values.m_runRange = readRange(reader);
    values.m_itemChance = reader.u16();
    values.m_starScore = {reader.i32(), reader.i32()};
    values.m_shellRange = readRange(reader);
    values.m_crystalRange = readRange(reader);
    return values;
}

// A track with too few points counts as absent, but one of the wrong length condemns the set even
// if the stage would not play on it. With one usable track, a stage that asks for two is refused.
std::optional<std::string> findTrackFlaw(const PathData& trackSet, int tracksInPlay) {
    int usable = 0;
    for (int track = 0; track < kTracksPerStage; ++track) {
        const std::vector<GridPoint>& points = trackSet.m_controlPoints[track];
        if (std::ssize(points) < kMinControlPoints) continue;
        const int length = measureTrack(points);
        if (length < kMinTrackLength || length > kMaxTrackLength) {
            return formatText("track %d of track set %d is not %d to %d units long", track, trackSet.m_id,
                              kMinTrackLength, kMaxTrackLength);
        }
        ++usable;
    }
    if (tracksInPlay >= 1 && tracksInPlay <= usable) return std::nullopt;
    return formatText("it plays on %d tracks, and track set %d has %d", tracksInPlay, trackSet.m_id, usable);
}

}  // namespace

// Values 3 to 5 are not kept, and toValues writes them as 0. A first value other than 1 means
// unused.
CrossData CrossData::fromValues(std::span<const int, kValueCount> values) {
    return {.m_used = values[0] == 1,
            .m_layer = static_cast<CROSS_LAYER>(values[1]),
            .m_rotation = values[2],
            .m_image = values[6],
            .m_position = {values[7], values[8]},
            .m_trackIdx = values[9],
            .m_first = values[10],
            .m_last = values[11]};
}

std::array<int, CrossData::kValueCount> CrossData::toValues() const {
    return {m_used,  m_layer,      m_rotation,   0,          0,       0,
            m_image, m_position.x, m_position.y, m_trackIdx, m_first, m_last};
}

bool StageData::setDataByte(ByteSpan table, int index, GAME_MODE mode) {
    const std::optional<RecordTable> records = RecordTable::open(table);
    if (!records || !setDataByteOne(records->record(index), mode)) return false;
    // At most half of the stage's balls may roll in: with 31 balls, a count of 20 becomes 15.
    m_fastRollInCount = std::min(m_fastRollInCount, m_totalBall / 2);
    return true;
}

bool StageData::setDataByteOne(ByteSpan record, GAME_MODE mode) {
    RecordReader reader(record);
    // Reading into a fresh object means that a failure part of the way through leaves the current
    // stage untouched.
    StageData read{readValues(reader), {}, {}};
    const int crossValueCount = reader.u16();
    for (int i = 0; i < crossValueCount && reader.isIntact(); ++i) {
        read.m_crossValues.push_back(reader.u16());
    }
    if (!reader.isIntact()) return false;

    if (mode == GAME_MODE_ARCADE) {
        read.m_speed = kArcadeSpeed;
        read.m_itemChance = kArcadeItemChance;
    }
    *this = std::move(read);
    return true;
}

bool StageData::loadPathData(ByteSpan pathTable, int id) {
    PathData trackSet;
    // setDataByte looks for index + 1, hence the subtraction. If no record carries the id, it
    // takes the one at the start of the record area, so the loaded m_id can differ from `id`.
    if (!trackSet.setDataByte(pathTable, id - 1)) return false;
    m_pathData = std::move(trackSet);
    return true;
}

void StageData::clearData() {
    m_crossValues.clear();
    m_pathData.reset();
}

std::vector<CrossData> StageData::crossings() const {
    std::vector<CrossData> result;
    // Values left over after the last whole group are ignored: 30 values give two crossings, and
    // six are passed over.
    for (std::span<const int> rest = m_crossValues; std::ssize(rest) >= CrossData::kValueCount;
         rest = rest.subspan(CrossData::kValueCount)) {
        result.push_back(CrossData::fromValues(rest.first<CrossData::kValueCount>()));
    }
    return result;
}

void StageData::addCrossing(const CrossData& crossing) {
    for (const int value : crossing.toValues()) {
        m_crossValues.push_back(value);
    }
}

// Reports the first flaw found. The track set is tested for presence before it is dereferenced.
std::optional<std::string> StageData::findFlaw() const {
    if (m_colorCount < 1 || m_colorCount > kChainColorCount) {
        return formatText("it has %d colours, not 1 to %d", m_colorCount, kChainColorCount);
    }
    if (m_speed <= 0) return "its chain has no speed";
    if (!m_pathData) return "it has no track set";
    return findTrackFlaw(*m_pathData, m_pathCount);
}

SingleStageRecord findSingleStage(int stage, int recordCount) {
    if (stage <= recordCount) return {.index = stage - 1};
    // Counts from 0 at the first stage past the table. With 1000 records, stage 1000 is index 999
    // on lap 0, stage 1001 is index 500 on lap 1, and stage 1501 is index 500 again on lap 2.
    const int beyond = stage - 1 - recordCount;
    return {kFirstReplayedRecord + beyond % kReplayedRecordCount, 1 + beyond / kReplayedRecordCount};
}

}  // namespace orvell
