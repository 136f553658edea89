// Overturning, resultant, base pressures, sliding and the shear key against hand-calculated
// references of the example walls.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

TEST(WallStabilityHandCalculatedReference, PlainWallNormalCaseWithoutAndWithKey) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"F_Tentou", v.F_Tentou, "5.1568"},
        {"d", v.d, "1.2086"},
        {"e", v.e, "0.016444"},
        {"Sigma_max", v.Sigma_max, "66.007"},
        {"Xn", v.Xn, "31.644"},
        {"RH", v.RH, "77.728"},
        {"F_Katsudou", v.F_Katsudou, "2.0115"},
    });
    // σmin is 60.89652 (0.95973 × 63.452): the 60.896 quoted for this wall is 60.8965 rounded
    // once more, half to even; no order of evaluation gives less than 60.8965. Its six digits:
    EXPECT_EQ(Format(v.Sigma_min, "0.0000"), "60.8965");
    const Single withoutKey = v.F_Katsudou;

    in.shearKey = ShearKey::With;
    in.Form19_txt1 = 0.3;
    in.Form19_txt2 = 1.0;
    v.Phi_B = 30.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"L", v.L, "0.51961"},
        {"Sigma_1", v.Sigma_1, "65.005"},
        {"Sigma_2", v.Sigma_2, "63.921"},
        {"Sigma_0", v.Sigma_0, "64.463"},
        {"P", v.P, "193.39"},
        {"W1_Tokki", v.W1_Tokki, "121.96"},
        {"F_Tokki", v.F_Tokki, "3.0795"},
    });
    EXPECT_EQ(v.F_Katsudou, withoutKey);
}

TEST(WallStabilityHandCalculatedReference, PlainWallComponentsNotCounted) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.components = VerticalComponents::NotCounted;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"SumV", v.SumV, "141.39"},
        {"Mr", v.Mr, "198.62"},
        {"F_Tentou", v.F_Tentou, "4.3945"},
        {"e", v.e, "0.13993"},
        {"Sigma_max", v.Sigma_max, "77.488"},
        {"Sigma_min", v.Sigma_min, "37.934"},
        {"Xn", v.Xn, "4.7997"},
        {"F_Katsudou", v.F_Katsudou, "1.8295"},
    });
}

TEST(WallStabilityHandCalculatedReference, PlainWallSeismicInertiaMethod) {
    DesignVariables v;
    DanmemInput in;
    plainWallSeismicInertia(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"F_Tentou", v.F_Tentou, "2.8816"},
        {"e", v.e, "0.24601"},
        {"Sigma_max", v.Sigma_max, "101.68"},
        {"Sigma_min", v.Sigma_min, "25.224"},
        {"Xn", v.Xn, "3.2583"},
        {"F_Katsudou", v.F_Katsudou, "1.2256"},
    });
}

TEST(WallStabilityHandCalculatedReference, HaunchedWallWithCohesionAndKey) {
    DesignVariables v;
    DanmemInput in;
    haunchedWallWithKey(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"SumV", v.SumV, "226.51"},
        {"Mo", v.Mo, "115.54"},
        {"Mr", v.Mr, "393.72"},
        {"F_Tentou", v.F_Tentou, "3.4077"},
        {"e", v.e, "0.1969"},
        {"Sigma_max", v.Sigma_max, "112.43"},
        {"Sigma_min", v.Sigma_min, "46.532"},
        {"Xn", v.Xn, "4.8626"},
        {"A_dash", v.A_dash, "2.4562"},
        {"RH", v.RH, "137.82"},
        {"F_Katsudou", v.F_Katsudou, "1.8213"},
        {"L", v.L, "0.69282"},
        {"Sigma_1", v.Sigma_1, "98.387"},
        {"Sigma_2", v.Sigma_2, "82.369"},
        {"P", v.P, "271.13"},
        {"W1_Tokki", v.W1_Tokki, "163.90"},
        {"F_Tokki", v.F_Tokki, "2.8407"},
    });
}

// Base 3 m, ΣV 100 kN/m, Mo 50: the resultant d = (Mr - 50) / 100 from the toe end.
DesignVariables resultantAt(double Mr) {
    DesignVariables v;
    v.B0 = 1.0;
    v.Tatekabe_BottomT = 0.5;
    v.B_Kakato = 1.5;
    v.B = 3.0;
    v.SumV = 100.0;
    v.Mo = 50.0;
    v.Mr = Mr;
    return v;
}

