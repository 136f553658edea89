// The eighteen input boxes: the Enter chain, the couplings on losing the focus, the
// front-soil frame, and which input withdraws which result.
#include <functional>

#include "dimensions_fixture.h"

namespace didu::testing {
namespace {

// Drives the text boxes of Form4 with simulated keys, clicks and focus moves, then compares the
// focus, the texts, the front-soil frame and the invalidation trace with expected values.
// handOver() opens the window by way of the design conditions and clears the trace, so what is
// recorded afterwards comes from the test's own steps. The table tests run their rows on one
// window: a row sets up the state it needs or builds on what the row before it left, so rows
// cannot be reordered freely. Text1 and Text2 stand apart, as input in them withdraws no result.
class DimensionBoxesTest : public DimensionsTest {
protected:
    // The user replaces the box's text (an empty text: the selection deleted).
    void enter(TextBox& box, const std::string& text) {
        // Focus is given without a click, because a click into Text13 also switches the front-soil
        // frame and can clear its options. The replacement relies on the arriving focus selecting
        // the old text: keys overwrite it, Delete removes it whole.
        ui.focus(box);
        if (text.empty())
            ui.pressDelete();
        else
            ui.keys(text);
    }
};

// A user types the whole wall with Enter after each value: the chain takes the values to
// their boxes and ends on "安定性の検討方法".
TEST_F(DimensionBoxesTest, WholeWallTypedAlongTheEnterChain) {
    handOver();
    Form4& d = f4();
    // Seventeen values, each closed by Enter, typed without focusing a box first, so the hand-over
    // must leave the focus in Text1. The toe of 0.5 keeps Text9 and Text19 in the chain; Text15
    // gets no value because the fence is not ticked.
    ui.keys("2\rA\r2.5\r0.6\r0\r0.2\r0\r0.35\r1.6\r0.35\r0.35\r0.5\r0.35\r0\r0\r10\r0\r");
    EXPECT_EQ(focused(), "Form4.cmd4");
    const std::pair<TextBox*, const char*> expected[] = {
        {&d.Text1, "2"},    {&d.Text2, "A"},     {&d.Text3, "2.5"},   {&d.Text4, "0.6"},   {&d.Text5, "0"},
        {&d.Text10, "0.2"}, {&d.Text14, "0"},    {&d.Text11, "0.35"}, {&d.Text12, "1.6"},  {&d.Text6, "0.35"},
        {&d.Text7, "0.35"}, {&d.Text13, "0.5"},  {&d.Text9, "0.35"},  {&d.Text16, "0"},    {&d.Text17, "0"},
        {&d.Text18, "10"},  {&d.Text19, "0"},
    };
    for (const auto& [box, text] : expected) EXPECT_EQ(box->Text(), text) << box->name();
    EXPECT_TRUE(d.Frame2.Visible());  // the toe showed the front-soil choice on leaving
    // Without a toe the chain skips the toe-end thickness and the front surcharge.
    ui.type(d.Text13, "0\r");
    EXPECT_EQ(focused(), "Form4.Text16");
    // Nothing was typed here: the 0.35 from the first pass became "0" when Text13 lost the focus.
    EXPECT_EQ(d.Text9.Text(), "0");
    EXPECT_FALSE(d.Frame2.Visible());
    // The same "10" led on to Text19 in the first pass; with the toe now "0" the chain ends here.
    ui.type(d.Text18, "10\r");
    EXPECT_EQ(focused(), "Form4.cmd4");
}

TEST_F(DimensionBoxesTest, EnterChain) {
    handOver();
    Form4& d = f4();
    struct Row {
        TextBox* box;
        const char* toe;    // text of Text13 before the Enter
        bool fence;         // the fence ticked (height box shown)
        const char* to;
    };
    // Two conditions branch the chain. The toe's text is compared as text: "" and "0" mean no toe,
    // while "0.0" still leads to Text9. A ticked fence puts Text15 between Text17 and Text18.
    const Row rows[] = {
        {&d.Text1, "", false, "Form4.Text2"},     {&d.Text2, "", false, "Form4.Text3"},
        {&d.Text3, "", false, "Form4.Text4"},     {&d.Text4, "", false, "Form4.Text5"},
        {&d.Text5, "", false, "Form4.Text10"},    {&d.Text10, "", false, "Form4.Text14"},
        {&d.Text14, "", false, "Form4.Text11"},   {&d.Text11, "", false, "Form4.Text12"},
        {&d.Text12, "", false, "Form4.Text6"},    {&d.Text6, "", false, "Form4.Text7"},
        {&d.Text7, "", false, "Form4.Text13"},    {&d.Text13, "0.5", false, "Form4.Text9"},
        {&d.Text13, "", false, "Form4.Text16"},   {&d.Text13, "0", false, "Form4.Text16"},
        {&d.Text13, "0.0", false, "Form4.Text9"}, {&d.Text9, "0.5", false, "Form4.Text16"},
        {&d.Text16, "", false, "Form4.Text17"},   {&d.Text17, "", false, "Form4.Text18"},
        {&d.Text17, "", true, "Form4.Text15"},    {&d.Text15, "", true, "Form4.Text18"},
        {&d.Text18, "0.5", false, "Form4.Text19"}, {&d.Text18, "", false, "Form4.cmd4"},
        {&d.Text18, "0", true, "Form4.cmd4"},     {&d.Text19, "0.5", false, "Form4.cmd4"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box->name() + " toe '" + r.toe + "'" + (r.fence ? " fence" : ""));
        // The tick carries over from row to row, so it is clicked only when it differs. This comes
        // before the texts are set, because unticking empties Text15.
        if ((d.chk_F.Value() == 1) != r.fence) ui.click(d.chk_F);
        d.Text13.setText(r.toe);
        // A text that is neither empty nor "0" keeps the couplings on losing the focus from
        // changing a partner, and gives the arriving box four characters to select.
        for (TextBox* b : d.dimensionBoxes())
            if (b != &d.Text13) b->setText("1.25");
        ui.focus(*r.box);
        trace.clear();
        ui.keys("\r");
        EXPECT_EQ(focused(), r.to);
        EXPECT_EQ(r.box->Text(), r.box == &d.Text13 ? std::string(r.toe) : "1.25");  // Enter typed nothing
        // When the chain ends on cmd4 the cast gives null and the selection is not checked. size()
        // counts bytes, which equals the character count here because the texts are plain ASCII.
        if (auto* t = dynamic_cast<TextBox*>(app.focusedControl())) {
            EXPECT_EQ(t->SelStart(), 0);
            EXPECT_EQ(t->SelLength(), static_cast<int>(t->Text().size()));
        }
        // Enter counts as a key, so it withdraws the results even though the text stays the same.
        const bool feeds = r.box != &d.Text1 && r.box != &d.Text2;
        EXPECT_EQ(trace, feeds ? kTrio : "");
    }
}

// Leaving a heel, toe or haunch box couples its partner; the coupling raises no key and so
// invalidates nothing.
TEST_F(DimensionBoxesTest, CouplingsOnLosingTheFocus) {
    handOver();
    Form4& d = f4();
    struct Row {
        TextBox* box;
        const char* text;
        TextBox* partner;
        const char* partnerAfter;  // from "0.35"
        int frame2;                // -1 unchanged, 0 hidden, 1 shown
    };
    // The couplings compare texts, not numbers: "0.0", " 0" and "00" leave the partner alone. An
    // empty box counts as "0" for the pairs Text12/Text7 and Text13/Text9, but not for
    // Text16/Text17, where only a literal "0" is passed on. Both boxes of the pair Text13/Text9
    // also switch the frame.
    const Row rows[] = {
        {&d.Text12, "", &d.Text7, "0", -1},      {&d.Text12, "0", &d.Text7, "0", -1},
        {&d.Text12, "0.0", &d.Text7, "0.35", -1}, {&d.Text12, " 0", &d.Text7, "0.35", -1},
        {&d.Text12, "1.6", &d.Text7, "0.35", -1}, {&d.Text7, "", &d.Text12, "0", -1},
        {&d.Text7, "0", &d.Text12, "0", -1},      {&d.Text7, "00", &d.Text12, "0.35", -1},
        {&d.Text16, "", &d.Text17, "0.35", -1},   {&d.Text16, "0", &d.Text17, "0", -1},
        {&d.Text16, "0.2", &d.Text17, "0.35", -1}, {&d.Text17, "", &d.Text16, "0.35", -1},
        {&d.Text17, "0", &d.Text16, "0", -1},     {&d.Text13, "", &d.Text9, "0", 0},
        {&d.Text13, "0", &d.Text9, "0", 0},       {&d.Text13, "0.5", &d.Text9, "0.35", 1},
        {&d.Text13, "0.0", &d.Text9, "0.35", 1},  {&d.Text9, "", &d.Text13, "0", 0},
        {&d.Text9, "0", &d.Text13, "0", 0},       {&d.Text9, "0.35", &d.Text13, "0.35", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box->name() + " '" + r.text + "'");
        // For Text13 with "0" the frame starts shown and must end hidden; for "0.5" it starts
        // hidden and must end shown. Rows with -1 start shown and must stay so.
        d.Frame2.setVisible(r.frame2 != 1);  // so that a change shows
        const bool frameBefore = d.Frame2.Visible();
        d.opt3.setValue(true);
        enter(*r.box, r.text);
        r.partner->setText("0.35");
        // Typing has already raised the trio, so the trace is emptied here to leave only what the
        // loss of focus does.
        trace.clear();
        // Text1 is no row's box or partner, so moving there triggers the coupling under test and
        // no other.
        ui.focus(d.Text1);
        EXPECT_EQ(r.box->Text(), r.text);
        EXPECT_EQ(r.partner->Text(), r.partnerAfter);
        EXPECT_EQ(d.Frame2.Visible(), r.frame2 == -1 ? frameBefore : r.frame2 == 1);
        EXPECT_TRUE(d.opt3.Value());  // losing the focus leaves the front-soil choice
        EXPECT_EQ(trace, "");
    }
}

// A click into the toe box: the trio, then the frame by the toe; no toe also clears both
// front-soil options, even with the frame already hidden.
TEST_F(DimensionBoxesTest, ClickIntoTheToeBox) {
    handOver();
    Form4& d = f4();
    d.Text13.setText("0.5");
    d.Frame2.setVisible(false);
    ui.click(d.Text13);
    EXPECT_TRUE(d.Frame2.Visible());
    EXPECT_EQ(trace, kTrio);
    ui.click(d.opt4);
    for (const char* text : {"0", ""}) {
        SCOPED_TRACE(text);
        // The focus leaves Text13 before its text changes. Otherwise the coupling on losing the
        // focus would act on the new text, and the click would no longer be the first to see it.
        ui.focus(d.Text1);
        d.Text13.setText(text);
        // Set by code, not by a click, so that opt4 is chosen again in the second round after the
        // first one cleared it.
        d.opt4.setValue(true);
        d.Frame2.setVisible(false);
        trace.clear();
        ui.click(d.Text13);
        EXPECT_FALSE(d.Frame2.Visible());
        EXPECT_FALSE(d.opt3.Value() || d.opt4.Value());
        EXPECT_EQ(trace, kTrio);  // un-choosing runs no option handler
    }
}

// Which input withdraws what: the panel, F_Katsudou, the toolbar's buttons 3, 5 and 6.
TEST_F(DimensionBoxesTest, InvalidationMatrix) {
    handOver();
    Form4& d = f4();
    struct Row {
        const char* input;
        std::function<void()> prepare;
        std::function<void()> act;
        const char* trace;
        bool keepsFKatsudou;
    };
    auto none = [] {};
    // Some rows lean on their predecessors: "deduction unticked", "fence unticked" and "key 無し"
    // undo the row above them, and "front soil left out" needs the frame that row showed. Ticking
    // the fence is the one check box or option input here that withdraws nothing.
    const Row rows[] = {
        {"click into the chapter number", none, [&] { ui.click(d.Text1); }, "", true},
        {"key in the wall symbol", none, [&] { ui.type(d.Text2, "B"); }, "", true},
        {"Enter in the wall symbol", none, [&] { ui.type(d.Text2, "\r"); }, "", true},
        {"paste into the chapter number", none, [&] { ui.paste(d.Text1, "3"); }, "", true},
        {"Delete in the wall symbol", none, [&] { ui.focus(d.Text2); ui.pressDelete(); }, "", true},
        {"click into a dimension", none, [&] { ui.click(d.Text3); }, kTrio, false},
        {"double click into a dimension", none, [&] { ui.doubleClick(d.Text10); }, kTrio, false},
        {"tab into a dimension", none, [&] { ui.focus(d.Text11); }, "", true},
        {"a digit", none, [&] { ui.type(d.Text4, "5"); }, kTrio, false},
        {"Backspace", none, [&] { ui.type(d.Text5, "\b"); }, kTrio, false},
        {"Enter", none, [&] { ui.type(d.Text18, "\r"); }, kTrio, false},
        {"Delete", none, [&] { ui.focus(d.Text6); ui.pressDelete(); }, kTrio, false},
        {"paste", none, [&] { ui.paste(d.Text12, "1.8"); }, kTrio, false},
        {"cut", none, [&] { ui.focus(d.Text7); ui.cut(d.Text7); }, kTrio, false},
        {"paste into the fence height", [&] { ui.click(d.chk_F); }, [&] { ui.paste(d.Text15, "1"); }, kTrio, false},
        {"deduction ticked", none, [&] { ui.click(d.chk1); }, kTrio, false},
        {"deduction unticked", none, [&] { ui.click(d.chk1); }, kTrio, false},
        {"vertical components counted", none, [&] { ui.click(d.opt1); }, kTrio, false},
        {"vertical components not counted", none, [&] { ui.click(d.opt2); }, kTrio, false},
        {"front soil included", [&] { d.Frame2.setVisible(true); }, [&] { ui.click(d.opt3); }, kTrio, false},
        {"front soil left out", none, [&] { ui.click(d.opt4); }, kTrio, false},
        {"fence ticked", [&] { if (d.chk_F.Value()) ui.click(d.chk_F); }, [&] { ui.click(d.chk_F); }, "", true},
        {"fence unticked", none, [&] { ui.click(d.chk_F); }, kTrio, false},
        {"key 有り", none, [&] { ui.click(d.opt6); }, "K3 H2 H3", true},
        {"key 無し", none, [&] { ui.click(d.opt5); }, "K3 H2 H3", true},
    };
    // Delete, Backspace and cut need something to remove, otherwise there would be no edit to
    // withdraw the results.
    for (TextBox* b : d.dimensionBoxes()) b->setText("1.25");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.input);
        r.prepare();
        // This follows prepare() because preparing may itself withdraw results, as unticking the
        // fence does; the call restores them and clears the trace.
        resultsShown();
        r.act();
        EXPECT_EQ(trace, r.trace);
        const bool invalidates = std::string(r.trace) != "";
        EXPECT_EQ(anyResultShown(), !invalidates);
        // The key options show why this is a column of its own: they run K3 in place of H1, so the
        // panel and the toolbar are cleared while F_Katsudou stays 2.
        EXPECT_EQ(app.vars().F_Katsudou, r.keepsFKatsudou ? 2.0 : 0.0);
        EXPECT_EQ(toolbar(), invalidates ? "---" : "356");
    }
}

