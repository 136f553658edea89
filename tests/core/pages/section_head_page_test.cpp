// The first page of the member-section chapter (Form7.HAIKIN): goldens of the page after the
// real Open of the project-file fixtures, the scales of the load figure, the reaction shapes
// and tables, the fixed rows of the coefficient's derivation, and the page's refusals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../app/app_fixture.h"
#include "golden.h"
#include "model/numbers.h"
#include "pages/form7_haikin_head.h"
#include "pages/kit.h"
#include "pages/metrics.h"
#include "pages/recording_surface.h"
#include "record_page.h"
#include "recording_checks.h"
#include "report/output/page_input.h"
#include "report/output/page_table.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

using pages::HAIKIN;
using pages::PageInput;

class SectionHeadPageTest : public AppTest {
protected:
    // Open of a fixture of tests/data/rcy/in through the File menu, as the user opens it.
    void open(const std::string& fixture) {
        const std::filesystem::path p = std::filesystem::path(DIDU_TEST_DATA) / "rcy" / "in" / (fixture + ".rcy");
        script().expectOpenDialog(p.string());
        ui.chooseMenu(app.MDIForm1().Men_FOpn);
        ASSERT_EQ(script().verify(), "") << fixture;
    }

    // The page as the print run draws it (11 pt), or as the print image does (a cleared
    // picture at 11.25 pt), through the page table.
    std::string drawn(double startSize) {
        RecordingSurface rec;
        PrintCursor out(rec, startSize);
        if (startSize == 11.0) out.setFontSize(11);
        else out.Cls();
        Desktop::EventScope scope(app.desktop());
        EXPECT_FALSE(drawPage(app, out, ReportPage::Haikin).has_value());
        return rec.text();
    }

    // The design variables of the opened fixture, to be changed for one case, and the page
    // input over them.
    DesignVariables v;
    PageInput input() {
        PageInput base = readPageInput(app);
        v = app.vars();
        return PageInput{v, base.options, base.danmem, base.section};
    }
    std::vector<std::string> record(const PageInput& in, std::optional<Fault>* fault = nullptr) {
        return recordPage(&HAIKIN, in, fault);
    }
};

// The reaction lines of the text under the figure.
std::vector<std::string> reactionLines(const std::vector<std::string>& recording) {
    std::vector<std::string> out;
    for (const std::string& l : printedLines(recording))
        if (l.rfind("            V", 0) == 0) out.push_back(l);
    return out;
}

// The y values of an operation of the recording: the y of CurrentY, of a Print, both of a Line.
std::vector<double> ysOf(const std::string& op) {
    std::vector<double> ys;
    if (op.rfind("CurrentY ", 0) == 0) {
        ys.push_back(std::stod(op.substr(9)));
    } else if (op.rfind("Print (", 0) == 0 || op.rfind("Line (", 0) == 0) {
        for (std::size_t at = op.find(", "); at != std::string::npos && at < op.find('"'); at = op.find(", ", at + 1))
            ys.push_back(std::stod(op.substr(at + 2)));
    }
    return ys;
}

TEST_F(SectionHeadPageTest, Goldens) {
    const char* fixtures[] = {
        "normal_key_fence_coulomb",  // heel and toe 1 m or longer, key, fence, haunch, Coulomb
        "seismic_method2_inertia",  // seismic ②, surcharge inertia, fill projection, Coulomb
        "seismic_method1_kae",      // seismic ①: θk and the KAE fraction
        "normal_short_heel_toe",    // heel and toe below 1 m
        "normal_no_heel",
        "normal_heel_0_8_no_toe",
        "normal_toe_triangle",      // e > 0 beyond the middle third
        "normal_heel_triangle",     // e < 0 beyond the middle third
        "normal_uniform_pressure",           // e exactly 0
        "normal_typed",           // the coefficient typed
        "normal_tan2",              // β, θ and δ 0: the tan² form
    };
    for (const char* f : fixtures) {
        SCOPED_TRACE(f);
        open(f);
        EXPECT_TRUE(matchesGolden(std::string("report/section_head_") + f + ".txt", drawn(11.0)));
        if (std::string(f) == "normal_key_fence_coulomb") {
            EXPECT_TRUE(matchesGolden(std::string("report/section_head_") + f + "_image.txt", drawn(11.25)));
        }
    }
}

