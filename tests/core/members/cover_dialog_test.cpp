// The cover dialog "変更": the boxes of the members that exist, its checks, the covers written
// to the section window and the rows with a bar computed again; the selection and the Enter
// chain of its boxes; ＯＫ hides, キャンセル unloads.
#include "calc/members/form7_cmd_r_location_calculation.h"
#include "model/numbers.h"
#include "section_fixture.h"

namespace didu::testing {
namespace {

constexpr Location kA = Location::A, kB = Location::B, kC = Location::C, kD = Location::D, kE = Location::E;

class CoverDialogTest : public SectionTest {
protected:
    Form22& d() { return app.Form22(); }
    // "変更" with act run inside the dialog.
    void change(std::function<void(Form22&)> act) {
        script().expectModal("Form22", [this, act](Form&) { act(d()); });
        ui.click(f7().cmd6);
    }
    std::string covers() {
        std::string s;
        for (Location loc : kAllLocations) s += f7().row(loc).cover->Caption() + " ";
        return s;
    }
};

TEST_F(CoverDialogTest, TheDialogAndItsBoxes) {
    sectionWindow();
    change([this](Form22& f) {
        EXPECT_TRUE(f.CenterScreen);
        EXPECT_EQ(f.Caption(), "didu");
        // The plain wall has a heel and a toe but no key.
        EXPECT_TRUE(f.text2.Visible() && f.text3.Visible());
        EXPECT_FALSE(f.text4.Visible() || f.Label9.Visible());
        EXPECT_FALSE(f.Label5.Enabled());
        EXPECT_TRUE(f.Label3.Enabled() && f.Label4.Enabled());
        // Gaining the focus selects nothing; a click selects all; a double click starts at 30
        // in the stem box.
        ui.type(f.text1, "1234567890123456789012345678901234");
        ui.type(f.text2, "70");
        ui.focus(f.text1);
        EXPECT_EQ(f.text1.SelLength(), 0);
        ui.click(f.text2);
        EXPECT_EQ(f.text2.SelLength(), 2);
        ui.doubleClick(f.text1);
        EXPECT_EQ(f.text1.SelStart(), 30);
        EXPECT_EQ(f.text1.SelLength(), 4);
        ui.click(f.cmd2);
    });
    EXPECT_FALSE(app.desktop().isLoaded<Form22>());
    // After キャンセル the dialog starts again from empty boxes.
    change([this](Form22& f) {
        EXPECT_EQ(f.text1.Text(), "");
        EXPECT_EQ(f.text2.Text(), "");
        ui.click(f.cmd2);
    });
    EXPECT_EQ(covers(), "60 60 60 60 60 60 60 ");
}

// The boxes of empty members are asked for in order and only when shown; nothing is stored
// until all are there.
TEST_F(CoverDialogTest, EmptyBoxesRefusedInOrder) {
    sectionWindow();
    change([this](Form22& f) {
        expectCheckError("たて壁のかぶり厚さを入力してください。");
        ui.click(f.cmd1);
        EXPECT_EQ(focused(), "Form22.text1");
        ui.keys("50");
        ui.type(f.text2, "70");
        expectCheckError("つま先版のかぶり厚さを入力してください。");
        ui.click(f.cmd1);
        EXPECT_EQ(focused(), "Form22.text3");
        EXPECT_EQ(f.text3.SelStart(), 0);
        EXPECT_EQ(covers(), "60 60 60 60 60 60 60 ");
        ui.keys("70");
        ui.click(f.cmd1);  // the key box is hidden: not asked for
    });
    EXPECT_EQ(covers(), "50 50 70 70 70 70 60 ");
    EXPECT_FALSE(d().Visible());
    EXPECT_TRUE(app.desktop().isLoaded<Form22>());
    // Shown again with the entries of the last ＯＫ.
    change([this](Form22& f) {
        EXPECT_EQ(f.text1.Text(), "50");
        EXPECT_EQ(f.text3.Text(), "70");
        ui.click(f.cmd2);
    });
}

// A cover below 0 would put the bar outside the concrete: ＯＫ refuses it with the focus in
// its box and stores nothing; 0 and covers below 40 mm are the designer's and are taken.
TEST_F(CoverDialogTest, NegativeCoversRefusedZeroAndThinCoversTaken) {
    sectionWindow();
    pickBar(kA, 4);
    const std::string computedA = f7().Label28.Caption();
    ASSERT_FALSE(computedA.empty());
    change([this](Form22& f) {
        ui.type(f.text1, "-60\r70\r70");
        expectCheckError("たて壁のかぶり厚さは0以上の値を入力してください。");
        ui.click(f.cmd1);
        EXPECT_EQ(focused(), "Form22.text1");
        EXPECT_EQ(f.text1.SelStart(), 0);
        EXPECT_EQ(f.text1.SelLength(), 0);
        EXPECT_TRUE(f.Visible());
        // A click selects the whole text, which the keys replace.
        ui.click(f.text1);
        ui.keys("60");
        ui.click(f.text3);
        ui.keys("-0.5");
        expectCheckError("つま先版のかぶり厚さは0以上の値を入力してください。");
        ui.click(f.cmd1);
        EXPECT_EQ(focused(), "Form22.text3");
        ui.click(f.text1);
        ui.keys("0");
        ui.click(f.text3);
        ui.keys("30");
        ui.click(f.cmd1);
    });
    EXPECT_FALSE(d().Visible());
    EXPECT_EQ(covers(), "0 0 70 70 30 30 60 ");
    EXPECT_EQ(app.vars().Kaburi_A, 0.0f);
    // Row A computed again with the cover 0: a deeper section, a wider spacing.
    EXPECT_FALSE(f7().Label28.Caption().empty());
    EXPECT_GE(Val(f7().Label28.Caption()), Val(computedA));
}

// Covers 50 / 70 / 70 / 60: the labels change and the rows with a bar are computed again
// with the new covers, their stresses emptied; rows without a bar stay empty.
TEST_F(CoverDialogTest, ConfirmedCoversRecomputeTheRowsWithABar) {
    sectionWindow();
    Form7& f = f7();
    pickBar(kA, 4);
    pickBar(kC, 6);
    f.lbl1.setCaption("3.000");
    f.lbl3.setCaption("3.000");
    change([this](Form22& b) {
        ui.type(b.text1, "50\r70\r70");
        EXPECT_EQ(b.text1.Text() + " " + b.text2.Text() + " " + b.text3.Text(), "50 70 70");
        ui.click(b.cmd1);
    });
    EXPECT_EQ(covers(), "50 50 70 70 70 70 60 ");
    DesignVariables ref = app.vars();
    SectionInput in = normalInput("0.35");
    in.row(kA) = {4, "50", ""};
    in.row(kC) = {6, "70", ""};
    EXPECT_EQ(f.Label28.Caption(), calculateLocation(ref, in, kA).computedSpacingText);
    EXPECT_EQ(f.Label30.Caption(), calculateLocation(ref, in, kC).computedSpacingText);
    EXPECT_EQ(app.vars().Kaburi_A, 50.0f);
    EXPECT_EQ(app.vars().Kaburi_C, 70.0f);
    EXPECT_EQ(f.lbl1.Caption(), "");
    EXPECT_EQ(f.lbl3.Caption(), "");
    for (Location loc : {kB, kD, kE}) EXPECT_EQ(f.row(loc).computed->Caption(), "");

    // The whole window checked, then other covers: every row is computed again and its
    // stresses go.
    for (Location loc : {kB, kD, kE}) pickBar(loc, 4);
    for (Location loc : {kA, kB, kC, kD, kE}) typeSpacing(loc, f.row(loc).computed->Caption());
    ui.click(f.cmd1);
    ASSERT_EQ(rowsState(), "FFFFF--");
    change([this](Form22& b) {
        ui.click(b.text1);  // gaining the focus alone would leave "50" in the box
        ui.keys("60");
        ui.click(b.cmd1);
    });
    EXPECT_EQ(rowsState(), "bbbbb--");
    EXPECT_EQ(covers(), "60 60 70 70 70 70 60 ");
}

// With no coefficient the covers are stored and nothing runs (a run would ask for it).
TEST_F(CoverDialogTest, NothingRunsWithoutACoefficient) {
    sectionWindow();
    Form7& f = f7();
    ui.click(f.Text7);
    ui.pressDelete();
    {
        // A bar placed on row G, which a key in the coefficient box leaves.
        Desktop::EventScope scope(app.desktop());
        auto pick = std::move(f.Combo7.onClick);
        f.Combo7.onClick = nullptr;
        f.Combo7.setListIndex(4);
        f.Combo7.onClick = std::move(pick);
    }
    app.vars().H0 = 0.5f;
    change([this](Form22& b) {
        ui.type(b.text1, "45\r55\r65\r75");
        ui.click(b.cmd1);
    });
    EXPECT_EQ(covers(), "45 45 55 55 65 65 75 ");
    EXPECT_EQ(f.Label34.Caption(), "");
    EXPECT_EQ(f.Combo7.Text(), "  D16");
}

// The boxes follow the members each time the dialog opens; a cover whose box is hidden is
// kept; Enter skips hidden boxes.
TEST_F(CoverDialogTest, BoxesFollowTheMembersOfTheWall) {
    sectionWindow();
    change([this](Form22& b) {
        ui.type(b.text1, "50\r");
        EXPECT_EQ(focused(), "Form22.text2");
        ui.keys("80\r");
        EXPECT_EQ(focused(), "Form22.text3");
        ui.keys("90\r");
        EXPECT_EQ(focused(), "Form22.cmd1");
        ui.click(b.cmd1);
    });
    ASSERT_EQ(covers(), "50 50 80 80 90 90 60 ");
    f7().lbl_r3.setCaption("65");  // a heel cover the hidden box does not hold

    struct Case {
        Single heel, toe, key;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {0, 0.5f, 0, "text1", "Form22.text3"}, {0, 0, 0.5f, "text1", "Form22.text4"},
        {0, 0, 0, "text1", "Form22.cmd1"},     {1.6f, 0, 0.5f, "text2", "Form22.text4"},
        {1.6f, 0, 0, "text2", "Form22.cmd1"},  {1.6f, 0.5f, 0, "text3", "Form22.cmd1"},
        {1.6f, 0.5f, 0.5f, "text4", "Form22.cmd1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        app.vars().B_Kakato = c.heel;
        app.vars().B0 = c.toe;
        app.vars().H0 = c.key;
        change([this, &c](Form22& b) {
            EXPECT_EQ(b.text2.Visible(), c.heel != 0);
            EXPECT_EQ(b.Label3.Enabled(), c.heel != 0);
            EXPECT_EQ(b.text3.Visible(), c.toe != 0);
            EXPECT_EQ(b.text4.Visible(), c.key != 0);
            EXPECT_EQ(b.Label9.Visible(), c.key != 0);
            TextBox& from = std::string(c.from) == "text1"   ? b.text1
                            : std::string(c.from) == "text2" ? b.text2
                            : std::string(c.from) == "text3" ? b.text3
                                                             : b.text4;
            from.setText(from.Text().empty() ? "60" : from.Text());
            ui.type(from, "\r");
            EXPECT_EQ(focused(), c.to);
            if (b.text4.Visible() && b.text4.Text().empty()) b.text4.setText("60");
            ui.click(b.cmd1);
        });
        EXPECT_EQ(f7().lbl_r3.Caption(), c.heel != 0 ? "80" : "65");
    }
}

}  // namespace
}  // namespace didu::testing
