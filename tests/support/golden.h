#pragma once
// Golden files: a text compared exactly, line by line, with tests/data/<name>. With
// DIDU_UPDATE_GOLDEN=1 in the environment the file is written instead (and the git diff is
// the review).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace didu::testing {

inline std::string goldenPath(const std::string& name) {
    std::string here = __FILE__;  // .../tests/support/golden.h
    return here.substr(0, here.rfind("/support/")) + "/data/" + name;
}

inline std::vector<std::string> goldenLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

inline void expectGolden(const std::string& name, const std::string& actual) {
    const std::string path = goldenPath(name);
    const char* update = std::getenv("DIDU_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path << " (DIDU_UPDATE_GOLDEN=1 writes it)";
    std::stringstream ss;
    ss << in.rdbuf();
    const std::vector<std::string> want = goldenLines(ss.str());
    const std::vector<std::string> got = goldenLines(actual);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "<none>";
        const std::string g = i < got.size() ? got[i] : "<none>";
        EXPECT_EQ(g, w) << name << " line " << i + 1;
        if (g != w) break;
    }
}

}  // namespace didu::testing
