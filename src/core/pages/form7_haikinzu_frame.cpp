// Form7.Haikinzu: the frame of the reinforcement drawing.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/members/form7_ouryoku_stress_check.h"
#include "model/numbers.h"
#include "pages/form7_haikinzu.h"
#include "pages/form7_haikinzu_labels.h"

namespace didu::pages {

namespace {

using haikinzu::drawingFault;

// The largest wall size in metres the drawing forms page points for: every page point and
// every dimension value in millimetres then stays far inside single precision.
constexpr double kLargestSize = 1e30;

bool sizesDrawable(const DesignVariables& v) {
    for (double x : {double(v.H), double(v.Tachiagari_H), double(v.H_Haimendo), double(v.Teiban_T),
                     double(v.Kakato_EndT), double(v.Tsumasaki_EndT), double(v.B), double(v.B0), double(v.B_Kakato),
                     double(v.Tatekabe_TopT), double(v.Tatekabe_BottomT), double(v.Tatekabe_FrontBatter),
                     double(v.Tatekabe_BackBatter), double(v.Hanchi_W), double(v.Hanchi_H), double(v.H0),
                     double(v.D_Tokki), double(v.B1), v.Kaburi_A / 1000.0, v.Kaburi_C / 1000.0,
                     v.Kaburi_E / 1000.0, v.Kaburi_G / 1000.0})
        if (!(std::fabs(x) <= kLargestSize)) return false;
    return true;
}

// Format(value × 1000, "##,###"), the product in single precision.
std::string mm(Single value) { return Format(Single(value * 1000.0), "##,###"); }

}  // namespace

Single drawingScale(const DesignVariables& v) {
    const Single w = double(v.Tatekabe_BottomT) + v.B0 + v.B_Kakato;
    if (w <= 1.6) return 0.28;
    return w * 2.2 / 10;
}

double lowestBelowBase(const DesignVariables& v, Single s, double lineHeight) {
    const Figure fig{static_cast<double>(s), 4000.0, 3500.0};
    const double yU = double(v.H) + v.Tachiagari_H;
    const double Yb = fig.Y(yU);
    const double Yd = v.H0 == 0.0 ? Yb : Yb + 500;
    // Each as the page position it is drawn at (single precision): the base-width line and
    // its value.
    double lowest = std::max(double(Single(Yd + 2500)), Single(Yd + 2300) + lineHeight);
    if (v.H0 != 0.0) {
        // The key's bottom and its dimension line, the key height's value, and the key's
        // labels, whose leaders drop 1250 twips below the middle of the key bars.
        const double yk = ((yU + v.H0 - 0.06) + (yU - 0.06)) / 2;
        lowest = std::max({lowest, double(fig.Y(yU + v.H0)), Single(fig.Y(yU + v.H0 / 2) - 150) + lineHeight,
                           double(Single(fig.Y(yk) + 1250)), Single(fig.Y(yk) + 1050) + lineHeight});
    }
    return lowest;
}

std::optional<Single> fittedScale(const DesignVariables& v, double lineHeight) {
    const Single base = drawingScale(v);
    if (lowestBelowBase(v, base, lineHeight) < kFooterY) return base;
    // Each lowest point is a + b·1000/s with b the depth below the stem top: the smallest
    // scale that lifts the deepest one above the footer, then to the single-precision value
    // at which the points as drawn (each rounded once) lie above it.
    const double yU = double(v.H) + v.Tachiagari_H;
    const double yd = v.H0 == 0.0 ? 0.0 : 500.0;
    struct Part {
        double a, b;
    };
    std::vector<Part> parts = {{3500 + yd + 2500, yU}, {3500 + yd + 2300 + lineHeight, yU}};
    if (v.H0 != 0.0) {
        const double yk = ((yU + v.H0 - 0.06) + (yU - 0.06)) / 2;
        parts.push_back({3500, yU + v.H0});
        parts.push_back({3500 - 150 + lineHeight, yU + v.H0 / 2});
        parts.push_back({3500 + 1250, yk});
        parts.push_back({3500 + 1050 + lineHeight, yk});
    }
    double need = base;
    for (const Part& p : parts)
        if (p.b > 0 && p.a < kFooterY) need = std::max(need, p.b * 1000 / (kFooterY - p.a));
    if (!fitsSingle(need)) return std::nullopt;
    float s = static_cast<float>(need);
    const float inf = std::numeric_limits<float>::infinity();
    while (s > base.f() && lowestBelowBase(v, std::nextafter(s, 0.0f), lineHeight) < kFooterY)
        s = std::nextafter(s, 0.0f);
    while (lowestBelowBase(v, s, lineHeight) >= kFooterY) {
        s = std::nextafter(s, inf);
        if (!fitsSingle(s)) return std::nullopt;
    }
    return Single(s);
}

namespace haikinzu {

std::vector<FrameText> frameTexts(const DesignVariables& v, double points, TextRoom& room) {
    const Figure fig{static_cast<double>(v.Zu_Scale), 4000.0, 3500.0};
    const bool key = v.H0 != 0.0;
    const double yS = v.Tachiagari_H;
    const double yU = double(v.H) + v.Tachiagari_H;
    const double yH = double(v.H_Haimendo) + v.Tachiagari_H;
    const double Yb = fig.Y(yU);
    const double Yd = key ? Yb + 500 : Yb;
    const double XF = fig.X(v.B0), XB = fig.X(double(v.B0) + v.Tatekabe_BottomT), X0 = fig.X(0), XBend = fig.X(v.B);
    const double xFT = double(v.B0) + v.Tatekabe_FrontBatter;
    const double XFT = fig.X(xFT), XBT = fig.X(xFT + v.Tatekabe_TopT);
    const double XB1 = fig.X(v.B1), XKeyBack = fig.X(double(v.B1) + v.D_Tokki);
    // A value on a horizontal dimension line moves right, left, or to the outer side (up above
    // the wall, down below it); one on a vertical line (left of the wall) down, up or left.
    const Point right{1, 0}, left{-1, 0}, down{0, 1}, up{0, -1};
    const std::vector<Point> top = {right, left, up}, below = {right, left, down}, side = {down, up, left};
    // A value's horizontal dimension line, from x `from` to `to` between its ticks, and the side
    // its value stands on when it is wider than the line and stands on it: -1 left of `from`,
    // +1 right of `to`.
    struct Line {
        double from, to, side;
    };
    std::vector<FrameText> texts;
    const int steps = drawingSteps();
    auto value = [&](bool when, double x, double y, std::string text, const std::vector<Point>& ways,
                     std::optional<Line> line = std::nullopt) {
        if (!when) return;
        PageBox box = TextRoom::boxOf(x, y, text, points);
        std::vector<Point> search = ways;
        const double from = line ? std::min(line->from, line->to) : 0, to = line ? std::max(line->from, line->to) : 0;
        if (line && box.right - box.left > to - from && box.left < to && from < box.right) {
            // Beside its line, kTextGap clear of its end, so that the line shows; from there it
            // moves away from the line or to the line's outer side.
            const double dx = line->side < 0 ? from - kTextGap - box.right : to + kTextGap - box.left;
            x += dx;
            box = TextRoom::moved(box, {dx, 0});
            search = {line->side < 0 ? left : right, ways.back()};
        }
        const Point by =
            room.place({.box = box, .directions = search, .step = kTextStep, .maxSteps = steps, .valuePoints = points});
        texts.push_back({x + by.x, y + by.y, std::move(text)});
    };
    value(true, fig.X(xFT + v.Tatekabe_TopT / 2) - 150, 2300, mm(v.Tatekabe_TopT), top, Line{XFT, XBT, 1});
    value(v.Tatekabe_FrontBatter != 0.0, XF - 300, 2300, mm(v.Tatekabe_FrontBatter), top, Line{XF, XFT, -1});
    value(true, 1450, fig.Y(yS + v.H_Haimendo / 2) - 50, mm(v.H_Haimendo), side);
    value(true, 1450, fig.Y(yH + v.Teiban_T / 2) - 50, mm(v.Teiban_T), side);
    value(true, 950, fig.Y(yS + v.H / 2) - 50, mm(v.H), side);
    value(true, 950, fig.Y(v.Tachiagari_H / 2) - 50, mm(v.Tachiagari_H), side);
    value(key, 1000, fig.Y(yU + v.H0 / 2) - 150, mm(v.H0), side);
    value(v.B0 != 0.0, fig.X(v.B0 / 2) - 250, Yd + 1800, mm(v.B0), below, Line{X0, XF, -1});
    value(true, (XF + XB) / 2 - 150, Yd + 1800, mm(v.Tatekabe_BottomT), below, Line{XF, XB, 1});
    value(true, (XB + XBend) / 2 - 150, Yd + 1800, mm(v.B_Kakato), below, Line{XB, XBend, 1});
    value(true, (X0 + XBend) / 2 - 100, Yd + 2300, mm(v.B), below, Line{X0, XBend, 1});
    value(key, fig.X(v.B1 / 2) - 100, Yd + 1300, mm(v.B1), below, Line{X0, XB1, -1});
    value(key, fig.X(double(v.B1) + v.D_Tokki / 2) - 150, Yd + 1300, mm(v.D_Tokki), below, Line{XB1, XKeyBack, 1});
    // The cover note stands above the drawing's box, where nothing else moves to.
    const std::string note = "(　)内は、鉄筋のかぶり厚さ(コンクリート表面から鉄筋表面までの最小間隔)を示す。";
    room.place(TextRoom::boxOf(1500, 1500, note, points), {}, kTextStep, steps);
    texts.push_back({1500, 1500, note});
    return texts;
}

TextRoom frameRoom(const PageInput& in, double points) {
    TextRoom room = drawingRoom(in);
    frameTexts(in.v, points, room);
    return room;
}

std::vector<Segment> dimensionLines(const DesignVariables& v) {
    const Figure fig{static_cast<double>(v.Zu_Scale), 4000.0, 3500.0};
    const double xF = v.B0;
    const double xFT = xF + v.Tatekabe_FrontBatter;
    const double xBT = xFT + v.Tatekabe_TopT;
    const double xB = double(v.B0) + v.Tatekabe_BottomT;
    const double B = v.B;
    const double B1 = v.B1;
    const double keyBack = double(v.B1) + v.D_Tokki;
    const double yS = v.Tachiagari_H;
    const double yU = double(v.H) + v.Tachiagari_H;
    const double yH = double(v.H_Haimendo) + v.Tachiagari_H;
    const double yK = yU + v.H0;
    const bool key = v.H0 != 0.0;
    const bool toe = v.B0 != 0.0;
    const double Yb = fig.Y(yU);
    const double Yd = key ? Yb + 500 : Yb;
    const double XF = fig.X(xF), XFT = fig.X(xFT), XBT = fig.X(xBT), XB = fig.X(xB), X0 = fig.X(0), XBend = fig.X(B);
    const double YS = fig.Y(yS), YH = fig.Y(yH), YK = fig.Y(yK);
    const double XB1 = fig.X(B1), XKeyBack = fig.X(keyBack);
    const bool batter = v.Tatekabe_FrontBatter != 0.0;
    std::vector<Segment> dims;
    auto dim = [&dims](bool when, Segment s) {
        if (when) dims.push_back(s);
    };
    dim(true, {XFT, 2500, XBT, 2500});                 // 17
    dim(true, {XFT, 2500, XFT, 3000});                 // 18
    dim(true, {XBT, 2500, XBT, 3000});                 // 19
    dim(batter, {XF, 2500, XFT, 2500});                // 20
    dim(batter, {XF, 2500, XF, 3000});                 // 21
    dim(true, {1200, 3500, 1200, Yb});                 // 22
    dim(true, {1700, YS, 1700, Yb});                   // 23
    dim(true, {1200, 3500, 2350, 3500});               // 24
    dim(v.Tachiagari_H != 0.0, {1200, YS, 2350, YS});  // 25
    dim(true, {1700, YH, 2350, YH});                   // 26
    dim(true, {1200, Yb, 2350, Yb});                   // 27
    dim(key, {1200, Yb, 1200, YK});                    // 28
    dim(key, {1200, YK, 2750, YK});                    // 29
    dim(true, {X0, Yd + 2000, XBend, Yd + 2000});      // 30
    dim(true, {X0, Yd + 2500, XBend, Yd + 2500});      // 31
    dim(toe, {X0, Yd + 1000, X0, Yd + 2500});          // 32
    dim(toe, {XF, Yd + 1000, XF, Yd + 2000});          // 33
    dim(!toe, {XF, Yd + 1000, XF, Yd + 2500});         // 34
    dim(true, {XB, Yd + 1000, XB, Yd + 2000});         // 35
    dim(true, {XBend, Yd + 1000, XBend, Yd + 2500});   // 36
    dim(key, {X0, Yd + 1500, XKeyBack, Yd + 1500});    // 37
    dim(key, {XKeyBack, Yd + 1500, XKeyBack, Yd + 1000});  // 38
    dim(key, {XB1, Yd + 1500, XB1, Yd + 1000});        // 39
    return dims;
}

std::vector<Segment> outlineSegments(const DesignVariables& v) {
    const double xF = v.B0;
    const double xFT = xF + v.Tatekabe_FrontBatter;
    const double xBT = xFT + v.Tatekabe_TopT;
    const double xB = double(v.B0) + v.Tatekabe_BottomT;
    const double xH = xB + v.Hanchi_W;
    const double B = v.B;
    const double B1 = v.B1;
    const double keyBack = double(v.B1) + v.D_Tokki;
    const double yU = double(v.H) + v.Tachiagari_H;
    const double yF = double(v.H) + v.Tachiagari_H - v.Teiban_T;
    const double yH = double(v.H_Haimendo) + v.Tachiagari_H;
    const double yK = yU + v.H0;
    const double heelEndTop = yU - v.Kakato_EndT;
    const double toeEndTop = yU - v.Tsumasaki_EndT;
    const bool key = v.H0 != 0.0;
    const bool toe = v.B0 != 0.0;
    const bool heel = v.B_Kakato != 0.0;
    const bool haunch = v.Hanchi_W != 0.0 || v.Hanchi_H != 0.0;
    // Without a heel the back edge of the slab runs down from the slab top at the stem, and a
    // haunch is closed by its lower leg along the slab top.
    std::vector<Segment> outline;
    auto add = [&outline](bool when, Segment s) {
        if (when) outline.push_back(s);
    };
    const double heelTopStartX = heel ? xH : xB;
    add(true, {xFT, 0, xBT, 0});                                                              // 1 stem top
    add(true, {xFT, 0, xF, yF});                                                              // 2 stem front
    add(true, {xBT, 0, xB, yH - v.Hanchi_H});                                                 // 3 stem back
    add(true, {heelTopStartX, yH, double(v.B0) + v.Tatekabe_BottomT + v.B_Kakato, heelEndTop});  // 4 heel top
    add(true, {B, heelEndTop, B, yU});                                                        // 5 heel end
    add(!key, {xF, yU, B, yU});                                                               // 6 underside
    add(key && v.B0 <= v.B1, {xF, yU, B1, yU});                                               // 7 toe root to key
    add(key, {keyBack, yU, B, yU});                                                           // 8 behind the key
    add(key, {B1, yU, B1, yK});                                                               // 9 key front
    add(key, {keyBack, yU, keyBack, yK});                                                     // 10 key back
    add(key, {B1, yK, keyBack, yK});                                                          // 11 key bottom
    add(!toe, {xF, yF, xF, yU});                                                              // 12 slab front
    add(toe, {xF, yF, 0, toeEndTop});                                                         // 13 toe top
    add(toe, {key && v.B0 > v.B1 ? B1 : xF, yU, 0, yU});                                      // 14 toe underside
    add(toe, {0, toeEndTop, 0, yU});                                                          // 15 toe end
    add(haunch, {xB, yH - v.Hanchi_H, xH, yH});                                               // 16 haunch face
    add(haunch && !heel, {xB, yH, xH, yH});                                                   // the haunch's lower leg
    return outline;
}

}  // namespace haikinzu

namespace {

// How the texts of the drawing stand at the scale s: the frame's texts and those of the layout
// that follows it, measured without drawing (a label left on a line of the wall counts as
// eased).
TextsFit textsAt(const PageInput& in, Single s, double points) {
    DesignVariables v = in.v;
    v.Zu_Scale = s;
    const PageInput at{v, in.options, in.danmem, in.section};
    TextRoom room = haikinzu::frameRoom(at, points);
    room.setQuick(true);
    std::size_t struck = 0;
    const double far = 1e30;
    drawsWithin({-far, -far, far, far}, points, [&](PrintCursor& out) {
        if (in.options.form7chk1 == 0) haikinzu::drawDouble(out, at, room, &struck);
        if (in.options.form7chk1 == 1) haikinzu::drawSingle(out, at, room, &struck);
    });
    const TextsFit t = textsFit(room);
    return t == TextsFit::Kept && struck > 0 ? TextsFit::Eased : t;
}

}  // namespace

std::optional<Fault> Haikinzu(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;

    // 1. The design spacings, read again from the section window.
    readDesignSpacings(v, in.section);

    // 2. The scale.
    if (!sizesDrawable(v))
        return drawingFault(FaultCause::OutOfRange, "Zu_Scale", "寸法が大きすぎるため、略配筋図を描けません。");
    const std::optional<Single> scale = fittedScale(v, out.FontSize() * 20);
    if (!scale) return drawingFault(FaultCause::OutOfRange, "Zu_Scale", "寸法が大きすぎるため、略配筋図を描けません。");
    v.Zu_Scale = *scale;
    // Where some text finds no place by the rules, the drawing is drawn a little smaller
    // (scaleForTexts, down to four fifths of its size), so long as it still ends above the
    // footer.
    const double lineHeight = out.FontSize() * 20;
    v.Zu_Scale = scaleForTexts(*scale, [&](Single s) {
        if (s != *scale && !(lowestBelowBase(v, s, lineHeight) < kFooterY)) return TextsFit::Unfit;
        return textsAt(in, s, out.FontSize());
    });
    out.markScale(*scale, v.Zu_Scale);
    const Figure fig{static_cast<double>(v.Zu_Scale), 4000.0, 3500.0};

    // 3. The head.
    blank(out, 5);
    out.Print({"            ", v.SectionNo, "－４ 略配筋図"});
    out.Print();

    // The drawing is one figure from here to the end of its layout (Haikinzu_D, Haikinzu_S):
    // its texts print on their grounds after all its lines.
    out.openFigure();

    // 4. The concrete outline, a line of the wall.
    {
        WallLines wall(out);
        drawSegments(out, fig, haikinzu::outlineSegments(v));
    }

    // 5. The dimension lines, in twips.
    drawSegments(out, haikinzu::dimensionLines(v));

    // 6. The dimension values in millimetres ("##,###": 0 prints as empty text), and 7. the
    // cover note, each where the room placed it.
    TextRoom room = haikinzu::drawingRoom(in);
    for (const haikinzu::FrameText& t : haikinzu::frameTexts(v, out.FontSize(), room)) at(out, t.x, t.y, t.text);
    return std::nullopt;
}

}  // namespace didu::pages
