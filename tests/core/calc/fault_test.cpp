// The checked store and the divisor check every calculation goes through: what they refuse,
// that a refusal leaves the destination as it was, and that a stored value rounds exactly as
// an assignment to a Single does.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "calc/fault.h"

namespace didu {
namespace {

// Compares bit patterns because == treats 0.0 and -0.0 as equal, and the store must keep the sign
// of zero.
bool sameBits(Single a, float b) {
    const float f = a.f();
    return std::memcmp(&f, &b, sizeof f) == 0;
}

TEST(CheckedStore, StoresWhatFitsRoundedAsAnAssignment) {
    const double fltMax = std::numeric_limits<float>::max();
    // Tiny values are rounded and not refused: 1e-45 becomes the smallest denormal, about 1.4e-45,
    // and 1e-50 becomes 0. The largest finite single still fits with either sign.
    const double values[] = {0.0, -0.0, 0.1, 1.0 / 3.0, -2.675, 1e-45, 1e-50, 123456789.123, fltMax, -fltMax};
    for (double x : values) {
        SCOPED_TRACE(x);
        Single dst = 7.0;
        EXPECT_FALSE(store(dst, x, "X"));
        EXPECT_TRUE(sameBits(dst, static_cast<float>(x)));
    }
}

TEST(CheckedStore, RefusesWhatSinglePrecisionCannotHoldAndKeepsTheValue) {
    const double inf = std::numeric_limits<double>::infinity();
    // 3.5e38 lies just above the single-precision maximum of about 3.403e38, while the double
    // maximum is finite but far outside it.
    const double values[] = {inf, -inf, std::nan(""), 3.5e38, -1e39, std::numeric_limits<double>::max()};
    for (double x : values) {
        SCOPED_TRACE(x);
        // A marker value: an infinity or a partial store would replace the 7.
        Single dst = 7.0;
        const std::optional<Fault> f =
            store(dst, x, "Sigma_max", {"擁壁の寸法", "計算値が大きすぎて計算できません。", "Text3"});
        ASSERT_TRUE(f);
        EXPECT_EQ(f->cause, FaultCause::OutOfRange);
        EXPECT_EQ(f->quantity, "Sigma_max");
        EXPECT_EQ(f->input, "擁壁の寸法");
        EXPECT_EQ(f->message, "計算値が大きすぎて計算できません。");
        EXPECT_EQ(f->control, "Text3");
        EXPECT_EQ(dst, 7.0);
    }
}

// The overload for a double destination has no single-precision limit, so 1e300 is stored
// unchanged, but infinity and NaN are refused and the last good value stays.
TEST(CheckedStore, ValueKeptInDoubleIsRefusedOnlyWhenNotFinite) {
    double dst = 7.0;
    EXPECT_FALSE(store(dst, 1e300, "Hk"));
    EXPECT_EQ(dst, 1e300);  // not rounded to single precision
    EXPECT_FALSE(store(dst, 0.1, "Hk"));
    EXPECT_EQ(dst, 0.1);
    const std::optional<Fault> f = store(dst, std::numeric_limits<double>::infinity(), "Hk");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cause, FaultCause::OutOfRange);
    EXPECT_EQ(f->quantity, "Hk");
    EXPECT_EQ(dst, 0.1);
    EXPECT_TRUE(store(dst, std::nan(""), "Hk"));
    EXPECT_EQ(dst, 0.1);
}

// Negative zero equals zero and is refused too. Left out, the input, message and control of the
// fault stay empty.
TEST(CheckedStore, DivisorCheckRefusesBothZerosOnly) {
    for (double d : {0.0, -0.0}) {
        const std::optional<Fault> f =
            checkDivisor(d, FaultCause::BaseWidthZero, "Sigma_max", {"Form4.Text11"});
        ASSERT_TRUE(f);
        EXPECT_EQ(f->cause, FaultCause::BaseWidthZero);
        EXPECT_EQ(f->quantity, "Sigma_max");
        EXPECT_EQ(f->input, "Form4.Text11");
        EXPECT_EQ(f->message, "");
        EXPECT_EQ(f->control, "");
    }
    // The smallest single-precision number still divides.
    const double smallest = std::numeric_limits<float>::denorm_min();
    EXPECT_FALSE(checkDivisor(smallest, FaultCause::ZeroDivisor, "x"));
    // -1e-300 would round to zero as a single, so passing here shows that the divisor is tested as
    // a double.
    EXPECT_FALSE(checkDivisor(-1e-300, FaultCause::ZeroDivisor, "x"));
}

}  // namespace
}  // namespace didu
