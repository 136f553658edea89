#include "app/app.h"

#include "report/output/report_output.h"

namespace didu {

App::App() = default;

App::~App() = default;

void App::start() { MDIForm1(); }

ReportOutput& App::reportOutput() {
    if (!reportOutput_) reportOutput_ = std::make_unique<ReportOutput>();
    return *reportOutput_;
}

// The typed accessors are defined beside their windows (App::Form3 in
// conditions/form3_design_conditions.cpp, ...), so that app/ includes no window header.

}  // namespace didu
