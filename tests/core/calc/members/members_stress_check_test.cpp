// Ouryoku: stresses from the design spacing and their judgements.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/members/form7_ouryoku_stress_check.h"
#include "calc/members/location_fields.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::plainInput;
using testing::smallWall;

// Location A with D13 at 200 mm, d = 40 cm, M = 5,000,000 N·cm/m, S = 50,000 N/m.
DesignVariables checkedA() {
    // The 200 mm spacing comes from the input's box, not from here. The allowables leave room
    // above the stresses these values give (σc 3.42 against 7, σs 211 against 220, τc about 0.13
    // against 0.7), so a test gets NG only by moving a limit or a load.
    DesignVariables v = smallWall();
    v.Tekkin_Area_A = 1.267;
    v.d_A = 40.0;
    v.M_A = 5000000.0;
    v.S_A = 50000.0;
    v.Sigma_ca = 7.0;
    v.Tau_ca = 0.7;
    v.Ft_J = 220.0;
    v.Ft = 220.0;
    return v;
}

TEST(MembersStressCheck, HandCalculatedReferenceByRoute) {
    struct Case {
        Route route;
        const char* tau;
    };
    // Only the shear formula depends on the route. Building divides by the lever arm: 50000 /
    // (0.93483 × 1000 × 400) = 0.134. Road takes the full depth: 50000 / (1000 × 400) = 0.125.
    for (const Case& c : {Case{Route::Building, "0.134"}, Case{Route::Road, "0.125"}}) {
        SCOPED_TRACE(c.tau);
        DesignVariables v = checkedA();
        SectionInput in = plainInput();
        in.route = c.route;
        const StressCheckResult r = Ouryoku_1(v, in);
        ASSERT_FALSE(r.fault);
        // Five bars a metre give 5 × 1.267 = 6.335 cm², over 100 × 40 cm: 0.00158375. k follows
        // from this ratio, and j1 = 1 − k / 3 = 1 − 0.19551 / 3 = 0.93483.
        EXPECT_EQ(Format(v.p_A, "0.0000000"), "0.0015837");
        EXPECT_EQ(Format(v.k_A, "0.00000"), "0.19551");
        EXPECT_EQ(Format(v.j1_A, "0.00000"), "0.93483");
        // With M = 5e7 N·mm, σc = 2 × 5e7 / (0.93483 × 0.19551 × 1000 × 400²) = 3.42 and σs = 5e7
        // / (633.5 × 0.93483 × 400) = 211.07.
        EXPECT_EQ(r.SigmaCText, "3.420");
        EXPECT_EQ(r.SigmaSText, "211.072");
        EXPECT_EQ(r.TauCText, c.tau);
        EXPECT_EQ(r.Judgement, "O.K");
        EXPECT_EQ(Format(v.Kankaku_Design_A, "0"), "200");
        // The stored stresses are the shown ones.
        EXPECT_EQ(v.Sigma_c_A, Single(3.42));
        EXPECT_EQ(v.Sigma_s_A, Single(211.072));
        EXPECT_EQ(v.Tau_c_A, Single(Val(c.tau)));
    }
}

