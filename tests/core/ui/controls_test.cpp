// The control layer's event rules (src/core/ui/README.md), driven only through the user
// actions: option groups, check boxes and lists set from code, keys and their swallowing,
// edits without a key, Change from code, selections, focus events and SetFocus on a hidden
// target.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gallery_forms.h"
#include "ui/control_block.h"
#include "ui_fixture.h"

namespace didu::testing {
namespace {

// Checks how the controls of a test window react to the user and to program code, by driving the
// actions and comparing the event log and control state with what is expected. The fixture
// supplies the window on demand and runs program steps through the Click of its code button, so
// such steps bring that button's focus and Click events with them. Each test puts controls into a
// known state, usually clears the log, acts, and then compares. Table-driven suites cover option
// groups, keys, keyless edits and double clicks; the other tests walk through a sequence in which
// a step may depend on the one before.
class ControlsTest : public UiTest {
public:
    // The window, created on first use; what its creation logged (its first box receiving
    // the focus) is dropped.
    GalleryForm& g() {
        // Has to be asked before desktop.form, which loads the window. Later calls find it loaded
        // and leave the log alone, so a test can call g() freely between an action and its checks.
        const bool fresh = !desktop.isLoaded<GalleryForm>();
        GalleryForm& f = desktop.form<GalleryForm>();
        if (fresh) f.log.clear();
        return f;
    }
    // Runs step as a program step inside the Click of the window's code button.
    void fromCode(std::function<void()> step) {
        // Nothing here resets step afterwards, so a later click on cmdCode can meet it again. The
        // focus is left on cmdCode, which is why logs taken after this call often start with
        // cmdCode.LostFocus.
        g().step = std::move(step);
        ui.click(g().cmdCode);
        g().log.clear();
    }
    // Keeps the log, for tests that check the events of the step itself. Called while Text1 has
    // the focus, it yields "Text1.LostFocus cmdCode.GotFocus cmdCode.Click" and then whatever the
    // step raised.
    void fromCodeLogged(std::function<void()> step) {
        g().step = std::move(step);
        ui.click(g().cmdCode);
    }
    // One digit per option button in the fixed order A, B, C, X, Y. "10001" means optA and optY
    // are both chosen, which is possible because they belong to different groups.
    std::string options() {
        std::string s;
        for (OptionButton* o : {&g().optA, &g().optB, &g().optC, &g().optX, &g().optY}) s += o->Value() ? '1' : '0';
        return s;
    }
};

// ------------------------------------------------------------------------------ options
struct OptionCase {
    const char* what;
    // Optional preparation, null when the case starts from the fresh window. Its events are
    // cleared before act runs.
    std::function<void(ControlsTest&, GalleryForm&, UserActions&)> before;
    std::function<void(GalleryForm&, UserActions&)> act;
    const char* options;  // optA optB optC | optX optY
    const char* log;      // events of the act, after the code button's own Click
};

class OptionGroups : public ControlsTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionGroups, ChooseAndUnchoose) {
    const OptionCase& c = GetParam();
    // Creates the window first, so that the events of its creation are dropped before any
    // preparation runs.
    g();
    if (c.before) c.before(*this, g(), ui);
    g().log.clear();
    c.act(g(), ui);
    EXPECT_EQ(options(), c.options) << c.what;
    EXPECT_EQ(g().log.joined(), c.log) << c.what;
}

// The step captures o by reference and stays stored in the window after this function returns, so
// o must be a control that lives on, not a local one. The value v is copied.
void codeSet(GalleryForm& g, UserActions& ui, OptionButton& o, bool v) {
    g.step = [&o, v] { o.setValue(v); };
    ui.click(g.cmdCode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionGroups,
    ::testing::Values(
        OptionCase{"nothing chosen at first", nullptr, [](GalleryForm&, UserActions&) {}, "00000", ""},
        OptionCase{"from code", nullptr,
                   [](GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optB, true); }, "01000",
                   "Text1.LostFocus cmdCode.GotFocus cmdCode.Click optB.Click"},
        OptionCase{"from code, another one chosen",
                   [](ControlsTest&, GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optA, true); },
                   [](GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optC, true); }, "00100",
                   "cmdCode.Click optC.Click"},
        OptionCase{"from code, already chosen: nothing runs",
                   [](ControlsTest&, GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optA, true); },
                   [](GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optA, true); }, "10000", "cmdCode.Click"},
        OptionCase{"un-choosing runs nothing and leaves nothing chosen",
                   [](ControlsTest&, GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optA, true); },
                   [](GalleryForm& g, UserActions& ui) { codeSet(g, ui, g.optA, false); }, "00000", "cmdCode.Click"},
        OptionCase{"a click", nullptr, [](GalleryForm& g, UserActions& ui) { ui.click(g.optB); }, "01000",
                   "Text1.LostFocus optB.GotFocus optB.Click"},
        OptionCase{"a click on the chosen one runs nothing",
                   [](ControlsTest&, GalleryForm& g, UserActions& ui) { ui.click(g.optB); },
                   [](GalleryForm& g, UserActions& ui) { ui.click(g.optB); }, "01000", ""},
        OptionCase{"groups are per container",
                   [](ControlsTest&, GalleryForm& g, UserActions& ui) { ui.click(g.optA); },
                   [](GalleryForm& g, UserActions& ui) { ui.click(g.optY); }, "10001",
                   "optA.LostFocus optY.GotFocus optY.Click"}));

