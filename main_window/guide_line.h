#pragma once

#include <optional>

namespace main_window {

// Twips in the map's inner coordinates, single precision throughout.
struct Point {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct MarkerBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct Segment {
    Point start;
    Point end;
    friend bool operator==(const Segment&, const Segment&) = default;
};

inline constexpr Segment guideLineDesign{{5880, 3600}, {7080, 3600}};

Point markerCentre(const MarkerBox& marker);

// What one pointer move over the map leaves: the new centre, the axis
// (1 horizontal, 0 vertical) and the guide line from the centre along it.
struct GuideLine {
    Point centre;
    int lineAxis = 0;
    Segment line;
};

GuideLine snapGuideLine(float x, float y, const MarkerBox& marker);

}  // namespace main_window
