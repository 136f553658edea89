#include "pages/form7_haikin_head.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/members/form7_ouryoku_stress_check.h"
#include "calc/wall/danmem1_wall_calculation.h"
#include "model/numbers.h"
#include "pages/kit.h"

namespace didu::pages {

Single zuScale(double S) {
    if (Single(S) <= 1.0) return 0.3;
    return S * 3 / 10;
}

Single zuPressScale(Single sigmaMax, double Yb) {
    if (sigmaMax <= 0.0) return 0.0;
    // The pressure table: a bound value belongs to the range it ends.
    double D = 0.0;
    if (sigmaMax <= 100.0) {
        D = 100.0;
    } else {
        for (int k = 1; k <= 9 && D == 0.0; ++k)
            if (sigmaMax <= 100.0 * (k + 1)) D = 500.0 * k;
    }
    // The largest scale that keeps the base dimensions (1200 twips under the largest
    // ordinate) above the text at y 7500.
    Single fit = (6300.0 - Yb) / sigmaMax;
    while (fit > 0.0 && Yb + fit * sigmaMax > 6300.0) fit = std::nextafter(fit.f(), 0.0f);
    if (D == 0.0) return fit;
    const Single table = sigmaMax * 10 / D;
    return fit < table ? fit : table;
}

ReactionCase reactionCase(Single e, Single B) {
    const bool within = danmem1::withinMiddleThird(e, B);
    if (within) return e >= 0.0 ? ReactionCase::TrapezoidToe : ReactionCase::TrapezoidHeel;
    return e >= 0.0 ? ReactionCase::TriangleToe : ReactionCase::TriangleHeel;
}

namespace {

// The message of a page that cannot be drawn to its end, with the boxes to change.
constexpr FaultText kStemZero{"擁壁の寸法",
                              "たて壁の高さが0のため、断面の検討のページを最後まで表示できません。\n"
                              "見え高、根入れ、底版厚、立ち上がり高を見直してください。"};
constexpr FaultText kBaseZero{"擁壁の寸法",
                              "底版幅が0のため、断面の検討のページを最後まで表示できません。\n"
                              "つま先長さ、たて壁下端厚、かかと長さを見直してください。"};

// A dimension in metres printed in millimetres at 9 pt: the product taken to single
// precision, 0 printed as empty text.
std::string mm(double metres) { return Format(Single(metres * 1000), "##,###"); }

// |Xn| at most the length (taken to single); a zero point at infinity (e exactly 0) lies
// beyond every length, as the calculation counts it.
bool xnAtMost(const DesignVariables& v, double length) {
    return !v.Xn_Unbounded && Single(std::fabs(v.Xn)) <= Single(length);
}
// The length (taken to single) below Xn.
bool xnBeyond(const DesignVariables& v, double length) { return v.Xn_Unbounded || Single(length) < v.Xn; }

// One line of reactions: the first value after twelve blanks, each further one after two.
void reactionLine(PrintCursor& out, const DesignVariables& v, std::initializer_list<int> which) {
    const Single* values[] = {&v.V1, &v.V2, &v.V3, &v.V4, &v.V5, &v.V6};
    std::vector<std::string> items;
    bool first = true;
    for (int n : which) {
        items.push_back(std::string(first ? "            V" : "  V") + std::to_string(n) + "=");
        items.push_back(Format(*values[n - 1], "0.000"));
        items.push_back("kN/m2");
        first = false;
    }
    out.Print(items);
}

// --- The head and the load figure.

// The part of the page the load figure stands in: below the heading line, above the text
// under the figure at y 7500, left of the tables' right edge.
constexpr PageBox kFigureBox{0.0, 1320.0, kReportRight, 7500.0};

// A segment of the reaction diagram clipped to the base, x from X0 to XE: the part of a
// pressure line beyond the base (a resultant outside the base) is not drawn. Nothing is left
// when the segment has no length within the base.
void lineWithinBase(PrintCursor& out, double x1, double y1, double x2, double y2, double X0, double XE) {
    auto inside = [&](double x) { return x >= X0 && x <= XE; };
    if (inside(x1) && inside(x2)) {
        out.Line(x1, y1, x2, y2);
        return;
    }
    if (x1 == x2) return;
    auto at = [&](double x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
    const double lo = std::max(std::min(x1, x2), X0), hi = std::min(std::max(x1, x2), XE);
    if (!(lo < hi)) return;
    const double from = std::clamp(x1, lo, hi), to = std::clamp(x2, lo, hi);
    out.Line(from, from == x1 ? y1 : at(from), to, to == x2 ? y2 : at(to));
}

// The ways a text of the figure moves off an earlier one or off a line of the wall and its
// loads (steps of 10 twips, at most 1000 twips): a load label away from its load (up), then
// away from the wall (left at the toe, right at the heel); a reaction label away from the end
// of its ordinate (down); a height on the left along its dimension line (down, up), then to its
// outer side (left); a width below the base along its line (right, left), then to its outer
// side (down).
constexpr std::initializer_list<Point> kToeLoad{{0, -1}, {-1, 0}};
constexpr std::initializer_list<Point> kHeelLoad{{0, -1}, {1, 0}};
constexpr std::initializer_list<Point> kReaction{{0, 1}};
constexpr std::initializer_list<Point> kHeight{{0, 1}, {0, -1}, {-1, 0}};
constexpr std::initializer_list<Point> kWidth{{1, 0}, {-1, 0}, {0, 1}};
constexpr int kMaxSteps = 100;

// Steps 5 to 16: the figure at the scale fig and the pressure scale ps, its texts on their
// grounds after all its lines. texts, when given, tells how its texts stand.
std::optional<Fault> drawFigure(PrintCursor& out, const DesignVariables& v, const PageInput& in, const Figure& fig,
                                double ps, TextsFit* texts = nullptr) {
    FigureScope figure(out);
    TextRoom room(kFigureBox, kFigureTextGapAcross, kFigureTextGapDown);
    // A probe only tells whether every text keeps the rules.
    room.setQuick(texts != nullptr);
    auto put = [&](std::initializer_list<Point> directions, double x, double y, std::string_view text) {
        atFree(out, room, directions, kMaxSteps, x, y, text);
    };
    // A dimension value keeps a half-width blank from another value beside it.
    auto value = [&](std::initializer_list<Point> directions, double x, double y, std::string_view text) {
        const Point by = room.place({.box = TextRoom::boxOf(x, y, text, out.FontSize()),
                                     .directions = directions,
                                     .step = kFigureTextStep,
                                     .maxSteps = kMaxSteps,
                                     .valuePoints = out.FontSize()});
        at(out, x + by.x, y + by.y, text);
    };
    const bool fence = in.section.Form4_chk_F == Check::Ticked;
    const double d1 = v.Fence_H;
    const double d2 = d1 + v.Tachiagari_H;
    const double d3 = d2 + v.H_Haimendo;
    const double d4 = d2 + v.H;
    const double Yb = fig.Y(d4);

    const double B = v.B, B0 = v.B0, Bk = v.B_Kakato;
    const double xF = B0;
    const double xFT = xF + v.Tatekabe_FrontBatter;
    const double xBT = xFT + v.Tatekabe_TopT;
    const double xB = B0 + v.Tatekabe_BottomT;
    const double xHC = B - Bk / 2;
    const double xTC = B0 / 2;
    const double xM = xFT + v.Tatekabe_TopT / 2;
    const double X0 = fig.X(0), XF = fig.X(xF), XB = fig.X(xB), XE = fig.X(B);
    const double XHC = fig.X(xHC), XTC = fig.X(xTC);
    const double Y1 = fig.Y(d1), Y2 = fig.Y(d2), Y3 = fig.Y(d3);

    // 5 to 10: the wall, the fence with its load, the pressure mark, the slab loads and the ground
    // reactions are the lines of the wall and its loads, which no text's ground hides.
    std::optional<WallLines> wall(std::in_place, out);
    // The fence label (step 6) is placed once the lines are drawn: it prints after them all the
    // same, and a page that ends at a fault still prints it.
    bool fenceLabelled = !fence;
    auto fenceLabel = [&] {
        if (fenceLabelled) return;
        fenceLabelled = true;
        // It stays by the load's arrow under it, which points at it: no higher than 200 twips
        // over its place and no farther along than the arrow is long (750 twips).
        const std::string_view text = "フェンス荷重 1kN/m";
        const double x = fig.X(xM) + 200, y = 1450;
        const Point by = room.place(TextRoom::Placement{
            .box = TextRoom::boxOf(x, y, text, out.FontSize()),
            .directions = kHeelLoad,
            .step = kFigureTextStep,
            .maxSteps = kMaxSteps,
            .allowed = [](Point d) { return d.y >= -200.0 && std::fabs(d.x) <= 750.0; },
            .allowedAlways = true});
        at(out, x + by.x, y + by.y, text);
    };

    // 5. The wall outline.
    fig.line(out, xFT, d1, xBT, d1);
    fig.line(out, xFT, d1, xF, d3);
    fig.line(out, xBT, d1, xB, d3);
    fig.line(out, xB, d3, B, d4 - v.Kakato_EndT);
    fig.line(out, B, d4 - v.Kakato_EndT, B, d4);
    fig.line(out, xF, d4, B, d4);
    if (v.B0 == 0.0) {
        fig.line(out, xF, d3, xF, d4);
    } else {
        fig.line(out, xF, d3, 0, d4 - v.Tsumasaki_EndT);
        fig.line(out, xF, d4, 0, d4);
        fig.line(out, 0, d4 - v.Tsumasaki_EndT, 0, d4);
    }
    if (v.Hanchi_W != 0.0 || v.Hanchi_H != 0.0) fig.line(out, xB, d3 - v.Hanchi_H, xB + v.Hanchi_W, d3);

    // 6. The fence and its load.
    if (fence) {
        fig.line(out, xM, 0, xM, d1);
        const double XM = fig.X(xM);
        out.Line(XM, 1700, XM + 750, 1700);
        out.Line(XM, 1700, XM + 200, 1650);
    }

    // 7. The pressure mark on the stem back face, from the fill level to the slab top.
    const double stem = static_cast<double>(v.H_Haimendo) + v.Tachiagari_H;
    if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "Zu_PressMark", kStemZero)) {
        room.addLines(out.figureWallLines());
        fenceLabel();
        return f;
    }
    const double XP = fig.X(xBT + v.Tatekabe_BackBatter * v.Tachiagari_H / stem);
    out.Line(XP, Y2, XP + 150, Y2);
    out.Line(XP + 150, Y2, XB + 500, Y3);
    out.Line(XB, Y3, XB + 500, Y3);