// ------------------------------------------------------------------------------ check boxes
TEST_F(ControlsTest, CheckBoxRunsClickOnEveryChangeFromCodeOrClick) {
    struct Step {
        std::function<void(ControlsTest&)> act;
        int value;
        bool click;
    };
    // The order matters, as each step starts from the value the last one left: 0 to 1, 1 again, 2,
    // then clicks to 0, 1 and 0, and finally 0 again from code. The two steps that set the value
    // already held expect no Click.
    std::vector<Step> steps = {
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().chk1.setValue(1); }); }, 1, true},
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().chk1.setValue(1); }); }, 1, false},
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().chk1.setValue(2); }); }, 2, true},
        {[](ControlsTest& t) { t.ui.click(t.g().chk1); }, 0, true},  // grey: a click unticks
        {[](ControlsTest& t) { t.ui.click(t.g().chk1); }, 1, true},
        {[](ControlsTest& t) { t.ui.click(t.g().chk1); }, 0, true},
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().chk1.setValue(0); }); }, 0, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Cleared for every step, so a count of 1 belongs to this step alone.
        g().log.clear();
        steps[i].act(*this);
        EXPECT_EQ(g().chk1.Value(), steps[i].value) << "step " << i;
        const auto& l = g().log.lines;
        // Counts whole entries equal to "chk1.Click" and ignores the rest, because the log also
        // holds focus moves and cmdCode.Click, which differ from step to step.
        EXPECT_EQ(std::count(l.begin(), l.end(), "chk1.Click"), steps[i].click ? 1 : 0) << "step " << i;
    }
}

// ------------------------------------------------------------------------------ lists
TEST_F(ControlsTest, ListRunsClickWhenTheIndexChangesFromCodeAndOnEveryPick) {
    auto& list = g().List1;
    struct Step {
        std::function<void(ControlsTest&)> act;
        int index;
        const char* text;
        bool click;
    };
    // Code and user differ when the index stays the same: setting 2 twice from code runs one
    // Click, while picking 0 twice runs two. Setting -1 from code counts as a change from 0 and
    // runs Click. Clear also takes the index from 1 to -1, but runs none.
    std::vector<Step> steps = {
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().List1.setListIndex(2); }); }, 2, "砂質土", true},
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().List1.setListIndex(2); }); }, 2, "砂質土", false},
        {[](ControlsTest& t) { t.ui.pick(t.g().List1, 0); }, 0, "岩", true},
        {[](ControlsTest& t) { t.ui.pick(t.g().List1, 0); }, 0, "岩", true},
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().List1.setListIndex(-1); }); }, -1, "", true},
        {[](ControlsTest& t) { t.ui.pick(t.g().List1, 1); }, 1, "砂利", true},
        {[](ControlsTest& t) { t.fromCodeLogged([&t] { t.g().List1.Clear(); }); }, -1, "", false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        g().log.clear();
        steps[i].act(*this);
        EXPECT_EQ(list.ListIndex(), steps[i].index) << "step " << i;
        EXPECT_EQ(list.Text(), steps[i].text) << "step " << i;
        const auto& l = g().log.lines;
        EXPECT_EQ(std::count(l.begin(), l.end(), "List1.Click"), steps[i].click ? 1 : 0) << "step " << i;
    }
    // The last step was Clear, so the items are gone as well as the choice.
    EXPECT_EQ(list.ListCount(), 0);
}

// Items added together follow the list's own in order, choose nothing and run nothing; the
// observers hear of it once, and of no items not at all.
TEST_F(ControlsTest, ItemsAddedTogetherFollowInOrderAndAreToldOnce) {
    // The comparison adds 1 for a change of the item list and 0 for other properties, so unrelated
    // notifications do not disturb the count.
    struct Counter : ControlObserver {
        int lists = 0;
        void controlChanged(Control&, Prop p) override { lists += p == Prop::List; }
    } counter;
    auto& list = g().List1;
    const int before = list.ListCount();
    list.addObserver(&counter);
    // Two calls, but only one notification is expected in total: the empty vector must stay silent
    // and the two items of the array must be reported together. The calls also pass different
    // container and element types.
    fromCodeLogged([&] {
        list.AddItems(std::vector<std::string>{});
        list.AddItems(std::array<const char*, 2>{"改良地盤", "x"});
    });
    // The counter is a local object, so it has to be detached before it goes out of scope. Doing
    // it ahead of the ASSERT below covers the early return a failed ASSERT makes.
    list.removeObserver(&counter);
    ASSERT_EQ(list.ListCount(), before + 2);
    // The old count is the index of the first added item, since indexes start at 0.
    EXPECT_EQ(list.List()[static_cast<std::size_t>(before)], "改良地盤");
    EXPECT_EQ(list.List().back(), "x");
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(counter.lists, 1);
    EXPECT_EQ(std::count(g().log.lines.begin(), g().log.lines.end(), "List1.Click"), 0);
}