TEST(SectionHeadPageScales, FigureScale) {
    struct Case {
        double S;
        const char* scale;
    };
    for (const Case& c : {Case{1.0, "0.3"}, Case{0.5, "0.3"}, Case{2.0, "0.6"}, Case{1.01, "0.303"}, Case{4.5, "1.35"}}) {
        SCOPED_TRACE(c.S);
        const Single s = pages::zuScale(c.S);
        EXPECT_EQ(Format(s, "0.0###"), c.scale);
        // A figure taller than 1 m is always 3333 twips high.
        if (c.S >= 1.0) {
            EXPECT_EQ(Format(Single(c.S * 1000 / s), "0"), "3333");
        }
    }
}

// The pressure table where the figure fits above the text at y 7500 (Yb 5033.33, a wall of 1 m
// or more), and the fitting scale (6300 − Yb) ÷ σmax where it does not or the table ends.
TEST(SectionHeadPageScales, PressureScale) {
    const double Yb = 1700 + 1000 / 0.3;
    struct Case {
        double sigma, Yb;
        const char* ps;
    };
    const Case cases[] = {
        {100, Yb, "10.0"},        {100.5, Yb, "2.01"},   {150, Yb, "3.0"},        {200, Yb, "4.0"},
        {201, Yb, "2.01"},      {300, Yb, "3.0"},        {500, Yb, "2.5"},
        // 600 by the table: 2.4, 1440 twips below the text; fitted.
        {600, Yb, "2.1111"},    {1000, Yb, "1.2667"},  {1500, Yb, "0.8444"},  {0, Yb, "0.0"},
        {-5, Yb, "0.0"},
        // A low wall keeps the table further up: Yb 3366.67.
        {700, 1700 + 500 / 0.3, "2.3333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma);
        EXPECT_EQ(Format(pages::zuPressScale(c.sigma, c.Yb), "0.0###"), c.ps);
    }
}

TEST(SectionHeadPageScales, ReactionCase) {
    using pages::ReactionCase;
    EXPECT_EQ(pages::reactionCase(0.5, 3.0), ReactionCase::TrapezoidToe);  // |e / B| = 1/6
    EXPECT_EQ(pages::reactionCase(-0.5, 3.0), ReactionCase::TrapezoidHeel);
    EXPECT_EQ(pages::reactionCase(0.0, 3.0), ReactionCase::TrapezoidToe);
    EXPECT_EQ(pages::reactionCase(0.5001, 3.0), ReactionCase::TriangleToe);
    EXPECT_EQ(pages::reactionCase(-0.5001, 3.0), ReactionCase::TriangleHeel);
}


// The labels of a reaction line in order: "V1 V6".
std::string labels(const std::string& line) {
    std::string out;
    for (std::size_t at = line.find('V'); at != std::string::npos; at = line.find('V', at + 1)) {
        if (at + 2 < line.size() && line[at + 2] == '=') {
            if (!out.empty()) out += ' ';
            out += line.substr(at, 2);
        }
    }
    return out;
}

// The Xn forms and the reaction tables: by the middle-third test (equality within), the heel
// and toe lengths against 0 and 1 m, and beyond the middle third the heel centre against Xn,
// Xn against the toe and, without a heel, the signs of V2 and V4. B is 3 m.
TEST_F(SectionHeadPageTest, ReactionTables) {
    open("normal_heel_1_0");
    struct Case {
        const char* what;
        double heel, toe, e, Xn, V2, V4;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"A: heel and toe 1 m or longer", 1.5, 1.0, 0.25, 4.5, 50, 60, {"V1 V6", "V4 V2 V5 V3"}},
        {"A: heel long, toe short", 1.5, 0.5, 0.25, 4.5, 50, 60, {"V1 V4 V2 V5 V3"}},
        {"A: heel short, toe long", 0.8, 1.0, 0.25, 4.5, 50, 60, {"V1 V6 V4 V2 V3"}},
        {"A: both short", 0.8, 0.5, 0.25, 4.5, 50, 60, {"V1 V4 V2 V3"}},
        {"A: heel of exactly 1 m, no toe", 1.0, 0.0, 0.25, 4.5, 50, 60, {"V1 V2 V5 V3"}},
        {"A: short heel, no toe", 0.8, 0.0, 0.25, 4.5, 50, 60, {"V1 V2 V3"}},
        {"A: no heel, toe of exactly 1 m", 0.0, 1.0, 0.25, 4.5, 50, 60, {"V1 V6 V4 V2"}},
        {"A: no heel, short toe", 0.0, 0.5, 0.25, 4.5, 50, 60, {"V1 V4 V2"}},
        {"A: neither", 0.0, 0.0, 0.25, 4.5, 50, 60, {}},
        {"A: |e / B| exactly 1/6", 1.5, 1.0, 0.5, 3.0, 50, 60, {"V1 V6", "V4 V2 V5 V3"}},
        {"A: heel side", 1.5, 1.0, -0.25, 4.5, 50, 60, {"V1 V6", "V4 V2 V5 V3"}},
        {"B: heel centre at Xn (c = B - h = Xn)", 1.5, 1.0, 0.75, 2.25, 50, 60, {"V1 V6 V4 V2"}},
        {"B: heel centre before Xn", 1.6, 1.0, 0.75, 2.25, 50, 60, {"V1 V6 V4 V2 V5"}},
        {"B: short toe, heel centre before Xn", 1.6, 0.5, 0.75, 2.25, 50, 60, {"V1 V4 V2 V5"}},
        {"B: short toe, heel centre beyond Xn", 1.5, 0.5, 0.75, 2.25, 50, 60, {"V1 V4 V2"}},
        {"B: Xn = B0 adds V1, V6", 0.5, 2.25, 0.75, 2.25, 50, 60, {"V1 V6 V4 V2", "V1 V6"}},
        {"B: no toe", 1.6, 0.0, 0.75, 2.25, 50, 60, {"V1 V2 V5"}},
        {"B: no toe, heel centre at Xn", 1.5, 0.0, 0.75, 2.25, 50, 60, {"V1 V2"}},
        {"B: no heel, V2 and V4 loaded", 0.0, 1.0, 0.75, 2.25, 10, 20, {"V1 V6 V4 V2"}},
        {"B: no heel, V2 unloaded", 0.0, 1.0, 0.75, 2.25, 0, 20, {"V1 V6 V4"}},
        {"B: no heel, both unloaded", 0.0, 1.0, 0.75, 2.25, -5, 0, {"V1 V6"}},
        {"B: no heel, only V2 loaded", 0.0, 1.0, 0.75, 2.25, 10, -5, {}},
        {"heel side beyond the middle third", 1.5, 1.0, -0.75, 2.25, 50, 60, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageInput in = input();
        v.B = 3.0;
        v.B_Kakato = c.heel;
        v.B0 = c.toe;
        v.e = c.e;
        v.Xn = c.Xn;
        v.V2 = c.V2;
        v.V4 = c.V4;
        const std::vector<std::string> rec = record(in);
        std::vector<std::string> got;
        for (const std::string& l : reactionLines(rec)) got.push_back(labels(l));
        EXPECT_EQ(got, c.lines);
        // The Xn form by the same test.
        const std::vector<std::string> text = printedLines(rec);
        const bool within = std::abs(c.e) <= 0.5;
        const std::string form = within ? "            Xn=(B/2)･[1＋{B/(6e)}]=(3.000/2)×[1＋{3.000/(6×"
                                        : "            Xn=3･{(B/2)-e}=3×{(3.000/2)-";
        EXPECT_NE(std::find_if(text.begin(), text.end(), [&](const std::string& l) { return l.rfind(form, 0) == 0; }),
                  text.end());
    }
}

// e exactly 0: the zero point at infinity; the Xn line ends "=∞", without a number or "m".
TEST_F(SectionHeadPageTest, UniformPressure) {
    open("normal_heel_1_0");
    const PageInput in = input();
    v.e = 0.0;
    v.Xn = 1.25;
    v.Xn_Unbounded = true;
    const std::vector<std::string> text = printedLines(record(in));
    const auto xn = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.rfind("            Xn=", 0) == 0; });
    ASSERT_NE(xn, text.end());
    EXPECT_EQ(*xn, std::string("            Xn=(B/2)･[1＋{B/(6e)}]=(") + Format(v.B, "0.000") + "/2)×[1＋{" + Format(v.B, "0.000") +
                       "/(6×0.000)}]=∞");
}

