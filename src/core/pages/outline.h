#pragma once
// Points, segments and outlines of a figure, in twips: where a point lies, where two segments
// cross, how much of a segment runs within an outline, and the band of a text's glyphs.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "pages/geometry.h"

namespace didu::pages {

// Whether the point lies within the polygon (crossings of a ray to the right).
inline bool inside(const std::vector<Point>& polygon, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

// The polygon's edges, the last back to the first corner.
inline std::vector<Segment> edgesOf(const std::vector<Point>& polygon) {
    std::vector<Segment> e;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        e.push_back({p.x, p.y, q.x, q.y});
    }
    return e;
}

// Where the segment a crosses b, both within their ends (an end on the other counts); nothing
// where they are parallel or miss.
inline std::optional<Point> crossing(const Segment& a, const Segment& b) {
    if (std::max(a.x1, a.x2) < std::min(b.x1, b.x2) || std::max(b.x1, b.x2) < std::min(a.x1, a.x2) ||
        std::max(a.y1, a.y2) < std::min(b.y1, b.y2) || std::max(b.y1, b.y2) < std::min(a.y1, a.y2))
        return std::nullopt;
    const double rx = a.x2 - a.x1, ry = a.y2 - a.y1, sx = b.x2 - b.x1, sy = b.y2 - b.y1;
    const double d = rx * sy - ry * sx;
    if (std::fabs(d) < 1e-12) return std::nullopt;
    const double t = ((b.x1 - a.x1) * sy - (b.y1 - a.y1) * sx) / d;
    const double u = ((b.x1 - a.x1) * ry - (b.y1 - a.y1) * rx) / d;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return Point{a.x1 + t * rx, a.y1 + t * ry};
}

// The distance from the point to the segment.
inline double toSegment(Point p, const Segment& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - s.x1) * dx + (p.y - s.y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (s.x1 + t * dx), p.y - (s.y1 + t * dy));
}

// The length of the segment that lies within the polygon.
inline double lengthInside(const Segment& s, const std::vector<Point>& polygon) {
    if (polygon.size() < 3) return 0.0;
    // A segment wholly beside the polygon's corners runs nowhere within it.
    double left = polygon[0].x, right = left, top = polygon[0].y, bottom = top;
    for (const Point& p : polygon) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (std::max(s.x1, s.x2) < left || std::min(s.x1, s.x2) > right || std::max(s.y1, s.y2) < top ||
        std::min(s.y1, s.y2) > bottom)
        return 0.0;
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (length == 0.0) return 0.0;
    std::vector<double> ts{0.0, 1.0};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        if (const std::optional<Point> c = crossing(s, {p.x, p.y, q.x, q.y}))
            ts.push_back(std::hypot(c->x - s.x1, c->y - s.y1) / length);
    }
    std::sort(ts.begin(), ts.end());
    double in = 0.0;
    for (std::size_t i = 1; i < ts.size(); ++i) {
        const double m = (ts[i - 1] + ts[i]) / 2.0;
        if (inside(polygon, {s.x1 + m * (s.x2 - s.x1), s.y1 + m * (s.y2 - s.y1)})) in += ts[i] - ts[i - 1];
    }
    return in * length;
}

// Twice the polygon's area (the shoelace sum), its sign dropped: 0 for an outline without width.
inline double polygonArea(const std::vector<Point>& polygon) {
    double a = 0.0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        a += (polygon[j].x + polygon[i].x) * (polygon[j].y - polygon[i].y);
    return std::fabs(a) / 2.0;
}

// Whether the box and the polygon share any part: a corner of one within the other, or an edge
// of the polygon through the box.
inline bool meets(const PageBox& box, const std::vector<Point>& polygon) {
    if (polygon.size() < 3) return false;
    const auto within = [&](Point p) { return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        if (within(p)) return true;
        if (std::max(p.x, q.x) <= box.left || std::min(p.x, q.x) >= box.right || std::max(p.y, q.y) <= box.top ||
            std::min(p.y, q.y) >= box.bottom)
            continue;
        // The edge through the box: it crosses one of the box's sides.
        const Segment e{p.x, p.y, q.x, q.y};
        for (const Segment& side : {Segment{box.left, box.top, box.right, box.top},
                                    Segment{box.right, box.top, box.right, box.bottom},
                                    Segment{box.left, box.bottom, box.right, box.bottom},
                                    Segment{box.left, box.top, box.left, box.bottom}})
            if (crossing(e, side)) return true;
    }
    return inside(polygon, {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0});
}

// The band a text's glyphs ink within its box: the inner nine tenths across, the middle seven
// tenths down.
inline PageBox glyphBand(const PageBox& b) {
    const double w = b.right - b.left, h = b.bottom - b.top;
    return {b.left + 0.05 * w, b.top + 0.15 * h, b.right - 0.05 * w, b.bottom - 0.15 * h};
}

}  // namespace didu::pages
