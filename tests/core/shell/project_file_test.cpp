// Save as, Overwrite save and Open through the windows: round trips, refused files, the
// overwrite question, the code page, incomplete and long files, the flag's three states.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../wall/stability_fixture.h"
#include "window_dump.h"
#include "members/form22_cover.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shell/project_file_codec.h"
#include "shell/project_file_table.h"
#include "shell/project_file_windows.h"
#include "shell/system_reason.h"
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
// dir/<prefix><n>.rcy, appended to: "c" + std::string warns falsely (-Wrestrict) under GCC 12 at -O3.
fs::path numberedFile(const fs::path& dir, const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    name += ".rcy";
    return dir / name;
}
void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
    std::string text = projectfile::joinLines(lines);
    writeBytes(p, projectfile::encodeCp932(text).bytes);
}

const MessageBoxRequest kOverwriteQuestion{"上書き保存してもよろしいですか？", MsgButtons::OKCancel, MsgIcon::None, 2, "確認"};
const MessageBoxRequest kSameNameQuestion{"同名ファイルがあります。上書き保存しますか？", MsgButtons::YesNo, MsgIcon::Stop, 2,
                                          "上書き保存の確認"};
// New and Open before a design changed since it was opened, saved or started.
const MessageBoxRequest kDiscardQuestion{"変更が保存されていません。閉じてもよろしいですか？", MsgButtons::OKCancel,
                                         MsgIcon::Question, 2, "確認"};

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
        judgedNormalWall();
        ASSERT_NE(app.vars().F_Katsudou, 0.0);
        sectionResults();
    }

    // "断面計算 >", a bar at every location the wall has, the design spacings at most the
    // computed ones, "応力度計算".
    void sectionResults() {
        ui.click(f4().cmd1);
        Form7& f = app.Form7();
        ASSERT_TRUE(f.Visible());
        int bar = 4;
        for (Location loc : {Location::A, Location::B, Location::C, Location::D, Location::E, Location::F, Location::G}) {
            const Form7::Row r = f.row(loc);
            if (!r.bar->Visible()) continue;
            ui.pick(*r.bar, bar);
            bar += 2;
            ASSERT_FALSE(r.computed->Caption().empty());
            const int computed = static_cast<int>(Val(r.computed->Caption()));
            ui.type(*r.design, std::to_string(std::min(computed, 200)));
        }
        ui.click(f.cmd1);
        ASSERT_EQ(app.vars().ResultsValid, 1);
        ASSERT_FALSE(f.lbl2.Caption().empty());
    }

    // Save as to path (no question expected unless asked for).
    // The design saved as p, then its site name edited on screen: the bytes of the saved file.
    std::string savedThenEdited(const fs::path& p) {
        design();
        saveAs(p);
        std::string bytes = readBytes(p);
        ui.activate(f3());
        ui.type(f3().Text1, "川崎市");
        return bytes;
    }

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
    // The overwrite save into a, in a child process that prepare sets up first (the limits or
    // mounts it makes bind that process alone), expecting the save to fail with reason. The
    // child's exit status: 0 when every box came as expected, 10 when prepare could not set
    // up; -1 when the child ended by a signal.
    int overwriteFailsInChild(const fs::path& a, const std::string& reason, const std::function<bool()>& prepare) {
        const pid_t child = ::fork();
        if (child < 0) return -2;
        if (child == 0) {
            if (!prepare()) ::_exit(10);
            script().expectMsgBox(kOverwriteQuestion, MsgAnswer::OK);
            expectError("ファイルに保存できませんでした。\n" + a.string() + "\n" + reason);
            try {
                Desktop::EventScope scope(app.desktop());
                main().FileUpdate();
            } catch (...) {
                ::_exit(4);
            }
            ::_exit(script().verify().empty() ? 0 : 5);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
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
    // Overwrite save right after the opening leaves A as it was.
    overwrite();
    EXPECT_EQ(readBytes(a), bytesA);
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


TEST_F(ProjectFileTest, SaveAsAnsweredNoKeepsThePreviousFileName) {
    design();
    const fs::path a = dir / "a.rcy", b = dir / "b.rcy";
    saveAs(a);
    writeBytes(b, "old");
    script().expectSaveDialog(b.string()).expectMsgBox(kSameNameQuestion, MsgAnswer::No);
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    EXPECT_EQ(readBytes(b), "old");
    EXPECT_EQ(app.vars().FileName, a.string());
    EXPECT_EQ(f3().Caption(), a.string());
    // はい replaces the file whole.
    script().expectSaveDialog(b.string()).expectMsgBox(kSameNameQuestion, MsgAnswer::Yes);
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    EXPECT_EQ(readBytes(b), readBytes(a));
    EXPECT_EQ(app.vars().FileName, b.string());
    // A cancelled dialog leaves no current file name and writes nothing.
    script().expectSaveDialog(std::nullopt);
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    EXPECT_EQ(app.vars().FileName, "");
    EXPECT_EQ(f3().Caption(), b.string());
}

TEST_F(ProjectFileTest, OverwriteSaveWithoutAFileNameWritesNothing) {
    design();
    ASSERT_EQ(app.vars().FileName, "");
    expectError("保存先のファイル名がありません。「名前を付けて保存」で保存してください。");
    const auto before = fs::directory_iterator(dir) == fs::directory_iterator();
    {
        Desktop::EventScope scope(app.desktop());
        main().FileUpdate();
    }
    EXPECT_EQ(fs::directory_iterator(dir) == fs::directory_iterator(), before);
    EXPECT_EQ(app.vars().FileName, "");
}

TEST_F(ProjectFileTest, ASaveIntoAReadOnlyFolderLeavesTheOldFileWhole) {
    const fs::path a = dir / "a.rcy";
    const std::string old = savedThenEdited(a);
    // The folder takes no new file (for the superuser too: immutable).
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (::access(dir.c_str(), W_OK) == 0) std::system(("chattr +i '" + dir.string() + "' 2>/dev/null").c_str());
    const fs::path probe = dir / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    const int refused = errno;
    if (fd >= 0) {
        ::close(fd);
        fs::remove(probe);
        GTEST_SKIP() << "this folder cannot be made read-only here";
    }
    script().expectMsgBox(kOverwriteQuestion, MsgAnswer::OK);
    ASSERT_TRUE(refused == EACCES || refused == EPERM) << refused;
    script().expectMsgBox({"ファイルに保存できませんでした。\n" + a.string() + "\nアクセスが許可されていません。", MsgButtons::OK,
                           MsgIcon::None, 1, "エラーメッセージ"},
                          MsgAnswer::OK);
    {
        Desktop::EventScope scope(app.desktop());
        main().FileUpdate();
    }
    EXPECT_EQ(readBytes(a), old);
    EXPECT_EQ(app.vars().FileName, a.string());
}


// A save beyond the file-size limit fails as a write: the message, the old file whole, and
// the program goes on (in a child process, which the limit binds).
TEST_F(ProjectFileTest, ASaveBeyondTheFileSizeLimitIsToldAndTheProgramGoesOn) {
    const fs::path a = dir / "a.rcy";
    const std::string old = savedThenEdited(a);
    const int status = overwriteFailsInChild(a, "ファイルの大きさの上限を超えています。", [] {
        const rlimit limit{64, 64};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(a), old);
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);  // no temporary file stays
}

// A save that was ended mid-write left its hidden temporary file: the next save of the same
// file removes such leftovers of its own name, and nothing else.
TEST_F(ProjectFileTest, TheNextSaveRemovesLeftoverTemporaryFiles) {
    design();
    const fs::path a = dir / "a.rcy";
    saveAs(a);
    for (const char* name : {".a.rcy.Ab12Zq", ".a.rcy.zzzzzz", ".a.rcy.toolong1", ".b.rcy.Ab12Zq", "a.rcy.Ab12Zq", ".a.rcy.ab-123"})
        writeBytes(dir / name, "partial");
    fs::create_directories(dir / ".a.rcy.Folder");
    fs::create_symlink(dir / "a.rcy.Ab12Zq", dir / ".a.rcy.Link12");
    overwrite();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".a.rcy.Folder", ".a.rcy.Link12", ".a.rcy.ab-123", ".a.rcy.toolong1", ".b.rcy.Ab12Zq",
                                              "a.rcy", "a.rcy.Ab12Zq"}));
}