    // 8. The heel loads.
    const double YH = fig.Y(d4 - v.Kakato_EndT);
    if (v.B_Kakato != 0.0) {
        out.Line(XB, Y3 - ps * v.W1, XE, YH - ps * v.W2);
        out.Line(XE, YH, XE, YH - ps * v.W2);
        out.Line(XB, Y3, XB, Y3 - ps * v.W1);
    }

    // 9. The toe loads.
    if (v.B0 != 0.0) {
        const double YT = fig.Y(d4 - v.Tsumasaki_EndT);
        out.Line(X0, YT - ps * v.W4, XF, Y3 - ps * v.W3);
        out.Line(X0, YT, X0, YT - ps * v.W4);
        if (v.Tatekabe_FrontBatter != 0.0) out.Line(XF, Y3, XF, Y3 - ps * v.W3);
    }

    // 10. The ground reactions, drawn downward from the underside.
    if (auto f = checkDivisor(v.B, FaultCause::BaseWidthZero, "e/B", kBaseZero)) {
        room.addLines(out.figureWallLines());
        fenceLabel();
        return f;
    }
    const ReactionCase rc = reactionCase(v.e, v.B);
    const bool trapezoid = rc == ReactionCase::TrapezoidToe || rc == ReactionCase::TrapezoidHeel;
    const bool toeTriangle = rc == ReactionCase::TriangleToe;
    auto down = [&](double V) { return Yb + ps * V; };
    if (trapezoid) {
        out.Line(X0, down(v.V1), XE, down(v.V3));
    } else if (toeTriangle) {
        lineWithinBase(out, X0, down(v.V1), fig.X(v.Xn), Yb, X0, XE);
    } else {
        // Heel-side triangle: from the heel end to the zero point |Xn| before it.
        lineWithinBase(out, XE, down(v.V3), fig.X(B - std::fabs(v.Xn)), Yb, X0, XE);
    }
    out.Line(X0, Yb, X0, down(v.V1));
    out.Line(XE, Yb, XE, down(v.V3));
    out.Line(XB, Yb, XB, down(v.V2));
    out.Line(XF, Yb, XF, down(v.V4));
    if (toeTriangle && v.V5 > 0.0) out.Line(XHC, Yb, XHC, down(v.V5));
    if (trapezoid && v.B_Kakato >= 1.0) out.Line(XHC, Yb, XHC, Yb + ps * (v.V2 + v.V3) / 2);
    const bool toeShort = toeTriangle && xnAtMost(v, B0 + v.Tatekabe_BottomT);
    if (v.B0 >= 1.0 || (toeShort && v.V6 > 0.0)) out.Line(XTC, Yb, XTC, down(v.V6));

