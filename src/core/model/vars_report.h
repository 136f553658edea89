#pragma once
// Report pages: scratch values of the print run (offsets, scales, counters).
#include <string>

#include "model/single.h"

namespace didu {

struct ReportVariables {
};

}  // namespace didu