// The file dialogs start in the current file's folder, else in the last folder a dialog chose
// a file in during this run, else in the home folder.
TEST_F(ProjectFileTest, TheFileDialogsStartWhereTheUserWorks) {
    const fs::path home = dir / "home", one = dir / "one", two = dir / "two";
    for (const fs::path& p : {home, one, two}) fs::create_directories(p);
    const char* saved = std::getenv("HOME");
    const std::string savedHome = saved ? saved : "";
    ::setenv("HOME", home.c_str(), 1);
    auto startsIn = [&](const fs::path& folder) {
        return [folder](const FileDialogRequest& r) { EXPECT_EQ(r.initDir, folder.string()); };
    };
    design();
    // Nothing chosen yet: the home folder.
    script().expectSaveDialog((one / "a.rcy").string(), startsIn(home));
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    // The current file's folder.
    script().expectOpenDialog("", startsIn(one));  // cancelled: no current file any more
    ui.chooseMenu(main().Men_FOpn);
    EXPECT_EQ(main().CommonDialog1.FileName(), "");
    // No current file: the last folder a dialog chose a file in.
    script().expectSaveDialog((two / "b.rcy").string(), startsIn(one));
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    script().expectOpenDialog((two / "b.rcy").string(), startsIn(two));
    ui.chooseMenu(main().Men_FOpn);
    if (saved) ::setenv("HOME", savedHome.c_str(), 1);
    else ::unsetenv("HOME");
}

TEST_F(ProjectFileTest, CodePageForms) {
    design();
    const fs::path a = dir / "a.rcy", b = dir / "b.rcy";
    ui.activate(f3());
    ui.type(f3().Text1, "横浜市〜川崎市−1‖");
    saveAs(a);
    EXPECT_EQ(fileLines(a)[2], "横浜市～川崎市－1∥");
    EXPECT_NE(readBytes(a).find("\x89\xa1\x95\x6c\x8e\x73\x81\x60"), std::string::npos);
    // A character with no code-page form: refused before any byte is written.
    ui.activate(f3());
    ui.type(f3().Text1, "Café");
    script().expectSaveDialog(b.string());
    expectError("「築造地」の文字「é」はファイルに保存できません。\nこの文字を書き換えてから保存してください。");
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    EXPECT_FALSE(fs::exists(b));
    EXPECT_EQ(app.vars().FileName, a.string());
    EXPECT_EQ(f3().Caption(), a.string());
    // Overwrite save refuses it the same way and leaves the file.
    const std::string old = readBytes(a);
    script().expectMsgBox(kOverwriteQuestion, MsgAnswer::OK);
    expectError("「築造地」の文字「é」はファイルに保存できません。\nこの文字を書き換えてから保存してください。");
    {
        Desktop::EventScope scope(app.desktop());
        main().FileUpdate();
    }
    EXPECT_EQ(readBytes(a), old);
    EXPECT_EQ(fs::directory_iterator(dir) != fs::directory_iterator(), true);
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), a) << "a temporary file was left";
}

TEST_F(ProjectFileTest, LongFilesUseTheFirst179LinesAndLfAlone) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy", d = dir / "d.rcy";
    saveAs(a);
    std::vector<std::string> lines = fileLines(a);
    for (int i = 0; i < 21; ++i) lines.push_back("junk " + std::to_string(i));
    std::string lf;
    for (const std::string& l : lines) lf += l + "\n";
    writeBytes(c, projectfile::encodeCp932(lf).bytes);
    open(c);
    saveAs(d);
    EXPECT_EQ(readBytes(d), readBytes(a));
}

// The design, the windows, the title, the file name, the menus and the toolbar, as text.
std::string programState(App& app) {
    std::string out = "file " + app.vars().FileName + "\n";
    for (Form* f : app.desktop().forms()) out += dumpWindow(*f);
    const MDIForm1& m = app.MDIForm1();
    for (const MenuItem* i : {&m.Men_FOvw, &m.Men_FSav, &m.Men_FImg, &m.Men_FPrn})
        out += "menu " + i->name() + (i->Enabled() ? " enabled\n" : " disabled\n");
    out += "F " + std::to_string(static_cast<double>(app.vars().F_Katsudou)) + "\n";
    return out;
}

// The first line that differs between two states, or nothing.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, m;
    for (int n = 1;; ++n) {
        const bool more = static_cast<bool>(std::getline(x, l)), other = static_cast<bool>(std::getline(y, m));
        if (!more && !other) return "";
        if (!more || !other || l != m) return "line " + std::to_string(n) + ": " + l + "  |  " + m;
    }
}

// A file that is not a project file, or is cut short, is refused whole before anything
// changes: the message names the first line out of its form.
TEST_F(ProjectFileTest, ForeignAndCutFilesAreRefusedWhole) {
    design();
    const fs::path a = dir / "a.rcy";
    saveAs(a);
    const std::vector<std::string> good = fileLines(a);
    ASSERT_EQ(good.size(), 179u);
    auto cut = [&](size_t n) { return std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(n)); };
    auto with = [&](int line, const char* text) {
        std::vector<std::string> l = good;
        l[static_cast<size_t>(line) - 1] = text;
        return l;
    };
    std::vector<std::string> readme;
    for (int i = 0; i < 200; ++i) readme.push_back(i % 7 == 0 ? "# didu" : "Build with cmake, then run ./run.sh " + std::to_string(i));
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) % 256);
    const std::string refused = "didu のファイルではないか、ファイルが壊れています。\n";
    struct Case {
        const char* name;
        std::vector<std::string> lines;  // written as code page 932 lines unless bytes are given
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"readme.rcy", readme, "", refused + "1行目は True または False のはずです。"},
        {"binary.rcy", {}, binary, "ファイルの内容を読み取れません（didu のファイルではありません）。"},
        {"empty.rcy", {}, "", "ファイルが空です。"},
        {"cut10.rcy", cut(10), "", refused + "11行目がありません（ファイルは10行です。178行以上が必要です）。"},
        {"cut100.rcy", cut(100), "", refused + "101行目がありません（ファイルは100行です。178行以上が必要です）。"},
        {"cut177.rcy", cut(177), "", refused + "178行目がありません（ファイルは177行です。178行以上が必要です）。"},
        {"yes.rcy", with(65, "Yes"), "", refused + "65行目は True または False のはずです。"},
        {"sketch.rcy", with(75, "-1"), "", refused + "75行目は True または False のはずです。"},
        {"tick.rcy", with(178, "3"), "", refused + "178行目は 0 から 2 までの整数 のはずです。"},
        {"tickword.rcy", with(71, "true"), "", refused + "71行目は 0 から 2 までの整数 のはずです。"},
        {"bar.rcy", with(122, "21"), "", refused + "122行目は -1 から 20 までの整数 のはずです。"},
    };
    ui.openMenu(main().Men_F);  // the File menu sets its items when it opens, as Open's choice does
    const std::string before = programState(app);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path p = dir / k.name;
        if (k.lines.empty()) writeBytes(p, k.bytes);
        else writeLines(p, k.lines);
        open(p, [&] { expectError(k.message + "\n" + p.string()); });
        EXPECT_EQ(firstDifference(before, programState(app)), "");
        EXPECT_EQ(main().CommonDialog1.FileName(), a.string());
        EXPECT_EQ(f3().Caption(), a.string());
    }
    // A folder opens but cannot be read: refused with the system's reason.
    const fs::path folder = dir / "folder.rcy";
    fs::create_directories(folder);
    open(folder, [&] { expectError("ファイルを読み込めませんでした。\n" + folder.string() + "\nファイルではなくフォルダーです。"); });
    EXPECT_EQ(firstDifference(before, programState(app)), "");
}

