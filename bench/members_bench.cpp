// The seven location calculations with their stress checks after one stability result.
#include <benchmark/benchmark.h>

#include "members/form7_cmd_r_location_calculation.h"
#include "members/form7_ouryoku_stress_check.h"
#include "model/design_variables.h"

namespace {

didu::DesignVariables wallWithKey() {
    didu::DesignVariables v;
    v.B0 = 1.0;
    v.Tatekabe_BottomT = 0.6;
    v.Tatekabe_TopT = 0.3;
    v.Tatekabe_FrontBatter = 0.1;
    v.Tatekabe_BackBatter = 0.2;
    v.B_Kakato = 1.6;
    v.B = 3.2;
    v.Teiban_T = 0.5;
    v.Kakato_EndT = 0.4;
    v.Tsumasaki_EndT = 0.4;
    v.H_Haimendo = 3.0;
    v.Tachiagari_H = 0.2;
    v.H = 3.5;
    v.H_Zenmendo = 0.5;
    v.Haimen_TopL = 1.8;
    v.q_Haimen = 10.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.0;
    v.H0 = 0.5;
    v.D_Tokki = 0.5;
    v.P = 100.0;
    v.e = 0.3;
    v.Sigma_max = 120.0;
    v.Ft = v.Ft_J = 180.0;
    v.Fa = 1.6;
    v.Sigma_ca = 7.0;
    v.Tau_ca = 0.7;
    return v;
}

void BM_SevenLocationsWithStressChecks(benchmark::State& state) {
    didu::SectionInput in;
    in.Text7 = "0.341";
    in.frontSoil = didu::FrontSoil::Included;
    for (auto& row : in.Rows) {
        row.ListIndex = 4;  // D16
        row.DesignSpacing = "100";
    }
    const didu::DesignVariables start = wallWithKey();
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
