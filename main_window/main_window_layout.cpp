/*
 * Gathers the start-up values, deriving the centre from the marker's box: 5580 + 530 / 2 = 5845
 * across.
 */
#include "main_window/main_window_layout.h"

#include "pbasic/recorded_program.h"

namespace main_window {

StartState startState(Point start, float markerWidth, float markerHeight) {
    return {"Arms are closed",  true,  guideLineWidth,
            pbasic::labelRight, start, markerCentre({start.x, start.y, markerWidth, markerHeight})};
}

}  // namespace main_window
