// "突起の計算" on the dimensions window: the wall calculation, the guide values, the sketch and
// the key dialog of the route; "計算" with its checks, キャンセル; what a key box takes away.
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shear_key_fixture.h"

namespace didu::testing {
namespace {

class KeyFlowTest : public ShearKeyTest {
protected:
    void SetUp() override {
        ShearKeyTest::SetUp();
        conditions();
        wall();
        ui.click(f4().opt6);
        trace.clear();
    }

    void expectBoxError(const std::string& message) {
        script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    }

    // Row G of the section window filled as a passed stress check leaves it, with the
    // drawing button and the single-bar box enabled.
    void sectionRowGFilled() {
        Desktop::EventScope scope(app.desktop());
        Form7& s = app.Form7();
        // The state is placed, not computed: the pick's own calculation is kept out. The list
        // holds the 21 designations from its loading; "  D13" is the third.
        auto pick = std::move(s.Combo7.onClick);
        s.Combo7.onClick = nullptr;
        s.Combo7.setListIndex(2);
        s.Combo7.onClick = std::move(pick);
        s.Label34.setCaption("250");
        s.Text_t1.setText("200");
        for (Label* l : {&s.lbl_t1, &s.lbl_t2, &s.lbl_t3, &s.lbl_t4}) l->setCaption("x");
        s.cmd7.setEnabled(true);
        s.chk1.setEnabled(true);
        app.vars().ResultsValid = 1;
    }

    std::string sectionRowG() {
        Form7& s = app.Form7();
        std::string r = std::to_string(s.Combo7.ListIndex()) + "|" + s.Combo7.Text() + "|" + s.Label34.Caption() + "|" +
                        s.Text_t1.Text();
        for (Label* l : {&s.lbl_t1, &s.lbl_t2, &s.lbl_t3, &s.lbl_t4}) r += "|" + l->Caption();
        r += s.cmd7.Enabled() ? "|cmd7" : "|-";
        r += s.chk1.Enabled() ? "|chk1" : "|-";
        return r;
    }

    // The panel as "caption/shown" for labels 26 to 52.
    std::string panel() {
        Form4& d = f4();
        std::string s;
        for (Label* l : {&d.Label26, &d.Label27, &d.Label28, &d.Label30, &d.Label31, &d.Label32, &d.Label33,
                         &d.Label34, &d.Label35, &d.Label36, &d.Label38, &d.Label39, &d.Label40, &d.Label46,
                         &d.Label47, &d.Label48, &d.Label49, &d.Label50, &d.Label51, &d.Label52})
            s += l->name().substr(5) + "=" + l->Caption() + (l->Visible() ? "" : "(h)") + " ";
        return s;
    }
};

const char* kShownPanel =
    "26=x 27=x 28=x 30=x 31=x 32=x 33=x 34=x 35=x 36=x 38=x 39=x 40=x 46=x 47=x 48=x 49=x 50=x 51=x 52=x ";
// The sliding rows emptied and "突起の無い状態で" hidden; overturning and bearing stay.
const char* kSlidingGone =
    "26=x 27=x 28=x 30=x 31=x 32=x 33=x 34=x 35=x 36=x 38= 39= 40= 46= 47= 48= 49=x(h) 50=x 51=x 52=x ";
const char* kRowGFilled = "2|  D13|250|200|x|x|x|x|cmd7|chk1";
const char* kRowGEmpty = "-1||||||||-|-";

TEST_F(KeyFlowTest, GuideValuesSketchAndAModalDialog) {
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        EXPECT_EQ(app.desktop().modalDialog(), &d);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.lbl1.Caption(), "2.850");
        EXPECT_EQ(d.lbl2.Caption(), "0.285");
        EXPECT_EQ(d.lbl3.Caption(), "0.427");
        EXPECT_EQ(d.lbl4.Caption(), "0.950");
        EXPECT_EQ(d.lbl5.Caption(), "1.900");
        // e 0.1969 of B 2.85: inside the middle third, on the toe side
        ASSERT_EQ(d.surface().ops().size(), 12u);
        EXPECT_EQ(d.surface().ops()[0].x2, 1560);
        EXPECT_EQ(d.surface().ops()[0].y2, 4000);
        EXPECT_EQ(focused(), "Form19.cmd2");  // first in the tab order
        ui.click(d.cmd2);
    });
    EXPECT_FALSE(app.Form19().Visible());
    EXPECT_EQ(Format(app.vars().B, "0.000"), "2.850");
    EXPECT_EQ(Format(app.vars().e, "0.0000"), "0.1969");
    EXPECT_EQ(trace, "");  // the calculation alone withdraws nothing
}

