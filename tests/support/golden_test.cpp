// The golden compare of the test support: an exact match passes, any difference or a
// missing golden fails and says where, and DIDU_UPDATE_GOLDEN=1 writes the golden instead.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "golden.h"

namespace didu::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch directory of goldens and an environment without
// DIDU_UPDATE_GOLDEN, and restores the caller's value afterwards.
class GoldenTest : public ::testing::Test {
protected:
    fs::path dir;
    // Empty when the variable was unset on entry, which TearDown tells apart from one set to an
    // empty text.
    std::optional<std::string> savedUpdate;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests running in parallel processes out of each
        // other's files.
        dir = fs::temp_directory_path() / ("didu-golden-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Copied before the variable is unset, because the pointer from getenv may not outlive a
        // change to the environment.
        if (const char* u = std::getenv("DIDU_UPDATE_GOLDEN")) savedUpdate = u;
        ::unsetenv("DIDU_UPDATE_GOLDEN");
    }
    // Runs after a failed assertion too, so a value set inside a test does not reach the next one.
    void TearDown() override {
        if (savedUpdate) ::setenv("DIDU_UPDATE_GOLDEN", savedUpdate->c_str(), 1);
        else ::unsetenv("DIDU_UPDATE_GOLDEN");
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // compare reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(GoldenTest, ExactMatchOnly) {
    write("g.txt", "a 1\nb 2\n");
    EXPECT_TRUE(matchesGolden("g.txt", "a 1\nb 2\n", dir.string()));
    struct Case { const char* what; const char* now; const char* line; };
    // Each line is a fragment sought in the failure message. In the second case std::getline would
    // split both texts into the same two lines, so the last newline must count by itself.
    const Case cases[] = {
        {"a changed line", "a 1\nb 3\n", "at line 2\n  golden: b 2\n  now:    b 3"},
        {"a missing last newline", "a 1\nb 2", "at line 2"},
        {"an extra line", "a 1\nb 2\nc 3\n", "at line 3\n  golden: (no such line)\n  now:    c 3"},
        {"a trailing blank", "a 1 \nb 2\n", "at line 1\n  golden: a 1\n  now:    a 1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ::testing::AssertionResult r = matchesGolden("g.txt", c.now, dir.string());
        EXPECT_FALSE(r);
        EXPECT_NE(std::string(r.message()).find(c.line), std::string::npos) << r.message();
    }
    EXPECT_EQ(read("g.txt"), "a 1\nb 2\n");  // comparing never writes
}

TEST_F(GoldenTest, MissingGoldenFailsAndSaysHowToWriteIt) {
    const ::testing::AssertionResult r = matchesGolden("none/g.txt", "x\n", dir.string());
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("does not exist"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("DIDU_UPDATE_GOLDEN=1"), std::string::npos) << r.message();
    // A failed compare must leave neither the file nor its directory behind.
    EXPECT_FALSE(fs::exists(dir / "none" / "g.txt"));
}

TEST_F(GoldenTest, UpdateWritesTheGoldenInstead) {
    write("g.txt", "old\n");
    ::setenv("DIDU_UPDATE_GOLDEN", "1", 1);
    EXPECT_TRUE(matchesGolden("g.txt", "new\n", dir.string()));
    // Nothing has created sub yet, so the update has to make the directory as well as the file.
    EXPECT_TRUE(matchesGolden("sub/h.txt", "made\n", dir.string()));
    ::unsetenv("DIDU_UPDATE_GOLDEN");
    EXPECT_EQ(read("g.txt"), "new\n");
    EXPECT_EQ(read("sub/h.txt"), "made\n");
    // With the variable unset again this is a real compare, against the text just written.
    EXPECT_TRUE(matchesGolden("g.txt", "new\n", dir.string()));
    // Only "1" rewrites.
    ::setenv("DIDU_UPDATE_GOLDEN", "0", 1);
    EXPECT_FALSE(matchesGolden("g.txt", "other\n", dir.string()));
    EXPECT_EQ(read("g.txt"), "new\n");
}

}  // namespace
}  // namespace didu::testing
