#include "pages/form4_jijyuu_self_weight.h"

#include <string>

#include "calc/wall/danmem1_wall_calculation.h"
#include "model/numbers.h"
#include "pages/form4_load_page_rules.h"
#include "pages/kit.h"

namespace didu::pages {

namespace {

// The grid of the table, in its order.
constexpr Segment kGrid[] = {
    {1000, 8900, 11200, 8900},   {7600, 9200, 11200, 9200},   {1000, 9500, 11200, 9500},
    {1000, 10000, 11200, 10000}, {1000, 10500, 11200, 10500}, {1000, 11000, 11200, 11000},
    {1000, 11500, 11200, 11500}, {1000, 12000, 11200, 12000}, {1000, 12500, 11200, 12500},
    {1000, 13000, 11200, 13000}, {1000, 13500, 11200, 13500}, {1000, 8900, 1000, 13500},
    {2000, 8900, 2000, 13000},   {5750, 8900, 5750, 13500},   {6650, 8900, 6650, 13500},
    {7600, 8900, 7600, 13500},   {8300, 9200, 8300, 13500},   {9000, 8900, 9000, 13500},
    {10100, 9200, 10100, 13500}, {11200, 8900, 11200, 13500},
};

struct Label {
    const char* text;
    double x, y;
};

// The headers and the row labels, at 9 pt, in their order.
constexpr Label kLabels[] = {
    {"区 分", 1300, 9100},         {"面  積 Ａ (m2)", 3350, 9100}, {"単位重量", 5850, 9000},
    {"γ(kN/m3)", 5800, 9250},      {"重  量", 6850, 9000},         {"Ｗ(kN/m)", 6800, 9250},
    {"重心距離 (m)", 7800, 8950},  {"ｘ", 7900, 9250},             {"ｙ", 8550, 9250},
    {"モーメント(kN･m/m)", 9400, 8950}, {"Ｗ･x", 9400, 9250},      {"Ｗ･y", 10500, 9250},
    {"① たて壁", 1050, 9650},      {"②かかと版", 1050, 10150},    {"③つま先版", 1050, 10650},
    {"④ ハンチ", 1050, 11150},     {"⑤ 背面土", 1050, 11650},     {"⑥ 法面土", 1050, 12150},
    {"⑦ 前面土", 1050, 12650},     {"合   計   Σ", 3000, 13150},
};

// What the y and W·y cells show.
enum class HeightCells { Dash, Values, Empty };

// The table being printed: the first value that could not be formed is kept as the page's
// fault.
struct Table {
    PrintCursor& out;
    HeightCells heights;
    std::optional<Fault> fault;

    // A value item: a stored value, "0.000".
    static std::string n(Single value) { return Format(value, "0.000"); }
    // An expression item, evaluated now and taken to single before it is formatted.
    std::string e(double value) {
        if (!fitsSingle(value)) {
            if (!fault) fault = outOfRange("formula");
            return "";
        }
        return Format(Single(value), "0.000");
    }

