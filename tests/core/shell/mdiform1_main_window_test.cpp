// The main window: start-up, the menus and the toolbar with their states, New, Close, Exit,
// closing the main window, the reference window and the About box.
#include <string>
#include <vector>

#include "../app/app_fixture.h"
#include "app/window.h"
#include "conditions/form10_reference.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "shell/form13_about.h"
#include "shell/mdiform1_main_window.h"
#include "shell/toolbar_images.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form4_dimensions.h"

namespace didu::testing {
namespace {

// The same string serves the Close command and the close box of Form3. It is asked even after text
// was typed, whereas New asks kDiscardQuestion in that case.
const MessageBoxRequest kCloseQuestion{"閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"};
const MessageBoxRequest kDiscardQuestion{"変更が保存されていません。閉じてもよろしいですか？", MsgButtons::OKCancel,
                                         MsgIcon::Question, 2, "確認"};
const MessageBoxRequest kExitQuestion{"終了してもよろしいですか？", MsgButtons::YesNo, MsgIcon::None, 2, "確認"};
// Ends in an ASCII question mark where kExitQuestion has the full-width one, and its title is
// "didu" instead of "確認". The two texts look alike but are not interchangeable.
const MessageBoxRequest kMainCloseQuestion{"終了してもよろしいですか?", MsgButtons::YesNo, MsgIcon::None, 1, "didu"};

// A dialog that neither New nor Close names: it must keep its values.
class KeptDialog : public Window {
public:
    explicit KeptDialog(App& app) : Window(app, FormKind::Dialog, "KeptDialog") {}
    TextBox Text1{*this, "Text1"};
};

// Starts the application before each test, so a test begins with MDIForm1 as the only loaded
// window and no design. The helpers turn menu, toolbar and window states into plain values that
// are compared whole.
class MainWindowTest : public AppTest {
public:
    MDIForm1& main() { return app.MDIForm1(); }
    void SetUp() override { app.start(); }

    // The state the user can see of the menus and the toolbar, as one text.
    std::string fileMenu() {
        // Opening the menu is what recomputes the enabled states from the variables, so the items
        // are read only afterwards. Calling this helper therefore changes the items as well as
        // reporting them.
        ui.openMenu(main().Men_F);
        std::string s;
        // The separators are left out, which makes eight digits. "11101001" means New, Open,
        // Close, Save As and Exit are enabled.
        for (MenuItem* m : {&main().Men_FNew, &main().Men_FOpn, &main().Men_FCls, &main().Men_FOvw, &main().Men_FSav,
                            &main().Men_FImg, &main().Men_FPrn, &main().Men_FEnd})
            s += m->Enabled() ? '1' : '0';
        return s;
    }
    std::string toolbar() {
        // The prefix makes a hidden toolbar fail a comparison even when its buttons are right:
        // "hidden:111111" is not "111111". The fourth digit is the separator, which counts as
        // enabled, so "110100" leaves only New and Open usable.
        std::string s = main().Toolbar1.Visible() ? "" : "hidden:";
        for (int i = 1; i <= 6; ++i) s += main().Toolbar1.Buttons(i).Enabled ? '1' : '0';
        return s;
    }
    void newDesign() { ui.chooseMenu(main().Men_FNew); }
    // Stands in for the calculations the input windows run later: the flags and the buttons
    // as a computed design leaves them.
    void computedDesign(const std::string& file) {
        // New comes first because it resets the three variables set below; values set before it
        // would be lost.
        newDesign();
        auto& v = app.vars();
        v.F_Katsudou = 1.5;
        v.ResultsValid = 1;
        v.FileName = file;
        Desktop::EventScope scope(app.desktop());
        // The toolbar buttons do not follow the variables on their own as the File menu does on
        // opening, so they are switched explicitly. With a file name given, toolbar() then yields
        // "111111" and fileMenu() "11111111".
        main().setSaveAndPrintButtons(true);
    }
    // Hidden windows are marked, so loading a form and showing it can be told apart. The
    // comparison with an expected list also depends on the order in which the desktop holds its
    // forms.
    std::vector<std::string> loaded() {
        std::vector<std::string> names;
        for (Form* f : app.desktop().forms()) names.push_back(f->name() + (f->Visible() ? "" : "(hidden)"));
        return names;
    }
};

TEST_F(MainWindowTest, MenuBarAndToolbarAsTheUserSeesThem) {
    std::vector<std::string> captions;
    // menuItems() is a flat list of the bar entries, their items and the separators, 15 in all,
    // while menuBar() holds just the three top entries.
    for (MenuItem* m : main().menuItems()) captions.push_back(m->name() + " " + m->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Men_F ﾌｧｲﾙ(&F)", "Men_FNew 新規作成(&N)", "Men_FOpn 開く(&O)", "Men_FCls 閉じる(&C)",
                            "Men_FL1 -", "Men_FOvw 上書き保存(&V)", "Men_FSav 名前を付けて保存(&A)", "Men_FL2 -",
                            "Men_FImg 印刷イメージ(&I)", "Men_FPrn 印刷(&P)", "Men_FL3 -", "Men_FEnd 終了(&X)",
                            "Men_S 参考(&S)", "Men_H ﾍﾙﾌﾟ(&H)", "Men_FVer ﾊﾞｰｼﾞｮﾝ情報(&A)"}));
    EXPECT_EQ(main().menuBar().size(), 3u);
    // With no items below it, Men_S acts as a command itself: choosing it opens the reference
    // window.
    EXPECT_TRUE(main().Men_S.items().empty());

