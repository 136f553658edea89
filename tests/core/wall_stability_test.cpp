// Overturning, resultant, base pressures, sliding and the shear key.
#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

// Carries the calculation through to overturning, eccentricity, base pressures and sliding, for a
// plain wall under three sets of conditions and a haunched wall with cohesion and a key. Inputs
// are split between DesignVariables and DanmemInput, and both must be filled before the run, which
// writes its results back into the former.
TEST(WallStabilityExamples, PlainWallNormalCaseWithoutAndWithKey) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    // With Mr 233.08, Mo 45.197 and SumV 155.46, F_Tentou is Mr / Mo = 5.157 and d is (Mr - Mo) /
    // SumV = 1.2086; e is what remains to half of B, 1.225 - 1.2086.
    expectShown({
        {"F_Tentou", v.F_Tentou, "5.1568"},
        {"d", v.d, "1.2086"},
        {"e", v.e, "0.016444"},
        {"Sigma_max", v.Sigma_max, "66.007"},
        {"Xn", v.Xn, "31.644"},
        {"RH", v.RH, "77.728"},
        {"F_Katsudou", v.F_Katsudou, "2.0115"},
    });
    // Evaluated in double and rounded once, σmin is 60.89652, one unit in the last digit
    // above the 60.896 shown with this wall; the other figures agree to every digit.
    EXPECT_NEAR(double(v.Sigma_min), 60.896, 0.001);
    // Copied now because the second run reuses v and writes F_Katsudou again.
    const Single withoutKey = v.F_Katsudou;

    in.shearKey = ShearKey::With;
    in.Form19_txt1 = 0.3;
    in.Form19_txt2 = 1.0;
    v.Phi_B = 30.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    // Sigma_0 is the mean of Sigma_1 and Sigma_2: (65.005 + 63.921) / 2 = 64.463.
    expectShown({
        {"L", v.L, "0.51961"},
        {"Sigma_1", v.Sigma_1, "65.005"},
        {"Sigma_2", v.Sigma_2, "63.921"},
        {"Sigma_0", v.Sigma_0, "64.463"},
        {"P", v.P, "193.39"},
        {"W1_Tokki", v.W1_Tokki, "121.96"},
        {"F_Tokki", v.F_Tokki, "3.0795"},
    });
    // The key has its own factor, F_Tokki, and must leave the one without it unchanged.
    EXPECT_EQ(v.F_Katsudou, withoutKey);
}

TEST(WallStabilityExamples, PlainWallComponentsNotCounted) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    // Leaving out PAY and DPAY lowers SumV from 155.46 to 141.39 and, at their arm of 2.45, Mr
    // from 233.08 to 198.62.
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

TEST(WallStabilityExamples, PlainWallSeismicInertiaMethod) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::K2;
    // The inertia raises Mo to 80.885 and SumH to 63.42 while Mr stays, so F_Tentou falls to
    // 233.08 / 80.885 = 2.8816.
    v.Kh = 0.2;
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

TEST(WallStabilityExamples, HaunchedWallWithCohesionAndKey) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.q_Haimen = 10.0;
    in.q_Zenmen = 5.0;
    // Cohesion acts on the width A_dash = B - 2e = 2.85 - 0.3938 = 2.4562, so RH is 0.5 × 226.51 +
    // 10 × 2.4562 = 137.82.
    in.Form14_cohesion = CohesionWidth::ADash;
    in.shearKey = ShearKey::With;
    in.Form19_txt1 = 0.4;
    in.Form19_txt2 = 1.3;
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Mu = 0.5;
    v.C = 10.0;
    v.Phi_B = 30.0;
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

}  // namespace
}  // namespace didu
