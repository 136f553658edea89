// Format, FormatShown and PlainText held against a reference built on the C library's printf: the
// decimal form comes from "%.14e" (a double), from the shortest "%.*e" that reads back
// to the same float (a Single) or from "%.6e" (PlainText), and the pattern's rounding is
// done on that text, half away from zero. A short seeded run goes with every test run;
// DIDU_FORMAT_RUNS=1000000 runs a million values of each kind for every pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/numbers.h"

using namespace didu;

namespace {

const char* const kPatterns[] = {"0",      "0.0",     "0.0#",    "0.0##",  "0.00",   "0.00#",
                                 "0.00##", "0.000",   "0.0000",  "0.00000", "0.0###", "##,###"};

// "-1.2345e+02" split into sign, significant digits and the decimal exponent of the first
// digit's place plus one (value = 0.DIGITS x 10^point).
struct Text {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Text splitScientific(const std::string& s) {
    Text t;
    std::size_t i = 0;
    if (s[i] == '-') {
        t.negative = true;
        ++i;
    }
    const std::size_t e = s.find_first_of("eE");
    std::string mant;
    for (std::size_t k = i; k < e && k < s.size(); ++k)
        if (s[k] != '.') mant += s[k];
    const int exp = e == std::string::npos ? 0 : std::atoi(s.c_str() + e + 1);
    const std::size_t lead = mant.find_first_not_of('0');
    if (lead == std::string::npos) return Text{t.negative, "", 0};
    t.digits = mant.substr(lead);
    t.point = exp + 1 - static_cast<int>(lead);
    while (!t.digits.empty() && t.digits.back() == '0') t.digits.pop_back();
    return t;
}

std::string printfText(const char* fmt, int precision, double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, precision, v);
    return buf;
}

Text doubleText(double v) { return splitScientific(printfText("%.*e", 14, v)); }

// strtof overflows on the way to the shortest text of values near FLT_MAX: the floating-point
// traps of the test program are off while the reference reads its candidates back.
struct TrapsOff {
    int saved = fegetexcept();
    TrapsOff() { fedisableexcept(FE_ALL_EXCEPT); }
    ~TrapsOff() {
        feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(saved);
    }
};

Text singleText(float f) {
    const TrapsOff off;
    for (int p = 0; p < 9; ++p) {
        const std::string s = printfText("%.*e", p, static_cast<double>(f));
        if (std::strtof(s.c_str(), nullptr) == f) return splitScientific(s);
    }
    return splitScientific(printfText("%.*e", 8, static_cast<double>(f)));
}

// The pattern applied to the decimal text: a fixed-point string with `decimals` places,
// rounded half up at the first dropped digit, then the optional places and the grouping.
std::string applyPattern(const Text& t, const std::string& pattern) {
    const std::size_t dot = pattern.find('.');
    const std::string intPart = pattern.substr(0, dot);
    const std::string decPart = dot == std::string::npos ? "" : pattern.substr(dot + 1);
    const int minInt = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    const int minDec = static_cast<int>(std::count(decPart.begin(), decPart.end(), '0'));
    const int maxDec = static_cast<int>(decPart.size());
    const bool grouping = intPart.find(',') != std::string::npos;

    // All digits from the units place down: integer digits, then the fraction.
    std::string whole;
    int intCount = t.point > 0 ? t.point : 0;
    if (t.point > 0) {
        whole = t.digits.substr(0, std::min<std::size_t>(t.digits.size(), static_cast<std::size_t>(t.point)));
        whole.append(static_cast<std::size_t>(t.point) - whole.size(), '0');
        std::string frac = t.digits.size() > static_cast<std::size_t>(t.point) ? t.digits.substr(static_cast<std::size_t>(t.point)) : "";
        whole += frac;
    } else {
        intCount = 0;
        whole = std::string(static_cast<std::size_t>(-t.point), '0') + t.digits;
    }
    // Keep intCount + maxDec digits; round on the next.
    const std::size_t keep = static_cast<std::size_t>(intCount + maxDec);
    bool up = whole.size() > keep && whole[keep] >= '5';
    whole.resize(keep, '0');
    if (up) {
        int k = static_cast<int>(keep) - 1;
        while (k >= 0 && whole[static_cast<std::size_t>(k)] == '9') whole[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) {
            ++whole[static_cast<std::size_t>(k)];
        } else {
            whole.insert(whole.begin(), '1');
            ++intCount;
        }
    }
    const bool zero = whole.find_first_not_of('0') == std::string::npos;
    std::string ip = whole.substr(0, static_cast<std::size_t>(intCount));
    std::string fp = whole.substr(static_cast<std::size_t>(intCount));
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    while (static_cast<int>(fp.size()) > minDec && fp.back() == '0') fp.pop_back();
    if (grouping)
        for (int pos = static_cast<int>(ip.size()) - 3; pos > 0; pos -= 3) ip.insert(ip.begin() + pos, ',');
    std::string out = (t.negative && !zero) ? "-" : "";
    out += ip;
    if (!fp.empty()) {
        out += '.';
        out += fp;
    }
    return out == "-" ? "" : out;
}

// Seven significant digits as plain decimal; beyond 15 places either way as d.dddE+XX.
std::string plainReference(float f) {
    if (f == 0.0f) return "0";
    const Text t = splitScientific(printfText("%.*e", 6, static_cast<double>(f)));
    std::string out = t.negative ? "-" : "";
    if (t.point > 15 || t.point < -15) {
        out += t.digits.substr(0, 1);
        if (t.digits.size() > 1) {
            out += '.';
            out.append(t.digits, 1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%+03d", t.point - 1);
        return out + e;
    }
    if (t.point <= 0) return out + "0." + std::string(static_cast<std::size_t>(-t.point), '0') + t.digits;
    if (t.point >= static_cast<int>(t.digits.size()))
        return out + t.digits + std::string(static_cast<std::size_t>(t.point) - t.digits.size(), '0');
    return out + t.digits.substr(0, static_cast<std::size_t>(t.point)) + "." + t.digits.substr(static_cast<std::size_t>(t.point));
}

// Returns the first disagreement for v, or "" (also for a v a Single cannot hold).
std::string disagreement(double v, bool asSingle) {
    if (!std::isfinite(v) || (asSingle && std::fabs(v) > FLT_MAX)) return "";
    for (const char* p : kPatterns) {
        const std::string got = asSingle ? Format(Single(static_cast<float>(v)), p) : Format(v, p);
        const std::string want = applyPattern(asSingle ? singleText(static_cast<float>(v)) : doubleText(v), p);
        if (got != want) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.17g", v);
            return std::string(asSingle ? "Single " : "double ") + buf + " with \"" + p + "\": got \"" + got +
                   "\", printf gives \"" + want + "\"";
        }
        if (asSingle) {
            // The shown number is the text read back, to the bit (the sign of a zero included).
            const ShownNumber shown = FormatShown(Single(static_cast<float>(v)), p);
            const double read = Val(got);
            if (shown.text != got || std::memcmp(&shown.value, &read, sizeof read) != 0) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.17g", v);
                return std::string("FormatShown ") + buf + " with \"" + p + "\": \"" + shown.text + "\" as " +
                       std::to_string(shown.value) + ", Val of \"" + got + "\" " + std::to_string(read);
            }
        }
    }
    if (asSingle) {
        const float f = static_cast<float>(v);
        if (PlainText(Single(f)) != plainReference(f)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
            return std::string("PlainText ") + buf + ": got \"" + PlainText(Single(f)) + "\", printf gives \"" +
                   plainReference(f) + "\"";
        }
    }
    return "";
}

TEST(FormatReference, EdgeValuesAgreeWithPrintf) {
    std::vector<double> values = {0.0,        -0.0,       0.5,        1.5,        2.5,          -2.5,
                                  0.125,      0.0625,     0.05,       0.005,      0.0005,       0.00005,
                                  0.000005,   9.99995,    99.99995,   99.99996,   0.99995,      9.9995,
                                  999.995,    9999.5,     99999.5,    9.99996,    -12.3456,     2.675,
                                  1.005,      0.1,        0.2,        0.3,        1.0 / 3.0,    2.0 / 3.0,
                                  123456.75,  1e15,       1e15 + 0.5, 1e16,       123456789.0,  1e20,
                                  1e300,      DBL_MAX,    -DBL_MAX,   DBL_MIN,    5e-324,       1e-310,
                                  FLT_MAX,    -FLT_MAX,   FLT_MIN,    FLT_TRUE_MIN, 16777217.0, 0.45,
                                  1.45,       -0.45,      0.4999999999999999, 0.9999999999999999};
    for (int k = -8; k <= 8; ++k) values.push_back(std::pow(10.0, k) * 5.0);
    for (double v : values)
        for (bool asSingle : {false, true}) EXPECT_EQ(disagreement(v, asSingle), "");
}

TEST(FormatReference, SeededRandomValuesAgreeWithPrintf) {
    long runs = 5000;
    if (const char* env = std::getenv("DIDU_FORMAT_RUNS")) runs = std::atol(env);
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<int> places(0, 6);
    std::uniform_int_distribution<long> whole(-99999999, 99999999);
    int failures = 0;
    for (long i = 0; i < runs && failures < 5; ++i) {
        // Any finite bit pattern of each width, and a decimal with a few places near a
        // rounding boundary (k / 10^n, nudged by an ulp or not) as the program meets them.
        // (an exponent of all ones, infinity or NaN, loses its lowest bit: finite values only)
        std::uint64_t bits = rng();
        if (((bits >> 52) & 0x7FF) == 0x7FF) bits &= ~(std::uint64_t{1} << 52);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        std::uint32_t fbits = static_cast<std::uint32_t>(rng());
        if (((fbits >> 23) & 0xFF) == 0xFF) fbits &= ~(std::uint32_t{1} << 23);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        const double dec = static_cast<double>(whole(rng)) / std::pow(10.0, places(rng)) + 5.0 / std::pow(10.0, places(rng) + 1);
        const double nudged = std::nextafter(dec, (rng() & 1) ? HUGE_VAL : -HUGE_VAL);
        for (double v : {d, dec, nudged}) {
            const std::string dis = disagreement(v, false);
            if (!dis.empty()) {
                ADD_FAILURE() << dis;
                ++failures;
            }
        }
        for (double v : {static_cast<double>(f), dec, nudged}) {
            const std::string dis = disagreement(v, true);
            if (!dis.empty()) {
                ADD_FAILURE() << dis;
                ++failures;
            }
        }
    }
}

// Val's reading of a plain decimal (the boxes' texts: sign, up to 17 digits, a point) is
// strtod's, to the bit: the short forms take a path of their own.
TEST(FormatReference, ValReadsDecimalsAsStrtod) {
    long runs = 20000;
    if (const char* env = std::getenv("DIDU_FORMAT_RUNS")) runs = std::atol(env);
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<int> length(1, 17), pointAt(0, 18), digit(0, 9);
    int failures = 0;
    for (long i = 0; i < runs && failures < 5; ++i) {
        std::string text = (rng() & 1) ? "-" : "";
        const int n = length(rng);
        const int at = pointAt(rng);
        for (int k = 0; k < n; ++k) {
            if (k == at) text += '.';
            text += static_cast<char>('0' + digit(rng));
        }
        if (at == n) text += '.';
        const double want = std::strtod(text.c_str(), nullptr);
        const double got = Val(text);
        if (std::memcmp(&want, &got, sizeof got) != 0) {
            ADD_FAILURE() << text << ": Val " << got << ", strtod " << want;
            ++failures;
        }
    }
}

}  // namespace
