// Windows and the registry: creation on first reference, Unload and re-creation, the
// activation order, modal dialogs, menu bars, and the headless script.
#include <string>
#include <vector>

#include "gallery_forms.h"
#include "ui/common_dialog.h"
#include "ui_fixture.h"

namespace didu::testing {
namespace {

// The child windows log through static pointers that outlive a test, so SetUp aims them at this
// test's log and TearDown clears them again.
class WindowsTest : public UiTest {
public:
    EventLog log;
    void SetUp() override {
        // Each ChildForm<N> is a class of its own with its own static pointer, so setting one does
        // not set the others. A further N that should log here needs its line in both SetUp and
        // TearDown.
        ChildForm<1>::log = &log;
        ChildForm<2>::log = &log;
        ChildForm<3>::log = &log;
        // cancelUnload is static too: a 1 left behind by a test that ended early would make later
        // windows refuse to unload.
        ChildForm<1>::cancelUnload = 0;
        TestDialog::log.clear();
    }
    // The base class checks the script first. The pointers must then become null because log, a
    // member of this class, is destroyed before desktop, a member of the base class; a window
    // event raised while the desktop goes down would otherwise write into a dead log.
    void TearDown() override {
        UiTest::TearDown();
        ChildForm<1>::log = ChildForm<2>::log = ChildForm<3>::log = nullptr;
    }
    // A program step run inside a real event (the code button of a gallery window).
    void fromCode(std::function<void()> step) {
        // The first call creates the host and later calls reuse it with a new step. The click runs
        // the step before it returns, so callers can check the outcome straight after fromCode.
        auto& host = desktop.form<CodeHost>();
        host.step = std::move(step);
        ui.click(host.cmdCode);
    }
};

TEST_F(WindowsTest, FirstReferenceCreatesAndLoadsAChildShownAndADialogHidden) {
    EXPECT_FALSE(desktop.isLoaded<ChildForm<1>>());
    EXPECT_EQ(desktop.findForm<ChildForm<1>>(), nullptr);  // looking creates nothing
    auto& c1 = desktop.form<ChildForm<1>>();
    // A second window here would fail the address check and also add another Load to the log
    // compared next.
    EXPECT_EQ(&desktop.form<ChildForm<1>>(), &c1);
    EXPECT_EQ(log.joined(), "Child1.Load Child1.Activate");  // Load found itself in the registry
    EXPECT_TRUE(c1.Visible());
    EXPECT_EQ(desktop.activeChild(), &c1);
    // A dialog is loaded by its first reference but not shown, so the child stays active.
    auto& d = desktop.form<TestDialog>();
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(desktop.activeChild(), &c1);
}

TEST_F(WindowsTest, UnloadRunsQueryUnloadAndUnloadAndTheNextReferenceStartsAfresh) {
    desktop.form<ChildForm<1>>().Text1.setText("kept?");
    log.clear();
    // The empty step brings up the host window before the log is cleared, so the log compared
    // further down holds just what the unload attempts cause.
    fromCode([] {});
    log.clear();
    ChildForm<1>::cancelUnload = 1;
    // With cancelUnload at 1, Form_QueryUnload sets Cancel to 1: Unload returns false, Form_Unload
    // does not run and the window stays loaded.
    fromCode([this] { EXPECT_FALSE(desktop.form<ChildForm<1>>().Unload()); });
    EXPECT_TRUE(desktop.isLoaded<ChildForm<1>>());
    ChildForm<1>::cancelUnload = 0;
    fromCode([this] { EXPECT_TRUE(desktop.unload<ChildForm<1>>()); });
    EXPECT_FALSE(desktop.isLoaded<ChildForm<1>>());
    // The first QueryUnload comes from the refused attempt; the second, followed by Unload, from
    // the accepted one.
    EXPECT_EQ(log.joined(), "Child1.QueryUnload Child1.QueryUnload Child1.Unload");
    log.clear();
    // The text "kept?" went with the old window. This reference builds a new one, with an empty
    // box and its own Load and Activate.
    EXPECT_EQ(desktop.form<ChildForm<1>>().Text1.Text(), "");
    EXPECT_EQ(log.joined(), "Child1.Load Child1.Activate");
    // Unloading a window that does not exist creates nothing.
    fromCode([this] { EXPECT_TRUE(desktop.unload<ChildForm<3>>()); });
    EXPECT_FALSE(desktop.isLoaded<ChildForm<3>>());
}

TEST_F(WindowsTest, AHandlerMayUnloadItsOwnWindowAndReadItUntilItReturns) {
    auto& c1 = desktop.form<ChildForm<1>>();
    std::string seen;
    // The running closure is stored in cmd1, a control inside the window being unloaded. If Unload
    // destroyed the window at once, the closure, its captures and self would be gone before the
    // last line uses them.
    c1.cmd1.onClick = [&] {
        ChildForm<1>& self = desktop.form<ChildForm<1>>();
        self.Text1.setText("last words");
        self.Unload();
        seen = self.Text1.Text();  // still a live object until the event ends
    };
    ui.click(c1.cmd1);
    EXPECT_EQ(seen, "last words");
    EXPECT_FALSE(desktop.isLoaded<ChildForm<1>>());
}

// One user action raises several events in turn; once one of them unloads the window, the
// rest of the action reaches nothing.
TEST_F(WindowsTest, AnEventThatUnloadsItsWindowEndsTheRestOfTheUserAction) {
    using Child = ChildForm<1>;
    // act is the user action to perform, and log is what the replaced handlers may write during
    // it: the one event that unloads the window and nothing after it.
    struct Case {
        const char* what;
        std::function<void(WindowsTest&, Child&)> act;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"double click on a box whose Click unloads", [](WindowsTest& t, Child& c) { t.ui.doubleClick(c.Text1); },
         "Text1.Click"},
        {"double click on a button whose Click unloads",
         [](WindowsTest& t, Child& c) { t.ui.doubleClick(c.cmd1); }, "cmd1.Click"},
        {"paste into a box whose Change unloads", [](WindowsTest& t, Child& c) { t.ui.paste(c.Text1, "1"); },
         "Text1.Change"},
        {"paste into a box whose GotFocus unloads",
         [](WindowsTest& t, Child& c) {
             // The loop has already put the focus on Text1, so it must leave first; otherwise the
             // paste would not bring it back and GotFocus would not run.
             t.ui.focus(c.cmd1);
             t.ui.paste(c.Text1, "1");
         },
         "Text1.GotFocus"},
        {"Delete in a box whose Change unloads",
         [](WindowsTest& t, Child&) { t.ui.pressDelete(); }, "Text1.Change"},
    };
    // The previous case unloaded its window, so each round gets a new one with no handlers left
    // over from the round before.
    for (const auto& c : cases) {
        Child& w = desktop.form<Child>();
        // Text and focus are set before the handlers are replaced, so the Change and GotFocus they
        // may raise cannot unload the window early. The text also gives the Delete case something
        // to remove.
        w.Text1.setText("12345678901234");
        ui.focus(w.Text1);
        EventLog events;
        // Builds a handler that logs its event and then unloads the window. events and w are
        // captured by reference and still refer to the loop's own objects after this outer lambda
        // has returned.
        auto unloads = [&events, &w](const char* name) {
            return [&events, &w, name] {
                events.add(name);
                w.Unload();
            };
        };
        // Handlers built with this one just log. They stand for the later events of an action, so
        // a name such as "Text1.DblClick" in the log means the action went on after the window was
        // unloaded.
        auto logs = [&events](const char* name) { return [&events, name] { events.add(name); }; };
        w.Text1.onGotFocus = unloads("Text1.GotFocus");
        w.Text1.onClick = unloads("Text1.Click");
        w.Text1.onChange = unloads("Text1.Change");
        w.Text1.onDblClick = logs("Text1.DblClick");
        w.Text1.onUserEdited = logs("Text1.UserEdited");
        w.Text1.onKeyPress = nullptr;
        w.cmd1.onClick = unloads("cmd1.Click");
        w.cmd1.onDblClick = logs("cmd1.DblClick");
        c.act(*this, w);
        EXPECT_EQ(events.joined(), c.log) << c.what;
        EXPECT_FALSE(desktop.isLoaded<Child>()) << c.what;
    }
}

// The steps build on one another: each starts from the windows, visibility and activation order
// the previous one left, so moving or removing a step changes what later ones must expect.
TEST_F(WindowsTest, ActivationOrderAndActivateOnlyOnARealChange) {
    struct Step {
        const char* what;
        std::function<void(WindowsTest&)> act;
        int active;         // 0 none, else the child's number
        const char* log;    // window events of the step
    };
    // Uses findForm, not form, so that checking the active child cannot itself create and activate
    // a window.
    auto child = [](WindowsTest& t, int n) -> Form* {
        if (n == 1) return t.desktop.findForm<ChildForm<1>>();
        if (n == 2) return t.desktop.findForm<ChildForm<2>>();
        return t.desktop.findForm<ChildForm<3>>();
    };
    std::vector<Step> steps = {
        {"create 1", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<1>>(); }); }, 1,
         "Child1.Load Child1.Activate"},
        {"create 2", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<2>>(); }); }, 2,
         "Child2.Load Child2.Activate"},
        {"create 3", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<3>>(); }); }, 3,
         "Child3.Load Child3.Activate"},
        {"show the active one again", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<3>>().Show(); }); }, 3,
         ""},
        {"hide the active one: the most recent visible", [](WindowsTest& t) {
             // The windows were activated in the order 1, 2, 3, so with 3 hidden the most recent
             // visible one is 2.
             t.fromCode([&t] { t.desktop.form<ChildForm<3>>().Hide(); });
         }, 2, "Child2.Activate"},
        {"show 1", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<1>>().Show(); }); }, 1,
         "Child1.Activate"},
        {"hide a window that is not active", [](WindowsTest& t) {
             // Window 1 is active by now, so hiding 2 raises no event. Window 2 stays hidden until
             // the last step, which decides two results further down.
             t.fromCode([&t] { t.desktop.form<ChildForm<2>>().Hide(); });
         }, 1, ""},
        {"SetFocus into a hidden child fails", [](WindowsTest& t) {
             // The reference returns the existing hidden window without showing it, and SetFocus
             // reports false instead of bringing it up.
             t.fromCode([&t] { EXPECT_FALSE(t.desktop.form<ChildForm<3>>().Text1.SetFocus()); });
         }, 1, ""},
        {"show 3 again", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<3>>().Show(); }); }, 3,
         "Child3.Activate"},
        {"SetFocus into 1 activates it", [](WindowsTest& t) {
             t.fromCode([&t] { EXPECT_TRUE(t.desktop.form<ChildForm<1>>().Text1.SetFocus()); });
         }, 1, "Child1.Activate"},
        {"the user clicks into 3", [](WindowsTest& t) { t.ui.activate(t.desktop.form<ChildForm<3>>()); }, 3,
         "Child3.Activate"},
        {"a message box changes nothing", [](WindowsTest& t) {
             // The expected box must be queued before the step that opens it. The program gives
             // just the text, so the other fields spell out what such a call is expected to use:
             // an OK button, no icon, default button 1 and the title "didu".
             t.script().expectMsgBox({"?", MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
             t.fromCode([&t] { t.desktop.MsgBox("?"); });
         }, 3, ""},
        {"a modal dialog changes nothing", [](WindowsTest& t) {
             // The callback acts as the user while the dialog is up. Its click on OK hides the
             // dialog, which lets ShowModal return.
             t.script().expectModal("TestDialog", [&t](Form&) { t.ui.click(t.desktop.form<TestDialog>().cmdOK); });
             t.fromCode([&t] { t.desktop.form<TestDialog>().ShowModal(); });
         }, 3, ""},
        {"unload the active one: the most recent visible", [](WindowsTest& t) {
             // Window 1 was active just before 3 and 2 is still hidden, so 1 takes over, and its
             // Activate comes after the Unload of 3.
             t.fromCode([&t] { t.desktop.form<ChildForm<3>>().Unload(); });
         }, 1, "Child3.QueryUnload Child3.Unload Child1.Activate"},
        {"hide the last visible: none", [](WindowsTest& t) {
             // With 3 unloaded and 2 hidden, no visible child is left: activeChild() is null and
             // no Activate is logged.
             t.fromCode([&t] { t.desktop.form<ChildForm<1>>().Hide(); });
         }, 0, ""},
        {"show 2: the only visible one", [](WindowsTest& t) {
             t.fromCode([&t] { t.desktop.form<ChildForm<2>>().Show(); });
         }, 2, "Child2.Activate"},
    };
    for (const auto& s : steps) {
        // Clearing here limits the comparison to the events of this one step.
        log.clear();
        s.act(*this);
        // 0 stands for no active child and is compared as a null pointer.
        EXPECT_EQ(desktop.activeChild(), s.active ? child(*this, s.active) : nullptr) << s.what;
        EXPECT_EQ(log.joined(), s.log) << s.what;
    }
}

