#pragma once
// The input of the section window for the member calculation tests; the small wall is in
// example_walls.h.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/members/section_input.h"
#include "model/design_variables.h"
#include "model/numbers.h"
#include "example_walls.h"
#include "shown.h"

namespace didu::testing {

using walltest::smallWall;

// The coefficient box shows 0.300, every row has "  D13" and cover "60", normal case on the
// building-standard route, soil on the toe counted.
inline SectionInput plainInput() {
    SectionInput in;
    in.Text7 = "0.300";
    for (auto& row : in.Rows) {
        row.ListIndex = 2;
        row.Cover = "60";
        row.DesignSpacing = "200";
    }
    in.frontSoil = FrontSoil::Included;
    return in;
}

// The same in the seismic case with the method given.
inline SectionInput seismicInput(SeismicMethod method) {
    SectionInput in = plainInput();
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = method;
    return in;
}

inline std::string f2(Single v) { return Format(v, "0.00"); }
inline std::string f3(Single v) { return Format(v, "0.000"); }
inline std::string f0(Single v) { return Format(v, "0"); }

}  // namespace didu::testing
