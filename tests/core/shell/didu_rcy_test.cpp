// didu_rcy, the headless round trip: the committed project files resave to their expected
// files, the expected files resave to themselves, and the tool's statuses and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "record_page.h"

namespace didu::testing {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout, one a line
};

ToolRun rcy(const std::string& args) {
    ToolRun r;
    const std::string command = std::string(DIDU_RCY) + " " + args + " 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    while (start < out.size()) {
        const size_t end = out.find('\n', start);
        r.lines.push_back(out.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return r;
}

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

class DiduRcyTest : public ::testing::Test {
protected:
    fs::path data = fs::path(DIDU_TEST_DATA) / "rcy";
    fs::path out;
    void SetUp() override {
        out = fs::temp_directory_path() / ("didu_rcy_tool_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
    }
    void TearDown() override { fs::remove_all(out); }

    std::vector<fs::path> files(const fs::path& dir) {
        std::vector<fs::path> v;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".rcy") v.push_back(e.path().filename());
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(DiduRcyTest, TheFixturesSaveToTheirExpectedFiles) {
    const std::vector<fs::path> names = files(data / "in");
    ASSERT_EQ(names, files(data / "expected"));
    ASSERT_GE(names.size(), 10u);
    const ToolRun r = rcy("resave --batch " + quoted(data / "in") + " " + quoted(out));
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].string());
        EXPECT_EQ(r.lines[i].rfind("{\"file\": \"" + (data / "in" / names[i]).string() + "\", \"status\": \"saved\", \"messages\": [", 0),
                  0u)
            << r.lines[i];
        EXPECT_EQ(bytes(out / names[i]), bytes(data / "expected" / names[i]));
    }
}

// Every page of every fixture (the whole report with the drawing) prints no value below 0 that
// a formula multiplies or adds: soil does not pull on the base, and no length or area is below
// 0. The fixture whose concrete cannot exist is refused before any page; the user's wall whose
// resultant lies beyond the base has a key that cannot be designed, so only its stability
// pages print.
TEST_F(DiduRcyTest, NoNegativeValueIsMultipliedOrAddedInAnyReport) {
    for (const fs::path& name : files(data / "in")) {
        if (name == "normal_no_heel_haunch.rcy") continue;
        SCOPED_TRACE(name.string());
        const std::string range = name == "user_seismic_key_d41.rcy" ? " 2" : " 5+";
        const ToolRun r = rcy("record " + quoted(data / "in" / name) + range);
        ASSERT_EQ(r.exitCode, 0);
        ASSERT_GT(r.lines.size(), 100u);
        size_t formulas = 0;  // the lines are read: the report has its products
        for (const std::string& line : printedLines(r.lines)) {
            if (line.find("×") != std::string::npos) ++formulas;
            for (const char* bad : {"×-", "＋-", "×－", "＋－"}) EXPECT_EQ(line.find(bad), std::string::npos) << line;
        }
        EXPECT_GT(formulas, 10u);
    }
}

// What Open and Save as wrote opens and saves to the same bytes.
TEST_F(DiduRcyTest, TheExpectedFilesSaveToThemselves) {
    const ToolRun r = rcy("resave --batch " + quoted(data / "expected") + " " + quoted(out));
    EXPECT_EQ(r.exitCode, 0);
    for (const fs::path& name : files(data / "expected")) EXPECT_EQ(bytes(out / name), bytes(data / "expected" / name)) << name;
}