TEST_F(WindowsTest, SetFocusOnAHiddenDisabledOrWaitingWindowEndsTheHandler) {
    struct Case {
        const char* what;
        std::function<void(WindowsTest&)> prepare;
    };
    std::vector<Case> cases = {
        {"hidden", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<2>>().Hide(); }); }},
        {"disabled", [](WindowsTest& t) { t.fromCode([&t] { t.desktop.form<ChildForm<2>>().setEnabled(false); }); }},
    };
    for (const auto& c : cases) {
        // Window 2 is loaded first and 1 activated after it, so 1 is the active child that a
        // failed SetFocus must leave in place.
        desktop.form<ChildForm<2>>();
        ui.activate(desktop.form<ChildForm<1>>());
        c.prepare(*this);
        log.clear();
        // A false result makes the handler return, so "went on" stays out of the log. The log must
        // be empty, which also rules out an Activate of window 2.
        fromCode([this] {
            if (!desktop.form<ChildForm<2>>().SetFocus()) return;
            log.add("went on");
        });
        EXPECT_EQ(log.joined(), "") << c.what;
        EXPECT_EQ(desktop.activeChild(), desktop.findForm<ChildForm<1>>()) << c.what;
        // Unloading gives the next case a new window. Left hidden from the first case, it would
        // make SetFocus fail in the "disabled" case for the wrong reason.
        fromCode([this] { desktop.form<ChildForm<2>>().Unload(); });
    }
    // Behind a modal dialog: only the dialog takes the focus.
    desktop.form<ChildForm<2>>();
    // Window 2 has just been created again, visible and enabled, so the open dialog is the one
    // reason left for SetFocus to fail.
    ui.activate(desktop.form<ChildForm<1>>());
    log.clear();
    script().expectModal("TestDialog", [&](Form&) {
        auto& d = desktop.form<TestDialog>();
        // Replaces the dialog's own OK handler, so hiding now depends on the refused SetFocus.
        // Were it to succeed, the dialog would stay shown and "went on" would be logged.
        d.cmdOK.onClick = [&] {
            if (!desktop.form<ChildForm<2>>().SetFocus()) return d.Hide();
            log.add("went on");
        };
        ui.click(d.cmdOK);
    });
    fromCode([this] { desktop.form<TestDialog>().ShowModal(); });
    EXPECT_EQ(log.joined(), "");
    EXPECT_EQ(desktop.activeChild(), desktop.findForm<ChildForm<1>>());
    EXPECT_FALSE(desktop.form<TestDialog>().Visible());
}

