/*
 * Maps each design location to pointers to its own set of member variables, so shared calculation
 * steps can address them without seven copies of the code. The table is constant, and fieldsOf
 * looks a location up by its index.
 */
#include "calc/members/location_fields.h"

#include <array>

namespace didu {

namespace {

// The initialisers are positional and must follow the order of LocationFields. Two swapped entries
// of the same type would still compile and silently exchange variables.
#define DIDU_LOCATION_FIELDS(X)                                                                  \
    LocationFields {                                                                              \
        &MemberVariables::Tekkin_Name_##X, &MemberVariables::Tekkin_Area_##X,                     \
            &MemberVariables::Tekkin_Perim_##X, &MemberVariables::Kaburi_##X,                     \
            &MemberVariables::Kaburi_Center_##X, &MemberVariables::M_##X, &MemberVariables::S_##X, \
            &MemberVariables::D_##X, &MemberVariables::d_##X, &MemberVariables::j_##X,            \
            &MemberVariables::at_##X, &MemberVariables::Phi_u_##X,                                \
            &MemberVariables::Honsuu_at_##X, &MemberVariables::Honsuu_Phi_##X,                    \
            &MemberVariables::Honsuu_##X, &MemberVariables::Kankaku_Calc_##X,                     \
            &MemberVariables::Kankaku_Design_##X, &MemberVariables::p_##X, &MemberVariables::k_##X, \
            &MemberVariables::j1_##X, &MemberVariables::Sigma_c_##X, &MemberVariables::Sigma_s_##X, \
            &MemberVariables::Tau_c_##X, &MemberVariables::Verdicts_##X                           \
    }

// Entries stand in the order of the Location enumerators, because the lookup uses the enumerator's
// value as the index.
const std::array<LocationFields, 7> kFields{
    DIDU_LOCATION_FIELDS(A), DIDU_LOCATION_FIELDS(B), DIDU_LOCATION_FIELDS(C), DIDU_LOCATION_FIELDS(D),
    DIDU_LOCATION_FIELDS(E), DIDU_LOCATION_FIELDS(F), DIDU_LOCATION_FIELDS(G),
};

#undef DIDU_LOCATION_FIELDS

}  // namespace

const LocationFields& fieldsOf(Location loc) { return kFields[static_cast<std::size_t>(indexOf(loc))]; }

}  // namespace didu
