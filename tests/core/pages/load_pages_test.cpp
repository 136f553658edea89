// The load pages: the shape and self-weight page (KEIJYOU, JIJYUU) and the load summary of the
// earth-pressure page (LoadSummary at the offsets of loadPageOffsets), recorded for the example
// walls as the print image (11.25 pt) and the printer (11 pt) draw them and compared with their
// goldens; then their values to the digits of the worked walls, and what they do with divisors of 0,
// ΣW = 0, steep slopes, large surcharges and wide bases.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/wall/danmem1_wall_calculation.h"
#include "example_walls.h"
#include "golden.h"
#include "pages/form4_doatu_load_summary.h"
#include "pages/form4_jijyuu_self_weight.h"
#include "pages/form4_keijyou_wall_shape.h"
#include "pages/kit.h"
#include "record_page.h"
#include "recording_checks.h"

namespace didu::testing {
namespace {

using namespace didu::pages;

// --- the recordings

std::optional<Fault> shapePage(PrintCursor& out, const PageInput& in) {
    if (auto f = KEIJYOU(out, in)) return f;
    return JIJYUU(out, in);
}

// The summary as the earth-pressure page draws it: at the offsets of the page.
std::optional<Fault> summaryPage(PrintCursor& out, const PageInput& in) {
    const PageOffsets p = loadPageOffsets(in.options, in.v.Delta_CalcFlag);
    in.v.PrintOffsetY1 = p.y1;
    in.v.PrintOffsetY2 = p.y2;
    return LoadSummary(out, in);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// A wall of the examples, calculated, with the options of its windows.
struct Wall {
    DesignVariables v;
    DanmemInput in;
    PageOptions o;
    PageInput page() { return PageInput{v, o, in, {}}; }
};

using Build = std::function<void(DesignVariables&, DanmemInput&, PageOptions&)>;

Wall calculated(const Build& build) {
    Wall w;
    w.o.route = Route::Building;
    w.o.ka = KaMode::Typed;
    w.in.SectionNo = "2";
    w.in.Youheki_Kigou = "L-1";
    build(w.v, w.in, w.o);
    w.o.loadCase = w.in.loadCase;
    w.o.method = w.in.seismicMethod;
    w.o.route = w.in.route;
    const auto f = danmem1::run(w.v, w.in);
    EXPECT_FALSE(f.has_value()) << (f ? f->message : "");
    return w;
}

struct GoldenCase {
    const char* name;
    Build build;
};

const std::vector<GoldenCase>& goldenCases() {
    static const std::vector<GoldenCase> cases = {
        {"haunched", [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::hauchedWall(v, in); }},
        {"plain", [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::plainWall(v, in); }},
        {"plain_seismic_inertia",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::plainWallSeismicInertia(v, in); }},
        // Seismic earth pressure (①) with KA and δ computed: the friction-angle block lowers the
        // summary by 2000.
        {"seismic_method1_computed",
         [](DesignVariables& v, DanmemInput& in, PageOptions& o) {
             walltest::hauchedWall(v, in);
             in.loadCase = LoadCase::Seismic;
             in.seismicMethod = SeismicMethod::K1;
             v.Kh = 0.2;
             v.KA = 0.512;
             v.Delta_CalcFlag = 1;
             o.ka = KaMode::Computed;
         }},
        // No heel and a vertical back face: A_5 reset, the back surcharge row keeps its label.
        {"no_heel_vertical_back",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.B_Kakato = 0.0;
             in.Tatekabe_TopT = 0.35;
         }},
        // A sloped fill (β 20°) over a long heel (3 m): the long slope line, ⑥ and the slope
        // dimensions.
        {"sloped_long_heel",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.B_Kakato = 3.0;
             v.Beta = 20.0;
         }},
        {"keyed", [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::haunchedWallWithKey(v, in); }},
        {"fence_normal",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.chk_F = Check::Ticked;
             in.Fence_H = 1.2;
         }},
        // The fence still ticked in the seismic case, its height emptied by the window.
        {"fence_seismic",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.loadCase = LoadCase::Seismic;
             in.seismicMethod = SeismicMethod::K1;
             v.Kh = 0.2;
             in.chk_F = Check::Ticked;
             in.Fence_H = 0.0;
         }},
        // The road route under its inertia method with seismic earth pressure (D1), KA
        // computed, the surcharge inertia included.
        {"road_route",
         [](DesignVariables& v, DanmemInput& in, PageOptions& o) {
             walltest::plainWall(v, in);
             in.route = Route::Road;
             in.loadCase = LoadCase::Seismic;
             in.seismicMethod = SeismicMethod::D1;
             in.Form21_chk1 = Check::Ticked;
             v.Kh = 0.2;
             v.y_JyousaiHaimen = 3.1;
             o.ka = KaMode::Computed;
         }},
        // KA typed with the 5 kN/m2 deduction.
        {"typed_deduction",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.chk1 = Check::Ticked;
         }},
    };
    return cases;
}

TEST(LoadPagesGolden, ShapeAndSummaryOfTheExampleWalls) {
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        for (const auto& [suffix, size] : {std::pair{"image", 11.25}, std::pair{"print", 11.0}}) {
            Wall w = calculated(c.build);
            std::optional<Fault> fault;
            const std::string shape = joined(recordPage(shapePage, w.page(), &fault, size));
            EXPECT_FALSE(fault.has_value());
            EXPECT_TRUE(matchesGolden(std::string("report/shape_") + c.name + "_" + suffix + ".txt", shape));
            const std::string summary = joined(recordPage(summaryPage, w.page(), &fault, size));
            EXPECT_FALSE(fault.has_value());
            EXPECT_TRUE(matchesGolden(std::string("report/load_summary_") + c.name + "_" + suffix + ".txt", summary));
            EXPECT_EQ(shape.find("inf"), std::string::npos);
            EXPECT_EQ(shape.find("nan"), std::string::npos);
            EXPECT_EQ(summary.find("inf"), std::string::npos);
            EXPECT_EQ(summary.find("nan"), std::string::npos);
        }
    }
}