TEST(WallBasePressure, InsideAtAndBeyondTheMiddleThirdOnBothSides) {
    struct Case {
        const char* name;
        double Mr;
        const char* e;
        const char* sigmaMax;
        const char* sigmaMin;
        const char* xn;
    };
    const Case cases[] = {
        {"inside, toe side", 175.0, "0.250", "50.000", "16.667", "4.500"},
        {"inside, heel side", 225.0, "-0.250", "50.000", "16.667", "4.500"},
        {"at B/6, toe side", 150.0, "0.500", "66.667", "0.000", "3.000"},
        {"at B/6, heel side", 250.0, "-0.500", "66.667", "0.000", "3.000"},
        {"beyond, toe side", 125.0, "0.750", "88.889", "0.000", "2.250"},
        {"beyond, heel side", 275.0, "-0.750", "88.889", "0.000", "2.250"},
        // d = (10 - 50) / 100 = -0.4: e = 1.9 > B/2; the formula's σmax (negative) and contact
        // length 3 × (1.5 - 1.9) = -1.2 count as 0: soil does not pull on the base.
        {"beyond the base, toe side", 10.0, "1.900", "0.000", "0.000", "0.000"},
        {"beyond the base, heel side", 390.0, "-1.900", "0.000", "0.000", "0.000"},
    };
    for (const Case& c : cases) {
        DesignVariables v = resultantAt(c.Mr);
        v.Sigma_min = 9.0;  // from an earlier run
        ASSERT_TRUE(succeeded(danmem1::stability(v))) << c.name;
        EXPECT_EQ(Format(v.F_Tentou, "0.00"), Format(Single(c.Mr / 50.0), "0.00")) << c.name;
        EXPECT_EQ(Format(v.e, "0.000"), c.e) << c.name;
        EXPECT_EQ(Format(v.Sigma_max, "0.000"), c.sigmaMax) << c.name;
        EXPECT_EQ(Format(v.Sigma_min, "0.000"), c.sigmaMin) << c.name;
        EXPECT_EQ(Format(v.Xn, "0.000"), c.xn) << c.name;
        EXPECT_FALSE(v.Xn_Unbounded) << c.name;
    }
}

TEST(WallBasePressure, MiddleThirdTestRoundsBothSidesToSingle) {
    // |e| / B one double ulp above 1/6 is still 1/6 in single precision: within.
    EXPECT_TRUE(danmem1::withinMiddleThird(0.5, 3.0));
    EXPECT_TRUE(danmem1::withinMiddleThird(std::nextafter(0.5, 1.0), 3.0));
    EXPECT_FALSE(danmem1::withinMiddleThird(0.5001, 3.0));
    EXPECT_TRUE(danmem1::withinMiddleThird(-0.5, 3.0));
    EXPECT_FALSE(danmem1::withinMiddleThird(1.0, 1e-40));  // ratio beyond single precision
}

TEST(WallBasePressure, ZeroEccentricityIsAUniformPressure) {
    DesignVariables v = resultantAt(200.0);  // d = 1.5 = B/2
    v.Xn = 4.5;
    ASSERT_TRUE(succeeded(danmem1::stability(v)));
    EXPECT_EQ(v.e, 0);
    EXPECT_TRUE(v.Xn_Unbounded);
    EXPECT_EQ(v.Xn, 4.5);  // kept
    EXPECT_EQ(Format(v.Sigma_max, "0.000"), "33.333");
    EXPECT_EQ(v.Sigma_min, v.Sigma_max);

    // the key reads the uniform pressure on both sides of its zone
    v.SumH = 40.0;
    v.Mu = 0.5;
    v.Phi_B = 30.0;
    v.H0 = 0.3;
    v.B1 = 1.0;
    DanmemInput in;
    in.loadCase = LoadCase::Normal;
    ASSERT_TRUE(succeeded(danmem1::shearKeyBuilding(v, in)));
    EXPECT_EQ(v.Sigma_1, v.Sigma_max);
    EXPECT_EQ(v.Sigma_2, v.Sigma_max);
    EXPECT_EQ(v.Sigma_0, v.Sigma_max);
    ASSERT_TRUE(succeeded(danmem1::shearKeyRoad(v, in)));
    EXPECT_EQ(Format(v.Hk, "0.000"), Format(100.0 * std::tan(30.0 * PI / 180), "0.000"));

    // a later run with an eccentric resultant bounds the zero point again
    v.Mr = 175.0;
    ASSERT_TRUE(succeeded(danmem1::stability(v)));
    EXPECT_FALSE(v.Xn_Unbounded);
    EXPECT_EQ(Format(v.Xn, "0.000"), "4.500");
}

