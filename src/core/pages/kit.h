#pragma once
// The report kit: the small steps every page is written in, so that a page reads as the
// table of its definition. Positions are twips; every position reaches the cursor as a
// single-precision number.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/options.h"
#include "model/single.h"
#include "pages/print_cursor.h"

namespace didu::pages {

// Sets CurrentX = x and CurrentY = y, then prints the items as one print statement
// (no items: the blank line at that position).
template <class... Items>
void at(PrintCursor& out, double x, double y, const Items&... items) {
    out.setCurrentX(x);
    out.setCurrentY(y);
    out.Print({std::string_view(items)...});
}

// n blank lines (n empty print statements) in the text flow.
void blank(PrintCursor& out, int n);

// The x of a right-aligned number cell: x0 moves 100 twips left for each power of ten (10,
// 100, 1000, ...) that the rounded value r reaches, at most steps - 1 times (steps: the number
// of x positions of the column, 3, or 4 for W·x and W·y); a negative r stays at x0.
double columnX(double x0, double r, int steps);

// The cell dash of a cell that does not apply: the line (x, y)-(x + length, y).
void cellDash(PrintCursor& out, double x, double y, double length = 300.0);

// A straight segment, a point, in twips (or in metres for a Figure).
struct Segment {
    double x1, y1, x2, y2;
};
struct Point {
    double x, y;
};

// Draws every segment of a table, in its order (a grid, a sketch).
void drawSegments(PrintCursor& out, std::span<const Segment> segments);
// Draws a point chain: a line from each point to the next (a radical, a tall bracket, a bar).
void drawChain(PrintCursor& out, std::span<const Point> points);
inline void drawChain(PrintCursor& out, std::initializer_list<Point> points) {
    drawChain(out, std::span<const Point>(points.begin(), points.size()));
}

// A run of n "─" (a fraction bar set as text); n <= 0 gives the empty text.
std::string bars(int n);

// A scaled figure: X(x) = x·1000/scale + x0 and Y(y) = y·1000/scale + y0, formed in double in
// that order (product, quotient, sum) and rounded to single once.
struct Figure {
    double scale;
    double x0;
    double y0;
    Single X(double x) const { return x * 1000.0 / scale + x0; }
    Single Y(double y) const { return y * 1000.0 / scale + y0; }
    // The line between two figure points, transformed.
    void line(PrintCursor& out, double x1, double y1, double x2, double y2) const;
};
// Draws every segment of a table given in figure coordinates (metres), transformed.
void drawSegments(PrintCursor& out, const Figure& fig, std::span<const Segment> segments);

// A judged check: passed, its lines print in the current colour (black); failed, the colour
// becomes light magenta, all its lines print, the beep sounds once and the colour becomes
// black. Each line is one print statement in the text flow.
void printJudged(PrintCursor& out, bool pass, const std::vector<std::vector<std::string>>& lines);
// The same for lines that place themselves: print(out) prints them.
template <class PrintLines>
void printJudged(PrintCursor& out, bool pass, PrintLines&& print) {
    if (!pass) out.setForeColor(kLightMagenta);
    print(out);
    if (!pass) {
        out.Beep();
        out.setForeColor(kBlack);
    }
}

// The two wordings of the routes, chosen once per page: word("内部摩擦角", "せん断抵抗角") is
// the first on the building-standard route, the second on the road-earthwork route and the
// empty text with neither route chosen (chosen() tells which).
struct RouteWording {
    Route route;
    std::string_view operator()(std::string_view building, std::string_view road) const {
        return route == Route::Building ? building : route == Route::Road ? road : std::string_view{};
    }
    bool chosen() const { return route == Route::Building || route == Route::Road; }
};

}  // namespace didu::pages