TEST_F(DiduRcyTest, StatusesAndExitCodes) {
    fs::create_directories(out / "in");
    { std::ofstream(out / "in" / "empty.rcy", std::ios::binary); }
    fs::copy_file(data / "in" / "normal_typed.rcy", out / "in" / "good.rcy");
    const ToolRun batch = rcy("resave --batch " + quoted(out / "in") + " " + quoted(out / "out"));
    EXPECT_EQ(batch.exitCode, 1);
    ASSERT_EQ(batch.lines.size(), 2u);
    EXPECT_EQ(batch.lines[0], "{\"file\": \"" + (out / "in" / "empty.rcy").string() +
                                  "\", \"status\": \"refused\", \"messages\": [\"ファイルが空です。\\n" +
                                  (out / "in" / "empty.rcy").string() + "\"]}");
    EXPECT_NE(batch.lines[1].find("\"status\": \"saved\""), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "out" / "empty.rcy"));

    const ToolRun one = rcy("resave " + quoted(out / "in" / "good.rcy") + " " + quoted(out / "one.rcy"));
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(bytes(out / "one.rcy"), bytes(data / "expected" / "normal_typed.rcy"));

    // Saved into a folder that does not exist: the write fails.
    const ToolRun failed = rcy("resave " + quoted(out / "in" / "good.rcy") + " " + quoted(out / "nowhere" / "x.rcy"));
    EXPECT_EQ(failed.exitCode, 1);
    ASSERT_EQ(failed.lines.size(), 1u);
    EXPECT_NE(failed.lines[0].find("\"status\": \"failed\""), std::string::npos) << failed.lines[0];

    for (const char* usage : {"", "resave", "resave a", "copy a b", "resave --batch a", "resave --batch /nonexistent-dir x",
                              "resave a b c"})
        EXPECT_EQ(rcy(usage).exitCode, 2) << usage;
}


// Bad values in every input line: each file opens and saves, and no saved text shows a
// number that is not finite.
TEST_F(DiduRcyTest, BadInputsOpenAndSaveWithoutNaNOrInfinity) {
    const std::string good = bytes(data / "in" / "normal_typed.rcy");
    std::vector<std::string> lines;
    for (size_t start = 0; start < good.size();) {
        const size_t end = good.find("\r\n", start);
        lines.push_back(good.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 179u);
    // The text boxes of the dimensions, conditions, dialogs and section window (not the site,
    // soil kinds, chapter and symbol).
    std::vector<int> numeric;
    for (int n = 4; n <= 19; ++n)
        if (n != 5 && n != 6) numeric.push_back(n);
    for (int n = 30; n <= 45; ++n) numeric.push_back(n);
    for (int n : {80, 81, 82, 87, 88, 109, 112, 113, 114, 115, 118, 121, 136, 137, 138, 139, 140, 141, 142}) numeric.push_back(n);
    fs::create_directories(out / "in");
    const char* values[] = {"0", "-1", "1e30", "-1e30", "1e-30", "abc", "", "1e300", "0.0000001", "45"};
    int k = 0;
    for (const char* v : values) {
        std::vector<std::string> l = lines;
        for (int n : numeric) l[n - 1] = v;
        std::string text;
        for (const std::string& x : l) text += x + "\r\n";
        std::ofstream(out / "in" / ("bad" + std::to_string(k++) + ".rcy"), std::ios::binary) << text;
    }
    // One value at a time in each box, the others sound.
    for (int n : numeric) {
        for (const char* v : {"0", "-1", "1e30"}) {
            std::vector<std::string> l = lines;
            l[n - 1] = v;
            std::string text;
            for (const std::string& x : l) text += x + "\r\n";
            std::ofstream(out / "in" / ("one" + std::to_string(k++) + ".rcy"), std::ios::binary) << text;
        }
    }
    const ToolRun r = rcy("resave --batch " + quoted(out / "in") + " " + quoted(out / "out"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines.size(), static_cast<size_t>(k));
    for (const std::string& line : r.lines) EXPECT_NE(line.find("\"status\": \"saved\""), std::string::npos) << line;
    for (const auto& e : fs::directory_iterator(out / "out")) {
        std::string b = bytes(e.path());
        for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(b.find("nan"), std::string::npos) << e.path();
        EXPECT_EQ(b.find("inf"), std::string::npos) << e.path();
    }
}

}  // namespace
}  // namespace didu::testing
