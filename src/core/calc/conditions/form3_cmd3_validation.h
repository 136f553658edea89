#pragma once
// Form3.cmd3 "寸法の入力 >": the checks of the design conditions in their fixed order.
// The first refusal ends the command; the window applies its message and focus.
#include <optional>
#include <string>

#include "calc/conditions/form3_hensuu_design_variables.h"
#include "model/options.h"

namespace didu {

// What the refusal does after its message box.
enum class RefusalAction {
    CaretAtStart,  // focus into the box, caret at the start of its text
    Focus,         // focus to the control (an option or a list)
    KaTyped,       // KA box single border, KA typed chosen, focus with the whole text selected
    ShowForm25,    // the seismic dialog shown modally in its current state
};

struct Refusal {
    int number;           // 1..20 in the check order; 21 a number beyond single precision
    std::string message;  // shown with the title "エラーメッセージ"
    std::string control;  // Form3 control that gets the focus ("" for ShowForm25)
    RefusalAction action;
};

// What the checks read besides the texts of ConditionsInput.
struct ValidationInput {
    ConditionsInput texts;
    bool opt5 = false;                          // μ typed chosen
    SeismicMethod method = SeismicMethod::None; // Form25's seismic load method
    Single Fc;                                  // as HENSUU has just set it
    std::optional<Fault> rangeFault;            // what HENSUU reported
    // The checks of values only (a project file's): the site, the route, the soil kinds and
    // the seismic method are not looked at.
    bool valuesOnly = false;
};

std::optional<Refusal> validateConditions(const ValidationInput& in);

}  // namespace didu
