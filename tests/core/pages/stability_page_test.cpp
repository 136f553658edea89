// The stability page (Form4.KENTOU): goldens of the example walls as the wall calculation
// leaves them, and the page's choices straight from the design variables: the limits at
// equality, the judged checks with their colour and beep, the forms of the cohesion term, the
// W1 and Hk variants, the early end, the sketch's variants and its place beside the text.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/wall/danmem1_wall_calculation.h"
#include "example_walls.h"
#include "golden.h"
#include "pages/form4_kentou_sketch.h"
#include "pages/form4_kentou_stability.h"
#include "record_page.h"
#include "recording_checks.h"

namespace didu::testing {
namespace {

using namespace didu::pages;
using didu::danmem1::PressureLayout;

// A wall as the page reads it: the variables, the calculation's input and the options.
struct Wall {
    DesignVariables v;
    DanmemInput in;
    PageOptions o;
};

PageOptions optionsOf(const DanmemInput& in, OverturningMethod m, SlidingMethod s = SlidingMethod::None) {
    PageOptions o;
    o.route = in.route;
    o.loadCase = in.loadCase;
    o.overturning = m;
    o.sliding = s;
    return o;
}

// Runs the wall calculation; the allowable bearing pressure 100 (the normal case's qa).
Wall computed(void (*example)(DesignVariables&, DanmemInput&), OverturningMethod m,
              SlidingMethod s = SlidingMethod::None, void (*change)(Wall&) = nullptr) {
    Wall w;
    example(w.v, w.in);
    w.in.SectionNo = "3";
    w.v.Fe = 100.0;
    if (change) change(w);
    const std::optional<Fault> f = danmem1::run(w.v, w.in);
    EXPECT_FALSE(f.has_value()) << (f ? f->quantity : "");
    w.o = optionsOf(w.in, m, s);
    return w;
}

std::vector<std::string> record(const Wall& w, std::optional<Fault>* fault = nullptr) {
    DesignVariables v = w.v;
    return recordPage(KENTOU, PageInput{v, w.o, w.in, {}}, fault);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// One printed line with the colour it was printed in and whether a beep followed it.
struct Printed {
    std::string text;
    bool magenta = false;
    bool beep = false;
};

std::vector<Printed> printed(const std::vector<std::string>& recording) {
    std::vector<Printed> out;
    bool magenta = false;
    for (const std::string& l : recording) {
        if (l == "ForeColor magenta") magenta = true;
        if (l == "ForeColor black") magenta = false;
        if (l == "Beep" && !out.empty()) out.back().beep = true;
        if (l.rfind("Print ", 0) == 0) out.push_back({printedLines({l}).front(), magenta, false});
    }
    return out;
}

// The first printed line that contains `part`; an empty line when none does.
Printed lineWith(const std::vector<Printed>& lines, const std::string& part) {
    for (const Printed& p : lines)
        if (p.text.find(part) != std::string::npos) return p;
    return {};
}

bool contains(const std::vector<Printed>& lines, const std::string& part) {
    return !lineWith(lines, part).text.empty();
}

int count(const std::vector<std::string>& recording, const std::string& line) {
    return static_cast<int>(std::count(recording.begin(), recording.end(), line));
}

// --- goldens of the example walls

void keyOnPlainWall(Wall& w) {
    w.in.shearKey = ShearKey::With;
    w.in.Form19_txt1 = 0.3;
    w.in.Form19_txt2 = 1.0;
    w.v.Phi_B = 30.0;
}

TEST(StabilityPage, PlainWallGoldens) {
    const Wall plain = computed(walltest::plainWall, OverturningMethod::F15_E_B6);
    EXPECT_EQ(Format(plain.v.F_Tentou, "0.0000"), "5.1568");
    EXPECT_EQ(Format(plain.v.RH, "0.000"), "77.728");
    EXPECT_EQ(Format(plain.v.F_Katsudou, "0.0000"), "2.0115");
    EXPECT_TRUE(matchesGolden("report/stability_plain_normal.txt", joined(record(plain))));

    const Wall notCounted = computed(walltest::plainWall, OverturningMethod::F15_E_B6, SlidingMethod::None,
                                     [](Wall& w) { w.in.components = VerticalComponents::NotCounted; });
    EXPECT_EQ(Format(notCounted.v.F_Tentou, "0.0000"), "4.3945");
    EXPECT_TRUE(matchesGolden("report/stability_plain_components_not_counted.txt", joined(record(notCounted))));

    const Wall key = computed(walltest::plainWall, OverturningMethod::F15_E_B6, SlidingMethod::None, keyOnPlainWall);
    EXPECT_EQ(Format(key.v.W1_Tokki, "0.00"), "121.96");
    EXPECT_EQ(Format(key.v.F_Tokki, "0.0000"), "3.0795");
    EXPECT_TRUE(matchesGolden("report/stability_plain_key.txt", joined(record(key))));
}

TEST(StabilityPage, SeismicGoldens) {
    // The seismic allowable bearing pressure: twice the normal case's below Kh 0.25.
    const Wall inertia = computed(walltest::plainWallSeismicInertia, OverturningMethod::F12_E_B3, SlidingMethod::F12,
                                  [](Wall& w) { w.v.Fe = 200.0; });
    EXPECT_EQ(Format(inertia.v.F_Tentou, "0.0000"), "2.8816");
    EXPECT_EQ(Format(inertia.v.F_Katsudou, "0.0000"), "1.2256");
    EXPECT_TRUE(matchesGolden("report/stability_plain_seismic_inertia.txt", joined(record(inertia))));

    // Method ① with a larger seismic coefficient: the sliding check fails with "F=RH/ΣPA=",
    // and the page goes on to the sketch.
    const Wall earth = computed(walltest::plainWallSeismicInertia, OverturningMethod::F10_E_B2, SlidingMethod::F12,
                                [](Wall& w) {
                                    w.in.seismicMethod = SeismicMethod::K1;
                                    w.v.KA = 0.7;
                                    w.v.Fe = 200.0;
                                });
    const std::vector<std::string> rec = record(earth);
    const Printed sl8 = lineWith(printed(rec), "F=RH/ΣPA=");
    EXPECT_TRUE(sl8.magenta && sl8.beep) << sl8.text;
    EXPECT_EQ(count(rec, "FontSize 9"), 1);
    EXPECT_TRUE(matchesGolden("report/stability_plain_seismic_earth_pressure.txt", joined(rec)));
}

TEST(StabilityPage, HaunchedWallWithKeyGolden) {
    const Wall w = computed(walltest::haunchedWallWithKey, OverturningMethod::F15_E_B6, SlidingMethod::None,
                            [](Wall& x) { x.v.Fe = 150.0; });
    EXPECT_EQ(Format(w.v.F_Tentou, "0.0000"), "3.4077");
    EXPECT_EQ(Format(w.v.A_dash, "0.0000"), "2.4562");
    EXPECT_EQ(Format(w.v.F_Tokki, "0.0000"), "2.8407");
    EXPECT_TRUE(matchesGolden("report/stability_haunched_key.txt", joined(record(w))));
}

// A keyed wall whose resultant leaves the middle third, cohesion on the contact width: SL4,
// W-c and the partial-contact key check.
TEST(StabilityPage, KeyBeyondTheMiddleThirdGolden) {
    const Wall w = computed(walltest::plainWall, OverturningMethod::F15_E_B6, SlidingMethod::None, [](Wall& x) {
        keyOnPlainWall(x);
        x.v.C = 10.0;
        x.in.Form14_cohesion = CohesionWidth::BaseWidth;
        x.in.q_Haimen = 30.0;
        x.in.components = VerticalComponents::NotCounted;
        x.v.KA = 0.6;
        x.v.Fe = 200.0;
    });
    ASSERT_FALSE(danmem1::withinMiddleThird(w.v.e, w.v.B));
    ASSERT_GE(w.v.e, 0);
    const std::vector<Printed> lines = printed(record(w));
    EXPECT_TRUE(contains(lines, "                 W1={(σmax＋σ1)/2}･L1＋(σ2/2)･L2"));
    EXPECT_TRUE(contains(lines, "RH=C･B＋ΣV･μ=10.0×("));
    EXPECT_TRUE(matchesGolden("report/stability_key_partial_contact.txt", joined(record(w))));
}

// Everything fails in the normal case without a key: four light-magenta checks, four beeps,
// and the page ends after the sliding check.
TEST(StabilityPage, FailingWallEndsAfterSlidingGolden) {
    const Wall w = computed(walltest::plainWall, OverturningMethod::F15_E_B6, SlidingMethod::None, [](Wall& x) {
        x.in.components = VerticalComponents::NotCounted;
        x.v.KA = 0.9;
        x.in.q_Haimen = 20.0;
        x.v.Fe = 50.0;
    });
    const std::vector<std::string> rec = record(w);
    EXPECT_EQ(count(rec, "Beep"), 4);
    EXPECT_EQ(count(rec, "ForeColor magenta"), 4);
    EXPECT_EQ(rec.back(), "ForeColor black");
    EXPECT_EQ(count(rec, "FontSize 9"), 0);
    EXPECT_TRUE(matchesGolden("report/stability_failing_early_end.txt", joined(rec)));
}

void roadKey(Wall& w) {
    w.in.route = Route::Road;
    w.in.shearKey = ShearKey::With;
    w.in.Form26_txt1 = 0.3;
    w.in.Form26_txt2 = 1.0;
    w.v.Phi_B = 30.0;
}

TEST(StabilityPage, RoadRouteGoldens) {
    const Wall trapezoid = computed(walltest::plainWall, OverturningMethod::F15_E_B6, SlidingMethod::None, roadKey);
    EXPECT_TRUE(matchesGolden("report/stability_road_trapezoid.txt", joined(record(trapezoid))));

    // The resultant beyond the middle third on the heel side, the terms the calculation used.
    Wall heel = trapezoid;
    heel.v.C = 10.0;
    heel.v.e = -0.5;
    heel.v.d = double(heel.v.B) / 2 + 0.5;
    heel.v.Sigma_min = 0.0;
    heel.v.Sigma_max = 2 / ((0.5 - 0.5 / double(heel.v.B)) * 3) * (heel.v.SumV / heel.v.B);
    heel.v.Xn = (double(heel.v.B) / 2 - 0.5) * 3;
    ASSERT_FALSE(danmem1::shearKeyRoad(heel.v, heel.in).has_value());
    EXPECT_TRUE(matchesGolden("report/stability_road_heel_triangle.txt", joined(record(heel))));
}

TEST(StabilityPage, NoHeelAndSlopedFillGoldens) {
    const Wall noHeel = computed(walltest::plainWall, OverturningMethod::F15, SlidingMethod::None, [](Wall& w) {
        w.in.B_Kakato = 0.0;
        w.in.B0 = 1.6;
        w.in.q_Haimen = 0.0;
        w.in.H_Mie = 1.5;
    });
    EXPECT_TRUE(matchesGolden("report/stability_no_heel.txt", joined(record(noHeel))));
    Wall sloped = computed(walltest::hauchedWall, OverturningMethod::D_B3);
    EXPECT_TRUE(matchesGolden("report/stability_sloped_fill.txt", joined(record(sloped))));
}

// --- the page's choices straight from the variables

// The plain wall as computed, the base for the edits of the table tests.
Wall plain(OverturningMethod m = OverturningMethod::F15_E_B6, SlidingMethod s = SlidingMethod::None,
           void (*change)(Wall&) = nullptr) {
    return computed(walltest::plainWall, m, s, change);
}

Wall withKey() { return plain(OverturningMethod::F15_E_B6, SlidingMethod::None, keyOnPlainWall); }

// A wall whose sketch the tests read: 3 m wide with the resultant at e, the whole base in
// contact; plain, with a key, or with a key on the road-earthwork route.
Wall sketchWall(bool key, Route route, double e) {
    Wall w = key ? (route == Route::Road ? plain(OverturningMethod::F15_E_B6, SlidingMethod::None, roadKey) : withKey())
                 : plain();
    w.v.B = 3.0;
    w.v.e = e;
    w.v.Xn = 5.0;
    return w;
}

// A failed check's lines are light magenta and the beep follows its last line only.
int failedChecks(const std::vector<Printed>& lines) {
    int n = 0;
    for (const Printed& p : lines) n += p.beep ? 1 : 0;
    return n;
}

struct LimitCase {
    const char* name;
    LoadCase loadCase;
    OverturningMethod method;
    void (*set)(DesignVariables&);
    const char* part;  // a text of the line
    const char* tail;  // how it ends
    bool pass;
};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(StabilityPage, OverturningLimitsAtEquality) {
    using M = OverturningMethod;
    const LoadCase N = LoadCase::Normal, S = LoadCase::Seismic;
    const LimitCase cases[] = {
        {"F 1.5", N, M::F15, [](DesignVariables& v) { v.F_Tentou = 1.5; }, "F=Mr/Mo=", " > 1.5  ∴ O.K", true},
        {"F 1.4999", N, M::F15, [](DesignVariables& v) { v.F_Tentou = 1.4999; }, "F=Mr/Mo=", "=1.500 < 1.5", false},
        {"F 1.0 seismic", S, M::F10, [](DesignVariables& v) { v.F_Tentou = 1.0; }, "F=Mr/Mo=", " > 1.0  ∴ O.K", true},
        {"F 0.9999 seismic", S, M::F10_E_B2, [](DesignVariables& v) { v.F_Tentou = 0.9999; }, "F=Mr/Mo=", " < 1.0",
         false},
        {"F 1.2 seismic", S, M::F12_E_B3, [](DesignVariables& v) { v.F_Tentou = 1.2; }, "F=Mr/Mo=", " > 1.2  ∴ O.K", true},
        {"F 1.1999 seismic", S, M::F12, [](DesignVariables& v) { v.F_Tentou = 1.1999; }, "F=Mr/Mo=", " < 1.2", false},
        {"|e| = B/6", N, M::E_B6, [](DesignVariables& v) { v.B = 3.0; v.e = 0.5; }, "e=(B/2)", "=0.500m < B/6=3.000/6=0.500m ∴ O.K",
         true},
        {"e = -B/6", N, M::F15_E_B6, [](DesignVariables& v) { v.B = 3.0; v.e = -0.5; }, "e=(B/2)", "=-0.500m < B/6=3.000/6=0.500m ∴ O.K",
         true},
        {"|e| above B/6", N, M::E_B6, [](DesignVariables& v) { v.B = 3.0; v.e = 0.5001; }, "e=(B/2)", "m > B/6=3.000/6=0.500m",
         false},
        {"|e| = B/2", S, M::E_B2, [](DesignVariables& v) { v.B = 3.0; v.e = 1.5; }, "e=(B/2)", "m < B/2=3.000/2=1.500m ∴ O.K",
         true},
        {"|e| above B/3", S, M::E_B3, [](DesignVariables& v) { v.B = 3.0; v.e = -1.0001; }, "e=(B/2)", "m > B/3=3.000/3=1.000m",
         false},
        {"d = B/3", N, M::D_B3, [](DesignVariables& v) { v.B = 3.0; v.d = 1.0; }, "                                 =(",
         "=1.000m > B/3=3.000/3=1.000m ∴ O.K", true},
    };
    for (const LimitCase& k : cases) {
        SCOPED_TRACE(k.name);
        Wall w = plain(k.method);
        w.o.loadCase = k.loadCase;
        k.set(w.v);
        const std::vector<Printed> lines = printed(record(w));
        const Printed p = lineWith(lines, k.part);
        EXPECT_TRUE(endsWith(p.text, k.tail)) << p.text;
        EXPECT_EQ(p.magenta, !k.pass);
        EXPECT_EQ(p.beep, !k.pass);
    }
}

// d below B/3: both lines light magenta, one beep after the second.
TEST(StabilityPage, ResultantPositionFailsOnBothLines) {
    Wall w = plain(OverturningMethod::D_B3);
    w.v.B = 3.0;
    w.v.d = 0.9999;
    const std::vector<Printed> lines = printed(record(w));
    const Printed a = lineWith(lines, "                合力の作用位置  d=(Mr－Mo)/ΣV");
    const Printed b = lineWith(lines, "                                 =(");
    EXPECT_EQ(a.text, "                合力の作用位置  d=(Mr－Mo)/ΣV");
    EXPECT_TRUE(a.magenta && !a.beep);
    EXPECT_TRUE(b.magenta && b.beep);
    EXPECT_TRUE(endsWith(b.text, "=1.000m < B/3=3.000/3=1.000m")) << b.text;
    // Section ２) gives e, not d again.
    EXPECT_TRUE(contains(lines, "                偏  心  距  離 e=(B/2)－d=("));
    EXPECT_FALSE(contains(lines, "                合力の作用位置 d="));
}

TEST(StabilityPage, BearingJudgements) {
    struct Case {
        const char* name;
        double max, min, fe;
        const char* line;
        bool pass;
    } cases[] = {
        {"σmax = Fe", 100, 50, 100, "                               σmax,σmin < 100.0kN/m2  ∴ O.K", true},
        {"σmin = Fe", 120, 100, 100, "                               σmax > 100.0kN/m2  ∴ NG", false},
        {"both above", 120, 101, 100, "                               σmax,σmin > 100.0kN/m2  ∴ NG", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Wall w = plain();
        w.v.Sigma_max = k.max;
        w.v.Sigma_min = k.min;
        w.v.Fe = k.fe;
        const Printed p = lineWith(printed(record(w)), "σmax,σmin") .text.empty() ? lineWith(printed(record(w)), "σmax > ")
                                                                                  : lineWith(printed(record(w)), "σmax,σmin");
        EXPECT_EQ(p.text, k.line);
        EXPECT_EQ(p.magenta, !k.pass);
        EXPECT_EQ(p.beep, !k.pass);
    }
    // |e| = B/6 in single precision: still the trapezoid's lines.
    {
        Wall w = plain();
        w.v.B = 3.0;
        w.v.e = 0.5;
        const std::vector<Printed> lines = printed(record(w));
        EXPECT_TRUE(contains(lines, "                最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}"));
        EXPECT_TRUE(contains(lines, "                最 小 接 地 圧 σmin=(ΣV/B)･{1－(6e/B)}"));
    }
    // Beyond the middle third: the triangle's lines with the literal zero.
    Wall w = plain();
    w.v.e = 0.5;
    const std::vector<Printed> lines = printed(record(w));
    EXPECT_TRUE(contains(lines, "                最 小 接 地 圧 σmin=0kN/m2"));
    EXPECT_TRUE(contains(lines, ")×[2/{3×(1/2－0.500/2.450)}]"));
    EXPECT_FALSE(contains(lines, "σmin=(ΣV/B)"));
}

TEST(StabilityPage, SlidingLines) {
    {   // normal, no key, at 1.5: passes and the sketch follows
        Wall w = plain();
        w.v.F_Katsudou = 1.5;
        const std::vector<std::string> rec = record(w);
        EXPECT_TRUE(endsWith(lineWith(printed(rec), "F=RH/ΣH=").text, "=1.500 > 1.5  ∴ O.K"));
        EXPECT_EQ(count(rec, "FontSize 9"), 1);
    }
    {   // normal, no key, below 1.5: the page ends after the line, its beep and black
        Wall w = plain();
        w.v.F_Katsudou = 1.4999;
        const std::vector<std::string> rec = record(w);
        const Printed p = lineWith(printed(rec), "F=RH/ΣH=");
        EXPECT_TRUE(p.magenta && p.beep && endsWith(p.text, " < 1.5"));
        ASSERT_GE(rec.size(), 3u);
        EXPECT_EQ(rec[rec.size() - 2], "Beep");
        EXPECT_EQ(rec.back(), "ForeColor black");
    }
    {   // normal with a key at 1.2: the note in black, and the key check follows
        Wall w = withKey();
        w.v.F_Katsudou = 1.2;
        const std::vector<Printed> lines = printed(record(w));
        const Printed p = lineWith(lines, "F=RH/ΣH=");
        EXPECT_TRUE(endsWith(p.text, "=1.200 > 1.0  ――-> 突起を設ける")) << p.text;
        EXPECT_FALSE(p.magenta);
        EXPECT_TRUE(contains(lines, "              ・突起の計算"));
    }
    {   // seismic F ≥ 1.2 without a key at 1.1: "F=RH/ΣPA=", the page goes on
        Wall w = plain(OverturningMethod::F12, SlidingMethod::F12);
        w.o.loadCase = LoadCase::Seismic;
        w.v.F_Katsudou = 1.1;
        const std::vector<std::string> rec = record(w);
        const Printed p = lineWith(printed(rec), "F=RH/ΣPA=");
        EXPECT_TRUE(p.magenta && p.beep && endsWith(p.text, "=1.100 < 1.2")) << p.text;
        EXPECT_EQ(count(rec, "FontSize 9"), 1);
    }
    {   // seismic with a key below 1.0: "F=RH/ΣPA=" against 1.0
        Wall w = withKey();
        w.o.loadCase = LoadCase::Seismic;
        w.o.sliding = SlidingMethod::F12;
        w.v.F_Katsudou = 0.99;
        const Printed p = lineWith(printed(record(w)), "F=RH/ΣPA=");
        EXPECT_TRUE(p.magenta && endsWith(p.text, "=0.990 < 1.0")) << p.text;
    }
    {   // seismic without a sliding method: no line
        Wall w = plain(OverturningMethod::F12);
        w.o.loadCase = LoadCase::Seismic;
        EXPECT_FALSE(contains(printed(record(w)), "滑 動 安 全 率"));
    }
}

// The form of the cohesion term follows the calculation's rule: the base width with C = 0 or
// with a base-width option in either dialog; A' otherwise, also with neither option chosen.
TEST(StabilityPage, CohesionFormFollowsTheCalculation) {
    using CW = CohesionWidth;
    const CW widths[] = {CW::None, CW::ADash, CW::BaseWidth};
    for (double c : {0.0, 10.0})
        for (CW n : widths)
            for (CW s : widths) {
                SCOPED_TRACE(::testing::Message() << "C " << c << " Form14 " << int(n) << " Form21 " << int(s));
                Wall w = plain(OverturningMethod::F15_E_B6, SlidingMethod::None, [](Wall& x) { keyOnPlainWall(x); });
                w.v.C = c;
                w.in.Form14_cohesion = n;
                w.in.Form21_cohesion = s;
                const bool aDash = c != 0 && n != CW::BaseWidth && s != CW::BaseWidth;
                const std::vector<Printed> lines = printed(record(w));
                EXPECT_EQ(contains(lines, "A'=B-2e="), aDash);
                EXPECT_EQ(contains(lines, "RH=C･A'＋ΣV･μ="), aDash);
                EXPECT_EQ(contains(lines, "RH=C･B＋ΣV･μ="), !aDash);
                EXPECT_EQ(contains(lines, "                滑動安全率 F=(C･A'＋W1･μ＋P･H0)/∑H"), aDash);
                EXPECT_EQ(contains(lines, "                滑動安全率 F=(C･B＋W1･μ＋P･H0)/∑H"), !aDash);
                EXPECT_TRUE(contains(lines, c == 0 ? "=(0.0×" : "=(10.0×"));
            }
}

// The key's W1 variant by the pressure layout (r < 1/6), K3 with the trapezoids only, the
// lengths as shown; W1 is a force per metre.
TEST(StabilityPage, W1Variants) {
    struct Case {
        const char* name;
        double e;
        const char* head;
        const char* lengths;  // what the value line shows of the lengths
    } cases[] = {
        {"trapezoid, toe", 0.2, "                 W1={(σmax＋σ1)/2}･L1＋{(σ2＋σmin)/2}･L2", ")/2}×0.480＋{("},
        {"trapezoid, heel", -0.2, "                 W1={(σmin＋σ1)/2}･L1＋{(σ2＋σmax)/2}･L2", ")/2}×1.450="},
        {"triangle, toe", 0.6, "                 W1={(σmax＋σ1)/2}･L1＋(σ2/2)･L2", "/2)×0.875="},
        // L1 = B1 - (B - |Xn|) - L = 1.3 - (2.45 - 1.875) - 0.82 = -0.095: the zone starts before
        // the zero point, so nothing bears in front of it (0).
        {"triangle, heel", -0.6, "                 W1=(σ1)/2･L1＋{(σ2＋σmax)/2}･L2", "                   =(1.000/2)×0.000＋{("},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Wall w = withKey();
        w.v.e = k.e;
        w.v.Sigma_1 = 1.0;
        w.v.Xn = std::abs(k.e) < 0.4 ? 10.0 : 3 * (1.225 - std::abs(k.e));
        const std::vector<Printed> lines = printed(record(w));
        EXPECT_TRUE(contains(lines, k.head));
        EXPECT_TRUE(contains(lines, k.lengths));
        EXPECT_TRUE(endsWith(lineWith(lines, "                   ={(").text + lineWith(lines, "                   =(1.000").text,
                             "kN/m"));
        EXPECT_EQ(contains(lines, "                σmin="), std::abs(k.e) < 0.4);
    }
}

// The road route's Hk lines: eight variants by C, the sign of e and r <= 1/6; beyond the middle
// third on the heel side the terms the calculation used.
TEST(StabilityPage, HkVariants) {
    struct Case {
        double c, e;
        const char* h1;
        const char* h2;  // the start of the first value line's numbers
        const char* h3;
    } cases[] = {
        {0, 0.2, "Hk={(q1+q3)/2}･L1･tanφ+{(q2+q3)/2}･L2･tanφB", "={(9.000＋2.000)/2}×1.000×0.577", "＋{(3.000＋2.000)/2}×1.450×0.577"},
        {0, 0.6, "Hk={(q1+q3)/2}･L1･tanφ+(q3/2)･L2･tanφB", "={(9.000＋2.000)/2}×1.000×0.577", "＋(2.000/2)×0.875×0.577"},
        {0, -0.2, "Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB", "={(3.000＋2.000)/2}×1.000×0.577", "＋{(9.000＋2.000)/2}×1.450×0.577"},
        {0, -0.6, "Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB", "={(3.000＋2.000)/2}×0.425×0.577", "＋{(9.000＋2.000)/2}×1.450×0.577"},
        {10, 0.2, "Hk={(q1+q3)/2}･L1･tanφ+{(q2+q3)/2}･L2･tanφB+c･L1", "={(9.000＋2.000)/2}×1.000×0.577", "＋{(3.000＋2.000)/2}×1.450×0.577"},
        {10, 0.6, "Hk={(q1+q3)/2}･L1･tanφ+(q3/2)･L2･tanφB+c･L1", "={(9.000＋2.000)/2}×1.000×0.577", "＋(2.000/2)×0.875×0.577"},
        {10, -0.2, "Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB+c･L1", "={(3.000＋2.000)/2}×1.000×0.577", "＋{(9.000＋2.000)/2}×1.450×0.577"},
        {10, -0.6, "Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB+c･L1", "={(3.000＋2.000)/2}×0.425×0.577", "＋{(9.000＋2.000)/2}×1.450×0.577"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "C " << k.c << " e " << k.e);
        Wall w = plain(OverturningMethod::F15_E_B6, SlidingMethod::None, roadKey);
        w.v.C = k.c;
        w.v.e = k.e;
        w.v.Sigma_max = 9.0;
        w.v.Sigma_min = 3.0;
        w.v.Sigma_2 = 2.0;
        w.v.Xn = std::abs(k.e) < 0.4 ? 10.0 : 3 * (1.225 - std::abs(k.e));
        w.v.Hk = 12.3456;
        const std::vector<Printed> lines = printed(record(w));
        EXPECT_EQ(lineWith(lines, "せん断抵抗力").text, std::string("                せん断抵抗力 ") + k.h1);
        EXPECT_EQ(lineWith(lines, "                               ={(").text, std::string("                               ") + k.h2);
        EXPECT_EQ(lineWith(lines, "                                ＋").text, std::string("                                ") + k.h3);
        if (k.c == 0) {
            EXPECT_TRUE(contains(lines, "                               =12.346kN/m"));
        } else {
            EXPECT_TRUE(contains(lines, "                                ＋10.0×1.000=12.346kN/m"));
        }
        // No building-route lines on this route, and the sliding line of Hk.
        EXPECT_FALSE(contains(lines, "H0="));
        EXPECT_FALSE(contains(lines, "W1="));
        EXPECT_TRUE(contains(lines, "                  滑動安全率  F=Hk/∑H=12.346/"));
        EXPECT_TRUE(contains(lines, "                水平力の総和 ΣH="));
        EXPECT_FALSE(contains(lines, "F=RH/ΣH="));
    }
}

// The key's sliding check: all three lines light magenta and one beep when it fails.
TEST(StabilityPage, KeyCheckAtItsMinimum) {
    for (double f : {1.5, 1.4999}) {
        SCOPED_TRACE(f);
        Wall w = withKey();
        w.v.F_Tokki = f;
        const std::vector<Printed> lines = printed(record(w));
        const Printed s1 = lineWith(lines, "                滑動安全率 F=(C･B");
        const Printed s2 = lineWith(lines, "                            =(");
        const Printed s3 = lineWith(lines, "                            =1.500");
        const bool pass = f == 1.5;
        EXPECT_TRUE(endsWith(s3.text, pass ? " > 1.5  ∴ O.K" : " < 1.5")) << s3.text;
        EXPECT_EQ(s1.magenta, !pass);
        EXPECT_EQ(s2.magenta, !pass);
        EXPECT_EQ(s3.magenta, !pass);
        EXPECT_FALSE(s1.beep || s2.beep);
        EXPECT_EQ(s3.beep, !pass);
        EXPECT_EQ(failedChecks(lines), pass ? 0 : 1);
    }
}

// Every failed check beeps once, however many there are.
TEST(StabilityPage, OneBeepPerFailedCheck) {
    Wall w = withKey();
    w.v.F_Tentou = 1.0;        // OV6
    w.v.e = 0.5;               // OV5 (B/6 = 0.408)
    w.v.Sigma_max = 500.0;     // bearing
    w.v.F_Katsudou = 0.5;      // sliding with the key's note
    w.v.F_Tokki = 1.0;         // the key check, three lines
    const std::vector<std::string> rec = record(w);
    const std::vector<Printed> lines = printed(rec);
    EXPECT_EQ(count(rec, "Beep"), 5);
    EXPECT_EQ(failedChecks(lines), 5);
    int magenta = 0;
    for (const Printed& p : lines) magenta += p.magenta ? 1 : 0;
    EXPECT_EQ(magenta, 1 + 1 + 1 + 1 + 3);
}

// The sketch's variant by the key option and the layout; labels in their order.
TEST(StabilityPage, SketchVariants) {
    struct Case {
        const char* name;
        bool key;
        Route route;
        double e;
        int lines;
        std::vector<std::string> labels;
    } cases[] = {
        {"trapezoid, toe", false, Route::Building, 0.0, 10, {"Ｂ", "σmax", "σmin"}},
        {"trapezoid, heel", false, Route::Building, -0.2, 10, {"Ｂ", "σmax", "σmin"}},
        {"triangle, toe (r = 1/6)", false, Route::Building, 0.5, 9, {"Ｂ", "σmax"}},
        {"triangle, heel", false, Route::Building, -0.6, 9, {"Ｂ", "σmax"}},
        {"key trapezoid, toe", true, Route::Building, 0.2, 24,
         {"45ﾟ＋φB/2", "H0", "Ｂ", "L1", "L", "L2", "σmax", "σmin", "σ1", "σ2"}},
        {"key trapezoid, heel", true, Route::Building, -0.2, 24,
         {"45ﾟ＋φB/2", "H0", "Ｂ", "L1", "L", "L2", "σmax", "σmin", "σ1", "σ2"}},
        {"key triangle, toe", true, Route::Building, 0.6, 24, {"45ﾟ＋φB/2", "H0", "Ｂ", "L1", "L", "L2", "σmax", "σ1", "σ2"}},
        {"key triangle, heel", true, Route::Building, -0.6, 24, {"45ﾟ＋φB/2", "H0", "Ｂ", "L1", "L", "L2", "σmax", "σ1", "σ2"}},
        {"road key trapezoid, toe", true, Route::Road, 0.2, 19, {"H0", "Ｂ", "L1", "L2", "ｑ1", "ｑ2", "ｑ3"}},
        {"road key triangle, heel", true, Route::Road, -0.6, 19, {"H0", "Ｂ", "L1", "L2", "ｑ1", "ｑ3"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Wall w = sketchWall(k.key, k.route, k.e);
        const std::vector<std::string> rec = record(w);
        std::vector<std::string> labels;
        int segments = 0;
        bool sketch = false;
        for (const std::string& l : rec) {
            if (l == "FontSize 9") sketch = true;
            if (!sketch) continue;
            if (l.rfind("Line ", 0) == 0) ++segments;
            if (l.rfind("Print ", 0) == 0) labels.push_back(printedLines({l}).front());
        }
        EXPECT_EQ(segments, k.lines);
        EXPECT_EQ(labels, k.labels);
        EXPECT_EQ(rec.back(), "FontSize 11");
    }
}

// The sketch's labels keep off the lines of the wall and its loads (the base with its key, the
// pressure diagram's base line, end ordinates and pressure line): no label's box comes within
// 15 twips of one, and no ground hides one. A pressure label (σ…, ｑ…) that stood on one moves
// to the nearest free place by its own ordinate, inside its diagram where there is room and
// else beside it under the pressure line; it never rises above the diagram's zero line (among
// the base, the key, H0 and its value) nor stands on an ordinate of the key zone. The others
// keep their places.
TEST(StabilityPage, SketchLabelsKeepOffTheWall) {
    struct Moved {
        const char* label;
        double x, y;  // where it prints
    };
    struct Case {
        const char* name;
        bool key;
        Route route;
        double e;
        std::vector<Moved> moved;
    } cases[] = {
        {"trapezoid, toe", false, Route::Building, 0.0, {}},
        {"trapezoid, heel", false, Route::Building, -0.2, {}},
        {"triangle, toe", false, Route::Building, 0.5, {}},
        {"triangle, heel", false, Route::Building, -0.6, {}},
        {"key trapezoid, toe", true, Route::Building, 0.2, {}},
        // σmax (10550, 4350) ends on the heel end's ordinate at x 11000: 20 left, inside the
        // diagram by its ordinate (not up 350 over H0's value). σ1 (9600, 4280) touched the
        // pressure line: 10 right and up. σ2 (10300, 4330) meets σmax there: to the other side
        // of its ordinate, inside the diagram.
        {"key trapezoid, heel", true, Route::Building, -0.2,
         {{"σmax", 10530, 4350}, {"σ1", 9610, 4270}, {"σ2", 9960, 4320}}},
        // σ2 (10300, 4440) stands on the pressure line, where the triangle is too low for it:
        // beside its ordinate's foot under the line.
        {"key triangle, toe", true, Route::Building, 0.6, {{"σ2", 10320, 4460}}},
        // σmax (10550, 4450) on the heel end's ordinate: up and left into the triangle, by its
        // ordinate; σ2 (10300, 4320) on the pressure line: under its ordinate's foot, beside the
        // triangle (not up over the zero line under the key).
        {"key triangle, heel", true, Route::Building, -0.6, {{"σmax", 10530, 4340}, {"σ2", 10230, 4560}}},
        {"road key trapezoid, toe", true, Route::Road, 0.2, {}},
        {"road key trapezoid, heel", true, Route::Road, -0.2, {{"ｑ1", 10710, 4350}}},
        {"road key triangle, toe", true, Route::Road, 0.6, {{"ｑ3", 10320, 4460}}},
        {"road key triangle, heel", true, Route::Road, -0.6, {{"ｑ1", 10710, 4400}, {"ｑ3", 10230, 4560}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Wall w = sketchWall(k.key, k.route, k.e);
        DesignVariables v = w.v;
        RecordingSurface rec;
        rec.markWallLines(true);
        PrintCursor out(rec, 11.0);
        ASSERT_FALSE(KENTOU(out, PageInput{v, w.o, w.in, {}}).has_value());
        const std::string recording = rec.text();
        EXPECT_EQ(hiddenWallLines(recording), std::vector<std::string>{});
        const RecordedPage page = recordedPages(recording).front();
        int wall = 0;
        for (const RecordedLine& l : page.lines) wall += l.wall ? 1 : 0;
        EXPECT_EQ(wall, (k.key ? 7 : 3) + (k.e < -0.5 || k.e > 0.4 ? 3 : 4));
        // The diagram's zero line is the lowest horizontal line of the wall; the ordinates hang from it.
        double zeroY = 0;
        for (const RecordedLine& l : page.lines)
            if (l.wall && l.s.y1 == l.s.y2) zeroY = std::max(zeroY, l.s.y1);
        for (const RecordedText& t : page.texts) {
            if (!t.figure) continue;
            const bool pressure = t.text.starts_with("σ") || t.text.starts_with("ｑ");
            if (pressure) {
                EXPECT_GE(t.box.top, zeroY + 15) << t.text;
            }
            for (const RecordedLine& l : page.lines) {
                EXPECT_FALSE(l.wall && pages::crosses(l.s, pages::widened(t.box, 14.9))) << t.text << " on " << l.text;
                const bool ordinate = l.s.x1 == l.s.x2 && std::min(l.s.y1, l.s.y2) == zeroY;
                EXPECT_FALSE(pressure && ordinate && pages::crosses(l.s, pages::widened(t.box, 14.9)))
                    << t.text << " on " << l.text;
            }
        }
        for (const Moved& m : k.moved) {
            char expected[96];
            std::snprintf(expected, sizeof expected, "Print (%g, %g) \"%s\"", m.x, m.y, m.label);
            EXPECT_EQ(count(rec.lines(), expected), 1) << expected;
        }
    }
}

// A text line that reaches into the sketch's place moves the sketch 300 twips below the last
// line; it stays on the page.
TEST(StabilityPage, SketchKeepsClearOfTheText) {
    Wall w = withKey();
    w.v.SumV = 1.0e8;
    w.v.B = 12345.678;
    w.v.e = 0.0123;
    const std::vector<std::string> rec = record(w);
    double lastText = 0, top = 1e9, bottom = 0;
    bool sketch = false;
    for (const std::string& l : rec) {
        if (l == "FontSize 9") sketch = true;
        float x1, y1, x2, y2;
        if (!sketch && std::sscanf(l.c_str(), "Print (%f, %f)", &x1, &y1) == 2) lastText = y1 + 220;
        if (sketch && std::sscanf(l.c_str(), "Line (%f, %f)-(%f, %f)", &x1, &y1, &x2, &y2) == 4) {
            top = std::min({top, double(y1), double(y2)});
            bottom = std::max({bottom, double(y1), double(y2)});
        }
        if (sketch && std::sscanf(l.c_str(), "Print (%f, %f)", &x1, &y1) == 2) {
            top = std::min(top, double(y1));
            bottom = std::max(bottom, y1 + 180.0);
        }
    }
    EXPECT_EQ(top, lastText + 300);
    EXPECT_LE(bottom, 15600);

    // The offset alone: only a line in the band that reaches the sketch moves it.
    EXPECT_EQ(sketchOffsetY({{3000, 3220, 9999}, {4000, 4220, 9000}}, 3550, 5200, 9400, 7000), 0);
    EXPECT_EQ(sketchOffsetY({{4000, 4220, 9401}}, 3550, 5200, 9400, 7000), 7000 + 300 - 3550);
    EXPECT_EQ(sketchOffsetY({{5200, 5420, 9999}}, 3550, 5200, 9400, 7000), 0);
}

// A zero divisor ends the page where it stands, in black.
TEST(StabilityPage, ZeroWidthsEndThePage) {
    {
        Wall w = plain();
        w.v.F_Tentou = 1.0;  // a failed check before the fault
        w.v.B = 0.0;
        std::optional<Fault> fault;
        DesignVariables v = w.v;
        RecordingSurface rec;
        PrintCursor out(rec, 11.0);
        fault = KENTOU(out, PageInput{v, w.o, w.in, {}});
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->cause, FaultCause::BaseWidthZero);
        EXPECT_EQ(out.ForeColor(), kBlack);
        EXPECT_FALSE(contains(printed(rec.lines()), "σmax=(ΣV/B)"));
        EXPECT_EQ(count(rec.lines(), "Beep"), 2);  // e against B/6 = 0, and F
    }
    {   // the contact ratio's widths
        Wall w = plain();
        w.v.C = 10.0;
        w.in.Form14_cohesion = CohesionWidth::BaseWidth;
        w.v.e = 0.6;
        w.v.Tatekabe_BottomT = 0.0;
        w.v.B0 = 0.0;
        w.v.B_Kakato = 0.0;
        std::optional<Fault> fault;
        const std::vector<Printed> lines = printed(record(w, &fault));
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->cause, FaultCause::BaseWidthZero);
        EXPECT_TRUE(contains(lines, "ΣH="));
        EXPECT_FALSE(contains(lines, "RH=C･B"));
    }
}

}  // namespace
}  // namespace didu::testing
