#pragma once
// Form7.Doatu: the members' earth-pressure coefficient on the stem's own back face, Coulomb's
// formula in the normal case (and for the inertia-plus-normal-pressure method), the
// Mononobe-Okabe form for seismic earth pressure.
#include <string>

#include "calc/members/section_input.h"
#include "model/design_variables.h"

namespace didu {

struct DoatuResult {
    std::optional<Fault> fault;  // set: nothing was written and the box keeps its text
    bool computed = false;       // false: seismic case without a method, the coefficient was kept
    std::string Text7;           // the text for the coefficient box: KA_Danmen formatted "0.000"
};

// Reads Theta_Danmen as the last TEKKIN left it; writes KA_Danmen and its terms and, for
// seismic earth pressure, Theta_k_Rad and Theta_k.
DoatuResult Doatu(DesignVariables& v, const SectionInput& in);

}  // namespace didu
