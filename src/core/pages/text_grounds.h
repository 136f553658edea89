#pragma once
// The white grounds a figure's texts print on, and the box a text inks: below both the print
// cursor, which draws the grounds, and the report kit, which places the texts by the same box.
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
// The grounds of a figure's texts, one per text in their order (PrintCursor::closeFigure
// fills them white behind the texts): each text's box, cut back so that it covers no other
// text's box (the figures let two texts share 30 twips of their heights) and comes no nearer
// than kOwnLineClearance to a line of its own. Each cut takes away the side of the ground that
// meets what it gives way to (the ground ends where the other box begins, or that far short
// of its line), the side that leaves the most of the ground. A text that prints nothing, or
// whose ground is cut away, has an empty ground (right <= left or bottom <= top).
std::vector<PageBox> groundsOf(std::span<const FigureText> texts);

}  // namespace didu::pages
