#pragma once
// The earth-pressure derivation of the earth-pressure page (Doatu): "３）擁壁に及ぼす土圧" with
// the coefficient blocks, PA, ΔPA and the points of action. It reads the offset
// PrintOffsetY1 that loadPageOffsets set for the page and writes neither offset.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> earthPressureDerivation(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
