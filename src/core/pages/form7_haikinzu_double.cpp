// Form7.Haikinzu_D: the double layout of the reinforcement drawing, bars on both faces of every
// member, with their main-bar and distribution-bar labels.
#include "pages/form7_haikinzu.h"
#include "pages/form7_haikinzu_labels.h"

namespace didu::pages {

using namespace haikinzu;

namespace {

// The list position of the bar list of a location.
int listIndex(const PageInput& in, Location loc) { return in.section.row(loc).ListIndex; }

// What a distribution label follows: the list position of the governing bar list and the
// cover it shows.
struct Governing {
    int listIndex;
    Single cover;
};

}  // namespace

std::optional<Fault> Haikinzu_D(PrintCursor& out, const PageInput& in) {
    TextRoom room = frameRoom(in, out.FontSize());
    std::optional<Fault> fault = drawDouble(out, in, room);
    out.markEased(room.eased());
    // The end of the drawing's figure, which the frame opened.
    out.closeFigure();
    return fault;
}

BarLines haikinzu::doubleBars(const Drawing& d) {
    const DesignVariables& v = d.v;
    BarLines b;
    auto bar = [&](double x1, double y1, double x2, double y2) {
        b.bars.push_back({d.fig.X(x1), d.fig.Y(y1), d.fig.X(x2), d.fig.Y(y2)});
    };
    const bool heel = v.B_Kakato != 0.0;
    const double frontTopX = double(v.B0) + v.Tatekabe_FrontBatter + 0.04;   // the front bar's top
    const double frontFootX = double(v.B0) + 0.04;                          // and its foot
    const double backTopX = double(v.B0) + v.Tatekabe_FrontBatter + v.Tatekabe_TopT - d.cA;
    const double backFootX = double(v.B0) + v.Tatekabe_BottomT - d.cA;

    // 1. Stem and base.
    if (heel) {
        bar(frontTopX, 0.04, frontFootX, d.yU - d.cC);                                   // stem front face
        bar(backTopX, 0.04, backFootX, d.yU - d.cC);                                     // stem back face
        bar(frontFootX, d.yH + d.cC, double(v.B0) + v.Tatekabe_BottomT + v.B_Kakato - 0.06,
            d.yU - v.Kakato_EndT + d.cC);                                                // heel top face
        bar(v.B - 0.06, d.yU - v.Kakato_EndT + d.cC, v.B - 0.06, d.yU - d.cC);          // heel end
        bar(frontFootX, d.yU - d.cC, v.B - 0.06, d.yU - d.cC);                          // base bottom face
    } else {
        const double backFootY = d.yU - d.cE;
        bar(frontTopX, 0.04, frontFootX, backFootY);  // stem front face
        bar(backTopX, 0.04, backFootX, backFootY);    // stem back face
        // The slab's top bar ends where it meets the stem's back bar.
        const double level = d.yF + d.cE;
        const double height = backFootY - 0.04;
        if (height == 0.0) {
            b.fault = drawingFault(FaultCause::ZeroDivisor, "Haikinzu_D",
                                   "たて壁の高さがないため、略配筋図の鉄筋を描けません。");
            return b;
        }
        const double meet = backTopX + (backFootX - backTopX) * (level - 0.04) / height;
        bar(frontFootX, level, meet, level);  // slab top face at the stem
    }

    // 2. The toe.
    if (v.B0 != 0.0) {
        bar(frontFootX, d.yF + d.cE, 0.06, d.yU - v.Tsumasaki_EndT + d.cE);            // toe top face
        bar(0.06, d.yU - v.Tsumasaki_EndT + d.cE, 0.06, d.yU - d.cE);                 // toe end
        bar(heel ? frontFootX : backFootX, d.yU - d.cE, 0.06, d.yU - d.cE);           // toe bottom face
    }

    // 3. The key: a U at the key's cover on its three faces.
    if (v.H0 != 0.0) {
        const double front = double(v.B1) + d.cG;
        const double back = double(v.B1) + v.D_Tokki - d.cG;
        const double top = d.yU - d.cG;
        const double bottom = d.yU + v.H0 - d.cG;
        bar(front, top, front, bottom);
        bar(back, top, back, bottom);
        bar(front, bottom, back, bottom);
    }

    // 9. The haunch bar, across the corner.
    if (v.Hanchi_W != 0.0 || v.Hanchi_H != 0.0) {
        const double legs = double(v.Hanchi_H) + v.Teiban_T;
        if (legs == 0.0) {
            b.haunchFault = drawingFault(FaultCause::ZeroDivisor, "Haikinzu_D",
                                         "ハンチ高と底版厚の和が 0 のため、ハンチの鉄筋を描けません。\nハンチ高、底版厚を見直してください。");
            return b;
        }
        const double ratio = (double(v.H) + v.Tachiagari_H) / legs;
        if (ratio == 0.0) {
            b.haunchFault = drawingFault(FaultCause::ZeroDivisor, "Haikinzu_D",
                                         "擁壁の高さが 0 のため、ハンチの鉄筋を描けません。\n見え高、根入れ、立ち上がり高を見直してください。");
            return b;
        }
        const double w = (double(v.B0) + v.Tatekabe_BottomT + v.Hanchi_W) - (double(v.B0) + v.Tatekabe_FrontBatter + 0.04);
        const Point p1 = d.P(double(v.B0) + 0.04 + v.Tatekabe_FrontBatter / ratio,
                             ((double(v.H_Haimendo) - v.Hanchi_H) + v.Tachiagari_H) - w / 3);
        const Point p2 = d.P(double(v.B0) + v.Tatekabe_BottomT + v.Hanchi_W + w / 3, d.yU - d.cC);
        b.haunch = Segment{p1.x, p1.y, p2.x, p2.y};
    }
    return b;
}

std::optional<Fault> haikinzu::drawDouble(PrintCursor& out, const PageInput& in, TextRoom& room, std::size_t* struck) {
    const DesignVariables& v = in.v;
    LabelPlacer put(out, room);
    const StruckTold tell(put, struck);
    const Drawing d(v);
    const bool heel = v.B_Kakato != 0.0;
    const bool toe = v.B0 != 0.0;
    const bool key = v.H0 != 0.0;
    const double frontTopX = double(v.B0) + v.Tatekabe_FrontBatter + 0.04;   // the front bar's top
    const double frontFootX = double(v.B0) + 0.04;                          // and its foot
    const double backTopX = double(v.B0) + v.Tatekabe_FrontBatter + v.Tatekabe_TopT - d.cA;

    // 1. to 3. The bars of stem and base, the toe and the key: lines of the wall.
    const BarLines bars = doubleBars(d);
    drawWall(out, bars.bars);
    if (bars.fault) return bars.fault;

    // 4. The stem's front face: its distribution label, "(40)".
    {
        const int list = listIndex(in, v.Tekkin_Name_A.empty() ? Location::B : Location::A);
        const Point q = d.P((frontTopX + frontFootX) / 2, (d.yF + 0.04) / 2);
        const std::string literal = distributionLiteral(list);
        put(label(q, {{-2000, 0}}, {-1950, -200},
                  literal.empty() ? std::vector<std::string>{} : std::vector<std::string>{literal, "(40)"}));
    }

    // 5. The stem's back face: one label, or A above a zone mark at a third and B below it.
    std::vector<LabelRow> stemBack;
    {
        const double lean = double(v.Tatekabe_BottomT) - (double(v.Tatekabe_TopT) + v.Tatekabe_FrontBatter);
        auto point = [&](double f) { return d.P(backTopX + f * lean, f * (d.yF + 0.04)); };
        const std::vector<std::string> b = mainLabel(v.Tekkin_Name_B, v.Kankaku_Design_B, v.Kaburi_A);
        if (v.Tekkin_Name_B == v.Tekkin_Name_A && v.Kankaku_Design_A == v.Kankaku_Design_B) {
            stemBack = {label(point(1.0 / 2), {{2000, 0}}, {500, -200}, b)};
        } else {
            stemBack = {zoneMark(point(1.0 / 3), {-100, 0}),
                        label(point(1.0 / 6), {{2000, 0}}, {500, -200},
                              mainLabel(v.Tekkin_Name_A, v.Kankaku_Design_A, v.Kaburi_A)),
                        label(point(2.0 / 3), {{2000, 0}}, {500, -200}, b)};
        }
    }
    const StemAndHeel placedLabels =
        placeStemAndHeel(put, room, stemBack, heel ? heelTopRows(d) : std::vector<LabelRow>{});
    draw(out, placedLabels.stem);

    // The distribution bars under the heel and in the haunch follow D's bars, or C's.
    const Governing heelBottom = v.Tekkin_Name_D.empty() ? Governing{listIndex(in, Location::C), v.Kaburi_C}
                                                         : Governing{listIndex(in, Location::D), v.Kaburi_D};

    // 6. The heel's top face, then the base's bottom face under the heel.
    if (heel) {
        draw(out, placedLabels.heel);
        const std::vector<std::string> items = distributionLabel(heelBottom.listIndex, heelBottom.cover);
        const double y = d.yU - d.cC;
        if (!key) {
            put(label(d.P(d.xh, y), {{0, 1000}, {1550, 1000}}, {100, 800}, items));
        } else if (toSingle(double(v.B1) + v.D_Tokki) <
                   toSingle(double(v.B0) + v.Tatekabe_BottomT + v.B_Kakato / 2)) {
            // The key ends before the heel's middle: between the key and the heel end.
            put(label(d.P(((double(v.B1) + v.B) + v.D_Tokki) / 2, y), {{0, 1000}, {1550, 1000}}, {150, 800}, items));
        } else {
            // Between the stem and the key, turned towards the toe.
            put(label(d.P(((double(v.Tatekabe_BottomT) + v.B0) + v.B1) / 2, y), {{0, 1000}, {-1550, 1000}},
                      {-1450, 800}, items));
        }
    }

    // 8. The key: the main label on its front face, the distribution label on its back face.
    // They take their places before the toe's labels, which print before them: a key under the
    // toe stands among the toe's labels below the base, and its leaders, held at its bars, have
    // no other way down, while the toe's labels can give way along theirs.
    std::vector<LabelRow> keyRows;
    if (key) {
        const double yk = ((d.yU + v.H0 - 0.06) + (d.yU - 0.06)) / 2;
        keyRows = put.placed({keyFrontRow(d),
                              label(d.P(double(v.B1) + v.D_Tokki - d.cG, yk), {{500, 1250}, {2050, 1250}}, {550, 1050},
                                    distributionLabel(listIndex(in, Location::G), v.Kaburi_G))});
    }

    // 7. The toe: the main bars' face by the toe moments, the distribution label on the other.
    if (toe) {
        const bool top = toeMainOnTop(v);
        const Governing g = v.Kankaku_Design_F != 0.0 && !v.Tekkin_Name_F.empty()
                                ? Governing{listIndex(in, Location::F), v.Kaburi_F}
                                : Governing{listIndex(in, Location::E), v.Kaburi_E};
        LabelRow other = toeSingleRow(d, !top, distributionLabel(g.listIndex, g.cover));
        if (!top) put(other);
        put(toeMainRows(d, top));
        if (top) put(other);
    }
    draw(out, keyRows);

    // 9. The haunch bar, across the corner, and its label.
    if (v.Hanchi_W != 0.0 || v.Hanchi_H != 0.0) {
        if (bars.haunchFault) return bars.haunchFault;
        const Point q = drawHaunchBar(out, *bars.haunch);
        const double L = d.fig.Y(d.yh) - 800.0;
        LabelRow r;
        r.leader = {q, {q.x, L}, {q.x + 1200, L}};
        r.hasText = true;
        r.text = {q.x + 50, L - 200};
        r.items = distributionLabel(heelBottom.listIndex, heelBottom.cover);
        r.sideways = 1.0;  // off the stem's back face, towards the heel
        r.anyHeight = true;
        put(r);
    }
    return std::nullopt;
}

}  // namespace didu::pages
