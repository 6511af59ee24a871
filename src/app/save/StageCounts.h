// How many stages each game mode has.
#pragma once

namespace orvell {

/// AppManager derives from this, and lends it to the save, which may raise the count of single stages.
struct StageCounts {
    /// A save never raises the count beyond this.
    static constexpr int kMaxSingleStages = 5000;

    /// Playable single stages: those of the table, then further laps of it as the player advances.
    int m_singleStageCnt = 0;
    /// Records in the tables of single stages, versus maps and arcade stages.
    int m_singleStageFileCnt = 0;
    int m_multiStageCnt = 0;
    int m_arcadeStageCnt = 0;
    /// The lap that the single stage being played is in. The stage solver sets it.
    int m_stageLapCnt = 0;
};

}  // namespace orvell
