// Decides which balls one track is fed: runs of a colour, with armour at intervals.
#pragma once

#include "gameplay/rules/Ball.h"
#include "gameplay/tables/StageData.h"

namespace orvell {

/// Stands for the previous colour when the chain is empty.
constexpr int kNoColor = -1;

/// A number from 0 to count - 1, from the game's one generator. `count` is at least 1.
int randomBelow(int count);

class Feeder {
public:
    struct Draw {
        int color = 0;
        BALL_ARMOR_ST armor = BALL_ARMOR_NONE;
    };

    /// The next ball behind one of `prevColor`. Every call advances the run and the intervals.
    Draw draw(const StageValues& stage, int prevColor);

private:
    /// Counts balls up to a length that is drawn anew each time it is reached.
    class Stretch {
    public:
        void start(DrawRange range);
        bool isInUse() const { return m_length > 0; }
        /// Counts one ball. True when the stretch was complete; the next one then counts from `restartAt`.
        bool advance(DrawRange range, int restartAt);

    private:
        int m_length = 0;
        int m_count = 0;
    };

    int nextColor(const StageValues& stage, int prevColor);
    BALL_ARMOR_ST nextArmor(const StageValues& stage);

    Stretch m_run;
    Stretch m_shellGap;
    Stretch m_crystalGap;
};

}  // namespace orvell
