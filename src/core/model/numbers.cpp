#include "model/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

double Val(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;

    std::string num;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') num += '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    while (i < n) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            anyDigit = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!anyDigit) return 0.0;
    // Optional exponent: only taken when at least one digit follows.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) exp += text[j++];
        const std::size_t digitsStart = j;
        while (j < n && text[j] >= '0' && text[j] <= '9') exp += text[j++];
        if (j > digitsStart) num += exp;
    }
    double value = 0.0;
    const char* first = num.data();
    const char* last = num.data() + num.size();
    const bool negative = *first == '-';
    if (negative) ++first;  // from_chars takes no sign of its own here
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as the largest finite double, too small as 0.
        // from_chars does not say which: look at the exponent's sign.
        const auto e = num.find('e');
        const bool tiny = e != std::string::npos && e + 1 < num.size() && num[e + 1] == '-';
        value = tiny ? 0.0 : DBL_MAX;
    } else if (ec != std::errc()) {
        return 0.0;
    }
    (void)ptr;
    return negative ? -value : value;
}

namespace {

// A number as decimal digits: value = 0.<digits> * 10^pointPos, digits without
// leading zeros ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;
};

Decimal fromScientific(const char* s) {
    // s looks like "-1.2345e+02" or "1e-05"
    Decimal d;
    const char* p = s;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    std::string mant;
    while (*p && *p != 'e' && *p != 'E') {
        if (*p != '.') mant += *p;
        ++p;
    }
    int exp = 0;
    if (*p == 'e' || *p == 'E') exp = std::atoi(p + 1);
    // mant = d0 d1 d2 ... with the point after d0: value = d0.d1d2.. * 10^exp
    std::size_t lead = 0;
    while (lead < mant.size() && mant[lead] == '0') ++lead;
    if (lead == mant.size()) return Decimal{d.negative, "", 0};
    d.digits = mant.substr(lead);
    d.pointPos = exp + 1 - static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

Decimal decimalOf(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific);
    *r.ptr = '\0';
    return fromScientific(buf);
}

Decimal decimalOf(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return fromScientific(buf);
}

struct Pattern {
    int minInt = 1;      // "0" before the point: at least one integer digit
    bool grouping = false;
    int minDec = 0;
    int maxDec = 0;
};

Pattern parsePattern(std::string_view p) {
    Pattern pat;
    const auto dot = p.find('.');
    const std::string_view intPart = p.substr(0, dot);
    pat.grouping = intPart.find(',') != std::string_view::npos;
    pat.minInt = 0;
    for (char c : intPart)
        if (c == '0') ++pat.minInt;
    if (dot != std::string_view::npos) {
        for (char c : p.substr(dot + 1)) {
            if (c == '0') ++pat.minDec;
            if (c == '0' || c == '#') ++pat.maxDec;
        }
    }
    return pat;
}

std::string formatDecimal(Decimal d, std::string_view pattern) {
    const Pattern pat = parsePattern(pattern);
    // Digits kept: everything up to maxDec places after the point.
    const int keep = d.pointPos + pat.maxDec;
    std::string digits = d.digits;
    int pointPos = d.pointPos;
    if (keep < 0) {
        digits.clear();
        pointPos = 0;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int k = keep - 1;
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
                digits[static_cast<std::size_t>(k)] = '0';
                --k;
            }
            if (k >= 0) {
                ++digits[static_cast<std::size_t>(k)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string intDigits;
    std::string fracDigits;
    for (int i = 0; i < pointPos; ++i)
        intDigits += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    for (int i = pointPos; i < pointPos + pat.maxDec; ++i) {
        if (i < 0 || i >= static_cast<int>(digits.size()))
            fracDigits += '0';
        else
            fracDigits += digits[static_cast<std::size_t>(i)];
    }
    while (static_cast<int>(fracDigits.size()) > pat.minDec && fracDigits.back() == '0') fracDigits.pop_back();
    const std::size_t firstNonZero = intDigits.find_first_not_of('0');
    intDigits = firstNonZero == std::string::npos ? "" : intDigits.substr(firstNonZero);
    while (static_cast<int>(intDigits.size()) < pat.minInt) intDigits.insert(intDigits.begin(), '0');
    if (pat.grouping) {
        std::string g;
        const int len = static_cast<int>(intDigits.size());
        for (int i = 0; i < len; ++i) {
            if (i > 0 && (len - i) % 3 == 0) g += ',';
            g += intDigits[static_cast<std::size_t>(i)];
        }
        intDigits = g;
    }
    std::string out;
    if (d.negative && !zero) out += '-';
    out += intDigits;
    if (!fracDigits.empty()) {
        out += '.';
        out += fracDigits;
    }
    if (out == "-") out.clear();
    return out;
}

}  // namespace

std::string Format(Single value, std::string_view pattern) { return formatDecimal(decimalOf(value.f()), pattern); }

std::string Format(double value, std::string_view pattern) { return formatDecimal(decimalOf(value), pattern); }

double round4(double v) { return std::floor(v * 10000.0 + 0.5) / 10000.0; }
double round3(double v) { return std::floor(v * 1000.0 + 0.5) / 1000.0; }

std::string PlainText(Single value) {
    // Seven significant digits, trailing zeros dropped, as a single-precision value
    // reads when turned into text.
    const float f = value.f();
    if (f == 0.0f) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(f));
    Decimal d = fromScientific(buf);
    // The text is built by appending in place: GCC 12 at -O3 takes `"." + s.substr(1)` for
    // an overlapping copy and warns (-Wrestrict) where there is none.
    const std::string& digits = d.digits;
    std::string out = d.negative ? "-" : "";
    if (d.pointPos > 15 || d.pointPos < -15) {
        // Far outside the ordinary range: mantissa and exponent.
        out.append(digits, 0, 1);
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%+03d", d.pointPos - 1);
        return out + e;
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
