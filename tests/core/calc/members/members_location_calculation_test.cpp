// The location calculation: cover, bar, depths, required steel and bond, bar count and the
// computed spacing; and the faults that stop it.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/location_fields.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::plainInput;
using testing::smallWall;

// A key 1 m high and 0.5 m wide; cover 93.5 mm with D13 puts the bar centre at 100 mm, so
// d = 40 cm and j = 35 cm.
DesignVariables keyWall(double P) {
    DesignVariables v = smallWall();
    v.H0 = 1.0;
    v.D_Tokki = 0.5;
    // P loads the key: the moment is P × H0 / 2, so 97 kN over 1 m gives 48.5 kN·m, or 4,850,000
    // N·cm.
    v.P = P;
    return v;
}

// Only the row of location G is changed. The default index 2 is D13, which the depths in the
// spacing test rely on.
SectionInput keyInput(int listIndex = 2) {
    SectionInput in = plainInput();
    in.row(Location::G).Cover = "93.5";
    in.row(Location::G).ListIndex = listIndex;
    return in;
}

TEST(MembersLocationCalculation, SpacingChain) {
    struct Case {
        const char* what;
        double P, Fa;
        const char *d, *j, *at, *Phi_u, *Honsuu, *calc, *label;
    };
    // First case: at = 4,850,000 / (100 × 180 × 35) = 7.6984 and Phi_u = 97,000 / (100 × 1.6 × 35)
    // = 17.3214. D13 then needs 7.6984 / 1.267 = 6.0761 bars for bending and 17.3214 / 4.0 = 4.33
    // for bond; the larger count gives 1000 / 6.0761 = 164.579 mm. Lowering Fa to 0.6 raises the
    // bond count to 11.5476, so bond takes over.
    const Case cases[] = {
        {"bending governs", 97.0, 1.6, "40.000", "35.000", "7.6984", "17.3214", "6.0761", "164.579", "164"},
        {"bond governs", 97.0, 0.6, "40.000", "35.000", "7.6984", "46.1905", "11.5476", "86.598", "86"},
        {"six bars a metre: 166.67 mm shown as 166", 95.7852, 1.6, "40.000", "35.000", "7.6020", "17.1045", "6.0000",
         "166.667", "166"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = keyWall(c.P);
        v.Fa = c.Fa;
        const LocationCalcResult r = cmd_r7(v, keyInput());
        ASSERT_FALSE(r.fault);
        // Section depths are in cm while covers are in mm: 50 cm less the 100 mm bar centre leaves
        // d = 40 cm, and j is 7/8 of d.
        EXPECT_EQ(Format(v.D_G, "0.0"), "50.0");
        EXPECT_EQ(Format(v.Kaburi_G, "0.0"), "93.5");
        EXPECT_EQ(Format(v.Kaburi_Center_G, "0.0"), "100.0");
        EXPECT_EQ(Format(v.d_G, "0.000"), c.d);
        EXPECT_EQ(Format(v.j_G, "0.000"), c.j);
        EXPECT_EQ(Format(v.at_G, "0.0000"), c.at);
        EXPECT_EQ(Format(v.Phi_u_G, "0.0000"), c.Phi_u);
        EXPECT_EQ(Format(v.Honsuu_G, "0.0000"), c.Honsuu);
        EXPECT_EQ(Format(v.Kankaku_Calc_G, "0.000"), c.calc);
        // The label drops the decimals and does not round: 166.667 shows as 166, so the shown
        // spacing never exceeds the computed one in these cases.
        EXPECT_EQ(r.computedSpacingText, c.label);
    }
}

TEST(MembersLocationCalculation, StemCentreInTheSmallWall) {
    DesignVariables v = smallWall();
    const LocationCalcResult r = cmd_r1(v, plainInput());
    ASSERT_FALSE(r.fault);
    // Moments are in N·cm and shears in N, so at = 641,250 / (100 × 180 × 37.93125) = 0.9392.
    // Bending needs 0.9392 / 1.267 = 0.741 bars a metre against 1.7425 / 4.0 = 0.436 for bond,
    // hence a spacing of 1349 mm.
    EXPECT_EQ(testing::f0(v.M_A), "641250");
    EXPECT_EQ(testing::f0(v.S_A), "10575");
    EXPECT_EQ(Format(v.D_A, "0.00"), "50.00");
    EXPECT_EQ(Format(v.d_A, "0.00"), "43.35");
    EXPECT_EQ(Format(v.j_A, "0.0000"), "37.9312");
    EXPECT_EQ(Format(v.at_A, "0.0000"), "0.9392");
    EXPECT_EQ(Format(v.Phi_u_A, "0.0000"), "1.7425");
    EXPECT_EQ(r.computedSpacingText, "1349");
}

// Section depth of each location from its own thicknesses; cover 60 mm and D13 put the bar
// centre 6.65 cm inside.
TEST(MembersLocationCalculation, SectionDepthByLocation) {
    DesignVariables v = smallWall();
    v.Tatekabe_TopT = 0.3;
    v.Tatekabe_BottomT = 0.65;
    // The base grows with the stem: toe 1.0 + stem bottom 0.65 + heel 1.5 = 3.15 m.
    v.B = 3.15;
    v.Kakato_EndT = 0.3;
    v.Tsumasaki_EndT = 0.4;
    // Location G needs the key's height, width and load together: without a width or a load it
    // ends in a fault and no depth could be compared.
    v.H0 = 0.5;
    v.D_Tokki = 0.6;
    v.P = 100.0;
    struct Case {
        Location loc;
        const char *D, *d;
    };
    // A, D and F use the mean of two thicknesses: (0.3 + 0.65) / 2 = 0.475 m, (0.5 + 0.3) / 2 =
    // 0.40 m and (0.5 + 0.4) / 2 = 0.45 m. B takes the stem's bottom thickness, C and E the full
    // slab, and G the key's width.
    const Case cases[] = {
        {Location::A, "47.50", "40.85"}, {Location::B, "65.00", "58.35"}, {Location::C, "50.00", "43.35"},
        {Location::D, "40.00", "33.35"}, {Location::E, "50.00", "43.35"}, {Location::F, "45.00", "38.35"},
        {Location::G, "60.00", "53.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(indexOf(c.loc));
        ASSERT_FALSE(calculateLocation(v, plainInput(), c.loc).fault);
        // The fields are pointers to members, so v.*x.D reads the depth variable belonging to the
        // location under test.
        const LocationFields& x = fieldsOf(c.loc);
        EXPECT_EQ(Format(v.*x.D, "0.00"), c.D);
        EXPECT_EQ(Format(v.*x.d, "0.00"), c.d);
    }
}

// The bar data stored for a location and the allowable steel stress used for its steel area.
TEST(MembersLocationCalculation, BarDataAndSteelStress) {
    struct Case {
        const char* what;
        int index;
        LoadCase loadCase;
        const char *name, *area, *centre, *Ft;
    };
    // The bar centre is the 93.5 mm cover plus the bar's depth from the table: 93.5 + 12.5 = 106.0
    // for D25 and 93.5 + 14.5 = 108.0 for D25,D29, where the larger bar counts.
    const Case cases[] = {
        {"single size stored without blanks", 2, LoadCase::Normal, "D13", "1.267", "100.0", "180.0"},
        {"D25 takes the long-term value", 10, LoadCase::Normal, "D25", "5.067", "106.0", "180.0"},
        {"pair D25,D29 takes 195", 11, LoadCase::Normal, "D25,D29", "5.745", "108.0", "195.0"},
        {"seismic keeps the short-term value", 11, LoadCase::Seismic, "D25,D29", "5.745", "108.0", "270.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = keyWall(100.0);
        v.Ft = c.loadCase == LoadCase::Seismic ? 270.0 : 180.0;
        SectionInput in = keyInput(c.index);
        in.loadCase = c.loadCase;
        ASSERT_FALSE(cmd_r7(v, in).fault);
        EXPECT_EQ(v.Tekkin_Name_G, c.name);
        EXPECT_EQ(PlainText(v.Tekkin_Area_G), c.area);
        EXPECT_EQ(Format(v.Kaburi_Center_G, "0.0"), c.centre);
        // The chosen stress is written back to v.Ft: index 11 turns 180 into 195 in the normal
        // case, while the seismic case keeps its 270.
        EXPECT_EQ(Format(v.Ft, "0.0"), c.Ft);
        // at = M / (100 Ft j) with that Ft.
        EXPECT_EQ(v.at_G, Single(v.M_G / (100.0 * v.Ft * v.j_G)));
    }
}

// Every value a calculation may write is finite.
bool allFinite(const MemberVariables& m) {
    // These shared values are listed by hand, so a new variable is checked only once it is added
    // here.
    std::vector<Single> values{m.KA_Danmen, m.Theta_Danmen, m.V1, m.V2, m.V3, m.V4, m.V5, m.V6, m.W1, m.W2,
                               m.W3,        m.W4,           m.y3, m.PAX_A, m.PAX_B, m.DPAX_A, m.DPAX_B, m.W_A,
                               m.y_A,       m.W_B,          m.y_B, m.A_5_A, m.y_5_A, m.y2_A, m.y2_B, m.M1_C,
                               m.M2_C,      m.M1_E,         m.M2_E};
    for (Location loc : kAllLocations) {
        const LocationFields& x = fieldsOf(loc);
        // Walking the member pointers applies one list of fields to every location.
        for (auto f : {x.Tekkin_Area, x.Kaburi, x.Kaburi_Center, x.M, x.S, x.D, x.d, x.j, x.at, x.Phi_u,
                       x.Honsuu_at, x.Honsuu_Phi, x.Honsuu, x.Kankaku_Calc, x.Kankaku_Design, x.p, x.k, x.j1,
                       x.Sigma_c, x.Sigma_s, x.Tau_c})
            values.push_back(m.*f);
    }
    for (Single s : values)
        if (!std::isfinite(static_cast<double>(s))) return false;
    return true;
}

TEST(MembersLocationCalculation, FaultsKeepTheLocation) {
    struct Case {
        const char* what;
        Location loc;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*setUp)(DesignVariables&, SectionInput&);
        FaultCause cause;
        const char* input;
    };
    // The cover 493.5 is the exact edge: with D13's 6.5 mm it reaches 500 mm, the whole 50 cm
    // section, so d = 0. An empty coefficient box has its own cause, whereas "abc" reads as 0 and
    // fails only later, when no bars are required. An eccentricity of 1.5 m puts the resultant on
    // the toe end, where the contact length 3 × (1.5 - 1.5) is 0.
    const Case cases[] = {
        {"empty coefficient box", Location::A, [](DesignVariables&, SectionInput& in) { in.Text7 = ""; },
         FaultCause::CoefficientMissing, "主働土圧係数"},
        {"no bar chosen", Location::B, [](DesignVariables&, SectionInput& in) { in.row(Location::B).ListIndex = -1; },
         FaultCause::NoBar, "鉄筋の種類"},
        {"effective depth 0", Location::A, [](DesignVariables&, SectionInput& in) { in.row(Location::A).Cover = "493.5"; },
         FaultCause::NonPositiveDepth, "鉄筋かぶり厚"},
        {"effective depth below 0", Location::A,
         [](DesignVariables&, SectionInput& in) { in.row(Location::A).Cover = "600"; },
         FaultCause::NonPositiveDepth, "鉄筋かぶり厚"},
        {"key without width: no section", Location::G,
         [](DesignVariables& v, SectionInput&) {
             // Height and load are present, so the missing width is the only cause left.
             v.H0 = 1.0;
             v.D_Tokki = 0.0;
             v.P = 100.0;
         },
         FaultCause::NonPositiveDepth, "擁壁の寸法"},
        {"coefficient that reads as 0: no moment, no shear", Location::A,
         [](DesignVariables&, SectionInput& in) { in.Text7 = "abc"; }, FaultCause::ZeroBarCount, "主働土圧係数"},
        {"key without passive resistance", Location::G,
         [](DesignVariables& v, SectionInput&) {
             v.H0 = 1.0;
             v.D_Tokki = 0.5;
             v.P = 0.0;
         },
         FaultCause::ZeroBarCount, "擁壁の寸法"},
        {"allowable steel stress 0", Location::C, [](DesignVariables& v, SectionInput&) { v.Ft_J = 0.0; },
         FaultCause::ZeroDivisor, "設計条件"},
        {"allowable bond stress 0", Location::E, [](DesignVariables& v, SectionInput&) { v.Fa = 0.0; },
         FaultCause::ZeroDivisor, "設計条件"},
        {"cover beyond single precision", Location::D,
         [](DesignVariables&, SectionInput& in) { in.row(Location::D).Cover = "1e999"; },
         FaultCause::OutOfRange, "鉄筋かぶり厚"},
        {"inertia height beyond single precision", Location::A,
         [](DesignVariables&, SectionInput& in) { in.txt_1 = "1e999"; }, FaultCause::OutOfRange,
         "上載荷重の慣性力の作用位置"},
        {"surcharge inertia with no back fill above the slab", Location::A,
         [](DesignVariables& v, SectionInput& in) {
             // H equals the slab thickness and Tachiagari_H adds 1.0 m, so the stem still has a
             // height and the zero divisor comes from the absent back fill.
             v.H_Haimendo = 0.0;
             v.Tachiagari_H = 1.0;
             v.H = 0.5;
             v.Kh = 0.2;
             in.loadCase = LoadCase::Seismic;
             in.seismicMethod = SeismicMethod::K2;
             in.chk_1 = Check::Ticked;
         },
         FaultCause::ZeroDivisor, "擁壁の寸法"},
        {"resultant at the toe end", Location::F, [](DesignVariables& v, SectionInput&) { v.e = 1.5; },
         FaultCause::ZeroDivisor, "擁壁の寸法"},
        // A back face leaning back 45° with δ 50°: the soil would pull the stem.
        {"back face and wall friction beyond 90°", Location::A,
         [](DesignVariables& v, SectionInput&) {
             // A batter equal to the stem height leans the face at 45 degrees; with a friction
             // angle of 50 the sum is 95, past the right angle.
             v.Tatekabe_BottomT = Single(0.5 + (v.H - v.Teiban_T + v.Tachiagari_H));
             v.Delta_Danmen = 50.0;
         },
         FaultCause::StemAnglesBeyondRight, "擁壁の寸法"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        SectionInput in = plainInput();
        c.setUp(v, in);
        const LocationFields& x = fieldsOf(c.loc);
        // Markers set after setUp and unlike D13 results, so any write to the location before the
        // fault is detected.
        v.*x.M = 12.0;
        v.*x.Kankaku_Calc = 34.0;
        v.*x.Tekkin_Name = "D16";
        v.*x.Tekkin_Area = 1.986;
        // Taken after setUp, which may change the inputs. The steel-stress rule writes v.Ft during
        // a successful run, so a fault must leave this value in place too.
        const Single Ft = v.Ft;
        const LocationCalcResult r = calculateLocation(v, in, c.loc);
        ASSERT_TRUE(r.fault);
        EXPECT_EQ(r.fault->cause, c.cause);
        EXPECT_EQ(r.fault->input, c.input);
        EXPECT_TRUE(r.computedSpacingText.empty());
        EXPECT_EQ(v.*x.M, 12.0);
        EXPECT_EQ(v.*x.Kankaku_Calc, 34.0);
        EXPECT_EQ(v.*x.Tekkin_Name, "D16");
        EXPECT_EQ(v.*x.Tekkin_Area, Single(1.986));
        EXPECT_EQ(v.Ft, Ft);
        // Also covers variables without a marker: even the 1e999 inputs must leave no infinity or
        // NaN stored.
        EXPECT_TRUE(allFinite(v));
    }
}

}  // namespace
}  // namespace didu
