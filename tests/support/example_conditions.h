#pragma once
// The design conditions of the calculation tests as the boxes hold them (no test framework
// here).
#include <string>

#include "calc/conditions/form3_hensuu_design_variables.h"

namespace didu::conditionstest {

// A building-route design on plain soil: Fc 24, ft 200, qa 100, γ 18, γc 24, β 0, φ 30,
// δ 20 in both calculations, φB 30, C 0, μ 0.5.
// One-character texts are assigned as strings: GCC 12 at -O3 reports a false overlapping
// copy (-Wrestrict) for a one-character literal assigned to a std::string.
inline ConditionsInput plainSoil(LoadCase loadCase) {
    using namespace std::string_literals;
    ConditionsInput in;
    in.route = Route::Building;
    in.loadCase = loadCase;
    in.Text1 = "東京";
    in.Text2 = "24";
    in.Text3 = "200";
    in.Text4 = "100";
    in.Text5 = "18";
    in.Text6 = "24";
    in.Text7 = "0"s;
    in.Text8 = "30";
    in.Text10 = "20";
    in.Text12 = "20";
    in.Text14 = "0"s;
    in.Text11 = "30";
    in.Text9 = "0.5";
    return in;
}

}  // namespace didu::conditionstest