TEST_F(WindowsTest, ModalShowReturnsWhenTheDialogIsHiddenOrUnloaded) {
    // loadedAfter tells hiding from unloading: after OK the dialog is still in the registry, after
    // キャンセル or the close box it is gone.
    struct Case {
        const char* what;
        std::function<void(WindowsTest&)> act;
        bool loadedAfter;
        const char* log;
    };
    std::vector<Case> cases = {
        {"OK hides", [](WindowsTest& t) { t.ui.click(t.desktop.form<TestDialog>().cmdOK); }, true, "OK after"},
        {"キャンセル unloads", [](WindowsTest& t) { t.ui.click(t.desktop.form<TestDialog>().cmdCancel); }, false,
         "Cancel after"},
        {"the close box acts as キャンセル", [](WindowsTest& t) { t.ui.close(t.desktop.form<TestDialog>()); }, false,
         "Cancel after"},
    };
    for (const auto& c : cases) {
        // The dialog's log is static and survives an unload, so it has to be emptied for each
        // case.
        TestDialog::log.clear();
        script().expectModal("TestDialog", [&](Form&) {
            // Only the dialog takes input meanwhile.
            EXPECT_THROW(ui.click(desktop.form<CodeHost>().cmdCode), UserActionError);
            // The action must close the dialog before this callback ends; a dialog still shown at
            // that point is a script failure.
            c.act(*this);
        });
        // "after" is written once ShowModal has returned, so "OK after" shows that the call waited
        // for the button. The opposite order would mean it came back early.
        fromCode([this] {
            desktop.form<TestDialog>().ShowModal();
            TestDialog::log.add("after");
        });
        EXPECT_EQ(TestDialog::log.joined(), c.log) << c.what;
        EXPECT_EQ(desktop.isLoaded<TestDialog>(), c.loadedAfter) << c.what;
        EXPECT_EQ(desktop.modalDialog(), nullptr);
        EXPECT_EQ(desktop.focusedControl(), &desktop.form<CodeHost>().cmdCode) << c.what;  // the focus came back
    }
}