// --- the recording read back: operations with their positions and items

struct Op {
    std::string kind;  // Print, Line, FontSize, DrawStyle, CurrentX, CurrentY, ...
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<std::string> items;
    std::string text() const {
        std::string s;
        for (const std::string& i : items) s += i;
        return s;
    }
};

std::vector<Op> parse(const std::vector<std::string>& recording) {
    std::vector<Op> ops;
    for (const std::string& l : recording) {
        Op op;
        op.kind = l.substr(0, l.find(' '));
        if (op.kind == "Print") {
            std::sscanf(l.c_str(), "Print (%lf, %lf)", &op.x1, &op.y1);
            for (std::size_t q = l.find(" \""); q != std::string::npos;) {
                const std::size_t e = l.find("\"", q + 2);
                op.items.push_back(l.substr(q + 2, e - q - 2));
                q = l.find(" \"", e + 1);
            }
        } else if (op.kind == "Line") {
            std::sscanf(l.c_str(), "Line (%lf, %lf)-(%lf, %lf)", &op.x1, &op.y1, &op.x2, &op.y2);
        } else if (op.kind == "FontSize" || op.kind == "CurrentX" || op.kind == "CurrentY") {
            op.x1 = std::stod(l.substr(l.find(' ') + 1));
        } else if (l.find(' ') != std::string::npos) {
            op.items.push_back(l.substr(l.find(' ') + 1));
        }
        ops.push_back(op);
    }
    return ops;
}

std::vector<Op> record(std::optional<Fault> (*page)(PrintCursor&, const PageInput&), Wall& w,
                       std::optional<Fault>* fault = nullptr) {
    return parse(recordPage(page, w.page(), fault));
}

// The text printed at (x, y), "(nothing)" when no print stands there.
std::string textAt(const std::vector<Op>& ops, double x, double y) {
    for (const Op& op : ops)
        if (op.kind == "Print" && std::fabs(op.x1 - x) < 0.01 && std::fabs(op.y1 - y) < 0.01) return op.text();
    return "(nothing)";
}

bool lineAt(const std::vector<Op>& ops, double x1, double y1, double x2, double y2) {
    return std::any_of(ops.begin(), ops.end(), [&](const Op& op) {
        return op.kind == "Line" && std::fabs(op.x1 - x1) < 0.01 && std::fabs(op.y1 - y1) < 0.01 &&
               std::fabs(op.x2 - x2) < 0.01 && std::fabs(op.y2 - y2) < 0.01;
    });
}

// The figure's transform, as the shape page forms it.
struct Frame {
    double scale;
    double X(double x, double n = 0.0) const { return x * 1000.0 / scale + 2850.0 + n; }
    double Y(double y, double n = 0.0) const { return y * 1000.0 / scale + 2600.0 + n; }
};

// A value printed at (x, y) that agrees with a worked value to the digits the worked value
// shows (within half a unit of its last digit).
::testing::AssertionResult agrees(const std::vector<Op>& ops, double x, double y, const std::string& worked) {
    const std::string t = textAt(ops, x, y);
    const std::size_t point = worked.find('.');
    const int digits = point == std::string::npos ? 0 : static_cast<int>(worked.size() - point - 1);
    const double tolerance = 0.5 * std::pow(10.0, -digits) + 1e-9;
    if (t != "(nothing)" && std::fabs(std::stod(t) - std::stod(worked)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << x << ", " << y << "): \"" << t << "\", worked " << worked;
}

// --- exact values

// Row ① prints one formula set: the rectangle for a stem as thick at its top as at its root
// (upright or leaning: a leaning stem also has a batter, and the trapezoid's two lines would
// stand on the rectangle), the trapezoid with the block under it for a battered stem that
// tapers.
TEST(LoadPagesValues, RowOnePrintsOneFormula) {
    struct Case {
        const char* name;
        double top, root, frontBatter;
        const char *rectangle, *trapezoid, *block;
    };
    const Case cases[] = {
        {"upright, one thickness", 0.3, 0.3, 0.0, "0.300×3.200", "(nothing)", "(nothing)"},
        {"leaning, one thickness", 0.3, 0.3, 0.1, "0.300×3.200", "(nothing)", "(nothing)"},
        {"tapering, battered", 0.2, 0.35, 0.1, "(nothing)", "2.850×(0.200＋0.350)/2", "＋0.350×0.350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.Tatekabe_TopT = c.top;
            in.Tatekabe_BottomT = c.root;
            in.Tatekabe_FrontBatter = c.frontBatter;
            in.Tachiagari_H = 0.2;
            in.H_Mie = 2.4;
            in.H_Neire = 0.6;
        });
        const auto ops = record(shapePage, w);
        EXPECT_EQ(textAt(ops, 2100, 9650), c.rectangle);
        EXPECT_EQ(textAt(ops, 2100, 9550), c.trapezoid);
        EXPECT_EQ(textAt(ops, 3150, 9750), c.block);
        EXPECT_EQ(textAt(ops, 4700, 9650), "＝");
        if (c.top == c.root) {
            EXPECT_EQ(textAt(ops, 5050, 9650), "0.9600");
        }
    }
}

TEST(LoadPagesValues, LabelsAndDimensions) {
    Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.B_Kakato = 1.5;
    });
    const auto ops = record(shapePage, w);
    const auto has = [&](const std::string& t) {
        return std::any_of(ops.begin(), ops.end(), [&](const Op& op) { return op.kind == "Print" && op.text() == t; });
    };
    EXPECT_TRUE(has("上載荷重 10.0kN/m2"));
    EXPECT_TRUE(has("1,500"));   // the heel
    EXPECT_TRUE(has("2,350"));   // the base: 0.5 + 0.35 + 1.5
    EXPECT_TRUE(has("                背面上載荷重･･･W=10.00×1.650=16.500kN/m"));
}