// Sliding without the key: ΣH 40 kN/m, μ 0.5, C 10 kN/m2 on a 3 m base.
TEST(WallSliding, CohesionActsOnTheChosenEffectiveWidth) {
    struct Case {
        const char* name;
        double Mr;
        double C;
        CohesionWidth form14;
        CohesionWidth form21;
        const char* rh;
    };
    const Case cases[] = {
        {"no cohesion", 175.0, 0.0, CohesionWidth::BaseWidth, CohesionWidth::None, "50.000"},
        {"B, inside", 175.0, 10.0, CohesionWidth::BaseWidth, CohesionWidth::None, "80.000"},
        {"B, beyond: contact length 2.25", 125.0, 10.0, CohesionWidth::BaseWidth, CohesionWidth::None, "72.500"},
        {"B from the seismic dialog", 175.0, 10.0, CohesionWidth::ADash, CohesionWidth::BaseWidth, "80.000"},
        {"A' = 2.5, inside", 175.0, 10.0, CohesionWidth::ADash, CohesionWidth::None, "75.000"},
        {"A' = 1.5, beyond", 125.0, 10.0, CohesionWidth::None, CohesionWidth::ADash, "65.000"},
        {"nothing chosen: A'", 125.0, 10.0, CohesionWidth::None, CohesionWidth::None, "65.000"},
        // e = 1.9 beyond the base: A' = 3 - 3.8 = -0.8 counts as 0, the contact length 0:
        // RH = 100 × 0.5 alone.
        {"A' beyond the base: 0", 10.0, 10.0, CohesionWidth::ADash, CohesionWidth::None, "50.000"},
        {"B beyond the base: no contact", 10.0, 10.0, CohesionWidth::BaseWidth, CohesionWidth::None, "50.000"},
    };
    for (const Case& c : cases) {
        DesignVariables v = resultantAt(c.Mr);
        v.PAX = 30.0;
        v.DPAX = 10.0;
        v.Mu = 0.5;
        v.C = c.C;
        v.A_dash = 7.25;
        DanmemInput in;
        in.loadCase = LoadCase::Normal;
        in.Form14_cohesion = c.form14;
        in.Form21_cohesion = c.form21;
        ASSERT_TRUE(succeeded(danmem1::stability(v))) << c.name;
        ASSERT_TRUE(succeeded(danmem1::sliding(v, in))) << c.name;
        EXPECT_EQ(Format(v.SumH, "0.0"), "40.0") << c.name;
        EXPECT_EQ(Format(v.RH, "0.000"), c.rh) << c.name;
        EXPECT_EQ(Format(v.F_Katsudou, "0.0000"), Format(Single(Val(c.rh) / 40.0), "0.0000")) << c.name;
        if (c.C == 0)
            EXPECT_EQ(v.A_dash, 7.25) << c.name;  // kept without cohesion
        else
            EXPECT_EQ(v.A_dash, std::max(0.0, double(v.B) - 2 * std::fabs(double(v.e)))) << c.name;
    }
}

TEST(WallSliding, NoFrictionAndNoCohesionReadsAsNotComputed) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    v.Mu = 0.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.RH, 0);
    EXPECT_EQ(v.F_Katsudou, 0);
}

