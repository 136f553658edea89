// The section window walked as a user walks it: "断面計算 >" and what it fits to the wall,
// a bar per row, the design spacings and "応力度計算", each row compared with the member
// calculation for the same wall; the coefficient as shown; the spacing limit; the Enter
// chain; the order of the stress check's messages.
#include <cmath>

#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_ouryoku_stress_check.h"
#include "calc/members/location_fields.h"
#include "model/numbers.h"
#include "section_fixture.h"

namespace didu::testing {
namespace {

using SectionFlowTest = SectionTest;

constexpr Location kA = Location::A, kB = Location::B, kC = Location::C, kD = Location::D, kE = Location::E,
                   kF = Location::F, kG = Location::G;

TEST_F(SectionFlowTest, HandOverRefusedWithoutStability) {
    normalConditions();
    handOver();
    typeWall();
    expectCheckError("安定性の検討をしてください。");
    ui.click(f4().cmd1);
    EXPECT_EQ(focused(), "Form4.cmd3");
    EXPECT_FALSE(app.desktop().isLoaded<Form7>() && f7().Visible());

    // Results withdrawn by an input refuse in the same way.
    normalMethod({&Form14::opt1});
    ui.click(f4().cmd3);
    ui.click(f4().Text18);
    expectCheckError("安定性の検討をしてください。");
    ui.click(f4().cmd1);
    EXPECT_EQ(focused(), "Form4.cmd3");
}

// The whole road on the wall with thin slabs: every row's computed spacing, stresses, colours
// and judgement, and the beeps, are those of the member calculation for the same inputs.
TEST_F(SectionFlowTest, WholeRoadEqualsTheMemberCalculation) {
    sectionWindow(thinWall());
    Form7& f = f7();
    EXPECT_EQ(f.Text7.Text(), "0.35");
    EXPECT_TRUE(f.opt1.Value());
    EXPECT_EQ(f.Text7.BorderStyle(), 1);
    EXPECT_EQ(focused(), "Form7.Text7");
    for (Location loc : {kA, kB, kC, kD, kE, kF}) EXPECT_EQ(shown(loc), "shown");
    EXPECT_EQ(shown(kG), "hidden");
    EXPECT_EQ(toolbarState(), "-56");

    DesignVariables ref = app.vars();
    SectionInput in = normalInput("0.35");
    const int bars[] = {2, 4, 4, 2, 0, 2};
    const Location rows[] = {kA, kB, kC, kD, kE, kF};
    for (int i = 0; i < 6; ++i) {
        const Location loc = rows[i];
        pickBar(loc, bars[i]);
        in.row(loc).ListIndex = bars[i];
        const LocationCalcResult r = calculateLocation(ref, in, loc);
        ASSERT_FALSE(r.fault);
        EXPECT_EQ(f.row(loc).computed->Caption(), r.computedSpacingText);
        EXPECT_EQ(app.vars().*fieldsOf(loc).Kankaku_Calc, ref.*fieldsOf(loc).Kankaku_Calc);
        EXPECT_FALSE(f.cmd7.Enabled());
        EXPECT_EQ(toolbarState(), "--6");
    }
    for (Location loc : rows) {
        const std::string spacing = f.row(loc).computed->Caption();
        typeSpacing(loc, spacing);
        in.row(loc).DesignSpacing = spacing;
    }
    EXPECT_EQ(app.vars().ResultsValid, 0);

    const int beepsBefore = script().beeps();
    ui.click(f.cmd1);
    readDesignSpacings(ref, in);
    int ng = 0;
    for (Location loc : rows) {
        const StressCheckResult s = Ouryoku(ref, in, loc);
        ASSERT_FALSE(s.fault);
        auto c = [](bool over) { return over ? "m" : "k"; };
        const std::string expected = in.row(loc).ListIndex >= 0
                                         ? f.row(loc).bar->Text() + "|" + f.row(loc).computed->Caption() + "|" +
                                               in.row(loc).DesignSpacing + "|" + s.SigmaCText + "|" + s.SigmaSText +
                                               "|" + s.TauCText + "|" + s.Judgement + "|" + c(s.SigmaCOver) +
                                               c(s.SigmaSOver) + c(s.TauCOver) + c(!s.ok())
                                         : "";
        SCOPED_TRACE(indexOf(loc));
        EXPECT_EQ(rowText(loc), expected);
        EXPECT_EQ(app.vars().*fieldsOf(loc).Sigma_s, ref.*fieldsOf(loc).Sigma_s);
        ng += !s.ok();
    }
    EXPECT_NE(rowText(kE).find("|NG|"), std::string::npos) << rowText(kE);
    EXPECT_EQ(rowText(kE).back(), 'm');
    EXPECT_EQ(rowText(kA).substr(rowText(kA).size() - 8), "O.K|kkkk");
    EXPECT_GE(ng, 1);
    EXPECT_EQ(script().beeps() - beepsBefore, ng);
    EXPECT_EQ(app.vars().Ft, ref.Ft);
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_EQ(toolbarState(), "-56");  // no current file name: button 3 stays
    EXPECT_TRUE(f.cmd7.Enabled());
    EXPECT_TRUE(f.chk1.Enabled());
    EXPECT_EQ(rowText(kG), "||||||");
}

// With a current file name the stress check enables the overwrite button too.
TEST_F(SectionFlowTest, StressCheckEnablesOverwriteWithAFileName) {
    sectionWindow();
    app.vars().FileName = "/tmp/w.rcy";
    for (Location loc : {kA, kB, kC, kD, kE}) {
        pickBar(loc, 4);
        typeSpacing(loc, f7().row(loc).computed->Caption());
    }
    ui.click(f7().cmd1);
    EXPECT_EQ(toolbarState(), "356");
}

// The members' coefficient as the hand-over shows it: typed with "0.0#", computed with
// "0.000" on the stem's own back face.
struct CoefficientCase {
    const char* typed;  // "" computes it
    bool batter;        // back batter 0.3 over a stem of 3 m, else a vertical back face
    const char* shown;
};

class CoefficientShown : public SectionTest, public ::testing::WithParamInterface<CoefficientCase> {};

TEST_P(CoefficientShown, AsTypedOrComputed) {
    const CoefficientCase& c = GetParam();
    Form3& d = f3();
    fillNormal();
    ui.type(d.Text4, "100");
    if (*c.typed) {
        ui.click(d.Text15);
        ui.keys(c.typed);
    } else {
        ui.click(d.cmd6);
    }
    handOver();
    WallBoxes w;
    w.Text3 = "2.75";
    w.Text10 = c.batter ? "0.2" : "0.35";
    w.Text11 = c.batter ? "0.5" : "0.35";
    typeWall(w);
    normalMethod({&Form14::opt1});
    ui.click(f4().cmd3);
    ui.click(f4().cmd1);
    Form7& f = f7();
    EXPECT_EQ(f.Text7.Text(), c.shown);
    EXPECT_EQ(focused(), "Form7.Text7");
    const bool typed = *c.typed;
    EXPECT_EQ(f.opt1.Value(), typed);
    EXPECT_EQ(f.opt2.Value(), !typed);
    EXPECT_EQ(f.opt1.Enabled(), typed);
    EXPECT_EQ(f.cmd4.Enabled(), typed);
    EXPECT_EQ(f.opt2.Enabled(), !typed);
    EXPECT_EQ(f.cmd5.Enabled(), !typed);
    EXPECT_EQ(f.Text7.BorderStyle(), typed ? 1 : 0);
    EXPECT_TRUE(toolbar(5));
}

INSTANTIATE_TEST_SUITE_P(Section, CoefficientShown,
                         ::testing::Values(CoefficientCase{"0.3333", false, "0.33"}, CoefficientCase{"0.5", false, "0.5"},
                                           CoefficientCase{"", true, "0.341"}, CoefficientCase{"", false, "0.297"}));

// The computed spacing is compared as stored, not as shown: 166.7 shows "166" and takes
// 166.5 but not 167; 200.9 shows "200" and takes 200.7 but not 201.
TEST_F(SectionFlowTest, DesignSpacingAgainstTheStoredComputedSpacing) {
    sectionWindow();
    script().expectModal("Form22", [this](Form&) {
        Form22& d = app.Form22();
        ui.type(d.text1, "101");
        ui.type(d.text2, "60");
        ui.type(d.text3, "283");
        ui.click(d.cmd1);
    });
    ui.click(f7().cmd6);
    EXPECT_EQ(f7().lbl_r2.Caption(), "101");
    EXPECT_EQ(f7().lbl_r5.Caption(), "283");
    pickBar(kA, 4);
    pickBar(kB, 2);  // D13
    pickBar(kC, 4);
    pickBar(kD, 4);
    pickBar(kE, 8);  // D22
    EXPECT_EQ(f7().Label29.Caption(), "166");
    EXPECT_EQ(f7().Label32.Caption(), "200");
    EXPECT_GT(app.vars().Kankaku_Calc_B, 166.5f);
    EXPECT_LT(app.vars().Kankaku_Calc_B, 167.0f);
    EXPECT_GT(app.vars().Kankaku_Calc_E, 200.7f);
    EXPECT_LT(app.vars().Kankaku_Calc_E, 201.0f);
    for (Location loc : {kA, kC, kD}) typeSpacing(loc, f7().row(loc).computed->Caption());

    struct Step {
        const char* b;
        const char* e;
        bool refused;
        const char* focus;
    };
    const Step steps[] = {{"167", "200", true, "Form7.Text2"},
                          {"166.5", "201", true, "Form7.Text5"},
                          {"166.5", "200.7", false, ""}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.b) + " " + s.e);
        typeSpacing(kB, s.b);
        typeSpacing(kE, s.e);
        if (s.refused) expectPlain(std::string(s.focus == std::string("Form7.Text2") ? "Ｂ" : "Ｅ") +
                                   "の設計の鉄筋の間隔を計算値よりも小さくしてください。");
        ui.click(f7().cmd1);
        EXPECT_EQ(app.vars().ResultsValid, s.refused ? 0 : 1);
        if (s.refused) {
            EXPECT_EQ(focused(), s.focus);
            EXPECT_EQ(static_cast<TextBox*>(app.desktop().focusedControl())->SelStart(), 0);
            EXPECT_EQ(static_cast<TextBox*>(app.desktop().focusedControl())->SelLength(), 0);
            EXPECT_EQ(f7().lbl20.Caption(), "");
        } else {
            EXPECT_FALSE(f7().lbl20.Caption().empty());
            EXPECT_FALSE(f7().lbl23.Caption().empty());
        }
    }
}

