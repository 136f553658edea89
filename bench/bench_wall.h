#pragma once
// The wall both benchmarks calculate: a haunch, batters, a sloping fill, surcharges behind
// and in front, front soil counted, and a shear key.
#include "model/design_variables.h"
#include "wall/danmem1_input.h"

namespace didu::bench {

inline void haunchedWallWithKey(DesignVariables& v, DanmemInput& in) {
    v.Beta = 10.0;
    v.Gamma_s = 18.0;
    v.Gamma_c = 24.5;
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Mu = 0.5;
    v.C = 10.0;
    v.Phi_B = 30.0;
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
    in.frontSoil = FrontSoil::Included;
    in.components = VerticalComponents::Counted;
    in.shearKey = ShearKey::With;
    in.Form19_txt1 = 0.4;
    in.Form19_txt2 = 1.3;
    in.Form14_cohesion = CohesionWidth::ADash;
    in.route = Route::Building;
    in.loadCase = LoadCase::Normal;
}

}  // namespace didu::bench
