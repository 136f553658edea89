#pragma once
// Form4.JIJYUU (自重): the second half of the shape and self-weight page, after KEIJYOU. The
// self-weight table "１）自 重" (rows ① to ⑦ with their area formulas, the weights and moments
// rounded to four decimals from the full products, the Σ row of the stored totals), the
// centroid lines, and the surcharge block "２）上載荷重".
//
// The y and W·y cells are dashes in the normal case and under the seismic earth-pressure
// method, values under the inertia methods, empty otherwise. Applies the A_5 reset
// (resetBackSoilArea) before row ⑤. With ΣW = 0 the centroid lines print their operands and
// "－" for the quotient. A stem height of 0 ends the page at the first width that needs it.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> JIJYUU(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
