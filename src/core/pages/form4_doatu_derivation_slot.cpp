/*
 * Supplies an earthPressureDerivation that prints nothing and returns no fault.
 */
#include "pages/form4_doatu_derivation.h"

namespace didu::pages {

std::optional<Fault> earthPressureDerivation(PrintCursor&, const PageInput&) { return std::nullopt; }

}  // namespace didu::pages
