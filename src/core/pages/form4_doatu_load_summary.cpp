#include "pages/form4_doatu_load_summary.h"

#include <cmath>
#include <string>

#include "model/numbers.h"
#include "pages/form4_doatu_derivation.h"
#include "pages/form4_load_page_rules.h"
#include "pages/kit.h"

namespace didu::pages {

namespace {

// The grid of the table, in its order (y before the offsets).
constexpr Segment kGrid[] = {
    {1600, 9500, 10900, 9500},   {5700, 9900, 10900, 9900},   {1600, 10300, 10900, 10300},
    {1600, 10700, 10900, 10700}, {1600, 11100, 10900, 11100}, {1600, 11500, 10900, 11500},
    {1600, 11900, 10900, 11900}, {1600, 12300, 10900, 12300}, {1600, 12700, 10900, 12700},
    {1600, 13100, 10900, 13100}, {1600, 9500, 1600, 13100},   {3100, 9500, 3100, 13100},
    {4400, 9500, 4400, 13100},   {5700, 9500, 5700, 13100},   {7000, 9900, 7000, 13100},
    {8300, 9500, 8300, 13100},   {9600, 9900, 9600, 13100},   {10900, 9500, 10900, 13100},
};

struct Text {
    const char* text;
    double x, y;
};

constexpr Text kHeaders[] = {
    {"荷重の種類", 1800, 9800}, {"鉛 直 力", 3300, 9650}, {"Ｖ(kN/m)", 3300, 9950},
    {"水 平 力", 4550, 9650},   {"Ｈ(kN/m)", 4550, 9950}, {"作 用 点 (m)", 6400, 9600},
    {"モーメント(kN･m/m)", 8550, 9600}, {"ｘ", 6250, 10000}, {"ｙ", 7550, 10000},
    {"Ｖ･x", 8750, 10000},      {"Ｈ･y", 10000, 10000},
};

// The rows' text y.
constexpr double kSelfWeight = 10400, kEarth = 10800, kSurchargeEarth = 11200, kBack = 11600, kFront = 12000,
                 kFence = 12400, kTotals = 12800;

// The columns: where a rounded value starts (X0) and where a dash starts.
enum Column { V, Hc, Xc, Yc, VX, HY };
constexpr double kValueX[] = {3500, 4800, 6200, 7500, 8700, 10000};
constexpr double kDashX[] = {3500, 4800, 6100, 7400, 8700, 10000};

// What a cell shows: its value, a dash, or nothing.
enum class Cell { Value, Dash, Empty };

// The table at the page's offset; the first value that could not be formed is kept as the
// page's fault and nothing more is printed.
struct Table {
    PrintCursor& out;
    double offset;
    std::optional<Fault> fault;