TEST_F(ControlsTest, AClickIntoAListOnlyTakesTheFocus) {
    // Chooses an item and then moves the focus away, so that the click below has a focus change to
    // cause and a choice it could disturb.
    ui.pick(g().List1, 1);
    ui.focus(g().Text1);
    g().log.clear();
    ui.click(g().List1);
    ui.doubleClick(g().List1);
    EXPECT_EQ(g().List1.ListIndex(), 1);
    // Neither the click nor the double click leaves a Click or DblClick entry for the list; only a
    // pick runs its Click.
    EXPECT_EQ(g().log.joined(), "Text1.LostFocus List1.GotFocus");
}

TEST_F(ControlsTest, TypingInAListLeavesItsChoiceWithoutAClick) {
    ui.pick(g().List1, 1);
    g().log.clear();
    // The typed character replaces the text of the chosen item, and since the text no longer comes
    // from a choice the index falls to -1. 120 is the code of "x".
    ui.keys("x");
    EXPECT_EQ(g().List1.Text(), "x");
    EXPECT_EQ(g().List1.ListIndex(), -1);
    EXPECT_EQ(g().log.joined(), "List1.KeyPress(120) List1.Change");
}

// ------------------------------------------------------------------------------ keys
TEST_F(ControlsTest, KeyPressComesBeforeTheEditAndCanSwallowOrReplaceTheKey) {
    auto& box = g().Text1;
    // Replaces the window's own handler for this box, so its entries appear without the "Text1."
    // prefix while those of Text2 keep theirs. The key arrives by reference: what the handler
    // leaves in k is what the edit uses, and 0 means no edit.
    box.onKeyPress = [this](int& k) {
        g().log.add("KeyPress(" + std::to_string(k) + ")");
        if (k == '1') k = 0;         // swallowed
        if (k == 'a') k = 'A';       // replaced
        if (k == 13) {               // Enter: swallowed, the focus goes on
            k = 0;
            // SetFocus returns false when the target cannot take the focus, and the handler is
            // then meant to end. It is the last statement here, so the return changes nothing in
            // this test.
            if (!g().Text2.SetFocus()) return;
        }
    };
    box.onChange = [this] { g().log.add("Change:" + g().Text1.Text()); };
    // Traced: "a" is logged as 97 and enters as "A"; "1" is set to 0, so no Change follows; "b"
    // enters unchanged; Enter moves the focus in the middle of the typing, so "2" is delivered to
    // Text2.
    ui.type(box, "a1b\r2");
    EXPECT_EQ(box.Text(), "Ab");
    EXPECT_EQ(g().Text2.Text(), "2");  // the key after Enter went where the focus went
    EXPECT_EQ(g().log.joined(),
              "KeyPress(97) Change:A KeyPress(49) KeyPress(98) Change:Ab KeyPress(13) "
              "Text1.LostFocus Text2.GotFocus Text2.KeyPress(50) Text2.Change");
}

TEST_F(ControlsTest, TabMovesToTheNextStopWithoutAKeyPress) {
    // Only the characters 1 and 2 show up as KeyPress entries; the tab between them appears as the
    // pair LostFocus and GotFocus.
    ui.type(g().Text1, "1\t2");
    EXPECT_EQ(g().Text1.Text(), "1");
    EXPECT_EQ(g().Text2.Text(), "2");
    // The hidden and the disabled box are passed over.
    ui.keys("\t");
    EXPECT_EQ(desktop.focusedControl(), &g().optA);
    EXPECT_EQ(g().log.joined(),
              "Text1.KeyPress(49) Text1.Change Text1.LostFocus Text2.GotFocus Text2.KeyPress(50) Text2.Change "
              "Text2.LostFocus optA.GotFocus");
}

TEST_F(ControlsTest, EnterAndSpacePressAFocusedButtonInAChildWindow) {
    int presses = 0;
    // Replaces the window's handler, so these presses run no stored step and are only counted.
    g().cmdCode.onClick = [&] { ++presses; };
    ui.focus(g().cmdCode);
    ui.keys("\r \x1b");
    // Three keys but two presses: Enter and Space each press the button, the escape character does
    // not.
    EXPECT_EQ(presses, 2);
    ui.focus(g().chk1);
    // Space acts on whatever has the focus; on the check box it ticks it, from 0 to 1.
    ui.keys(" ");
    EXPECT_EQ(g().chk1.Value(), 1);
}

