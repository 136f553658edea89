// One full wall calculation: geometry, loads, stability, sliding and the shear key.
#include <benchmark/benchmark.h>

#include "model/design_variables.h"
#include "wall/danmem1_wall_calculation.h"

static void BM_WallCalculation(benchmark::State& state) {
    didu::DesignVariables v;
    v.Beta = 10.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.5;
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Mu = 0.5;
    v.C = 10.0;
    v.Phi_B = 30.0;
    v.Kh = 0.2;
    didu::DanmemInput in;
    in.H_Mie = 3.0;
    in.H_Neire = 0.8;
    in.B_Kakato = 1.8;
    in.B0 = 0.6;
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
    in.Form19_txt2 = 1.3;
    in.Form14_cohesion = didu::CohesionWidth::ADash;
    in.route = didu::Route::Building;
    in.loadCase = didu::LoadCase::Seismic;
    in.seismicMethod = didu::SeismicMethod::K2;
    for (auto _ : state) {
        didu::WallResult r = didu::danmem1::run(v, in);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(v.F_Tokki);
    }
    if (!didu::danmem1::run(v, in).ok()) state.SkipWithError("wall calculation failed");
}
BENCHMARK(BM_WallCalculation);
