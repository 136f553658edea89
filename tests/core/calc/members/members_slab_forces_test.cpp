// Heel (C, D), toe (E, F) and key (G) member forces by base-pressure shape, and the heel cap.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_cmd_r_member_forces.h"
#include "calc/members/form7_tekkin_ground_reactions.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::f0;
using testing::plainInput;
using testing::smallWall;

// M in kN·m/m and S in kN/m with four decimals.
std::string kNm(Single m) { return Format(static_cast<double>(m) / 100000.0, "0.0000"); }
std::string kN(Single s) { return Format(static_cast<double>(s) / 1000.0, "0.0000"); }

struct SlabShown {
    const char *MC, *SC, *MD, *SD, *ME, *SE, *MF, *SF;
};

void calculateSlabs(DesignVariables& v, const SectionInput& in) {
    for (Location loc : {Location::C, Location::D, Location::E, Location::F}) {
        const LocationCalcResult r = calculateLocation(v, in, loc);
        ASSERT_FALSE(r.fault) << indexOf(loc);
    }
}

// Heel 1.5 m loaded with 76 kN/m2, toe 1 m with 21 kN/m2, sigma = 100 kN/m2.
TEST(MembersSlabForces, ByPressureShape) {
    struct Case {
        const char* shape;
        double e;
        SlabShown shown;
    };
    const Case cases[] = {
        {"trapezoid, maximum at the toe (X > B)", 0.25,
         {"35.5000", "39.0000", "10.4375", "25.7500", "35.7963", "67.8889", "9.4120", "36.7222"}},
        {"triangle from the toe, zero point between the heel centre and the heel end", 0.6,
         {"74.8333", "87.3333", "20.8125", "53.2500", "33.3272", "60.4815", "9.1034", "34.8704"}},
        {"triangle from the toe, zero point at the heel centre: C triangle from V2, D no reaction", 0.75,
         {"82.3750", "101.5000", "21.3750", "57.0000", "32.0926", "56.7778", "8.9491", "33.9444"}},
        // Xn = 0.6: the heel length to the zero point (Xn - B0 - T = -0.9) counts as 0 and V2
        // (-150 on the line) as 0, so C carries no reaction: M = 1.5² × 76 / 2 = 85.5,
        // S = 1.5 × 76 = 114; the toe takes B0² V1 / 6 wherever the zero point lies within it.
        {"triangle from the toe, zero point inside the toe", 1.3,
         {"85.5000", "114.0000", "21.3750", "57.0000", "6.1667", "29.0000", "6.4028", "18.6667"}},
        {"uniform pressure (e = 0): every slab takes the whole-base trapezoid", 0.0,
         {"27.0000", "36.0000", "6.7500", "18.0000", "39.5000", "79.0000", "9.8750", "39.5000"}},
        {"trapezoid, maximum at the heel", -0.25,
         {"14.5000", "11.0000", "5.1875", "11.7500", "9.8704", "23.4444", "2.0046", "8.9444"}},
        {"triangle from the heel, zero point between the toe centre and the toe end", -0.6,
         {"6.1667", "5.6667", "4.1458", "7.5833", "8.3827", "11.9259", "2.5756", "9.7593"}},
        {"triangle from the heel, zero point between E and F", -0.75,
         {"2.0000", "14.0000", "3.6250", "5.5000", "10.3843", "19.6111", "2.6250", "10.5000"}},
        // Xn = 0.9 from the heel end: the soil bears only over those 0.9 m, the triangle from
        // V3 = 100 at the heel end: M2 = 100 × 0.9 × (3 × 1.5 − 0.9) / 6 = 54, S2 = 100 × 0.9 / 2
        // = 45; M = 85.5 − 54 = 31.5, S = 114 − 45 = 69. D still lies within the loaded
        // length and keeps the trapezoid of V5 = 16.67 and V3.
        {"triangle from the heel, zero point inside the heel: no loaded length at E and F", -1.2,
         {"31.5000", "69.0000", "1.0625", "13.2500", "10.5000", "21.0000", "2.6250", "10.5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        DesignVariables v = smallWall();
        v.e = c.e;
        v.Xn = 1.0;  // a stale zero point that the uniform case must not use
        calculateSlabs(v, plainInput());
        EXPECT_EQ(kNm(v.M_C), c.shown.MC);
        EXPECT_EQ(kN(v.S_C), c.shown.SC);
        EXPECT_EQ(kNm(v.M_D), c.shown.MD);
        EXPECT_EQ(kN(v.S_D), c.shown.SD);
        EXPECT_EQ(kNm(v.M_E), c.shown.ME);
        EXPECT_EQ(kN(v.S_E), c.shown.SE);
        EXPECT_EQ(kNm(v.M_F), c.shown.MF);
        EXPECT_EQ(kN(v.S_F), c.shown.SF);
    }
}

// The heel end the more loaded edge (e < 0) and the zero point within the heel: the soil bears
// only over L = Xn from the heel end, the triangle from V3 there to 0, so a section at b from
// the heel end (b = 1.5 at C, 0.75 at D) takes M2 = V3 × L × (3b − L) / 6 and S2 = V3 × L / 2
// while L < b; from L = b on, the trapezoid of its own reaction and V3. The small wall: heel
// 1.5 m with W1 = W2 = 76 (M1_C = 85.5, S1_C = 114, M1_D = 21.375, S1_D = 57), sigma = 100,
// Xn = 3 × (1.5 − |e|).
TEST(MembersSlabForces, HeelLoadedFromItsEnd) {
    struct Case {
        const char* where;
        double e;
        const char *M2_C, *S2_C, *M_C, *S_C, *M2_D, *S2_D, *M_D, *S_D;
    };
    const Case cases[] = {
        // Xn = 2.25: V2 = 33.33, V5 = 66.67. C: (33.33 + 200) × 2.25 / 6 = 87.5,
        // (33.33 + 100) × 1.5 / 2 = 100; D: (66.67 + 200) × 0.5625 / 6 = 25, 166.67 × 0.75 / 2 = 62.5.
        {"zero point beyond C: both trapezoids", -0.75, "87.5000", "100.0000", "2.0000", "14.0000", "25.0000",
         "62.5000", "3.6250", "5.5000"},
        // Xn = 1.5 = B_Kakato: V2 = 0, the trapezoid (0 + 200) × 2.25 / 6 = 75 equals the
        // triangle 100 × 1.5 × 3 / 6; V5 = 50: D (50 + 200) × 0.5625 / 6 = 23.4375, 150 × 0.75 / 2.
        {"zero point exactly at C: the trapezoid, equal to the triangle", -1.0, "75.0000", "75.0000", "10.5000",
         "39.0000", "23.4375", "56.2500", "2.0625", "0.7500"},
        // Xn = 0.9: C 100 × 0.9 × 3.6 / 6 = 54, 45; D, V5 = 16.67: 216.67 × 0.5625 / 6 = 20.3125,
        // 116.67 × 0.75 / 2 = 43.75.
        {"zero point between C and D: C the triangle, D the trapezoid", -1.2, "54.0000", "45.0000", "31.5000",
         "69.0000", "20.3125", "43.7500", "1.0625", "13.2500"},
        // Xn = 0.75: C 100 × 0.75 × 3.75 / 6 = 46.875, 37.5; D, V5 = 0: 200 × 0.5625 / 6 = 18.75,
        // 100 × 0.75 / 2 = 37.5, the triangle's values.
        {"zero point exactly at D", -1.25, "46.8750", "37.5000", "38.6250", "76.5000", "18.7500", "37.5000",
         "2.6250", "19.5000"},
        // Xn = 0.6: C 100 × 0.6 × 3.9 / 6 = 39, 30; D 100 × 0.6 × (2.25 − 0.6) / 6 = 16.5, 30
        // (the trapezoid of V5 = 0 would count 18.75 and 37.5).
        {"zero point between D and the heel end: both triangles", -1.3, "39.0000", "30.0000", "46.5000", "84.0000",
         "16.5000", "30.0000", "4.8750", "27.0000"},
        // The resultant beyond the base: no contact, Xn = 0 and V3 = 0; nothing bears.
        {"no contact", -1.6, "0.0000", "0.0000", "85.5000", "114.0000", "0.0000", "0.0000", "21.3750", "57.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        DesignVariables v = smallWall();
        v.e = c.e;
        calculateSlabs(v, plainInput());
        EXPECT_EQ(Format(v.M2_C, "0.0000"), c.M2_C);
        EXPECT_EQ(Format(v.S2_C, "0.0000"), c.S2_C);
        EXPECT_EQ(kNm(v.M_C), c.M_C);
        EXPECT_EQ(kN(v.S_C), c.S_C);
        EXPECT_EQ(Format(v.M2_D, "0.0000"), c.M2_D);
        EXPECT_EQ(Format(v.S2_D, "0.0000"), c.S2_D);
        EXPECT_EQ(kNm(v.M_D), c.M_D);
        EXPECT_EQ(kN(v.S_D), c.S_D);
    }
}

// Sloping slab tops: the trapezoid load formulas (W1 != W2, W3 != W4), D and F with the load
// at their own section.
TEST(MembersSlabForces, SlopingSlabLoads) {
    DesignVariables v = smallWall();
    v.Kakato_EndT = 0.2;
    v.H_Norimen = 0.4;
    v.Tsumasaki_EndT = 0.3;
    calculateSlabs(v, plainInput());
    EXPECT_EQ(Format(v.W2, "0.00"), "81.40");
    EXPECT_EQ(Format(v.W4, "0.00"), "19.80");
    EXPECT_EQ(kNm(v.M_C), "39.5500");
    EXPECT_EQ(kN(v.S_C), "43.0500");
    EXPECT_EQ(kNm(v.M_D), "11.7031");
    EXPECT_EQ(kN(v.S_D), "28.7875");
    EXPECT_EQ(kNm(v.M_E), "36.1963");
    EXPECT_EQ(kN(v.S_E), "68.4889");
    EXPECT_EQ(kNm(v.M_F), "9.5370");
    EXPECT_EQ(kN(v.S_F), "37.1722");
    // The toe's load moment and reaction moment stay apart for the drawing (main bars face).
    EXPECT_EQ(Format(v.M1_E, "0.000"), "10.100");
    EXPECT_EQ(Format(v.M2_E, "0.000"), "46.296");
}

// Toe 0.75 m (21 kN/m2 on it), stem 0.5 m, heel 1.75 m, sigma = 100 kN/m2, pressure triangle
// from the toe end: the toe fixed end takes the trapezoid only while the zero point lies beyond
// E; with the zero point exactly at E (X = B0) it takes B0² V1 / 6 and V1 B0 / 2.
TEST(MembersSlabForces, ToeFixedEndAtTheZeroPointBoundary) {
    struct Case {
        const char* what;
        double e;
        const char *M_E, *S_E;
    };
    const Case cases[] = {
        {"zero point beyond E (X = 1.5): trapezoid of V1 and V4", 1.0, "1753125", "40500"},
        {"zero point exactly at E (X = B0 = 0.75)", 1.25, "346875", "21750"},
        {"zero point inside the toe", 1.3, "346875", "21750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.B0 = 0.75;
        v.B_Kakato = 1.75;
        v.e = c.e;
        ASSERT_FALSE(calculateLocation(v, plainInput(), Location::E).fault);
        EXPECT_EQ(f0(v.M_E), c.M_E);
        EXPECT_EQ(f0(v.S_E), c.S_E);
    }
}

// Beyond the middle third on the heel side the toe centre is loaded from F to the zero point
// (Xn from the heel end). Toe 1.05 m, stem 0.2 m, heel 2.8 m: the zero point lies a rounding
// beyond F in single precision, and the lengths summed in double end a rounding before it;
// the loaded length is then 0, never negative.
TEST(MembersSlabForces, ToeCentreLoadedLengthNeverNegative) {
    DesignVariables v = smallWall();
    v.B0 = 1.05;
    v.Tatekabe_TopT = 0.2;
    v.Tatekabe_BottomT = 0.2;
    v.B_Kakato = 2.8;
    v.B = v.Tatekabe_BottomT + v.B0 + v.B_Kakato;  // as the wall calculation forms it
    v.e = -0.8499999046325684;
    v.M2_F = v.S2_F = 5.0;
    ASSERT_FALSE(calculateLocation(v, plainInput(), Location::F).fault);
    EXPECT_GT(v.Xn, v.B - v.B0 / 2.0);
    EXPECT_GT(v.V6, 0.0);
    EXPECT_EQ(v.M2_F, 0.0);
    EXPECT_EQ(v.S2_F, 0.0);
    EXPECT_FALSE(std::signbit(static_cast<double>(v.S2_F)));
}

TEST(MembersKeyForces, ByRoute) {
    struct Case {
        const char* what;
        Route route;
        double H0, P, Hk;
        const char *M, *S;
    };
    const Case cases[] = {
        {"building-standard route: passive resistance P", Route::Building, 0.5, 100.0, 0.0, "1250000", "50000"},
        {"road-earthwork route: shear resistance Hk", Route::Road, 1.0, 0.0, 50.0, "2500000", "50000"},
        {"no route keeps the forces", Route::None, 0.5, 100.0, 50.0, "777", "888"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.H0 = c.H0;
        v.P = c.P;
        v.Hk = c.Hk;
        v.D_Tokki = 0.5;
        v.M_G = 777.0;
        v.S_G = 888.0;
        MemberVariables m = v;
        SectionInput in = plainInput();
        in.route = c.route;
        ASSERT_FALSE(memberForces(v, m, in, Location::G));
        EXPECT_EQ(testing::f0(m.M_G), c.M);
        EXPECT_EQ(testing::f0(m.S_G), c.S);
    }
}

// The heel fixed-end moment capped at the stem fixed-end moment formed afresh from the
// inputs row B would use now; no B variable is written.
TEST(MembersHeelCap, CapsAtTheStemMomentFormedNow) {
    struct Case {
        const char* what;
        Check chk_2;
        const char* Text7;
        const char* M_C;
    };
    const Case cases[] = {
        {"ticked: the heel moment 85.5 kN·m/m is capped at the stem's 37.8", Check::Ticked, "0.300", "37.8000"},
        {"ticked, another coefficient: the cap follows the box", Check::Ticked, "0.200", "25.2000"},
        {"unticked: no cap", Check::Unticked, "0.300", "85.5000"},
        {"grey: no cap", Check::Grey, "0.300", "85.5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.e = 1.3;
        v.M_B = 0.0;  // row B never calculated
        v.PAX_B = v.DPAX_B = 0.0;
        SectionInput in = plainInput();
        in.chk_2 = c.chk_2;
        in.Text7 = c.Text7;
        ASSERT_FALSE(calculateLocation(v, in, Location::C).fault);
        EXPECT_EQ(kNm(v.M_C), c.M_C);
        EXPECT_EQ(v.M_B, 0.0);
        EXPECT_EQ(v.PAX_B, 0.0);
        EXPECT_EQ(v.DPAX_B, 0.0);
    }
}

// Called again by the heel page: a stored moment is capped, an equal one stays, and the
// surcharge inertia height is read from its box without being stored.
TEST(MembersHeelCap, ReportCall) {
    DesignVariables v = smallWall();
    v.Kh = 0.2;
    v.A_5 = 4.5;
    v.y_5 = 2.0;
    v.y3 = 9.0;
    SectionInput in = plainInput();
    in.chk_2 = Check::Ticked;
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::K2;
    in.chk_1 = Check::Ticked;
    in.txt_1 = "2.5";
    Single M_C = 9000000.0;
    ASSERT_FALSE(applyHeelCap(v, in, M_C));
    EXPECT_EQ(f0(M_C), "7690000");
    EXPECT_EQ(v.y3, 9.0);
    M_C = 7690000.0;
    ASSERT_FALSE(applyHeelCap(v, in, M_C));
    EXPECT_EQ(f0(M_C), "7690000");
    M_C = 100.0;
    ASSERT_FALSE(applyHeelCap(v, in, M_C));
    EXPECT_EQ(f0(M_C), "100");
}

}  // namespace
}  // namespace didu
