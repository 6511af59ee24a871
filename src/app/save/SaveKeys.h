// The names under which SaveData keeps its values in its store.
#pragma once

namespace orvell::savekeys {

constexpr const char* kSaveName = "SVDT_SVNAME";
constexpr const char* kNameBound = "SVDT_SVNAMEON";
constexpr const char* kSaveIndex = "SVDT_SVIDX";
constexpr const char* kFileVersion = "SVDT_FLVRSN";
constexpr const char* kWins = "SVDT_WIN";
constexpr const char* kDraws = "SVDT_DRAW";
constexpr const char* kLosses = "SVDT_LOSE";
constexpr const char* kItemZeroTime = "SVDT_ITMZROTM";
constexpr const char* kDayChangeTime = "SVDT_ITMDYCHGTM";
constexpr const char* kLoginTime = "SVDT_LGNTM";
constexpr const char* kDayGiftTaken = "SVDT_DYGFTGTED";
constexpr const char* kAttendanceCount = "SVDT_HNTCNT";
constexpr const char* kReviewClicked = "SVDT_RVWCLKD";
constexpr const char* kMaxChain = "SVDT_MXCHAIN";
constexpr const char* kMaxCombo = "SVDT_MXCOMBO";
constexpr const char* kMaxGapShot = "SVDT_MXGAPSHOT";

// The fields of a stage, each in a key "SVDT_<field>M<mode>L<level>S<stage>".
constexpr const char* kStars = "SSSP";
constexpr const char* kScore = "SSSCR";
constexpr const char* kLock = "SSLOCK";
constexpr const char* kPlayCount = "SSPLCNT";
constexpr const char* kCleared = "SSCLRED";

}  // namespace orvell::savekeys
