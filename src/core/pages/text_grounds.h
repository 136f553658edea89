#pragma once
// The white grounds a figure's texts print on, and the box a text inks: below both the print
// cursor, which draws the grounds, and the report kit, which places the texts by the same box.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "pages/geometry.h"

namespace didu::pages {

// The box of a text printed from (x, y) at the size (points), by the metric model, less the
// blanks (" ", "　") that begin and end it, which print nothing. A text that prints nothing has
// an empty box (right == left).
PageBox inkedBox(double x, double y, std::string_view text, double points);

// A text of a figure as its ground sees it: the box it prints in (inkedBox) and the lines of
// its own that its ground keeps clear of (a bar label's leader with its underline).
struct FigureText {
    PageBox box;
    std::vector<Segment> own;
};
// How far a ground keeps from its text's own lines: one pixel of the screen.
inline constexpr double kOwnLineClearance = 15.0;
// How far a ground keeps from a line of the wall and its loads (PrintCursor::LineKind::Wall):
// the same pixel.
inline constexpr double kWallLineClearance = 15.0;

// The box widened by d on every side.
inline PageBox widened(const PageBox& b, double d) { return {b.left - d, b.top - d, b.right + d, b.bottom + d}; }
// The parameters [t0, t1] of the part of the segment a + t·(b - a), 0 <= t <= 1, that lies
// within the box, edges included (Liang-Barsky); empty when t1 < t0.
struct SegmentSpan {
    double t0, t1;
};
SegmentSpan spanWithin(const Segment& s, const PageBox& box);
// The part of the segment that lies within the box (ends included), as a segment; nothing when
// the segment passes outside it or only touches its edge over no length.
std::optional<Segment> clipped(const Segment& s, const PageBox& box);
// Whether the segment passes through the box over some length, or has an end inside it.
inline bool crosses(const Segment& s, const PageBox& box) { return clipped(s, box).has_value(); }
// The grounds of a figure's texts, one per text in their order (PrintCursor::closeFigure
// fills them white behind the texts): each text's box, cut back so that it covers no other
// text's box (the figures let two texts share 30 twips of their heights), comes no nearer
// than kOwnLineClearance to a line of its own and no nearer than kWallLineClearance to a line
// of the wall and its loads (`wall`), which no ground hides. Each cut takes away the side of
// the ground that meets what it gives way to (the ground ends where the other box begins, or
// that far short of the line's part that passes within reach), the side that leaves the most
// of the ground: the other texts first, then the own lines, then the wall's lines in their
// order. A text that prints nothing, or whose ground is cut away, has an empty ground
// (right <= left or bottom <= top).
std::vector<PageBox> groundsOf(std::span<const FigureText> texts, std::span<const Segment> wall = {});

}  // namespace didu::pages