// Which rows the hand-over shows for a heel and a toe, with the centre bars of absent rows
// forgotten.
struct RowsCase {
    const char* heel;
    const char* toe;
    const char* c;
    const char* d;
    const char* e;
    const char* f;
    const char* nameD;
    const char* nameF;
};

class RowsOfTheWall : public SectionTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RowsOfTheWall, FollowTheLastCalculation) {
    const RowsCase& c = GetParam();
    WallBoxes w;
    w.Text12 = c.heel;
    w.Text13 = c.toe;
    if (std::string(c.heel) == "0") w.Text7 = "0";
    if (std::string(c.toe) == "0") w.Text9 = "0";
    judgedWall(w);
    app.vars().Tekkin_Name_D = "X";
    app.vars().Tekkin_Name_F = "X";
    ui.click(f4().cmd1);
    EXPECT_EQ(shown(kA), "shown");
    EXPECT_EQ(shown(kB), "shown");
    EXPECT_EQ(shown(kC), c.c);
    EXPECT_EQ(shown(kD), c.d);
    EXPECT_EQ(shown(kE), c.e);
    EXPECT_EQ(shown(kF), c.f);
    EXPECT_EQ(shown(kG), "hidden");
    EXPECT_EQ(app.vars().Tekkin_Name_D, c.nameD);
    EXPECT_EQ(app.vars().Tekkin_Name_F, c.nameF);
    // The member labels and the result labels stay.
    EXPECT_TRUE(f7().Label63.Visible());
    EXPECT_TRUE(f7().lbl21.Visible());
}

