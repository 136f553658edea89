// Earth pressure, surcharge loads, the counted components, ΣV, the load arms, Mo, Mr and ΣH.
#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

// Runs the calculation on the same plain wall in the normal and the seismic case and compares the
// pressures, loads, arms and moments. Each test builds its own variables, so neither depends on
// the other.
TEST(WallLoads, PlainWallNormalCase) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    // SumH adds the two horizontal parts, PAX 28.446 + DPAX 10.196 = 38.642.
    expectShown({
        {"PA", v.PA, "30.271"},
        {"PAX", v.PAX, "28.446"},
        {"PAY", v.PAY, "10.353"},
        {"DPA", v.DPA, "10.85"},
        {"DPAX", v.DPAX, "10.196"},
        {"DPAY", v.DPAY, "3.7109"},
        {"W_JyousaiHaimen", v.W_JyousaiHaimen, "17.5"},
        {"SumW", v.SumW, "123.89"},
        {"SumV", v.SumV, "155.46"},
        {"x_JyousaiHaimen", v.x_JyousaiHaimen, "1.575"},
        {"x_PAY", v.x_PAY, "2.45"},
        {"Mo", v.Mo, "45.197"},
        {"Mr", v.Mr, "233.08"},
        {"SumH", v.SumH, "38.642"},
    });
}

TEST(WallLoads, PlainWallSeismicInertiaMethod) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::K2;
    // Kh adds the wall's inertia to the normal figures: 0.2 × SumW 123.89 brings SumH from 38.642
    // to 63.42, and 0.2 × SumWy 178.44 brings Mo from 45.197 to 80.885.
    v.Kh = 0.2;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"y_1", v.y_1, "1.4014"},
        {"y_2", v.y_2, "0.175"},
        {"y_3", v.y_3, "0.175"},
        {"y_5", v.y_5, "1.7455"},
        {"y_7", v.y_7, "0.475"},
        {"SumWy", v.SumWy, "178.44"},
        {"Mo", v.Mo, "80.885"},
        {"SumH", v.SumH, "63.42"},
    });
}

}  // namespace
}  // namespace didu
