#include "model/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace didu {

bool HasLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < n && text[i] == '.') ++i;
    return i < n && text[i] >= '0' && text[i] <= '9';
}

namespace {

// Every power of ten up to 1e15 is an exact double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Val of a number with more than 15 digits or an exponent: the text between first and last is a
// plain decimal number after its sign (no "inf" or "nan"), which from_chars reads with correct
// rounding; digitsEnd is where its digits end (an exponent follows up to last). Kept out of line:
// the short numbers of the boxes need none of it.
[[gnu::noinline]] double longVal(bool negative, const char* first, const char* last, const char* digitsEnd,
                                 const char* point, bool negativeExponent) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as the largest finite double, too small as 0: with an exponent its
        // sign tells; without one only a fraction below 1 (the first significant digit after
        // the point) can be too small.
        const bool hasExponent = last != digitsEnd;
        const char* firstNonZero = first;  // the first significant digit, if any
        while (firstNonZero < digitsEnd && (*firstNonZero == '0' || *firstNonZero == '.')) ++firstNonZero;
        const bool tiny =
            hasExponent ? negativeExponent : (firstNonZero < digitsEnd && point && firstNonZero > point);
        value = tiny ? 0.0 : DBL_MAX;
    } else if (ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double Val(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t')) ++p;

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // The number itself: ASCII digits with at most one decimal point. The mantissa takes every
    // digit; it is used only for up to 15 digits, where it is exact (beyond, it wraps harmlessly).
    const char* const first = p;
    const char* point = nullptr;
    std::uint64_t mantissa = 0;
    for (; p < end; ++p) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
        } else if (*p == '.' && !point) {
            point = p;
        } else {
            break;
        }
    }
    const int digitCount = static_cast<int>(p - first) - (point ? 1 : 0);
    const bool anyDigit = digitCount > 0;
    if (!anyDigit) return 0.0;
    // Optional exponent: only taken when at least one digit follows.
    const char* last = p;
    bool negativeExponent = false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) negativeExponent = *q++ == '-';
        const char* const digitsStart = q;
        while (q < end && *q >= '0' && *q <= '9') ++q;
        if (q > digitsStart) {
            last = q;
        } else {
            negativeExponent = false;
        }
    }
    // At most 15 digits and no exponent: the digits as an integer and the power of ten of the
    // fraction are both exact doubles, and one division rounds correctly, as from_chars does.
    if (last == p && digitCount <= 15) {
        const int fraction = point ? static_cast<int>(last - point) - 1 : 0;
        const double value = static_cast<double>(mantissa) / kPowersOfTen[fraction];
        return negative ? -value : value;
    }
    return longVal(negative, first, last, p, point, negativeExponent);
}

namespace {

// A number as decimal digits: value = 0.<digits> * 10^pointPos, digits without leading
// or trailing zeros (none for zero). digits[0] is left free for a carry of the rounding.
struct Decimal {
    bool negative = false;
    int count = 0;
    int pointPos = 0;
    char buf[48];
    char* digits() { return buf + 1; }
    const char* digits() const { return buf + 1; }
};

// Reads the scientific text "-1.2345e+02", "1e-05" (or "nan", "inf", taken as their letters).
Decimal fromScientific(const char* s, const char* end) {
    Decimal d;
    const char* p = s;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    int lead = 0;  // leading zeros of the mantissa, not kept
    bool seen = false;
    // The usual form, "d.ddde+xx" with a first digit that is not 0: its digits copied straight.
    if (p < end && *p >= '1' && *p <= '9') {
        const char* q = p;
        int n = 0;
        d.digits()[n++] = *q++;
        if (q < end && *q == '.') ++q;
        while (q < end && *q >= '0' && *q <= '9' && n < static_cast<int>(sizeof d.buf) - 1) d.digits()[n++] = *q++;
        if (q == end || *q == 'e' || *q == 'E') {
            d.count = n;
            p = q;
            seen = true;
        }
    }
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') continue;
        if (!seen && *p == '0') {
            ++lead;
            continue;
        }
        seen = true;
        if (d.count < static_cast<int>(sizeof d.buf) - 1) d.digits()[d.count++] = *p;
    }
    if (d.count == 0) {
        d.pointPos = 0;
        return d;
    }
    int exp = 0;
    if (p < end) {  // at 'e'
        ++p;
        bool negExp = false;
        if (p < end && (*p == '+' || *p == '-')) negExp = *p++ == '-';
        for (; p < end && *p >= '0' && *p <= '9'; ++p) exp = exp * 10 + (*p - '0');
        if (negExp) exp = -exp;
    }
    // mantissa d0.d1d2... * 10^exp
    d.pointPos = exp + 1 - lead;
    while (d.count > 0 && d.digits()[d.count - 1] == '0') --d.count;
    return d;
}

