// Wall geometry, areas, pieces, row arms and self-weight sums.
#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

// Runs the section calculation once on a haunched wall and compares its heights, piece areas, arms
// and self-weight sums with figures written as text. The same DesignVariables object carries
// inputs in and results out.
TEST(WallGeometry, HaunchedWallAreasArmsAndSums) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    // Set after the fixture, so that it cannot overwrite them, and before the run.
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Mu = 0.5;
    ASSERT_TRUE(danmem1::run(v, in).ok());
    // H_Kasou is H plus H_Norimen: 3.8 + 0.34235 = 4.14235.
    expectShown({
        {"B", v.B, "2.85"},
        {"H", v.H, "3.8"},
        {"H_Norimen", v.H_Norimen, "0.34235"},
        {"H_Kasou", v.H_Kasou, "4.1423"},
        {"A_1", v.A_1, "1.445"},
        {"A_2", v.A_2, "0.72"},
        {"A_3", v.A_3, "0.24"},
        {"A_4", v.A_4, "0.02"},
        {"A_5", v.A_5, "6.3371"},
        {"A_6", v.A_6, "0.33234"},
        {"A_7", v.A_7, "0.24086"},
        {"x_1", v.x_1, "0.80555"},
        {"x_2", v.x_2, "1.9125"},
        {"x_3", v.x_3, "0.3125"},
        {"x_4", v.x_4, "1.1167"},
        {"x_5", v.x_5, "1.924"},
        {"x_6", v.x_6, "2.2028"},
        {"x_7", v.x_7, "0.28863"},
        {"SumW", v.SumW, "183.80"},
        {"SumWx", v.SumWx, "298.53"},
    });
}

}  // namespace
}  // namespace didu