INSTANTIATE_TEST_SUITE_P(Section, RowsOfTheWall,
                         ::testing::Values(RowsCase{"0.8", "0.5", "shown", "hidden", "shown", "hidden", "", ""},
                                           RowsCase{"1.0", "1.0", "shown", "shown", "shown", "shown", "X", "X"},
                                           RowsCase{"0", "0", "hidden", "hidden", "hidden", "hidden", "", ""},
                                           RowsCase{"1.6", "0", "shown", "shown", "hidden", "hidden", "X", ""}));

// Enter walks down the rows that exist at that moment to "応力度計算", selecting the text of
// the box it reaches; the key is swallowed and the row's results go.
TEST_F(SectionFlowTest, EnterChain) {
    sectionWindow();
    struct Case {
        Single heel, toe, key;
        Location from;
        const char* to;
    };
    const Case cases[] = {
        {0.3f, 0.5f, 0, kB, "Form7.Text3"},    {0, 0.5f, 0, kB, "Form7.Text5"},
        {0, 0, 0.5f, kB, "Form7.Text_t1"},     {0, 0, 0, kB, "Form7.cmd1"},
        {0.8f, 1.2f, 0, kC, "Form7.Text5"},    {1.0f, 0.5f, 0, kC, "Form7.Text4"},
        {1.0f, 0.9f, 0, kD, "Form7.Text5"},    {1.6f, 0.9f, 0, kE, "Form7.cmd1"},
        {1.6f, 1.0f, 0.4f, kE, "Form7.Text6"}, {1.6f, 1.0f, 0.4f, kF, "Form7.Text_t1"},
        {1.6f, 1.0f, 0, kF, "Form7.cmd1"},     {1.6f, 1.0f, 0.4f, kG, "Form7.cmd1"},
        {0, 0, 0, kA, "Form7.Text2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(indexOf(c.from)) + " -> " + c.to);
        auto& v = app.vars();
        v.B_Kakato = c.heel;
        v.B0 = c.toe;
        v.H0 = c.key;
        // The rows as a hand-over for this wall shows them.
        ui.activate(f4());
        ui.click(f4().cmd1);
        Form7& f = f7();
        for (Location loc : kAllLocations) {
            f.row(loc).design->setText(loc == c.from ? "12" : "150");
            f.row(loc).sigmaC->setCaption("1.000");
        }
        ui.click(*f.row(c.from).design);
        ui.keys("\r");
        EXPECT_EQ(focused(), c.to);
        EXPECT_EQ(f.row(c.from).design->Text(), "12");
        EXPECT_EQ(f.row(c.from).sigmaC->Caption(), "");
        if (auto* t = dynamic_cast<TextBox*>(app.desktop().focusedControl())) {
            EXPECT_EQ(t->SelStart(), 0);
            EXPECT_EQ(t->SelLength(), 3);
            EXPECT_EQ(t->Text(), "150");
        }
    }
}

// "応力度計算" checks one thing at a time: the coefficient, the bars, the spacings present
// and above 0, not below the bar's diameter, within the computed ones; each message puts the
// focus on what to fix, a box with the caret at its start.
TEST_F(SectionFlowTest, StressCheckMessagesInOrder) {
    sectionWindow();
    Form7& f = f7();
    ui.click(f.Text7);
    ui.pressDelete();
    struct Step {
        std::function<void()> fill;
        const char* message;  // "" passes
        bool titled;          // "エラーメッセージ" or none
        const char* focus;
    };
    auto spacing = [this](Location loc, const char* text) { return [this, loc, text] { typeSpacing(loc, text); }; };
    auto computed = [this](Location loc) {
        return [this, loc] { typeSpacing(loc, f7().row(loc).computed->Caption()); };
    };
    const Step steps[] = {
        {[] {}, "主働土圧係数を入力又は計算してください。", true, "Form7.Text7"},
        {[&] { ui.keys("0.35"); }, "鉄筋の種類を選択してください。", false, "Form7.Combo1"},
        {[&] { pickBar(kA, 4); pickBar(kB, 4); pickBar(kC, 4); }, "鉄筋の種類を選択してください。", false,
         "Form7.Combo4"},
        {[&] { pickBar(kD, 4); pickBar(kE, 4); }, "設計上の鉄筋の間隔を入力してください。", false, "Form7.Text1"},
        {spacing(kA, "0"), "設計上の鉄筋の間隔を入力してください。", false, "Form7.Text1"},
        {spacing(kA, "-20"), "設計上の鉄筋の間隔を入力してください。", false, "Form7.Text1"},
        {spacing(kA, "abc"), "設計上の鉄筋の間隔を入力してください。", false, "Form7.Text1"},
        {spacing(kA, "99999"), "設計上の鉄筋の間隔を入力してください。", false, "Form7.Text2"},
        {[&] { computed(kB)(); computed(kC)(); computed(kD)(); computed(kE)(); },
         "Ａの設計の鉄筋の間隔を計算値よりも小さくしてください。", false, "Form7.Text1"},
        // Bars D16 every 15.9 mm would overlap.
        {spacing(kA, "15.9"), "Ａの設計の鉄筋の間隔は鉄筋の径16mm以上の値を入力してください。", true, "Form7.Text1"},
        {computed(kA), "", false, "Form7.cmd1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.message) + " -> " + s.focus);
        s.fill();
        if (*s.message) {
            if (s.titled)
                script().expectMsgBox({s.message, MsgButtons::OK, MsgIcon::None, 2, "エラーメッセージ"}, MsgAnswer::OK);
            else
                expectPlain(s.message);
        }
        ui.click(f.cmd1);
        EXPECT_EQ(focused(), s.focus);
        if (auto* box = dynamic_cast<TextBox*>(app.desktop().focusedControl())) {
            EXPECT_EQ(box->SelStart(), 0);
            EXPECT_EQ(box->SelLength(), 0);
        }
        EXPECT_EQ(app.vars().ResultsValid, *s.message ? 0 : 1);
        EXPECT_EQ(f.cmd7.Enabled(), !*s.message);
    }
}

// Rows formed for an earlier wall: after the stability was computed again for a shorter heel,
// the window still shows row D, which no longer exists; the stress check refuses.
TEST_F(SectionFlowTest, RowsOutOfStepWithTheWallAreRefused) {
    sectionWindow();
    // The dimensions window stays open behind the section window.
    ui.activate(f4());
    ui.click(f4().Text12);
    ui.keys("0.8");
    ui.click(f4().cmd3);
    ASSERT_NE(app.vars().F_Katsudou, 0.0f);
    ui.activate(f7());
    ui.click(f7().Text7);
    ui.keys("0.35");
    for (Location loc : {kA, kB, kC, kD, kE}) {
        pickBar(loc, 4);
        typeSpacing(loc, f7().row(loc).computed->Caption());
    }
    expectCheckError("安定性の検討をしてください。");
    ui.click(f7().cmd1);
    EXPECT_EQ(app.vars().ResultsValid, 0);
    EXPECT_EQ(f7().lbl21.Caption(), "");
    // A new hand-over fits the rows again.
    ui.activate(f4());
    ui.click(f4().cmd1);
    EXPECT_EQ(shown(kD), "hidden");
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// "断面計算 >" again after the coefficient was typed over and the rows worked out with it: the
// hand-over puts the design conditions' coefficient back, and the rows worked out with the
// other one go with it, as after a key in the box; nothing stays judged beside a coefficient
// it was not worked out with.
TEST_F(SectionTest, HandOverAgainTakesTheRowsOfAnotherCoefficient) {
    filledWindow();
    ui.click(f7().Text7);
    ui.keys("0.30");
    for (Location loc : {Location::A, Location::B, Location::C, Location::D, Location::E}) {
        pickBar(loc, 4);
        typeSpacing(loc, f7().row(loc).computed->Caption());
    }
    ui.click(f7().cmd1);
    ASSERT_EQ(app.vars().ResultsValid, 1);
    ASSERT_EQ(rowsState().substr(0, 5), "FFFFF");

    ui.click(f7().cmd3);
    ui.click(f4().cmd1);
    ASSERT_TRUE(f7().Visible());
    EXPECT_EQ(f7().Text7.Text(), "0.35");
    EXPECT_EQ(rowsState().substr(0, 6), "------");
    EXPECT_EQ(app.vars().ResultsValid, 0);

    // The same coefficient handed over again keeps the rows.
    for (Location loc : {Location::A, Location::B, Location::C, Location::D, Location::E}) {
        pickBar(loc, 4);
        typeSpacing(loc, f7().row(loc).computed->Caption());
    }
    ui.click(f7().cmd1);
    ui.click(f7().cmd3);
    ui.click(f4().cmd1);
    EXPECT_EQ(f7().Text7.Text(), "0.35");
    EXPECT_EQ(rowsState().substr(0, 5), "FFFFF");
}

}  // namespace
}  // namespace didu::testing
