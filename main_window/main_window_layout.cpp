/*
 * Gathers the start-up values; the centre follows from corner and size, as 5580 + 530 / 2 = 5845
 * across.
 */
#include "main_window_layout.h"

namespace main_window {

StartState startState(Point start, float markerWidth, float markerHeight) {
    return {"Arms are closed", true, guideLineWidth, pbasic::labelRight, start,
            markerCentre({start.x, start.y, markerWidth, markerHeight}), "", std::nullopt, {},
            guideLineDesign};
}

}  // namespace main_window