// Every box of the family, by click and by key.
TEST_F(DimensionBoxesTest, EveryBoxButChapterAndSymbolInvalidates) {
    handOver();
    Form4& d = f4();
    // The fence is ticked so that Text15 is visible and can be clicked and typed into like the
    // other boxes.
    ui.click(d.chk_F);
    for (TextBox* b : d.dimensionBoxes()) {
        SCOPED_TRACE(b->name());
        const bool feeds = b != &d.Text1 && b != &d.Text2;
        ui.focus(d.cmd3);
        trace.clear();
        ui.click(*b);
        EXPECT_EQ(trace, feeds ? kTrio : "");
        trace.clear();
        ui.keys("7");
        EXPECT_EQ(trace, feeds ? kTrio : "");
        trace.clear();
        ui.pressDelete();  // nothing selected after the key: the caret is at the end
        // The Delete before this removes nothing and must add nothing to the trace. This one
        // removes the selected "7", so exactly one trio is expected from the two presses.
        ui.select(*b, 0, 1);
        ui.pressDelete();
        EXPECT_EQ(trace, feeds ? kTrio : "");
    }
}

TEST_F(DimensionBoxesTest, SelectionOnClickAndDoubleClick) {
    handOver();
    Form4& d = f4();
    d.Text3.setText("2.5");
    ui.click(d.Text3);
    EXPECT_EQ(d.Text3.SelStart(), 0);
    EXPECT_EQ(d.Text3.SelLength(), 3);
    ui.doubleClick(d.Text3);
    // A double click replaces the full selection of the single click. Both cases here fit a start
    // of 10 capped at the text's length: "2.5" has 3 characters, so the caret stands at 3 with
    // nothing selected.
    EXPECT_EQ(d.Text3.SelStart(), 3);
    EXPECT_EQ(d.Text3.SelLength(), 0);
    d.Text2.setText("擁壁ＡＢＣＤ１２３４５６");
    ui.doubleClick(d.Text2);
    // Twelve full-width characters: the start is 10 and the remaining 2 are selected, so positions
    // count characters, not bytes.
    EXPECT_EQ(d.Text2.SelStart(), 10);
    EXPECT_EQ(d.Text2.SelLength(), 2);
}

}  // namespace
}  // namespace didu::testing