// The scale: S = Tachiagari_H + H + Fence_H above 1 m is drawn 10000/3 twips high, below at
// Zu_Scale 0.3.
TEST(LoadPagesValues, TheFigureScale) {
    struct Case {
        double H;
        double scale;
        double drawn;  // the left dimension line from the stem top to the base bottom
    };
    for (const Case& c : {Case{0.9, 0.3, 3000}, Case{1.0, 0.3, 10000.0 / 3.0}, Case{2.0, 0.6, 10000.0 / 3.0}}) {
        SCOPED_TRACE(c.H);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.H_Mie = c.H - 0.6;
            in.H_Neire = 0.6;
            in.B_Kakato = 0.5;
            in.B0 = 0.3;
            in.Tatekabe_BottomT = 0.2;
            in.Teiban_T = in.Kakato_EndT = in.Tsumasaki_EndT = 0.2;
        });
        const auto ops = record(shapePage, w);
        EXPECT_FLOAT_EQ(w.v.Zu_Scale, static_cast<float>(c.scale));
        EXPECT_TRUE(lineAt(ops, 1350, 2600, 1350, static_cast<float>(2600 + c.drawn)));
    }
}

// Parts 2.101 and 2.102: the self-weight table and the summary to the worked digits.
TEST(LoadPagesValues, TheWorkedWalls) {
    {
        Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::hauchedWall(v, in); });
        const auto ops = record(shapePage, w);
        EXPECT_TRUE(agrees(ops, 5050, 9650, "1.4450"));
        EXPECT_TRUE(agrees(ops, 5050, 10150, "0.7200"));
        EXPECT_TRUE(agrees(ops, 5050, 10650, "0.2400"));
        EXPECT_TRUE(agrees(ops, 5050, 11150, "0.0200"));
        EXPECT_TRUE(agrees(ops, 5050, 11650, "6.3371"));
        EXPECT_TRUE(agrees(ops, 5050, 12150, "0.3323"));
        EXPECT_TRUE(agrees(ops, 5050, 12650, "0.2409"));
        EXPECT_TRUE(agrees(ops, 7700, 9650, "0.806"));
        EXPECT_TRUE(agrees(ops, 7700, 10650, "0.313"));
        EXPECT_TRUE(agrees(ops, 6700, 13150, "183.80"));
        EXPECT_TRUE(agrees(ops, 9200, 13150, "298.53"));
        EXPECT_EQ(textAt(ops, 0, 7350), "                   地表面と水平面とのなす角度 β=10.00ﾟ");
    }
    {
        // Normal case, KA typed: the summary 3500 higher.
        Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::plainWall(v, in); });
        const auto ops = record(summaryPage, w);
        const double o = -3500;
        EXPECT_EQ(textAt(ops, 0, 9000 + o), "            ４）荷重の集計");
        EXPECT_TRUE(agrees(ops, 3300, 10400 + o, "123.89"));
        EXPECT_TRUE(agrees(ops, 3400, 10800 + o, "10.353"));
        EXPECT_TRUE(agrees(ops, 4700, 10800 + o, "28.446"));
        EXPECT_EQ(textAt(ops, 6200, 10800 + o), "2.450");
        EXPECT_TRUE(agrees(ops, 3500, 11200 + o, "3.7109"));
        EXPECT_TRUE(agrees(ops, 4700, 11200 + o, "10.196"));
        EXPECT_EQ(textAt(ops, 3400, 11600 + o), "17.5000");
        EXPECT_EQ(textAt(ops, 6200, 11600 + o), "1.575");
        EXPECT_TRUE(agrees(ops, 3300, 12800 + o, "155.46"));
        EXPECT_TRUE(agrees(ops, 4700, 12800 + o, "38.642"));
        EXPECT_TRUE(agrees(ops, 9900, 12800 + o, "45.197"));
        // The inertia cells of the normal case are dashes, 500 twips long.
        EXPECT_TRUE(lineAt(ops, 4800, 10500 + o, 5300, 10500 + o));
        EXPECT_EQ(w.v.PrintOffsetY1, 0);
        EXPECT_EQ(w.v.PrintOffsetY2, 0);
    }
    {
        // Seismic ② with Kh 0.2, KA typed: 3100 higher.
        Wall w = calculated(
            [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::plainWallSeismicInertia(v, in); });
        const auto shape = record(shapePage, w);
        EXPECT_TRUE(agrees(shape, 8400, 9650, "1.401"));
        EXPECT_EQ(textAt(shape, 8400, 10150), "0.175");
        EXPECT_EQ(textAt(shape, 8400, 12650), "0.475");
        EXPECT_TRUE(agrees(shape, 10300, 13150, "178.44"));
        const auto ops = record(summaryPage, w);
        const double o = -3100;
        EXPECT_EQ(textAt(ops, 0, 9200 + o), "            ４）荷重の集計（水平力＝慣性力＋常時土圧）");
        EXPECT_TRUE(agrees(ops, 9900, 10400 + o, "35.687"));
        EXPECT_TRUE(agrees(ops, 4700, 12800 + o, "63.42"));
        EXPECT_TRUE(agrees(ops, 9900, 12800 + o, "80.885"));
        // The Kh product of the self-weight: floor(W·10000·Kh + 0.5)/10000.
        const double kh = std::floor(static_cast<double>(w.v.SumW) * 10000.0 * 0.2f + 0.5) / 10000.0;
        EXPECT_EQ(textAt(ops, 4700, 10400 + o), Format(kh, "0.0000"));
    }
}