    // The cells of a filled row after its formula: ＝, area, γ, W, x, W·x, then y and W·y.
    // The area cell shows r4(A) when rounded, A itself otherwise; its x follows r4(A).
    void cells(double textY, double dashY, Single gamma, Single area, bool rounded, Single x, Single y) {
        at(out, 4700, textY, "＝");
        const double ra = round4(area);
        at(out, columnX(5050, ra, 3), textY, rounded ? Format(ra, "0.0000") : Format(area, "0.0000"));
        at(out, 6000, textY, Format(gamma, "0.0"));
        const double w = round4(static_cast<double>(gamma) * area);
        at(out, columnX(6900, w, 3), textY, Format(w, "0.0000"));
        at(out, 7700, textY, Format(x, "0.000"));
        const double wx = round4(static_cast<double>(gamma) * area * x);
        at(out, columnX(9400, wx, 4), textY, Format(wx, "0.0000"));
        if (heights == HeightCells::Values) {
            at(out, 8400, textY, Format(y, "0.000"));
            const double wy = round4(static_cast<double>(gamma) * area * y);
            at(out, columnX(10500, wy, 4), textY, Format(wy, "0.0000"));
        } else if (heights == HeightCells::Dash) {
            cellDash(out, 8500, dashY);
            cellDash(out, 10500, dashY);
        }
    }
};

// A centroid quotient: "－" when ΣW is 0, else the quotient taken to single.
std::optional<Fault> quotient(double num, double den, const char* quantity, std::string& text) {
    if (den == 0.0) {
        text = "－";
        return std::nullopt;
    }
    const double q = num / den;
    if (!fitsSingle(q)) return outOfRange(quantity);
    text = Format(Single(q), "0.000");
    return std::nullopt;
}

}  // namespace

std::optional<Fault> JIJYUU(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    const double normalSize = out.FontSize();
    const SeismicMethod method = in.options.method;
    const bool inertiaMethod = method == SeismicMethod::D1 || method == SeismicMethod::K2;
    HeightCells heights = HeightCells::Empty;
    if (method == SeismicMethod::K1 || in.options.loadCase == LoadCase::Normal) {
        heights = HeightCells::Dash;
    } else if (inertiaMethod) {
        heights = HeightCells::Values;
    }
    Table t{out, heights, std::nullopt};

    const double T = v.Tachiagari_H, H = v.H, Hb = v.H_Haimendo, Hz = v.H_Zenmendo;
    const double D = v.Teiban_T, Dk = v.Kakato_EndT, Dt = v.Tsumasaki_EndT;
    const double fb = v.Tatekabe_FrontBatter, stem = Hb + T;
    const Single bb = v.Tatekabe_BackBatter;
    // The widths at the fill surface and at the front ground; their divisor is the stem height.
    auto fillSurfaceWidth = [&] { return v.Haimen_TopL - bb * T / stem; };
    // The front ground reaches the front face only above the slab's top at the stem.
    auto frontGroundWidth = [&] { return Hz < 0 ? double(v.B0) : fb - (v.H_Mie + T) * fb / stem + v.B0; };
    // As a loaded or filled width (the slope soil, a surcharge) a width below 0 is no width: the
    // calculation counts it as 0, and so does the page.
    auto loaded = [](double width) { return width < 0.0 ? 0.0 : width; };

    // 1. and 2. The heading and the grid.
    out.setCurrentY(8500);
    out.Print({"            １）自 重"});
    drawSegments(out, kGrid);

    // 3. The headers and row labels.
    out.setFontSize(9);
    for (const Label& l : kLabels) at(out, l.x, l.y, l.text);

    // 4. The rows.
    out.setFontSize(10);
    const Single gc = v.Gamma_c, gs = v.Gamma_s;

    // ① the stem with the block under it: the rectangle where the stem is as thick at its top
    // as at its root, else the trapezoid with the block when a face is battered. A stem of one
    // thickness that leans meets both tests; both formulas give its area, and the rectangle
    // alone is printed, for the trapezoid's two lines would stand on it.
    if (v.A_1 != 0.0) {
        if (v.Tatekabe_TopT == v.Tatekabe_BottomT) {
            at(out, 2100, 9650, Table::n(v.Tatekabe_TopT), "×", t.e(T + H));
        } else if (v.Tatekabe_FrontBatter != 0.0 || v.Tatekabe_BackBatter != 0.0) {
            at(out, 2100, 9550, t.e(Hb + T), "×(", Table::n(v.Tatekabe_TopT), "＋", Table::n(v.Tatekabe_BottomT), ")/2");
            at(out, 3150, 9750, "＋", Table::n(v.Tatekabe_BottomT), "×", Table::n(v.Teiban_T));
        }
        t.cells(9650, 9750, gc, v.A_1, true, v.x_1, v.y_1);
    }
    // ② the heel slab.
    if (v.A_2 != 0.0) {
        if (v.Teiban_T == v.Kakato_EndT) {
            at(out, 2100, 10150, Table::n(v.B_Kakato), "×", Table::n(v.Teiban_T));
        } else {
            at(out, 2100, 10150, Table::n(v.B_Kakato), "×(", Table::n(v.Teiban_T), "＋", Table::n(v.Kakato_EndT), ")/2");
        }
        t.cells(10150, 10250, gc, v.A_2, false, v.x_2, v.y_2);
    }
    // ③ the toe slab.
    if (v.A_3 != 0.0) {
        if (v.Teiban_T == v.Tsumasaki_EndT) {
            at(out, 2100, 10650, Table::n(v.B0), "×", Table::n(v.Teiban_T));
        } else {
            at(out, 2100, 10650, Table::n(v.B0), "×(", Table::n(v.Teiban_T), "＋", Table::n(v.Tsumasaki_EndT), ")/2");
        }
        t.cells(10650, 10750, gc, v.A_3, false, v.x_3, v.y_3);
    }
    // ④ the haunch.
    if (v.A_4 != 0.0) {
        at(out, 2100, 11150, Table::n(v.Hanchi_W), "×", Table::n(v.Hanchi_H), "/2");
        t.cells(11150, 11250, gc, v.A_4, false, v.x_4, v.y_4);
    }
    if (t.fault) return t.fault;

    // 5. The back-soil area of a wall with neither heel nor back batter.
    resetBackSoilArea(v);

    // ⑤ the back soil over the heel, by heel, haunch, back face and heel slab.
    if (v.A_5 != 0.0) {
        const bool heel = v.B_Kakato != 0.0;
        const bool haunch = v.A_4 != 0.0;
        const bool backVertical = Single(fb + v.Tatekabe_TopT) == v.Tatekabe_BottomT;
        const bool heelUniform = v.Teiban_T == v.Kakato_EndT;
        // The battered forms need the width at the fill surface.
        if (!backVertical) {
            if (auto f = checkStemHeight(stem, "A_5")) return f;
        }
        const std::string Bk = Table::n(v.B_Kakato), Hbs = Table::n(v.H_Haimendo), A4 = Format(v.A_4, "0.0000");
        const std::string w = backVertical ? std::string() : t.e(fillSurfaceWidth());
        // The width, the taper and the drop are signed (a back face leaning beyond the heel end, a
        // heel thicker at its end than at the stem): each is written with its own sign.
        const SignedTerm sw = plusTerm(w), taper = plusTerm(t.e(D + Hb - Dk)), drop = plusTerm(t.e(D - Dk));
        if (heel && haunch) {
            if (backVertical && heelUniform) {
                at(out, 2100, 11650, Bk, "×", Hbs, "－", A4);
            } else if (!backVertical && heelUniform) {
                at(out, 2100, 11550, "(", Bk, sw.sign, sw.magnitude, ")×", Hbs, "/2");
                at(out, 3800, 11750, "－", A4);
            } else if (backVertical) {
                at(out, 2100, 11550, Bk, "×(", Hbs, taper.sign, taper.magnitude, ")/2");
                at(out, 3800, 11750, "－", A4);
            } else {
                at(out, 2100, 11550, Hbs, "×(", Bk, sw.sign, sw.magnitude, ")/2");
                at(out, 2100, 11750, drop.sign, Bk, "×", drop.magnitude, "/2－", A4);
            }
        } else if (heel) {
            if (backVertical && heelUniform) {
                at(out, 2100, 11650, Bk, "×", Hbs);
            } else if (!backVertical && heelUniform) {
                at(out, 2100, 11650, "(", Bk, sw.sign, sw.magnitude, ")×", Hbs, "/2");
            } else if (backVertical) {
                at(out, 2100, 11650, Bk, "×(", Hbs, taper.sign, taper.magnitude, ")/2");
            } else {
                at(out, 2100, 11550, Hbs, "×(", Bk, sw.sign, sw.magnitude, ")/2");
                at(out, 2900, 11750, drop.sign, Bk, "×", drop.magnitude, "/2");
            }
        } else if (!backVertical) {
            at(out, 2100, 11650, w, "×", Hbs, "/2");
        }
        t.cells(11650, 11750, gs, v.A_5, true, v.x_5, v.y_5);
    }
    // ⑥ the slope soil.
    if (v.A_6 != 0.0) {
        if (auto f = checkStemHeight(stem, "A_6")) return f;
        // A fill falling away from the wall (β below 0) takes its triangle off: the sign goes
        // before the product.
        const SignedTerm h = plusTerm(Table::n(v.H_Norimen), "", "－");
        at(out, 2100, 12150, std::string(h.sign) + t.e(loaded(fillSurfaceWidth())), "×", h.magnitude, "/2");
        t.cells(12150, 12250, gs, v.A_6, false, v.x_6, v.y_6);
    }
    // ⑦ the front soil, by front face and toe slab, or the one triangle under a front ground
    // that lies below a slab top; no soil leaves the row empty.
    if (v.A_7 > 0.0) {
        const bool frontVertical = Single(bb + v.Tatekabe_TopT) == v.Tatekabe_BottomT;
        const bool toeUniform = v.Teiban_T == v.Tsumasaki_EndT;
        const std::string B0 = Table::n(v.B0), Hzs = Table::n(v.H_Zenmendo);
        if (!frontVertical) {
            if (auto f = checkStemHeight(stem, "A_7")) return f;
        }
        const danmem1::FrontSoilWedge wedge = danmem1::frontSoilWedge(v, stem);
        if (wedge.partial) {
            // The ground below a slab top: the soil is the triangle under the ground line.
            at(out, 2100, 12650, t.e(wedge.width), "×", t.e(wedge.depth), "/2");
        } else if (frontVertical && toeUniform) {
            at(out, 2100, 12650, B0, "×", Hzs);
        } else if (toeUniform) {
            const SignedTerm g = plusTerm(t.e(frontGroundWidth()));
            at(out, 2100, 12650, Hzs, "×(", B0, g.sign, g.magnitude, ")/2");
        } else if (frontVertical) {
            const SignedTerm depth = plusTerm(t.e(D + Hz - Dt));
            at(out, 2100, 12650, B0, "×(", Hzs, depth.sign, depth.magnitude, ")/2");
        } else {
            // The front-ground width written the other way, evaluated as written.
            const SignedTerm g = plusTerm(t.e(Hz * fb / stem + v.B0)), drop = plusTerm(t.e(D - Dt));
            at(out, 2100, 12550, Hzs, "×(", B0, g.sign, g.magnitude, ")", "/2");
            at(out, 2900, 12750, drop.sign, B0, "×", drop.magnitude, "/2");
        }
        t.cells(12650, 12750, gs, v.A_7, false, v.x_7, v.y_7);
    }
    if (t.fault) return t.fault;

    // 6. The Σ row: the stored totals.
    cellDash(out, 6050, 13250);
    const double sumW = round4(v.SumW);
    at(out, columnX(6900, sumW, 3), 13150, Format(sumW, "0.0000"));
    cellDash(out, 7800, 13250);
    cellDash(out, 8500, 13250);
    const double sumWx = round4(v.SumWx);
    at(out, columnX(9400, sumWx, 4), 13150, Format(sumWx, "0.0000"));
    if (heights == HeightCells::Dash) {
        cellDash(out, 10500, 13250);
    } else if (heights == HeightCells::Values) {
        const double sumWy = round4(v.SumWy);
        at(out, columnX(10500, sumWy, 4), 13150, Format(sumWy, "0.0000"));
    }

    // 7. The centroid: ΣW·x and ΣW to three decimals, their quotient (or "－" with ΣW = 0).
    out.setFontSize(normalSize);
    std::string x;
    if (auto f = quotient(v.SumWx, v.SumW, "SumWx/SumW", x)) return f;
    at(out, 1850, 13900, "重心 ｘ=ΣW･x/ΣW=", Format(round3(v.SumWx), "0.000"), "/", Format(round3(v.SumW), "0.000"),
       "=", x, "m");
    if (inertiaMethod) {
        std::string y;
        if (auto f = quotient(v.SumWy, v.SumW, "SumWy/SumW", y)) return f;
        out.setCurrentX(1850);
        out.Print({"　　 ｙ=ΣW･y/ΣW=", Format(round3(v.SumWy), "0.000"), "/", Format(round3(v.SumW), "0.000"), "=", y,
                   "m"});
    }

    // 8. The surcharges: the stored loads beside their two factors.
    blank(out, 2);
    out.Print({"　          ２）上載荷重"});
    out.Print();
    if (v.q_Haimen != 0.0) {
        if (auto f = checkStemHeight(stem, "W_JyousaiHaimen")) return f;
        const std::string w = t.e(loaded(fillSurfaceWidth()));
        if (t.fault) return t.fault;
        out.Print({"                背面上載荷重･･･W=", Format(v.q_Haimen, "0.00#"), "×", w, "=",
                   Format(v.W_JyousaiHaimen, "0.000"), "kN/m"});
    }
    if (v.q_Zenmen != 0.0) {
        if (auto f = checkStemHeight(stem, "W_JyousaiZenmen")) return f;
        const std::string w = t.e(loaded(frontGroundWidth()));
        if (t.fault) return t.fault;
        out.Print({"                前面上載荷重･･･W=", Format(v.q_Zenmen, "0.00#"), "×", w, "=",
                   Format(v.W_JyousaiZenmen, "0.000"), "kN/m"});
    }
    if (v.q_Haimen == 0.0 && v.q_Zenmen == 0.0) out.Print({"                上載荷重･･･W=0"});
    return std::nullopt;
}

}  // namespace didu::pages
