#pragma once
// The per-location families of the member variables, reached by location: one table of
// pointers to members per design location, so that the common steps are written once.
#include <string>

#include "calc/members/section_input.h"
#include "model/vars_members.h"

namespace didu {

struct LocationFields {
    using SF = Single MemberVariables::*;
    std::string MemberVariables::*Tekkin_Name;
    SF Tekkin_Area, Tekkin_Perim, Kaburi, Kaburi_Center;
    SF M, S, D, d, j, at, Phi_u, Honsuu_at, Honsuu_Phi, Honsuu, Kankaku_Calc, Kankaku_Design;
    SF p, k, j1, Sigma_c, Sigma_s, Tau_c;
    StressVerdicts MemberVariables::*Verdicts;
};

const LocationFields& fieldsOf(Location loc);

}  // namespace didu