// Lines in their forms are applied; a file of 178 lines leaves the flag never set.
TEST_F(ProjectFileTest, LinesInTheirFormsAreApplied) {
    design();
    const fs::path a = dir / "a.rcy";
    saveAs(a);
    struct Case {
        int line;
        const char* text;
        std::function<std::string(App&)> state;
        std::string expected;
    };
    auto tick = [](App& p) { return std::to_string(p.Form7().chk1.Value()); };
    auto opt1 = [](App& p) { return std::string(p.Form4().opt1.Value() ? "1" : "0"); };
    const Case cases[] = {
        {178, " 2 ", tick, "2"},  // a grey check box
        {178, "1", tick, "1"},
        {123, " 20 ", [](App& p) { return std::to_string(p.Form7().Combo2.ListIndex()); }, "20"},
        {65, " tRUE ", opt1, "1"},
        {65, "False", opt1, "0"},
        {75, "True", [](App& p) { return std::string(p.Form4().Line36.Visible() ? "1" : "0"); }, "1"},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE("line " + std::to_string(k.line) + " \"" + k.text + "\"");
        std::vector<std::string> lines = fileLines(a);
        lines[static_cast<size_t>(k.line) - 1] = k.text;
        const fs::path c = numberedFile(dir, "c", n++);
        writeLines(c, lines);
        script().expectOpenDialog(c.string());
        ui.chooseMenu(main().Men_FOpn);
        EXPECT_EQ(k.state(app), k.expected);
        EXPECT_EQ(app.vars().FileName, c.string());
    }
    std::vector<std::string> lines = fileLines(a);
    lines.resize(178);
    const fs::path c = dir / "short.rcy";
    writeLines(c, lines);
    app.vars().Delta_CalcFlag = 1;
    script().expectMsgBox(kDiscardQuestion, MsgAnswer::OK);  // the flag is part of the design
    open(c);
    EXPECT_EQ(app.vars().FileName, c.string());
    EXPECT_FALSE(app.vars().Delta_CalcFlag.isSet());
}

// Line 179: never set, 0 or 1; anything else reads as 0.
TEST_F(ProjectFileTest, TheFlagsThreeStates) {
    // A seismic design whose δ is the one "計算する" gives.
    const fs::path a = fs::path(DIDU_TEST_DATA) / "rcy" / "in" / "seismic_method1.rcy";
    struct Case {
        const char* line;
        const char* written;
        bool set;
        int value;
    };
    const Case cases[] = {{"", "", false, 0}, {"   ", "", false, 0}, {" 1 ", " 1 ", true, 1},
                          {"1", " 1 ", true, 1}, {" 0 ", " 0 ", true, 0}, {"x", " 0 ", true, 0}, {"2", " 0 ", true, 0}};
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("line 179 \"") + k.line + "\"");
        std::vector<std::string> lines = fileLines(a);
        lines[178] = k.line;
        const fs::path c = numberedFile(dir, "c", n), d = numberedFile(dir, "d", n);
        ++n;
        writeLines(c, lines);
        open(c);
        EXPECT_EQ(app.vars().Delta_CalcFlag.isSet(), k.set);
        EXPECT_EQ(int(app.vars().Delta_CalcFlag), k.value);
        saveAs(d);
        EXPECT_EQ(fileLines(d)[178], k.written);
    }
}

// The flag with a δ that "計算する" does not give for the file's inputs: the δ counts as typed,
// the report prints it, and a save writes the flag 0. A δ computed stays computed.
TEST_F(ProjectFileTest, AComputedFlagWithADeltaNotComputedCountsAsTyped) {
    const fs::path seismic = fs::path(DIDU_TEST_DATA) / "rcy" / "in" / "seismic_method1.rcy";
    const std::string kNote = "ファイルの壁面摩擦角δ（安定計算時）は、δの「計算する」で求まる値と異なります。入力した値として扱います。";
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> edits;  // line, text
        int flag;
    };
    const Case cases[] = {
        {"the computed δ", {}, 1},
        {"δ typed over", {{14, "15.00"}}, 0},
        {"φ changed after δ was computed", {{12, "32"}}, 0},
        {"Kh changed after δ was computed", {{87, "0.25"}}, 0},
        {"the normal case", {{22, "True"}, {23, "False"}}, 0},
        {"no seismic method", {{84, "False"}}, 0},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> lines = fileLines(seismic);
        ASSERT_EQ(lines[14 - 1], "25.68");
        ASSERT_EQ(lines[179 - 1], " 1 ");
        for (const auto& [line, text] : k.edits) lines[static_cast<size_t>(line) - 1] = text;
        const fs::path c = numberedFile(dir, "c", n), d = numberedFile(dir, "d", n);
        ++n;
        writeLines(c, lines);
        open(c, [&] {
            if (k.flag == 0) expectNotes(kNote);
        });
        EXPECT_EQ(int(app.vars().Delta_CalcFlag), k.flag);
        EXPECT_EQ(f3().Text10.Text(), lines[14 - 1]);  // the δ itself stays
        saveAs(d);
        const std::vector<std::string> saved = fileLines(d);
        EXPECT_EQ(saved[179 - 1], k.flag ? " 1 " : " 0 ");
        EXPECT_EQ(saved[14 - 1], lines[14 - 1]);
    }
}