TEST_F(WindowsTest, AChildWithItsOwnMenuBarReplacesTheMainOneWhileActive) {
    class MainWindow : public Form {
    public:
        explicit MainWindow(Desktop& a) : Form(a, FormKind::MainWindow, "Main") {}
        MenuItem Men_F{*this, "Men_F", "ﾌｧｲﾙ(&F)"};
    };
    class PageWindow : public Form {
    public:
        explicit PageWindow(Desktop& a) : Form(a, FormKind::MdiChild, "Page") {}
        MenuItem Men_Nex{*this, "Men_Nex", "次のﾍﾟｰｼﾞ(&N)"};
    };
    // Records the owner's name at each change of the menu bar, so an unneeded notification shows
    // up as an extra entry.
    struct Watch : DesktopObserver {
        std::vector<std::string> owners;
        void menuBarChanged(Form& owner) override { owners.push_back(owner.name()); }
    } watch;
    // Registered before the main window exists, so that its first menu bar is recorded too.
    desktop.addObserver(&watch);
    auto& main = desktop.form<MainWindow>();
    main.Show();
    EXPECT_EQ(desktop.menuBarOwner(), &main);
    desktop.form<ChildForm<1>>();  // no menu bar of its own
    EXPECT_EQ(desktop.menuBarOwner(), &main);
    auto& page = desktop.form<PageWindow>();
    EXPECT_EQ(desktop.menuBarOwner(), &page);
    // While the page is active its bar replaces the main one, so the user cannot reach Men_F.
    EXPECT_THROW(ui.openMenu(main.Men_F), UserActionError);
    ui.activate(desktop.form<ChildForm<1>>());
    EXPECT_EQ(desktop.menuBarOwner(), &main);
    ui.activate(page);
    // Closing the page makes the other child active; it has no menu bar, so the main one returns.
    ui.close(page);
    EXPECT_EQ(desktop.menuBarOwner(), &main);
    // watch is a local and ends before the fixture's desktop, so it must leave the list here or
    // the desktop would keep a pointer to a dead object.
    desktop.removeObserver(&watch);
    // The entries come from the main window, the page's creation, the activation of Child1, the
    // page's activation and its closing. Creating Child1 adds none because the owner stayed the
    // same.
    EXPECT_EQ(watch.owners, (std::vector<std::string>{"Main", "Page", "Main", "Page", "Main"}));
}

