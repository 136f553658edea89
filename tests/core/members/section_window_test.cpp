// The section window's own handling: the bar lists, what each input empties (the clearing
// matrix), the coefficient buttons, the surcharge-inertia controls, the prompts and faults of
// a row's calculation, the way back to the other windows, Hihyouji_3 and the quiet forms.
#include "model/numbers.h"
#include "section_fixture.h"

namespace didu::testing {
namespace {

constexpr Location kA = Location::A, kB = Location::B, kC = Location::C, kD = Location::D, kE = Location::E,
                   kG = Location::G;

using SectionWindowTest = SectionTest;

TEST_F(SectionWindowTest, LoadFillsEveryBarList) {
    sectionWindow();
    for (Location loc : kAllLocations) {
        const ComboBox& list = *f7().row(loc).bar;
        SCOPED_TRACE(list.name());
        EXPECT_EQ(list.Style(), ComboStyle::DropDownList);  // pick only
        ASSERT_EQ(list.ListCount(), 21);
        EXPECT_EQ(list.List().front(), "  D10");
        EXPECT_EQ(list.List()[1], "D10,D13");
        EXPECT_EQ(list.List().back(), "  D41");
        EXPECT_EQ(list.ListIndex(), -1);
    }
    EXPECT_EQ(app.vars().ActiveInputWindow, 3);
}

// What each input takes away, from a window whose rows all carry results; row G holds a
// result placed on it to show whether an input reaches it.
struct ClearingCase {
    const char* name;
    std::function<void(SectionTest&, Form7&, UserActions&)> act;
    const char* rows;     // rowsState() after
    int resultsValid;
    const char* toolbar;  // buttons 3, 5, 6
    bool drawing;         // cmd7 and chk1 enabled
};

class ClearingMatrix : public SectionTest, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(ClearingMatrix, WhatEachInputEmpties) {
    const ClearingCase& c = GetParam();
    filledWindow();
    f7().lbl_t4.setCaption("x");
    ASSERT_EQ(rowsState(), "FFFFF-r");
    ASSERT_EQ(toolbarState(), "-56");
    c.act(*this, f7(), ui);
    EXPECT_EQ(rowsState(), c.rows);
    EXPECT_EQ(app.vars().ResultsValid, c.resultsValid);
    EXPECT_EQ(toolbarState(), c.toolbar);
    EXPECT_EQ(f7().cmd7.Enabled(), c.drawing);
    EXPECT_EQ(f7().chk1.Enabled(), c.drawing);
    // The covers are never touched.
    EXPECT_EQ(f7().lbl_r1.Caption(), "60");
}

INSTANTIATE_TEST_SUITE_P(
    Section, ClearingMatrix,
    ::testing::Values(
        ClearingCase{"ClickSpacing", [](SectionTest&, Form7& f, UserActions& ui) { ui.click(f.Text4); }, "FFFbF-r", 0,
                     "---", false},
        ClearingCase{"KeySpacing", [](SectionTest&, Form7& f, UserActions& ui) { ui.type(f.Text4, "1"); }, "FFFbF-r",
                     0, "---", true},
        ClearingCase{"PasteSpacing", [](SectionTest&, Form7& f, UserActions& ui) { ui.paste(f.Text4, "1"); },
                     "FFFbF-r", 0, "---", true},
        ClearingCase{"EnterSpacing", [](SectionTest&, Form7& f, UserActions& ui) { ui.type(f.Text1, "\r"); },
                     "bFFFF-r", 0, "---", true},
        ClearingCase{"ClickText7", [](SectionTest&, Form7& f, UserActions& ui) { ui.click(f.Text7); }, "-------", 0,
                     "---", true},
        ClearingCase{"KeyText7", [](SectionTest&, Form7& f, UserActions& ui) { ui.type(f.Text7, "5"); }, "------r", 0,
                     "---", true},
        ClearingCase{"DeleteText7",
                     [](SectionTest&, Form7& f, UserActions& ui) {
                         ui.focus(f.Text7);
                         ui.pressDelete();
                     },
                     "------r", 0, "---", true},
        ClearingCase{"Typed", [](SectionTest&, Form7& f, UserActions& ui) { ui.click(f.cmd4); }, "-------", 0, "--6",
                     true},
        ClearingCase{"HeelCapTicked", [](SectionTest&, Form7& f, UserActions& ui) { ui.click(f.chk_2); }, "FF-FF-r",
                     1, "-56", true},
        ClearingCase{"HeelCapUnticked",
                     [](SectionTest&, Form7& f, UserActions& ui) {
                         f.chk_2.setValue(1);
                         ui.click(f.Text3);
                         ui.keys("150");
                         ui.pick(f.Combo3, 4);
                         ui.click(f.cmd1);
                         ui.click(f.chk_2);
                     },
                     "FF-FF-r", 1, "-56", true},
        ClearingCase{"NewBar", [](SectionTest&, Form7& f, UserActions& ui) { ui.pick(f.Combo2, 6); }, "FbFFF-r", 1,
                     "--6", false}),
    [](const ::testing::TestParamInfo<ClearingCase>& i) { return std::string(i.param.name); });

// "計算する" computes the coefficient again and empties every row, like "直接入力", sparing
// button 6 and the drawing.
TEST_F(SectionWindowTest, ComputedCoefficientButton) {
    sectionWindowKaComputed();
    Form7& f = f7();
    for (Location loc : {kA, kB, kC, kD, kE}) {
        pickBar(loc, 4);
        typeSpacing(loc, f.row(loc).computed->Caption());
    }
    ui.click(f.cmd1);
    const std::string ka = f.Text7.Text();
    ASSERT_EQ(toolbarState(), "-56");
    ui.click(f.cmd5);
    EXPECT_EQ(f.Text7.Text(), ka);
    EXPECT_EQ(f.Text7.BorderStyle(), 0);
    EXPECT_TRUE(f.opt2.Value());
    EXPECT_EQ(rowsState(), "-------");
    EXPECT_EQ(app.vars().ResultsValid, 0);
    EXPECT_EQ(toolbarState(), "--6");
    EXPECT_TRUE(f.cmd7.Enabled() && f.chk1.Enabled());
    EXPECT_EQ(focused(), "Form7.cmd5");  // the click's own; the button moves no focus
}

// A coefficient edited by hand counts as typed, also after it was computed: the opening of
// the saved project must not compute it again. A copy is no edit.
TEST_F(SectionWindowTest, EditedCoefficientStaysTyped) {
    sectionWindowKaComputed();
    Form7& f = f7();
    ASSERT_TRUE(f.opt2.Value());
    ui.keys("\x03");  // Ctrl+C
    EXPECT_TRUE(f.opt2.Value());
    EXPECT_EQ(f.Text7.BorderStyle(), 0);
    ui.keys("\x7f");  // any other key
    EXPECT_TRUE(f.opt1.Value());
    EXPECT_FALSE(f.opt2.Value());
    EXPECT_EQ(f.Text7.BorderStyle(), 1);

    // Computed again, then changed by an edit without a key: typed again.
    f.cmd5.setEnabled(true);
    ui.click(f.cmd5);
    ASSERT_TRUE(f.opt2.Value());
    ui.paste(f.Text7, "4");
    EXPECT_TRUE(f.opt1.Value());

    // Typed, then edited: stays typed.
    ui.type(f.Text7, "\b5");
    EXPECT_TRUE(f.opt1.Value());
    EXPECT_EQ(f.Text7.BorderStyle(), 1);
}

// The seismic case with method ②: the surcharge inertia is offered; ticking it opens its
// height; both empty rows A and B and nothing else; a row of the stem refuses to compute
// while the height is missing.
TEST_F(SectionWindowTest, SurchargeInertiaUnderMethodTwo) {
    seismicConditions();
    handOver();
    typeWall();
    seismicMethod({&Form21::opt1, &Form21::opt5});
    ui.click(f4().cmd3);
    ui.click(f4().cmd1);
    Form7& f = f7();
    EXPECT_TRUE(f.chk_1.Visible() && f.chk_1.Enabled());
    EXPECT_TRUE(f.txt_1.Visible());
    EXPECT_FALSE(f.txt_1.Enabled() || f.lbl_1.Enabled() || f.lbl_2.Enabled());
    for (Location loc : {kA, kB, kC, kD, kE}) {
        pickBar(loc, 4);
        typeSpacing(loc, f.row(loc).computed->Caption());
    }
    ui.click(f.cmd1);
    ASSERT_EQ(rowsState(), "FFFFF--");

    ui.click(f.chk_1);
    EXPECT_TRUE(f.txt_1.Enabled() && f.lbl_1.Enabled() && f.lbl_2.Enabled());
    EXPECT_EQ(rowsState(), "--FFF--");
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_EQ(toolbarState(), "-56");
    EXPECT_TRUE(f.cmd7.Enabled());

    // Ticked without a height: the stem rows refuse.
    expectCheckError("上載荷重の慣性力の作用位置を入力して下さい。");
    pickBar(kA, 4);
    EXPECT_EQ(focused(), "Form7.txt_1");
    EXPECT_EQ(f.Combo1.Text(), "");
    EXPECT_EQ(f.Label28.Caption(), "");
    pickBar(kC, 6);  // the heel is not concerned
    EXPECT_FALSE(f.Label30.Caption().empty());
    // Letters are no height: refused as an empty box.
    ui.type(f.txt_1, "abc");
    expectCheckError("上載荷重の慣性力の作用位置を入力して下さい。");
    pickBar(kA, 4);
    EXPECT_EQ(focused(), "Form7.txt_1");
    EXPECT_EQ(f.Combo1.Text(), "");
    // A height beyond any wall, or below the base's bottom: named.
    for (const auto& [text, message] :
         {std::pair<const char*, const char*>{"2000000", "「上載荷重の慣性力の作用位置」は1000000以下の値を入力してください。"},
          {"-1", "「上載荷重の慣性力の作用位置」は0以上の値を入力してください。"}}) {
        SCOPED_TRACE(text);
        f.txt_1.setText("");
        ui.type(f.txt_1, text);
        expectCheckError(message);
        pickBar(kA, 4);
        EXPECT_EQ(focused(), "Form7.txt_1");
        EXPECT_EQ(f.Combo1.Text(), "");
    }
    f.txt_1.setText("");

    ui.type(f.txt_1, "2.5");
    pickBar(kA, 4);
    pickBar(kB, 4);
    EXPECT_FALSE(f.Label28.Caption().empty());
    ui.focus(f.txt_1);
    ui.select(f.txt_1, 3, 0);
    ui.keys("\b");  // one character less: rows A and B go at once
    EXPECT_EQ(f.txt_1.Text(), "2.");
    EXPECT_EQ(rowsState().substr(0, 2), "--");
    pickBar(kA, 4);
    ui.click(f.chk_1);  // unticked: the height emptied and closed
    EXPECT_EQ(f.txt_1.Text(), "");
    EXPECT_FALSE(f.txt_1.Enabled() || f.lbl_1.Enabled() || f.lbl_2.Enabled());
    EXPECT_EQ(rowsState().substr(0, 2), "--");

    // Ticked again and left so; back in the normal case the hidden tick locks nothing.
    ui.click(f.chk_1);
    ui.activate(f3());
    ui.click(f3().cmd1);
    ui.type(f3().Text10, "20");
    ui.click(f3().cmd5);
    ui.click(f3().Text15);
    ui.keys("0.35");
    ui.click(f3().cmd3);
    typeWall();
    normalMethod({&Form14::opt1});
    ui.click(f4().cmd3);
    ui.click(f4().cmd1);
    EXPECT_FALSE(f.chk_1.Visible() || f.txt_1.Visible() || f.lbl_1.Visible() || f.lbl_2.Visible());
    EXPECT_EQ(f.chk_1.Value(), 1);
    pickBar(kA, 4);
    EXPECT_FALSE(f.Label28.Caption().empty());
}

// Method ①: the inertia is part of the seismic earth pressure; its controls are shown but
// closed, unticked and empty.
TEST_F(SectionWindowTest, SurchargeInertiaUnderMethodOne) {
    seismicConditions(&Form25::opt_K1);
    handOver();
    typeWall();
    seismicMethod({&Form21::opt1, &Form21::opt5});
    ui.click(f4().cmd3);
    f7().chk_1.setValue(1);
    f7().txt_1.setText("3");
    ui.click(f4().cmd1);
    Form7& f = f7();
    EXPECT_TRUE(f.chk_1.Visible() && f.txt_1.Visible() && f.lbl_1.Visible() && f.lbl_2.Visible());
    EXPECT_FALSE(f.chk_1.Enabled() || f.txt_1.Enabled() || f.lbl_1.Enabled() || f.lbl_2.Enabled());
    EXPECT_EQ(f.chk_1.Value(), 0);
    EXPECT_EQ(f.txt_1.Text(), "");
    EXPECT_TRUE(f.opt2.Value());  // the coefficient computed, as in the design conditions
    pickBar(kA, 4);
    EXPECT_FALSE(f.Label28.Caption().empty());
}

// Without a coefficient a pick is prompted for it and undone; a blank passes the prompt.
TEST_F(SectionWindowTest, PickWithoutCoefficient) {
    sectionWindow();
    Form7& f = f7();
    ui.click(f.Text7);
    ui.pressDelete();
    expectCheckError("主働土圧係数を入力してください。");
    pickBar(kC, 4);
    EXPECT_EQ(focused(), "Form7.Text7");
    EXPECT_EQ(f.Text7.SelStart(), 0);
    EXPECT_EQ(f.Combo3.Text(), "");
    EXPECT_EQ(f.Label30.Caption(), "");

    // A blank or letters are no coefficient: refused as an empty box.
    for (const char* text : {" ", "abc"}) {
        SCOPED_TRACE(text);
        f.Text7.setText("");
        ui.type(f.Text7, text);
        expectCheckError("主働土圧係数を入力してください。");
        pickBar(kA, 4);
        EXPECT_EQ(focused(), "Form7.Text7");
        EXPECT_EQ(f.Combo1.Text(), "");
    }
    // "0" reads as 0: the stem takes no earth pressure and gets no bars.
    f.Text7.setText("");
    ui.type(f.Text7, "0");
    expectCheckError("必要な鉄筋の本数が0になり、鉄筋の間隔を計算できません。\n主働土圧係数を見直してください。");
    pickBar(kA, 4);
    EXPECT_EQ(f.Combo1.Text(), "");
}

// A row whose calculation fails says which input to change and keeps neither its bar nor
// its spacing, so the stress check cannot run on the forces of an earlier calculation.
TEST_F(SectionWindowTest, LocationFaultEmptiesTheRow) {
    sectionWindow();
    Form7& f = f7();
    pickBar(kA, 4);
    typeSpacing(kA, f.Label28.Caption());
    ASSERT_FALSE(f.Label28.Caption().empty());
    script().expectModal("Form22", [this](Form&) {
        Form22& d = app.Form22();
        ui.type(d.text1, "1000");
        ui.type(d.text2, "60");
        ui.type(d.text3, "60");
        ui.click(d.cmd1);
    });
    expectCheckError("有効高さが0以下になります。\n鉄筋かぶり厚を見直してください。");
    ui.click(f.cmd6);
    EXPECT_EQ(f.Combo1.Text(), "");
    EXPECT_EQ(f.Label28.Caption(), "");
    EXPECT_EQ(f.lbl_r1.Caption(), "1000");
    expectPlain("鉄筋の種類を選択してください。");
    ui.click(f.cmd1);
    EXPECT_EQ(focused(), "Form7.Combo1");
}

// A spacing the stress check cannot take shows why; nothing is marked valid or enabled. (A
// spacing of 1e-300, which no single holds above 0, is below any bar's diameter.)
TEST_F(SectionWindowTest, StressFaultEnablesNothing) {
    sectionWindow();
    Form7& f = f7();
    for (Location loc : {kA, kB, kC, kD, kE}) {
        pickBar(loc, 4);
        typeSpacing(loc, f.row(loc).computed->Caption());
    }
    typeSpacing(kC, "1e-300");
    expectCheckError("Ｃの設計の鉄筋の間隔は鉄筋の径16mm以上の値を入力してください。");
    ui.click(f.cmd1);
    EXPECT_EQ(app.vars().ResultsValid, 0);
    EXPECT_EQ(toolbarState(), "---");
    EXPECT_FALSE(f.cmd7.Enabled() || f.chk1.Enabled());
    EXPECT_EQ(f.lbl21.Caption(), "");
}

TEST_F(SectionWindowTest, BackToTheOtherWindows) {
    sectionWindow();
    Form7& f = f7();
    ui.click(f.cmd3);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f4().Visible());
    EXPECT_EQ(focused(), "Form4.Text12");
    EXPECT_EQ(f4().Text12.SelLength(), 3);
    EXPECT_EQ(app.vars().ActiveInputWindow, 2);
    ui.click(f4().cmd1);
    ui.click(f.cmd2);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(focused(), "Form3.Text1");
    EXPECT_EQ(f3().Text1.SelLength(), 3);
    EXPECT_EQ(app.vars().ActiveInputWindow, 1);
}

// Hihyouji_3 empties every row, shown or not, the coefficient and its mode; the covers,
// the options, the height, the border and the rows' visibility stay.
TEST_F(SectionWindowTest, Hihyouji3EmptiesTheWholeCalculation) {
    filledWindow();
    Form7& f = f7();
    f.lbl_t1.setCaption("1");
    f.chk1.setValue(1);
    f.chk_2.setValue(1);
    f.txt_1.setText("2");
    f.lbl_r3.setCaption("70");
    {
        Desktop::EventScope scope(app.desktop());
        f.Hihyouji_3();
    }
    EXPECT_EQ(rowsState(), "-------");
    for (Location loc : kAllLocations) {
        EXPECT_EQ(f.row(loc).computed->Caption(), "");
        EXPECT_EQ(f.row(loc).design->Text(), "");
        EXPECT_EQ(f.row(loc).sigmaC->Caption(), "");
    }
    EXPECT_EQ(f.Text7.Text(), "");
    EXPECT_FALSE(f.opt1.Value() || f.opt2.Value());
    EXPECT_FALSE(f.cmd7.Enabled() || f.chk1.Enabled());
    EXPECT_EQ(f.chk1.Value(), 1);
    EXPECT_EQ(f.chk_2.Value(), 1);
    EXPECT_EQ(f.txt_1.Text(), "2");
    EXPECT_EQ(f.lbl_r1.Caption(), "60");
    EXPECT_EQ(f.lbl_r3.Caption(), "70");
    EXPECT_EQ(f.Text7.BorderStyle(), 1);
    EXPECT_EQ(shown(Location::F), "hidden");
    EXPECT_EQ(app.vars().ResultsValid, 0);
    EXPECT_EQ(toolbarState(), "-56");
}

// The quiet forms for the opening of a project file: the same effects, no message box, the
// outcome reported.
TEST_F(SectionWindowTest, QuietFormsReportTheirOutcome) {
    sectionWindow(thinWall());
    Form7& f = f7();
    Desktop::EventScope scope(app.desktop());
    EXPECT_TRUE(f.TEKKINQuiet().ok());

    f.QuietCalculations = true;
    f.Combo5.setListIndex(0);  // D10 at the toe fixed end
    EXPECT_FALSE(f.Label32.Caption().empty());
    f.Text5.setText(f.Label32.Caption());
    const int beeps = script().beeps();
    const SectionOutcome stress = f.OuryokuQuiet(kE);
    EXPECT_TRUE(stress.ok());
    EXPECT_TRUE(stress.ng);
    EXPECT_EQ(f.lbl23.Caption(), "NG");
    EXPECT_EQ(script().beeps(), beeps + 1);

    f.Text5.setText("1e-300");
    const SectionOutcome bad = f.OuryokuQuiet(kE);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.fault->cause, FaultCause::BadDesignSpacing);
    EXPECT_EQ(f.lbl23.Caption(), "");

