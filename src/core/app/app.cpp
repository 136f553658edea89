#include "app/app.h"

namespace didu {

App::App() = default;

App::~App() = default;

void App::start() { MDIForm1(); }

// The typed accessors are defined beside their windows (App::Form3 in
// conditions/form3_design_conditions.cpp, ...), so that app/ includes no window header.

}  // namespace didu