// The heel-side triangle: the sloping edge runs from the heel end at V3 to the zero point
// |Xn| before it; no base dimensions and no reaction labels.
TEST_F(SectionHeadPageTest, HeelSideTriangle) {
    open("normal_heel_1_0");
    const PageInput in = input();
    v.e = -0.6;  // B 2.35: beyond B/6
    v.Xn = 1.5;
    v.V1 = 0;
    v.V3 = v.Sigma_max;
    const std::vector<std::string> rec = record(in);
    const double Yb = Single((v.H + v.Tachiagari_H + v.Fence_H) * 1000 / v.Zu_Scale + 1700);
    auto X = [&](double x) { return Single(x * 1000 / v.Zu_Scale + 2850); };
    const std::string edge = std::string("Line (") + singleText(X(v.B).f()) + ", " + singleText(Single(Yb + v.Zu_PressScale * v.V3).f()) +
                             ")-(" + singleText(X(v.B - 1.5).f()) + ", " + singleText(Single(Yb).f()) + ")";
    EXPECT_NE(std::find(rec.begin(), rec.end(), edge), rec.end()) << edge;
    for (const char* label : {"\"V1\"", "\"V2\"", "\"V3\"", "\"V4\"", "\"V5\""})
        EXPECT_TRUE(std::none_of(rec.begin(), rec.end(), [&](const std::string& l) { return l.find(label) != std::string::npos; }))
            << label;
}

