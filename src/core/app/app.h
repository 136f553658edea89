#pragma once
// The running program: owns the design variables and the application-wide flags.
// There are no globals: every test builds its own App.
#include "model/design_variables.h"

namespace didu {

class App {
public:
    App() = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    DesignVariables& vars() { return vars_; }
    const DesignVariables& vars() const { return vars_; }

private:
    DesignVariables vars_;
};

}  // namespace didu
