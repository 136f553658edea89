// From the wall calculation through the member calculation: one stability result, then the
// ground reactions, the members' coefficient and every location with its stress check.
#include <gtest/gtest.h>

#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_doatu_member_earth_pressure.h"
#include "calc/members/form7_ouryoku_stress_check.h"
#include "calc/members/form7_tekkin_ground_reactions.h"
#include "model/numbers.h"
#include "wall_fixtures.h"

namespace didu {
namespace {

TEST(MembersEndToEnd, PlainWallThroughEveryLocation) {
    DesignVariables v;
    DanmemInput wall;
    walltest::plainWall(v, wall);
    v.Phi = 30.0;
    v.Delta_Danmen = 0.0;
    v.Ft = v.Ft_J = 180.0;
    v.Fa = 1.6;
    v.Sigma_ca = 7.0;
    v.Tau_ca = 0.7;
    ASSERT_TRUE(walltest::succeeded(danmem1::run(v, wall)));
    ASSERT_GE(v.e, 0.0);

    SectionInput in;
    in.route = wall.route;
    in.loadCase = wall.loadCase;
    in.frontSoil = wall.frontSoil;
    in.Text7 = "0.350";
    for (auto& row : in.Rows) {
        row.ListIndex = 2;  // D13
        row.DesignSpacing = "150";
    }
    ASSERT_FALSE(TEKKIN(v, in));
    EXPECT_EQ(v.V1, v.Sigma_max);
    EXPECT_EQ(Format(v.H_Haimendo, "0.00"), "2.75");

    // The members' coefficient on the stem back face (0.15 m batter over 2.75 m: θ = 3.12°).
    const DoatuResult ka = Doatu(v, in);
    ASSERT_FALSE(ka.fault);
    EXPECT_EQ(Format(v.Theta_Danmen, "0.00"), "3.12");
    EXPECT_EQ(ka.Text7, "0.355");
    in.Text7 = "0.350";

    for (Location loc : {Location::A, Location::B, Location::C, Location::D, Location::E}) {
        SCOPED_TRACE(indexOf(loc));
        const LocationCalcResult r = calculateLocation(v, in, loc);
        ASSERT_FALSE(r.fault) << r.fault->quantity;
        EXPECT_FALSE(r.computedSpacingText.empty());
        const StressCheckResult s = Ouryoku(v, in, loc);
        ASSERT_FALSE(s.fault) << s.fault->quantity;
        EXPECT_FALSE(s.Judgement.empty());
    }
    // The stem fixed end: (10 × 0.35 × 2.75 × 2.75 / 2 + ½ × 0.35 × 18 × 2.75² × 2.75 / 3) × cos θ.
    EXPECT_EQ(Format(static_cast<double>(v.M_B) / 100000.0, "0.000"), "35.019");
    EXPECT_EQ(Format(static_cast<double>(v.S_B) / 1000.0, "0.000"), "33.397");
}

}  // namespace
}  // namespace didu
