#pragma once
// Member forces of the seven design locations: the stem (A, B) under the earth pressure, the
// surcharge pressure, the fence load and the seismic inertia; the heel (C, D) and toe (E, F)
// as cantilevers under their downward loads and the ground reaction; the key (G) under its
// passive resistance.
#include "calc/members/section_input.h"
#include "model/design_variables.h"

namespace didu {

// Writes M and S of the location (and its working values) into m; reads the wall, the design
// conditions and what TEKKIN stored (m's KA_Danmen, Theta_Danmen, V, W, y3) from v and m.
// A quantity whose case or option is not chosen keeps its value in m.
std::optional<Fault> memberForces(const DesignVariables& v, MemberValues& m, const SectionInput& in, Location loc);

// The heel fixed-end cap: when Form7.chk_2 is ticked and M_C exceeds the stem fixed-end moment,
// M_C becomes that moment. The stem moment is formed afresh, into local values, from the
// inputs row B would use now (the coefficient text, Form7.txt_1, Form7.chk_1); no B variable is
// written. The heel section page calls this again before it prints M_C.
std::optional<Fault> applyHeelCap(const DesignVariables& v, const SectionInput& in, Single& M_C);

// The arm at A of the surcharge inertia (the stem moment with Form7.chk_1 ticked in the seismic
// case under method ② or D1): (y3 ÷ H_Haimendo) × (H_Haimendo ÷ 2 − Tachiagari_H), m, with y3
// from m. A back fill of height 0 is a fault (the dimensions).
std::optional<Fault> surchargeInertiaArmA(const DesignVariables& v, const MemberValues& m, double& arm);

// The arm of a seismic inertia force on the stem in the moment at a section (the back soil's
// y2, the back surcharge's arm at A and y3 − Teiban_T at B): a force that acts below the
// section gives it no moment, so an arm below 0 counts 0 (and a zero arm is +0). The shear
// keeps the force whole.
double armAboveSection(double arm);

// The back-soil area above A that bears the seismic inertia at A: the soil above A between
// the back face and the heel end (A_5_A) with the slope triangle (A_6), m2. A fill falling
// away from the wall whose surface drops below A before the heel end has no soil below A to
// take off: only the wedge between the back face, the surface and A counts, and no area
// below 0. Any other fill gives A_6 + A_5_A as it stands.
double backSoilAboveA(const DesignVariables& v, const MemberValues& m);

// The ground reaction acts over the whole slab: the pressure line reaches no zero within the
// base (uniform pressure included): |Xn| > B, or |Xn| >= B with orEqual (the row D rule).
bool wholeBase(const DesignVariables& v, bool orEqual);
// The loaded length of the heel at C when the zero point lies toward the heel (e >= 0) within
// the base: from C to the zero point, Xn - B0 - Tatekabe_BottomT; a zero point before C (in
// the toe) leaves no loaded length (0).
double loadedLengthC(const DesignVariables& v);
// The loaded length of the heel from its end when the pressure falls from the heel end (e < 0)
// and reaches 0 within the length b from the heel end that a heel section covers (b = B_Kakato
// at C, B_Kakato/2 at D): |Xn|, which for e < 0 is measured from the heel end. The soil bears
// only over it: the triangle from V3 at the heel end to 0 at |Xn|, M2 = V3 × L × (3b − L) / 6,
// S2 = V3 × L / 2. Empty when the pressure reaches the section (|Xn| >= b, the whole base, or
// e >= 0): the section's trapezoid applies.
std::optional<Single> heelEndLoadedLength(const DesignVariables& v, Single b);
// The loaded length of the toe at E when the zero point lies toward the toe (e < 0): from E to
// the zero point, Xn measured from the heel end (Xn - B_Kakato - Tatekabe_BottomT); a zero
// point before E leaves no loaded length (0).
double loadedLengthE(const DesignVariables& v);
// The loaded length at F when the single comparison found the zero point beyond F:
// |Xn| - B_Kakato - Tatekabe_BottomT - B0/2, summed in double; a rounding below 0 gives 0.
double loadedLengthF(const DesignVariables& v);

}  // namespace didu
