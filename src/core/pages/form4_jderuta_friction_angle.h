#pragma once
// Form4.jDERUTA (土(仮想背面)と土との摩擦角): the block of the earth-pressure page that shows how
// the seismic wall friction angle δ on the vertical virtual back face was found. It prints at
// fixed page positions from (1925, 2100) down to about y 3900: the condition on β + θk
// (taken to single precision) against φ, then either δ = φ in the current font, or the two
// fractions for sin Δ and tan δ at 10 pt (symbols, substituted angles, factors, the stored
// SinD, DAngle, TanDelta and Delta_Antei), after which the size is 11. Only the factors of
// the last two fractions are computed here; the position ends at x 0 below the last line.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> jDERUTA(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
