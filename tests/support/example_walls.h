#pragma once
// The named example walls of the hand-calculated references, shared by the calculation
// tests and the benchmarks (no test framework here).
#include "model/design_variables.h"
#include "calc/wall/danmem1_input.h"

namespace didu::walltest {

// The wall with a haunch, a front batter and a sloping fill (β 10°).
inline void hauchedWall(DesignVariables& v, DanmemInput& in) {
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
    in.frontSoil = FrontSoil::Included;
    in.components = VerticalComponents::Counted;
    in.shearKey = ShearKey::Without;
    in.route = Route::Building;
    in.loadCase = LoadCase::Normal;
    v.Beta = 10.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.5;
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Mu = 0.5;
}

// The plain wall: no batter, no haunch, level fill, slab 0.35 throughout.
inline void plainWall(DesignVariables& v, DanmemInput& in) {
    in.H_Mie = 2.5;
    in.H_Neire = 0.6;
    in.B_Kakato = 1.6;
    in.B0 = 0.5;
    in.Tatekabe_TopT = 0.2;
    in.Tatekabe_BottomT = 0.35;
    in.Teiban_T = 0.35;
    in.Kakato_EndT = 0.35;
    in.Tsumasaki_EndT = 0.35;
    in.q_Haimen = 10.0;
    in.frontSoil = FrontSoil::Included;
    in.components = VerticalComponents::Counted;
    in.shearKey = ShearKey::Without;
    in.route = Route::Building;
    in.loadCase = LoadCase::Normal;
    v.Beta = 0.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.0;
    v.KA = 0.35;
    v.Delta_Antei = 20.0;
    v.Mu = 0.5;
}

// The plain wall in the seismic case by the inertia method, Kh 0.2.
inline void plainWallSeismicInertia(DesignVariables& v, DanmemInput& in) {
    plainWall(v, in);
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::K2;
    v.Kh = 0.2;
}

// The haunched wall with surcharges behind (10) and in front (5), cohesion 10 over A′,
// φB 30° and a shear key 0.4 deep, 1.3 from the toe end.
inline void haunchedWallWithKey(DesignVariables& v, DanmemInput& in) {
    hauchedWall(v, in);
    v.C = 10.0;
    v.Phi_B = 30.0;
    in.q_Haimen = 10.0;
    in.q_Zenmen = 5.0;
    in.shearKey = ShearKey::With;
    in.Form19_txt1 = 0.4;
    in.Form19_txt2 = 1.3;
    in.Form14_cohesion = CohesionWidth::ADash;
}

// A small wall for the member calculations, with the stability results set directly:
// toe 1 m, stem 0.5 m (vertical faces), heel 1.5 m (B = 3 m), slab 0.5 m thick throughout,
// back fill 3 m above the slab top, maximum base pressure 100 kN/m2 at e = 0.25 m.
inline DesignVariables smallWall() {
    DesignVariables v;
    v.B0 = 1.0;
    v.Tatekabe_BottomT = 0.5;
    v.Tatekabe_TopT = 0.5;
    v.Tatekabe_FrontBatter = 0.0;
    v.Tatekabe_BackBatter = 0.0;
    v.B_Kakato = 1.5;
    v.B = 3.0;
    v.Teiban_T = 0.5;
    v.Kakato_EndT = 0.5;
    v.Tsumasaki_EndT = 0.5;
    v.H_Haimendo = 3.0;
    v.Tachiagari_H = 0.0;
    v.H = 3.5;
    v.H_Zenmendo = 0.5;
    v.H_Norimen = 0.0;
    v.Haimen_TopL = 1.5;
    v.q_Haimen = 10.0;
    v.q_Zenmen = 0.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.0;
    v.e = 0.25;
    v.Sigma_max = 100.0;
    v.Ft = 180.0;
    v.Ft_J = 180.0;
    v.Fa = 1.6;
    v.Sigma_ca = 7.0;
    v.Tau_ca = 0.7;
    return v;
}

}  // namespace didu::walltest