TEST_F(ProjectFileTest, AKeyFileWithoutItsHeightOpensWithoutADialog) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy";
    saveAs(a);
    std::vector<std::string> lines = fileLines(a);
    lines[68] = "False";  // no key
    lines[69] = "True";   // key
    lines[79] = "";       // Form19.txt1: the key not computed
    lines[80] = "0.8";
    lines[81] = "0.3";
    writeLines(c, lines);
    open(c, [&] { expectNotes("読み込んだ値では計算できない箇所があります。入力を確認してください。\n・突起の計算をしてください。"); });
    EXPECT_TRUE(f4().opt6.Value());
    EXPECT_TRUE(f4().cmd5.Visible());
    EXPECT_FALSE(f4().Label27.Visible());
    EXPECT_EQ(f4().Label27.Caption(), "");
    EXPECT_EQ(app.vars().H0, 0.0);
    EXPECT_EQ(app.Form19().txt2.Text(), "0.8");
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_FALSE(f4().Visible());
    EXPECT_TRUE(f3().Visible());
}

TEST_F(ProjectFileTest, ARoadRouteFileOpensOnTheBuildingStandardRoute) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy", d = dir / "d.rcy";
    saveAs(a);
    std::vector<std::string> lines = fileLines(a);
    lines[0] = "False";
    lines[1] = "True";
    lines[4] = "礫質土";
    lines[5] = "粘性土";
    writeLines(c, lines);
    open(c, [&] {
        expectNotes("道路土工（擁壁工指針）の計算方法で保存されたファイルです。"
                    "建築基準法、建築基礎構造設計指針の計算方法で計算し直しました。");
    });
    EXPECT_TRUE(f3().opt_T.Value());
    EXPECT_FALSE(f3().opt_D.Value());
    EXPECT_EQ(f3().cbo1.Text(), "礫質土");
    EXPECT_EQ(f3().cbo2.Text(), "粘性土");
    EXPECT_TRUE(f4().Label27.Visible());
    EXPECT_NE(app.vars().F_Katsudou, 0.0);
    saveAs(d);
    std::vector<std::string> expected = fileLines(a);
    expected[4] = "礫質土";
    expected[5] = "粘性土";
    EXPECT_EQ(fileLines(d), expected);
}

// After an opening, print image and print follow F_Katsudou; both saves are offered.
TEST_F(ProjectFileTest, MenusAndToolbarAfterOpening) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy";
    saveAs(a);
    std::vector<std::string> lines = fileLines(a);
    lines[29] = "0";  // Form4.Text3: no wall height, the wall calculation refuses it
    lines[30] = "0";
    writeLines(c, lines);
    // One box at the end, naming what to change, however often the calculation ran: first
    // the heel end, which now stands above the fill.
    open(c, [&] {
        expectNotes("読み込んだ値では計算できない箇所があります。入力を確認してください。\n"
                    "・「かかと先端厚」は「見え高」と「根入れ」の和以下の値を入力してください。");
    });
    EXPECT_EQ(app.vars().F_Katsudou, 0.0);
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_FALSE(f4().Label27.Visible());
    EXPECT_EQ(f4().Label27.Caption(), "");
    ui.openMenu(main().Men_F);
    std::string menu;
    for (MenuItem* m : {&main().Men_FOvw, &main().Men_FSav, &main().Men_FImg, &main().Men_FPrn})
        menu += m->Enabled() ? '1' : '0';
    EXPECT_EQ(menu, "1100");
    std::string tools;
    for (int i : {3, 5, 6}) tools += toolbar(i) ? '1' : '0';
    EXPECT_EQ(tools, "100");
    // The inputs that do exist can be saved again.
    saveAs(dir / "d.rcy");
    EXPECT_EQ(fileLines(dir / "d.rcy")[29], "0");

    // A good file again: everything offered.
    open(a);
    menu.clear();
    ui.openMenu(main().Men_F);
    for (MenuItem* m : {&main().Men_FOvw, &main().Men_FSav, &main().Men_FImg, &main().Men_FPrn})
        menu += m->Enabled() ? '1' : '0';
    EXPECT_EQ(menu, "1111");
    tools.clear();
    for (int i : {3, 5, 6}) tools += toolbar(i) ? '1' : '0';
    EXPECT_EQ(tools, "111");
}


// Every line's control exists in its window with the kind the table gives it, found by its
// name also in a window whose controls stand elsewhere; the table holds the lines in file
// order (line n at position n - 1, as Open reads it); a window's control names are unique.
TEST_F(ProjectFileTest, EveryLineHasItsControl) {
    using projectfile::FileForm;
    using projectfile::LineKind;
    int n = 0;
    for (const projectfile::LineEntry& entry : projectfile::lineTable()) {
        SCOPED_TRACE("line " + std::to_string(entry.line));
        EXPECT_EQ(entry.line, ++n);
        std::unique_ptr<Form> form = projectfile::creationState(app, entry.form);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->name(), projectfile::formName(entry.form));
        const Control* c = projectfile::lineControl(*form, entry);
        ASSERT_NE(c, nullptr) << entry.control;
        EXPECT_EQ(c, form->control(entry.control));
        std::unique_ptr<Form> other = projectfile::creationState(app, entry.form == FileForm::Form3 ? FileForm::Form4 : FileForm::Form3);
        EXPECT_EQ(projectfile::lineControl(*other, entry), other->control(entry.control));
        switch (entry.kind) {
            case LineKind::Text: EXPECT_NE(dynamic_cast<const EditControl*>(c), nullptr); break;
            case LineKind::Caption: EXPECT_NE(dynamic_cast<const Label*>(c), nullptr); break;
            case LineKind::Selection: EXPECT_NE(dynamic_cast<const OptionButton*>(c), nullptr); break;
            case LineKind::Visibility: EXPECT_NE(dynamic_cast<const LineControl*>(c), nullptr); break;
            case LineKind::Tick: EXPECT_NE(dynamic_cast<const CheckBox*>(c), nullptr); break;
            case LineKind::Entry: EXPECT_NE(dynamic_cast<const ComboBox*>(c), nullptr); break;
        }
    }
    for (FileForm f : {FileForm::Form3, FileForm::Form4, FileForm::Form19, FileForm::Form25, FileForm::Form14,
                       FileForm::Form21, FileForm::Form22, FileForm::Form7}) {
        std::unique_ptr<Form> form = projectfile::creationState(app, f);
        std::set<std::string> names;
        for (const Control* c : form->controls()) EXPECT_TRUE(names.insert(c->name()).second) << form->name() << "." << c->name();
    }
}

// A dialog that does not exist is written in its creation state and is not created.
TEST_F(ProjectFileTest, WindowsThatDoNotExistAreWrittenInTheirCreationState) {
    design();
    ASSERT_FALSE(app.desktop().isLoaded<Form21>());
    ASSERT_FALSE(app.desktop().isLoaded<Form25>());
    ASSERT_FALSE(app.desktop().isLoaded<Form22>());
    const fs::path a = dir / "a.rcy";
    saveAs(a);
    EXPECT_FALSE(app.desktop().isLoaded<Form21>());
    EXPECT_FALSE(app.desktop().isLoaded<Form25>());
    EXPECT_FALSE(app.desktop().isLoaded<Form22>());
    const std::vector<std::string> lines = fileLines(a);
    const std::vector<std::string> seismic(lines.begin() + 83, lines.begin() + 91);
    EXPECT_EQ(seismic, (std::vector<std::string>{"False", "False", "False", "", "", "False", "False", "False"}));
    const std::vector<std::string> form21(lines.begin() + 97, lines.begin() + 111);
    EXPECT_EQ(form21, (std::vector<std::string>{"False", "False", "False", "False", "False", "False", "False", "False",
                                                "False", "False", " 0 ", "", "作用位置：底盤下端より", "m"}));
    const std::vector<std::string> covers(lines.begin() + 111, lines.begin() + 115);
    EXPECT_EQ(covers, (std::vector<std::string>{"", "", "", ""}));
}