// Whatever the largest pressure, nothing of the figure reaches below y 7500, where the text
// under it starts.
TEST_F(SectionHeadPageTest, FigureAboveTheText) {
    open("normal_heel_1_0");
    for (double sigma : {100.0, 700.0, 1000.0, 1500.0}) {
        for (double e : {0.2, -0.2, 0.6}) {
            SCOPED_TRACE(sigma);
            SCOPED_TRACE(e);
            const PageInput in = input();
            v.Sigma_max = sigma;
            v.e = e;
            v.Xn = 1.5;
            v.V1 = v.V3 = v.V6 = sigma;
            const std::vector<std::string> rec = record(in);
            const auto text = std::find(rec.begin(), rec.end(), "CurrentY 7500");
            ASSERT_NE(text, rec.end());
            for (auto it = rec.begin(); it != text; ++it)
                for (double y : ysOf(*it)) EXPECT_LE(y, 7500.0) << *it;
        }
    }
}

// The box around the figure's lines and texts (each text over its width and line height by
// the metric model): every operation before the text under the figure, the heading line left
// out.
struct Extent {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
};
Extent figureExtent(const std::vector<std::string>& rec) {
    Extent e;
    double size = 11;
    auto add = [&](double x, double y) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    };
    for (const std::string& l : rec) {
        if (l == "CurrentY 7500") break;
        if (l.rfind("FontSize ", 0) == 0) size = std::stod(l.substr(9));
        double x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "Line (%lf, %lf)-(%lf, %lf)", &x1, &y1, &x2, &y2) == 4) {
            add(x1, y1);
            add(x2, y2);
        } else if (std::sscanf(l.c_str(), "Print (%lf, %lf)", &x1, &y1) == 2 && x1 != 0) {
            const std::string text = printedLines({l}).front();
            if (text.empty()) continue;
            add(x1, y1);
            add(x1 + pages::textWidth(text, size), y1 + pages::lineHeight(size));
        }
    }
    return e;
}

