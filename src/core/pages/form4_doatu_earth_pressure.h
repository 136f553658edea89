#pragma once
// The top of the earth-pressure page (Form4.Doatu, "３）擁壁に及ぼす土圧"): how the active
// earth-pressure coefficient was obtained and the earth pressures it gives.
//
// Five blank lines, the heading and the solid line style, then the blocks that the options
// choose, in this order:
//   B  the typed coefficient in the normal case;
//   C  the seismic coefficients of the inertia method (Kh, θk) and the friction-angle block,
//      while δ was computed;
//   D  the typed coefficient under the inertia method;
//   E  Coulomb's formula: in symbols, with the angles, with the factors (the root left out
//      while φ < β);
//   F  the seismic coefficient KAE at 9 pt: Kh, θk, the friction-angle block while δ was
//      computed, then the formula in three forms (the root left out while β + θk, taken to
//      single precision, exceeds φ);
//   G  PA and its components; H  ΔPA and its components, when there is a back surcharge;
//   I  the points of action.
// The Kh and θk lines stand at y 1400 and 1700; every other placed piece at PrintOffsetY1 + y,
// the offset the page set before (this block reads it and writes neither offset). The other
// lines flow from where the previous print or segment left the position. The coefficients
// and forces print as stored; only the factors beside the formulas, the rounded components and
// H/3, H/2 are formed here, and the first of them that has no finite value ends the block
// with its fault.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> earthPressureDerivation(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