// Lines that do not convert, or hold a value the control refuses, are not applied.
// The windows as an opening leaves them, over the committed fixtures.
TEST_F(ProjectFileTest, TheWindowsAfterOpeningTheFixtures) {
    const fs::path in = fs::path(DIDU_TEST_DATA) / "rcy" / "in";
    struct Case {
        const char* file;
        std::function<void(App&)> check;
    };
    const Case cases[] = {
        {"normal_typed.rcy",
         [](App& t) {
             Form3& f = t.Form3();
             EXPECT_FALSE(f.Text13.Visible());
             EXPECT_FALSE(f.Label11.Visible());
             EXPECT_FALSE(f.cmd7.Enabled());
             EXPECT_EQ(f.Text15.BorderStyle(), 1);  // KA typed
             EXPECT_TRUE(t.Form7().cmd7.Enabled());
             EXPECT_TRUE(t.Form7().chk1.Enabled());
             EXPECT_FALSE(t.Form7().Visible());
             EXPECT_FALSE(t.Form4().Label47.Visible());
             EXPECT_TRUE(t.Form4().Frame2.Visible());
             EXPECT_TRUE(t.Form4().opt3.Value());
         }},
        {"normal_heel_1_0.rcy",
         [](App& t) {
             Form7& f = t.Form7();
             for (Label* l : {&f.lbl3, &f.lbl4, &f.lbl5, &f.lbl6}) EXPECT_FALSE(l->Caption().empty()) << l->name();
             EXPECT_TRUE(f.lbl_t1.Caption().empty());
         }},
        {"normal_heel_0_8_no_toe.rcy",
         [](App& t) {
             Form7& f = t.Form7();
             EXPECT_FALSE(f.lbl3.Caption().empty());
             for (Label* l : {&f.lbl4, &f.lbl5, &f.lbl6}) EXPECT_TRUE(l->Caption().empty()) << l->name();
             EXPECT_FALSE(t.Form4().Frame2.Visible());
             EXPECT_FALSE(t.Form4().opt3.Value());
             EXPECT_FALSE(t.Form4().opt4.Value());
         }},
        {"normal_key.rcy",
         [](App& t) {
             for (Label* l : {&t.Form4().Label46, &t.Form4().Label47, &t.Form4().Label48, &t.Form4().Label49})
                 EXPECT_TRUE(l->Visible()) << l->name();
             EXPECT_NE(t.vars().H0, 0.0);
             EXPECT_EQ(t.Form7().lbl_t4.Caption(), "O.K");
         }},
        {"normal_computed.rcy",
         [](App& t) {
             EXPECT_EQ(t.Form7().Text7.Text(), "0.320");  // recomputed over the file's 0.111
             EXPECT_EQ(t.Form3().Text9.Text(), "0.577");         // tan 30°
             EXPECT_EQ(t.Form3().Text9.BorderStyle(), 0);
         }},
        {"seismic_method1.rcy",
         [](App& t) {
             Form3& f = t.Form3();
             EXPECT_TRUE(f.Text13.Visible());
             EXPECT_TRUE(f.cmd4.Enabled());
             EXPECT_TRUE(f.cmd7.Enabled());
             EXPECT_FALSE(f.cmd5.Enabled());
             EXPECT_FALSE(f.opt1.Enabled());
             EXPECT_EQ(int(t.vars().Delta_CalcFlag), 1);
         }},
        {"seismic_method2.rcy",
         [](App& t) {
             EXPECT_TRUE(t.Form3().cmd5.Enabled());
             EXPECT_EQ(t.vars().y_JyousaiHaimen, 3.1);
             EXPECT_EQ(t.vars().y3, 3.1);
             EXPECT_FALSE(t.vars().Delta_CalcFlag.isSet());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        open(in / k.file);
        EXPECT_EQ(app.vars().FileName, (in / k.file).string());
        EXPECT_EQ(f3().Caption(), (in / k.file).string());
        EXPECT_EQ(app.vars().ResultsValid, 1);
        EXPECT_TRUE(f3().opt_T.Value());
        EXPECT_FALSE(f3().opt_T.Visible());
        k.check(app);
    }
}


// Rows whose first calculation, while the bar lists are applied, runs before the seismic
// coefficients and the stability are applied: the stem carrying inertia alone (members'
// coefficient 0) is computed with the whole design, and a save gives back what the opened
// file holds.
TEST_F(ProjectFileTest, RowsComputedBeforeTheDesignIsWholeKeepTheirBars) {
    const fs::path data = fs::path(DIDU_TEST_DATA) / "rcy";
    const char* file = "seismic_method2_stem_inertia_only.rcy";
    open(data / "in" / file);  // no note: every row is computed
    struct RowState {
        Location loc;
        int bar;
        const char* computed;
        const char* judgement;
    };
    for (const RowState& e : {RowState{Location::A, 4, "1080", "O.K"}, RowState{Location::B, 6, "635", "O.K"}}) {
        const Form7::Row r = app.Form7().row(e.loc);
        EXPECT_EQ(r.bar->ListIndex(), e.bar);
        EXPECT_EQ(r.computed->Caption(), e.computed);
        EXPECT_EQ(r.judgement->Caption(), e.judgement);
    }
    saveAs(dir / file);
    EXPECT_EQ(readBytes(dir / file), readBytes(data / "expected" / file));
}

// A user's seismic wall with a key (D41 at G) whose resultant lies beyond the base: the key
// finds no contact and cannot be designed, so its row is named and left without results, but
// the file's bar stays chosen and a save gives back every input line of the file.
TEST_F(ProjectFileTest, AKeyRowThatCannotBeDesignedKeepsTheFilesBar) {
    const fs::path data = fs::path(DIDU_TEST_DATA) / "rcy";
    const fs::path in = data / "in" / "user_seismic_key_d41.rcy";
    open(in, [&] {
        expectNotes("読み込んだ値では計算できない箇所があります。入力を確認してください。\n"
                    "・突起 Ｇ：必要な鉄筋の本数が0になり、鉄筋の間隔を計算できません。\n"
                    "擁壁の寸法を見直してください。");
    });
    const Form7::Row g = app.Form7().row(Location::G);
    EXPECT_EQ(g.bar->ListIndex(), 20);
    EXPECT_EQ(g.computed->Caption(), "");
    EXPECT_EQ(g.judgement->Caption(), "");
    const fs::path saved = dir / "user.rcy";
    saveAs(saved);
    EXPECT_EQ(readBytes(saved), readBytes(data / "expected" / "user_seismic_key_d41.rcy"));
    // Every line but the recomputed results (46-64, 129-135, 150-177) is the user's own.
    const std::vector<std::string> opened = fileLines(in), written = fileLines(saved);
    ASSERT_EQ(opened.size(), written.size());
    for (size_t n = 1; n <= opened.size(); ++n) {
        const bool result = (n >= 46 && n <= 64) || (n >= 129 && n <= 135) || (n >= 150 && n <= 177);
        if (!result) {
            EXPECT_EQ(written[n - 1], opened[n - 1]) << "line " << n;
        }
    }
}

// The members' coefficient missing: no row can be computed, the bars of the file are kept.
TEST_F(ProjectFileTest, BarChoicesSurviveRowsThatCannotBeComputed) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy", d = dir / "d.rcy";
    saveAs(a);
    std::vector<std::string> lines = fileLines(a);
    lines[120] = "";  // Form7.Text7
    writeLines(c, lines);
    open(c, [&] {
        expectNotes("読み込んだ値では計算できない箇所があります。入力を確認してください。\n"
                    "・たて壁 Ａ 中央部、たて壁 Ｂ 固定部、かかと版 Ｃ 固定部、かかと版 Ｄ 中央部、"
                    "つま先版 Ｅ 固定部：主働土圧係数を入力してください。");
    });
    for (int n = 122; n <= 128; ++n)
        EXPECT_EQ(projectfile::wholeNumber(dynamic_cast<ComboBox&>(*app.Form7().control(projectfile::lineTable()[n - 1].control)).ListIndex()),
                  lines[n - 1])
            << "line " << n;
    EXPECT_EQ(app.Form7().lbl1.Caption(), "");
    saveAs(d);
    const std::vector<std::string> saved = fileLines(d);
    for (int n = 122; n <= 128; ++n) EXPECT_EQ(saved[n - 1], lines[n - 1]) << "line " << n;
}

// Concrete that cannot exist, and a negative cover: the file opens and one box names the box
// to change. A refused wall shows no judgement and no section row (none is formed from the
// wall opened before); a refused cover leaves its rows uncomputed and the others computed.
// Save keeps every input of the file.
TEST_F(ProjectFileTest, ImpossibleDesignsOpenRefusedNamingTheBox) {
    design();
    const fs::path a = dir / "a.rcy", c = dir / "c.rcy";
    saveAs(a);
    const std::vector<std::string> good = fileLines(a);
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> lines;  // line number, text
        const char* note;
        std::vector<Location> uncomputed;  // empty: the wall refused, no row computed
    };
    const Case cases[] = {
        {"a haunch without a heel",
         {{38, "0"}, {34, "0"}, {42, "0.2"}, {43, "0.2"}},
         "かかとの無い擁壁にはハンチを設けられません。「ハンチ幅」と「ハンチ高」は0を入力してください。",
         {}},
        {"a key beyond the base",
         {{69, "False"}, {70, "True"}, {80, "0.4"}, {81, "7"}, {82, "0.4"}, {128, " 16 "}, {142, "150"}},
         "「突起の位置」は0以上で、底版幅Bから「突起の巾」を引いた値以下の値を入力してください。",
         {}},
        {"a heel end above the fill",
         {{34, "3.2"}},
         "「かかと先端厚」は「見え高」と「根入れ」の和以下の値を入力してください。",
         {}},
        {"a slab thicker than the wall is high",
         {{33, "7"}},
         "「底版厚」は「見え高」と「根入れ」の和以下の値を入力してください。",
         {}},
        // A stem or slab without thickness: a stem tapering to a point, or standing on nothing.
        {"a slab 0 thick", {{33, "0"}}, "「底版厚」は0より大きい値を入力してください。", {}},
        {"a stem top 0 thick", {{36, "0"}}, "「たて壁天端厚」は0より大きい値を入力してください。", {}},
        {"a stem foot 0 thick", {{37, "0"}}, "「たて壁下端厚」は0より大きい値を入力してください。", {}},
        {"a stem leaning beyond its heel",
         {{36, "0.24"}, {37, "0.344"}, {40, "1.671"}, {38, "0.25"}},
         "「たて壁前面勾配」は「たて壁下端厚」と「かかと長さ」の和から「たて壁天端厚」を引いた値以下の値を入力してください。",
         {}},
        // A fill falling away 25° over a heel 3.24 long behind a wall 1.6 high: below the base
        // bottom at the heel end.
        {"a fill falling below the heel end",
         {{11, "-25"}, {30, "1"}, {38, "3.24"}},
         "背面の地表面がかかと先端でかかとの上面より下になります。「かかと長さ」を短くするか、設計条件の地平面と水平面とのなす角度βを緩くしてください。",
         {}},
        // No heel, the back face leaning back 2.8 over 2.75 and a fill falling away 50°: below
        // the back face's foot.
        {"a fill falling below the back face's foot",
         {{11, "-50"}, {38, "0"}, {34, "0"}, {37, "3"}},
         "背面の地表面がたて壁背面の下端より下になります。「たて壁下端厚」を小さくするか、設計条件の地平面と水平面とのなす角度βを緩くしてください。",
         {}},
        // The cover dialog's check refuses it before any row is computed.
        {"a negative stem cover",
         {{112, "-60"}, {143, "-60"}, {144, "-60"}},
         "たて壁のかぶり厚さは0以上の値を入力してください。",
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        open(a);  // the good wall's results in memory
        ASSERT_TRUE(f4().Label27.Visible());
        std::vector<std::string> lines = good;
        for (const auto& [n, text] : k.lines) lines[n - 1] = text;
        writeLines(c, lines);
        open(c, [&] {
            expectNotes(std::string("読み込んだ値では計算できない箇所があります。入力を確認してください。\n・") + k.note);
        });
        Form7& f = app.Form7();
        if (k.uncomputed.empty()) {
            EXPECT_EQ(app.vars().F_Katsudou, 0.0);
            EXPECT_FALSE(f4().Label27.Visible());
            EXPECT_EQ(f4().Label27.Caption(), "");
            EXPECT_FALSE(toolbar(5) || toolbar(6));
        }
        for (Location loc : kAllLocations) {
            if (!Form7::rowExists(app.vars(), loc)) continue;
            const Form7::Row r = f.row(loc);
            const bool computed = !k.uncomputed.empty() && std::find(k.uncomputed.begin(), k.uncomputed.end(), loc) ==
                                                               k.uncomputed.end();
            EXPECT_EQ(r.computed->Caption().empty(), !computed) << indexOf(loc);
            EXPECT_EQ(r.judgement->Caption().empty(), !computed) << indexOf(loc);
        }
        const fs::path d = dir / (std::string("saved_") + std::to_string(&k - cases) + ".rcy");
        saveAs(d);
        const std::vector<std::string> saved = fileLines(d);
        for (int n = 1; n <= 179; ++n) {
            const bool result = (n >= 46 && n <= 64) || (n >= 129 && n <= 135) || (n >= 150 && n <= 177);
            if (!result) {
                EXPECT_EQ(saved[n - 1], lines[n - 1]) << "line " << n;
            }
        }
    }
}

// A value that a window or dialog would refuse when typed refuses the opened design with the
// same message, naming the box: no judgement, no row, and a save writes the lines as read.
// One row per window and kind of check.
TEST_F(ProjectFileTest, ValuesTheWindowsRefuseOpenAsARefusedDesign) {
    const fs::path data = fs::path(DIDU_TEST_DATA) / "rcy" / "in", c = dir / "c.rcy";
    struct Case {
        const char* fixture;
        std::vector<std::pair<int, std::string>> lines;  // line number, text
        const char* note;
    };
    const Case cases[] = {
        // The design conditions: a strength, an angle, a coefficient.
        {"normal_typed", {{4, "-24"}}, "コンクリートの設計基準強度は0より大きい値を入力してください。"},
        {"normal_typed", {{12, "-30"}}, "内部摩擦角は0以上90未満の値を入力してください。"},
        {"normal_typed", {{19, "-0.3"}}, "主働土圧係数は0以上の値を入力してください。"},
        {"normal_typed", {{15, "abc"}}, "内部摩擦角を入力してください。"},  // letters read as 0 otherwise
        // The dimensions: a negative length; a message that does not name its box gets its name.
        {"normal_typed", {{38, "-1"}}, "「かかと長さ」は0以上の値を入力してください。"},
        {"normal_typed", {{42, "0.2"}, {43, "0"}}, "「ハンチ高」：寸法を入力してください。"},
        // The headings: a chapter number or wall symbol too long for the sheet.
        {"normal_typed", {{28, std::string(300, '1')}}, "§番号は10文字以内で入力してください。"},
        {"normal_typed", {{29, "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ"}}, "擁壁の記号は24文字以内で入力してください。"},
        // The seismic dialog, in the seismic case: a range and the calculation's own check.
        {"seismic_method1", {{87, "2000000"}}, "「水平震度」は1000000以下の値を入力してください。"},
        {"seismic_method1", {{88, "1"}}, "鉛直震度は1未満の値を入力して下さい。"},
        {"seismic_method2", {{87, "-0.2"}}, "「水平震度」は0以上の値を入力してください。"},
        // The seismic check-method dialog's surcharge-inertia height.
        {"seismic_method2", {{109, "2000000"}}, "「上載荷重の慣性力の作用位置」は1000000以下の値を入力してください。"},
        {"seismic_method2", {{109, "-1"}}, "「上載荷重の慣性力の作用位置」は0以上の値を入力してください。"},
        // The key dialog, with a key chosen.
        {"normal_key", {{80, "-0.4"}}, "突起の高さを入力してください。"},
        // The cover dialog's box, and a cover label of the section window the calculation reads.
        {"normal_typed", {{113, "-5"}}, "かかと版のかぶり厚さは0以上の値を入力してください。"},
        {"seismic_method1", {{147, "2000000"}}, "つま先版のかぶり厚さが大きすぎます。"},
        // A design spacing of the section window smaller than its bar (D16 at A, D22 at C).
        {"normal_typed", {{136, "10"}}, "Ａの設計の鉄筋の間隔は鉄筋の径16mm以上の値を入力してください。"},
        {"normal_typed", {{138, "21.9"}}, "Ｃの設計の鉄筋の間隔は鉄筋の径22mm以上の値を入力してください。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.note);
        const fs::path base = data / (std::string(k.fixture) + ".rcy");
        open(base);  // a judged wall with its rows in memory
        ASSERT_TRUE(f4().Label27.Visible());
        std::vector<std::string> lines = fileLines(base);
        for (const auto& [n, text] : k.lines) lines[n - 1] = text;
        writeLines(c, lines);
        open(c, [&] {
            expectNotes(std::string("読み込んだ値では計算できない箇所があります。入力を確認してください。\n・") + k.note);
        });
        EXPECT_EQ(app.vars().F_Katsudou, 0.0);
        EXPECT_FALSE(f4().Label27.Visible());
        EXPECT_EQ(f4().Label27.Caption(), "");
        EXPECT_FALSE(toolbar(5) || toolbar(6));
        for (Location loc : kAllLocations) {
            const Form7::Row r = app.Form7().row(loc);
            EXPECT_EQ(r.computed->Caption(), "") << indexOf(loc);
            EXPECT_EQ(r.judgement->Caption(), "") << indexOf(loc);
        }
        const fs::path d = dir / (std::string("saved_") + std::to_string(&k - cases) + ".rcy");
        saveAs(d);
        const std::vector<std::string> saved = fileLines(d);
        ASSERT_EQ(saved.size(), lines.size());
        for (int n = 1; n <= 179; ++n) {
            const bool result = (n >= 46 && n <= 64) || (n >= 129 && n <= 135) || (n >= 150 && n <= 177);
            if (!result) {
                EXPECT_EQ(saved[n - 1], lines[n - 1]) << "line " << n;
            }
        }
    }
}

// With the members' coefficient computed, line 121 is recomputed, whatever it holds: every row
// is computed from the file's inputs.
TEST_F(ProjectFileTest, AComputedCoefficientIsRecomputedBeforeTheBarLists) {
    const fs::path fixture = fs::path(DIDU_TEST_DATA) / "rcy" / "in" / "normal_computed.rcy";
    std::vector<std::string> lines = fileLines(fixture);
    ASSERT_EQ(lines[119], "True");  // Form7.opt2
    const fs::path x = dir / "x.rcy", fromFixture = dir / "a.rcy", fromX = dir / "b.rcy";
    lines[120] = "x";
    writeLines(x, lines);
    open(fixture);
    saveAs(fromFixture);
    open(x);
    saveAs(fromX);
    const std::vector<std::string> expected = fileLines(fromFixture), saved = fileLines(fromX);
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t n = 0; n < saved.size(); ++n) EXPECT_EQ(saved[n], expected[n]) << "line " << n + 1;
    EXPECT_FALSE(app.Form7().lbl1.Caption().empty());
    EXPECT_FALSE(app.Form7().lbl2.Caption().empty());
}

// New and Open ask before a design changed since it was opened, saved or started goes; キャンセル
// leaves everything as it was (no dialog shown), OK goes on as without the question.

TEST_F(ProjectFileTest, NewAndOpenAskBeforeAChangedDesignGoes) {
    design();
    const fs::path a = dir / "a.rcy";
    saveAs(a);
    const std::string saved = readBytes(a);
    struct Command {
        const char* name;
        bool opens;
        std::function<void()> choose;
    };
    const Command commands[] = {
        {"新規作成(&N)", false, [&] { ui.chooseMenu(main().Men_FNew); }},
        {"開く(&O)", true, [&] { ui.chooseMenu(main().Men_FOpn); }},
        {"toolbar 新規作成", false, [&] { ui.clickToolbar(main().Toolbar1, 1); }},
        {"toolbar 開く", true, [&] { ui.clickToolbar(main().Toolbar1, 2); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // The design as the file holds it, then a site typed: changed.
        open(a);
        ui.type(f3().Text1, "川崎市");
        const std::string before = programState(app);
        // キャンセル: nothing changes, and Open shows no file dialog (none is scripted).
        script().expectMsgBox(kDiscardQuestion, MsgAnswer::Cancel);
        c.choose();
        EXPECT_EQ(script().verify(), "");
        EXPECT_EQ(firstDifference(before, programState(app)), "");
        EXPECT_EQ(f3().Text1.Text(), "川崎市");
        // OK: the command goes on as it does for an unchanged design.
        script().expectMsgBox(kDiscardQuestion, MsgAnswer::OK);
        if (c.opens) script().expectOpenDialog(a.string());
        c.choose();
        EXPECT_EQ(script().verify(), "");
        EXPECT_EQ(f3().Text1.Text(), c.opens ? "横浜市" : "");
        EXPECT_EQ(app.vars().FileName, c.opens ? a.string() : "");
    }
    EXPECT_EQ(readBytes(a), saved);
}

// Nothing changed since the design was opened, saved (either way) or started: nothing is
// asked (an unexpected box fails the test). Moving the focus through the design-conditions
// window changes nothing, nor does a change typed and taken back.
TEST_F(ProjectFileTest, AnUnchangedDesignGoesWithoutAQuestion) {
    const fs::path a = dir / "a.rcy", b = dir / "b.rcy";
    ui.chooseMenu(main().Men_FNew);  // nothing open at start-up
    ui.chooseMenu(main().Men_FNew);  // a fresh design nobody touched
    design();
    saveAs(a);
    ui.chooseMenu(main().Men_FNew);
    EXPECT_EQ(f3().Text1.Text(), "");
    open(a);
    for (int i = 0; i < 40; ++i) ui.keys("\t");
    open(a);
    ui.type(f3().Text1, "川崎市");
    overwrite();
    ui.chooseMenu(main().Men_FNew);
    open(a);
    ui.type(f3().Text1, "区");
    saveAs(b);
    open(a);
    EXPECT_EQ(f3().Text1.Text(), "川崎市");
    ui.focus(f3().Text1);
    ui.select(f3().Text1, 3, 0);
    ui.keys("x\b");
    ASSERT_EQ(f3().Text1.Text(), "川崎市");
    ui.chooseMenu(main().Men_FNew);
    // After Close nothing is open: nothing to ask.
    ui.type(f3().Text1, "x");
    script().expectMsgBox({"閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"}, MsgAnswer::OK);
    ui.chooseMenu(main().Men_FCls);
    ui.chooseMenu(main().Men_FNew);
    EXPECT_EQ(script().verify(), "");
}

// Save as writes the file the Open dialog lists: ".rcy" is added to a name typed without it.
TEST_F(ProjectFileTest, SaveAsAddsTheProjectExtension) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"test", "test.rcy"},
        {"test.", "test.rcy"},
        {"擁壁1.5m", "擁壁1.5m.rcy"},
        {"test.txt", "test.txt.rcy"},
        {"test.rcy", "test.rcy"},
        {"TEST.RCY", "TEST.RCY"},
        {"a.b.Rcy", "a.b.Rcy"},
    };
    design();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const fs::path written = dir / k.written;
        fs::remove(written);
        script().expectSaveDialog((dir / k.typed).string());
        {
            Desktop::EventScope scope(app.desktop());
            main().Men_FSav_Click();
        }
        EXPECT_EQ(script().verify(), "");
        EXPECT_TRUE(fs::exists(written));
        EXPECT_EQ(fileLines(written).size(), 179u);
        EXPECT_EQ(app.vars().FileName, written.string());
        EXPECT_EQ(f3().Caption(), written.string());
        if (std::string(k.typed) != k.written) {
            EXPECT_FALSE(fs::exists(dir / k.typed));
        }
    }
    // The question about a file standing under the name is about the file written.
    const fs::path test = dir / "test.rcy";
    writeBytes(test, "old");
    script().expectSaveDialog((dir / "test").string()).expectMsgBox(kSameNameQuestion, MsgAnswer::No);
    {
        Desktop::EventScope scope(app.desktop());
        main().Men_FSav_Click();
    }
    EXPECT_EQ(readBytes(test), "old");
    EXPECT_EQ(script().verify(), "");
}