// Each opening clears the dialog and draws the figure of the wall as it is now.
TEST_F(KeyFlowTest, EachOpeningShowsOneFigure) {
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        ui.type(d.txt1, "0.4\r0.3\r1.3");
        ui.click(d.cmd2);
    });
    const std::size_t once = app.Form19().surface().ops().size();
    ui.type(f4().Text12, "0.8");  // a shorter heel: B 1.85, the resultant now beyond the third
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        EXPECT_EQ(d.lbl1.Caption(), "1.850");
        EXPECT_EQ(d.txt1.Text(), "0.4");  // the boxes keep their values
        EXPECT_EQ(d.txt2.Text(), "1.3");
        EXPECT_EQ(d.txt3.Text(), "0.3");
        // a triangle this time, alone on the surface
        const auto& ops = d.surface().ops();
        ASSERT_EQ(ops.size(), 11u);
        EXPECT_EQ(ops[1].x2, 3400);
        ui.click(d.cmd2);
    });
    EXPECT_EQ(once, 12u);
    ui.type(f4().Text12, "1.8");
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        EXPECT_EQ(d.surface().ops().size(), once);
        ui.close(d);  // the close box is キャンセル
    });
    EXPECT_TRUE(app.desktop().isLoaded<Form19>());
}

// The road-earthwork route, chosen only by a program step, opens Form26 with its own sketch.
TEST_F(KeyFlowTest, RoadRouteOpensForm26) {
    roadRoute();
    keyDialog("Form26", [&](ShearKeyDialog& d) {
        EXPECT_EQ(d.lbl1.Caption(), "2.850");
        EXPECT_EQ(d.lbl4.Caption(), "0.950");
        const auto& ops = d.surface().ops();
        EXPECT_EQ(ops.size(), 10u);  // no ordinate at the start of the zone L
        EXPECT_EQ(ops[4].text, "σ1");
        EXPECT_EQ(ops[4].x1, 1200);
        EXPECT_EQ(focused(), "Form26.txt1");
        ui.type(d.txt1, "0.4\r0.3\r1.3\r");
        EXPECT_EQ(focused(), "Form26.cmd1");
        ui.click(d.cmd1);
    });
    EXPECT_FALSE(app.desktop().isLoaded<Form19>());
    EXPECT_EQ(focused(), "Form4.cmd2");
    ASSERT_FALSE(f4().DANMEM_1());
    EXPECT_EQ(Format(app.vars().H0, "0.0"), "0.4");
    EXPECT_EQ(Format(app.vars().B1, "0.0"), "1.3");
    EXPECT_EQ(Format(app.vars().D_Tokki, "0.0"), "0.3");
    EXPECT_EQ(Format(app.vars().F_Tokki, "0.000"), Format(app.vars().Hk / app.vars().SumH, "0.000"));
}

// Enter: height → width → position → "計算", each box reached with its text selected; the
// button is not pressed.
TEST_F(KeyFlowTest, EnterChain) {
    for (bool road : {false, true}) {
        SCOPED_TRACE(road ? "Form26" : "Form19");
        if (road) roadRoute();
        keyDialog(road ? "Form26" : "Form19", [&](ShearKeyDialog& d) {
            d.txt2.setText("1.3");
            d.txt3.setText("0.3");
            ui.type(d.txt1, "0.4\r");
            EXPECT_EQ(focused(), d.name() + ".txt3");
            EXPECT_EQ(d.txt3.SelLength(), 3);
            ui.keys("\r");
            EXPECT_EQ(focused(), d.name() + ".txt2");
            EXPECT_EQ(d.txt2.SelLength(), 3);
            ui.keys("\r");
            EXPECT_EQ(focused(), d.name() + ".cmd1");
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(d.txt1.Text(), "0.4");  // Enter typed nothing
            ui.doubleClick(d.txt1);
            EXPECT_EQ(d.txt1.SelStart(), 3);  // from position 10, clamped to the text
            ui.click(d.cmd2);
        });
    }
}

