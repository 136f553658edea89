#pragma once
// The wall both benchmarks calculate: the haunched wall of the tests with surcharges behind
// and in front, cohesion and a shear key.
#include "example_walls.h"

namespace didu::bench {

inline void haunchedWallWithKey(DesignVariables& v, DanmemInput& in) {
    walltest::hauchedWall(v, in);
    v.C = 10.0;
    v.Phi_B = 30.0;
    in.q_Haimen = 10.0;
    in.q_Zenmen = 5.0;
    in.shearKey = ShearKey::With;
    in.Form19_txt1 = 0.4;
    in.Form19_txt2 = 1.3;
    in.Form14_cohesion = CohesionWidth::ADash;
}

}  // namespace didu::bench
