#pragma once
// Number helpers shared by every window, calculation and report page:
// Val (the leading-number rule), Format (the report and screen number patterns),
// the report rounding helpers and the degree/radian conversions with pi = 3.14159.
#include <string>
#include <string_view>

#include "model/single.h"

namespace didu {

inline constexpr double PI = 3.14159;

// Leading-number rule: skip leading blanks, optional sign, ASCII digits with one
// decimal point, optional exponent; stop at the first other character. Empty or
// non-numeric text reads as 0; full-width digits read as 0. A number beyond the
// range of a double reads as the largest finite double of its sign.
double Val(std::string_view text);
// Whether the text starts with a number by the leading-number rule ("1.5m", " -2", ".5"):
// text without one ("abc", "ｘ", "-", ".") reads as 0 only because nothing was there.
bool HasLeadingNumber(std::string_view text);

// Patterns: "0", "0.0", "0.0#", "0.0##", "0.00", "0.00#", "0.00##", "0.000", "0.0000",
// "0.00000", "0.0###" and "##,###" (which prints 0 as empty text). Rounding is half
// away from zero on the decimal form of the value: a Single through its shortest
// round-trip decimal, a double through 15 significant digits. A negative value that
// rounds to zero prints without a minus sign.
std::string Format(Single value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);
inline std::string Format(float value, std::string_view pattern) { return Format(Single(value), pattern); }
inline std::string Format(int value, std::string_view pattern) { return Format(static_cast<double>(value), pattern); }

// Format's text with the number it reads back as: the same as Val(Format(value, pattern)),
// for a variable that keeps a value as it is shown, without reading the text again.
struct ShownNumber {
    std::string text;
    double value = 0.0;
};
ShownNumber FormatShown(Single value, std::string_view pattern);

// Report rounding: floor(v * 10000 + 0.5) / 10000 and floor(v * 1000 + 0.5) / 1000.
double round4(double v);
double round3(double v);

// Degrees to radians as angle * 3.14159 / 180 (the product first) and radians to
// degrees as value * 180 / 3.14159; the *Factor forms multiply by the ready quotient
// (angle * (3.14159 / 180)) where a formula is written that way.
inline double degToRad(double deg) { return deg * PI / 180.0; }
inline double radToDeg(double rad) { return rad * 180.0 / PI; }
inline double degToRadFactor(double deg) { return deg * (PI / 180.0); }
inline double radToDegFactor(double rad) { return rad * (180.0 / PI); }

// Text of a number as a plain decimal without a leading blank (the shortest form
// that reads back to the same Single), as written into labels such as the covers.
std::string PlainText(Single value);

}  // namespace didu