// A figure too wide or too tall for its part of the page: the figure scale grows until the
// heel end and the labels right of it reach the right edge of the tables (x 11200), the pressure scale shrinks
// until the load labels reach the heading line; each just so far, so the figure touches the
// edge it had run over. A figure that fits keeps both scales of the table.
TEST_F(SectionHeadPageTest, FigureFitsItsPartOfThePage) {
    open("normal_heel_1_0");
    {
        SCOPED_TRACE("fits");
        const PageInput in = input();
        const Extent e = figureExtent(record(in));
        EXPECT_EQ(v.Zu_Scale, pages::zuScale(static_cast<double>(v.Tachiagari_H) + v.H + v.Fence_H));
        EXPECT_GE(e.top, 1320.0);
        EXPECT_LE(e.right, 11200.0);
    }
    {
        SCOPED_TRACE("a 7 m heel");
        const PageInput in = input();
        v.B_Kakato = 7.0;
        v.B = static_cast<double>(v.B0) + v.Tatekabe_BottomT + v.B_Kakato;
        const Extent e = figureExtent(record(in));
        EXPECT_GT(v.Zu_Scale, pages::zuScale(static_cast<double>(v.Tachiagari_H) + v.H + v.Fence_H));
        EXPECT_LE(e.right, 11200.0);
        EXPECT_GT(e.right, 11199.0);
        EXPECT_GE(e.top, 1320.0);
        EXPECT_LE(e.bottom, 7500.0);
    }
    {
        SCOPED_TRACE("heavy slab loads");
        const PageInput in = input();
        v.W1 = v.W1 * 8;
        v.W2 = v.W2 * 9;
        const Extent e = figureExtent(record(in));
        EXPECT_GE(e.top, 1320.0);
        EXPECT_LT(e.top, 1321.0);
        EXPECT_LE(e.right, 11200.0);
    }
}