    // A pick without a coefficient computes nothing. While a file is opened the pick stays
    // (the opening computes the row again at its end); a pick in the window is undone.
    f.Text7.setText("");
    f.Combo1.setListIndex(2);
    EXPECT_EQ(f.Combo1.ListIndex(), 2);
    EXPECT_EQ(f.Label28.Caption(), "");
    const SectionOutcome missing = f.cmd_rQuiet(kA);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.fault->cause, FaultCause::CoefficientMissing);
    EXPECT_EQ(missing.fault->message, "主働土圧係数を入力してください。");
    EXPECT_EQ(f.Combo1.ListIndex(), 2);
    f.QuietCalculations = false;
    EXPECT_FALSE(f.cmd_rQuiet(kA).ok());
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    f.QuietCalculations = true;

    const SectionOutcome doatu = f.DoatuQuiet();
    EXPECT_TRUE(doatu.ok());
    EXPECT_EQ(f.Text7.Text(), Format(app.vars().KA_Danmen, "0.000"));
    EXPECT_EQ(f.Text7.BorderStyle(), 0);
}

// Each hand-over erases what was drawn on the window at run time; the figure of the design
// locations is made of controls and stays.
TEST_F(SectionWindowTest, HandOverErasesOnlyRunTimeDrawings) {
    sectionWindow();
    Form7& f = f7();
    f.surface().Line(0, 0, 100, 100);
    ASSERT_FALSE(f.surface().ops().empty());
    ui.activate(f4());
    ui.click(f4().cmd1);
    EXPECT_TRUE(f.surface().ops().empty());
    ASSERT_FALSE(f.sketch_.empty());
    for (const auto& l : f.sketch_) EXPECT_TRUE(l->Visible());
    for (const auto& l : f.sketchLabels_) EXPECT_TRUE(l->Visible());
}