// "計算": empty boxes in the order height, position, width; then a height or width that reads
// 0 or less. The dialog stays, the focus goes into the box with the caret at its start.
TEST_F(KeyFlowTest, CalculateChecksInOrder) {
    struct Row {
        const char* h0;
        const char* b1;
        const char* d;
        const char* message;  // nullptr: accepted
        const char* box;
    };
    const Row rows[] = {
        {"", "", "", "突起の高さを入力してください。", "txt1"},
        {"", "1.3", "0.3", "突起の高さを入力してください。", "txt1"},
        {"0.4", "", "", "突起の位置を入力してください。", "txt2"},
        {"0", "", "0.3", "突起の位置を入力してください。", "txt2"},
        {"0.4", "1.3", "", "突起の巾を入力してください。", "txt3"},
        {"0", "1.3", "0.3", "突起の高さを入力してください。", "txt1"},
        {"-0.4", "1.3", "0.3", "突起の高さを入力してください。", "txt1"},
        {"abc", "1.3", "0.3", "突起の高さを入力してください。", "txt1"},
        {"0", "1.3", "0", "突起の高さを入力してください。", "txt1"},
        {"0.4", "1.3", "0", "突起の巾を入力してください。", "txt3"},
        {"0.4", "1.3", "-1", "突起の巾を入力してください。", "txt3"},
        {"0.4", "0", "0.3", nullptr, nullptr},  // a key at the toe end is a position
    };
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.h0) + "|" + r.b1 + "|" + r.d);
            d.txt1.setText(r.h0);
            d.txt2.setText(r.b1);
            d.txt3.setText(r.d);
            ui.focus(d.cmd2);
            if (r.message) expectBoxError(r.message);
            ui.click(d.cmd1);
            if (!r.message) break;
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(focused(), std::string("Form19.") + r.box);
            const TextBox& box = *static_cast<const TextBox*>(d.control(r.box));
            EXPECT_EQ(box.SelStart(), 0);
            EXPECT_EQ(box.SelLength(), 0);
        }
    });
    EXPECT_FALSE(app.Form19().Visible());
    EXPECT_EQ(focused(), "Form4.cmd2");
}

// "計算" with the boxes filled: the sliding rows go, the rest of the panel, F_Katsudou, the
// toolbar and the section window stay; the dialog hides and the focus is on "< 設計条件".
TEST_F(KeyFlowTest, CalculateEmptiesTheSlidingRowsOnly) {
    sectionRowGFilled();
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        d.txt1.setText("0.4");
        d.txt2.setText("1.3");
        d.txt3.setText("0.3");
        {
            Desktop::EventScope scope(app.desktop());
            resultsShown();
        }
        EXPECT_EQ(panel(), kShownPanel);
        ui.focus(d.cmd1);
        ui.keys("\r");  // Enter on the button presses it
    });
    EXPECT_EQ(panel(), kSlidingGone);
    EXPECT_EQ(app.vars().F_Katsudou, 2.0);
    EXPECT_EQ(toolbar(), "356");
    EXPECT_EQ(sectionRowG(), kRowGFilled);
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(focused(), "Form4.cmd2");
    EXPECT_EQ(app.vars().H0, 0.0);  // nothing computed here: the next check reads the boxes
    ASSERT_FALSE(f4().DANMEM_1());
    EXPECT_EQ(Format(app.vars().H0, "0.0"), "0.4");
}

// キャンセル hides the dialog and nothing else; what was typed counts from the next
// calculation.
TEST_F(KeyFlowTest, CancelKeepsWhatWasTyped) {
    resultsShown();
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        d.txt1.setText("0.4");
        d.txt2.setText("1.3");
        d.txt3.setText("0.3");
        ui.click(d.cmd2);
    });
    EXPECT_EQ(panel(), kShownPanel);
    EXPECT_EQ(focused(), "Form4.cmd5");  // back where the user was
    ASSERT_FALSE(f4().DANMEM_1());
    EXPECT_EQ(Format(app.vars().H0, "0.0"), "0.4");
    EXPECT_EQ(Format(app.vars().F_Tokki, "0.0000"), "2.8407");
}