// A resultant outside the base: the pressure line stops at the base's edge, on the line it
// would have drawn; nothing of it lies beyond the base.
TEST_F(SectionHeadPageTest, PressureLineWithinTheBase) {
    open("normal_heel_1_0");
    struct Case {
        const char* what;
        double e, Xn;
    };
    for (const Case& c : {Case{"heel side, |Xn| beyond B", -1.5, 3.477}, Case{"toe side, Xn before the toe", 1.5, -0.8}}) {
        SCOPED_TRACE(c.what);
        const PageInput in = input();
        v.e = c.e;
        v.Xn = c.Xn;
        v.V1 = v.V3 = 50;
        const std::vector<std::string> rec = record(in);
        auto X = [&](double x) { return Single(x * 1000 / v.Zu_Scale + 2850).f(); };
        const double Yb = Single((v.H + v.Tachiagari_H + v.Fence_H) * 1000 / v.Zu_Scale + 1700).f();
        // The lines under the base: the reaction diagram and the base dimensions.
        int below = 0;
        for (const std::string& l : rec) {
            float x1, y1, x2, y2;
            if (std::sscanf(l.c_str(), "Line (%f, %f)-(%f, %f)", &x1, &y1, &x2, &y2) != 4) continue;
            if (!(std::max(y1, y2) > Yb)) continue;
            ++below;
            EXPECT_GE(std::min(x1, x2), X(0)) << l;
            EXPECT_LE(std::max(x1, x2), X(v.B)) << l;
        }
        EXPECT_GT(below, 0);
        if (c.e < 0) {
            // From the heel end at V3 to the toe end, at the height the line has there.
            const double ps = v.Zu_PressScale;
            const double y0 = Yb + ps * 50 * (1 - v.B / 3.477);
            const std::string start = std::string("Line (") + singleText(X(v.B)) + ", " + singleText(Single(Yb + ps * 50).f()) + ")-(" +
                                      singleText(X(0)) + ", ";
            const auto it = std::find_if(rec.begin(), rec.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
            ASSERT_NE(it, rec.end()) << start;
            double x1, y1, x2, y2;
            std::sscanf(it->c_str(), "Line (%lf, %lf)-(%lf, %lf)", &x1, &y1, &x2, &y2);
            EXPECT_NEAR(y2, y0, 0.01);
        }
    }
}

// The fixed rows of the derivation: 700 twips lower unless the three areas of the self-weight
// table are one; lower still where the text above runs past their first row. The offset is
// 0 after the page.
TEST_F(SectionHeadPageTest, CoefficientOffsets) {
    open("normal_key_fence_coulomb");
    struct Case {
        const char* what;
        double heel, toe, A3, y;
    };
    const Case cases[] = {
        {"areas one, short text", 0.0, 0.0, 1.0, 9700},
        {"areas differ, short text", 0.0, 0.0, 2.0, 10400},
        {"areas one, long text", 1.6, 1.2, 1.0, 9700},
        {"areas differ, long text", 1.6, 1.2, 2.0, 10400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageInput in = input();
        v.A_1 = v.A_2 = 1.0;
        v.A_3 = c.A3;
        v.B_Kakato = c.heel;
        v.B0 = c.toe;
        v.PrintOffsetY2 = 123;
        const std::vector<std::string> rec = record(in);
        EXPECT_EQ(v.PrintOffsetY2, 0);
        const auto head = std::find_if(rec.begin(), rec.end(), [](const std::string& l) {
            return l.find("\"主働土圧係数\"") != std::string::npos;
        });
        ASSERT_NE(head, rec.end());
        const auto theta = std::find_if(rec.begin(), rec.end(), [](const std::string& l) {
            return l.find("壁背面と鉛直面とのなす角度") != std::string::npos;
        });
        ASSERT_NE(theta, rec.end());
        // The text ends with the empty line after the angle θ.
        const double flowEnd = ysOf(*theta).front() + 2 * 220;
        const double y = ysOf(*head).front();
        EXPECT_EQ(y, std::max(c.y, flowEnd));
        if (c.heel == 0.0) {
            EXPECT_EQ(y, c.y);  // the short text leaves the rows where they stand
        } else if (c.A3 == 1.0) {
            EXPECT_GT(y, c.y);
        }
    }
}

// A toe-side triangle that ends on the toe or the stem (|Xn| at most B0 + stem width) shows
// "V6" and the toe halves once, where the other shapes put them; one that runs on does not
// (a toe below 1 m).
TEST_F(SectionHeadPageTest, ToeSideTriangleOnTheToe) {
    open("normal_heel_1_0");
    for (double xn : {0.85, 0.86}) {
        SCOPED_TRACE(xn);
        const PageInput in = input();
        v.B0 = 0.5;
        v.Tatekabe_BottomT = 0.35;
        v.e = 0.6;
        v.Xn = xn;
        v.V6 = 20.0;
        const std::vector<std::string> rec = record(in);
        const auto count = [&](const std::string& text) {
            return std::count_if(rec.begin(), rec.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_EQ(count("\"V6\""), xn == 0.85 ? 1 : 0);
        EXPECT_EQ(count("\"250\""), xn == 0.85 ? 2 : 0);  // B0 / 2 in millimetres
    }
}

// No text of the figure stands on a line of the wall and its loads (its box within 15 twips of
// one) and no ground hides one: the fixtures of the goldens, and loads so light that their
// lines lie on the slabs' top faces, where "W1" and "W3" stood on the toe's and heel's top.
TEST_F(SectionHeadPageTest, TextsKeepOffTheWall) {
    struct Case {
        const char* fixture;
        double slabLoad;  // 0: as the fixture has them
    } cases[] = {
        {"normal_key_fence_coulomb", 0}, {"seismic_method2_inertia", 0}, {"normal_short_heel_toe", 0},
        {"normal_no_heel", 0},           {"normal_heel_0_8_no_toe", 0},  {"normal_toe_triangle", 0},
        {"normal_heel_triangle", 0},     {"normal_uniform_pressure", 0}, {"normal_short_heel_toe", 1.0},
        {"normal_heel_1_0", 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        SCOPED_TRACE(c.slabLoad);
        open(c.fixture);
        const PageInput in = input();
        if (c.slabLoad != 0) v.W1 = v.W2 = v.W3 = v.W4 = c.slabLoad;
        RecordingSurface rec;
        rec.markWallLines(true);
        PrintCursor out(rec, 11.0);
        ASSERT_FALSE(HAIKIN(out, in).has_value());
        EXPECT_EQ(hiddenWallLines(rec.text()), std::vector<std::string>{});
        const RecordedPage page = recordedPages(rec.text()).front();
        int wall = 0, texts = 0;
        for (const RecordedLine& l : page.lines) wall += l.wall ? 1 : 0;
        EXPECT_GE(wall, 15);
        for (const RecordedText& t : page.texts) {
            if (!t.figure) continue;
            ++texts;
            for (const RecordedLine& l : page.lines)
                EXPECT_FALSE(l.wall && pages::crosses(l.s, pages::widened(t.box, 14.9))) << t.text << " on " << l.text;
        }
        EXPECT_GE(texts, 4);
    }
}

// The two halves of a short toe (230 mm under a toe-side triangle that ends on it) stand a
// half-width blank of 9 pt apart, so that they do not read as "115115": the second moved along
// its dimension line to the right, to the nearest step that keeps the blank.
TEST_F(SectionHeadPageTest, ShortToeHalvesKeepABlank) {
    open("normal_heel_1_0");
    const PageInput in = input();
    v.B0 = 0.23;
    v.B = static_cast<double>(v.B0) + v.Tatekabe_BottomT + v.B_Kakato;
    v.e = 1.0;
    v.Xn = 0.5;
    // The triangle's ordinates: 100 kN/m2 at the toe end, none beyond the zero point.
    v.Sigma_max = v.V1 = 100.0;
    v.V6 = 77.0;
    v.V4 = 54.0;
    v.V2 = v.V3 = v.V5 = 0.0;
    std::vector<std::string> halves;
    for (const std::string& l : recordPage(&HAIKIN, in))
        if (l.find("\"115\"") != std::string::npos && l.rfind("Print (", 0) == 0) halves.push_back(l);
    ASSERT_EQ(halves.size(), 2u);
    double x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(halves[0].c_str(), "Print (%lf, %lf)", &x1, &y1), 2);
    ASSERT_EQ(std::sscanf(halves[1].c_str(), "Print (%lf, %lf)", &x2, &y2), 2);
    const pages::Figure fig{v.Zu_Scale, 2850.0, 1700.0};
    const double R = static_cast<double>(fig.Y(static_cast<double>(v.Tachiagari_H) + v.H + v.Fence_H)) +
                     v.Zu_PressScale * v.V1;
    // Side by side on their line's height: the first moves left off "V6" above it (down, it
    // would stand on a line of the diagram), the second keeps its place; a blank and more apart.
    EXPECT_NEAR(x1, double(fig.X(0.23 / 4)) - 150 - 210, 0.01);
    EXPECT_NEAR(y2, R + 400, 0.01);
    EXPECT_EQ(y1, y2);
    const double blank = pages::textWidth(" ", 9);
    EXPECT_EQ(blank, 90.0);
    const double apart = x2 - (x1 + pages::textWidth("115", 9));
    EXPECT_GE(apart, blank);
}

// A height taller than its dimension line (a slab 100 mm thick on a wall drawn at 0.9 m per
// 1000 twips: 111 twips of line for a value 180 twips high) stands beside the line, left of
// it, so that the line shows; the heights that fit keep their places on their lines.
TEST_F(SectionHeadPageTest, HeightTallerThanItsLineStandsBeside) {
    open("normal_heel_1_0");
    const PageInput in = input();
    v.Teiban_T = 0.1;
    v.H_Haimendo = static_cast<double>(v.H) - 0.1;
    const std::vector<std::string> rec = recordPage(&HAIKIN, in);
    const pages::Figure fig{v.Zu_Scale, 2850.0, 1700.0};
    const double d2 = static_cast<double>(v.Fence_H) + v.Tachiagari_H, d3 = d2 + v.H_Haimendo;
    ASSERT_LT(double(fig.Y(d2 + v.H)) - fig.Y(d3), 180.0);
    auto printAt = [&](const std::string& text) {
        for (const std::string& l : rec)
            if (l.rfind("Print (", 0) == 0 && l.ends_with(" \"" + text + "\"")) return l;
        return std::string();
    };
    double x, y;
    ASSERT_EQ(std::sscanf(printAt("100").c_str(), "Print (%lf, %lf)", &x, &y), 2);
    EXPECT_NEAR(y, double(fig.Y(d3 + 0.05)) - 50, 0.01);  // its own height
    EXPECT_LE(x + pages::textWidth("100", 9), 2100.0 - 15.0);      // clear of the line at x 2100
    EXPECT_GT(x + pages::textWidth("100", 9), 2100.0 - 25.0);      // and no further
    const std::string hh = Format(Single(static_cast<double>(v.H_Haimendo) * 1000), "##,###");
    char own[64];
    std::snprintf(own, sizeof own, "Print (1900, %s) \"%s\"",
                  singleText(Single(double(fig.Y(d2 + v.H_Haimendo / 2)) - 50).f()).c_str(), hh.c_str());
    EXPECT_EQ(printAt(hh), own);
}

// The page takes the design spacings from the section window again, by the leading-number
// rule: an empty box stores 0.
TEST_F(SectionHeadPageTest, RereadsTheDesignSpacings) {
    open("normal_heel_1_0");
    PageInput in = input();
    in.section.row(Location::A).DesignSpacing = "125abc";
    in.section.row(Location::C).DesignSpacing = "";
    v.Kankaku_Design_A = v.Kankaku_Design_C = 999.0;
    record(in);
    EXPECT_EQ(v.Kankaku_Design_A, 125.0);
    EXPECT_EQ(v.Kankaku_Design_C, 0.0);
    EXPECT_EQ(v.Kankaku_Design_B, 150.0);
}

// A zero base width or stem height ends the page with its fault, before any "inf" or "nan".
TEST_F(SectionHeadPageTest, ZeroDivisors) {
    open("normal_heel_1_0");
    {
        const PageInput in = input();
        v.B = 0.0;
        std::optional<Fault> f;
        const std::vector<std::string> rec = record(in, &f);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->cause, FaultCause::BaseWidthZero);
        EXPECT_FALSE(f->message.empty());
        for (const std::string& l : rec) {
            EXPECT_EQ(l.find("inf"), std::string::npos) << l;
            EXPECT_EQ(l.find("nan"), std::string::npos) << l;
            EXPECT_EQ(l.find("中立軸"), std::string::npos) << l;
        }
    }
    {
        const PageInput in = input();
        v.H_Haimendo = 0.0;
        v.Tachiagari_H = 0.0;
        std::optional<Fault> f;
        record(in, &f);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->cause, FaultCause::StemHeightZero);
    }
}

}  // namespace
}  // namespace didu::testing
