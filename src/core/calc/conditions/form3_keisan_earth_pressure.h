#pragma once
// Form3.KEISAN, Form3.jDERUTA, Form3.Masatu: the active earth-pressure coefficient KA
// (Coulomb, or Mononobe-Okabe for seismic earth pressure), the seismic wall friction
// angle on the vertical virtual back face and the base friction μ = tan φB.
#include <optional>
#include <string>

#include "calc/conditions/form3_hensuu_design_variables.h"
#include "calc/fault.h"
#include "model/design_variables.h"
#include "model/options.h"

namespace didu {

// A fault's message names the inputs to change (shown in an "エラーメッセージ" box); its
// control is the box to put the caret into ("" = none).

// θk = atan(Kh / (1 - Kv)) in radians and degrees into Theta_k_Rad, Theta_k. Refused
// (nothing stored) when 1 - Kv is 0 or the angle is not finite.
std::optional<Fault> thetaK(DesignVariables& v);

// KEISAN: runs HENSUU over the window's inputs, then computes KA by the load case and
// the seismic load method. Normal case or method ② (K2): Coulomb (θk still computed
// under ②); methods ① (K1) and D1: Mononobe-Okabe. Seismic case without a method:
// KA stays as read from the KA box. Any fault (a number beyond single precision, 1 - Kv
// = 0, a zero cosine, the root of a negative, a result that is not finite) leaves every
// design-condition variable as it was before the call.
std::optional<Fault> KEISAN(DesignVariables& v, const ConditionsInput& in, SeismicMethod method);

// jDERUTA: the seismic δ on the virtual back face from Phi, Beta and Theta_k as they
// stand. Where the formula has no value (β + θk ≥ φ, sin φ = 0, |sin Δ| ≥ 1, a zero
// denominator or a result that is not finite) δ = φ, as the button does for β + θk ≥ φ.
void jDERUTA(DesignVariables& v);

// Masatu: Phi_B from the φB box, Mu = tan φB. Refused (nothing stored) when the
// number lies outside single precision or the tangent has no finite single value.
std::optional<Fault> Masatu(DesignVariables& v, const std::string& text11, Route route);

}  // namespace didu
