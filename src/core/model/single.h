#pragma once
// Single: a single-precision design value. It stores a float and reads as a double,
// so every formula is evaluated in double from the stored operands and rounded once
// when the result is assigned back. Comparisons with a number round that number to
// single precision first (a threshold such as 5.745 or 0.00001 is compared as a float).
#include <cmath>
#include <concepts>
#include <limits>

namespace didu {

class Single {
public:
    constexpr Single() = default;
    constexpr Single(double v) : v_(static_cast<float>(v)) {}  // NOLINT: rounding on assignment is the point
    constexpr operator double() const { return v_; }           // NOLINT
    constexpr float f() const { return v_; }

    Single& operator+=(double x) { v_ = static_cast<float>(static_cast<double>(v_) + x); return *this; }
    Single& operator-=(double x) { v_ = static_cast<float>(static_cast<double>(v_) - x); return *this; }
    Single& operator*=(double x) { v_ = static_cast<float>(static_cast<double>(v_) * x); return *this; }
    Single& operator/=(double x) { v_ = static_cast<float>(static_cast<double>(v_) / x); return *this; }

    constexpr Single operator-() const { Single s; s.v_ = -v_; return s; }

private:
    float v_ = 0.0f;
};

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

// Single against Single, and Single against any number rounded to float first.
constexpr bool operator==(Single a, Single b) { return a.f() == b.f(); }
constexpr bool operator<(Single a, Single b) { return a.f() < b.f(); }
constexpr bool operator>(Single a, Single b) { return a.f() > b.f(); }
constexpr bool operator<=(Single a, Single b) { return a.f() <= b.f(); }
constexpr bool operator>=(Single a, Single b) { return a.f() >= b.f(); }
constexpr bool operator!=(Single a, Single b) { return a.f() != b.f(); }

template <Arithmetic T> constexpr bool operator==(Single a, T b) { return a.f() == static_cast<float>(b); }
template <Arithmetic T> constexpr bool operator!=(Single a, T b) { return a.f() != static_cast<float>(b); }
template <Arithmetic T> constexpr bool operator<(Single a, T b) { return a.f() < static_cast<float>(b); }
template <Arithmetic T> constexpr bool operator>(Single a, T b) { return a.f() > static_cast<float>(b); }
template <Arithmetic T> constexpr bool operator<=(Single a, T b) { return a.f() <= static_cast<float>(b); }
template <Arithmetic T> constexpr bool operator>=(Single a, T b) { return a.f() >= static_cast<float>(b); }
template <Arithmetic T> constexpr bool operator==(T a, Single b) { return static_cast<float>(a) == b.f(); }
template <Arithmetic T> constexpr bool operator!=(T a, Single b) { return static_cast<float>(a) != b.f(); }
template <Arithmetic T> constexpr bool operator<(T a, Single b) { return static_cast<float>(a) < b.f(); }
template <Arithmetic T> constexpr bool operator>(T a, Single b) { return static_cast<float>(a) > b.f(); }
template <Arithmetic T> constexpr bool operator<=(T a, Single b) { return static_cast<float>(a) <= b.f(); }
template <Arithmetic T> constexpr bool operator>=(T a, Single b) { return static_cast<float>(a) >= b.f(); }

// A computed value rounded to single precision, for comparing two computed operands
// the way the judgements do (both sides taken to single precision first).
constexpr float toSingle(double v) { return static_cast<float>(v); }

// True when v is finite and can be stored as a Single without overflow.
inline bool fitsSingle(double v) {
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace didu
