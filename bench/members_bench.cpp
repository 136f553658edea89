// The seven location calculations with their stress checks after one stability result.
#include <benchmark/benchmark.h>

#include "members/form7_cmd_r_location_calculation.h"
#include "members/form7_ouryoku_stress_check.h"
#include "model/design_variables.h"
#include "wall/danmem1_wall_calculation.h"

namespace {

// A wall with haunch, batters, sloping fill and a shear key, through the wall calculation
// once: every member location exists (heel and toe at least 1 m, key height above 0).
bool stabilityResult(didu::DesignVariables& v) {
    v.Beta = 10.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.5;
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Delta_Danmen = 15.0;
    v.Mu = 0.5;
    v.C = 10.0;
    v.Phi = 30.0;
    v.Phi_B = 30.0;
    v.Ft = v.Ft_J = 200.0;
    v.Fa = 1.6;
    v.Sigma_ca = 8.0;
    v.Tau_ca = 0.73;
    didu::DanmemInput in;
    in.H_Mie = 3.0;
    in.H_Neire = 0.8;
    in.B_Kakato = 1.8;
    in.B0 = 1.0;
    in.Tatekabe_TopT = 0.25;
    in.Tatekabe_BottomT = 0.45;
    in.Tatekabe_FrontBatter = 0.05;
    in.Teiban_T = 0.45;
    in.Kakato_EndT = 0.35;
    in.Tsumasaki_EndT = 0.35;
    in.Tachiagari_H = 0.2;
    in.Hanchi_W = 0.2;
    in.Hanchi_H = 0.2;
    in.q_Haimen = 10.0;
    in.q_Zenmen = 5.0;
    in.frontSoil = didu::FrontSoil::Included;
    in.components = didu::VerticalComponents::Counted;
    in.shearKey = didu::ShearKey::With;
    in.Form19_txt1 = 0.4;
    in.Form19_txt2 = 1.5;
    in.Form19_txt3 = 0.4;
    in.Form14_cohesion = didu::CohesionWidth::ADash;
    in.route = didu::Route::Building;
    in.loadCase = didu::LoadCase::Normal;
    return didu::danmem1::run(v, in).ok() && v.B_Kakato >= 1.0 && v.B0 >= 1.0 && v.H0 != 0.0;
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
