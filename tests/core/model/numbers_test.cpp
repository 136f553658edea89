#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "model/numbers.h"

using namespace didu;

namespace {

struct FormatCase {
    double value;
    bool asSingle;
    const char* pattern;
    const char* expected;
};

TEST(Format, PatternsTable) {
    const FormatCase cases[] = {
        // "0"
        {0.0, true, "0", "0"},
        {0.5, true, "0", "1"},
        {-0.5, true, "0", "-1"},
        {2.4, true, "0", "2"},
        {-0.4, true, "0", "0"},
        {123456.7, false, "0", "123457"},
        // fixed decimals
        {0.0, true, "0.0", "0.0"},
        {1.25, true, "0.0", "1.3"},
        {-1.25, true, "0.0", "-1.3"},
        {2.675, true, "0.00", "2.68"},  // through the shortest decimal of the float
        {-0.004, true, "0.00", "0.00"},  // no "-0.00"
        {0.3333333, true, "0.000", "0.333"},
        {0.2969, true, "0.000", "0.297"},
        {6.33705, false, "0.0000", "6.3371"},
        {1.000005, false, "0.00000", "1.00001"},
        {0.0, false, "0.0000", "0.0000"},
        {9.9995, false, "0.000", "10.000"},
        {0.05, true, "0.0", "0.1"},
        // optional decimals
        {0.7, true, "0.0#", "0.7"},
        {0.77, true, "0.0#", "0.77"},
        {0.775, true, "0.0#", "0.78"},
        {3.0, true, "0.0#", "3.0"},
        {0.5, true, "0.0##", "0.5"},
        {0.1235, false, "0.0##", "0.124"},
        {1.5, true, "0.00#", "1.50"},
        {1.5005, false, "0.00#", "1.501"},
        {25.675, true, "0.00#", "25.675"},
        {1.0, true, "0.00##", "1.00"},
        {1.23456, false, "0.00##", "1.2346"},
        {2.0, true, "0.0###", "2.0"},
        {0.57735, false, "0.0###", "0.5774"},
        // grouping, 0 as empty text
        {0.0, true, "##,###", ""},
        {0.4, true, "##,###", ""},
        {-0.4, true, "##,###", ""},
        {7.0, true, "##,###", "7"},
        {1234.0, true, "##,###", "1,234"},
        {1234567.0, false, "##,###", "1,234,567"},
        {-2500.5, false, "##,###", "-2,501"},
        {999.5, false, "##,###", "1,000"},
    };
    for (const auto& c : cases) {
        const std::string got = c.asSingle ? Format(Single(c.value), c.pattern) : Format(c.value, c.pattern);
        EXPECT_EQ(got, c.expected) << c.value << " as " << (c.asSingle ? "Single" : "double") << " with \""
                                   << c.pattern << "\"";
    }
}

TEST(Format, SingleAndDoubleRoundThroughTheirOwnDecimal) {
    // 2.675 as a double is 2.67499999999999982236431605997495353221893310546875; with 15
    // significant digits it is 2.67500000000000, so it rounds up as well.
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
    // 0.1f + 0.2f in single precision is 0.3 (shortest), the same sum in double is 0.30000000000000004.
    Single s = 0.1;
    s += 0.2;
    EXPECT_EQ(Format(s, "0.00000"), "0.30000");
    // A Single keeps its own decimal: 1.005f is shortest "1.005" and rounds up.
    EXPECT_EQ(Format(Single(1.005), "0.00"), "1.01");
    // The same number held in a double reads 1.00499999999999989... -> 15 digits 1.00500000000000
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");
}

TEST(Val, LeadingNumberRule) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {"1.5m", 1.5},
        {" 12", 12.0},
        {"-3", -3.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"\xEF\xBC\x90", 0.0},  // full-width zero
        {"\xEF\xBC\x91\xEF\xBC\x92", 0.0},  // full-width 12
        {"+4.5", 4.5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"1.2.3", 1.2},
        {"0.0", 0.0},
        {"  -0", 0.0},
        {"- 3", 0.0},
        {"30\r", 30.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Val, OutOfRangeStaysFinite) {
    EXPECT_EQ(Val("1e400"), DBL_MAX);
    EXPECT_EQ(Val("-1e400"), -DBL_MAX);
    EXPECT_EQ(Val("1e-400"), 0.0);
    EXPECT_FALSE(fitsSingle(Val("1e39")));
    EXPECT_TRUE(fitsSingle(Val("3e38")));
}

TEST(Single, StoresRoundedAndComparesAsSingle) {
    // The "D25,D29" area counts as at least 5.745 in single precision.
    const Single area = 5.745;
    EXPECT_TRUE(area >= 5.745);
    EXPECT_FALSE(area < 5.745);
    EXPECT_TRUE(area == 5.745);
    // As a double the stored float is below 5.745: the plain double comparison would fail.
    EXPECT_LT(static_cast<double>(area), 5.745);
    // A threshold between two floats: 0.00001 rounds to the float nearest it.
    const Single small = 0.00001;
    EXPECT_FALSE(small < 0.00001);
    // Formulas evaluate in double and round once on storing.
    Single a = 1.0;
    Single b = 3.0;
    Single q = a / b;
    EXPECT_EQ(q.f(), static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(Format(q, "0.0000"), "0.3333");
    // Comparisons with an int and with another Single.
    EXPECT_TRUE(Single(0.0) == 0);
    EXPECT_TRUE(Single(2.0) > Single(1.5));
    EXPECT_TRUE(1.2 <= Single(1.2));
}

TEST(Rounding, Round3Round4AndAngles) {
    EXPECT_EQ(Format(round4(1.23456), "0.0000"), "1.2346");
    EXPECT_EQ(Format(round4(6.33705), "0.0000"), "6.3370");  // the double 6.33705 lies below the half
    EXPECT_EQ(Format(round4(-1.23445), "0.0000"), "-1.2344");  // half up, not away from zero
    EXPECT_EQ(Format(round3(298.5255), "0.000"), "298.526");
    EXPECT_DOUBLE_EQ(degToRad(180.0), 3.14159);
    EXPECT_DOUBLE_EQ(radToDeg(3.14159), 180.0);
    // The two written orders can differ in the last bit; both stay within one ulp.
    EXPECT_NEAR(degToRad(30.0), degToRadFactor(30.0), 1e-15);
    EXPECT_NEAR(radToDeg(0.5), radToDegFactor(0.5), 1e-13);
}

TEST(PlainText, SevenSignificantDigits) {
    EXPECT_EQ(PlainText(Single(0.0)), "0");
    EXPECT_EQ(PlainText(Single(50.0)), "50");
    EXPECT_EQ(PlainText(Single(62.5)), "62.5");
    EXPECT_EQ(PlainText(Single(0.1)), "0.1");
    EXPECT_EQ(PlainText(Single(1.0 / 3.0)), "0.3333333");
    EXPECT_EQ(PlainText(Single(-12.5)), "-12.5");
}

}  // namespace
