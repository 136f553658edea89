#pragma once
// Values compared as the program shows them: with exactly as many decimals as the expected
// text has ("183.80" -> "0.00", "100" -> "0"), so a hand-calculated reference value is
// compared with exactly its printed digits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/numbers.h"

namespace didu::testing {

inline std::string asShown(double value, const std::string& expected) {
    const auto dot = expected.find('.');
    if (dot == std::string::npos) return Format(Single(value), "0");
    return Format(Single(value), "0." + std::string(expected.size() - dot - 1, '0'));
}

struct Shown {
    const char* name;
    Single value;
    const char* text;
};

inline void expectShown(const std::vector<Shown>& rows) {
    for (const Shown& r : rows) EXPECT_EQ(asShown(r.value, r.text), r.text) << r.name;
}

}  // namespace didu::testing