// The selection is given in characters, not bytes, so multi-byte text counts like plain text. In
// "築造地ABC" start 1 and length 3 cover 造地A, and 築BC is left after Backspace.
struct KeyCase {
    const char* what;
    const char* start;  // text before
    int selStart, selLength;
    std::string keys;
    const char* text;   // after
    const char* log;
};

class Keys : public ControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, EditTheBoxAfterKeyPress) {
    const KeyCase& c = GetParam();
    // Holds a line break on purpose, so that the paste case can show it being dropped: the text
    // arrives as 貼り付け.
    desktop.clipboard = "貼り\r\n付け";
    fromCode([&] { g().Text1.setText(c.start); });
    ui.focus(g().Text1);
    // Has to come after the focus: receiving it selects the whole text by default and would
    // overwrite the selection of the case.
    ui.select(g().Text1, c.selStart, c.selLength);
    g().log.clear();
    ui.keys(c.keys);
    EXPECT_EQ(g().Text1.Text(), c.text) << c.what;
    EXPECT_EQ(g().log.joined(), c.log) << c.what;
}

// The numbers in the logs are character codes, control characters included: Ctrl+V arrives as 22
// and goes through KeyPress like a letter. KeyPress is logged even when no edit follows, as for
// Backspace at the start, Enter and Ctrl+C; Change appears only when the text really changed.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(
        KeyCase{"a character replaces the selection", "12345", 1, 3, "9", "195", "Text1.KeyPress(57) Text1.Change"},
        KeyCase{"Backspace deletes the character before", "123", 3, 0, "\b", "12", "Text1.KeyPress(8) Text1.Change"},
        KeyCase{"Backspace at the start changes nothing", "123", 0, 0, "\b", "123", "Text1.KeyPress(8)"},
        KeyCase{"Backspace deletes the selection", "築造地ABC", 1, 3, "\b", "築BC", "Text1.KeyPress(8) Text1.Change"},
        KeyCase{"Enter not swallowed adds no line", "12", 2, 0, "\r", "12", "Text1.KeyPress(13)"},
        KeyCase{"Ctrl+V pastes without line breaks", "ab", 1, 0, "\x16", "a貼り付けb",
                "Text1.KeyPress(22) Text1.Change"},
        KeyCase{"Ctrl+X cuts the selection", "abc", 0, 2, "\x18", "c", "Text1.KeyPress(24) Text1.Change"},
        KeyCase{"Ctrl+C copies only", "abc", 0, 2, "\x03", "abc", "Text1.KeyPress(3)"},
        KeyCase{"full-width characters count as one", "１２３", 1, 1, "Ｘ", "１Ｘ３",
                "Text1.KeyPress(65336) Text1.Change"}));

// Edits without a key: Delete, context-menu paste and cut raise UserEdited and no KeyPress.
struct EditCase {
    const char* what;
    const char* start;
    int selStart, selLength;
    // Takes the box as well as the user actions, because paste and cut name their target while
    // Delete goes to the focused control.
    std::function<void(UserActions&, TextBox&)> edit;
    const char* text;
    const char* log;
};

class EditsWithoutAKey : public ControlsTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditsWithoutAKey, RaiseUserEditedAndNoKeyPress) {
    const EditCase& c = GetParam();
    fromCode([&] { g().Text1.setText(c.start); });
    ui.focus(g().Text1);
    // Set after the focus, since gaining it would select everything.
    ui.select(g().Text1, c.selStart, c.selLength);
    g().log.clear();
    c.edit(ui, g().Text1);
    EXPECT_EQ(g().Text1.Text(), c.text) << c.what;
    EXPECT_EQ(g().log.joined(), c.log) << c.what;
}

// Change comes before UserEdited, and neither is raised when nothing was removed. With start 1 and
// length 0 in "123", Delete takes the character after the caret and leaves "13"; with the caret at
// 3 there is nothing to take and the log stays empty.
INSTANTIATE_TEST_SUITE_P(
    Table, EditsWithoutAKey,
    ::testing::Values(
        EditCase{"Delete after the caret", "123", 1, 0, [](UserActions& ui, TextBox&) { ui.pressDelete(); }, "13",
                 "Text1.Change Text1.UserEdited"},
        EditCase{"Delete of a selection", "123", 0, 2, [](UserActions& ui, TextBox&) { ui.pressDelete(); }, "3",
                 "Text1.Change Text1.UserEdited"},
        EditCase{"Delete at the end changes nothing", "123", 3, 0, [](UserActions& ui, TextBox&) { ui.pressDelete(); },
                 "123", ""},
        EditCase{"paste drops CR and LF", "12", 2, 0,
                 [](UserActions& ui, TextBox& b) { ui.paste(b, "3\r\n4\n"); }, "1234", "Text1.Change Text1.UserEdited"},
        EditCase{"paste over the selection", "12345", 1, 3, [](UserActions& ui, TextBox& b) { ui.paste(b, "x"); }, "1x5",
                 "Text1.Change Text1.UserEdited"},
        EditCase{"cut", "12345", 1, 3, [](UserActions& ui, TextBox& b) { ui.cut(b); }, "15",
                 "Text1.Change Text1.UserEdited"}));