// The back surcharge's row wherever the surcharge counts in ΣV. The plain wall under a
// projection 0.3, with a front batter 1.25 and a heel 1.1: the stem's top back corner stands
// exactly over the heel end, and the fill surface meets the back face 1.1 × 0.3 / 3.05 =
// 0.10820 from it. W = 15 × 0.10820 = 1.6230 at x = 1.95 − 0.10820 / 2 = 1.896, W·x = 3.0770;
// in the seismic case with the surcharge's inertia at 3.4, Kh·W = 0.3246 and Kh·W·y = 1.1036.
TEST(LoadPagesValues, TheBackSurchargeRowOverTheHeelEnd) {
    struct Case {
        const char* name;
        bool seismic;
        double offset;                    // of the summary on the earth-pressure page
        std::vector<std::string> cells;   // the row's printed texts, left to right
    };
    const Case cases[] = {
        {"normal", false, -3500, {"背面上載荷重", "1.6230", "1.896", "3.0770"}},
        {"seismic, surcharge inertia", true, -3100, {"背面上載荷重", "1.6230", "0.3246", "1.896", "3.400", "3.0770", "1.1036"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall w = calculated([&c](DesignVariables& v, DanmemInput& in, PageOptions&) {
            if (c.seismic) {
                walltest::plainWallSeismicInertia(v, in);
                in.Form21_chk1 = Check::Ticked;
                v.y_JyousaiHaimen = 3.4;
            } else {
                walltest::plainWall(v, in);
            }
            in.Tachiagari_H = 0.3;
            in.Tatekabe_FrontBatter = 1.25;
            in.B_Kakato = 1.1;
            in.q_Haimen = 15.0;
        });
        std::vector<std::string> row;
        for (const Op& op : record(summaryPage, w))
            if (op.kind == "Print" && std::fabs(op.y1 - (11600 + c.offset)) < 0.01) row.push_back(op.text());
        EXPECT_EQ(row, c.cells);
    }
}

// The offsets of the earth-pressure page, case by case.
TEST(LoadPagesValues, TheOffsetsOfTheEarthPressurePage) {
    struct Case {
        const char* name;
        LoadCase lc;
        KaMode ka;
        SeismicMethod m;
        int flag;
        int y1, y2;
    };
    const Case cases[] = {
        {"normal, typed", LoadCase::Normal, KaMode::Typed, SeismicMethod::None, 0, 0, -3500},
        {"normal, computed", LoadCase::Normal, KaMode::Computed, SeismicMethod::None, 0, 0, 0},
        {"②, typed, δ typed", LoadCase::Seismic, KaMode::Typed, SeismicMethod::K2, 0, 0, -3100},
        {"②, typed, δ computed", LoadCase::Seismic, KaMode::Typed, SeismicMethod::K2, 1, 2600, -3100},
        {"②, computed, δ typed", LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2, 0, 0, -600},
        {"②, computed, δ computed", LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2, 1, 2600, -600},
        {"①, computed, δ typed", LoadCase::Seismic, KaMode::Computed, SeismicMethod::K1, 0, 0, 0},
        {"①, computed, δ computed", LoadCase::Seismic, KaMode::Computed, SeismicMethod::K1, 1, 2000, 0},
        {"D1, computed, δ computed", LoadCase::Seismic, KaMode::Computed, SeismicMethod::D1, 1, 2000, 0},
        {"①, typed", LoadCase::Seismic, KaMode::Typed, SeismicMethod::K1, 1, 2000, -3500},
        {"②, neither KA option, δ computed", LoadCase::Seismic, KaMode::None, SeismicMethod::K2, 1, 2000, 0},
        {"normal, neither KA option", LoadCase::Normal, KaMode::None, SeismicMethod::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PageOptions o;
        o.loadCase = c.lc;
        o.ka = c.ka;
        o.method = c.m;
        const PageOffsets p = loadPageOffsets(o, c.flag);
        EXPECT_EQ(p.y1, c.y1) << c.name;
        EXPECT_EQ(p.y2, c.y2) << c.name;
    }
}

// --- texts off the wall's lines

// The shape page recorded with its figure and its lines of the wall and its loads marked.
std::string markedShapePage(Wall& w) {
    RecordingSurface rec;
    rec.markWallLines(true);
    PrintCursor out(rec, 11.0);
    EXPECT_FALSE(shapePage(out, w.page()).has_value());
    out.closeFigure();
    return rec.text();
}

std::vector<Op> opsOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string l;
    for (char c : text) {
        if (c != '\n') {
            l += c;
        } else {
            lines.push_back(l);
            l.clear();
        }
    }
    return parse(lines);
}

const Op* printOf(const std::vector<Op>& ops, const std::string& text) {
    for (const Op& op : ops)
        if (op.kind == "Print" && op.text() == text) return &op;
    return nullptr;
}

// Walls whose texts stood on the outline, the ground or a surcharge block (the haunch height on
// the heel's top face, ② and ③ on the base's bottom edge, ⑦ on the toe's top face, ① on the
// faces of a thin stem, a short heel end's thickness over its dimension line): no text's ground
// hides a line of the wall and its loads, no figure text is crossed by a visible line, and no
// two values stand closer than a blank.
TEST(LoadPagesTextsOffTheWall, NoTextStandsOnALineOfTheWall) {
    struct Case {
        const char* name;
        Build build;
    };
    const Case cases[] = {
        {"haunched", [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::hauchedWall(v, in); }},
        {"plain", [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::plainWall(v, in); }},
        {"fence",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.chk_F = Check::Ticked;
             in.Fence_H = 1.2;
         }},
        {"stem 190 mm thick",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.Tatekabe_TopT = in.Tatekabe_BottomT = 0.19;
         }},
        {"sloped long heel",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.B_Kakato = 3.0;
             v.Beta = 20.0;
         }},
        {"tall wall on a narrow base",
         [](DesignVariables& v, DanmemInput& in, PageOptions&) {
             walltest::plainWall(v, in);
             in.H_Mie = 4.4;
             in.B_Kakato = 0.6;
             in.B0 = 0.3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall w = calculated(c.build);
        const std::string rec = markedShapePage(w);
        EXPECT_NE(rec.find(" wall\n"), std::string::npos);
        for (const std::string& h : hiddenWallLines(rec)) ADD_FAILURE() << h;
        for (const std::string& v : valuesTooClose(rec)) ADD_FAILURE() << v;
        for (const std::string& x : crossedFigureTexts(rec).crossed) ADD_FAILURE() << x;
    }
}

// A stem thinner than "①": the number stands left of the stem's front face at its own height,
// with a level leader from beside it to the middle of the stem; a stem that holds it keeps it
// on its area, without a leader.
TEST(LoadPagesTextsOffTheWall, AThinStemsNumberStandsBesideItWithALeader) {
    struct Case {
        double thickness;
        bool beside;
    };
    for (const Case c : {Case{0.19, true}, Case{0.5, false}}) {
        SCOPED_TRACE(c.thickness);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.Tatekabe_TopT = in.Tatekabe_BottomT = c.thickness;
        });
        const std::vector<Op> ops = opsOf(markedShapePage(w));
        const Frame f{w.v.Zu_Scale};
        const double front = f.X(0.5), back = f.X(0.5 + c.thickness);
        const Op* one = printOf(ops, "①");
        ASSERT_NE(one, nullptr);
        const PageBox box = TextRoom::boxOf(one->x1, one->y1, "①", 9);
        const double mid = (box.top + box.bottom) / 2.0;
        const bool leader = lineAt(ops, box.right + 20.0, mid, (front + back) / 2.0, mid);
        EXPECT_EQ(leader, c.beside);
        if (c.beside) {
            // Beside the front face, 100 twips off it, at ①'s own height (half the exposed height).
            EXPECT_NEAR(box.right, front - 100.0, 0.01);
            EXPECT_NEAR(one->y1, f.Y(2.5 / 2.0, -50), 0.01);
        } else {
            EXPECT_GT(box.left, front + 15.0);
            EXPECT_LT(box.right, back - 15.0);
        }
    }
}

