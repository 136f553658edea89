// Save as, Overwrite save and Open through the windows: round trips, refused files, the
// overwrite question, the code page, incomplete and long files, the flag's three states.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../wall/stability_fixture.h"
#include "members/form22_cover.h"
#include "shell/project_file_codec.h"
#include "shell/project_file_table.h"
#include "shell/project_file_windows.h"
#include "wall/form19_shear_key.h"

namespace didu::testing {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}
// The decoded lines of a file.
std::vector<std::string> fileLines(const fs::path& p) {
    return projectfile::splitLines(projectfile::decodeCp932(readBytes(p)).value_or("<not cp932>"));
}
void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
    std::string text = projectfile::joinLines(lines);
    writeBytes(p, projectfile::encodeCp932(text).bytes);
}

const MessageBoxRequest kOverwriteQuestion{"上書き保存してもよろしいですか？", MsgButtons::OKCancel, MsgIcon::None, 2, "確認"};
const MessageBoxRequest kSameNameQuestion{"同名ファイルがあります。上書き保存しますか？", MsgButtons::YesNo, MsgIcon::Stop, 2,
                                          "上書き保存の確認"};

class ProjectFileTest : public StabilityTest {
protected:
    fs::path dir;

    void SetUp() override {
        StabilityTest::SetUp();
        dir = fs::temp_directory_path() / ("didu_rcy_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::system(("chattr -i '" + dir.string() + "' 2>/dev/null").c_str());
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
        StabilityTest::TearDown();
    }

    MDIForm1& main() { return app.MDIForm1(); }

    // A judged wall made through the windows (normal case, KA typed, F ≥ 1.5).
    void design() {
        normalConditions();
        handOver();
        typeWall();
        normalMethod({&Form14::opt1});
        ui.click(f4().cmd3);
        ASSERT_NE(app.vars().F_Katsudou, 0.0);
    }

    // Save as to path (no question expected unless asked for).
    void saveAs(const fs::path& p) {
        script().expectSaveDialog(p.string(), [](const FileDialogRequest& r) {
            EXPECT_EQ(r.title, "diduの保存");
            EXPECT_EQ(r.filter, "didu(.rcy)|*.rcy");
            EXPECT_EQ(r.fileName, "");
            EXPECT_EQ(r.defaultExt, "");
        });
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    // Open of path; then: the boxes the opening shows, scripted after the dialog.
    void open(const fs::path& p, const std::function<void()>& then = {}) {
        script().expectOpenDialog(p.string(), [](const FileDialogRequest& r) {
            EXPECT_EQ(r.title, "diduを開く");
            EXPECT_EQ(r.filter, "didu(.rcy)|*.rcy");
            EXPECT_EQ(r.fileName, "");
        });
        if (then) then();
        ui.chooseMenu(main().Men_FOpn);
    }
    void overwrite(MsgAnswer answer = MsgAnswer::OK) {
        script().expectMsgBox(kOverwriteQuestion, answer);
        Desktop::EventScope scope(app.desktop());
        main().FileUpdate();
    }
    void expectError(const std::string& prompt) {
        script().expectMsgBox({prompt, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    }
    // The one box at the end of an opening that met something to tell.
    void expectNotes(const std::string& prompt) {
        script().expectMsgBox({prompt, MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
    }
};

TEST_F(ProjectFileTest, RoundTripThroughTheWindows) {
    design();
    const fs::path a = dir / "a.rcy", b = dir / "b.rcy";
    saveAs(a);
    EXPECT_EQ(app.vars().FileName, a.string());
    EXPECT_EQ(f3().Caption(), a.string());
    const std::string bytesA = readBytes(a);
    ASSERT_EQ(fileLines(a).size(), 179u);
    ASSERT_GE(bytesA.size(), 2u);
    EXPECT_EQ(bytesA.substr(bytesA.size() - 2), "\r\n");
    EXPECT_EQ(fileLines(a)[2], "横浜市");
    EXPECT_EQ(fileLines(a)[178], " 0 ");  // δ typed

    open(a);
    EXPECT_EQ(app.vars().FileName, a.string());
    EXPECT_EQ(f3().Caption(), a.string());
    EXPECT_TRUE(f3().Visible());
    EXPECT_FALSE(f4().Visible());
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_EQ(app.vars().ActiveInputWindow, 1);
    EXPECT_EQ(focused(), "Form3.Text1");
    EXPECT_EQ(f3().Text1.Text(), "横浜市");
    EXPECT_NE(app.vars().F_Katsudou, 0.0);
    saveAs(b);
    EXPECT_EQ(readBytes(b), bytesA);

    // Overwrite save goes to the current file, b, and leaves it as it was.
    overwrite();
    EXPECT_EQ(readBytes(b), bytesA);
    // キャンセル writes nothing.
    fs::remove(b);
    overwrite(MsgAnswer::Cancel);
    EXPECT_FALSE(fs::exists(b));
}

TEST_F(ProjectFileTest, ResultLinesAreRecomputedNeverCopied) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy", d = dir / "d.rcy";
    saveAs(a);
    std::vector<std::string> lines = fileLines(a);
    for (int n = 46; n <= 64; ++n) lines[n - 1] = "zzz" + std::to_string(n);
    writeLines(c, lines);
    open(c);
    EXPECT_NE(f4().Label27.Caption(), "zzz47");
    saveAs(d);
    EXPECT_EQ(readBytes(d), readBytes(a));
}

TEST_F(ProjectFileTest, RefusedFilesLeaveTheDesignTitleAndFileName) {
    design();
    const fs::path a = dir / "a.rcy";
    saveAs(a);
    const std::string site = f3().Text1.Text();
    const std::string overturning = f4().Label27.Caption();
    const Single sliding = app.vars().F_Katsudou;
    struct Case {
        const char* name;
        std::string bytes;  // nothing written for the missing file
        const char* message;
    };
    const Case cases[] = {
        {"undecodable.rcy", std::string("True\r\nFalse\r\n\x81\x20\r\n"), "ファイルの内容を読み取れません（didu のファイルではありません）。\n"},
        {"empty.rcy", std::string(), "ファイルが空です。\n"},
        {"missing.rcy", std::string("-"), "ファイルを開けませんでした。\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path p = dir / k.name;
        if (k.bytes != "-") writeBytes(p, k.bytes);
        open(p, [&] { expectError(k.message + p.string()); });
        EXPECT_EQ(app.vars().FileName, a.string());
        EXPECT_EQ(f3().Caption(), a.string());
        EXPECT_EQ(f3().Text1.Text(), site);
        EXPECT_EQ(f4().Label27.Caption(), overturning);
        EXPECT_TRUE(f4().Label27.Visible());
        EXPECT_EQ(app.vars().F_Katsudou, sliding);
    }
}

}  // namespace
}  // namespace didu::testing
