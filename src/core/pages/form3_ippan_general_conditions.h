#pragma once
// Form3.Ippan (一般事項): the general-conditions page, the first page of the report (§１):
// the site and structure, the materials with their allowable stresses, the backfill and the
// foundation ground, the earth-pressure method and the design policy. Prints from the
// current position downwards, one print statement per line; sets no position, font or
// colour and changes no variable. The caller chooses the surface and runs Form3.HENSUU first.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> Ippan(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