// The system's reasons for a failed write or read are told in Japanese.
TEST(SystemReason, EveryReasonIsJapanese) {
    const std::pair<int, const char*> told[] = {
        {EROFS, "読み取り専用の場所のため、書き込めません。"},
        {EACCES, "アクセスが許可されていません。"},
        {EPERM, "アクセスが許可されていません。"},
        {ENOSPC, "ディスクの空き容量が足りません。"},
        {EDQUOT, "ディスクの使用量の上限を超えています。"},
        {ENOENT, "フォルダーまたはファイルが見つかりません。"},
        {ENOTDIR, "途中にフォルダーではないものがあります。"},
        {EISDIR, "ファイルではなくフォルダーです。"},
        {EEXIST, "同じ名前のものがすでにあります。"},
        {ENAMETOOLONG, "ファイル名が長すぎます。"},
        {EIO, "ディスクの読み書きでエラーが起きました。"},
        {EFBIG, "ファイルの大きさの上限を超えています。"},
        {EMFILE, "開いているファイルが多すぎます。"},
        {ELOOP, "シンボリックリンクの参照が多すぎます。"},
        {ETXTBSY, "ファイルが使用中です。"},
        {ENOMEM, "メモリーが足りません。"},
        {EPROTO, "システムのエラーが起きました（エラー番号 71）。"},
    };
    for (const auto& [err, text] : told) EXPECT_EQ(projectfile::systemReason(err), text) << err;
    // No errno value is told in the system's own words.
    for (int err = 1; err < 134; ++err) {
        const std::string reason = projectfile::systemReason(err);
        EXPECT_EQ(reason.find(std::strerror(err)), std::string::npos) << err;
        for (unsigned char ch : reason) ASSERT_FALSE(ch >= 'A' && ch <= 'Z') << reason;
        for (unsigned char ch : reason) ASSERT_FALSE(ch >= 'a' && ch <= 'z') << reason;
    }
}

