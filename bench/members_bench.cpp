// The seven location calculations with their stress checks after one stability result.
#include <benchmark/benchmark.h>

#include "example_walls.h"
#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_ouryoku_stress_check.h"
#include "model/design_variables.h"
#include "calc/wall/danmem1_wall_calculation.h"

namespace {

// A wall with haunch, batters, sloping fill and a shear key, through the wall calculation
// once: every member location exists (heel and toe at least 1 m, key height above 0).
bool stabilityResult(didu::DesignVariables& v) {
    didu::DanmemInput in;
    didu::walltest::haunchedWallWithKey(v, in);
    v.Delta_Danmen = 15.0;
    v.Phi = 30.0;
    v.Ft = v.Ft_J = 200.0;
    v.Fa = 1.6;
    v.Sigma_ca = 8.0;
    v.Tau_ca = 0.73;
    in.B0 = 1.0;
    in.Form19_txt2 = 1.5;
    in.Form19_txt3 = 0.4;
    return !didu::danmem1::run(v, in) && v.B_Kakato >= 1.0 && v.B0 >= 1.0 && v.H0 != 0.0;
}

void BM_SevenLocationsWithStressChecks(benchmark::State& state) {
    didu::DesignVariables start;
    if (!stabilityResult(start)) {
        state.SkipWithError("the wall calculation failed");
        return;
    }
    didu::SectionInput in;
    in.Text7 = "0.407";
    in.frontSoil = didu::FrontSoil::Included;
    for (auto& row : in.Rows) {
        row.ListIndex = 4;  // D16
        row.DesignSpacing = "100";
    }
    for (auto _ : state) {
        didu::DesignVariables v = start;
        bool faulted = false;
        for (didu::Location loc : didu::kAllLocations) {
            auto calc = didu::calculateLocation(v, in, loc);
            faulted = faulted || calc.fault.has_value();
            benchmark::DoNotOptimize(calc);
        }
        for (didu::Location loc : didu::kAllLocations) {
            auto check = didu::Ouryoku(v, in, loc);
            faulted = faulted || check.fault.has_value();
            benchmark::DoNotOptimize(check);
        }
        if (faulted) {
            state.SkipWithError("a location met a fault");
            break;
        }
    }
}
BENCHMARK(BM_SevenLocationsWithStressChecks);

}  // namespace
