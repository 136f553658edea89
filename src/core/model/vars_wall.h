#pragma once
// Wall geometry, self-weight, earth pressure, loads and stability results.
#include <string>

#include "model/single.h"

namespace didu {

struct WallVariables {
};

}  // namespace didu
