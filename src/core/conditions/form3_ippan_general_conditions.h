#pragma once
// Form3.Ippan (一般事項): the general-conditions page, the first page of the report (§１):
// the site and structure, the materials with their allowable stresses, the backfill and the
// foundation ground, the earth-pressure method and the design policy. Prints from the
// current position downwards, one print statement per line; sets no position, font or
// colour and changes no variable. The caller chooses the surface and runs Form3.HENSUU first.
#include <optional>

#include "calc/fault.h"
#include "model/design_variables.h"
#include "report/output/print_cursor.h"
#include "report/output/report_window_state.h"

namespace didu::report {

std::optional<Fault> Ippan(PrintCursor& out, const DesignVariables& v, const ReportWindowState& w);

}  // namespace didu::report