    // The dimensions are annotation.
    wall.reset();

    // 11. The height dimensions on the left.
    const double Yf = Y1;
    out.Line(1600, Yf, 1600, Yb);
    out.Line(2100, Y2, 2100, Yb);
    out.Line(1600, Yf, 2750, Yf);
    if (v.Tachiagari_H != 0.0) out.Line(1600, Y2, 2750, Y2);
    out.Line(2100, Y3, 2750, Y3);
    out.Line(1600, Yb, 2750, Yb);

    // 12. The base dimensions under the reactions (not for the heel-side triangle).
    const bool baseDims = rc != ReactionCase::TriangleHeel;
    const double R = rc == ReactionCase::TrapezoidHeel ? down(v.V3) : down(v.V1);
    const bool heelHalves = trapezoid ? v.B_Kakato >= 1.0 : (v.V5 > 0.0 || v.B_Kakato >= 1.0);
    const bool toeHalves = trapezoid ? v.B0 >= 1.0 : (toeShort || v.B0 >= 1.0);
    if (baseDims) {
        out.Line(X0, R + 900, XE, R + 900);
        out.Line(X0, R + 1200, XE, R + 1200);
        out.Line(X0, R + 200, X0, R + 1200);
        if (v.B0 != 0.0) out.Line(XF, R + 200, XF, R + 900);
        out.Line(XB, R + 200, XB, R + 900);
        out.Line(XE, R + 200, XE, R + 1200);
        if (heelHalves) {
            out.Line(XB, R + 600, XE, R + 600);
            out.Line(XHC, R + 200, XHC, R + 600);
        }
        if (toeHalves) {
            out.Line(X0, R + 600, XF, R + 600);
            out.Line(XTC, R + 200, XTC, R + 600);
        }
    }