    struct Button {
        const char* caption;
        const char* tip;
        int image;
    };
    // Buttons count from 1 and this array from 0, hence expected[i - 1]. Image numbers skip the
    // separator, which has 0, so button 5 uses image 4 and six buttons need five images.
    const Button expected[] = {{"新規作成", "[ファイル]-[新規作成]", 1}, {"開く", "[ファイル]-[開く]", 2},
                               {"上書き保存", "[ファイル]-[上書き保存]", 3}, {"", "", 0},
                               {"印刷ｲﾒｰｼﾞ", "[ファイル]-[印刷ｲﾒｰｼﾞ]", 4}, {"印刷", "[ファイル]-[印刷]", 5}};
    // Stops the test here on a wrong count, because the loop below asks for buttons 1 to 6.
    ASSERT_EQ(main().Toolbar1.ButtonCount(), 6);
    for (int i = 1; i <= 6; ++i) {
        const auto& b = main().Toolbar1.Buttons(i);
        EXPECT_EQ(b.Caption, expected[i - 1].caption) << i;
        EXPECT_EQ(b.ToolTipText, expected[i - 1].tip) << i;
        EXPECT_EQ(b.Image, expected[i - 1].image) << i;
        EXPECT_EQ(b.Separator, i == 4) << i;
    }
    EXPECT_EQ(main().Toolbar1.Images().size(), 5u);
}

TEST(ToolbarImages, FiveDistinct16By15PicturesInThePalette) {
    const auto& images = toolbarImages();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Pictogram& p = images[i];
        // The row count and each row's length are asserted before the characters are indexed, so a
        // picture of the wrong size ends the test instead of reading past its end.
        ASSERT_EQ(p.rows.size(), 15u) << i;
        int drawn = 0;
        for (int y = 0; y < 15; ++y) {
            ASSERT_EQ(p.rows[static_cast<std::size_t>(y)].size(), 16u) << "image " << i << " row " << y;
            for (int x = 0; x < 16; ++x) {
                char key = p.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                // A dot marks an undrawn cell and is not looked up; any other key has to give a
                // colour other than kDefaultColor.
                if (key == '.') continue;
                EXPECT_NE(p.pixel(x, y), kDefaultColor) << "image " << i << " unknown colour '" << key << "'";
                ++drawn;
            }
        }
        EXPECT_GT(drawn, 40) << i;
        // Comparing only with earlier pictures covers each pair once: for i = 3 these are 0, 1 and
        // 2.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(p.rows, images[j].rows) << i << " " << j;
    }
}