TEST_F(ControlsTest, ChangeFromCodeRunsOnlyOnARealChangeAndNoKeyEvent) {
    fromCodeLogged([this] {
        g().Text1.setText("30");
        g().Text1.setText("30");
        g().Text1.setText("");
    });
    // Three assignments give two Changes: to "30" and back to empty. The repeated "30" is silent,
    // and no KeyPress or UserEdited appears because no user edit took place.
    EXPECT_EQ(g().log.joined(), "Text1.LostFocus cmdCode.GotFocus cmdCode.Click Text1.Change Text1.Change");
}

TEST_F(ControlsTest, UserTextFromAnEditNeverHoldsLineBreaks) {
    ui.focus(g().Text1);
    g().Text1.userEdit("a\r\nb\nc", 5, 0, false);  // as a drop or an input method would deliver it
    EXPECT_EQ(g().Text1.Text(), "abc");
    // The call passes 5, but only three characters remain once the line breaks are gone, and the
    // caret stands at the end of them.
    EXPECT_EQ(g().Text1.SelStart(), 3);
}

// ------------------------------------------------------------------------------ selection
struct DblCase {
    // The expected start is the smaller of DblClickStart and the text length, and the selection
    // runs from there to the end. With 10, a text of 5 characters gives 5 and 0, one of 15 gives
    // 10 and 5; with 30 the same 15 characters give 15 and 0.
    const char* text;
    int start;  // DblClickStart of the box
    int selStart, selLength;
};

class DoubleClick : public ControlsTest, public ::testing::WithParamInterface<DblCase> {};

TEST_P(DoubleClick, SelectsFromItsStartToTheEnd) {
    const DblCase& c = GetParam();
    g().Text1.DblClickStart = c.start;
    fromCode([&] { g().Text1.setText(c.text); });
    // The focus and the first click would select the whole text; the selection checked below is
    // the one the double click sets in its place.
    ui.doubleClick(g().Text1);
    EXPECT_EQ(g().Text1.SelStart(), c.selStart);
    EXPECT_EQ(g().Text1.SelLength(), c.selLength);
    // A double click is a Click followed by a DblClick. The focus comes from cmdCode, where
    // fromCode left it.
    EXPECT_EQ(g().log.joined(), "cmdCode.LostFocus Text1.GotFocus Text1.Click Text1.DblClick");
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleClick,
                         ::testing::Values(DblCase{"", 10, 0, 0}, DblCase{"12345", 10, 5, 0},
                                           DblCase{"1234567890", 10, 10, 0}, DblCase{"123456789012345", 10, 10, 5},
                                           DblCase{"東京都千代田区丸の内一丁目２番", 10, 10, 5},
                                           DblCase{"東京都千代田区丸の内一丁目２番", 30, 15, 0}));

TEST_F(ControlsTest, ClickAndGotFocusSelectTheWholeText) {
    fromCode([this] { g().Text1.setText("擁壁12"); });
    ui.focus(g().Text1);
    EXPECT_EQ(g().Text1.SelStart(), 0);
    // Four characters, though the two kanji take several bytes each.
    EXPECT_EQ(g().Text1.SelLength(), 4);
    // Drops the selection while the box keeps the focus, so that the full selection after the next
    // click can only come from the click itself.
    ui.select(g().Text1, 2, 0);
    ui.click(g().Text1);
    EXPECT_EQ(g().Text1.SelLength(), 4);
    // With this off, gaining the focus keeps the caret where it was put; the check below expects 1
    // and 0 instead of the whole text.
    g().Text1.SelectAllOnGotFocus = false;
    ui.focus(g().Text2);
    ui.select(g().Text1, 1, 0);
    ui.focus(g().Text1);
    EXPECT_EQ(g().Text1.SelStart(), 1);
    EXPECT_EQ(g().Text1.SelLength(), 0);
}

