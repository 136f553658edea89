#pragma once
// Exact comparison of a text with a reviewed golden file under tests/data. Run a test with
// DIDU_UPDATE_GOLDEN=1 to write its goldens afresh instead of comparing; the git diff of
// tests/data is then the review. A golden that does not exist fails the test and says how
// to write it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#ifndef DIDU_TEST_DATA
#error "DIDU_TEST_DATA (the tests/data folder) comes with the didu_test_support target"
#endif

namespace didu::testing {

inline constexpr const char* kTestData = DIDU_TEST_DATA;

namespace golden_detail {

inline std::string lineAt(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) return "(no such line)";
        start = nl + 1;
    }
    if (start >= text.size()) return "(no such line)";
    const std::size_t nl = text.find('\n', start);
    return std::string(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
}

}  // namespace golden_detail

// Compares `actual` byte for byte with the golden `name` (a path below `folder`); with
// DIDU_UPDATE_GOLDEN=1 writes `actual` there instead.
inline ::testing::AssertionResult matchesGolden(const std::string& name, const std::string& actual,
                                                const std::string& folder = kTestData) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(folder) / name;
    const char* update = std::getenv("DIDU_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        out.close();
        if (!out) return ::testing::AssertionFailure() << "could not write the golden " << path.string();
        return ::testing::AssertionSuccess() << "wrote the golden " << path.string();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ::testing::AssertionFailure()
               << "the golden " << path.string() << " does not exist: run the test with DIDU_UPDATE_GOLDEN=1 to "
               << "write it, then review it line by line before committing it";
    }
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (expected == actual) return ::testing::AssertionSuccess();
    // The first line that differs, numbered from 1.
    std::size_t line = 0;
    for (std::size_t i = 0; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i) {
        if (expected[i] == '\n') ++line;
    }
    return ::testing::AssertionFailure()
           << "differs from the golden " << path.string() << " at line " << line + 1 << "\n  golden: "
           << golden_detail::lineAt(expected, line) << "\n  now:    " << golden_detail::lineAt(actual, line)
           << "\n(" << expected.size() << " bytes in the golden, " << actual.size()
           << " now; DIDU_UPDATE_GOLDEN=1 rewrites it, the git diff is the review)";
}

}  // namespace didu::testing
