/*
 * Builds the guide line from the marker's centre towards the pointer, kept to the axis with the
 * larger distance.
 */
#include "main_window/guide_line.h"

#include <cmath>

namespace main_window {

Point markerCentre(const MarkerBox& marker) {
    return {marker.left + marker.width / 2.0f, marker.top + marker.height / 2.0f};
}

GuideLine snapGuideLine(float x, float y, const MarkerBox& marker) {
    GuideLine result;
    result.centre = markerCentre(marker);
    result.line.start = result.centre;
    const float dx = std::fabs(result.line.start.x - x);
    const float dy = std::fabs(result.line.start.y - y);
    result.lineAxis = dy < dx ? 1 : 0;  // a tie runs vertically
    // From centre (100, 100), a pointer at (160, 130) gives axis 1 and the end (160, 100).
    result.line.end = result.lineAxis == 0 ? Point{result.centre.x, y} : Point{x, result.centre.y};
    return result;
}

}  // namespace main_window
