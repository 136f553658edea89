// The rules the report pages print exactly as the calculation and the windows used them: the
// base-pressure layout of the sketches, and the check methods of the stability panel from the
// options of the check-method dialogs.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/wall/danmem1_wall_calculation.h"
#include "calc/wall/stability_judgements.h"
#include "model/single.h"

namespace didu {
namespace {

using danmem1::PressureLayout;

float below(float x) { return std::nextafter(x, 0.0f); }

// The walls of the key sketch's recorded drawings, with the layout each one draws. A
// trapezoid only while |e|/B is below 1/6: at exactly 1/6 the sketch is a triangle, while the
// middle-third test of the calculation still counts the wall as inside.
TEST(SharedRules, PressureLayoutAtTheMiddleThird) {
    struct Case {
        const char* name;
        float e, B;
        PressureLayout layout;
        bool withinMiddleThird;
    };
    const Case cases[] = {
        {"e = 0: uniform, drawn from the toe", 0.0f, 3.0f, PressureLayout::TrapezoidToe, true},
        {"toe side, inside", 0.25f, 3.0f, PressureLayout::TrapezoidToe, true},
        {"toe side, the last single inside", below(0.5f), 3.0f, PressureLayout::TrapezoidToe, true},
        {"toe side, |e|/B exactly 1/6", 0.5f, 3.0f, PressureLayout::TriangleToe, true},
        {"toe side, beyond", 1.2f, 3.0f, PressureLayout::TriangleToe, false},
        {"heel side, the least below 0", -1e-30f, 3.0f, PressureLayout::TrapezoidHeel, true},
        {"heel side, the last single inside", -below(0.5f), 3.0f, PressureLayout::TrapezoidHeel, true},
        {"heel side, |e|/B exactly 1/6", -0.5f, 3.0f, PressureLayout::TriangleHeel, true},
        {"heel side, beyond", -1.0f, 3.0f, PressureLayout::TriangleHeel, false},
        {"B 4.0, e B/6 in single", toSingle(4.0 / 6.0), 4.0f, PressureLayout::TriangleToe, true},
        {"B 2.85, the example wall", 0.1969f, 2.85f, PressureLayout::TrapezoidToe, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(danmem1::pressureLayout(c.e, c.B), c.layout);
        EXPECT_EQ(danmem1::withinMiddleThird(c.e, c.B), c.withinMiddleThird);
    }
}

// The method of each option of the normal dialog (Form14) and the seismic dialog (Form21):
// only the dialog of the load case counts; nothing chosen, or no load case, is no method.
TEST(SharedRules, CheckMethodsFromTheDialogOptions) {
    using O = CheckMethodOptions;
    struct Case {
        const char* name;
        LoadCase c;
        O options;
        OverturningMethod overturning;
        SlidingMethod sliding;
    };
    auto with = [](bool O::*opt) {
        O o;
        o.*opt = true;
        return o;
    };
    O both = with(&O::Form14_opt2);
    both.Form21_opt4 = true;
    both.Form21_opt6 = true;
    const Case cases[] = {
        {"normal opt1", LoadCase::Normal, with(&O::Form14_opt1), OverturningMethod::F15, SlidingMethod::None},
        {"normal opt2", LoadCase::Normal, with(&O::Form14_opt2), OverturningMethod::D_B3, SlidingMethod::None},
        {"normal opt3", LoadCase::Normal, with(&O::Form14_opt3), OverturningMethod::E_B6, SlidingMethod::None},
        {"normal opt6", LoadCase::Normal, with(&O::Form14_opt6), OverturningMethod::F15_E_B6, SlidingMethod::None},
        {"seismic opt1", LoadCase::Seismic, with(&O::Form21_opt1), OverturningMethod::F10, SlidingMethod::None},
        {"seismic opt2", LoadCase::Seismic, with(&O::Form21_opt2), OverturningMethod::F12, SlidingMethod::None},
        {"seismic opt3", LoadCase::Seismic, with(&O::Form21_opt3), OverturningMethod::E_B2, SlidingMethod::None},
        {"seismic opt4", LoadCase::Seismic, with(&O::Form21_opt4), OverturningMethod::E_B3, SlidingMethod::None},
        {"seismic opt9", LoadCase::Seismic, with(&O::Form21_opt9), OverturningMethod::F10_E_B2, SlidingMethod::None},
        {"seismic opt10", LoadCase::Seismic, with(&O::Form21_opt10), OverturningMethod::F12_E_B3, SlidingMethod::None},
        {"seismic sliding opt5", LoadCase::Seismic, with(&O::Form21_opt5), OverturningMethod::None, SlidingMethod::F10},
        {"seismic sliding opt6", LoadCase::Seismic, with(&O::Form21_opt6), OverturningMethod::None, SlidingMethod::F12},
        {"normal case reads Form14 only", LoadCase::Normal, both, OverturningMethod::D_B3, SlidingMethod::F12},
        {"seismic case reads Form21 only", LoadCase::Seismic, both, OverturningMethod::E_B3, SlidingMethod::F12},
        {"normal case, only the seismic dialog chosen", LoadCase::Normal, with(&O::Form21_opt1), OverturningMethod::None,
         SlidingMethod::None},
        {"no load case", LoadCase::None, both, OverturningMethod::None, SlidingMethod::F12},
        {"nothing chosen", LoadCase::Seismic, O{}, OverturningMethod::None, SlidingMethod::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(overturningMethod(k.c, k.options), k.overturning);
        EXPECT_EQ(slidingMethod(k.options), k.sliding);
    }
}

}  // namespace
}  // namespace didu