// The level line that starts at (x, y), a leader; nothing when there is none.
const Op* levelLineFrom(const std::vector<Op>& ops, double x, double y) {
    const auto l = std::find_if(ops.begin(), ops.end(), [&](const Op& op) {
        return op.kind == "Line" && std::fabs(op.x1 - x) < 0.01 && std::fabs(op.y1 - y) < 0.01 && op.y2 == op.y1;
    });
    return l == ops.end() ? nullptr : &*l;
}

// An area number that moves keeps its middle within its own area, not only within the area's
// rectangle: ① in a stem whose back face leans far stands between its faces or beside the
// front face with a leader, never on the fill beyond the back face where it would read with ⑤; ⑤ over a wall with no heel, whose fill is
// a sliver over the battered back face, stands right of the heel end with a level leader into
// the sliver.
TEST(LoadPagesTextsOffTheWall, AnAreaNumberStaysWithinItsArea) {
    Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.H_Mie = 5.0;
        in.H_Neire = 1.0;
        in.Tatekabe_TopT = 0.15;
        in.Tatekabe_BottomT = 0.5;
        in.Teiban_T = in.Kakato_EndT = 0.3;
        in.B_Kakato = 0.8;
        in.B0 = 0.9;
    });
    {
        const std::vector<Op> ops = opsOf(markedShapePage(w));
        const Frame f{w.v.Zu_Scale};
        const Op* one = printOf(ops, "①");
        ASSERT_NE(one, nullptr);
        const PageBox box = TextRoom::boxOf(one->x1, one->y1, "①", 9);
        const double mid = (box.top + box.bottom) / 2.0;
        // The back face from (X(0.9 + 0.15), Y(0)) down to (X(0.9 + 0.5), Y(6.0 - 0.3)).
        const double back = f.X(1.05) + (f.X(1.4) - f.X(1.05)) * (mid - f.Y(0)) / (f.Y(5.7) - f.Y(0));
        EXPECT_LT((box.left + box.right) / 2.0, back);
        // Within the stem, or beside its front face with its leader level into the stem.
        if (box.right < f.X(0.9)) {
            const Op* leader = levelLineFrom(ops, box.right + 20.0, mid);
            ASSERT_NE(leader, nullptr);
            EXPECT_GT(leader->x2, f.X(0.9));
            EXPECT_LT(leader->x2, back);
        }
    }
    Wall noHeel = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.H_Mie = 4.5;
        in.H_Neire = 0.7;
        in.Tatekabe_TopT = 0.2;
        in.Tatekabe_BottomT = 0.3;
        in.B_Kakato = 0.0;
        in.B0 = 0.0;
        in.q_Haimen = 0.0;
    });
    const std::vector<Op> ops = opsOf(markedShapePage(noHeel));
    const Frame f{noHeel.v.Zu_Scale};
    const Op* five = printOf(ops, "⑤");
    ASSERT_NE(five, nullptr);
    const PageBox box = TextRoom::boxOf(five->x1, five->y1, "⑤", 9);
    const double heelEnd = f.X(0.3);
    EXPECT_NEAR(box.left, heelEnd + 100.0, 500.0);
    EXPECT_GT(box.left, heelEnd + 15.0);
    // Its leader, level from 20 left of the number into the fill between the back face and X(B).
    const Op* leader = levelLineFrom(ops, box.left - 20.0, (box.top + box.bottom) / 2.0);
    ASSERT_NE(leader, nullptr);
    EXPECT_LT(leader->x2, heelEnd);
    EXPECT_GT(leader->x2, f.X(0.2));
}

