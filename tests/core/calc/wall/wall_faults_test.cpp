// Inputs for which a formula has no result: the calculation stops at the step where the
// fault arises, names its cause and input, marks the stability as not computed and leaves
// no NaN or infinity behind.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

// The cause of a step's fault, none when the step succeeded.
std::optional<FaultCause> causeOf(const std::optional<Fault>& f) {
    if (!f) return std::nullopt;
    return f->cause;
}

struct RunCase {
    const char* name;
    void (*change)(DesignVariables&, DanmemInput&);
    FaultCause fault;
    const char* variable;
    const char* input;  // a part of the named inputs
};

const RunCase kRunCases[] = {
    {"box beyond single precision",
     [](DesignVariables&, DanmemInput& in) { in.H_Mie = 1e39; },
     FaultCause::OutOfRange, "H_Mie", "Form4.Text3"},
    {"key box beyond single precision",
     [](DesignVariables&, DanmemInput& in) {
         in.shearKey = ShearKey::With;
         in.Form19_txt2 = -4e38;
     },
     FaultCause::OutOfRange, "B1", "Form19.txt2"},
    {"earth pressure beyond single precision",
     [](DesignVariables& v, DanmemInput&) { v.Gamma_s = 3e38; },
     FaultCause::OutOfRange, "PA", "擁壁の寸法"},
    {"stem height 0 with a level fill",
     [](DesignVariables&, DanmemInput& in) { in.H_Mie = 0.0, in.H_Neire = 0.35; },
     FaultCause::StemHeightZero, "A_5", "Form4.Text5"},
    {"stem height 0 with a sloping fill",
     [](DesignVariables& v, DanmemInput& in) { in.H_Mie = 0.0, in.H_Neire = 0.35, v.Beta = 10.0; },
     FaultCause::StemHeightZero, "H_Norimen", "Form4.Text3"},
    {"stem height 0 without heel or back soil",
     [](DesignVariables&, DanmemInput& in) {
         in.H_Mie = 0.0, in.H_Neire = 0.35, in.B_Kakato = 0.0, in.Tatekabe_TopT = 0.35;
         in.frontSoil = FrontSoil::Excluded;
     },
     FaultCause::StemHeightZero, "A_6", "Form4.Text4"},
    {"haunch as high as the stem",
     [](DesignVariables&, DanmemInput& in) {
         in.H_Mie = 2.5, in.H_Neire = 0.5, in.Teiban_T = 0.5;  // H_Haimendo 2.5 exactly
         in.Hanchi_W = 0.25, in.Hanchi_H = 2.5;
     },
     FaultCause::BatterHeightZero, "A_5_BatterTri", "Form4.Text17"},
    {"haunch without height",
     [](DesignVariables&, DanmemInput& in) { in.Hanchi_W = 0.2; },
     FaultCause::HaunchOneSideZero, "x_4", "Form4.Text17"},
    {"haunch without width",
     [](DesignVariables&, DanmemInput& in) { in.Hanchi_H = 0.2; },
     FaultCause::HaunchOneSideZero, "x_4", "Form4.Text16"},
    // A slab or stem foot without thickness is refused as concrete that cannot exist, before
    // the heel's row would have no area or the base no width.
    {"heel without thickness",
     [](DesignVariables&, DanmemInput& in) { in.Teiban_T = 0.0, in.Kakato_EndT = 0.0; },
     FaultCause::ThicknessNotPositive, "A_1", "Form4.Text6"},
    {"no base slab",
     [](DesignVariables&, DanmemInput& in) {
         in.B0 = 0.0, in.B_Kakato = 0.0, in.Tatekabe_BottomT = 0.0;
         in.Hanchi_W = in.Hanchi_H = 0.0;
     },
     FaultCause::ThicknessNotPositive, "A_1", "Form4.Text11"},
    {"nothing weighs: SumV = 0",
     [](DesignVariables& v, DanmemInput& in) {
         v.Gamma_c = 0.0, v.Gamma_s = 0.0;
         in.B_Kakato = 0.0, in.Tatekabe_TopT = 0.35;  // no fill surface: no back surcharge load
         in.components = VerticalComponents::NotCounted;
     },
     FaultCause::VerticalForceZero, "d", "擁壁の寸法"},
    {"no earth pressure: Mo = 0",
     [](DesignVariables& v, DanmemInput&) { v.KA = 0.0; },
     FaultCause::OverturningMomentZero, "F_Tentou", "KA"},
};

TEST(WallFaults, RunStopsAtTheFaultAndMarksTheStabilityNotComputed) {
    for (const RunCase& c : kRunCases) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        c.change(v, in);
        v.F_Katsudou = 1.5;
        const std::optional<Fault> r = danmem1::run(v, in);
        EXPECT_EQ(causeOf(r), c.fault) << c.name;
        EXPECT_TRUE(r.has_value()) << c.name;
        if (r) {
            EXPECT_EQ(r->quantity, c.variable) << c.name;
            EXPECT_FALSE(r->message.empty()) << c.name;
            // A message that names its box says so by the control that takes the focus.
            const std::string& named = r->input.empty() ? r->control : r->input;
            EXPECT_NE(named.find(c.input), std::string::npos) << c.name << ": " << named;
        }
        EXPECT_EQ(v.F_Katsudou, 0) << c.name;
        EXPECT_TRUE(allWallValuesFinite(v)) << c.name;
    }
}