TEST_F(WindowsTest, ATestCannotActAfterTheProgramEnded) {
    desktop.form<ChildForm<1>>();
    // End() runs inside the button's event, yet control comes back to the test, which can then
    // read ended().
    fromCode([this] { desktop.End(); });
    EXPECT_TRUE(desktop.ended());
    EXPECT_THROW(ui.click(desktop.form<ChildForm<1>>().cmd1), UserActionError);
}

// ------------------------------------------------------------------------------ the script
// These run without the fixture: they provoke the failures the fixture would report.
struct ScriptCase {
    const char* what;
    // script queues the expected steps before anything happens; act is the program's side and runs
    // inside the button's Click.
    std::function<void(Desktop&, UserActions&)> script;
    std::function<void(Desktop&, UserActions&)> act;
    // True when the click itself must raise ScriptFailure. A step left over raises nothing and
    // shows up in verify() alone.
    bool throws;
    const char* report;  // start of verify()'s first line
};

class Script : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Script, FailsTheTestOnAnythingUnexpected) {
    const ScriptCase& c = GetParam();
    Desktop desktop;
    UserActions ui(desktop);
    auto& g = desktop.form<GalleryForm>();
    c.script(desktop, ui);
    // The step captures locals by reference, which works because the click that runs it happens
    // within this function.
    g.step = [&] { c.act(desktop, ui); };
    if (c.throws)
        EXPECT_THROW(ui.click(g.cmdCode), ScriptFailure) << c.what;
    else
        ui.click(g.cmdCode);
    // verify() is asked even after a throw: the failure must also be kept in the report, not just
    // travel as an exception.
    std::string report = desktop.headless().verify();
    // Compares as many bytes as the expected text has, so "unexpected message box" matches
    // whatever follows it. A shorter or empty report makes the comparison fail, not substr,
    // because the start position is 0.
    EXPECT_EQ(report.substr(0, std::string(c.report).size()), c.report) << c.what << "\n" << report;
}