// A height value taller than its short dimension line stands beside it, on the line's outer
// side (a thin heel end's thickness right of its line at X(B) + 900); one that leaves its line
// showing keeps its place across it.
TEST(LoadPagesTextsOffTheWall, AValueTallerThanItsDimensionLineStandsBesideIt) {
    struct Case {
        double heelEnd;
        bool beside;
    };
    // At this scale (H 3.1 m in 10000/3 twips) 0.15 m is 161 twips, less than the value's 180
    // and 15 above and below; 0.45 m is 484.
    for (const Case c : {Case{0.15, true}, Case{0.45, false}}) {
        SCOPED_TRACE(c.heelEnd);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.Kakato_EndT = c.heelEnd;
        });
        const std::vector<Op> ops = record(shapePage, w);
        const Frame f{w.v.Zu_Scale};
        const Op* dk = printOf(ops, c.heelEnd == 0.15 ? "150" : "450");
        ASSERT_NE(dk, nullptr);
        const double line = f.X(w.v.B, 900);
        const double y = f.Y(3.1 - c.heelEnd / 2.0, -75);
        EXPECT_NEAR(dk->x1, c.beside ? line + 20.0 : f.X(w.v.B, 700), 0.01);
        EXPECT_NEAR(dk->y1, y, 0.01);
    }
}

// The front surcharge's caption and value are one label: wherever the room moves them, the
// value stays where it stands to the caption (50 right and 150 below with a heel over 0.5 m,
// 800 right on the caption's line with a short heel on the front ground), also where the
// surcharge block (10 twips per kN/m2) rises over their own places; neither is crossed by a line.
TEST(LoadPagesTextsOffTheWall, TheFrontSurchargesValueStaysWithItsCaption) {
    struct Case {
        const char* name;
        bool haunched;
        double q, heel;
        double dx, dy;
    };
    const Case cases[] = {
        {"plain, 20", false, 20.0, 1.6, 50.0, 150.0},  {"plain, 100", false, 100.0, 1.6, 50.0, 150.0},
        {"haunched, 20", true, 20.0, 1.8, 50.0, 150.0}, {"haunched, 100", true, 100.0, 1.8, 50.0, 150.0},
        {"short heel, 40", false, 40.0, 0.4, 800.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            if (c.haunched) {
                walltest::hauchedWall(v, in);
            } else {
                walltest::plainWall(v, in);
            }
            in.q_Zenmen = c.q;
            in.B_Kakato = c.heel;
        });
        const std::string rec = markedShapePage(w);
        const std::vector<Op> ops = opsOf(rec);
        const Op* caption = printOf(ops, "上載荷重 ");
        char value[32];
        std::snprintf(value, sizeof value, "%.1fkN/m2", c.q);
        const Op* number = printOf(ops, value);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->x1 - caption->x1, c.dx, 0.01);
        EXPECT_NEAR(number->y1 - caption->y1, c.dy, 0.01);
        for (const std::string& x : crossedFigureTexts(rec).crossed)
            EXPECT_EQ(x.find("kN/m2"), std::string::npos) << x;
    }
}

// The back surcharge label stays over its block (from the stem's back face to the block's far
// end or the heel end) where the slope leaves it a place there; on a steeper fill, whose slope
// runs through every such place below the figure's top, it leaves the block for the nearest
// free place rather than be struck, within 2,500 twips of its own place.
TEST(LoadPagesTextsOffTheWall, TheBackSurchargeLabelStaysOverItsBlockUnlessTheSlopeStrikesIt) {
    struct Case {
        double beta, heel, fill;
        bool over;
    };
    for (const Case c : {Case{10.0, 3.0, 2.5, true}, Case{20.0, 3.0, 2.5, false}, Case{35.0, 2.3, 3.1, false},
                         Case{30.0, 0.8, 2.5, false}}) {
        SCOPED_TRACE(c.beta);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            v.Beta = c.beta;
            in.B_Kakato = c.heel;
            in.H_Mie = c.fill;
        });
        const std::string rec = markedShapePage(w);
        const std::vector<Op> ops = opsOf(rec);
        const Op* label = printOf(ops, "上載荷重 10.0kN/m2");
        ASSERT_NE(label, nullptr);
        const Frame f{w.v.Zu_Scale};
        // No projection: the stem's back face meets the fill at its top, 0.7 m from the toe end;
        // the label's own place is 100 twips right of it, 200 above the block's far end.
        const double stem = f.X(0.7);
        const double ownY = std::max(2600.0 - (100.0 + 1200.0 * std::tan(c.beta * PI / 180.0)) - 200.0, 1800.0);
        const bool over = label->x1 >= stem - 0.01 && label->x1 <= std::min(stem + 1200.0, f.X(w.v.B)) + 0.01;
        EXPECT_EQ(over, c.over) << label->x1;
        EXPECT_LE(std::hypot(label->x1 - (stem + 100.0), label->y1 - ownY), TextRoom::kFarthestText + 0.01);
        for (const std::string& x : textsStruck(rec)) ADD_FAILURE() << x;
    }
}

// ⑦ over a layer of soil thinner than the number, under a front surcharge whose block covers
// the ground over it: ⑦ stands beside the soil with a leader that ends in it, runs through no
// other area and crosses no line of the figure but the soil's own outline; no number is struck
// by a wall line, and the figure keeps its scale.
TEST(LoadPagesTextsOffTheWall, TheSoilsNumberOverAThinLayerLeadsIntoItAcrossItsOutlineAlone) {
    struct Case {
        double embedment, q;
    };
    for (const Case c : {Case{0.40, 10.0}, Case{0.42, 20.0}, Case{0.45, 30.0}}) {
        SCOPED_TRACE(c.embedment);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.H_Neire = c.embedment;
            in.q_Zenmen = c.q;
        });
        const std::string rec = markedShapePage(w);
        bool led = false;
        for (const RecordedPage& p : recordedPages(rec))
            for (const RecordedText& t : p.texts)
                if (t.text == "⑦") led = !t.own.empty();
        EXPECT_TRUE(led);
        for (const std::string& x : leadersAstray(rec)) ADD_FAILURE() << x;
        for (const std::string& x : areaNumbersOffTheirArea(rec)) ADD_FAILURE() << x;
        for (const std::string& x : textsStruck(rec)) ADD_FAILURE() << x;
        // Not crowded: the figure stands at the scale of its drawn height (no projection, no
        // fence: H over 10000/3 twips).
        EXPECT_FLOAT_EQ(w.v.Zu_Scale, Single(w.v.H * 3.0 / 10.0));
    }
}