// With the coefficient choice of the design conditions undone (as a project file may leave
// it), the hand-over leaves the emptied box alone and withdraws the print image.
TEST_F(SectionWindowTest, HandOverWithoutACoefficientWithdrawsThePrintImage) {
    judgedWall();
    {
        Desktop::EventScope scope(app.desktop());
        f3().opt1.setValue(false);
        f3().opt2.setValue(false);
        f7().Hihyouji_3();
    }
    ASSERT_TRUE(toolbar(5));
    ui.click(f4().cmd1);
    EXPECT_EQ(f7().Text7.Text(), "");
    EXPECT_FALSE(toolbar(5));
    EXPECT_TRUE(toolbar(6));
}

// A double click selects from the eleventh character; a click comes first and clears.
TEST_F(SectionWindowTest, DoubleClickInASpacingBox) {
    filledWindow();
    Form7& f = f7();
    f.Text4.setText("150");
    ui.doubleClick(f.Text4);
    EXPECT_EQ(f.Text4.SelStart(), 3);
    EXPECT_EQ(f.Text4.SelLength(), 0);
    EXPECT_EQ(f.lbl22.Caption(), "");
    EXPECT_FALSE(f.cmd7.Enabled());
    f.Text4.setText("123456789012");
    ui.doubleClick(f.Text4);
    EXPECT_EQ(f.Text4.SelStart(), 10);
    EXPECT_EQ(f.Text4.SelLength(), 2);
}

}  // namespace
}  // namespace didu::testing