    // 13. The fence dimension.
    if (fence) {
        out.Line(1600, Yf, 1600, 1700);
        out.Line(1600, 1700, 2750, 1700);
    }

    // The texts keep off the lines of the wall and its loads, and a text that moves off the
    // annotation's lines it does not stand on. They print after every line of the figure, so
    // the fence label placed here prints where step 6 prints it.
    room.addLines(out.figureWallLines());
    room.addMarks(out.figureMarks());
    fenceLabel();

    // 14. The load labels.
    if (v.B_Kakato != 0.0) {
        if (v.W1 == v.W2) {
            put(kHeelLoad, fig.X(xB + Bk / 2), Y3 - ps * v.W1 - 200, "W1");
        } else {
            put(kHeelLoad, XB + 50, Y3 - ps * v.W1 - 200, "W1");
            put(kHeelLoad, XE, YH - ps * v.W2 - 200, "W2");
        }
    }
    if (v.B0 != 0.0) {
        if (v.W3 == v.W4) {
            put(kToeLoad, XTC - 100, Y3 - ps * v.W3 - 200, "W3");
        } else {
            put(kToeLoad, XF - 250, Y3 - ps * v.W3 - 200, "W3");
            put(kToeLoad, 2550, Y3 - ps * v.W4 - 200, "W4");
        }
    }

