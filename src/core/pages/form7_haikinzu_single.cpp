// Form7.Haikinzu_S: the single layout of the reinforcement drawing, one layer of main bars on
// the tension face of each member, each with its main-bar label, and the haunch bar.
#include "pages/form7_haikinzu.h"
#include "pages/form7_haikinzu_labels.h"

namespace didu::pages {

using namespace haikinzu;

std::optional<Fault> Haikinzu_S(PrintCursor& out, const PageInput& in) {
    TextRoom room = frameRoom(in, out.FontSize());
    std::optional<Fault> fault = drawSingle(out, in, room);
    out.markEased(room.eased());
    // The end of the drawing's figure, which the frame opened.
    out.closeFigure();
    return fault;
}

BarLines haikinzu::singleBars(const Drawing& d) {
    const DesignVariables& v = d.v;
    BarLines b;
    auto bar = [&](double x1, double y1, double x2, double y2) {
        b.bars.push_back({d.fig.X(x1), d.fig.Y(y1), d.fig.X(x2), d.fig.Y(y2)});
    };
    const bool heel = v.B_Kakato != 0.0;
    const double xBT = double(v.B0) + v.Tatekabe_FrontBatter + v.Tatekabe_TopT;
    const double xB = double(v.B0) + v.Tatekabe_BottomT;
    const double stemX = xB - d.cA;  // the stem bar's line at the slab

    // 1. The stem bar, and the heel bar with it as an L.
    if (heel) {
        bar(xBT - d.cA, 0.04, stemX, d.yF + d.cC);
        bar(stemX, d.yH + d.cC, double(v.B0) + v.Tatekabe_BottomT + v.B_Kakato - 0.06, d.yU - v.Kakato_EndT + d.cC);
    } else {
        bar(xBT - d.cA, 0.04, stemX, d.yU - d.cE);
    }

    // 2. The toe bar on its tension face; on the bottom face the stem bar's line continues down
    // to it.
    if (v.B0 != 0.0) {
        if (toeMainOnTop(v)) {
            bar(stemX, d.yF + d.cE, 0.06, d.yU - v.Tsumasaki_EndT + d.cE);
        } else {
            bar(stemX, d.yU - d.cE, 0.06, d.yU - d.cE);
            bar(stemX, d.yH + d.cA, stemX, d.yU - d.cE);
        }
    }

    // 3. The key bar behind the key's front face.
    if (v.H0 != 0.0) bar(double(v.B1) + d.cG, d.yU - d.cG, double(v.B1) + d.cG, d.yU + v.H0 - d.cG);

    // 8. The haunch bar, from near the stem bar to the foot of the haunch at the heel bar's
    // level. Without a heel the heel top has no fall.
    if (v.Hanchi_W != 0.0 || v.Hanchi_H != 0.0) {
        const double height = double(v.H) + v.Tachiagari_H;
        if (height == 0.0) {
            b.haunchFault = drawingFault(FaultCause::ZeroDivisor, "Haikinzu_S",
                                         "擁壁の高さが 0 のため、ハンチの鉄筋を描けません。\n見え高、根入れ、立ち上がり高を見直してください。");
            return b;
        }
        const double fall = heel ? v.Hanchi_W * (double(v.Teiban_T) - v.Kakato_EndT) / v.B_Kakato : 0.0;
        const Point p1 = d.P(stemX - v.Tatekabe_BackBatter * (double(v.Hanchi_H) + v.Teiban_T - 0.2) / height,
                             d.yH - v.Hanchi_H + 0.03);
        const Point p2 = d.P(xB + v.Hanchi_W - 0.02, d.yH + d.cC + fall);
        b.haunch = Segment{p1.x, p1.y, p2.x, p2.y};
    }
    return b;
}

std::optional<Fault> haikinzu::drawSingle(PrintCursor& out, const PageInput& in, TextRoom& room, std::size_t* struck) {
    const DesignVariables& v = in.v;
    LabelPlacer put(out, room);
    const StruckTold tell(put, struck);
    const Drawing d(v);
    const bool heel = v.B_Kakato != 0.0;
    const bool toe = v.B0 != 0.0;
    const bool key = v.H0 != 0.0;
    const bool top = toeMainOnTop(v);
    const double xBT = double(v.B0) + v.Tatekabe_FrontBatter + v.Tatekabe_TopT;

    // 1. to 3. The stem and heel bars, the toe bar, the key bar: lines of the wall.
    const BarLines bars = singleBars(d);
    drawWall(out, bars.bars);

    // 4. The stem: one label, or A above a zone mark at half height and B below it.
    std::vector<LabelRow> stem;
    {
        const double lean = double(v.Tatekabe_BottomT) - (double(v.Tatekabe_TopT) + v.Tatekabe_FrontBatter);
        auto point = [&](double f) { return d.P(xBT + f * lean - d.cA, f * (d.yF + 0.04)); };
        const std::vector<std::string> b = mainLabel(v.Tekkin_Name_B, v.Kankaku_Design_B, v.Kaburi_A);
        if (v.Tekkin_Name_B == v.Tekkin_Name_A && v.Kankaku_Design_A == v.Kankaku_Design_B) {
            stem = {label(point(1.0 / 2), {{2000, 0}}, {500, -200}, b)};
        } else {
            stem = {zoneMark(point(1.0 / 2), {-100, 0}),
                    label(point(1.0 / 4), {{2000, 0}}, {500, -200},
                          mainLabel(v.Tekkin_Name_A, v.Kankaku_Design_A, v.Kaburi_A)),
                    label(point(3.0 / 4), {{2000, 0}}, {500, -200}, b)};
        }
    }
    const StemAndHeel placedLabels =
        placeStemAndHeel(put, room, stem, heel ? heelTopRows(d) : std::vector<LabelRow>{});
    draw(out, placedLabels.stem);

    // 5. to 7. The heel, the toe on its tension face, the key.
    if (heel) draw(out, placedLabels.heel);
    // The key's label takes its place before the toe's, which print before it: a key under the
    // toe stands among the toe's labels below the base, and its leader, held at its bar, has no
    // other way down, while the toe's labels can give way along theirs.
    const std::vector<LabelRow> keyRows = key ? put.placed(std::vector<LabelRow>{keyFrontRow(d)}) : std::vector<LabelRow>{};
    if (toe) put(toeMainRows(d, top));
    draw(out, keyRows);

    // 8. The haunch bar, labelled with the stem's designation at 300 with a cover of 60.
    if (v.Hanchi_W != 0.0 || v.Hanchi_H != 0.0) {
        if (bars.haunchFault) return bars.haunchFault;
        const Point q = drawHaunchBar(out, *bars.haunch);
        // Its leader is drawn from the corner: down to Q, then along under the text, which it
        // runs under whole.
        const std::string& name = v.Tekkin_Name_A.empty() ? v.Tekkin_Name_B : v.Tekkin_Name_A;
        const double L0 = d.fig.Y(d.yh) - 800.0;
        LabelRow row;
        row.leader = {q, {q.x, L0}, {q.x + 1550, L0}};
        row.hasText = true;
        row.text = {q.x + 50, L0 - 200};
        row.items = {name, "-300@(60)"};
        row.sideways = 1.0;  // off the stem's back face, towards the heel
        row.anyHeight = true;
        const LabelRow r = underlined(row, out.FontSize());
        const Point by = put.place(r);
        const double L = L0 + by.y;
        const double corner = q.x + by.x;
        const double end = r.leader.back().x + by.x;
        out.Line(corner, L, q.x, q.y);
        out.Line(corner, L, end, L);
        out.ownLines({{corner, L, q.x, q.y}, {corner, L, end, L}});
        at(out, r.text.x + by.x, L - 200, name, "-300@(60)");
    }
    return std::nullopt;
}

}  // namespace didu::pages
