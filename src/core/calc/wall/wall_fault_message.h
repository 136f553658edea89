#pragma once
// The message of a wall calculation that met a fault: what is wrong and the inputs to change,
// named as the user knows them on the dimensions window and the shear-key dialogs.
#include <string>

#include "calc/wall/danmem1_wall_calculation.h"

namespace didu {

std::string wallFaultMessage(const Fault& fault);

}  // namespace didu