Decimal decimalOf(float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return fromScientific(buf, r.ptr);
}

// Fifteen significant digits, correctly rounded: the same text as printf's "%.14e".
Decimal decimalOf(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    return fromScientific(buf, r.ptr);
}

struct Pattern {
    int minInt = 1;  // "0" before the point: at least one integer digit
    bool grouping = false;
    int minDec = 0;
    int maxDec = 0;
};

Pattern parsePattern(std::string_view p) {
    Pattern pat;
    pat.minInt = 0;
    bool fraction = false;  // after the first point
    for (char c : p) {
        if (c == '.') {
            fraction = true;
        } else if (!fraction) {
            if (c == '0') ++pat.minInt;
            if (c == ',') pat.grouping = true;
        } else {
            if (c == '0') ++pat.minDec;
            if (c == '0' || c == '#') ++pat.maxDec;
        }
    }
    return pat;
}

// The value rounded to the pattern's places straight from its binary form, without its decimal
// text, where that gives the same digits: n = |value| x 10^places rounded to a whole number.
// The decimal form that the rounding rule applies to (the shortest text of a Single, fifteen
// digits of a double) lies within relError of the value; when value x 10^places lies farther
// than that, and the error of the product, from the nearest half, the value and its decimal
// form round to the same whole number. Returns false when it is too close to call or too large
// for a double's mantissa: the caller then takes the decimal text. (Chosen for speed: most
// values on the screen and in the reports are far from a half and need no text.)
bool roundedDirectly(double value, const Pattern& pat, double relError, std::uint64_t& n) {
    // Up to 8 places and 16 integer places to fill: scaledText's room.
    if (pat.maxDec > 8 || pat.minInt > 16) return false;
    const int places = pat.maxDec;
    // Checked before the product, which must not overflow; isless is quiet for NaN.
    if (!std::isless(std::fabs(value), 1e15 / kPowersOfTen[places])) return false;
    const double scaled = std::fabs(value) * kPowersOfTen[places];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact below 2^52
    // 1e-20 covers the subnormal Singles, whose shortest text is exact to an absolute amount.
    const double margin = scaled * relError + 1e-20;
    if (std::fabs(fraction - 0.5) <= margin) return false;
    n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The pattern's text of n / 10^maxDec, written from the last digit backwards: the same text
// formatDecimal gives for that number.
std::string scaledText(std::uint64_t n, bool negative, const Pattern& pat) {
    char buf[48];
    char* const end = buf + sizeof buf;
    char* o = end;
    const bool zero = n == 0;
    int places = pat.maxDec;
    while (places > pat.minDec && n % 10 == 0) {  // the optional places' trailing zeros
        n /= 10;
        --places;
    }
    for (int i = 0; i < places; ++i, n /= 10) *--o = static_cast<char>('0' + n % 10);
    if (places > 0) *--o = '.';
    for (int shown = 0; n != 0 || shown < pat.minInt; ++shown, n /= 10) {
        if (pat.grouping && shown > 0 && shown % 3 == 0) *--o = ',';
        *--o = static_cast<char>('0' + n % 10);
    }
    if (negative && !zero) *--o = '-';
    return std::string(o, end);
}

std::string formatDecimal(Decimal d, const Pattern& pat) {
    char* digits = d.digits();
    int count = d.count;
    int pointPos = d.pointPos;
    // Digits kept: everything up to maxDec places after the point, rounded half up.
    const int keep = pointPos + pat.maxDec;
    if (keep < 0) {
        count = 0;
        pointPos = 0;
    } else if (keep < count) {
        const bool roundUp = digits[keep] >= '5';
        count = keep;
        if (roundUp) {
            int k = keep - 1;
            while (k >= 0 && digits[k] == '9') digits[k--] = '0';
            if (k >= 0) {
                ++digits[k];
            } else {
                --digits;  // the free place before the digits
                digits[0] = '1';
                ++count;
                ++pointPos;
            }
        }
    }
    bool zero = true;
    for (int i = 0; i < count; ++i)
        if (digits[i] != '0') zero = false;
    const auto digitAt = [&](int i) { return i >= 0 && i < count ? digits[i] : '0'; };

    // Integer digits without leading zeros, then padded to the pattern's minimum.
    int intStart = 0;
    while (intStart < pointPos && digitAt(intStart) == '0') ++intStart;
    const int intLen = pointPos - intStart;
    const int pad = pat.minInt > intLen ? pat.minInt - intLen : 0;
    // Fraction digits, trailing zeros dropped down to the pattern's minimum.
    int fracLen = pat.maxDec;
    while (fracLen > pat.minDec && digitAt(pointPos + fracLen - 1) == '0') --fracLen;

    // Written in place into a string sized for the longest text, then cut to length.
    const int shown = intLen + pad;
    std::string out(static_cast<std::size_t>(2 + shown + shown / 3 + fracLen), '\0');
    char* o = out.data();
    if (d.negative && !zero) *o++ = '-';
    for (int i = 0; i < shown; ++i) {
        if (pat.grouping && i > 0 && (shown - i) % 3 == 0) *o++ = ',';
        *o++ = i < pad ? '0' : digitAt(intStart + i - pad);
    }
    if (fracLen > 0) {
        *o++ = '.';
        for (int i = 0; i < fracLen; ++i) *o++ = digitAt(pointPos + i);
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    if (out.size() == 1 && out[0] == '-') out.clear();
    return out;
}

}  // namespace

std::string Format(Single value, std::string_view pattern) {
    const Pattern pat = parsePattern(pattern);
    // The shortest text of a float lies within half its spacing, 2^-24 of the value; 2^-23
    // leaves room for the product's rounding.
    std::uint64_t n = 0;
    if (roundedDirectly(value.f(), pat, 0x1p-23, n)) return scaledText(n, std::signbit(value.f()), pat);
    return formatDecimal(decimalOf(value.f()), pat);
}

std::string Format(double value, std::string_view pattern) {
    const Pattern pat = parsePattern(pattern);
    // Fifteen significant digits lie within 5e-15 of the value.
    std::uint64_t n = 0;
    if (roundedDirectly(value, pat, 1e-14, n)) return scaledText(n, std::signbit(value), pat);
    return formatDecimal(decimalOf(value), pat);
}

ShownNumber FormatShown(Single value, std::string_view pattern) {
    const Pattern pat = parsePattern(pattern);
    std::uint64_t n = 0;
    const bool negative = std::signbit(value.f());
    if (!pat.grouping && roundedDirectly(value.f(), pat, 0x1p-23, n)) {
        // The text is n's digits with maxDec places, or fewer with the same value when trailing
        // zeros are dropped, and a sign only when n is not 0: Val reads it as n / 10^maxDec,
        // one correctly rounded division of the same number.
        const double read = static_cast<double>(n) / kPowersOfTen[pat.maxDec];
        return {scaledText(n, negative, pat), negative && n != 0 ? -read : read};
    }
    std::string text = formatDecimal(decimalOf(value.f()), pat);
    const double read = Val(text);
    return {std::move(text), read};
}

double round4(double v) { return std::floor(v * 10000.0 + 0.5) / 10000.0; }
double round3(double v) { return std::floor(v * 1000.0 + 0.5) / 1000.0; }

std::string PlainText(Single value) {
    // Seven significant digits, trailing zeros dropped, as a single-precision value
    // reads when turned into text.
    const float f = value.f();
    if (f == 0.0f) return "0";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::scientific, 6);
    Decimal d = fromScientific(buf, r.ptr);
    // The text is built by appending in place: GCC 12 at -O3 takes `"." + s.substr(1)` for
    // an overlapping copy and warns (-Wrestrict) where there is none.
    const std::string_view digits(d.digits(), static_cast<std::size_t>(d.count));
    std::string out = d.negative ? "-" : "";
    if (d.pointPos > 15 || d.pointPos < -15) {
        // Far outside the ordinary range: mantissa and exponent.
        out.append(digits, 0, 1);
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const int e = d.pointPos - 1;
        out += e < 0 ? "E-" : "E+";
        const int mag = e < 0 ? -e : e;
        if (mag < 10) out += '0';
        char num[8];
        const auto t = std::to_chars(num, num + sizeof num, mag);
        out.append(num, t.ptr);
        return out;
    }
    if (d.pointPos <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.pointPos), '0');
        out += digits;
    } else if (d.pointPos >= static_cast<int>(digits.size())) {
        out += digits;
        out.append(static_cast<std::size_t>(d.pointPos) - digits.size(), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(d.pointPos));
        out += '.';
        out.append(digits, static_cast<std::size_t>(d.pointPos));
    }
    return out;
}

}  // namespace didu
