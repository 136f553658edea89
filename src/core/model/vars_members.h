#pragma once
// Member design: bars, ground reactions, member forces, spacings and stresses.
#include <string>

#include "model/single.h"

namespace didu {

struct MemberVariables {
};

}  // namespace didu
