#pragma once
// The per-location families of the member variables, reached by location: one table of
// pointers to members per design location, so that the common steps are written once.
#include <string>

#include "calc/members/section_input.h"
#include "model/vars_members.h"

namespace didu {

struct LocationFields {
    // The numbers as members of MemberValues, so that they reach a location calculation's
    // working copy of them as well as the variables.
    using SF = Single MemberValues::*;
    std::string MemberVariables::*Tekkin_Name;
    SF Tekkin_Area, Tekkin_Perim, Kaburi, Kaburi_Center;
    SF M, S, D, d, j, at, Phi_u, Honsuu_at, Honsuu_Phi, Honsuu, Kankaku_Calc, Kankaku_Design;
    SF p, k, j1, Sigma_c, Sigma_s, Tau_c;
    StressVerdicts MemberValues::*Verdicts;
};

const LocationFields& fieldsOf(Location loc);

}  // namespace didu