// The rows cover a step nobody queued, a queued step whose details or kind differ, one that is
// never used, and a dialog its callback leaves open.
INSTANTIATE_TEST_SUITE_P(
    Table, Script,
    ::testing::Values(
        ScriptCase{"a box nobody expected", [](Desktop&, UserActions&) {},
                   [](Desktop& desktop, UserActions&) { desktop.MsgBox("築造地を入力してください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"); },
                   true, "unexpected message box \"築造地を入力してください。\""},
        ScriptCase{"a box with another title",
                   [](Desktop& desktop, UserActions&) {
                       // Differs from the box in the title alone: the program passes none and gets
                       // "didu", not "確認".
                       desktop.headless().expectMsgBox({"確認?", MsgButtons::YesNo, MsgIcon::None, 2, "確認"}, MsgAnswer::Yes);
                   },
                   [](Desktop& desktop, UserActions&) { desktop.MsgBox("確認?", MsgButtons::YesNo, MsgIcon::None, 2); }, true,
                   "unexpected message box \"確認?\" [YesNo, icon none, default 2, title \"didu\"]"},
        ScriptCase{"a box with another default button",
                   [](Desktop& desktop, UserActions&) {
                       // Text, buttons, icon and title agree; the default button is 2 here and 1
                       // in the program's call, which is enough to refuse the box.
                       desktop.headless().expectMsgBox({"確認?", MsgButtons::YesNo, MsgIcon::None, 2, "確認"}, MsgAnswer::Yes);
                   },
                   [](Desktop& desktop, UserActions&) { desktop.MsgBox("確認?", MsgButtons::YesNo, MsgIcon::None, 1, "確認"); }, true,
                   "unexpected message box"},
        ScriptCase{"a step left over",
                   [](Desktop& desktop, UserActions&) {
                       desktop.headless().expectMsgBox({"x", MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
                   },
                   [](Desktop&, UserActions&) {}, false, "step left over: message box \"x\""},
        ScriptCase{"a dialog nobody expected", [](Desktop&, UserActions&) {},
                   [](Desktop& desktop, UserActions&) { desktop.form<TestDialog>().ShowModal(); }, true,
                   "unexpected modal dialog TestDialog"},
        ScriptCase{"a dialog left shown",
                   [](Desktop& desktop, UserActions&) { desktop.headless().expectModal("TestDialog", [](Form&) {}); },
                   [](Desktop& desktop, UserActions&) { desktop.form<TestDialog>().ShowModal(); }, true,
                   "modal dialog TestDialog is still shown"},
        ScriptCase{"a box expected where a dialog came",
                   [](Desktop& desktop, UserActions&) {
                       // Steps are matched by kind as well as order: a queued message box does not
                       // satisfy a dialog, and the report names both.
                       desktop.headless().expectMsgBox({"x", MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
                   },
                   [](Desktop& desktop, UserActions&) { desktop.form<TestDialog>().ShowModal(); }, true,
                   "unexpected modal dialog TestDialog; the script expected message box \"x\""}));

TEST(ScriptAnswers, OnlyAButtonTheBoxHas) {
    Desktop desktop;
    auto& s = desktop.headless();
    // The answer is checked when the step is queued, before a box is opened: OKCancel has no No
    // button.
    EXPECT_THROW(s.expectMsgBox({"閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"},
                                MsgAnswer::No),
                 ScriptFailure);
    EXPECT_THROW(s.expectMsgBox({"x", MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::Cancel), ScriptFailure);
    EXPECT_THROW(s.expectMsgBox({"y", MsgButtons::YesNo, MsgIcon::None, 2, "確認"}, MsgAnswer::OK), ScriptFailure);
    s.expectMsgBox({"y", MsgButtons::YesNo, MsgIcon::None, 2, "確認"}, MsgAnswer::No);
    // The three refused calls left nothing in the list, so the one valid step is the whole count.
    EXPECT_EQ(s.stepsLeft(), 1u);
    UserActions ui(desktop);
    auto& g = desktop.form<GalleryForm>();
    // Starts with an answer the script does not give, so that No can come only from the box.
    MsgAnswer got = MsgAnswer::OK;
    g.step = [&] { got = desktop.MsgBox("y", MsgButtons::YesNo, MsgIcon::None, 2, "確認"); };
    ui.click(g.cmdCode);
    EXPECT_EQ(got, MsgAnswer::No);
    EXPECT_EQ(s.verify(), "");
}

TEST(ScriptOrder, NestedBoxesAndDialogsFollowOneList) {
    Desktop desktop;
    UserActions ui(desktop);
    auto& g = desktop.form<GalleryForm>();
    std::vector<MsgAnswer> answers;
    auto& s = desktop.headless();
    // The steps are listed in the order they begin. "inside" follows the dialog because the dialog
    // has already opened, and used up its step, when its OK handler asks the question.
    s.expectMsgBox({"first", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"}, MsgAnswer::OK)
        .expectModal("TestDialog",
                     [&](Form&) {
                         auto& d = desktop.form<TestDialog>();
                         // The new handler opens a message box while ShowModal is still waiting,
                         // then hides the dialog so that the outer step can go on.
                         d.cmdOK.onClick = [&] {
                             answers.push_back(desktop.MsgBox("inside", MsgButtons::YesNo));
                             d.Hide();
                         };
                         ui.click(d.cmdOK);
                     })
        .expectMsgBox({"inside", MsgButtons::YesNo, MsgIcon::None, 1, "didu"}, MsgAnswer::No)
        .expectOpenDialog("/home/u/didu/a.rcy",
                          [](const FileDialogRequest& r) { EXPECT_EQ(r.title, "開く"); })
        .expectSaveDialog(std::nullopt);
    // These calls must keep the order of the list above; swapping two of them would meet the wrong
    // expected step.
    g.step = [&] {
        answers.push_back(desktop.MsgBox("first", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"));
        desktop.form<TestDialog>().ShowModal();
        CommonDialog dlg(desktop);
        // Set before ShowOpen because the request handed to the script's check carries this title.
        dlg.DialogTitle = "開く";
        EXPECT_TRUE(dlg.ShowOpen());
        EXPECT_EQ(dlg.FileName(), "/home/u/didu/a.rcy");
        // The script answers with nullopt, as if the user had cancelled: ShowSave returns false
        // and FileName keeps the path from the open dialog.
        EXPECT_FALSE(dlg.ShowSave());
        EXPECT_EQ(dlg.FileName(), "/home/u/didu/a.rcy");
    };
    ui.click(g.cmdCode);
    // OK comes from "first" and No from the box inside the dialog, in the order they were
    // answered.
    EXPECT_EQ(answers, (std::vector<MsgAnswer>{MsgAnswer::OK, MsgAnswer::No}));
    EXPECT_EQ(s.verify(), "");
}

}  // namespace
}  // namespace didu::testing