    // A force or moment: r = floor(v·10000 + 0.5)/10000, "0.0000", 100 twips further left for
    // each power of ten r reaches from 10 up to 100.
    void rounded(Column c, double y, double r) {
        if (!fault) at(out, columnX(kValueX[c], r, 3), y + offset, Format(r, "0.0000"));
    }
    void force(Column c, double y, double value) { rounded(c, y, round4(value)); }
    // An arm: the value as a single, "0.000".
    void arm(Column c, double y, double value, const char* quantity) {
        if (fault) return;
        if (!fitsSingle(value)) {
            fault = outOfRange(quantity);
            return;
        }
        at(out, kValueX[c], y + offset, Format(Single(value), "0.000"));
    }
    void dash(Column c, double y) {
        if (!fault) cellDash(out, kDashX[c], y + offset + 100, 500);
    }
};

// The product of Kh with a weight: floor(W·10000·Kh + 0.5)/10000, the 10000 applied first.
double khRounded(double w, double kh) { return std::floor(w * 10000.0 * kh + 0.5) / 10000.0; }

}  // namespace

PageOffsets loadPageOffsets(const PageOptions& o, int deltaCalcFlag) {
    PageOffsets p;
    const bool k2 = o.method == SeismicMethod::K2;
    if (deltaCalcFlag == 1) p.y1 = k2 && o.ka != KaMode::None ? 2600 : 2000;
    if (o.ka == KaMode::Typed) {
        p.y2 = k2 ? -3100 : -3500;
    } else if (o.ka == KaMode::Computed) {
        p.y2 = o.loadCase == LoadCase::Seismic && k2 ? -600 : 0;
    }
    return p;
}

std::optional<Fault> Doatu(PrintCursor& out, const PageInput& in) {
    const PageOffsets p = loadPageOffsets(in.options, in.v.Delta_CalcFlag);
    in.v.PrintOffsetY1 = p.y1;
    in.v.PrintOffsetY2 = p.y2;
    if (auto f = earthPressureDerivation(out, in)) return f;
    return LoadSummary(out, in);
}

std::optional<Fault> LoadSummary(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    const PageOptions& o = in.options;
    const DanmemInput& d = in.danmem;
    const double offset = static_cast<double>(v.PrintOffsetY1) + v.PrintOffsetY2;
    const bool normal = o.loadCase == LoadCase::Normal;
    const bool seismic = o.loadCase == LoadCase::Seismic;
    const bool earthMethod = seismic && o.method == SeismicMethod::K1;
    const bool inertia = seismic && (o.method == SeismicMethod::K2 || o.method == SeismicMethod::D1);
    const bool fence = d.chk_F == Check::Ticked;
    // The cells of the inertia forces: values under an inertia method, dashes in the normal
    // case and under the seismic earth-pressure method.
    const Cell inertiaCell = inertia ? Cell::Value : normal || earthMethod ? Cell::Dash : Cell::Empty;
    // The back surcharge's inertia: only under an inertia method with it ticked.
    Cell surchargeCell = Cell::Empty;
    if (inertia && d.Form21_chk1 == Check::Ticked) {
        surchargeCell = Cell::Value;
    } else if (normal || earthMethod || (inertia && d.Form21_chk1 == Check::Unticked)) {
        surchargeCell = Cell::Dash;
    }
    // The vertical earth-pressure components: counted, not counted (dashes), or no choice.
    const Cell componentCell = d.components == VerticalComponents::Counted      ? Cell::Value
                               : d.components == VerticalComponents::NotCounted ? Cell::Dash
                                                                                : Cell::Empty;

    // 1. The heading, with or without its suffix, then a blank line.
    const char* heading = nullptr;
    double headingY = 9200;
    if (normal) {
        heading = "            ４）荷重の集計";
        headingY = 9000;
    } else if (o.method == SeismicMethod::K1) {
        heading = "            ４）荷重の集計（水平力＝地震時土圧）";
    } else if (o.method == SeismicMethod::K2) {
        heading = "            ４）荷重の集計（水平力＝慣性力＋常時土圧）";
    } else if (o.method == SeismicMethod::D1) {
        heading = "            ４）荷重の集計（水平力＝慣性力＋地震時土圧）";
    }
    if (heading) {
        out.setCurrentY(headingY + offset);
        out.Print({heading});
    }
    out.Print();

    // 2. to 4. The grid, the column headers and the row labels.
    for (const Segment& s : kGrid) out.Line(s.x1, s.y1 + offset, s.x2, s.y2 + offset);
    for (const Text& t : kHeaders) at(out, t.x, t.y + offset, t.text);
    at(out, 1900, kSelfWeight + offset, "自 重(W)");
    at(out, 1900, kEarth + offset, "土圧(PA)");
    at(out, 1800, kSurchargeEarth + offset, "土圧(△PA)");
    at(out, 1700, kBack + offset, "背面上載荷重");
    at(out, 1700, kFront + offset, "前面上載荷重");
    if (fence) at(out, 1700, kFence + offset, "フェンス荷重");
    at(out, 1900, kTotals + offset, "合 計 Σ");

    Table t{out, offset, std::nullopt};
    const double kh = v.Kh;

    // The self-weight: its arms are the centroid of the stored totals; with ΣW = 0 they are
    // dashes and V·x is ΣW·x itself.
    t.force(V, kSelfWeight, v.SumW);
    if (inertiaCell == Cell::Value) t.rounded(Hc, kSelfWeight, khRounded(v.SumW, kh));
    if (inertiaCell == Cell::Dash) t.dash(Hc, kSelfWeight);
    double selfWeightVx = v.SumWx;
    if (v.SumW != 0.0) {
        const double x = v.SumWx / v.SumW;
        t.arm(Xc, kSelfWeight, x, "SumWx/SumW");
        if (!t.fault) selfWeightVx = static_cast<double>(Single(x)) * v.SumW;
    } else {
        t.dash(Xc, kSelfWeight);
    }
    if (inertiaCell == Cell::Value) {
        if (v.SumW != 0.0) {
            t.arm(Yc, kSelfWeight, v.SumWy / v.SumW, "SumWy/SumW");
        } else {
            t.dash(Yc, kSelfWeight);
        }
    }
    if (inertiaCell == Cell::Dash) t.dash(Yc, kSelfWeight);
    t.force(VX, kSelfWeight, selfWeightVx);
    if (inertiaCell == Cell::Value) t.force(HY, kSelfWeight, kh * v.SumWy);
    if (inertiaCell == Cell::Dash) t.dash(HY, kSelfWeight);

    // The earth pressure PA and the surcharge earth pressure ΔPA.
    const double B = v.B, Hk = v.H_Kasou;
    if (componentCell == Cell::Value) t.force(V, kEarth, v.PAY);
    if (componentCell == Cell::Dash) t.dash(V, kEarth);
    t.force(Hc, kEarth, v.PAX);
    if (componentCell == Cell::Value) t.arm(Xc, kEarth, B, "B");
    if (componentCell == Cell::Dash) t.dash(Xc, kEarth);
    t.arm(Yc, kEarth, Hk / 3.0, "H_Kasou/3");
    if (componentCell == Cell::Value) t.force(VX, kEarth, B * v.PAY);
    if (componentCell == Cell::Dash) t.dash(VX, kEarth);
    t.force(HY, kEarth, v.PAX * Hk / 3.0);

    if (componentCell == Cell::Value) t.force(V, kSurchargeEarth, v.DPAY);
    if (componentCell == Cell::Dash) t.dash(V, kSurchargeEarth);
    t.force(Hc, kSurchargeEarth, v.DPAX);
    if (componentCell == Cell::Value) t.arm(Xc, kSurchargeEarth, B, "B");
    if (componentCell == Cell::Dash) t.dash(Xc, kSurchargeEarth);
    t.arm(Yc, kSurchargeEarth, Hk / 2.0, "H_Kasou/2");
    if (componentCell == Cell::Value) t.force(VX, kSurchargeEarth, B * v.DPAY);
    if (componentCell == Cell::Dash) t.dash(VX, kSurchargeEarth);
    t.force(HY, kSurchargeEarth, Hk * v.DPAX / 2.0);

    // The back surcharge, over a heel or a battered back face, and wherever it weighs
    // something (a back face leaning back to the heel end, under a projection).
    if (v.q_Haimen != 0.0 &&
        (Single(double(v.B_Kakato) + v.Tatekabe_BackBatter) != 0.0 || v.W_JyousaiHaimen != 0.0)) {
        const double w = v.W_JyousaiHaimen;
        t.force(V, kBack, w);
        if (surchargeCell == Cell::Value) t.rounded(Hc, kBack, khRounded(w, kh));
        if (surchargeCell == Cell::Dash) t.dash(Hc, kBack);
        t.arm(Xc, kBack, v.x_JyousaiHaimen, "x_JyousaiHaimen");
        if (surchargeCell == Cell::Value) t.arm(Yc, kBack, v.y_JyousaiHaimen, "y_JyousaiHaimen");
        if (surchargeCell == Cell::Dash) t.dash(Yc, kBack);
        t.force(VX, kBack, v.x_JyousaiHaimen * w);
        if (surchargeCell == Cell::Value) t.force(HY, kBack, kh * w * v.y_JyousaiHaimen);
        if (surchargeCell == Cell::Dash) t.dash(HY, kBack);
    }

    // The front surcharge.
    if (v.q_Zenmen != 0.0) {
        t.force(V, kFront, v.W_JyousaiZenmen);
        t.dash(Hc, kFront);
        t.arm(Xc, kFront, v.x_JyousaiZenmen, "x_JyousaiZenmen");
        t.dash(Yc, kFront);
        t.force(VX, kFront, v.x_JyousaiZenmen * v.W_JyousaiZenmen);
        t.dash(HY, kFront);
    }

    // The fence: 1 kN/m at the fence top, listed whenever it is ticked.
    if (fence) {
        const double top = double(v.Tachiagari_H) + v.H + v.Fence_H;
        t.dash(V, kFence);
        if (!t.fault) at(out, 4800, kFence + offset, "1.0000");
        t.dash(Xc, kFence);
        t.arm(Yc, kFence, top, "Fence_H");
        t.dash(VX, kFence);
        t.force(HY, kFence, 1.0 * top);
    }

    // The totals: the stored ΣV and Mo, ΣH and ΣV·x summed from the unrounded terms.
    t.force(V, kTotals, v.SumV);
    const double pax = v.PAX, dpax = v.DPAX;
    if (normal) {
        t.force(Hc, kTotals, fence ? pax + dpax + 1.0 : pax + dpax);
    } else if (earthMethod) {
        t.force(Hc, kTotals, pax + dpax);
    } else if (inertia) {
        double h = pax + dpax + kh * v.SumW;
        if (d.Form21_chk1 == Check::Ticked) h += kh * v.W_JyousaiHaimen;
        t.force(Hc, kTotals, h);
    }
    t.dash(Xc, kTotals);
    t.dash(Yc, kTotals);
    const double backVx = double(v.x_JyousaiHaimen) * v.W_JyousaiHaimen;
    const double frontVx = double(v.x_JyousaiZenmen) * v.W_JyousaiZenmen;
    if (d.components == VerticalComponents::Counted) {
        t.force(VX, kTotals,
                double(v.PAY) * v.x_PAY + v.SumWx + double(v.x_DPAY) * v.DPAY + backVx + frontVx);
    } else if (d.components == VerticalComponents::NotCounted) {
        t.force(VX, kTotals, backVx + v.SumWx + frontVx);
    }
    t.force(HY, kTotals, v.Mo);
    if (t.fault) return t.fault;

    // The end of the page: both offsets back to 0.
    v.PrintOffsetY1 = 0;
    v.PrintOffsetY2 = 0;
    return std::nullopt;
}

}  // namespace didu::pages
