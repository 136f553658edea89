#pragma once
// Design conditions: allowable stresses, earth-pressure coefficient, friction, seismic coefficients.
#include <string>

#include "model/single.h"

namespace didu {

struct ConditionsVariables {
};

}  // namespace didu