// The pressure line of each case and the load it carries: the key zone (σ0·L) and the base
// outside it (W1) together carry the whole pressure figure, ΣV inside the middle third or the
// triangle σmax·|Xn|/2 beyond it; the road method's Hk is tanφB times that load plus C·B1.
TEST(WallShearKey, BothRoutesCarryTheWholePressureFigure) {
    struct Case {
        const char* name;
        double Mr;
        double B1;
    };
    const Case cases[] = {
        {"inside, toe side", 175.0, 1.5},
        {"inside, heel side", 225.0, 1.5},
        {"beyond, toe side", 125.0, 1.5},
        {"beyond, heel side", 275.0, 2.0},
    };
    for (const Case& c : cases) {
        for (double C : {0.0, 10.0}) {
            // nothing chosen: the A' rule
            for (CohesionWidth rule : {CohesionWidth::ADash, CohesionWidth::BaseWidth, CohesionWidth::None}) {
                DesignVariables v = resultantAt(c.Mr);
                v.PAX = 30.0;
                v.DPAX = 10.0;
                v.Mu = 0.5;
                v.C = C;
                v.Phi_B = 30.0;
                v.H0 = 0.3;
                v.B1 = c.B1;
                DanmemInput in;
                in.loadCase = LoadCase::Normal;
                in.Form14_cohesion = rule;
                ASSERT_TRUE(succeeded(danmem1::stability(v)));
                ASSERT_TRUE(succeeded(danmem1::sliding(v, in)));
                const bool within = danmem1::withinMiddleThird(v.e, v.B);
                const double figure = within ? 100.0 : v.Sigma_max * std::fabs(double(v.Xn)) / 2;

                v.Hk = -1.0;
                ASSERT_TRUE(succeeded(danmem1::shearKeyBuilding(v, in))) << c.name;
                EXPECT_EQ(v.Hk, -1.0) << c.name;  // the W1/P method leaves Hk
                EXPECT_EQ(Format(v.L, "0.00000"), "0.51961") << c.name;
                EXPECT_NEAR(v.W1_Tokki + v.Sigma_0 * v.L, figure, 1e-3) << c.name;
                // the cohesion acts on A', on the whole base, or beyond the middle third on the
                // contact length |Xn| (the base width is 3 m)
                double cohesion = 0.0;
                if (C != 0 && rule != CohesionWidth::BaseWidth) cohesion = double(v.A_dash) * C;
                if (C != 0 && rule == CohesionWidth::BaseWidth) cohesion = (within ? 3.0 : std::fabs(double(v.Xn))) * C;
                EXPECT_NEAR(v.F_Tokki * 40.0, cohesion + 0.5 * v.W1_Tokki + v.P * 0.3, 1e-3)
                    << c.name << " C " << C << " rule " << static_cast<int>(rule);

                v.W1_Tokki = -1.0;
                ASSERT_TRUE(succeeded(danmem1::shearKeyRoad(v, in))) << c.name;
                EXPECT_EQ(v.W1_Tokki, -1.0) << c.name;  // the Hk method leaves W1
                const double t = std::tan(30.0 * PI / 180);
                EXPECT_NEAR(v.Hk, C * c.B1 + t * figure, 1e-3) << c.name << " C " << C;
                EXPECT_NEAR(v.F_Tokki * 40.0, v.Hk, 1e-3) << c.name;
            }
        }
    }
}