// ------------------------------------------------------------------------------ focus
TEST_F(ControlsTest, SetFocusOnAHiddenOrDisabledTargetEndsTheHandler) {
    struct Target {
        const char* what;
        std::function<Control&(ControlsTest&)> control;
    };
    std::vector<Target> targets = {
        {"hidden box", [](ControlsTest& t) -> Control& { return t.g().TextHidden; }},
        {"disabled box", [](ControlsTest& t) -> Control& { return t.g().TextDisabled; }},
        {"label", [](ControlsTest& t) -> Control& { return t.g().Label1; }},
        {"box on a hidden window", [](ControlsTest& t) -> Control& { return t.desktop.form<TestDialog>().Text1; }},
    };
    for (const auto& target : targets) {
        ui.focus(g().Text1);
        // Looked up before the log is cleared, because fetching the dialog may load it, and its
        // events are not part of what is checked.
        Control* c = &target.control(*this);
        g().log.clear();
        // The pattern handlers follow: leave when SetFocus reports failure. If it wrongly
        // succeeded, "went on" would appear in the log.
        fromCodeLogged([this, c] {
            if (!c->SetFocus()) return;
            g().log.add("went on");
        });
        EXPECT_EQ(g().log.joined(), "Text1.LostFocus cmdCode.GotFocus cmdCode.Click") << target.what;
        // A refused SetFocus must not drop the focus either; it stays on the button whose Click is
        // running.
        EXPECT_EQ(desktop.focusedControl(), &g().cmdCode) << target.what;
    }
}

TEST_F(ControlsTest, LostFocusOnlyForAMoveInsideTheWindow) {
    auto& other = desktop.form<ChildForm<1>>();
    // Fetching the other window can move the focus, so it is put back on Text1 before both logs
    // are cleared.
    ui.focus(g().Text1);
    g().log.clear();
    other.localLog.clear();
    ui.focus(other.Text1);  // another window
    ui.focus(g().Text2);    // back, to another box
    // Text1 of this window loses the focus to another window and logs nothing, and the other
    // window's box is equally silent when the focus returns. Each log therefore holds a single
    // GotFocus.
    EXPECT_EQ(g().log.joined(), "Text2.GotFocus");
    EXPECT_EQ(other.localLog.joined(), "Text1.GotFocus");
}

// The focus moves to a clicked control before the click counts. When the box left behind
// disables or hides that control in its LostFocus, the mouse button comes up over a control
// that takes nothing: no GotFocus, no Click, no change of value or choice.
TEST_F(ControlsTest, ALostFocusThatTakesTheClickedControlAwayTakesTheClickToo) {
    struct Target {
        const char* what;
        std::function<Control&(GalleryForm&)> control;
        std::function<void(ControlsTest&, Control&)> act;
    };
    auto clickIt = [](ControlsTest& t, Control& c) { t.ui.click(c); };
    std::vector<Target> targets = {
        {"button", [](GalleryForm& f) -> Control& { return f.cmdCode; }, clickIt},
        {"option", [](GalleryForm& f) -> Control& { return f.optB; }, clickIt},
        {"check box", [](GalleryForm& f) -> Control& { return f.chk1; }, clickIt},
        {"box", [](GalleryForm& f) -> Control& { return f.Text2; }, clickIt},
        {"box, double click", [](GalleryForm& f) -> Control& { return f.Text2; },
         [](ControlsTest& t, Control& c) { t.ui.doubleClick(c); }},
        {"list pick", [](GalleryForm& f) -> Control& { return f.List1; },
         [](ControlsTest& t, Control& c) { t.ui.pick(static_cast<ComboBox&>(c), 2); }},
    };
    // Every target is tried twice, first disabled and then hidden by the handler.
    for (bool hide : {false, true}) {
        for (const auto& target : targets) {
            const std::string what = std::string(target.what) + (hide ? ", hidden" : ", disabled");
            Control& c = target.control(g());
            // Undoes what the previous round did to this control. Text2 serves two targets and
            // each target comes up again in the second pass, so without this the action would meet
            // a control that is out of reach from the start.
            c.setVisible(true);
            c.setEnabled(true);
            // Gives the box text that a click or double click could select, so the check for a
            // selection length of 0 below means something.
            g().Text2.setText("0123456789abc");
            g().Text2.setSelStart(0);
            g().step = nullptr;
            // Must come before the handler is installed, and also brings the focus back after a
            // round that ended with none.
            ui.focus(g().Text1);
            g().Text1.onLostFocus = [this, &c, hide] {
                g().log.add("Text1.LostFocus");
                if (hide)
                    c.setVisible(false);
                else
                    c.setEnabled(false);
            };
            // Packs the option digits, the check box value and the list text into one string, so a
            // single comparison shows that no value or choice moved.
            const std::string before = options() + std::to_string(g().chk1.Value()) + g().List1.Text();
            g().log.clear();
            target.act(*this, c);
            EXPECT_EQ(g().log.joined(), "Text1.LostFocus") << what;
            EXPECT_EQ(options() + std::to_string(g().chk1.Value()) + g().List1.Text(), before) << what;
            EXPECT_EQ(g().Text2.SelLength(), 0) << what;
            EXPECT_EQ(desktop.focusedControl(), nullptr) << what;  // a control it cannot hold
            // Puts back a handler that only logs; otherwise the next round's preparation could
            // hide or disable this control again.
            g().Text1.onLostFocus = [this] { g().log.add("Text1.LostFocus"); };
        }
    }
}