// A save into a read-only file system is refused in Japanese and leaves the old file whole
// (in a child process with a mount namespace of its own, where the superuser can mount).
TEST_F(ProjectFileTest, ASaveIntoAReadOnlyFileSystemIsToldInJapanese) {
    design();
    const fs::path ro = dir / "ro";
    fs::create_directories(ro);
    const fs::path a = ro / "a.rcy";
    saveAs(a);
    const std::string old = readBytes(a);
    ui.type(f3().Text1, "川崎市");
    // Read-only: the folder bound onto itself and made read-only, in the child only.
    const int status = overwriteFailsInChild(a, "読み取り専用の場所のため、書き込めません。", [&] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(ro.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, ro.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    });
    if (status == 10) GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(a), old);
}

// New after an opened design starts every input window as the first New after start-up does:
// the design-conditions window, the dimensions window as the hand-over shows it and the
// section window as "断面計算 >" shows it, for the same inputs typed.
TEST_F(ProjectFileTest, NewAfterAnOpenedDesignStartsAsAtStartUp) {
    auto walk = [&] {
        std::vector<std::string> dumps{dumpWindow(f3())};
        normalConditions();
        handOver();
        dumps.push_back(dumpWindow(f4()));
        typeWall();
        normalMethod({&Form14::opt1});
        ui.click(f4().cmd3);
        ui.click(f4().cmd1);
        dumps.push_back(dumpWindow(app.Form7()));
        return dumps;
    };
    const std::vector<std::string> fresh = walk();
    for (const char* name : {"normal_tall_wall", "normal_key_fence_coulomb", "seismic_method2"}) {
        SCOPED_TRACE(name);
        const fs::path file = fs::path(DIDU_TEST_DATA) / "rcy" / "in" / (std::string(name) + ".rcy");
        script().expectMsgBox(kDiscardQuestion, MsgAnswer::OK);
        open(file);
        ui.chooseMenu(main().Men_FNew);
        const std::vector<std::string> after = walk();
        ASSERT_EQ(after.size(), fresh.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(firstDifference(fresh[i], after[i]), "") << "window " << i;
        EXPECT_EQ(script().verify(), "");
    }
}

}  // namespace
}  // namespace didu::testing
