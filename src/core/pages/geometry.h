#pragma once
// The plain shapes the pages measure with, in twips (or in metres for a Figure).
namespace didu::pages {

// A straight segment, a point.
struct Segment {
    double x1, y1, x2, y2;
};
struct Point {
    double x, y;
};

// A part of the page, in twips: left <= x <= right and top <= y <= bottom.
struct PageBox {
    double left, top, right, bottom;
};

}  // namespace didu::pages