TEST(WallFaults, FailedStepWritesNothingOfItsOwn) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.H_Mie = 0.0;
    in.H_Neire = 0.35;  // stem height 0: the areas fail at A_5
    ASSERT_TRUE(succeeded(danmem1::readInputs(v, in)));
    ASSERT_TRUE(succeeded(danmem1::deriveDimensions(v)));
    v.A_1 = v.A_2 = 7.25;  // from an earlier run
    ASSERT_TRUE(succeeded(danmem1::earthPressure(v, in)));
    EXPECT_EQ(causeOf(danmem1::areas(v, in)), FaultCause::StemHeightZero);
    EXPECT_EQ(v.A_1, 0);  // cleared before, not written by the failed step
    EXPECT_EQ(v.A_2, 0);
}

TEST(WallFaults, RefusedBoxLeavesTheTextsAndTheOtherBoxes) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    v.SectionNo = "2.1";
    v.Youheki_Kigou = "Ｗ－１";
    v.H_Mie = 1.25;
    in.SectionNo = "3.4";
    in.Youheki_Kigou = "Ｗ－２";
    in.H_Mie = 2.0;      // a good box before
    in.Hanchi_H = 1e39;  // the last box, beyond single precision
    EXPECT_EQ(causeOf(danmem1::readInputs(v, in)), FaultCause::OutOfRange);
    EXPECT_EQ(v.SectionNo, "2.1");
    EXPECT_EQ(v.Youheki_Kigou, "Ｗ－１");
    EXPECT_EQ(v.H_Mie, 1.25);
}

struct StepCase {
    const char* name;
    double B, SumV, Mo, Mr;
    FaultCause fault;
    const char* variable;
};

TEST(WallFaults, StabilityStepRefusesDivisionsWithoutResult) {
    const StepCase cases[] = {
        {"Mo = 0", 3.0, 100.0, 0.0, 150.0, FaultCause::OverturningMomentZero, "F_Tentou"},
        {"SumV = 0", 3.0, 0.0, 50.0, 150.0, FaultCause::VerticalForceZero, "d"},
        {"B = 0", 0.0, 100.0, 50.0, 150.0, FaultCause::BaseWidthZero, "Sigma_max"},
        {"resultant at the toe end", 3.0, 100.0, 50.0, 50.0, FaultCause::ResultantAtBaseEdge, "Sigma_max"},
        {"resultant at the heel end", 3.0, 100.0, 50.0, 350.0, FaultCause::ResultantAtBaseEdge, "Sigma_max"},
    };
    for (const StepCase& c : cases) {
        DesignVariables v;
        v.B = c.B;
        v.SumV = c.SumV;
        v.Mo = c.Mo;
        v.Mr = c.Mr;
        v.F_Tentou = v.d = v.e = v.Sigma_max = v.Xn = 9.0;
        v.F_Katsudou = 1.5;
        const std::optional<Fault> r = danmem1::stability(v);
        EXPECT_EQ(causeOf(r), c.fault) << c.name;
        if (r) {
            EXPECT_EQ(r->quantity, c.variable) << c.name;
            EXPECT_FALSE(r->message.empty()) << c.name;
            EXPECT_FALSE(r->input.empty()) << c.name;
        }
        EXPECT_EQ(v.F_Katsudou, 0) << c.name;
        EXPECT_EQ(v.F_Tentou, 9.0) << c.name;  // the failed step leaves its variables
        EXPECT_EQ(v.e, 9.0) << c.name;
        EXPECT_EQ(v.Sigma_max, 9.0) << c.name;
        EXPECT_TRUE(allWallValuesFinite(v)) << c.name;
    }
}

TEST(WallFaults, SlidingWithoutHorizontalForce) {
    DesignVariables v;
    v.B = v.Tatekabe_BottomT = 3.0;
    v.SumV = 100.0;
    v.Mu = 0.5;
    v.RH = 9.0;
    v.F_Katsudou = 1.5;
    DanmemInput in;
    in.loadCase = LoadCase::Normal;  // PAX = DPAX = 0, no fence
    const std::optional<Fault> r = danmem1::sliding(v, in);
    EXPECT_EQ(causeOf(r), FaultCause::HorizontalForceZero);
    if (r) {
        EXPECT_EQ(r->quantity, "F_Katsudou");
        EXPECT_FALSE(r->message.empty());
        EXPECT_FALSE(r->input.empty());
    }
    EXPECT_EQ(v.F_Katsudou, 0);
    EXPECT_EQ(v.RH, 9.0);
    EXPECT_TRUE(allWallValuesFinite(v));

    // the key check meets the same fault
    v.Sigma_max = 40.0;
    v.Xn = 4.0;
    v.H0 = 0.3;
    v.B1 = 1.0;
    in.route = Route::Building;
    EXPECT_EQ(causeOf(danmem1::shearKeyBuilding(v, in)), FaultCause::HorizontalForceZero);
    EXPECT_EQ(causeOf(danmem1::shearKeyRoad(v, in)), FaultCause::HorizontalForceZero);
    EXPECT_TRUE(allWallValuesFinite(v));

    // and, called on its own without a base, the key check refuses before the middle third
    v.B = 0.0;
    v.SumH = 40.0;
    EXPECT_EQ(causeOf(danmem1::shearKeyBuilding(v, in)), FaultCause::BaseWidthZero);
    EXPECT_EQ(causeOf(danmem1::shearKeyRoad(v, in)), FaultCause::BaseWidthZero);
    EXPECT_EQ(v.F_Katsudou, 0);
    EXPECT_TRUE(allWallValuesFinite(v));
}

}  // namespace
}  // namespace didu
