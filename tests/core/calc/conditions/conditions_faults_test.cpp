// What the design-condition faults record besides their message: the cause, the quantity
// that could not be formed and the box that takes the caret.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/conditions/form25_jisin_seismic.h"
#include "calc/conditions/form3_hensuu_design_variables.h"
#include "calc/conditions/form3_keisan_earth_pressure.h"
#include "example_conditions.h"

namespace didu {
using namespace std::string_literals;

namespace {

// The plain soil of the seismic case with δ 0 in both calculations.
ConditionsInput plainSoil() {
    ConditionsInput in = conditionstest::plainSoil(LoadCase::Seismic);
    // Both wall friction boxes are overwritten, so the expected faults do not depend on the δ that
    // the shared example uses.
    in.Text10 = "0"s;  // a std::string: a one-character literal trips GCC 12's false -Wrestrict at -O3
    in.Text12 = "0"s;
    return in;
}

// The message is left out: these tests pin the cause, quantity and control, and merely require
// some message text.
struct Expected {
    FaultCause cause;
    const char* quantity;
    const char* control;
};

void expectFault(const std::optional<Fault>& f, const Expected& e) {
    // ASSERT_TRUE leaves just this helper when there is no fault, which protects the dereferences
    // below; the calling test carries on with its next row.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cause, e.cause);
    EXPECT_EQ(f->quantity, e.quantity);
    EXPECT_EQ(f->control, e.control);
    EXPECT_FALSE(f->message.empty());
}

// The same box is recorded under a different quantity by route: Text1 is Kh on the building route
// and Kho on the road route. A Kv of 0.99999999 rounds to 1 in single precision and so gets the
// not-below-one cause, while 1e39 is out of range.
TEST(ConditionsFaults, SeismicCoefficients) {
    struct Row { Route route; const char* kh; const char* kv; Zone zone; Expected e; };
    const Row rows[] = {
        {Route::Building, "1e39", "0", Zone::None, {FaultCause::OutOfRange, "Kh", "Text1"}},
        {Route::Road, "1e39", "0", Zone::A, {FaultCause::OutOfRange, "Kho", "Text1"}},
        {Route::Building, "0.2", "1e39", Zone::None, {FaultCause::OutOfRange, "Kv", "Text2"}},
        {Route::Building, "0.2", "1", Zone::None, {FaultCause::KvNotBelowOne, "Kv", "Text2"}},
        {Route::Road, "0.2", "0.99999999", Zone::B, {FaultCause::KvNotBelowOne, "Kv", "Text2"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.kh) + "/" + r.kv);
        DesignVariables v;
        expectFault(Jisin(v, SeismicInput{r.route, r.kh, r.kv, r.zone}), r.e);
    }
}

TEST(ConditionsFaults, ReadingAndDerivedAllowables) {
    struct Row { std::string ConditionsInput::*field; const char* text; Expected e; };
    const Row rows[] = {
        {&ConditionsInput::Text2, "1e39", {FaultCause::OutOfRange, "Fc", "Text2"}},
        {&ConditionsInput::Text15, "-1e39", {FaultCause::OutOfRange, "KA", "Text15"}},
        {&ConditionsInput::Text4, "2e38", {FaultCause::OutOfRange, "Fe_E", "Text4"}},  // the short-term triple
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        DesignVariables v;
        // Above the 0.25 limit of the building route, so the short-term fe is three times the
        // typed value: 2e38 is readable, but 6e38 overflows and the fault names Fe_E.
        v.Kh = 0.3;
        ConditionsInput in = plainSoil();
        in.*r.field = r.text;
        expectFault(HENSUU(v, in), r.e);
    }
}

TEST(ConditionsFaults, EarthPressureCoefficientAndFriction) {
    DesignVariables v;
    v.Kh = 0.2;
    // Makes 1 - Kv zero, so the angle θk cannot be formed. The control is empty because the fault
    // is not tied to one box.
    v.Kv = 1.0;
    expectFault(KEISAN(v, plainSoil(), SeismicMethod::K1), {FaultCause::ZeroDivisor, "Theta_k_Rad", ""});

    DesignVariables n;
    ConditionsInput in = plainSoil();
    in.loadCase = LoadCase::Normal;
    // sin(-30°) is negative and sin(φ - β) = sin(10°) positive, so the value under Coulomb's root
    // is below zero.
    in.Text8 = "-30";
    in.Text7 = "-40";
    expectFault(KEISAN(n, in, SeismicMethod::None), {FaultCause::NegativeRoot, "KA", ""});

    DesignVariables m;
    expectFault(Masatu(m, "1e39", Route::Building), {FaultCause::OutOfRange, "Phi_B", "Text11"});
}

}  // namespace
}  // namespace didu