    // 15. The reaction labels, 30 twips under the end of their ordinates, in each case's order.
    // Where every place below is on a line of the diagram, a label goes aside rather than stand
    // on one (aside costs more than any place below off the lines).
    auto reaction = [&](double x, double y, const char* text) {
        const Point by = room.place({.box = TextRoom::boxOf(x, y, text, out.FontSize()),
                                     .directions = kReaction,
                                     .step = kFigureTextStep,
                                     .maxSteps = kMaxSteps,
                                     .keeps = [](Point at) { return at.x == 0.0; },
                                     .moreDirections = {{-1, 0}, {1, 0}}});
        at(out, x + by.x, y + by.y, text);
    };
    auto label = [&](const char* text, double x, double V) { reaction(x, down(V) + 30, text); };
    const double heelCentreY = Yb + ps * (static_cast<double>(v.V2) + v.V3) / 2 + 30;
    switch (rc) {
        case ReactionCase::TrapezoidToe:
            label("V1", 2650, v.V1);
            label("V2", XB - 100, v.V2);
            if (v.B_Kakato != 0.0) label("V3", XE, v.V3);
            if (v.B0 != 0.0) label("V4", XF - 100, v.V4);
            if (v.B_Kakato >= 1.0) reaction(XHC - 100, heelCentreY, "V5");
            break;
        case ReactionCase::TrapezoidHeel:
            label("V1", 2650, v.V1);
            label("V3", XE, v.V3);
            if (v.B_Kakato != 0.0) label("V2", XB - 100, v.V2);
            if (v.B0 != 0.0) label("V4", XF - 100, v.V4);
            if (v.B_Kakato >= 1.0) reaction(XHC - 100, heelCentreY, "V5");
            break;
        case ReactionCase::TriangleToe:
            label("V1", 2650, v.V1);
            if (v.V2 > 0.0) label("V2", XB - 100, v.V2);
            if (v.V5 > 0.0) label("V5", XHC - 100, v.V5);
            if (v.B0 != 0.0 && v.V4 > 0.0) label("V4", XF - 100, v.V4);
            break;
        case ReactionCase::TriangleHeel:
            break;
    }
    // "V6" once, where every case puts it (also for a toe-side triangle that ends on the toe).
    if (v.B0 >= 1.0 || toeShort) label("V6", XTC - 100, v.V6);

