#pragma once
// Form25.Jisin: the seismic coefficients of the seismic dialog into Kh, Kv and, on the
// road-earthwork route, Kho and CZ.
#include <optional>
#include <string>

#include "calc/fault.h"
#include "model/design_variables.h"
#include "model/options.h"

namespace didu {

// 地域別補正係数: the dialog's zone options opt_A (1.0), opt_B (0.85), opt_C (0.70).
enum class Zone { None, A, B, C };

// What Jisin reads: the route of the design-conditions window and the dialog's boxes.
struct SeismicInput {
    Route route = Route::None;
    std::string Text1;  // Kh (building route) or its standard value Kho (road route)
    std::string Text2;  // Kv
    Zone zone = Zone::None;
};

// Stores only when every value fits: Kh (or Kho × CZ) and Kv within single precision,
// and Kv below 1 (θk = atan(Kh / (1 - Kv)) needs 1 - Kv > 0). A fault names the box
// ("Text1" or "Text2") as its control, with the message in the dialog's style.
std::optional<Fault> Jisin(DesignVariables& v, const SeismicInput& in);

}  // namespace didu