// ④ on a haunch whose slope leaves it no place off the lines stands right of the slope, with a
// leader from beside it to the haunch's centroid; no area number is crossed by a line.
TEST(LoadPagesTextsOffTheWall, TheHaunchsNumberStandsBesideItWithALeader) {
    Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::hauchedWall(v, in); });
    const std::string rec = markedShapePage(w);
    const std::vector<Op> ops = opsOf(rec);
    const Op* four = printOf(ops, "④");
    ASSERT_NE(four, nullptr);
    const Frame f{w.v.Zu_Scale};
    // The haunch: 0.2 by 0.2 on the stem's back face at 1.05 m from the toe end, on the base top.
    const double xP = f.X(1.05), xH = f.X(1.25);
    const double yP = f.Y(w.v.Tachiagari_H + w.v.H_Haimendo), yh = f.Y(w.v.Tachiagari_H + w.v.H_Haimendo - 0.2);
    const PageBox box = TextRoom::boxOf(four->x1, four->y1, "④", 9);
    EXPECT_GT(box.left, xP + (xH - xP) * (box.bottom - yh) / (yP - yh));
    EXPECT_LT(box.bottom, yP);
    EXPECT_TRUE(lineAt(ops, box.left - 20.0, (box.top + box.bottom) / 2.0, (2.0 * xP + xH) / 3.0, (yh + 2.0 * yP) / 3.0));
    for (const std::string& x : crossedFigureTexts(rec).crossed) ADD_FAILURE() << x;
}

// --- divisors, ΣW = 0, slopes, surcharge blocks and wide bases

// A fence height that cancels the stem height (the wall calculation lets it pass): the slope
// line needs xV, whose divisor is 0. The page ends there with the wall's wording; what was
// drawn stays, the slope is not drawn.
TEST(LoadPagesLimits, AStemCancelledByTheFenceEndsTheShapePage) {
    Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.chk_F = Check::Ticked;
        in.Fence_H = -2.75;  // H_Haimendo 2.75, no projection
    });
    std::optional<Fault> fault;
    const auto ops = record(shapePage, w, &fault);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->quantity, "xV");
    EXPECT_NE(fault->message.find("フェンスの高さ"), std::string::npos);
    ASSERT_FALSE(ops.empty());
    // The outline and the fence were drawn, at 11 pt; nothing after group B.
    EXPECT_EQ(ops.back().text(), "フェンス荷重 1kN/m");
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const Op& op) { return op.kind == "FontSize"; }));
}

// T + H = 0 (xU of the labels): the page ends in the labels, at 9 pt; the caller puts the
// size back (the page chain's own test).
TEST(LoadPagesLimits, AZeroHeightToTheStemTopEndsTheLabels) {
    Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.Tachiagari_H = -3.1;  // H 3.1
    });
    std::optional<Fault> fault;
    const auto ops = record(shapePage, w, &fault);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->quantity, "xU");
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const Op& op) { return op.kind == "FontSize" && op.x1 == 9; }));
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const Op& op) { return op.text() == "上載荷重 10.0kN/m2"; }));
}

// ΣW = 0: the centroid lines print their operands and "－"; the summary's arms of the
// self-weight are dashes, V and V·x the rounded totals, and both pages complete.
TEST(LoadPagesLimits, ZeroSelfWeight) {
    Wall w = calculated(
        [](DesignVariables& v, DanmemInput& in, PageOptions&) { walltest::plainWallSeismicInertia(v, in); });
    w.v.SumW = 0.0;
    std::optional<Fault> fault;
    const auto shape = record(shapePage, w, &fault);
    EXPECT_FALSE(fault.has_value());
    EXPECT_EQ(textAt(shape, 1850, 13900), "重心 ｘ=ΣW･x/ΣW=" + Format(round3(w.v.SumWx), "0.000") + "/0.000=－m");
    const bool yLine = std::any_of(shape.begin(), shape.end(), [&](const Op& op) {
        return op.text() == "　　 ｙ=ΣW･y/ΣW=" + Format(round3(w.v.SumWy), "0.000") + "/0.000=－m";
    });
    EXPECT_TRUE(yLine);
    const auto ops = record(summaryPage, w, &fault);
    EXPECT_FALSE(fault.has_value());
    const double o = -3100;
    EXPECT_EQ(textAt(ops, 3500, 10400 + o), "0.0000");
    EXPECT_TRUE(lineAt(ops, 6100, 10500 + o, 6600, 10500 + o));
    EXPECT_TRUE(lineAt(ops, 7400, 10500 + o, 7900, 10500 + o));
    const double vx = round4(w.v.SumWx);
    EXPECT_EQ(textAt(ops, columnX(8700, vx, 3), 10400 + o), Format(vx, "0.0000"));
    EXPECT_FALSE(textAt(ops, 1900, 12800 + o).empty());
}

