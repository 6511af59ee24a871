// A stage: one record of a stage table, with the track set that it names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/GameSettings.h"
#include "gameplay/tables/PathData.h"

namespace orvell {

/// Chain balls come in at most this many colours.
constexpr int kChainColorCount = 6;

enum SHOOTER_TYPE : int { SHOOTER_FIXED = 0, SHOOTER_TWO_POSITIONS = 1, SHOOTER_ON_EDGE = 2 };
enum SHOOTER_EDGE : int { EDGE_TOP = 0, EDGE_BOTTOM = 1, EDGE_LEFT = 2, EDGE_RIGHT = 3 };

/// A number is drawn from `least` up to, but not including, `most`; equal bounds give that number.
struct DrawRange {
    int least = 0;
    int most = 0;

    constexpr bool isInUse() const { return least > 0 && most >= least; }
    constexpr bool operator==(const DrawRange&) const = default;
};

struct StarScores {
    int two = 0;
    int three = 0;

    /// Any score at all earns the first star.
    constexpr int starsFor(std::int64_t score) const {
        if (score <= 0) return 0;
        if (score < two) return 1;
        return score < three ? 2 : 3;
    }
    constexpr bool operator==(const StarScores&) const = default;
};

/// The numbers of a stage. Each board plays on a copy of its own.
struct StageValues {
    bool operator==(const StageValues&) const = default;

    int m_pathSetId = 0;
    /// Tracks in play.
    int m_pathCount = 0;
    /// "gamebg/ingame_bg_%d.webp"
    int m_bgImage = 0;
    int m_totalBall = 0;
    int m_colorCount = 0;
    /// Units a second, before the fractions that each step drops.
    int m_speed = 0;
    /// Balls that each track rolls in at the start.
    int m_fastRollInCount = 0;
    SHOOTER_TYPE m_shooterType = SHOOTER_FIXED;
    GridPoint m_shooterPos{140, 70};
    GridPoint m_shooterPos2{340, 70};
    SHOOTER_EDGE m_shooterEdge = EDGE_TOP;
    /// Past this share of its track a chain is near the exit...
    int m_dangerPercent = 0;
    /// ...and moves at this share of its speed.
    int m_dangerSpeedPercent = 0;
    /// Balls of one colour fed in a row.
    DrawRange m_runRange;
    /// Percent, tried every five seconds on each track.
    int m_itemChance = 0;
    StarScores m_starScore;
    /// Balls between two shells, and between two crystals.
    DrawRange m_shellRange;
    DrawRange m_crystalRange;
};

enum CROSS_LAYER : int { CROSS_BALLS_OVER = 0, CROSS_BALLS_UNDER = 1 };

/// A bridge or tunnel picture on a section of one track.
struct CrossData {
    static constexpr int kValueCount = 12;

    static CrossData fromValues(std::span<const int, kValueCount> values);
    std::array<int, kValueCount> toValues() const;
    void init() { *this = {}; }

    bool m_used = false;
    CROSS_LAYER m_layer = CROSS_BALLS_OVER;
    /// Degrees.
    int m_rotation = 0;
    /// "cross/cross_%d.webp"
    int m_image = 0;
    GridPoint m_position{100, 100};
    int m_trackIdx = 0;
    /// The control points that the section lies between.
    int m_first = 0;
    int m_last = 0;
};

/// A reader that answers false leaves the record as it was.
struct StageData : StageValues {
    /// Reads record `index` of a stage table as `mode` plays it, without its track set. False when there is
    /// no such record or it does not lie inside the table.
    bool setDataByte(ByteSpan table, int index, GAME_MODE mode);
    /// Reads a record from its own first byte, and leaves its roll-in count unlimited.
    bool setDataByteOne(ByteSpan record, GAME_MODE mode);
    /// The text form carries no values: the record is only emptied.
    void setDataStr(std::string_view) { clearData(); }
    /// Takes the track set `id` from the track table.
    bool loadPathData(ByteSpan pathTable, int id);

    void init() { *this = {}; }
    /// Drops the crossing values and the track set.
    void clearData();

    /// One crossing for each whole group of values.
    std::vector<CrossData> crossings() const;
    void addCrossing(const CrossData& crossing);

    /// Why the stage cannot be played; nothing when it can.
    std::optional<std::string> findFlaw() const;

    bool operator==(const StageData&) const = default;

    std::vector<int> m_crossValues;
    std::optional<PathData> m_pathData;
};

struct SingleStageRecord {
    int index = 0;
    /// 0 inside the table, then one more for each replay.
    int lap = 0;
};

/// The record for `stage` (from 1). Stages past the end of the table replay records 500 to 999.
SingleStageRecord findSingleStage(int stage, int recordCount);

}  // namespace orvell
