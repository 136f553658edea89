#include "pages/kit.h"

namespace didu::pages {

void blank(PrintCursor& out, int n) {
    for (int i = 0; i < n; ++i) out.Print();
}

double columnX(double x0, double r, int steps) {
    double x = x0;
    double power = 10.0;
    for (int i = 1; i < steps && r >= power; ++i, power *= 10.0) x -= 100.0;
    return x;
}

void cellDash(PrintCursor& out, double x, double y, double length) { out.Line(x, y, x + length, y); }

void drawSegments(PrintCursor& out, std::span<const Segment> segments) {
    for (const Segment& s : segments) out.Line(s.x1, s.y1, s.x2, s.y2);
}

void drawChain(PrintCursor& out, std::span<const Point> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        out.Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

std::string bars(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "─";
    return s;
}

void Figure::line(PrintCursor& out, double x1, double y1, double x2, double y2) const {
    out.Line(X(x1), Y(y1), X(x2), Y(y2));
}

void drawSegments(PrintCursor& out, const Figure& fig, std::span<const Segment> segments) {
    for (const Segment& s : segments) fig.line(out, s.x1, s.y1, s.x2, s.y2);
}

void printJudged(PrintCursor& out, bool pass, const std::vector<std::vector<std::string>>& lines) {
    printJudged(out, pass, [&](PrintCursor& o) {
        for (const std::vector<std::string>& l : lines) o.Print(l);
    });
}

}  // namespace didu::pages