// A click into a key box, or any edit of one but Enter, takes away what the old key gave:
// the sliding rows and the key row of the section window (hidden or not), whose drawing
// button and single-bar box are disabled. F_Katsudou, ResultsValid and the toolbar stay.
TEST_F(KeyFlowTest, KeyBoxesTakeAwayTheOldKeysResults) {
    struct Row {
        const char* action;
        std::function<void(ShearKeyDialog&)> act;
        bool takesAway;
    };
    const Row rows[] = {
        {"click txt1", [&](ShearKeyDialog& d) { ui.click(d.txt1); }, true},
        {"click txt2", [&](ShearKeyDialog& d) { ui.click(d.txt2); }, true},
        {"click txt3", [&](ShearKeyDialog& d) { ui.click(d.txt3); }, true},
        {"double click txt2", [&](ShearKeyDialog& d) { ui.doubleClick(d.txt2); }, true},
        {"a digit", [&](ShearKeyDialog& d) { ui.focus(d.txt1); ui.keys("5"); }, true},
        {"Backspace", [&](ShearKeyDialog& d) { ui.focus(d.txt3); ui.keys("\b"); }, true},
        {"Delete", [&](ShearKeyDialog& d) { ui.focus(d.txt2); ui.select(d.txt2, 0, 1); ui.pressDelete(); }, true},
        {"paste", [&](ShearKeyDialog& d) { ui.paste(d.txt1, "0.5"); }, true},
        {"cut", [&](ShearKeyDialog& d) { ui.focus(d.txt3); ui.select(d.txt3, 0, 1); ui.cut(d.txt3); }, true},
        {"Tab into a box", [&](ShearKeyDialog& d) { ui.focus(d.txt2); }, false},
        {"Enter", [&](ShearKeyDialog& d) { ui.focus(d.txt1); ui.keys("\r"); }, false},
    };
    for (bool road : {false, true}) {
        if (road) roadRoute();
        keyDialog(road ? "Form26" : "Form19", [&](ShearKeyDialog& d) {
            for (const Row& r : rows) {
                SCOPED_TRACE(d.name() + ": " + r.action);
                d.txt1.setText("0.4");
                d.txt2.setText("1.3");
                d.txt3.setText("0.3");
                ui.focus(d.cmd2);
                {
                    Desktop::EventScope scope(app.desktop());
                    resultsShown();
                }
                sectionRowGFilled();
                r.act(d);
                EXPECT_EQ(panel(), r.takesAway ? kSlidingGone : kShownPanel);
                EXPECT_EQ(sectionRowG(), r.takesAway ? kRowGEmpty : kRowGFilled);
                EXPECT_EQ(app.vars().F_Katsudou, 2.0);
                EXPECT_EQ(app.vars().ResultsValid, 1);
                EXPECT_EQ(toolbar(), "356");
                EXPECT_EQ(trace, "");
            }
            // A click selects the clicked box's own text.
            ui.click(d.txt2);
            EXPECT_EQ(d.txt2.SelLength(), static_cast<int>(d.txt2.Text().size()));
            EXPECT_EQ(focused(), d.name() + ".txt2");
            ui.click(d.cmd2);
        });
    }
    EXPECT_FALSE(app.Form7().Visible());
}

// A section window that does not exist has its key row empty already; a key box does not
// create it (a child window would show as it is created).
TEST_F(KeyFlowTest, KeyBoxLeavesAMissingSectionWindowAlone) {
    {
        Desktop::EventScope scope(app.desktop());
        app.desktop().unload<Form7>();
    }
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        ui.click(d.txt1);
        ui.keys("0.4");
        EXPECT_FALSE(app.desktop().isLoaded<Form7>());
        EXPECT_FALSE(f4().Label49.Visible());
        ui.click(d.cmd2);
    });
    EXPECT_FALSE(app.desktop().isLoaded<Form7>());
}

// A wall the calculation cannot take: its message names the inputs, no dialog opens.
TEST_F(KeyFlowTest, FaultOfTheWallCalculationOpensNoDialog) {
    Form4& d = f4();
    resultsShown();
    ui.type(d.Text11, "0");
    ui.type(d.Text12, "0");
    ui.type(d.Text13, "0");
    ui.type(d.Text16, "0");  // no haunch without a heel
    ui.type(d.Text17, "0");
    resultsShown();
    script().expectMsgBox({"「たて壁下端厚」は0より大きい値を入力してください。", MsgButtons::OK, MsgIcon::None, 2,
                           "エラーメッセージ"},
                          MsgAnswer::OK);
    ui.click(d.cmd5);
    EXPECT_FALSE(app.desktop().isLoaded<Form19>());
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(app.vars().F_Katsudou, 0.0);
    EXPECT_EQ(toolbar(), "---");
}

}  // namespace
}  // namespace didu::testing