TEST_F(ControlsTest, TheUserCannotReachHiddenOrDisabledControls) {
    EXPECT_THROW(ui.click(g().TextHidden), UserActionError);
    EXPECT_THROW(ui.type(g().TextDisabled, "1"), UserActionError);
    // Only the frame is disabled, yet optA is refused: a control counts as out of reach when its
    // container is.
    g().Frame1.setEnabled(false);
    EXPECT_THROW(ui.click(g().optA), UserActionError);
    // The refused actions raise no events, not even a focus move away from the current control.
    EXPECT_EQ(g().log.joined(), "");
}

// ------------------------------------------------------------------------------ drawing
TEST_F(ControlsTest, DrawingSurfaceKeepsWhatWasDrawnAndTellsTheWindowsObservers) {
    struct Count : FormObserver {
        int changes = 0;
        void surfaceChanged(Form&) override { ++changes; }
    } count;
    g().addObserver(&count);
    DrawingSurface& s = g().surface();
    // Traced: the line ends at 300, 400, so "β" is printed there, and y moves on to 620 and x to
    // 0. The empty Print adds no drawing operation but still moves y to 840, where "PA" starts.
    // That leaves three operations and y at 1060.
    fromCode([&s] {
        s.Line(100, 200, 300, 400);
        s.Print("β");  // from the end of the line
        s.Print("");   // a blank line
        s.Print("PA");
    });
    ASSERT_EQ(s.ops().size(), 3u);
    EXPECT_EQ(s.ops()[0].kind, DrawOp::Kind::Line);
    EXPECT_EQ(s.ops()[1].text, "β");
    EXPECT_EQ(s.ops()[1].x1, 300);
    EXPECT_EQ(s.ops()[1].y1, 400);
    EXPECT_EQ(s.ops()[2].x1, 0);
    EXPECT_EQ(s.ops()[2].y1, 400 + 2 * 220);  // 11 pt: 220 twips a line
    EXPECT_EQ(s.CurrentY, 400 + 3 * 220);
    fromCode([&s] { s.Cls(); });
    EXPECT_TRUE(s.ops().empty());
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 0);
    g().removeObserver(&count);
    // Five drawing calls but four notifications, matching the three recorded operations and the
    // Cls.
    EXPECT_EQ(count.changes, 4);
}

TEST_F(ControlsTest, ScrollBarKeepsItsValueInRangeAndRunsChangeOnAChange) {
    class Scrolled : public Form {
    public:
        explicit Scrolled(Desktop& a) : Form(a, FormKind::MdiChild, "Scrolled") {
            // Set before onChange is attached, so setting up the range cannot add to the recorded
            // values.
            bar.setRange(0, 100, 5, 50);
            bar.onChange = [this] { changes.push_back(bar.Value()); };
        }
        ScrollBar bar{*this, "HScroll1", true};
        std::vector<int> changes;
    };
    auto& f = desktop.form<Scrolled>();
    for (int v : {30, 30, 150, -5}) ui.scroll(f.bar, v);
    // Four scrolls record three values: the second 30 is no change, 150 is held at 100 and -5 at
    // 0.
    EXPECT_EQ(f.changes, (std::vector<int>{30, 100, 0}));
}

// ------------------------------------------------------------------------------ observers
TEST_F(ControlsTest, ObserversHearEveryRealPropertyChange) {
    // One object listens both to a single control and to the whole window. The two overloads
    // differ in their parameters, and the "form/" prefix tells in the result which way a change
    // was heard.
    struct Recorder : ControlObserver, FormObserver {
        std::vector<std::string> heard;
        void controlChanged(Control& c, Prop p) override { heard.push_back(c.name() + ":" + std::to_string(int(p))); }
        void controlChanged(Form&, Control& c, Prop p) override {
            heard.push_back("form/" + c.name() + ":" + std::to_string(int(p)));
        }
    } rec;
    g().Text1.addObserver(&rec);
    g().addObserver(&rec);
    // Of four assignments two are heard: the second border style repeats the first, and "label" is
    // the caption already in place. The box's change arrives twice, first at its own observer and
    // then at the window's, while Label1 is watched only through the window.
    fromCode([this] {
        g().Text1.setBorderStyle(0);
        g().Text1.setBorderStyle(0);
        g().Label1.setCaption("label");
        g().Label1.setCaption("new");
    });
    g().Text1.removeObserver(&rec);
    g().removeObserver(&rec);
    std::vector<std::string> expected = {"Text1:" + std::to_string(int(Prop::BorderStyle)),
                                         "form/Text1:" + std::to_string(int(Prop::BorderStyle)),
                                         "form/Label1:" + std::to_string(int(Prop::Caption))};
    // The code button's own focus change is not a property change of these controls.
    EXPECT_EQ(rec.heard, expected);
}