// Points of the key check off the loaded base. ΣV 100 kN/m, ΣH 40, μ 0.5, C 0, φB 30° (L =
// 0.3 × tan 60° = 0.51962, tan²60° = 3), B 3 m.
TEST(WallShearKey, NoTensionAroundTheKey) {
    struct Case {
        const char* name;
        double Mr, B1;
        const char *sigma1, *sigma2, *sigma0, *W1, *Hk;
    };
    const Case cases[] = {
        // e = 0.25, σ 50 to 16.667, Xn 4.5. B1 - L = -0.21962: the zone starts at the toe end,
        // σ1 = σmax = 50; σ2 = 4.2 × 50 / 4.5 = 46.667; σ0 = 48.333; W1 = 0 + (16.667 +
        // 46.667) / 2 × 2.7 = 85.5. Hk: (50 + 46.667) / 2 × 0.3 + (16.667 + 46.667) / 2 × 2.7
        // = 14.5 + 85.5 = 100 (× tan 30°).
        {"passive zone past the toe end", 175.0, 0.3, "50.000", "46.667", "48.333", "85.500", "57.735"},
        // e = 0.75, σmax 88.889, Xn 2.25. B1 = 2.9 beyond the contact end: σ2 0, and the zone
        // (from 2.38038) beyond it too: σ1 0; in front of the zone the triangle up to Xn only:
        // W1 = 88.889 / 2 × 2.25 = 100. Hk: (88.889 + 0) / 2 × 2.25 + 0 = 100 (× tan 30°).
        {"key and zone beyond the end of contact", 125.0, 2.9, "0.000", "0.000", "0.000", "100.000", "57.735"},
        // e = -1.9, beyond the base: nothing bears.
        {"resultant beyond the base", 390.0, 1.5, "0.000", "0.000", "0.000", "0.000", "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignVariables v = resultantAt(c.Mr);
        v.PAX = 30.0;
        v.DPAX = 10.0;
        v.Mu = 0.5;
        v.C = 0.0;
        v.Phi_B = 30.0;
        v.H0 = 0.3;
        v.B1 = c.B1;
        DanmemInput in;
        in.loadCase = LoadCase::Normal;
        ASSERT_TRUE(succeeded(danmem1::stability(v)));
        ASSERT_TRUE(succeeded(danmem1::sliding(v, in)));
        ASSERT_TRUE(succeeded(danmem1::shearKeyBuilding(v, in)));
        EXPECT_EQ(Format(v.Sigma_1, "0.000"), c.sigma1);
        EXPECT_EQ(Format(v.Sigma_2, "0.000"), c.sigma2);
        EXPECT_EQ(Format(v.Sigma_0, "0.000"), c.sigma0);
        EXPECT_EQ(Format(v.P, "0.000"), Format(Single(3.0 * Val(c.sigma0)), "0.000"));
        EXPECT_EQ(Format(v.W1_Tokki, "0.000"), c.W1);
        EXPECT_EQ(Format(v.F_Tokki, "0.0000"), Format(Single((0.5 * v.W1_Tokki + v.P * 0.3) / 40.0), "0.0000"));
        ASSERT_TRUE(succeeded(danmem1::shearKeyRoad(v, in)));
        EXPECT_EQ(Format(v.Hk, "0.000"), c.Hk);
        for (Single x : {v.Sigma_1, v.Sigma_2, v.Sigma_0, v.P, v.W1_Tokki}) EXPECT_FALSE(std::signbit(x.f()));
    }
}

TEST(WallShearKey, KeyRunKeepsTheSlidingFactorWithoutTheKey) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    v.Phi_B = 30.0;
    in.route = Route::Road;
    in.shearKey = ShearKey::With;
    in.Form26_txt1 = 0.3;
    in.Form26_txt2 = 1.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(Format(v.F_Katsudou, "0.0000"), "2.0115");
    EXPECT_EQ(Format(v.Sigma_2, "0.000"), "63.921");
    EXPECT_EQ(Format(v.F_Tokki, "0.0000"), Format(Single(v.Hk / v.SumH), "0.0000"));
    EXPECT_GT(v.F_Tokki, v.F_Katsudou);
}

TEST(WallShearKey, KeyOptionAndRouteChooseTheChecksThatRun) {
    struct Case {
        const char* name;
        ShearKey key;
        Route route;
        bool sliding, w1, hk;
    };
    const Case cases[] = {
        {"no key", ShearKey::Without, Route::Building, true, false, false},
        {"key, building-standard route", ShearKey::With, Route::Building, true, true, false},
        {"key, road-earthwork route", ShearKey::With, Route::Road, true, false, true},
        {"key, no route", ShearKey::With, Route::None, true, false, false},
        {"key option empty", ShearKey::None, Route::Building, false, false, false},
    };
    for (const Case& c : cases) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        v.Phi_B = 30.0;
        in.shearKey = c.key;
        in.route = c.route;
        in.Form19_txt1 = in.Form26_txt1 = 0.3;
        in.Form19_txt2 = in.Form26_txt2 = 1.0;
        v.F_Katsudou = v.W1_Tokki = v.F_Tokki = 9.0;
        v.Hk = 9.0;
        ASSERT_TRUE(succeeded(danmem1::run(v, in))) << c.name;
        EXPECT_EQ(v.F_Katsudou != 9.0, c.sliding) << c.name;
        EXPECT_EQ(v.W1_Tokki != 9.0, c.w1) << c.name;
        EXPECT_EQ(v.Hk != 9.0, c.hk) << c.name;
        EXPECT_EQ(v.F_Tokki != 9.0, c.w1 || c.hk) << c.name;
    }
}

}  // namespace
}  // namespace didu