TEST_F(MainWindowTest, StartUpState) {
    EXPECT_TRUE(main().Visible());
    EXPECT_EQ(main().Caption(), "didu");
    EXPECT_EQ(app.vars().ActiveInputWindow, 0);
    EXPECT_EQ(app.desktop().activeChild(), nullptr);
    EXPECT_EQ(loaded(), (std::vector<std::string>{"MDIForm1"}));
    EXPECT_EQ(toolbar(), "110100");
    EXPECT_EQ(fileMenu(), "11100001");  // New Open Close | Overwrite SaveAs | Image Print | Exit
}

struct MenuCase {
    float katsudou;
    int resultsValid;
    const char* file;
    const char* menu;  // New Open Close Overwrite SaveAs Image Print Exit
};

class FileMenuState : public MainWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(FileMenuState, RecomputedOnEveryOpening) {
    const MenuCase& c = GetParam();
    // From both extremes, so that every step of the recomputation has to do its part.
    for (bool allOnBefore : {true, false}) {
        // Starting with all four enabled exposes a missing disable, starting with all disabled a
        // missing enable. For the row {0, 1, ""} the first pass proves that Overwrite, Image and
        // Print are switched off, the second that Save As is switched on.
        for (MenuItem* m : {&main().Men_FOvw, &main().Men_FSav, &main().Men_FImg, &main().Men_FPrn})
            m->setEnabled(allOnBefore);
        app.vars().F_Katsudou = c.katsudou;
        app.vars().ResultsValid = c.resultsValid;
        app.vars().FileName = c.file;
        EXPECT_EQ(fileMenu(), c.menu) << c.katsudou << " " << c.resultsValid << " '" << c.file << "'";
    }
}

// The eight rows are all combinations of three yes/no conditions. Save As follows ResultsValid,
// Overwrite also needs a file name, and Image and Print follow a nonzero F_Katsudou whatever the
// other two are. New, Open, Close and Exit stay enabled throughout.
INSTANTIATE_TEST_SUITE_P(Table, FileMenuState,
                         ::testing::Values(MenuCase{0, 0, "", "11100001"}, MenuCase{0, 0, "a.rcy", "11100001"},
                                           MenuCase{0, 1, "", "11101001"}, MenuCase{0, 1, "a.rcy", "11111001"},
                                           MenuCase{1.2f, 0, "", "11100111"}, MenuCase{1.2f, 0, "a.rcy", "11100111"},
                                           MenuCase{1.2f, 1, "", "11101111"}, MenuCase{1.2f, 1, "a.rcy", "11111111"}));

TEST_F(MainWindowTest, NewShowsAFreshDesignConditionsWindow) {
    // The leftovers are set again in each pass so that the zeros checked below must come from New.
    // No question is scripted: the second pass finds the first one's Form3 untouched, and setting
    // these variables does not count as an unsaved change.
    for (bool fromToolbar : {false, true}) {
        app.vars().F_Katsudou = 2.0;
        app.vars().ResultsValid = 1;
        app.vars().FileName = "old.rcy";
        if (fromToolbar)
            ui.clickToolbar(main().Toolbar1, 1);
        else
            newDesign();
        // Fetched after the command in each pass, since New unloads the previous Form3 and a
        // reference kept from before would no longer be valid.
        auto& f3 = app.Form3();
        EXPECT_TRUE(f3.Visible());
        EXPECT_EQ(f3.Left(), 0);
        EXPECT_EQ(f3.Top(), 0);
        EXPECT_EQ(app.desktop().activeChild(), &f3);
        EXPECT_EQ(app.desktop().focusedControl(), &f3.Text1);
        EXPECT_FALSE(f3.cmd4.Enabled());
        EXPECT_FALSE(f3.Label11.Visible());
        EXPECT_FALSE(f3.Label12.Visible());
        EXPECT_FALSE(f3.Text13.Visible());
        EXPECT_EQ(app.vars().ActiveInputWindow, 1);
        EXPECT_EQ(app.vars().F_Katsudou, 0.0);
        EXPECT_EQ(app.vars().ResultsValid, 0);
        EXPECT_EQ(app.vars().FileName, "");
        EXPECT_EQ(toolbar(), "110100");
        EXPECT_EQ(fileMenu(), "11100001");
        // New also loads Form4 and Form7, but leaves them hidden.
        EXPECT_EQ(loaded(), (std::vector<std::string>{"MDIForm1", "Form3", "Form4(hidden)", "Form7(hidden)"}));
    }
}