// Steep slopes: nothing of the figure rises above y 1800, the load heading's line, on a wall
// whose slope stays within the frame (a short heel under a projection); the short slope line
// turns with the angle up to 60° and takes the angle itself from there, and both it and the
// surcharge block are cut back at 1800.
TEST(LoadPagesLimits, SteepSlopesStayBelowTheHeading) {
    for (double beta : {59.0, 61.0, -70.0}) {
        SCOPED_TRACE("β " + std::to_string(beta));
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.B_Kakato = 0.3;
            in.Tachiagari_H = 0.5;
            v.Beta = beta;
        });
        std::optional<Fault> fault;
        const auto ops = record(shapePage, w, &fault);
        EXPECT_FALSE(fault.has_value());
        int prints = 0;
        bool atTop = false;
        for (const Op& op : ops) {
            if (op.kind == "Line") {
                EXPECT_GE(op.y1, 1800.0);
                EXPECT_GE(op.y2, 1800.0);
                atTop = atTop || op.y1 == 1800.0 || op.y2 == 1800.0;
            }
            // The five blank lines and the three headings stand above the figure.
            if (op.kind == "Print" && ++prints > 8) {
                EXPECT_GE(op.y1, 1800.0) << op.text();
            }
        }
        // Upwards, the slope and the block reach the top and are cut there.
        EXPECT_EQ(atTop, beta > 0);
    }
}

// The long slope line over a long heel: the fill's rise over the heel fits under the heading
// (the figure is drawn smaller for it), and beyond the heel end the line is cut at 1800 along
// itself.
TEST(LoadPagesLimits, TheLongSlopeLineIsCutAtTheHeading) {
    Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.B_Kakato = 3.0;
        v.Beta = 40.0;
    });
    const auto ops = record(shapePage, w);
    const Frame f{w.v.Zu_Scale};
    const double x1 = f.X(0.7), y1 = 2600;  // the back face at the fill surface (no projection)
    const double x2 = f.X(w.v.B, 900);
    const double t = std::tan(40.0 * 3.14159 / 180.0);
    const double y2 = y1 - w.v.Haimen_TopL * t * 1000.0 / w.v.Zu_Scale - 800.0 * t;
    const double xCut = x1 + (x2 - x1) * (1800.0 - y1) / (y2 - y1);
    EXPECT_TRUE(lineAt(ops, x1, y1, xCut, 1800.0));
    EXPECT_GT(xCut, f.X(w.v.B));
    EXPECT_GT(w.v.Zu_Scale, Single(3.1 * 3 / 10));
}

// β set beyond the windows' range: a right angle and beyond draw a figure that ends (the page
// completes, with nothing that is not a number; the floating-point traps of the test program
// catch an overflow). A fill falling away that steeply (−90°, and 1000° as −80°) drops below
// the heel end: the calculation refuses it naming the heel length, before any page.
TEST(LoadPagesLimits, AnySlopeAngleCompletesThePage) {
    for (double beta : {-90.0, 1000.0}) {
        SCOPED_TRACE(beta);
        DesignVariables v;
        DanmemInput in;
        walltest::plainWall(v, in);
        v.Beta = beta;
        const std::optional<Fault> f = danmem1::run(v, in);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->cause, FaultCause::FillBelowHeelEnd);
        EXPECT_EQ(f->control, "Form4.Text12");
    }
    for (double beta : {90.0, 270.0}) {
        SCOPED_TRACE(beta);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            v.Beta = beta;
        });
        std::optional<Fault> fault;
        const std::string page = joined(recordPage(shapePage, w.page(), &fault));
        EXPECT_FALSE(fault.has_value());
        EXPECT_NE(page.find("２）上載荷重"), std::string::npos);
        EXPECT_EQ(page.find("inf"), std::string::npos);
        EXPECT_EQ(page.find("nan"), std::string::npos);
    }
}

// A surcharge of 200 kN/m2: the block is drawn 500 twips high and the label stands on it.
TEST(LoadPagesLimits, ALargeSurchargeBlockIsCapped) {
    Wall w = calculated([](DesignVariables& v, DanmemInput& in, PageOptions&) {
        walltest::plainWall(v, in);
        in.q_Haimen = 200.0;
        in.q_Zenmen = 200.0;
    });
    const auto ops = record(shapePage, w);
    const Frame f{w.v.Zu_Scale};
    // plainWall: no fence, no projection, β 0; the back face at the fill surface is xT.
    const double xW = f.X(0.5 + 0.2), yS = 2600;
    EXPECT_TRUE(lineAt(ops, xW, yS - 500, f.X(0.7, 1200), yS - 500));
    EXPECT_TRUE(lineAt(ops, xW, yS, xW, yS - 500));
    // 10 twips right of its own place, a quarter-width blank off the stem-top width beside it.
    EXPECT_EQ(textAt(ops, xW + 110, yS - 500 - 200), "上載荷重 200.0kN/m2");
    // The toe block too.
    const double yG = f.Y(2.5);
    EXPECT_TRUE(lineAt(ops, f.X(0.5, -700), yG - 500, f.X(0.5), yG - 500));
}

// A 10 m base fits the page: the right-hand dimensions end by x 11200. Without a slope the
// base's width sets the scale; with one the fill's rise over the heel makes the figure
// smaller still.
TEST(LoadPagesLimits, AWideBaseFitsThePage) {
    for (double beta : {0.0, 10.0}) {
        SCOPED_TRACE(beta);
        Wall w = calculated([&](DesignVariables& v, DanmemInput& in, PageOptions&) {
            walltest::plainWall(v, in);
            in.B_Kakato = 9.15;  // B = 10
            v.Beta = beta;
        });
        const auto ops = record(shapePage, w);
        if (beta == 0.0) {
            EXPECT_FLOAT_EQ(w.v.Zu_Scale, 10.0f / 6.5f);
        } else {
            EXPECT_GT(w.v.Zu_Scale, 10.0f / 6.5f);
        }
        int prints = 0;
        for (const Op& op : ops) {
            if (op.kind == "Line") {
                EXPECT_LE(op.x1, 11200.0);
                EXPECT_LE(op.x2, 11200.0);
                EXPECT_GE(std::min(op.y1, op.y2), 1800.0);
            }
            if (op.kind == "Print") {
                EXPECT_LE(op.x1, 11200.0) << op.text();
                if (++prints > 8 && op.y1 < 7350.0) {
                    EXPECT_GE(op.y1, 1800.0) << op.text();
                }
            }
        }
    }
}

}  // namespace
}  // namespace didu::testing
