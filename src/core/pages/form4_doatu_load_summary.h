#pragma once
// Form4.Doatu (土圧): the earth-pressure page. The offsets of the page first
// (loadPageOffsets), then the earth-pressure derivation (earthPressureDerivation), then the
// load summary table "４）荷重の集計" (LoadSummary), which ends the page and sets both offsets
// back to 0.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

// The two vertical offsets of the earth-pressure page, in twips: y1 (PrintOffsetY1) shifts
// the coefficient blocks below the friction-angle derivation when it is printed, y2
// (PrintOffsetY2) lifts the summary where the derivation is short. Both are set afresh for
// every page: with neither coefficient option chosen y2 is 0.
struct PageOffsets {
    int y1 = 0;
    int y2 = 0;
};
PageOffsets loadPageOffsets(const PageOptions& options, int deltaCalcFlag);

// The whole page: the offsets into PrintOffsetY1 / PrintOffsetY2, the derivation, the summary.
std::optional<Fault> Doatu(PrintCursor& out, const PageInput& in);

// The load summary table, at the offsets of the page (PrintOffsetY1 + PrintOffsetY2 added to
// every y): the rows of the self-weight, the two earth pressures, the two surcharges, the fence
// (when ticked, in either case) and the totals. Forces and moments are rounded to four decimals
// from the unrounded products (the seismic products floor(W·10000·Kh + 0.5)/10000); the totals
// are the stored ones or sums of the unrounded terms. With ΣW = 0 the self-weight arms are
// dashes. Sets both offsets to 0 at its end.
std::optional<Fault> LoadSummary(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