// A window finds its own controls by name however its controls came and went, also beside
// other windows of its class whose controls differ (the same number of them, other names).
TEST_F(ControlsTest, EveryWindowFindsItsOwnControlsByName) {
    struct Named : Form {
        explicit Named(Desktop& d) : Form(d, FormKind::Dialog, "Named") {}
        Label a{*this, "a"};
        TextBox b{*this, "b"};
        // Holding the labels by pointer keeps their addresses fixed when the vector grows, so
        // references returned by add stay valid. Declared last, it is destroyed before a and b.
        std::vector<std::unique_ptr<Label>> more;
        Label& add(const char* name) { return *more.emplace_back(std::make_unique<Label>(*this, name)); }
    };
    auto first = std::make_unique<Named>(desktop);
    auto second = std::make_unique<Named>(desktop);
    EXPECT_EQ(first->control("a"), &first->a);
    EXPECT_EQ(first->control("b"), &first->b);
    EXPECT_EQ(second->control("b"), &second->b);
    EXPECT_EQ(second->control("c"), nullptr);
    // Both windows now have three controls that differ only in the last name, so a lookup shared
    // by class and number of controls would give a wrong answer.
    Label& c = second->add("c");
    Label& x = first->add("x");
    EXPECT_EQ(second->control("c"), &c);
    EXPECT_EQ(first->control("c"), nullptr);
    EXPECT_EQ(first->control("x"), &x);
    Named third(desktop);
    Label& thirdC = third.add("c");  // as many controls as the first, one other name
    EXPECT_EQ(third.control("c"), &thirdC);
    EXPECT_EQ(third.control("x"), nullptr);
    EXPECT_EQ(third.control("a"), &third.a);
    second->add("a");  // two of one name: the first made is found
    EXPECT_EQ(second->control("a"), &second->a);
    // Destroys the added "c" and the second "a" together. The name "a" must still lead to the
    // member, which was made first and is still there.
    second->more.clear();
    EXPECT_EQ(second->control("c"), nullptr);
    EXPECT_EQ(second->control("a"), &second->a);
    // With this window gone, a new one of the same class must find its own "a" and nothing under
    // the "x" that only the old one had.
    first.reset();
    Named fourth(desktop);
    EXPECT_EQ(fourth.control("a"), &fourth.a);
    EXPECT_EQ(fourth.control("x"), nullptr);
}

// A window's controls made in a loop stand in creation order where they were made, beyond one
// block of memory too, and go newest first, leaving the window's other controls.
TEST_F(ControlsTest, ControlsMadeInALoopStayPutAndGoNewestFirst) {
    // Static because a local class cannot use the automatic variables of its function, and the
    // destructor below has to write here. It outlives a run of the test, hence the clear before
    // use.
    static std::vector<std::string> gone;
    struct Noted : Label {
        using Label::Label;
        // The Label part still exists while this body runs, so the name can still be read.
        ~Noted() override { gone.push_back(name()); }
    };
    struct Window : Form {
        explicit Window(Desktop& d) : Form(d, FormKind::Dialog, "Window") {}
        Label first{*this, "first"};
    } w(desktop);
    gone.clear();
    {
        // The inner scope ends the block before the window, so the order of destruction and the
        // window's remaining controls can be checked while the window is alive.
        ControlBlock<Noted> block;
        std::vector<const Noted*> made;
        // Keeps the address each control had when it was made. Comparing them after all 70 exist
        // shows that later additions moved none of them.
        for (int i = 1; i <= 70; ++i) made.push_back(&block.add(w, numberedName("L", i)));
        ASSERT_EQ(block.size(), 70u);
        ASSERT_EQ(w.controls().size(), 71u);
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(block[i], made[i]);
            // Offset by one, because the member "first" registered before the loop and stands at
            // index 0; that is also why the window counts 71.
            EXPECT_EQ(w.controls()[i + 1], made[i]);
            EXPECT_EQ(made[i]->name(), "L" + std::to_string(i + 1));
        }
        EXPECT_EQ(w.control("L70"), made.back());
    }
    ASSERT_EQ(gone.size(), 70u);
    EXPECT_EQ(gone.front(), "L70");
    EXPECT_EQ(gone.back(), "L1");
    // The window has dropped all 70 from its list and keeps its own label, and a removed name is
    // no longer found.
    EXPECT_EQ(w.controls(), std::vector<Control*>{&w.first});
    EXPECT_EQ(w.control("L1"), nullptr);
}

}  // namespace
}  // namespace didu::testing
