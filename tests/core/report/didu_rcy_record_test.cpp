// didu_rcy record: the recording of every page a print of the range would produce, from a
// project file, and its refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace didu::testing {
namespace {

struct ToolOutput {
    int exitCode = -1;
    std::vector<std::string> lines;
};

ToolOutput record(const std::string& args) {
    ToolOutput r;
    const std::string command = std::string(DIDU_RCY) + " record " + args + " 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (size_t start = 0; start < out.size();) {
        const size_t end = out.find('\n', start);
        r.lines.push_back(out.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return r;
}

std::string fixture(const char* name) { return std::string(DIDU_TEST_DATA) + "/rcy/in/" + name; }

TEST(DiduRcyRecord, RangesOfAProjectFile) {
    // Range 1: 11 pt, the page, a new page and the end of the document.
    const ToolOutput one = record(fixture("normal_computed.rcy") + " 1");
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_GE(one.lines.size(), 3u);
    EXPECT_EQ(one.lines.front(), "FontSize 11");
    EXPECT_EQ(one.lines[6], "Print (0, 1100) \"          §１．一般事項(常時)\"");
    EXPECT_EQ(one.lines[one.lines.size() - 2], "NewPage");
    EXPECT_EQ(one.lines.back(), "EndDoc");
    // The default is everything with the drawing: the first page and then one new page per
    // page of the wall (shape, earth pressure, stability, head, stem, heel, toe), then the
    // new page before the drawing.
    const ToolOutput all = record(fixture("normal_computed.rcy"));
    ASSERT_EQ(all.exitCode, 0);
    EXPECT_EQ(std::count(all.lines.begin(), all.lines.end(), "NewPage"), 8);
    EXPECT_EQ(all.lines.back(), "EndDoc");
    // The seismic case prints its heading.
    const ToolOutput seismic = record(fixture("seismic_method2.rcy") + " 1");
    ASSERT_EQ(seismic.exitCode, 0);
    EXPECT_NE(std::find(seismic.lines.begin(), seismic.lines.end(), "Print (0, 1100) \"          §１．一般事項(地震時)\""),
              seismic.lines.end());
}

// The section pages of a file whose stem rows were first computed before the design was
// whole: range 5 prints them with the file's bars.
TEST(DiduRcyRecord, SectionPagesOfRowsComputedBeforeTheDesignIsWhole) {
    const ToolOutput r = record(fixture("seismic_method2_stem_inertia_only.rcy") + " 5");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines.back(), "EndDoc");
    const std::string line = "Print (0, 4180) \"                 配筋 \" \"D16\" \"-\" \"1080\" \"@  -----> ∴ \" \"D16\" "
                             "\"-\" \"150\" \"@  とする\"";
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), line), r.lines.end());
}

TEST(DiduRcyRecord, Refusals) {
    EXPECT_EQ(record(fixture("normal_computed.rcy") + " 7").exitCode, 2);
    EXPECT_EQ(record(fixture("normal_computed.rcy") + " 1+").exitCode, 2);
    EXPECT_EQ(record(fixture("no_such_file.rcy") + " 1").exitCode, 1);
}

}  // namespace
}  // namespace didu::testing
