#include "pages/form4_kentou_sketch.h"

#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "calc/wall/danmem1_wall_calculation.h"
#include "pages/kit.h"
#include "pages/metrics.h"

namespace didu::pages {

namespace {

struct Label {
    const char* text;
    double x, y;
    // A pressure label (σ…, ｑ…): the x of the ordinate it names, which hangs from the
    // diagram's zero line (an end of the diagram or a side of the key zone); 0 for the others.
    double ordinate = 0;
};

// One step of the sketch: its segments in their order, then its labels; drawn on both routes
// (Route::None) or on the one named only. The segments of a step marked wall are lines of the
// wall and its loads (the base with the key, the pressure diagram's outline), which no
// label's ground hides; the others (dimensions, the wedge, the ordinates at the key zone) are
// annotation.
struct Step {
    Route route;
    std::vector<Segment> segments;
    std::vector<Label> labels = {};
    bool wall = false;
};

constexpr Route kBoth = Route::None;
constexpr Route kT = Route::Building;
constexpr Route kD = Route::Road;

using Sketch = std::vector<Step>;

// --- without a key: the base and its width, then the pressure of the layout

const Sketch kBase{
    {kBoth, {{9500, 3800, 11000, 3800}, {9500, 3800, 9500, 3550}, {11000, 3800, 11000, 3550}}, {}, true},
    {kBoth, {{9500, 5200, 11000, 5200}, {9500, 5200, 9500, 4800}, {11000, 5200, 11000, 4800}}, {{"Ｂ", 10150, 5000}}},
};

const Sketch kTrapezoidToe{
    {kBoth,
     {{9500, 4100, 11000, 4100}, {9500, 4100, 9500, 4600}, {11000, 4100, 11000, 4350}, {9500, 4600, 11000, 4350}},
     {{"σmax", 9000, 4250, 9500}, {"σmin", 10650, 4450, 11000}},
     true},
};
const Sketch kTrapezoidHeel{
    {kBoth,
     {{9500, 4100, 11000, 4100}, {9500, 4100, 9500, 4350}, {11000, 4100, 11000, 4600}, {9500, 4350, 11000, 4600}},
     {{"σmax", 10650, 4650, 11000}, {"σmin", 9000, 4150, 9500}},
     true},
};
const Sketch kTriangleToe{
    {kBoth,
     {{9500, 4100, 10750, 4100}, {9500, 4600, 10750, 4100}, {9500, 4100, 9500, 4600}},
     {{"σmax", 9000, 4350, 9500}},
     true},
};
const Sketch kTriangleHeel{
    {kBoth,
     {{9500, 4100, 11000, 4100}, {11000, 4600, 11000, 4100}, {9750, 4100, 11000, 4600}},
     {{"σmax", 10650, 4650, 11000}},
     true},
};

// --- with a key: the base with the key, the wedge (building-standard route), H0 and B

const Sketch kKeyBase{
    {kBoth,
     {{9500, 3800, 10250, 3800}, {10450, 3800, 11000, 3800}, {9500, 3800, 9500, 3550}, {11000, 3800, 11000, 3550},
      {10250, 3800, 10250, 4050}, {10450, 3800, 10450, 4050}, {10250, 4050, 10450, 4050}},
     {},
     true},
    {kT, {{10250, 4050, 9900, 3800}, {10130, 3950, 10250, 3900}, {10180, 3910, 10050, 3650}}, {{"45ﾟ＋φB/2", 10000, 3500}}},
    {kBoth, {{10800, 3800, 10800, 4050}, {10800, 4050, 10550, 4050}}, {{"H0", 10600, 3850}}},
    {kBoth, {{9500, 5400, 11000, 5400}, {9500, 5400, 9500, 4850}, {11000, 5400, 11000, 4850}}, {{"Ｂ", 10150, 5230}}},
};

// The zones along the base and the pressure with its ordinates at the key zone.
const Sketch kKeyTrapezoidToe{
    {kBoth, {{9500, 5150, 11000, 5150}}},
    {kT, {{9900, 5150, 9900, 4850}}},
    {kBoth, {{10250, 5150, 10250, 4850}}},
    {kT, {}, {{"L1", 9600, 4980}, {"L", 10050, 4980}, {"L2", 10550, 4980}}},
    {kD, {}, {{"L1", 9800, 4980}, {"L2", 10550, 4980}}},
    {kBoth,
     {{9500, 4200, 11000, 4200}, {9500, 4200, 9500, 4700}, {11000, 4200, 11000, 4450}, {9500, 4700, 11000, 4450}},
     {},
     true},
    {kT, {{9900, 4200, 9900, 4640}}},
    {kBoth, {{10250, 4200, 10250, 4590}}},
    {kT,
     {},
     {{"σmax", 9000, 4350, 9500}, {"σmin", 10650, 4550, 11000}, {"σ1", 9600, 4350, 9900}, {"σ2", 10300, 4280, 10250}}},
    {kD, {}, {{"ｑ1", 9200, 4350, 9500}, {"ｑ2", 10750, 4550, 11000}, {"ｑ3", 10300, 4280, 10250}}},
};
const Sketch kKeyTrapezoidHeel{
    {kBoth, {{9500, 5150, 11000, 5150}}},
    {kT, {{9900, 5150, 9900, 4850}}},
    {kBoth, {{10250, 5150, 10250, 4850}}},
    {kT, {}, {{"L1", 9600, 4980}, {"L", 10050, 4980}}},
    {kD, {}, {{"L1", 9800, 4980}}},
    {kBoth, {}, {{"L2", 10550, 4980}}},
    {kBoth,
     {{9500, 4200, 11000, 4200}, {9500, 4200, 9500, 4450}, {11000, 4200, 11000, 4700}, {9500, 4450, 11000, 4700}},
     {},
     true},
    {kT, {{9900, 4200, 9900, 4520}}},
    {kBoth, {{10250, 4200, 10250, 4590}}},
    {kT,
     {},
     {{"σmax", 10550, 4350, 11000}, {"σmin", 9000, 4250, 9500}, {"σ1", 9600, 4280, 9900}, {"σ2", 10300, 4330, 10250}}},
    {kD, {}, {{"ｑ1", 10750, 4350, 11000}, {"ｑ2", 9200, 4250, 9500}, {"ｑ3", 10300, 4330, 10250}}},
};
const Sketch kKeyTriangleToe{
    {kBoth, {{9500, 5150, 10750, 5150}}},
    {kT, {{9900, 5150, 9900, 4850}}},
    {kBoth, {{10750, 5150, 10750, 4850}, {10250, 5150, 10250, 4850}}},
    {kT, {}, {{"L1", 9600, 4980}, {"L", 10050, 4980}}},
    {kD, {}, {{"L1", 9800, 4980}}},
    {kBoth, {}, {{"L2", 10450, 4980}}},
    {kBoth, {{9500, 4300, 11000, 4300}, {9500, 4300, 9500, 4700}, {9500, 4700, 10750, 4300}}, {}, true},
    {kT, {{9900, 4300, 9900, 4590}}},
    {kBoth, {{10250, 4300, 10250, 4490}}},
    {kT, {}, {{"σmax", 9000, 4450, 9500}, {"σ1", 9600, 4380, 9900}, {"σ2", 10300, 4440, 10250}}},
    {kD, {}, {{"ｑ1", 9200, 4450, 9500}, {"ｑ3", 10300, 4440, 10250}}},
};
const Sketch kKeyTriangleHeel{
    {kBoth, {{9750, 5150, 11000, 5150}, {9750, 5150, 9750, 4850}}},
    {kT, {{9900, 5150, 9900, 4850}}},
    {kBoth, {{10250, 5150, 10250, 4850}}},
    {kT, {}, {{"L1", 9550, 4980}, {"L", 10050, 4980}}},
    {kD, {}, {{"L1", 9750, 4980}}},
    {kBoth, {}, {{"L2", 10450, 4980}}},
    {kBoth, {{9500, 4300, 11000, 4300}, {11000, 4300, 11000, 4700}, {9750, 4300, 11000, 4700}}, {}, true},
    {kT, {{9900, 4300, 9900, 4370}}},
    {kBoth, {{10250, 4300, 10250, 4490}}},
    {kT, {}, {{"σmax", 10550, 4450, 11000}, {"σ1", 9600, 4380, 9900}, {"σ2", 10300, 4320, 10250}}},
    {kD, {}, {{"ｑ1", 10750, 4450, 11000}, {"ｑ3", 10300, 4320, 10250}}},
};

const Sketch& pressureOf(ShearKey key, danmem1::PressureLayout layout) {
    using PL = danmem1::PressureLayout;
    const bool k = key == ShearKey::With;
    switch (layout) {
        case PL::TrapezoidToe: return k ? kKeyTrapezoidToe : kTrapezoidToe;
        case PL::TrapezoidHeel: return k ? kKeyTrapezoidHeel : kTrapezoidHeel;
        case PL::TriangleToe: return k ? kKeyTriangleToe : kTriangleToe;
        case PL::TriangleHeel: break;
    }
    return k ? kKeyTriangleHeel : kTriangleHeel;
}

// The steps drawn on the route, in their order.
std::vector<const Step*> stepsOf(ShearKey key, danmem1::PressureLayout layout, Route route) {
    std::vector<const Step*> out;
    for (const Sketch* part : {key == ShearKey::With ? &kKeyBase : &kBase, &pressureOf(key, layout)})
        for (const Step& s : *part)
            if (s.route == kBoth || s.route == route) out.push_back(&s);
    return out;
}

// The ways a label of the sketch other than a pressure label moves off an earlier one or off a
// line of the wall and its loads (steps of 10 twips, at most 1000 twips): the key height H0
// along its dimension line (down, up), then to its outer side (right); the widths and the
// angle along their line (right, left), then down.
std::initializer_list<Point> movesOf(std::string_view label) {
    static constexpr std::initializer_list<Point> kHeight{{0, 1}, {0, -1}, {1, 0}};
    static constexpr std::initializer_list<Point> kWidth{{1, 0}, {-1, 0}, {0, 1}};
    if (label == "H0") return kHeight;
    return kWidth;
}

// How far a pressure label may go from its place, and how far its box may stand off the
// ordinate it names, across (twips).
constexpr double kPressureReach = 500.0;
constexpr double kBesideOrdinate = 100.0;

// The offsets a pressure label tries, in steps of kFigureTextStep, nearest first: every
// offset within kPressureReach; of two equally near, the more upright first, then up before
// down, then left before right.
const std::vector<Point>& nearestOffsets() {
    static const std::vector<Point> offsets = [] {
        const int n = static_cast<int>(kPressureReach / kFigureTextStep);
        std::vector<Point> out;
        for (int dy = -n; dy <= n; ++dy)
            for (int dx = -n; dx <= n; ++dx)
                if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= n * n) out.push_back({double(dx), double(dy)});
        std::sort(out.begin(), out.end(), [](Point a, Point b) {
            const auto key = [](Point p) {
                return std::tuple(p.x * p.x + p.y * p.y, std::abs(p.x), p.y, p.x);
            };
            return key(a) < key(b);
        });
        return out;
    }();
    return offsets;
}

// The pressure diagram as its labels see it: its zero line's y, its pressure line and the
// ordinates that hang from the zero line (its ends and, with a key, the sides of the key
// zone), as drawn.
struct Diagram {
    double zeroY = 0;
    Segment pressure{};
    std::vector<Segment> ordinates;
    // Whether the point lies inside the diagram: over the pressure line's span, between the
    // zero line and the pressure line.
    bool inside(Point p) const {
        const double x0 = std::min(pressure.x1, pressure.x2), x1 = std::max(pressure.x1, pressure.x2);
        if (!(p.x > x0 && p.x < x1)) return false;
        const double y = pressure.y1 + (pressure.y2 - pressure.y1) * (p.x - pressure.x1) / (pressure.x2 - pressure.x1);
        return p.y > zeroY && p.y < y;
    }
};

Diagram diagramOf(const std::vector<const Step*>& steps, double offsetY) {
    Diagram d;
    // The diagram's outline is the last step of the wall's lines: its first segment is the zero
    // line, its one sloping segment the pressure line.
    for (const Step* s : steps) {
        if (!s->wall || s->segments.empty()) continue;
        d.zeroY = s->segments.front().y1 + offsetY;
        for (const Segment& g : s->segments)
            if (g.x1 != g.x2 && g.y1 != g.y2) d.pressure = {g.x1, g.y1 + offsetY, g.x2, g.y2 + offsetY};
    }
    for (const Step* s : steps)
        for (const Segment& g : s->segments)
            if (g.x1 == g.x2 && std::min(g.y1, g.y2) + offsetY == d.zeroY)
                d.ordinates.push_back({g.x1, g.y1 + offsetY, g.x2, g.y2 + offsetY});
    return d;
}

// Places a pressure label by its ordinate: at its place where that is free, else at a free
// offset (kFigureTextStep apart, within kPressureReach) where its box stays below the zero
// line (never up among the base, the key and their dimensions), crosses no ordinate and stands
// within kBesideOrdinate of its own ordinate across. The offsets that keep it inside its
// diagram come first, nearest first; then those beside the diagram (at the ordinate's foot,
// under the pressure line), nearest first.
void placePressureLabel(PrintCursor& out, TextRoom& room, const Diagram& diagram, const Label& l, double y) {
    const PageBox box = TextRoom::boxOf(l.x, y, l.text, out.FontSize());
    const double ordinateX = l.ordinate;
    std::vector<Point> offsets = nearestOffsets();
    std::stable_partition(offsets.begin(), offsets.end(), [&](Point d) {
        return diagram.inside({(box.left + box.right) / 2 + d.x * kFigureTextStep,
                               (box.top + box.bottom) / 2 + d.y * kFigureTextStep});
    });
    const Point by = room.place(TextRoom::Placement{
        .box = box,
        .directions = std::move(offsets),
        .step = kFigureTextStep,
        .maxSteps = 1,
        .allowed =
            [box, ordinateX, &diagram](Point offset) {
                const PageBox b = TextRoom::moved(box, offset);
                if (b.top < diagram.zeroY) return false;
                for (const Segment& o : diagram.ordinates)
                    if (crosses(o, widened(b, kWallLineClearance))) return false;
                return std::max({ordinateX - b.right, b.left - ordinateX, 0.0}) <= kBesideOrdinate;
            },
        .reach = kPressureReach,
    });
    at(out, l.x + by.x, y + by.y, l.text);
}

}  // namespace