TEST_F(MainWindowTest, NewDiscardsTheWindowsItNamesAndKeepsTheOthers) {
    newDesign();
    // A design in progress: inputs typed, the dialogs used.
    ui.type(app.Form3().Text1, "東京都");
    // Records the names in the order of unloading, which a look at the loaded windows afterwards
    // could not show.
    struct Track : DesktopObserver {
        std::vector<std::string> unloaded;
        void formUnloaded(Form& f) override { unloaded.push_back(f.name()); }
    } track;
    {
        Desktop::EventScope scope(app.desktop());
        // Calling the accessor is enough to load the form; nothing is shown here.
        app.Form14();
        app.Form19();
        app.Form25().opt_K2.setValue(true);
        app.form<KeptDialog>().Text1.setText("残る");
    }
    // Registered only now so that the list holds just what the second New unloads, and removed
    // before the checks, while the local object still exists.
    app.desktop().addObserver(&track);
    script().expectMsgBox(kDiscardQuestion, MsgAnswer::OK);
    newDesign();
    app.desktop().removeObserver(&track);
    EXPECT_EQ(track.unloaded, (std::vector<std::string>{"Form3", "Form4", "Form7", "Form14", "Form19", "Form25"}));
    EXPECT_EQ(app.Form3().Text1.Text(), "");
    // These checks must stay ahead of the app.Form25() call below, which loads a new Form25 to
    // read its option.
    EXPECT_FALSE(app.desktop().isLoaded<Form25>());
    EXPECT_FALSE(app.desktop().isLoaded<Form14>());
    EXPECT_FALSE(app.desktop().isLoaded<Form19>());
    EXPECT_EQ(app.form<KeptDialog>().Text1.Text(), "残る");
    // The seismic methods start unchosen in the next design.
    EXPECT_FALSE(app.Form25().opt_K2.Value());
}

// The close box of the design-conditions window is Close: the same question, the same end.
TEST_F(MainWindowTest, CloseCancelledChangesNothingAndConfirmedEndsTheDesign) {
    // Four passes: both ways of closing, each cancelled first and then confirmed. A cancelled pass
    // leaves typed text behind, so the next computedDesign() meets the discard question; a
    // confirmed pass leaves no design to ask about.
    for (int byCloseBox = 0; byCloseBox < 2; ++byCloseBox)
    for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::OK}) {
        SCOPED_TRACE(byCloseBox ? "the close box" : "Close");
        computedDesign("a.rcy");
        ui.type(app.Form3().Text1, "現場");
        const std::string menuBefore = fileMenu();
        const std::string toolbarBefore = toolbar();
        const auto windowsBefore = loaded();
        // Only Form3 has been active, which gives 1, so 2 is a value the test can recognise:
        // Cancel must keep it and OK must bring it to 0.
        app.vars().ActiveInputWindow = 2;
        script().expectMsgBox(kCloseQuestion, answer);
        if (byCloseBox) ui.close(app.Form3());
        else ui.chooseMenu(main().Men_FCls);
        if (answer == MsgAnswer::Cancel) {
            EXPECT_EQ(app.vars().ActiveInputWindow, 2);
            EXPECT_EQ(app.vars().F_Katsudou, 1.5);
            EXPECT_EQ(app.vars().ResultsValid, 1);
            EXPECT_EQ(app.vars().FileName, "a.rcy");
            EXPECT_EQ(loaded(), windowsBefore);
            EXPECT_EQ(app.Form3().Text1.Text(), "現場");
            EXPECT_EQ(toolbar(), toolbarBefore);
            EXPECT_EQ(fileMenu(), menuBefore);
            // The design kept is a changed one: the next New asks before it goes.
            script().expectMsgBox(kDiscardQuestion, MsgAnswer::OK);
        } else {
            // app.Form3() is avoided in this branch, as the accessor would load the form again and
            // spoil the list of windows.
            EXPECT_EQ(app.vars().ActiveInputWindow, 0);
            EXPECT_EQ(app.vars().F_Katsudou, 0.0);
            EXPECT_EQ(app.vars().ResultsValid, 0);
            EXPECT_EQ(app.vars().FileName, "");
            EXPECT_EQ(loaded(), (std::vector<std::string>{"MDIForm1"}));  // no input window is left or made again
            EXPECT_EQ(app.desktop().activeChild(), nullptr);
            EXPECT_EQ(toolbar(), "110100");
            EXPECT_EQ(fileMenu(), "11100001");
        }
    }
}

