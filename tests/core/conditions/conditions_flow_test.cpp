// "寸法の入力 >" through the window: every refusal in order with its message and focus,
// the hand-over to the dimensions window, and a whole design as the user enters it.
#include <functional>

#include "conditions/form10_reference.h"
#include "conditions_fixture.h"
#include "model/numbers.h"

namespace didu::testing {
namespace {

using FlowTest = ConditionsTest;

TEST_F(FlowTest, RefusalsInOrderThroughTheWindow) {
    Form3& f = f3();
    ui.click(f.cmd2);                    // seismic: the short-term ft and the method are checked too
    ui.click(f.Text14);
    ui.pressDelete();                    // the cohesion box emptied by the user
    struct Step {
        std::function<void()> fill;
        const char* message;
        const char* focus;
    };
    const Step steps[] = {
        {[] {}, "築造地を入力してください。", "Form3.Text1"},
        {[&] { ui.type(f.Text1, "横浜市"); }, "コンクリートの設計基準強度を入力してください。", "Form3.Text2"},
        {[&] { ui.type(f.Text2, "24"); }, "鉄筋の許容引張応力度を入力してください。", "Form3.Text3"},
        {[&] { ui.type(f.Text3, "200"); }, "許容地耐力度を入力してください。", "Form3.Text4"},
        {[&] { ui.type(f.Text4, "100"); }, "土の単位体積重量を入力してください。", "Form3.Text5"},
        {[&] { ui.type(f.Text5, "18"); }, "鉄筋コンクリートの単位体積重量を入力してください。", "Form3.Text6"},
        // A blank or letters read as 0 while the box shows them: as empty as an empty box.
        {[&] { ui.type(f.Text6, " "); }, "鉄筋コンクリートの単位体積重量を入力してください。", "Form3.Text6"},
        {[&] { ui.type(f.Text6, "ｘ"); }, "鉄筋コンクリートの単位体積重量を入力してください。", "Form3.Text6"},
        {[&] { ui.type(f.Text6, "24"); }, "土質を入力してください。", "Form3.cbo1"},
        {[&] { ui.pick(f.cbo1, 2); }, "地平面と水平面とのなす角度を入力してください。", "Form3.Text7"},
        {[&] { ui.type(f.Text7, "0"); }, "内部摩擦角を入力してください。", "Form3.Text8"},
        {[&] { ui.type(f.Text8, "30"); }, "壁背面と土との間の壁面摩擦角を入力してください。", "Form3.Text10"},
        {[&] { ui.type(f.Text10, "20"); }, "壁背面と土との間の壁面摩擦角を入力してください。", "Form3.Text12"},
        {[&] { ui.type(f.Text12, "15"); }, "土質を入力してください。", "Form3.cbo2"},
        {[&] { ui.type(f.cbo2, "砂質土"); }, "土の粘着力を入力してください。", "Form3.Text14"},
        {[&] { ui.type(f.Text14, "0"); }, "内部摩擦角を入力してください。", "Form3.Text11"},
        {[&] { ui.type(f.Text11, "30"); }, "底面の摩擦係数を入力又は計算してください。", "Form3.opt5"},
        {[&] { ui.click(f.opt5); }, "底面の摩擦係数を入力又は計算してください。", "Form3.Text9"},
        {[&] { ui.keys("0.5"); }, "主働土圧係数を入力又は計算してください。", "Form3.Text15"},
        {[&] { ui.keys("0.3"); }, "短期の鉄筋の許容引張応力度を入力してください。", "Form3.Text13"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        s.fill();
        const bool kaWasTyped = f.opt1.Value();
        trace.clear();
        expectError(s.message);
        ui.click(f.cmd3);
        EXPECT_EQ(focused(), s.focus);
        EXPECT_EQ(trace, "");  // a refusal invalidates nothing
        if (auto* box = dynamic_cast<TextBox*>(app.desktop().focusedControl()); box && box != &f.Text15) {
            EXPECT_EQ(box->SelStart(), 0);
            EXPECT_EQ(box->SelLength(), 0);
        }
        if (std::string(s.focus) == "Form3.Text15") {
            EXPECT_EQ(f.Text15.BorderStyle(), 1);
            EXPECT_TRUE(f.opt1.Value());
        } else {
            EXPECT_EQ(f.opt1.Value(), kaWasTyped);  // the cohesion and φB refusals keep the KA mode
        }
        EXPECT_FALSE(app.Form4().Visible());
    }
    // The design variables hold what HENSUU read, also after a refusal.
    EXPECT_EQ(app.vars().Chikuzouchi, "横浜市");
    EXPECT_EQ(Format(app.vars().Fa_E, "0.00"), "3.08");

    // The seismic method: the dialog in its current state; the command ends without the
    // dimensions window. Choosing ② with OK empties KA, so KA is asked for again.
    ui.type(f.Text6, "24");  // the blank passed the check for a missing box; it reads as 0, which no wall can weigh
    ui.type(f.Text13, "300");
    expectError("地震時水平荷重の計算方法を選択してください。");
    seismicDialog(&Form25::opt_K2, "0.2", "0");
    ui.click(f.cmd3);
    EXPECT_FALSE(app.Form4().Visible());
    EXPECT_EQ(f.Text15.Text(), "");
    expectError("主働土圧係数を入力又は計算してください。");
    ui.click(f.cmd3);
    ui.keys("0.35");
    ui.click(f.cmd3);
    EXPECT_TRUE(app.Form4().Visible());
    EXPECT_EQ(focused(), "Form4.Text1");
    EXPECT_EQ(Format(app.vars().Ft, "0"), "300");
    EXPECT_EQ(Format(app.vars().Fe_E, "0"), "200");
}

TEST_F(FlowTest, NormalCaseSkipsTheSeismicChecksAndANumberBeyondSinglePrecisionIsRefused) {
    Form3& f = f3();
    fillNormal();
    ui.click(f.Text15);
    ui.keys("0.3");
    ui.type(f.Text5, "1e39");
    expectError("土の単位体積重量の値が大きすぎます。入力し直してください。");
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form3.Text5");
    EXPECT_FALSE(app.Form4().Visible());
    ui.click(f.Text5);
    ui.keys("18");
    ui.click(f.cmd3);  // Text13 empty and no method: not examined in the normal case
    EXPECT_TRUE(app.Form4().Visible());
}

TEST_F(FlowTest, HandOverByKaMode) {
    Form3& f = f3();
    fillNormal();
    // KA typed: the 5 kN/m2 box is enabled and keeps its tick.
    ui.click(f.Text15);
    ui.keys("0.3");
    app.Form4().chk1.setEnabled(false);
    app.Form4().chk1.setValue(1);
    app.Form4().Frame2.setVisible(true);
    app.Form4().opt3.setValue(true);
    app.Form4().surface().Line(0, 0, 100, 100);
    trace.clear();
    ui.click(f.cmd3);
    Form4& d = app.Form4();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Left(), 0);
    EXPECT_EQ(d.Top(), 0);
    EXPECT_TRUE(d.surface().ops().empty());
    EXPECT_EQ(focused(), "Form4.Text1");
    EXPECT_TRUE(d.chk1.Enabled());
    EXPECT_EQ(d.chk1.Value(), 1);
    EXPECT_FALSE(d.Frame2.Visible());  // a new design has no toe
    EXPECT_FALSE(d.opt3.Value() || d.opt4.Value());
    EXPECT_EQ(trace, "");
    // KA computed: cleared and disabled; the clearing of a ticked box runs its click
    // handling, which invalidates what depends on the surcharge.
    ui.activate(f);
    ui.click(f.cmd6);
    trace.clear();
    ui.click(f.cmd3);
    EXPECT_EQ(app.Form4().chk1.Value(), 0);
    EXPECT_FALSE(app.Form4().chk1.Enabled());
    EXPECT_EQ(trace, "H1 H2 H3");
    // An unticked box is only disabled.
    ui.activate(f);
    ui.click(f.cmd6);
    trace.clear();
    ui.click(f.cmd3);
    EXPECT_EQ(trace, "");
    // No shear key: its button is hidden.
    ui.activate(f);
    app.Form4().opt5.setValue(true);
    ui.click(f.cmd3);
    EXPECT_FALSE(app.Form4().cmd5.Visible());
}

// The cohesion and φB refusals leave a computed KA computed (the report says how KA was
// obtained); only the missing-KA refusal switches to typed.
TEST_F(FlowTest, RefusalsKeepTheKaMode) {
    Form3& f = f3();
    fillNormal();
    ui.click(f.cmd6);
    ASSERT_TRUE(f.opt2.Value());
    struct Row { TextBox Form3::*box; const char* message; };
    for (const Row& r : {Row{&Form3::Text14, "土の粘着力を入力してください。"}, Row{&Form3::Text11, "内部摩擦角を入力してください。"}}) {
        SCOPED_TRACE(r.message);
        TextBox& box = f.*r.box;
        const std::string kept = box.Text();
        box.setText("");
        expectError(r.message);
        ui.click(f.cmd3);
        EXPECT_EQ(focused(), "Form3." + box.name());
        EXPECT_TRUE(f.opt2.Value());
        EXPECT_FALSE(f.opt1.Value());
        EXPECT_EQ(f.Text15.BorderStyle(), 0);
        box.setText(kept);
    }
    ui.click(f.cmd3);
    EXPECT_FALSE(app.Form4().chk1.Enabled());  // handed over as computed
}

// A design entered as a user enters it: New, the conditions, KA computed, the dimensions
// button refused until the input is fixed, then the seismic case through the dialog.
TEST_F(FlowTest, WholeDesign) {
    Form3& f = f3();
    ui.type(f.Text1, "横浜市港北区\r");
    EXPECT_EQ(focused(), "Form3.Text1");
    ui.type(f.Text2, "24\r200\r100\r18\r24\r");
    EXPECT_EQ(focused(), "Form3.cbo1");
    ui.pick(f.cbo1, 2);
    ui.type(f.cbo1, "\r10\r30\r20\r20\r");
    EXPECT_EQ(focused(), "Form3.cbo2");
    ui.pick(f.cbo2, 4);
    ui.keys("\r");
    EXPECT_EQ(focused(), "Form3.Text14");
    ui.keys("\r30\r");
    EXPECT_EQ(focused(), "Form3.opt5");
    ui.click(f.opt6);
    EXPECT_EQ(f.Text9.Text(), "0.577");
    EXPECT_FALSE(f.cmd5.Enabled());  // β = 10 closed the typed KA
    ui.click(f.cmd6);
    EXPECT_EQ(f.Text15.Text(), "0.34");
    // The section δ emptied by mistake: refused, fixed, handed over.
    ui.click(f.Text12);
    ui.pressDelete();
    expectError("壁背面と土との間の壁面摩擦角を入力してください。");
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form3.Text12");
    ui.keys("20\r");
    ui.click(f.cmd3);
    ASSERT_TRUE(app.Form4().Visible());
    EXPECT_EQ(app.vars().ActiveInputWindow, 2);
    const auto& v = app.vars();
    EXPECT_EQ(Format(v.KA, "0.00#"), "0.34");
    EXPECT_EQ(Format(v.Mu, "0.00#"), "0.577");
    EXPECT_EQ(Format(v.Sigma_ca, "0.0#"), "8.0");
    EXPECT_EQ(Format(v.Tau_ca, "0.0#"), "0.73");
    EXPECT_EQ(Format(v.Fa, "0.0#"), "1.54");
    EXPECT_EQ(v.Doshitsu_Kiso, "粘土");

    // Back to the conditions: the seismic case with method ① (Mononobe-Okabe).
    ui.activate(f);
    EXPECT_FALSE(app.Form4().Visible());
    ui.click(f.cmd2);
    ui.type(f.Text13, "300");
    ui.type(f.Text7, "0");
    seismicDialog(&Form25::opt_K1, "0.2", "0");
    ui.click(f.cmd4);
    EXPECT_FALSE(f.cmd5.Enabled());
    ui.click(f.cmd7);
    EXPECT_EQ(f.Text10.Text(), "25.68");
    f.Text10.setText("15");
    ui.click(f.cmd6);
    EXPECT_EQ(f.Text15.Text(), "0.452");
    ui.click(f.cmd3);
    EXPECT_TRUE(app.Form4().Visible());
    EXPECT_EQ(Format(v.Kh, "0.0###"), "0.2");
    EXPECT_EQ(Format(v.Fe, "0"), "200");
    EXPECT_EQ(Format(v.Ft, "0"), "300");
    EXPECT_FALSE(app.Form4().chk1.Enabled());

    // The reference tables, opened from the menu while entering, and closed again.
    MDIForm1& m = app.MDIForm1();
    ui.chooseMenu(m.Men_S);
    EXPECT_TRUE(app.Form10().Visible());
    EXPECT_FALSE(m.Toolbar1.Visible());
    ui.click(app.Form10().cmd1);
    EXPECT_FALSE(app.desktop().isLoaded<Form10>());
    EXPECT_TRUE(m.Men_F.Enabled() && m.Men_S.Enabled() && m.Toolbar1.Visible());
    EXPECT_TRUE(app.Form4().Visible());  // the design stays where it was
    EXPECT_EQ(f.Text15.Text(), "0.452");
}

}  // namespace
}  // namespace didu::testing