int sketchOffsetY(const std::vector<TextSpan>& text, double top, double bottom, double left, double lastBottom) {
    for (const TextSpan& s : text) {
        if (s.top < bottom && s.bottom > top && s.right > left) return static_cast<int>(std::lround(lastBottom + 300 - top));
    }
    return 0;
}

std::optional<Fault> drawKentouSketch(PrintCursor& out, const PageInput& in, const std::vector<TextSpan>& text) {
    const DesignVariables& v = in.v;
    const ShearKey key = in.danmem.shearKey;
    int Zu_OffsetY = 0;
    if (key == ShearKey::Without || key == ShearKey::With) {
        if (auto f = checkDivisor(v.B, FaultCause::BaseWidthZero, "B", {"Form4.Text11, Form4.Text12, Form4.Text13", "底版幅が0です。"}))
            return f;
        const std::vector<const Step*> steps = stepsOf(key, danmem1::pressureLayout(v.e, v.B), in.options.route);
        // The place the sketch takes, its labels at 9 pt included.
        double top = 1e9, bottom = -1e9, left = 1e9;
        for (const Step* s : steps) {
            for (const Segment& g : s->segments) {
                top = std::min({top, g.y1, g.y2});
                bottom = std::max({bottom, g.y1, g.y2});
                left = std::min({left, g.x1, g.x2});
            }
            for (const Label& l : s->labels) {
                top = std::min(top, l.y);
                bottom = std::max(bottom, l.y + lineHeight(9));
                left = std::min(left, l.x);
            }
        }
        // A text line that ends right of x 9400 counts as reaching the sketch even where the
        // sketch itself starts further right.
        Zu_OffsetY = sketchOffsetY(text, top, bottom, std::min(left, 9400.0), out.CurrentY());
        out.setFontSize(9);
        TextRoom room({0, 0, kReportRight, kSheetHeight}, kFigureTextGapAcross, kFigureTextGapDown);
        // The labels print on their grounds after every line of the sketch.
        FigureScope figure(out);
        // Every line first, then the labels in their order, each kept off the lines of the wall
        // and its loads: the labels print after every line all the same.
        for (const Step* s : steps) {
            std::vector<Segment> moved = s->segments;
            for (Segment& g : moved) {
                g.y1 += Zu_OffsetY;
                g.y2 += Zu_OffsetY;
            }
            std::optional<WallLines> wall;
            if (s->wall) wall.emplace(out);
            drawSegments(out, moved);
        }
        room.addLines(out.figureWallLines());
        const Diagram diagram = diagramOf(steps, Zu_OffsetY);
        for (const Step* s : steps)
            for (const Label& l : s->labels) {
                if (l.ordinate != 0)
                    placePressureLabel(out, room, diagram, l, l.y + Zu_OffsetY);
                else
                    atFree(out, room, movesOf(l.text), 100, l.x, l.y + Zu_OffsetY, l.text);
            }
    }
    out.setFontSize(11);
    return std::nullopt;
}

}  // namespace didu::pages
