#pragma once
// A small wall for the member calculation tests, with the stability results set directly:
// toe 1 m, stem 0.5 m (vertical faces), heel 1.5 m (B = 3 m), slab 0.5 m thick throughout,
// back fill 3 m above the slab top, maximum base pressure 100 kN/m2 at e = 0.25 m.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/members/section_input.h"
#include "model/design_variables.h"
#include "model/numbers.h"

namespace didu::testing {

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

// The coefficient box shows 0.300, every row has "  D13" and cover "60", normal case on the
// building-standard route, soil on the toe counted.
inline SectionInput plainInput() {
    SectionInput in;
    in.Text7 = "0.300";
    for (auto& row : in.Rows) {
        row.ListIndex = 2;
        row.Cover = "60";
        row.DesignSpacing = "200";
    }
    in.frontSoil = FrontSoil::Included;
    return in;
}

// A value formatted with as many decimals as the expected text shows ("66.67" -> "0.00",
// "100" -> "0"), so that a worked value is compared with exactly its printed digits.
inline std::string asShown(Single v, const std::string& expected) {
    const auto dot = expected.find('.');
    if (dot == std::string::npos) return Format(v, "0");
    return Format(v, "0." + std::string(expected.size() - dot - 1, '0'));
}

inline std::string f2(Single v) { return Format(v, "0.00"); }
inline std::string f3(Single v) { return Format(v, "0.000"); }
inline std::string f0(Single v) { return Format(v, "0"); }

}  // namespace didu::testing
