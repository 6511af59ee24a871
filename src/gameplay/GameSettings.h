// Which game the play screen is to run. A screen fills these in before it loads the play screen.
#pragma once

namespace orvell {

enum GAME_MODE : int {
    GAME_MODE_STAGE = 0,
    /// Versus, against a person or the computer.
    GAME_MODE_MULTI = 1,
    GAME_MODE_ARCADE = 2,
};

/// PlayScene inherits this, so `PlayScene::m_gamemode` and `GameSettings::m_gamemode` are one variable.
struct GameSettings {
    static inline GAME_MODE m_gamemode = GAME_MODE_STAGE;
    /// From 0. In versus, the map of the round.
    static inline int m_stageIdx = 0;
    static inline int m_levelIdx = 0;
    /// The versus opponent is the computer.
    static inline bool m_bMultiAiPlayer = false;

    /// A single stage is being played whose index lies in first..last.
    static bool isSingleStageBetween(int first, int last) {
        return m_gamemode == GAME_MODE_STAGE && m_stageIdx >= first && m_stageIdx <= last;
    }
};

}  // namespace orvell
