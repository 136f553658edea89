#pragma once
// The location calculation of a design location (Form7.cmd_r1 .. Form7.cmd_r7): TEKKIN, the
// member forces, the cover, the bar, the section and effective depths, the required steel and
// bar perimeter, the governing bar count and the largest admissible spacing.
#include <string>

#include "calc/members/section_input.h"
#include "model/design_variables.h"

namespace didu {

struct LocationCalcResult {
    std::optional<Fault> fault;       // set: the location's variables were left as they were
    std::string computedSpacingText;  // Label28..Label34: the spacing cut to whole mm, "0"
};

// An empty coefficient box is the fault CoefficientMissing (the window prompts and empties the
// row's bar list). TEKKIN's own results stay written when a later step of the location faults.
LocationCalcResult calculateLocation(DesignVariables& v, const SectionInput& in, Location loc);

inline LocationCalcResult cmd_r1(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::A); }
inline LocationCalcResult cmd_r2(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::B); }
inline LocationCalcResult cmd_r3(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::C); }
inline LocationCalcResult cmd_r4(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::D); }
inline LocationCalcResult cmd_r5(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::E); }
inline LocationCalcResult cmd_r6(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::F); }
inline LocationCalcResult cmd_r7(DesignVariables& v, const SectionInput& in) { return calculateLocation(v, in, Location::G); }

// The section depth D of a location, cm.
double sectionDepth(const DesignVariables& v, Location loc);

}  // namespace didu
