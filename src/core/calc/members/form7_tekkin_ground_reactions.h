#pragma once
// Form7.TEKKIN: the members' coefficient as shown in its box, the ground reactions V1..V6 at
// six points of the base slab, the downward slab loads W1..W4 and the stem back-face angle.
#include "calc/members/section_input.h"
#include "model/design_variables.h"

namespace didu {

// Runs before every location calculation. Writes KA_Danmen, Xn, Xn_Unbounded, V1..V6,
// W1..W4, Theta_Danmen_Rad and Theta_Danmen; on a fault it writes nothing.
std::optional<Fault> TEKKIN(DesignVariables& v, const SectionInput& in);

// The stem back face to the vertical: atan(back batter / stem height), in rad and in degrees
// (rad / 3.14159 * 180, divided first).
std::optional<Fault> thetaDanmen(const DesignVariables& v, Single& rad, Single& deg);

}  // namespace didu