// Each stress against its allowable, at the stored single value and one float step beside it.
TEST(MembersStressCheck, JudgementsAtTheirLimits) {
    // The unrounded stresses of the hand-calculated reference, as the check stores them before display.
    DesignVariables probe = checkedA();
    // This run only supplies j1_A and k_A as stored; the stresses it leaves in the probe are
    // rounded to the display and would not sit exactly on the limits.
    ASSERT_FALSE(Ouryoku_1(probe, plainInput()).fault);
    const double d = 40.0, s = 200.0, a = 1.267, M = 5000000.0, S = 50000.0;
    // The factors of 10 turn N·cm and cm into N·mm and mm, and the 100 below turns cm² into mm².
    // The operand order matters too, since a result one float step off would flip a judgement.
    const Single sc = 2.0 * (10.0 * M) / ((10.0 * d) * (10.0 * d) * probe.j1_A * probe.k_A * 1000.0);
    const Single ss = (10.0 * M) / (100.0 * (1000.0 / s) * a * probe.j1_A * (10.0 * d));
    // Dividing by j1 is the building-route form, so these limits hold only while plainInput
    // selects that route.
    const Single tc = S / (probe.j1_A * 1000.0 * 10.0 * d);
    const float below = -1.0f;
    struct Case {
        const char* what;
        float scLimit, ftLimit, tcLimit;
        bool scOver, ssOver, tcOver;
        const char* judgement;
    };
    // The limits move, not the stresses: an allowable one float step lower puts the unchanged
    // stress one step over it. The sign of dir picks the direction, and its size does not matter.
    const auto step = [](Single x, float dir) { return std::nextafter(x.f(), x.f() + dir); };
    const Case cases[] = {
        {"all equal to their allowables", sc.f(), ss.f(), tc.f(), false, false, false, "O.K"},
        {"σc one step over", step(sc, below), ss.f(), tc.f(), true, false, false, "NG"},
        {"σs one step over", sc.f(), step(ss, below), tc.f(), false, true, false, "NG"},
        {"τc one step over", sc.f(), ss.f(), step(tc, below), false, false, true, "NG"},
        {"all one step under", step(sc, 1.0f), step(ss, 1.0f), step(tc, 1.0f), false, false, false, "O.K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = checkedA();
        v.Sigma_ca = c.scLimit;
        // Ft_J is the limit for this bar in the normal case. Ft stays at 220 on entry, which σs =
        // 211 would pass, so a check against that value would miss the σs case.
        v.Ft_J = c.ftLimit;
        v.Tau_ca = c.tcLimit;
        const StressCheckResult r = Ouryoku_1(v, plainInput());
        ASSERT_FALSE(r.fault);
        EXPECT_EQ(r.SigmaCOver, c.scOver);
        EXPECT_EQ(r.SigmaSOver, c.ssOver);
        EXPECT_EQ(r.TauCOver, c.tcOver);
        EXPECT_EQ(r.Judgement, c.judgement);
    }
}

// σs is judged against the allowable of the location's own bar and load case.
TEST(MembersStressCheck, SteelStressAllowable) {
    struct Case {
        const char* what;
        int index;
        double area;
        LoadCase loadCase;
        const char* Ft;
        const char* judgement;
    };
    // With Ft_J at 180 throughout, the same σs of about 190 fails for D13, passes for the thicker
    // bar at 195 and passes at 300 in the seismic case.
    const Case cases[] = {
        {"D13, normal: the long-term 180 is exceeded", 2, 1.267, LoadCase::Normal, "180.0", "NG"},
        {"D25,D29, normal: 195", 11, 5.745, LoadCase::Normal, "195.0", "O.K"},
        {"D13, seismic: the short-term 300", 2, 1.267, LoadCase::Seismic, "300.0", "O.K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = checkedA();
        v.Ft_J = 180.0;
        v.Ft = c.loadCase == LoadCase::Seismic ? 300.0 : 180.0;
        v.Tekkin_Area_A = c.area;
        SectionInput in = plainInput();
        in.row(Location::A).ListIndex = c.index;
        in.loadCase = c.loadCase;
        // Moments that make σs about 190 with either bar at 200 mm.
        v.M_A = c.index == 11 ? 19145000.0 : 4500000.0;
        // The thicker bar's larger moment raises σc to about 7.4, above the 7.0 of checkedA;
        // without this higher limit that case would be NG for the concrete and not show the steel
        // allowable.
        v.Sigma_ca = 20.0;
        const StressCheckResult r = Ouryoku_1(v, in);
        ASSERT_FALSE(r.fault);
        // Ft is also an output: the D25,D29 case enters with 180 and must leave with the 195 used
        // for the judgement.
        EXPECT_EQ(Format(v.Ft, "0.0"), c.Ft);
        EXPECT_EQ(r.Judgement, c.judgement);
        // Each case's σs lies between the long-term 180 and 195, so the allowable decides.
        EXPECT_GT(Val(r.SigmaSText), 180.0);
        EXPECT_LE(Val(r.SigmaSText), 195.0);
    }
}

// The design spacing against the computed spacing as stored, not its whole-millimetre display;
// an equal spacing passes.
TEST(MembersStressCheck, DesignSpacingAgainstTheComputedOne) {
    struct Case {
        const char* what;
        // Single rounds 200.7 to the same float as the number read from the box, so the equal pair
        // really compares equal.
        Single calc;
        const char* design;
        bool tooWide;
    };
    const Single sixBars = 1000.0 / 6.0;  // six bars a metre: 166.67 mm, shown as 166
    // Near 150 a float step is about 0.000015, so 150.00001 rounds up to the next float and counts
    // as wider.
    const Case cases[] = {
        {"computed 166.67 (shown 166), design 166.5", sixBars, "166.5", false},
        {"computed 166.67 (shown 166), design 167", sixBars, "167", true},
        {"computed 200.7 (shown 200), design 200.7", 200.7, "200.7", false},
        {"computed 200.7 (shown 200), design 201", 200.7, "201", true},
        {"design equal to the computed spacing", 150.0, "150", false},
        {"design one float step wider", 150.0, "150.00001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = checkedA();
        v.Kankaku_Calc_D = c.calc;
        SectionInput in = plainInput();
        in.row(Location::D).DesignSpacing = c.design;
        // The comparison takes no input, only stored values, so the box has to be read into v
        // first.
        readDesignSpacings(v, in);
        EXPECT_EQ(designSpacingTooWide(v, Location::D), c.tooWide);
    }
    EXPECT_EQ(Format(sixBars, "0.00"), "166.67");
}

// Every row's box is read, shown or not, by the leading-number rule; a number beyond single
// precision is not stored.
TEST(MembersStressCheck, ReadingTheDesignSpacings) {
    DesignVariables v = checkedA();
    // 99 marks a field that was not written: an empty or non-numeric box overwrites it with 0,
    // while 1e999 leaves it.
    for (Location loc : kAllLocations) v.*fieldsOf(loc).Kankaku_Design = 99.0;
    SectionInput in = plainInput();
    const char* texts[] = {"125", "", "abc", "150mm", " 175", "1e999", "-20"};
    for (Location loc : kAllLocations) in.row(loc).DesignSpacing = texts[indexOf(loc)];
    readDesignSpacings(v, in);
    // Reading does not judge the value: 0 and -20 are stored as they are, and the stress check
    // rejects such spacings later.
    const char* stored[] = {"125", "0", "0", "150", "175", "99", "-20"};
    for (Location loc : kAllLocations) {
        SCOPED_TRACE(indexOf(loc));
        EXPECT_EQ(Format(v.*fieldsOf(loc).Kankaku_Design, "0"), stored[indexOf(loc)]);
    }
}

TEST(MembersStressCheck, NoRouteKeepsTheShearStress) {
    DesignVariables v = checkedA();
    // A recognisable earlier value: without a route no shear formula applies, so this one must
    // come back as the shown text, while σc is still computed from G's own values.
    v.Tau_c_G = 0.25;
    v.Tekkin_Area_G = 1.267;
    v.d_G = 40.0;
    v.M_G = 5000000.0;
    v.S_G = 50000.0;
    SectionInput in = plainInput();
    in.route = Route::None;
    const StressCheckResult r = Ouryoku_7(v, in);
    ASSERT_FALSE(r.fault);
    EXPECT_EQ(r.TauCText, "0.250");
    EXPECT_EQ(r.SigmaCText, "3.420");
}

TEST(MembersStressCheck, FaultsWriteNothing) {
    struct Case {
        const char* what;
        const char* spacing;
        int index;
        double area, d;
        FaultCause cause;
        const char* input;
    };
    // In the last case 3e38 still fits single precision, so spacing and depth pass their own
    // checks, but the steel ratio formed from them underflows to 0 and leaves k = 0 as a divisor.
    const Case cases[] = {
        {"design spacing 0", "0", 2, 1.267, 40.0, FaultCause::BadDesignSpacing, "設計上の鉄筋の間隔"},
        {"design spacing empty", "", 2, 1.267, 40.0, FaultCause::BadDesignSpacing, "設計上の鉄筋の間隔"},
        {"design spacing not a number", "abc", 2, 1.267, 40.0, FaultCause::BadDesignSpacing,
         "設計上の鉄筋の間隔"},
        {"design spacing negative", "-100", 2, 1.267, 40.0, FaultCause::BadDesignSpacing, "設計上の鉄筋の間隔"},
        {"design spacing beyond single precision", "1e999", 2, 1.267, 40.0, FaultCause::OutOfRange,
         "設計上の鉄筋の間隔"},
        {"no bar chosen", "200", -1, 1.267, 40.0, FaultCause::NoBar, "鉄筋の種類"},
        {"bar never calculated: area 0", "200", 2, 0.0, 40.0, FaultCause::NoBar, "鉄筋の種類"},
        {"effective depth 0", "200", 2, 1.267, 0.0, FaultCause::NonPositiveDepth, "鉄筋かぶり厚"},
        {"steel ratio below single precision: no neutral axis", "3e38", 2, 1.267, 3e38, FaultCause::ZeroDivisor,
         "設計上の鉄筋の間隔"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = checkedA();
        v.Tekkin_Area_C = c.area;
        v.d_C = c.d;
        v.M_C = 5000000.0;
        v.S_C = 50000.0;
        // The preset values differ from real results and are exact in binary, so the comparisons
        // below detect any write.
        v.Sigma_c_C = v.Sigma_s_C = v.Tau_c_C = 1.5;
        v.p_C = v.k_C = v.j1_C = 0.5;
        v.Kankaku_Design_C = 125.0;
        SectionInput in = plainInput();
        in.row(Location::C).DesignSpacing = c.spacing;
        in.row(Location::C).ListIndex = c.index;
        const StressCheckResult r = Ouryoku_3(v, in);
        // This must stop the test on failure, because the next lines dereference the fault.
        ASSERT_TRUE(r.fault);
        EXPECT_EQ(r.fault->cause, c.cause);
        EXPECT_EQ(r.fault->input, c.input);
        EXPECT_TRUE(r.Judgement.empty());
        // Unlike readDesignSpacings, which stores a 0 from the box, the check keeps the earlier
        // spacing when it faults.
        EXPECT_EQ(v.Kankaku_Design_C, 125.0);
        for (Single x : {v.Sigma_c_C, v.Sigma_s_C, v.Tau_c_C}) EXPECT_EQ(x, 1.5);
        for (Single x : {v.p_C, v.k_C, v.j1_C}) EXPECT_EQ(x, 0.5);
    }
}

}  // namespace
}  // namespace didu
