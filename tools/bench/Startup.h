// Starting the desktop program as a player does, in a window on a virtual display.
#pragma once

#include "bench/Game.h"

namespace orvell::bench {

/// Its launches share a data folder and the graphics driver's shader cache. Both start empty.
class Startup {
public:
    /// Seconds from starting the process until its first frame is in the window.
    double timeLaunch() const;
    /// Gives the next launch the save of a player who has nearly finished `stageCount` stages.
    void installSave(int stageCount) const;

private:
    test::VirtualDisplay m_display{kDisplaySize};
    test::TempDir m_home;
};

}  // namespace orvell::bench
