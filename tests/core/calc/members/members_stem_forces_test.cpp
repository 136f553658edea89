// Stem member forces at A (centre) and B (fixed end) by load case and option.
#include <gtest/gtest.h>

#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_cmd_r_member_forces.h"
#include "calc/members/form7_tekkin_ground_reactions.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::f0;
using testing::plainInput;
using testing::seismicInput;
using testing::smallWall;

// Back fill 3 m, KA 0.3, γs 18, θ = δ = 0, q = 10; seismic: Kh 0.2, back soil over the heel
// 4.5 m2 at 2.0 m, inertia height 2.5 m.
TEST(MembersStemForces, ByLoadCase) {
    struct Case {
        const char* what;
        LoadCase loadCase;
        SeismicMethod method;
        Check fence, deduct, inertia;
        double q;
        const char *PAX_A, *DPAX_A, *DPAX_B, *M_A, *S_A, *M_B, *S_B;
    };
    const auto U = Check::Unticked, T = Check::Ticked, G = Check::Grey;
    const auto N = LoadCase::Normal, S = LoadCase::Seismic;
    const Case cases[] = {
        // PAX_A 6.075 and DPAX_A 4.5 kN/m give M_A 641250 N·cm/m and S_A 10575 N/m.
        {"normal case", N, SeismicMethod::None, U, U, U, 10, "6.075", "4.500", "9.000", "641250", "10575", "3780000", "33300"},
        {"normal, 5 kN/m2 deducted", N, SeismicMethod::None, U, T, U, 10, "6.075", "2.250", "4.500", "472500", "8325",
         "3105000", "28800"},
        {"normal, 5 kN/m2 deducted from q = 5", N, SeismicMethod::None, U, T, U, 5, "6.075", "0.000", "0.000", "303750",
         "6075", "2430000", "24300"},
        {"normal, 5 kN/m2 deducted from q = 3", N, SeismicMethod::None, U, T, U, 3, "6.075", "0.000", "0.000", "303750",
         "6075", "2430000", "24300"},
        {"normal, fence 1.2 m", N, SeismicMethod::None, T, U, U, 10, "6.075", "4.500", "9.000", "911250", "11575", "4200000",
         "34300"},
        {"normal, fence box grey: forces kept", N, SeismicMethod::None, G, U, U, 10, "6.075", "4.500", "9.000", "111", "222",
         "333", "444"},
        {"seismic earth pressure: no inertia", S, SeismicMethod::K1, U, U, U, 10, "6.075", "4.500", "9.000", "641250", "10575",
         "3780000", "33300"},
        {"seismic, wall inertia", S, SeismicMethod::K2, U, U, U, 10, "6.075", "4.500", "9.000", "911250", "14175", "4860000",
         "40500"},
        {"seismic, road method, wall inertia", S, SeismicMethod::D1, U, U, U, 10, "6.075", "4.500", "9.000", "911250", "14175",
         "4860000", "40500"},
        {"seismic, wall, soil and surcharge inertia", S, SeismicMethod::K2, U, U, T, 10, "6.075", "4.500", "9.000", "1768750",
         "24275", "7690000", "58700"},
        {"seismic, inertia box grey: forces kept", S, SeismicMethod::K2, U, U, G, 10, "6.075", "4.500", "9.000", "111", "222",
         "333", "444"},
        {"seismic without method: forces kept", S, SeismicMethod::None, U, U, U, 10, "6.075", "4.500", "9.000", "111", "222",
         "333", "444"},
        {"no load case: forces kept", LoadCase::None, SeismicMethod::None, U, U, U, 10, "6.075", "4.500", "9.000", "111",
         "222", "333", "444"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.q_Haimen = c.q;
        v.Fence_H = 1.2;
        v.Kh = 0.2;
        v.A_5 = 4.5;
        v.y_5 = 2.0;
        v.M_A = 111.0;
        v.S_A = 222.0;
        v.M_B = 333.0;
        v.S_B = 444.0;
        SectionInput in = plainInput();
        in.loadCase = c.loadCase;
        in.seismicMethod = c.method;
        in.Form4_chk_F = c.fence;
        in.Form4_chk1 = c.deduct;
        in.chk_1 = c.inertia;
        in.txt_1 = "2.5";
        ASSERT_FALSE(TEKKIN(v, in));
        MemberVariables m = v;
        m.y3 = Val(in.txt_1);
        ASSERT_FALSE(memberForces(v, m, in, Location::A));
        ASSERT_FALSE(memberForces(v, m, in, Location::B));
        EXPECT_EQ(Format(m.PAX_A, "0.000"), c.PAX_A);
        EXPECT_EQ(Format(m.DPAX_A, "0.000"), c.DPAX_A);
        EXPECT_EQ(Format(m.DPAX_B, "0.000"), c.DPAX_B);
        EXPECT_EQ(f0(m.M_A), c.M_A);
        EXPECT_EQ(f0(m.S_A), c.S_A);
        EXPECT_EQ(f0(m.M_B), c.M_B);
        EXPECT_EQ(f0(m.S_B), c.S_B);
    }
}

TEST(MembersStemForces, SeismicWeightsAndArms) {
    // Vertical stem 0.5 m: the rectangle alone.
    {
        DesignVariables v = smallWall();
        v.A_5 = 4.5;
        v.y_5 = 2.0;
        MemberVariables m = v;
        SectionInput in = seismicInput(SeismicMethod::K1);
        ASSERT_FALSE(memberForces(v, m, in, Location::A));
        ASSERT_FALSE(memberForces(v, m, in, Location::B));
        EXPECT_EQ(Format(m.W_A, "0.000"), "18.000");
        EXPECT_EQ(Format(m.y_A, "0.000"), "0.750");
        EXPECT_EQ(Format(m.A_5_A, "0.000"), "2.250");
        EXPECT_EQ(Format(m.y2_A, "0.000"), "0.750");
        EXPECT_EQ(Format(m.W_B, "0.000"), "36.000");
        EXPECT_EQ(Format(m.y_B, "0.000"), "1.500");
        EXPECT_EQ(Format(m.y2_B, "0.000"), "1.500");
    }
    // Top 0.3 m, front batter 0.2 m, back batter 0.3 m, haunch 0.3 x 0.3 m.
    {
        DesignVariables v = smallWall();
        v.Tatekabe_TopT = 0.3;
        v.Tatekabe_FrontBatter = 0.2;
        v.Tatekabe_BackBatter = 0.3;
        v.Tatekabe_BottomT = 0.8;
        v.Haimen_TopL = 1.8;
        v.Hanchi_W = 0.3;
        v.Hanchi_H = 0.3;
        MemberVariables m = v;
        SectionInput in = seismicInput(SeismicMethod::K1);
        ASSERT_FALSE(memberForces(v, m, in, Location::A));
        ASSERT_FALSE(memberForces(v, m, in, Location::B));
        EXPECT_EQ(Format(m.W_A, "0.000"), "15.300");
        EXPECT_EQ(Format(m.y_A, "0.0000"), "0.6765");
        EXPECT_EQ(Format(m.A_5_A, "0.0000"), "2.5875");
        EXPECT_EQ(Format(m.y_5_A, "0.0000"), "0.7609");
        EXPECT_EQ(m.y2_A, m.y_5_A);
        EXPECT_EQ(Format(m.W_B, "0.000"), "39.600");
        EXPECT_EQ(Format(m.W_Hanchi_B, "0.000"), "1.080");
    }
}

// The stem rising 0.5 m above the 3 m fill (Hs = 3.5 m), top 0.3 m, back batter 0.35 m
// (θ = 5.71°, c = cos θ), fill top 1.85 m wide, haunch 0.3 x 0.3 m, slope soil 0.5 m2 at 3.8 m:
// the rise enters the fence arm, the depth of A below the fill surface, the back soil above A
// and the arm of the surcharge inertia; the haunch and the slope soil enter the seismic terms.
TEST(MembersStemForces, StemRisingAboveTheFill) {
    struct Case {
        const char* what;
        LoadCase loadCase;
        SeismicMethod method;
        Check fence, inertia;
        const char *M_A, *S_A, *M_B, *S_B;
    };
    const Case cases[] = {
        {"normal, fence 1.2 m", LoadCase::Normal, SeismicMethod::None, Check::Ticked, Check::Unticked, "9.5807",
         "11.5225", "42.3124", "34.1347"},
        {"seismic, wall, soil and surcharge inertia", LoadCase::Seismic, SeismicMethod::K2, Check::Unticked,
         Check::Ticked, "16.7923", "25.3963", "84.1240", "61.3307"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.Tachiagari_H = 0.5;
        v.Tatekabe_TopT = 0.3;
        v.Tatekabe_BackBatter = 0.35;
        v.Tatekabe_BottomT = 0.65;
        v.B = 3.15;
        v.Haimen_TopL = 1.85;
        v.Fence_H = 1.2;
        v.Kh = 0.2;
        v.A_5 = 4.5;
        v.y_5 = 2.0;
        v.A_6 = 0.5;
        v.y_6 = 3.8;
        v.Hanchi_W = 0.3;
        v.Hanchi_H = 0.3;
        SectionInput in = plainInput();
        in.loadCase = c.loadCase;
        in.seismicMethod = c.method;
        in.Form4_chk_F = c.fence;
        in.chk_1 = c.inertia;
        in.txt_1 = "2.5";
        ASSERT_FALSE(calculateLocation(v, in, Location::A).fault);
        ASSERT_FALSE(calculateLocation(v, in, Location::B).fault);
        EXPECT_EQ(Format(v.Theta_Danmen, "0.00"), "5.71");
        EXPECT_EQ(Format(static_cast<double>(v.M_A) / 100000.0, "0.0000"), c.M_A);
        EXPECT_EQ(Format(static_cast<double>(v.S_A) / 1000.0, "0.0000"), c.S_A);
        EXPECT_EQ(Format(static_cast<double>(v.M_B) / 100000.0, "0.0000"), c.M_B);
        EXPECT_EQ(Format(static_cast<double>(v.S_B) / 1000.0, "0.0000"), c.S_B);
        if (c.loadCase == LoadCase::Seismic) {
            EXPECT_EQ(Format(v.W_A, "0.000"), "16.275");
            EXPECT_EQ(Format(v.y_A, "0.0000"), "0.8091");
            EXPECT_EQ(PlainText(v.A_5_A), "2.171875");
            EXPECT_EQ(Format(v.y2_A, "0.0000"), "0.6353");
            EXPECT_EQ(Format(v.W_B, "0.000"), "39.900");
            EXPECT_EQ(Format(v.W_Hanchi_B, "0.000"), "1.080");
            EXPECT_EQ(Format(v.y_B, "0.0000"), "1.4973");
            EXPECT_EQ(Format(v.y2_B, "0.0000"), "1.6800");
        }
    }
}

// A wall with neither heel nor back batter has no back soil: the arms of its inertia keep their
// earlier values (y_5_A, hence y2_A, and y2_B) instead of dividing by an empty area.
TEST(MembersStemForces, NoBackSoilKeepsTheArms) {
    DesignVariables v = smallWall();
    v.B_Kakato = 0.0;
    v.B = 1.5;
    v.Haimen_TopL = 0.0;
    v.A_5 = 0.0;
    v.A_6 = 0.0;
    v.Kh = 0.2;
    v.y_5_A = 0.4;
    v.y2_A = 9.0;
    v.y2_B = 0.6;
    SectionInput in = seismicInput(SeismicMethod::K2);
    in.chk_1 = Check::Ticked;
    in.txt_1 = "2.5";
    for (Location loc : {Location::A, Location::B}) {
        SCOPED_TRACE(indexOf(loc));
        ASSERT_FALSE(calculateLocation(v, in, loc).fault);
    }
    EXPECT_EQ(Format(v.A_5_A, "0.000"), "0.000");
    EXPECT_EQ(v.y_5_A, 0.4);
    EXPECT_EQ(v.y2_A, 0.4);
    EXPECT_EQ(v.y2_B, 0.6);
    // Stem and surcharge inertia only: 6.4125 + 0.2 × 18 × 0.75 + 1.5 × 2 × 2.5 / 3 kN·m/m.
    EXPECT_EQ(f0(v.M_A), "1161250");
    EXPECT_EQ(f0(v.S_A), "16175");
}

// The back soil above A under a fill falling away from the wall (smallWall: A 1.5 below the
// fill level, the surface 1.5 wide to the heel end, a vertical back face, A_5_A 2.25). While
// the surface at the heel end stays above A the slope triangle comes off whole; once it drops
// below A only the wedge between the back face, the surface and A is there:
// 1.5² / 2 × 1.5 / drop, never the whole triangle and never below 0. Kh 0.2 and γs 18 put it
// into S_A as 16175 + 3600 × area N/m.
TEST(MembersStemForces, FillFallingBelowAKeepsOnlyTheSoilAboveA) {
    struct Case {
        double norimen;  // H_Norimen: the surface at the heel end above the fill level
        const char *area, *S_A;
    };
    const Case cases[] = {
        {0.6, "2.7", "25895.0"},     // rising: A_6 0.45 added
        {-1.0, "1.5", "21575.0"},    // falling, above A at the heel end: A_6 −0.75 taken off
        {-1.5, "1.125", "20225.0"},  // reaching A at the heel end
        {-3.0, "0.5625", "18200.0"},     // below A: the whole triangle would leave 0
        {-6.0, "0.28125", "17187.5"},    // far below: the whole triangle would leave −2.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norimen);
        DesignVariables v = smallWall();
        v.H_Norimen = c.norimen;
        v.A_6 = v.Haimen_TopL * c.norimen / 2.0;
        v.Kh = 0.2;
        SectionInput in = seismicInput(SeismicMethod::K2);
        in.chk_1 = Check::Ticked;
        in.txt_1 = "2.5";
        ASSERT_FALSE(calculateLocation(v, in, Location::A).fault);
        EXPECT_EQ(Format(v.A_5_A, "0.00"), "2.25");
        EXPECT_EQ(PlainText(Single(backSoilAboveA(v, v))), c.area);
        EXPECT_EQ(Format(v.S_A, "0.0"), c.S_A);
    }
}

// The earth pressure follows the back-face angle and the members' wall friction: c = cos(θ + δ).
TEST(MembersStemForces, InclinedPressure) {
    DesignVariables v = smallWall();
    v.Delta_Danmen = 20.0;
    SectionInput in = plainInput();
    ASSERT_FALSE(TEKKIN(v, in));
    MemberVariables m = v;
    ASSERT_FALSE(memberForces(v, m, in, Location::B));
    // 24.3 × cos 20° and 9 × cos 20°.
    EXPECT_EQ(Format(m.PAX_B, "0.000"), "22.835");
    EXPECT_EQ(Format(m.DPAX_B, "0.000"), "8.457");
}

// The stem rising above the fill by exactly half its height puts the fill surface at A: the
// back soil above A has no height and its arm is A itself, so the row still computes; only the
// soil on the heel beside the stem (A_6) acts, at the arm 0.
TEST(MembersStemForces, FillSurfaceExactlyAtTheStemCentre) {
    DesignVariables v = smallWall();
    v.Tachiagari_H = 1.5;  // stem 1.5 m above a 1.5 m fill: A lies 1.5 m below the top,
    v.H_Haimendo = 1.5;    // at the fill surface
    v.A_6 = 0.5;
    v.Kh = 0.2;
    v.y_5_A = 7.0;  // an earlier value that must not survive
    SectionInput in = seismicInput(SeismicMethod::K2);
    in.chk_1 = Check::Ticked;
    in.txt_1 = "1.0";
    ASSERT_FALSE(calculateLocation(v, in, Location::A).fault);
    EXPECT_EQ(Format(v.A_5_A, "0.000"), "0.000");
    EXPECT_EQ(v.y_5_A, 0.0);
    EXPECT_EQ(v.y2_A, 0.0);
}

}  // namespace
}  // namespace didu