    // 16. The dimension values, at 9 pt.
    out.setFontSize(9);
    // A height stands on its dimension line (x, from y1 to y2); one taller than that line would
    // hide it whole, so the line is given to the room and the value moves off it, beside it.
    auto height = [&](double x, double y, const std::string& text, double lineX, double y1, double y2) {
        const PageBox box = TextRoom::boxOf(x, y, text, out.FontSize());
        if (box.right > box.left && box.bottom - box.top > std::fabs(y2 - y1)) {
            const Segment line{lineX, y1, lineX, y2};
            room.addLines(std::span<const Segment>(&line, 1));
        }
        value(kHeight, x, y, text);
    };
    height(1900, fig.Y(d2 + v.H_Haimendo / 2) - 50, mm(v.H_Haimendo), 2100, Y2, Y3);
    height(1900, fig.Y(d3 + v.Teiban_T / 2) - 50, mm(v.Teiban_T), 2100, Y3, Yb);
    height(1400, fig.Y(d2 + v.H / 2) - 50, mm(v.H), 1600, Y2, Yb);
    height(1400, fig.Y(d1 + v.Tachiagari_H / 2) - 50, mm(v.Tachiagari_H), 1600, Y1, Y2);
    if (baseDims) {
        if (v.B0 != 0.0) value(kWidth, XTC - 250, R + 700, mm(v.B0));
        value(kWidth, (XF + XB) / 2 - 150, R + 700, mm(v.Tatekabe_BottomT));
        value(kWidth, (XB + XE) / 2 - 150, R + 700, mm(v.B_Kakato));
        value(kWidth, (X0 + XE) / 2 - 100, R + 1000, mm(v.B));
        if (trapezoid ? v.B_Kakato >= 1.0 : v.V5 != 0.0) {
            value(kWidth, fig.X(xB + Bk / 4) - 150, R + 400, mm(Bk / 2));
            value(kWidth, fig.X(xB + 3 * Bk / 4) - 150, R + 400, mm(Bk / 2));
        }
        // The toe halves once, where every case puts them.
        if (v.B0 >= 1.0 || toeShort) {
            value(kWidth, fig.X(B0 / 4) - 150, R + 400, mm(B0 / 2));
            value(kWidth, fig.X(3 * B0 / 4) - 150, R + 400, mm(B0 / 2));
        }
    }
    if (fence) height(1400, fig.Y(v.Fence_H / 2) - 50, mm(v.Fence_H), 1600, 1700, Y1);
    if (texts) *texts = textsFit(room);
    out.markEased(room.eased());
    return std::nullopt;
}

std::optional<Fault> loadFigure(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;

    // 1. The design spacings, as the section window shows them now.
    readDesignSpacings(v, in.section);

    // 2. The head.
    blank(out, 5);
    if (in.options.loadCase == LoadCase::Normal) {
        out.Print({"            ", v.SectionNo, "－３ 断面の検討（常時）"});
    } else if (in.options.loadCase == LoadCase::Seismic) {
        out.Print({"            ", v.SectionNo, "－３ 断面の検討（地震時）"});
    }
    out.Print();

    // 3, 4. The scales. Levels d downward from the fence top, positions x from the toe end.
    // A figure that does not stand in its box at the two scales of the Part takes the smallest
    // figure scale above its own at which the figure with its ordinates laid flat fits (its
    // width, the labels right of the heel end), then the largest pressure scale up to its own
    // at which the ordinates and their labels fit too.
    const double normalSize = out.FontSize();
    const double d4 = static_cast<double>(v.Fence_H) + v.Tachiagari_H + v.H;
    // A figure whose texts find no place by the rules is drawn a little smaller where that
    // frees them (scaleForTexts).
    struct Probe {
        bool within, faulted;
        TextsFit texts;
    };
    auto probe = [&](Single scale, Single ps) {
        Probe p{false, false, TextsFit::Kept};
        p.within = drawsWithin(kFigureBox, normalSize, [&](PrintCursor& o) {
            p.faulted = drawFigure(o, v, in, Figure{scale, 2850.0, 1700.0}, ps, &p.texts).has_value();
        });
        return p;
    };
    auto fits = [&](Single scale, Single ps) {
        const Probe p = probe(scale, ps);
        return p.within && !p.faulted;
    };
    v.Zu_Scale = zuScale(static_cast<double>(v.Tachiagari_H) + v.H + v.Fence_H);
    v.Zu_PressScale = zuPressScale(v.Sigma_max, Figure{v.Zu_Scale, 2850.0, 1700.0}.Y(d4));
    const Probe first = probe(v.Zu_Scale, v.Zu_PressScale);
    Single own = v.Zu_Scale;
    if (!(first.within && !first.faulted && first.texts == TextsFit::Kept) && !probe(v.Zu_Scale, 0.0).faulted) {
        // The box first, by the exact search (with the ordinates laid flat); then the texts.
        std::optional<Single> scale;
        if (!first.within) {
            scale = smallestFitting(v.Zu_Scale, [&](Single s) { return fits(s, 0.0); });
            if (scale) own = *scale;
        }
        const Single forTexts = scaleForTexts(own, [&](Single s) {
            const Probe p = s == own && !scale ? first : probe(s, 0.0);
            return p.within && !p.faulted ? p.texts : TextsFit::Unfit;
        });
        if (forTexts != own) scale = forTexts;
        if (scale) {
            v.Zu_Scale = *scale;
            v.Zu_PressScale = zuPressScale(v.Sigma_max, Figure{v.Zu_Scale, 2850.0, 1700.0}.Y(d4));
            // The ordinates as long as the box allows and their labels stand as well as laid flat.
            const TextsFit flat = probe(v.Zu_Scale, 0.0).texts;
            v.Zu_PressScale = largestFitting(v.Zu_PressScale, [&](Single p) {
                const Probe at = probe(v.Zu_Scale, p);
                return at.within && !at.faulted && at.texts <= flat;
            });
        }
    }
    out.markScale(own, v.Zu_Scale);
    const Figure fig{v.Zu_Scale, 2850.0, 1700.0};
    return drawFigure(out, v, in, fig, v.Zu_PressScale);
}

// --- The text under the figure: Xn, the reactions, the slab loads and the angles.

void reactionsAndLoads(PrintCursor& out, const PageInput& in) {
    const DesignVariables& v = in.v;
    out.setFontSize(11);
    out.setCurrentY(7500);

    // The distance to the zero point of the base pressure.
    out.Print({"            中立軸までの距離"});
    const bool within = danmem1::withinMiddleThird(v.e, v.B);
    const std::string B = Format(v.B, "0.000");
    const std::string absE = Format(Single(std::fabs(v.e)), "0.000");
    // A uniform pressure (e exactly 0) has its zero point at infinity.
    const std::vector<std::string> xn =
        v.Xn_Unbounded ? std::vector<std::string>{"∞"} : std::vector<std::string>{Format(v.Xn, "0.000"), "m"};
    std::vector<std::string> line;
    if (danmem1::resultantBeyondBase(v.e, v.B)) {
        // No contact: the zero point is taken at the base's edge, which no formula gives.
        line = {"            Xn="};
    } else if (within) {
        line = {"            Xn=(B/2)･[1＋{B/(6e)}]=(", B, "/2)×[1＋{", B, "/(6×", absE, ")}]="};
    } else {
        line = {"            Xn=3･{(B/2)-e}=3×{(", B, "/2)-", absE, "}="};
    }
    line.insert(line.end(), xn.begin(), xn.end());
    out.Print(line);
    out.Print();

    // The ground reactions at the points this wall has.
    const bool heel = v.B_Kakato != 0.0, toe = v.B0 != 0.0;
    const bool heelLong = v.B_Kakato >= 1.0, toeLong = v.B0 >= 1.0;
    if (within) {
        if (heelLong && toeLong) {
            reactionLine(out, v, {1, 6});
            reactionLine(out, v, {4, 2, 5, 3});
        } else if (heelLong && toe) {
            reactionLine(out, v, {1, 4, 2, 5, 3});
        } else if (heel && toeLong) {
            reactionLine(out, v, {1, 6, 4, 2, 3});
        } else if (heel && toe) {
            reactionLine(out, v, {1, 4, 2, 3});
        } else if (heelLong) {
            reactionLine(out, v, {1, 2, 5, 3});
        } else if (heel) {
            reactionLine(out, v, {1, 2, 3});
        } else if (toeLong) {
            reactionLine(out, v, {1, 6, 4, 2});
        } else if (toe) {
            reactionLine(out, v, {1, 4, 2});
        }
    } else if (v.e >= 0.0) {
        // The heel centre carries pressure when it lies before the zero point.
        const bool heelCentre = xnBeyond(v, static_cast<double>(v.B) - v.B_Kakato / 2);
        if (heel && toe) {
            if (toeLong) {
                heelCentre ? reactionLine(out, v, {1, 6, 4, 2, 5}) : reactionLine(out, v, {1, 6, 4, 2});
            } else {
                heelCentre ? reactionLine(out, v, {1, 4, 2, 5}) : reactionLine(out, v, {1, 4, 2});
            }
            if (!v.Xn_Unbounded && v.Xn <= v.B0) reactionLine(out, v, {1, 6});
        } else if (heel) {
            heelCentre ? reactionLine(out, v, {1, 2, 5}) : reactionLine(out, v, {1, 2});
        } else if (toe) {
            if (v.V2 > 0.0 && v.V4 > 0.0) {
                reactionLine(out, v, {1, 6, 4, 2});
            } else if (v.V2 <= 0.0 && v.V4 > 0.0) {
                reactionLine(out, v, {1, 6, 4});
            } else if (v.V2 <= 0.0 && v.V4 <= 0.0) {
                reactionLine(out, v, {1, 6});
            }
        }
    }
    out.Print();

    // The slab loads.
    if (heel) {
        out.Print({"            W1=(", Format(v.H_Haimendo, "0.000"), "×", Format(v.Gamma_s, "0.0#"), ")＋(",
                   Format(v.Teiban_T, "0.000"), "×", Format(v.Gamma_c, "0.0#"), ")＋", Format(v.q_Haimen, "0.00"), "=",
                   Format(v.W1, "0.000"), "kN/m2"});
        if (v.W1 != v.W2) {
            const Single soil = static_cast<double>(v.H_Haimendo) + v.Teiban_T - v.Kakato_EndT + v.H_Norimen;
            out.Print({"            W2=(", Format(soil, "0.000"), "×", Format(v.Gamma_s, "0.0#"), ")＋(",
                       Format(v.Kakato_EndT, "0.000"), "×", Format(v.Gamma_c, "0.0#"), ")＋",
                       Format(v.q_Haimen, "0.00"), "=", Format(v.W2, "0.000"), "kN/m2"});
        }
    }
    if (toe) {
        if (in.section.frontSoil == FrontSoil::Included) {
            // The soil depths as counted: never below 0.
            const Single atStem = danmem1::noTension(v.H_Zenmendo);
            out.Print({"            W3=(", Format(atStem, "0.000"), "×", Format(v.Gamma_s, "0.0#"), ")＋(",
                       Format(v.Teiban_T, "0.000"), "×", Format(v.Gamma_c, "0.0#"), ")＋",
                       Format(v.q_Zenmen, "0.00"), "=", Format(v.W3, "0.000"), "kN/m2"});
            if (v.W3 != v.W4) {
                const Single soil = danmem1::toeEndSoilDepth(v);
                out.Print({"            W4=(", Format(soil, "0.000"), "×", Format(v.Gamma_s, "0.0#"), ")＋(",
                           Format(v.Tsumasaki_EndT, "0.000"), "×", Format(v.Gamma_c, "0.0#"), ")＋",
                           Format(v.q_Zenmen, "0.00"), "=", Format(v.W4, "0.000"), "kN/m2"});
            }
        } else if (in.section.frontSoil == FrontSoil::Excluded) {
            out.Print({"            W3=(", Format(v.Teiban_T, "0.000"), "×", Format(v.Gamma_c, "0.0#"), ")＋",
                       Format(v.q_Zenmen, "0.00"), "=", Format(v.W3, "0.000"), "kN/m2"});
            if (v.W3 != v.W4) {
                out.Print({"            W4=(", Format(v.Tsumasaki_EndT, "0.000"), "×", Format(v.Gamma_c, "0.0#"),
                           ")＋", Format(v.q_Zenmen, "0.00"), "=", Format(v.W4, "0.000"), "kN/m2"});
            }
        }
    }
    out.Print();

    // The angles.
    out.Print({"            地表面と水平面とのなす角度 β=", Format(v.Beta, "0.00#"), "ﾟ"});
    out.Print({"            壁背面と鉛直面とのなす角度 θ=", Format(v.Theta_Danmen, "0.00"), "ﾟ"});
    out.Print();
}

}  // namespace

std::optional<Fault> HAIKIN(PrintCursor& out, const PageInput& in) {
    if (auto f = loadFigure(out, in)) return f;
    reactionsAndLoads(out, in);
    membersKaDerivation(out, in);
    return std::nullopt;
}

}  // namespace didu::pages