// With all three input windows on show, discarding them brings each next one to the front
// for a moment; Close still leaves no input window counted as the last active one.
TEST_F(MainWindowTest, CloseWithEveryInputWindowShownLeavesNoActiveInputWindow) {
    newDesign();
    {
        Desktop::EventScope scope(app.desktop());  // the windows' own commands that show them come later
        app.Form4().Show();
        app.Form7().Show();
    }
    ui.activate(app.Form4());  // the section window stays on show behind
    // Makes sure the variable is not already 0 before Close; otherwise the check after it would
    // prove nothing.
    ASSERT_EQ(app.vars().ActiveInputWindow, 2);
    ASSERT_TRUE(app.Form7().Visible());
    script().expectMsgBox(kCloseQuestion, MsgAnswer::OK);
    ui.chooseMenu(main().Men_FCls);
    EXPECT_EQ(app.vars().ActiveInputWindow, 0);
    EXPECT_EQ(loaded(), (std::vector<std::string>{"MDIForm1"}));
    EXPECT_EQ(app.desktop().activeChild(), nullptr);
}

// The question is asked even when there is nothing to close, and confirming it must not load input
// windows just to discard them.
TEST_F(MainWindowTest, CloseWithoutADesignCreatesNoWindow) {
    script().expectMsgBox(kCloseQuestion, MsgAnswer::OK);
    ui.chooseMenu(main().Men_FCls);
    EXPECT_EQ(loaded(), (std::vector<std::string>{"MDIForm1"}));
    EXPECT_EQ(app.vars().ActiveInputWindow, 0);
}

struct EndCase {
    const char* what;
    bool exitCommand;  // else the main window's close box
    MsgAnswer answer;
    bool ended;
};

