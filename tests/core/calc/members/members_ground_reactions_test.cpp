// TEKKIN: ground reactions by base-pressure shape, slab loads and the stem back-face angle.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "calc/members/form7_tekkin_ground_reactions.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::asShown;
using testing::f2;
using testing::plainInput;
using testing::smallWall;

struct Shown {
    const char* Xn;
    const char* V1;
    const char* V2;
    const char* V3;
    const char* V4;
    const char* V5;
    const char* V6;
};

// Each value with the digits its expected text shows.
void expectReactions(const DesignVariables& v, const Shown& s) {
    EXPECT_EQ(asShown(v.Xn, s.Xn), s.Xn);
    EXPECT_EQ(asShown(v.V1, s.V1), s.V1);
    EXPECT_EQ(asShown(v.V2, s.V2), s.V2);
    EXPECT_EQ(asShown(v.V3, s.V3), s.V3);
    EXPECT_EQ(asShown(v.V4, s.V4), s.V4);
    EXPECT_EQ(asShown(v.V5, s.V5), s.V5);
    EXPECT_EQ(asShown(v.V6, s.V6), s.V6);
}

// Toe 1 m, stem 0.5 m, heel 1.5 m (B = 3 m), sigma = 100 kN/m2, by eccentricity.
TEST(MembersGroundReactions, ByPressureShape) {
    struct Case {
        const char* shape;
        double e;
        Shown shown;
    };
    const Case cases[] = {
        {"trapezoid, maximum at the toe", 0.25, {"4.5", "100", "66.67", "33.33", "77.78", "50", "88.89"}},
        {"middle-third limit |e| = B/6: Xn = B, V3 = 0, V1 = sigma", 0.5,
         {"3", "100", "50.00", "0", "66.67", "25.00", "83.33"}},
        {"triangle from the toe, heel centre beyond the zero point", 0.75,
         {"2.25", "100", "33.33", "0", "55.56", "0", "77.78"}},
        {"trapezoid, maximum at the heel", -0.25, {"4.50", "33.33", "66.67", "100.00", "55.56", "83.33", "44.44"}},
        {"middle-third limit on the heel side", -0.5, {"3.00", "0.00", "50.00", "100.00", "33.33", "75.00", "16.67"}},
        {"triangle from the heel, toe centre beyond the zero point", -0.75,
         {"2.25", "0.00", "33.33", "100.00", "11.11", "66.67", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        DesignVariables v = smallWall();
        v.e = c.e;
        ASSERT_FALSE(TEKKIN(v, plainInput()));
        EXPECT_FALSE(v.Xn_Unbounded);
        expectReactions(v, c.shown);
    }
}

// Uniform pressure (e exactly 0): every point carries sigma and Xn keeps its value.
TEST(MembersGroundReactions, UniformPressure) {
    DesignVariables v = smallWall();
    v.e = 0.0;
    v.Xn = 1.25;
    v.V1 = v.V2 = v.V3 = v.V4 = v.V5 = v.V6 = -7.0;
    ASSERT_FALSE(TEKKIN(v, plainInput()));
    EXPECT_TRUE(v.Xn_Unbounded);
    expectReactions(v, {"1.25", "100.00", "100.00", "100.00", "100.00", "100.00", "100.00"});

    // A later eccentricity clears the flag again.
    v.e = 0.25;
    ASSERT_FALSE(TEKKIN(v, plainInput()));
    EXPECT_FALSE(v.Xn_Unbounded);
}

// The triangle from the heel end, beyond the middle third on the heel side: sigma at the heel
// end, the line falling to zero at Xn measured from the heel end, nothing beyond it (soil does
// not pull on the base), and the old values never kept.
TEST(MembersGroundReactions, TriangleFromTheHeelProperties) {
    for (double e : {-0.55, -0.75, -1.0, -1.2, -1.4}) {
        SCOPED_TRACE(e);
        DesignVariables v = smallWall();
        v.V1 = v.V2 = v.V3 = v.V4 = v.V5 = v.V6 = 12345.0;
        v.e = e;
        ASSERT_FALSE(TEKKIN(v, plainInput()));
        const double X = v.Xn, sigma = 100.0;
        EXPECT_EQ(f2(v.Xn), f2(3.0 * (1.5 + e)));
        EXPECT_EQ(v.V3, 100.0);
        EXPECT_EQ(v.V1, 0.0);
        // Points by their distance from the heel end: heel fixed end, toe fixed end.
        EXPECT_NEAR(v.V2, std::max(0.0, (X - 1.5) * sigma / X), 1e-4);
        EXPECT_NEAR(v.V4, std::max(0.0, (X - 2.0) * sigma / X), 1e-4);
        EXPECT_GE(v.V2, 0.0f);
        EXPECT_GE(v.V4, 0.0f);
        // The centre points carry the line before the zero point and nothing after it.
        if (0.75 < X) {
            EXPECT_NEAR(v.V5, (X - 0.75) * sigma / X, 1e-4);
        } else {
            EXPECT_EQ(v.V5, 0.0);
        }
        if (2.5 < X) {
            EXPECT_NEAR(v.V6, (X - 2.5) * sigma / X, 1e-4);
        } else {
            EXPECT_EQ(v.V6, 0.0);
        }
    }
    // Zero point exactly under the stem back face (Xn = heel length from the heel end).
    DesignVariables v = smallWall();
    v.e = -1.0;
    ASSERT_FALSE(TEKKIN(v, plainInput()));
    EXPECT_EQ(f2(v.Xn), "1.50");
    EXPECT_EQ(f2(v.V2), "0.00");
    EXPECT_EQ(f2(v.V5), "50.00");
}

// A base width far below the eccentricity: the ratio lies beyond single precision and counts
// as beyond the middle third, without a floating-point fault; the resultant lies far beyond
// the base, so nothing bears.
TEST(MembersGroundReactions, RatioBeyondSinglePrecision) {
    DesignVariables v = smallWall();
    v.B = 1e-40f;
    v.e = 1e30;
    ASSERT_FALSE(TEKKIN(v, plainInput()));
    EXPECT_EQ(v.Xn, 0.0);
    EXPECT_EQ(v.V1, 0.0);
    EXPECT_EQ(v.V3, 0.0);
}

// Soil does not pull on the base. Toe 1 m, stem 0.5 m, heel 1.5 m (B = 3 m), sigma = 100:
// a reaction whose point lies beyond the zero point of the pressure line is 0, not the line's
// negative value; with the resultant beyond the base's edge (|e| > 1.5) no point bears and
// the contact length Xn is 0.
TEST(MembersGroundReactions, NoTensionUnderTheBase) {
    struct Case {
        const char* what;
        double e;
        Shown shown;
    };
    const Case cases[] = {
        // Xn = 3 × (1.5 - 1.2) = 0.9 from the toe end: V2 on the line (0.9 - 1.5) × 100 / 0.9 =
        // -66.67 and V4 (0.9 - 1) × 100 / 0.9 = -11.11 count as 0; V6 (0.9 - 0.5) × 100 / 0.9.
        {"zero point inside the toe", 1.2, {"0.900", "100.000", "0.000", "0.000", "0.000", "0.000", "44.444"}},
        // Xn = 0.9 from the heel end: V2 (0.9 - 1.5) and V4 (0.9 - 2) on the line count as 0;
        // V5 = (0.9 - 0.75) × 100 / 0.9 = 16.667.
        {"zero point inside the heel", -1.2, {"0.900", "0.000", "0.000", "100.000", "0.000", "16.667", "0.000"}},
        {"resultant beyond the toe edge", 1.6, {"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}},
        {"resultant beyond the heel edge", -1.6, {"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.V1 = v.V2 = v.V3 = v.V4 = v.V5 = v.V6 = -7.0;
        v.e = c.e;
        ASSERT_FALSE(TEKKIN(v, plainInput()));
        expectReactions(v, c.shown);
        for (Single r : {v.V1, v.V2, v.V3, v.V4, v.V5, v.V6}) EXPECT_FALSE(std::signbit(r.f()));
    }
}

TEST(MembersSlabLoads, HeelAndToeLoads) {
    struct Case {
        const char* what;
        double heel, toe;
        FrontSoil soil;
        const char *W1, *W2, *W3, *W4;
    };
    const Case cases[] = {
        {"soil on the toe counted", 1.5, 1.0, FrontSoil::Included, "76.00", "76.00", "21.00", "21.00"},
        {"soil on the toe not counted", 1.5, 1.0, FrontSoil::Excluded, "76.00", "76.00", "12.00", "12.00"},
        {"no toe option chosen keeps W3, W4", 1.5, 1.0, FrontSoil::None, "76.00", "76.00", "-1.00", "-1.00"},
        {"no heel keeps W1, W2", 0.0, 1.0, FrontSoil::Included, "-1.00", "-1.00", "21.00", "21.00"},
        {"no toe keeps W3, W4", 1.5, 0.0, FrontSoil::Included, "76.00", "76.00", "-1.00", "-1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        v.B_Kakato = c.heel;
        v.B0 = c.toe;
        v.W1 = v.W2 = v.W3 = v.W4 = -1.0;
        SectionInput in = plainInput();
        in.frontSoil = c.soil;
        ASSERT_FALSE(TEKKIN(v, in));
        EXPECT_EQ(f2(v.W1), c.W1);
        EXPECT_EQ(f2(v.W2), c.W2);
        EXPECT_EQ(f2(v.W3), c.W3);
        EXPECT_EQ(f2(v.W4), c.W4);
    }
    // A sloping heel top and fill slope: W2 = (T + Hh - Te + Hn) γs + Te γc + q.
    DesignVariables v = smallWall();
    v.Kakato_EndT = 0.3;
    v.H_Norimen = 0.4;
    ASSERT_FALSE(TEKKIN(v, plainInput()));
    EXPECT_EQ(f2(v.W2), "82.00");

    // A toe thinning to 0.3 m at its end with 5 kN/m2 in front of the wall.
    struct ToeCase {
        FrontSoil soil;
        const char *W3, *W4;
    };
    for (const ToeCase& c : {ToeCase{FrontSoil::Included, "26.00", "24.80"}, ToeCase{FrontSoil::Excluded, "17.00", "12.20"}}) {
        SCOPED_TRACE(static_cast<int>(c.soil));
        DesignVariables t = smallWall();
        t.Tsumasaki_EndT = 0.3;
        t.q_Zenmen = 5.0;
        SectionInput in = plainInput();
        in.frontSoil = c.soil;
        ASSERT_FALSE(TEKKIN(t, in));
        EXPECT_EQ(f2(t.W3), c.W3);
        EXPECT_EQ(f2(t.W4), c.W4);
    }
}

TEST(MembersGroundReactions, CoefficientAndBackFaceAngle) {
    DesignVariables v = smallWall();
    v.Tatekabe_BottomT = 0.8;  // 0.3 m back batter over 3.0 m of stem
    SectionInput in = plainInput();
    in.Text7 = "0.341";
    ASSERT_FALSE(TEKKIN(v, in));
    EXPECT_EQ(v.KA_Danmen, Single(0.341));
    EXPECT_EQ(Format(v.Theta_Danmen, "0.00"), "5.71");
    EXPECT_EQ(Format(v.Theta_Danmen_Rad, "0.00000"), "0.09967");
    // The degrees are rad / 3.14159 * 180, divided first.
    EXPECT_EQ(v.Theta_Danmen, Single(static_cast<double>(v.Theta_Danmen_Rad) / 3.14159 * 180.0));

    in.Text7 = "0.3abc";  // leading-number rule
    ASSERT_FALSE(TEKKIN(v, in));
    EXPECT_EQ(v.KA_Danmen, Single(0.3));
}

// Faults leave every variable TEKKIN writes as it was.
TEST(MembersGroundReactions, FaultsWriteNothing) {
    struct Case {
        const char* what;
        void (*setUp)(DesignVariables&, SectionInput&);
        FaultCause cause;
        const char* input;
    };
    const Case cases[] = {
        {"base width 0", [](DesignVariables& v, SectionInput&) { v.B = 0.0; }, FaultCause::ZeroDivisor,
         "擁壁の寸法"},
        {"resultant at the toe end: zero contact length",
         [](DesignVariables& v, SectionInput&) { v.e = 1.5; }, FaultCause::ZeroDivisor, "擁壁の寸法"},
        {"stem height 0",
         [](DesignVariables& v, SectionInput&) {
             v.H = 0.5;
             v.Tachiagari_H = 0.0;
         },
         FaultCause::ZeroDivisor, "擁壁の寸法"},
        {"coefficient beyond single precision", [](DesignVariables&, SectionInput& in) { in.Text7 = "1e999"; },
         FaultCause::OutOfRange, "主働土圧係数"},
        {"zero point at infinity beyond single precision",
         [](DesignVariables& v, SectionInput&) { v.e = 1e-40f; }, FaultCause::OutOfRange, "擁壁の寸法"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = smallWall();
        SectionInput in = plainInput();
        v.Xn = 9.0;
        v.V1 = v.V2 = v.V3 = v.V4 = v.V5 = v.V6 = 1.0;
        v.W1 = v.W2 = v.W3 = v.W4 = 2.0;
        v.KA_Danmen = 0.5;
        c.setUp(v, in);
        const std::optional<Fault> f = TEKKIN(v, in);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->cause, c.cause);
        EXPECT_EQ(f->input, c.input);
        EXPECT_EQ(v.Xn, 9.0);
        EXPECT_EQ(v.KA_Danmen, 0.5);
        for (Single x : {v.V1, v.V2, v.V3, v.V4, v.V5, v.V6}) EXPECT_EQ(x, 1.0);
        for (Single x : {v.W1, v.W2, v.W3, v.W4}) EXPECT_EQ(x, 2.0);
    }
}

}  // namespace
}  // namespace didu
