// The earth-pressure derivation of the earth-pressure page and its friction-angle block:
// one golden per case of the page (the designs formed by the design-conditions and the wall
// calculations, the offsets set as the page sets them), and the values, forms and faults
// that the goldens do not show on their own.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/conditions/form25_jisin_seismic.h"
#include "calc/conditions/form3_keisan_earth_pressure.h"
#include "calc/wall/danmem1_wall_calculation.h"
#include "example_conditions.h"
#include "example_walls.h"
#include "golden.h"
#include "model/numbers.h"
#include "pages/form4_doatu_earth_pressure.h"
#include "pages/form4_doatu_load_summary.h"
#include "pages/form4_jderuta_friction_angle.h"
#include "record_page.h"

namespace didu::testing {
namespace {

using namespace didu::pages;

// One design with what the page reads of the windows.
struct Design {
    DesignVariables v;
    PageOptions options;
    DanmemInput danmem;
    PageInput input() { return PageInput{v, options, danmem, {}}; }
};

// The offsets of the page for the design's options, as the page sets them before this block.
void setOffsets(Design& d) {
    const PageOffsets p = loadPageOffsets(d.options, d.v.Delta_CalcFlag);
    d.v.PrintOffsetY1 = p.y1;
    d.v.PrintOffsetY2 = p.y2;
}

struct Case {
    LoadCase loadCase = LoadCase::Normal;
    KaMode ka = KaMode::Computed;
    SeismicMethod method = SeismicMethod::None;
    bool deltaComputed = false;
    Route route = Route::Building;
    const char* beta = "0";
    const char* kh = "0.2";
};

// The plain wall (back surcharge 10 kN/m2) on the plain soil (φ 30, δ 20, β 0, γ 18), with KA
// typed 0.35 or computed, Kh 0.2 (Kho 0.2 in zone B on the road route) and Kv 0 in the seismic
// case, δ typed or found on the virtual back face as the seismic δ button finds it; then the
// wall calculation.
Design design(const Case& c) {
    Design d;
    walltest::plainWall(d.v, d.danmem);
    d.danmem.loadCase = c.loadCase;
    d.danmem.seismicMethod = c.method;
    d.danmem.route = c.route;
    ConditionsInput ci = conditionstest::plainSoil(c.loadCase);
    ci.route = c.route;
    ci.Text7 = c.beta;
    ci.Text15 = "0.35";
    EXPECT_FALSE(HENSUU(d.v, ci));
    if (c.loadCase == LoadCase::Seismic) {
        SeismicInput si{c.route, c.kh, "0", c.route == Route::Road ? Zone::B : Zone::None};
        EXPECT_FALSE(Jisin(d.v, si));
    }
    d.v.Delta_CalcFlag = 0;
    if (c.deltaComputed) {
        EXPECT_FALSE(thetaK(d.v));
        if (toSingle(d.v.Beta + d.v.Theta_k) < d.v.Phi.f())
            jDERUTA(d.v);
        else
            d.v.Delta_Antei = d.v.Phi;
        ci.Text10 = Format(d.v.Delta_Antei, "0.00");
        d.v.Delta_CalcFlag = 1;
    }
    if (c.ka == KaMode::Computed)
        EXPECT_FALSE(KEISAN(d.v, ci, c.method));
    else
        EXPECT_FALSE(HENSUU(d.v, ci));
    EXPECT_FALSE(danmem1::run(d.v, d.danmem));
    d.options.route = c.route;
    d.options.loadCase = c.loadCase;
    d.options.ka = c.ka;
    d.options.method = c.method;
    setOffsets(d);
    return d;
}

std::string text(const std::vector<std::string>& recording) {
    std::string s;
    for (const std::string& l : recording) s += l + "\n";
    return s;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void expectClean(const std::vector<std::string>& rec) {
    for (const std::string& l : rec) {
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
}

struct GoldenCase {
    const char* name;
    Case c;
    double startSize = 11.0;
};

// Every case of the page, recorded as printed (11 pt); two of them also as the print image
// shows them (11.25 pt), where the lines that flow after a formula block keep that size (after
// Coulomb's formula) or take 11 (after KAE).
TEST(EarthPressurePage, Goldens) {
    using LC = LoadCase;
    using M = SeismicMethod;
    const GoldenCase cases[] = {
        {"normal_typed_print", {LC::Normal, KaMode::Typed}},
        {"normal_computed_print", {LC::Normal, KaMode::Computed}},
        {"normal_computed_image", {LC::Normal, KaMode::Computed}, 11.25},
        {"inertia_typed_print", {LC::Seismic, KaMode::Typed, M::K2}},
        {"inertia_typed_delta_print", {LC::Seismic, KaMode::Typed, M::K2, true}},
        {"inertia_computed_print", {LC::Seismic, KaMode::Computed, M::K2}},
        {"inertia_computed_delta_print", {LC::Seismic, KaMode::Computed, M::K2, true}},
        {"seismic_pressure_print", {LC::Seismic, KaMode::Computed, M::K1}},
        {"seismic_pressure_delta_print", {LC::Seismic, KaMode::Computed, M::K1, true}},
        {"seismic_pressure_image", {LC::Seismic, KaMode::Computed, M::K1}, 11.25},
        {"seismic_pressure_typed_print", {LC::Seismic, KaMode::Typed, M::K1, true}},
        {"road_route_print", {LC::Seismic, KaMode::Computed, M::D1, true, Route::Road}},
        // β 20 with θk 11.31: β + θk reaches φ, δ = φ, and KAE without the root.
        {"seismic_pressure_steep_fill_print", {LC::Seismic, KaMode::Computed, M::K1, true, Route::Building, "20"}},
    };
    for (const GoldenCase& k : cases) {
        SCOPED_TRACE(k.name);
        Design d = design(k.c);
        const int o1 = d.v.PrintOffsetY1, o2 = d.v.PrintOffsetY2;
        std::optional<Fault> fault;
        const std::vector<std::string> rec = recordPage(earthPressureDerivation, d.input(), &fault, k.startSize);
        EXPECT_FALSE(fault.has_value());
        EXPECT_EQ(d.v.PrintOffsetY1, o1);
        EXPECT_EQ(d.v.PrintOffsetY2, o2);
        expectClean(rec);
        EXPECT_TRUE(matchesGolden(std::string("report/earth_pressure_") + k.name + ".txt", text(rec)));
    }
}

// Where the blocks stand: the Kh and θk lines at their fixed places, the rest below the offset;
// the friction-angle block at most once.
TEST(EarthPressurePage, BlockPositions) {
    using LC = LoadCase;
    using M = SeismicMethod;
    struct Row {
        const char* name;
        Case c;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::string fixedKh = "Print (1925, 1400) \"設計水平震度Kh=\" \"0.20\" \"    設計鉛直震度Kv=\" \"0.00\"";
    const std::string fixedThetaK = "Print (1925, 1700) \"地震合成角θk=Atn{Kh/(1－Kv)}\"";
    const std::string block = "Print (1925, 2100) \"土(仮想背面)と土との摩擦角\"";
    const Row rows[] = {
        {"inertia, typed, δ found: KA line below the block at 4200",
         {LC::Seismic, KaMode::Typed, M::K2, true},
         {fixedKh, block, "CurrentY 4200", "Print (0, 4200) \"                主働土圧係数 KA=\" \"0.35\""},
         {"CurrentY 1600"}},
        {"inertia, typed, δ typed: KA line right below the heading at 1600",
         {LC::Seismic, KaMode::Typed, M::K2},
         {"CurrentY 1600", "Print (0, 1600) \"                主働土圧係数 KA=\" \"0.35\""},
         {fixedKh, fixedThetaK, block}},
        {"inertia, computed, δ found: the Coulomb title at 4100",
         {LC::Seismic, KaMode::Computed, M::K2, true},
         {fixedKh, block, "Print (1300, 4100) \"主働土圧係数\""},
         {}},
        {"inertia, computed, δ typed: the Coulomb title at 1500, no Kh line",
         {LC::Seismic, KaMode::Computed, M::K2},
         {"Print (1300, 1500) \"主働土圧係数\""},
         {fixedKh, fixedThetaK, block}},
        {"seismic earth pressure, δ found: the KAE title at 4100",
         {LC::Seismic, KaMode::Computed, M::K1, true},
         {fixedKh, block, "Print (1300, 4100) \"地震時主働土圧係数\""},
         {}},
        {"seismic earth pressure, δ typed: Kh and θk, no block, the KAE title at 2100",
         {LC::Seismic, KaMode::Computed, M::K1},
         {fixedKh, "Print (1300, 2100) \"地震時主働土圧係数\""},
         {block}},
        {"seismic earth pressure with KA typed: nothing between the heading and PA",
         {LC::Seismic, KaMode::Typed, M::K1, true},
         {},
         {fixedKh, fixedThetaK, block, "Print (0, 1600)", "主働土圧係数"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Design d = design(r.c);
        const std::vector<std::string> rec = recordPage(earthPressureDerivation, d.input());
        for (const std::string& p : r.present) {
            const auto n = std::count_if(rec.begin(), rec.end(), [&](const std::string& l) { return l.rfind(p, 0) == 0; });
            EXPECT_EQ(n, 1) << p;
        }
        for (const std::string& a : r.absent)
            for (const std::string& l : rec) EXPECT_EQ(l.find(a), std::string::npos) << a << " in " << l;
    }
}

// The derivation reads the page's offsets and writes neither, also when it stops half-way.
TEST(EarthPressurePage, OffsetsAreReadNotWritten) {
    Design d = design({LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2, true});
    ASSERT_EQ(d.v.PrintOffsetY1, 2600);
    ASSERT_EQ(d.v.PrintOffsetY2, -600);
    EXPECT_FALSE(recordPage(earthPressureDerivation, d.input()).empty());
    EXPECT_EQ(d.v.PrintOffsetY1, 2600);
    EXPECT_EQ(d.v.PrintOffsetY2, -600);
    d.v.Delta_Antei = std::numeric_limits<float>::quiet_NaN();
    std::optional<Fault> fault;
    recordPage(earthPressureDerivation, d.input(), &fault);
    EXPECT_TRUE(fault.has_value());
    EXPECT_EQ(d.v.PrintOffsetY1, 2600);
    EXPECT_EQ(d.v.PrintOffsetY2, -600);
}

// A factor without a finite value ends the block before the line that needs it; what was
// drawn stays, and no line shows "inf" or "nan".
TEST(EarthPressurePage, AFactorWithoutValueEndsTheBlock) {
    struct Row {
        const char* name;
        void (*spoil)(DesignVariables&);
        const char* lastPrinted;  // the start of the last print statement's first item
    };
    const Row rows[] = {
        {"δ not a number: PA printed, its components not",
         [](DesignVariables& v) { v.Delta_Antei = std::numeric_limits<float>::quiet_NaN(); },
         "\"                PA=1/2･KA･γ･H^2=1/2×\""},
        {"PAX beyond any value: the rounding has none",
         [](DesignVariables& v) { v.PAX = std::numeric_limits<float>::infinity(); },
         "\"                PA=1/2･KA･γ･H^2=1/2×\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Design d = design({LoadCase::Normal, KaMode::Typed});
        r.spoil(d.v);
        std::optional<Fault> fault;
        const std::vector<std::string> rec = recordPage(earthPressureDerivation, d.input(), &fault);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->cause, FaultCause::OutOfRange);
        EXPECT_EQ(fault->message, "計算できない値があるため、このページを最後まで表示できません。");
        ASSERT_FALSE(rec.empty());
        EXPECT_NE(rec.back().find(r.lastPrinted), std::string::npos) << rec.back();
        for (const std::string& l : rec) {
            EXPECT_EQ(l.find("nan"), std::string::npos) << l;
            EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        }
    }
}

// The printed texts of the derivation (each print statement's items joined).
std::vector<std::string> printed(Design& d) { return printedLines(recordPage(earthPressureDerivation, d.input())); }

// PA and ΔPA print as stored; their components round half up to four decimals.
TEST(EarthPressurePage, ComponentsRoundHalfUp) {
    Design d = design({LoadCase::Normal, KaMode::Typed});
    d.v.PA = 1.5;
    d.v.PAX = 1.23456;
    d.v.PAY = 0.03125;
    d.v.DPA = 2.5;
    d.v.DPAX = 0.03125;
    d.v.DPAY = 1.23456;
    const std::vector<std::string> lines = printed(d);
    EXPECT_TRUE(contains(lines, "                PAX=PA･cosδ=PA･cos20.00ﾟ=1.5000×0.9397=1.2346kN/m"));
    EXPECT_TRUE(contains(lines, "                PAY=PA･sinδ=PA･sin20.00ﾟ=1.5000×0.3420=0.0313kN/m"));
    EXPECT_TRUE(contains(lines, "                △PAX=△PA･cosδ=△PA･cos20.00ﾟ=2.5000×0.9397=0.0313kN/m"));
    EXPECT_TRUE(contains(lines, "                △PAY=△PA･sinδ=△PA･sin20.00ﾟ=2.5000×0.3420=1.2346kN/m"));
}

// The numeric form of Coulomb's formula: with the root while φ ≥ β (sin 0.0000 at φ = β),
// without it, and without any segment, while φ < β.
TEST(EarthPressurePage, CoulombNumericForms) {
    Design equal = design({LoadCase::Normal, KaMode::Computed, SeismicMethod::None, false, Route::Building, "30"});
    const std::vector<std::string> rec = recordPage(earthPressureDerivation, equal.input());
    EXPECT_TRUE(contains(rec, "Print (4350, 4450) \"" + Format(std::sin(50 * PI / 180), "0.0000") + "\" \"×\" \"0.0000\""));
    EXPECT_TRUE(contains(rec, "Print (1500, 5050) \"=\" \"" + Format(equal.v.KA, "0.000") + "\""));

    Design steep = design({LoadCase::Normal, KaMode::Computed, SeismicMethod::None, false, Route::Building, "35"});
    const std::vector<std::string> r = recordPage(earthPressureDerivation, steep.input());
    // From the numerator of the factors to the first line of PA: four prints and the two
    // blank lines flowing from the line below the result, no segment.
    const auto e3 = std::find_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("Print (2150, 4000)", 0) == 0; });
    ASSERT_LT(e3 + 12, r.end());
    EXPECT_EQ(e3[0], "Print (2150, 4000) \"0.7500\"");
    EXPECT_EQ(e3[1], "CurrentX 1500");
    EXPECT_EQ(e3[3], "Print (1500, 4200) \"=────────\"");
    EXPECT_EQ(e3[6], "Print (1700, 4400) \"1.0000\" \"×\" \"0.9397\"");
    EXPECT_EQ(e3[9], "Print (1500, 4700) \"=\" \"" + Format(steep.v.KA, "0.000") + "\"");
    EXPECT_EQ(e3[10], "Print (0, 4920)");
    EXPECT_EQ(e3[11], "Print (0, 5140)");
    EXPECT_EQ(e3[12], "Print (0, 5360) \" 　　　　　　　 背面土による土圧\"");
    // The symbolic and substituted forms keep their roots.
    EXPECT_TRUE(contains(r, "Line (4400, 2100)-(7050, 2100)"));
    EXPECT_TRUE(contains(r, "Line (6300, 3250)-(10900, 3250)"));
}

// ΔPA with and without the deduction of 5 kN/m2, and left out with no back surcharge.
TEST(EarthPressurePage, BackSurcharge) {
    Design d = design({LoadCase::Normal, KaMode::Typed});
    d.danmem.chk1 = Check::Ticked;
    d.v.DPA = 5.4321;  // the stored value, whatever the product
    std::vector<std::string> lines = printed(d);
    EXPECT_TRUE(contains(lines, "               (宅造法施行令の別表第二を用いるので、上載荷重から５kN/m2を差し引いて算定する。)"));
    EXPECT_TRUE(contains(lines, "                △PA=KA･q･H=0.35×(10.0-5.0)×3.100=5.4321kN/m"));

    d.danmem.chk1 = Check::Unticked;
    lines = printed(d);
    EXPECT_TRUE(contains(lines, "                △PA=KA･q･H=0.35×10.0×3.100=5.4321kN/m"));
    EXPECT_FALSE(contains(lines, "               (宅造法施行令の別表第二を用いるので、上載荷重から５kN/m2を差し引いて算定する。)"));

    // No back surcharge: the block goes with its blank line; the △PAX point of action still
    // follows the stored ΔPAX.
    d.v.q_Haimen = 0.0;
    lines = printed(d);
    const auto pay = std::find(lines.begin(), lines.end(),
                               "                PAY=PA･sinδ=PA･sin20.00ﾟ=" + Format(d.v.PA, "0.0000") + "×0.3420=" +
                                   Format(round4(d.v.PAY), "0.0000") + "kN/m");
    ASSERT_LT(pay + 2, lines.end());
    EXPECT_EQ(pay[1], "");
    EXPECT_EQ(pay[2], "                作用点の位置");
    for (const std::string& l : lines) EXPECT_EQ(l.find("背面上載荷重"), std::string::npos) << l;
    EXPECT_EQ(lines.back(), "                △PAX：y=H/2=3.100/2=1.550m    △PAY：x=2.450m");
}

// The points of action by which components are 0.
TEST(EarthPressurePage, PointsOfAction) {
    const std::string heading = "                作用点の位置";
    const std::string pax = "                  PAX：y=H/3=3.100/3=1.033m";
    const std::string dpax = "                △PAX：y=H/2=3.100/2=1.550m";
    struct Row {
        const char* name;
        double pay, pax, dpax;
        std::vector<std::string> tail;  // the lines from the heading on
    };
    const Row rows[] = {
        {"all components", 1, 1, 1, {heading, pax + "      PAY：x=2.450m", dpax + "    △PAY：x=2.450m"}},
        {"PAY 0: the y lines only", 0, 1, 1, {heading, pax, dpax}},
        {"ΔPAX 0", 1, 1, 0, {heading, pax + "      PAY：x=2.450m"}},
        {"PAX and ΔPAX 0: the heading alone", 0, 0, 0, {heading}},
        {"PAX and ΔPAX 0 with PAY", 1, 0, 0, {heading}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Design d = design({LoadCase::Normal, KaMode::Typed});
        d.v.PAY = r.pay;
        d.v.PAX = r.pax;
        d.v.DPAX = r.dpax;
        const std::vector<std::string> lines = printed(d);
        ASSERT_GE(lines.size(), r.tail.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(r.tail.size()), lines.end()), r.tail);
    }
}

// The Kh line by route (two places on the building-standard route, up to four on the
// road-earthwork route and in the θk line), none with neither route.
TEST(EarthPressurePage, SeismicCoefficientLines) {
    Design d = design({LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2, true});
    d.v.Kh = 0.125;
    d.v.Kv = 0.05;
    d.v.Theta_k = 7.5;
    d.v.CZ = 0.85;
    d.v.Kho = 0.15;
    const std::string thetaK = "地震合成角θk=Atn{Kh/(1－Kv)}=Atn{0.125/(1－0.05)}=7.50ﾟ";
    struct Row {
        Route route;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {Route::Building, {"設計水平震度Kh=0.13    設計鉛直震度Kv=0.05", thetaK}},
        {Route::Road, {"設計水平震度Kh=CZ･Kho=0.85×0.15=0.125    設計鉛直震度Kv=0.05", thetaK}},
        {Route::None, {thetaK}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.route));
        d.options.route = r.route;
        const std::vector<std::string> lines = printed(d);
        // After the five blank lines and the heading.
        ASSERT_GT(lines.size(), 6 + r.lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 6 + static_cast<std::ptrdiff_t>(r.lines.size())),
                  r.lines);
    }
}

// The friction-angle block on its own: the case by β + θk taken to single precision, the
// font it leaves, the four factors it forms.
TEST(FrictionAngleBlock, Cases) {
    Design d = design({LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2, true});
    {
        SCOPED_TRACE("s < φ: the fractions at 10 pt, then 11");
        const std::vector<std::string> rec = recordPage(jDERUTA, d.input(), nullptr, 11.25);
        ASSERT_GT(rec.size(), 6u);
        EXPECT_EQ(rec[2], "Print (1925, 2100) \"土(仮想背面)と土との摩擦角\"");
        EXPECT_EQ(rec[3], "FontSize 10");
        EXPECT_EQ(rec.back(), "FontSize 11");
        const double a = static_cast<double>(d.v.DAngle) + d.v.Theta_k - d.v.Beta;
        const std::string sinPhi = Format(std::sin(30 * PI / 180), "0.0000");
        EXPECT_TRUE(contains(rec, "Print (6350, 2400) \"" + Format(std::sin((d.v.Theta_k + 0.0) * PI / 180), "0.0000") + "\""));
        EXPECT_TRUE(contains(rec, "Print (6350, 2650) \"" + sinPhi + "\""));
        EXPECT_TRUE(contains(rec, "Print (2850, 3400) \"" + sinPhi + "\" \"×\" \"" + Format(std::sin(a * PI / 180), "0.0000") + "\""));
        EXPECT_TRUE(contains(rec, "Print (2700, 3650) \"1－\" \"" + sinPhi + "\" \"×\" \"" +
                                      Format(std::cos(a * PI / 180), "0.0000") + "\""));
        EXPECT_TRUE(contains(rec, "Print (7150, 2540) \"=\" \"" + Format(d.v.SinD, "0.0000") + "\" \"　∴Δ=\" \"" +
                                      Format(d.v.DAngle, "0.00") + "\" \"ﾟ\""));
        EXPECT_TRUE(contains(rec, "Print (4600, 3540) \"=\" \"" + Format(d.v.TanDelta, "0.0000") + "\" \"　∴δ=\" \"" +
                                      Format(d.v.Delta_Antei, "0.00") + "\" \"ﾟ\""));
    }
    struct Row {
        const char* name;
        double beta, thetaK, phi;
        const char* sum;
        const char* golden = nullptr;
    };
    const Row rows[] = {
        {"s > φ", 20.0, 11.31, 30.0, "β＋θk=20.00ﾟ＋11.31=31.31ﾟ ≧ φ=30.00ﾟ"},
        {"s = φ", 10.0, 20.0, 30.0, "β＋θk=10.00ﾟ＋20.00=30.00ﾟ ≧ φ=30.00ﾟ"},
        // 0.1 + 29.9 is 29.9999996 in double, 30 in single precision.
        {"s = φ only in single precision", 0.1, 29.9, 30.0, "β＋θk=0.10ﾟ＋29.90=30.00ﾟ ≧ φ=30.00ﾟ",
         "friction_angle_rounding_image"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        d.v.Beta = r.beta;
        d.v.Theta_k = r.thetaK;
        d.v.Phi = r.phi;
        const std::vector<std::string> rec = recordPage(jDERUTA, d.input(), nullptr, 11.25);
        if (r.golden) {
            EXPECT_TRUE(matchesGolden(std::string("report/earth_pressure_") + r.golden + ".txt", text(rec)));
        }
        // The first case prints two lines in the current font and leaves it.
        const std::vector<std::string> lines = printedLines(rec);
        EXPECT_EQ(lines, (std::vector<std::string>{"土(仮想背面)と土との摩擦角", r.sum, "∴δ=30.00ﾟ"}));
        EXPECT_TRUE(contains(rec, "CurrentY 2700"));
        for (const std::string& l : rec) EXPECT_EQ(l.rfind("FontSize", 0), std::string::npos) << l;
    }
}

// KAE keeps its root while β + θk, taken to single precision, does not exceed φ: also for a
// sum that exceeds φ only before it is rounded.
TEST(EarthPressurePage, KaeNumericForms) {
    Design d = design({LoadCase::Seismic, KaMode::Computed, SeismicMethod::K1, true});
    const std::string fullNumerator = "Print (3030, 6650)";
    const std::string shortNumerator = "Print (1680, 6650)";
    struct Row {
        const char* name;
        double beta, thetaK;
        bool full;
    };
    const Row rows[] = {
        {"below φ", 0.0, 11.31, true},
        {"equal to φ", 10.0, 20.0, true},
        // 2e-6 + 29.999998 is 30.00000009 in double, 30 in single precision.
        {"above φ only in double", 2e-6, 29.999998, true},
        {"above φ", 20.0, 11.31, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        d.v.Beta = r.beta;
        d.v.Theta_k = r.thetaK;
        const std::vector<std::string> rec = recordPage(earthPressureDerivation, d.input());
        auto starts = [&](const std::string& p) {
            return std::any_of(rec.begin(), rec.end(), [&](const std::string& l) { return l.rfind(p, 0) == 0; });
        };
        EXPECT_EQ(starts(fullNumerator), r.full);
        EXPECT_EQ(starts(shortNumerator), !r.full);
        // In the short form the bar comes after the result, and the blank lines start at its end.
        if (!r.full) {
            const auto ka = std::find_if(rec.begin(), rec.end(), [](const std::string& l) { return l.rfind("Print (1030, 7300)", 0) == 0; });
            ASSERT_LT(ka + 3, rec.end());
            EXPECT_EQ(ka[1], "Line (1180, 6900)-(3180, 6900)");
            EXPECT_EQ(ka[2], "Print (3180, 6900)");
            EXPECT_EQ(ka[3], "Print (0, 7080)");
        }
    }
}


// The whole earth-pressure page, the derivation and then the load summary, for the worked
// walls: the values to the digits the calculation's examples give, the summary at the offsets
// of the case and below the last line of the derivation.
TEST(EarthPressurePage, WholePageWithTheSummary) {
    struct Row {
        const char* name;
        void (*wall)(DesignVariables&, DanmemInput&);
        std::vector<std::string> values;  // printed lines that must be there (items joined)
        std::string heading;              // the summary's heading as recorded
    };
    const Row rows[] = {
        {"haunched", walltest::hauchedWall,
         {"                主働土圧係数 KA=0.40",
          "                PA=1/2･KA･γ･H^2=1/2×0.40×18.0×4.142^2=61.7726kN/m",
          "                  PAX：y=H/3=4.142/3=1.381m      PAY：x=2.850m"},
         "Print (0, 5500) \"            ４）荷重の集計\""},
        {"plain", walltest::plainWall,
         {"                PA=1/2･KA･γ･H^2=1/2×0.35×18.0×3.100^2=30.2715kN/m",
          "                PAX=PA･cosδ=PA･cos20.00ﾟ=30.2715×0.9397=28.4459kN/m",
          "                PAY=PA･sinδ=PA･sin20.00ﾟ=30.2715×0.3420=10.3535kN/m",
          "                △PA=KA･q･H=0.35×10.0×3.100=10.8500kN/m",
          "                △PAX=△PA･cosδ=△PA･cos20.00ﾟ=10.8500×0.9397=10.1957kN/m",
          "                △PAY=△PA･sinδ=△PA･sin20.00ﾟ=10.8500×0.3420=3.7109kN/m"},
         "Print (0, 5500) \"            ４）荷重の集計\""},
        {"plain_seismic_inertia", walltest::plainWallSeismicInertia,
         {"                主働土圧係数 KA=0.35",
          "                PAX=PA･cosδ=PA･cos20.00ﾟ=30.2715×0.9397=28.4459kN/m"},
         "Print (0, 6100) \"            ４）荷重の集計（水平力＝慣性力＋常時土圧）\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Design d;
        r.wall(d.v, d.danmem);
        ASSERT_FALSE(danmem1::run(d.v, d.danmem));
        d.options.route = Route::Building;
        d.options.loadCase = d.danmem.loadCase;
        d.options.ka = KaMode::Typed;
        d.options.method = d.danmem.seismicMethod;
        d.v.PrintOffsetY1 = 123;  // whatever the last page left: the page sets its own
        std::optional<Fault> fault;
        const std::vector<std::string> rec = recordPage(Doatu, d.input(), &fault);
        EXPECT_FALSE(fault.has_value());
        expectClean(rec);
        EXPECT_TRUE(matchesGolden(std::string("report/earth_pressure_page_") + r.name + "_print.txt", text(rec)));
        const std::vector<std::string> lines = printedLines(rec);
        for (const std::string& v : r.values) EXPECT_TRUE(contains(lines, v)) << v;
        const auto heading = std::find(rec.begin(), rec.end(), r.heading);
        ASSERT_NE(heading, rec.end());
        // The last line of the derivation ends above the heading.
        const auto last = std::find_if(std::make_reverse_iterator(heading), rec.rend(),
                                       [](const std::string& l) { return l.rfind("Print (0, ", 0) == 0; });
        ASSERT_NE(last, rec.rend());
        EXPECT_LE(std::stod(last->substr(10)) + 220, std::stod(r.heading.substr(10))) << *last;
        EXPECT_EQ(d.v.PrintOffsetY1, 0);
        EXPECT_EQ(d.v.PrintOffsetY2, 0);
    }
}

}  // namespace
}  // namespace didu::testing