class Ending : public MainWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ending, ExitAndTheCloseBoxAskTheirOwnQuestion) {
    const EndCase& c = GetParam();
    newDesign();
    ui.type(app.Form3().Text1, "現場");
    // Text has been typed, yet neither way out asks kDiscardQuestion; each asks its own single
    // question.
    script().expectMsgBox(c.exitCommand ? kExitQuestion : kMainCloseQuestion, c.answer);
    if (c.exitCommand)
        ui.chooseMenu(main().Men_FEnd);
    else
        ui.close(main());
    EXPECT_EQ(app.desktop().ended(), c.ended) << c.what;
    if (c.ended) {
        // At once: no window ran its closing steps, nothing more was asked.
        EXPECT_TRUE(app.desktop().isLoaded<MDIForm1>()) << c.what;
        EXPECT_TRUE(app.desktop().isLoaded<Form3>()) << c.what;
        // Once the desktop has ended, further user actions are refused with UserActionError,
        // although the windows are still loaded.
        EXPECT_THROW(ui.chooseMenu(main().Men_FNew), UserActionError) << c.what;
    } else {
        EXPECT_EQ(app.Form3().Text1.Text(), "現場") << c.what;
        EXPECT_TRUE(main().Visible()) << c.what;
        EXPECT_EQ(app.desktop().activeChild(), &app.Form3()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Ending,
                         ::testing::Values(EndCase{"Exit, No", true, MsgAnswer::No, false},
                                           EndCase{"Exit, Yes", true, MsgAnswer::Yes, true},
                                           EndCase{"close box, No", false, MsgAnswer::No, false},
                                           EndCase{"close box, Yes", false, MsgAnswer::Yes, true}));

TEST_F(MainWindowTest, TheReferenceWindowLocksTheMenusAndToolbarUntilItCloses) {
    struct Way {
        const char* what;
        std::function<void(MainWindowTest&)> close;
    };
    std::vector<Way> ways = {
        {"its button", [](MainWindowTest& t) { t.ui.click(t.app.Form10().cmd1); }},
        {"its close box", [](MainWindowTest& t) { t.ui.close(t.app.Form10()); }},
    };
    for (const auto& way : ways) {
        // Gives all six buttons the enabled state, so the "111111" expected after closing shows
        // that the reference window hid the toolbar without touching the buttons.
        computedDesign("a.rcy");
        ui.chooseMenu(main().Men_S);
        auto& f10 = app.Form10();
        EXPECT_TRUE(f10.Visible()) << way.what;
        EXPECT_EQ(f10.Left(), 0);
        EXPECT_EQ(f10.Top(), 0);
        EXPECT_FALSE(main().Men_F.Enabled()) << way.what;
        EXPECT_FALSE(main().Men_S.Enabled()) << way.what;
        EXPECT_FALSE(main().Toolbar1.Visible()) << way.what;
        EXPECT_THROW(ui.openMenu(main().Men_F), UserActionError) << way.what;
        EXPECT_THROW(ui.chooseMenu(main().Men_S), UserActionError) << way.what;
        EXPECT_THROW(ui.clickToolbar(main().Toolbar1, 1), UserActionError) << way.what;
        // Another input window in front changes nothing of that.
        ui.activate(app.Form3());
        EXPECT_THROW(ui.openMenu(main().Men_F), UserActionError) << way.what;
        ui.activate(f10);
        way.close(*this);
        // Asked through the desktop because f10 refers to a form that is gone by now, and
        // app.Form10() would load a new one.
        EXPECT_FALSE(app.desktop().isLoaded<Form10>()) << way.what;
        EXPECT_TRUE(main().Men_F.Enabled()) << way.what;
        EXPECT_TRUE(main().Men_S.Enabled()) << way.what;
        EXPECT_EQ(toolbar(), "111111") << way.what;  // the buttons keep their own states
        EXPECT_EQ(fileMenu(), "11111111") << way.what;
    }
}

TEST_F(MainWindowTest, ToolbarSeparatorDoesNothingAndDisabledButtonsCannotBeClicked) {
    newDesign();
    ui.type(app.Form3().Text1, "現場");
    const auto before = loaded();
    // The separator counts as enabled, so the click is accepted instead of throwing. Had it run
    // New or Close, the typed text or the window list would differ.
    ui.clickToolbar(main().Toolbar1, 4);
    for (MenuItem* separator : {&main().Men_FL1, &main().Men_FL2, &main().Men_FL3}) ui.chooseMenu(*separator);
    EXPECT_EQ(loaded(), before);
    EXPECT_EQ(app.Form3().Text1.Text(), "現場");
    EXPECT_EQ(toolbar(), "110100");
    // These are the zeros in "110100".
    for (int disabled : {3, 5, 6}) EXPECT_THROW(ui.clickToolbar(main().Toolbar1, disabled), UserActionError);
}

TEST_F(MainWindowTest, AboutBoxIsModalAndClosesByItsButtonOrCloseBox) {
    for (bool closeBox : {false, true}) {
        // The handler is registered before the menu is chosen and runs while chooseMenu() is still
        // waiting on the modal window. All checks of the box therefore belong inside it, and it
        // has to close the box itself by one of the two ways.
        script().expectModal("Form13", [&](Form& f) {
            auto& about = static_cast<Form13&>(f);
            EXPECT_EQ(about.Label1.Caption(), "didu");
            EXPECT_EQ(about.Label2.Caption(), std::string("バージョン ") + kDiduVersion);
            EXPECT_EQ(about.cmd1.Caption(), "閉じる");
            EXPECT_THROW(ui.openMenu(main().Men_F), UserActionError);  // the main window waits
            if (closeBox)
                ui.close(about);
            else
                ui.click(about.cmd1);
        });
        ui.chooseMenu(main().Men_FVer);
        EXPECT_FALSE(app.desktop().isLoaded<Form13>());
    }
}

}  // namespace
}  // namespace didu::testing
