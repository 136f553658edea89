#pragma once
// The shared design values: every parameter derived from the inputs and every
// intermediate and final result, one set per running program. Each subsystem declares
// its own part in its own header; the names are unique across all of them.
#include "model/vars_app.h"
#include "model/vars_conditions.h"
#include "model/vars_members.h"
#include "model/vars_report.h"
#include "model/vars_wall.h"

namespace didu {

struct DesignVariables : AppFlagVariables,
                         ConditionsVariables,
                         WallVariables,
                         MemberVariables,
                         ReportVariables {};

}  // namespace didu
