// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' own way into the play flow's game: positions and states that play would take
// long to reach. Only tests/ may use it; cmake/FlowAccessOnlyInTests.cmake checks that.

#include "game/PlayFlow.h"

struct TPlayFlowTestAccess {
    static TGameModel& Game(TPlayFlow& flow) { return flow.game_; }
    // The whole board shown afresh, as after a load, through the flow's own report.
    static TPlayReport ShowBoard(TPlayFlow& flow) {
        TPlayReport r;
        flow.ShowAll(r);
        return flow.Finish(r);
    }
};

// The flow's game, to be written by a test.
inline TGameModel& WritableGame(TPlayFlow& flow) {
    return TPlayFlowTestAccess::Game(flow);
}
