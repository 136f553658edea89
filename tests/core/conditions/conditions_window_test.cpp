// The design-conditions window driven as the user drives it: its state after New, the
// input boxes' click, key and Enter handling with the invalidations they run, the KA, μ
// and seismic-δ buttons, the load-case buttons and the cohesion options.
#include <functional>

#include "conditions_fixture.h"
#include "model/numbers.h"
#include "ui/utf8.h"
#include "wall/form14_check_method_normal.h"

namespace didu::testing {
namespace {

using WindowTest = ConditionsTest;

TEST_F(WindowTest, StateAfterNew) {
    Form3& f = f3();
    EXPECT_EQ(app.vars().ActiveInputWindow, 1);
    EXPECT_EQ(focused(), "Form3.Text1");
    EXPECT_TRUE(f.opt_T.Value());
    EXPECT_FALSE(f.opt_T.Visible());
    EXPECT_FALSE(f.opt_D.Visible());
    const std::vector<std::string> soils = {"岩", "砂利", "砂質土", "シルト", "粘土", "関東ローム", "改良地盤"};
    EXPECT_EQ(f.cbo1.List(), soils);  // seven, not fourteen
    EXPECT_EQ(f.cbo2.List(), soils);
    EXPECT_EQ(f.cbo1.Text(), "");
    EXPECT_EQ(f.Label54.Caption(), "地盤の許容応力度（長期）：fe=");
    EXPECT_EQ(f.Label56.Caption(), "コンクリートの設計基準強度：Fc=");
    EXPECT_TRUE(f.opt3.Value());
    EXPECT_FALSE(f.opt4.Value());
    EXPECT_FALSE(f.opt1.Value() || f.opt2.Value() || f.opt5.Value() || f.opt6.Value() || f.opt7.Value());
    EXPECT_TRUE(f.opt8.Value());
    EXPECT_FALSE(f.cmd4.Enabled());
    EXPECT_TRUE(f.cmd7.Enabled());  // until 常時 is pressed
    EXPECT_FALSE(f.Text13.Visible());
    EXPECT_FALSE(f.Label11.Visible());
    EXPECT_FALSE(f.Label12.Visible());
    EXPECT_EQ(f.Text14.Text(), "0");
    EXPECT_EQ(f.Text14.BorderStyle(), 0);
    EXPECT_EQ(f.Text9.BorderStyle(), 0);
    EXPECT_EQ(f.Text15.BorderStyle(), 0);
    EXPECT_EQ(f.Text2.BorderStyle(), 1);
    EXPECT_EQ(f.Text1.IMEMode(), ImeMode::Hiragana);
    EXPECT_EQ(f.cbo1.IMEMode(), ImeMode::Hiragana);
    EXPECT_EQ(f.Text7.IMEMode(), ImeMode::Off);
    EXPECT_EQ(f.Label28.ForeColor(), rgb(0, 128, 0));
    EXPECT_EQ(f.lblMaterials.ForeColor(), rgb(0, 0, 128));
    EXPECT_FALSE(app.Form4().Visible());
    EXPECT_FALSE(app.Form7().Visible());
    // The static figure with its labels.
    std::vector<std::string> texts;
    for (const DrawOp& op : f.surface().ops()) {
        if (op.kind == DrawOp::Kind::Text) texts.push_back(op.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"β", "背面土", "仮想背面", "ΔPA", "δ", "PA", "δ", "h", "h/2", "h/3",
                                               "基礎地盤"}));
}

// Every caption of the window in reading order, with the building-standard route's texts.
TEST_F(WindowTest, CaptionsInReadingOrder) {
    std::vector<std::string> captions;
    for (const Control* c : f3().controls()) {
        std::string text;
        if (auto* l = dynamic_cast<const Label*>(c)) text = l->Caption();
        if (auto* b = dynamic_cast<const CommandButton*>(c)) text = b->Caption();
        if (auto* o = dynamic_cast<const OptionButton*>(c)) text = o->Caption();
        if (!text.empty()) captions.push_back(text);
    }
    const std::vector<std::string> expected = {
        "§１. 設 計 条 件", "・築 造 地", "・計算方法", "建築基準法、建築基礎構造設計指針",
        "建築基準法、建築基礎構造設計指針", "道路土工(擁壁工指針)", "・計 算 時", "常時", "地震時",
        "水平荷重の計算方法震度の入力", "・材料の許容応力度", "コンクリートの設計基準強度：Fc=", "N/mm2",
        "鉄筋の許容引張応力度（長期）：ft=", "N/mm2", "（短期）：ft=", "N/mm2", "地盤の許容応力度（長期）：fe=", "kN/m2",
        "・材料の単位重量", "土の単位体積重量：γ=", "kN/m3", "鉄筋コンクリートの単位体積重量：ｒ=", "kN/m3",
        "・背 面 土", "土質： ", "地平面と水平面とのなす角度：β=", "゜", "土の粘着力：Ｃ=", "0", "kN/m2",
        "内部摩擦角：φ=", "゜", "壁背面と土との間の壁面摩擦角(δ)：", "安定計算時：δ=", "゜", "地震時：", "計算する",
        "常時：δ≦β(β>φの場合δ=φ)", "断面計算時：δ=", "゜", "常時：δ≦2φ/3", "地震時又は透水マット使用時：δ≦φ/2",
        "・基礎地盤", "土質： ", "内部摩擦角：φ=", "゜", "土の粘着力：", "Ｃ=", "kN/m2", "考慮する", "しない",
        "底面の摩擦係数：μ=", "直接入力", "tanφ", "主働土圧係数：", "KA=", "直接入力", "計算する", "寸法の入力 >"};
    EXPECT_EQ(captions, expected);
}

TEST_F(WindowTest, TabOrderFollowsTheReadingOrder) {
    std::vector<std::string> order;
    for (Control* c : f3().tabOrder()) {
        if (c->Visible() && c->TabStop()) order.push_back(c->name());
    }
    const std::vector<std::string> expected = {"Text1", "cmd1", "cmd2", "cmd4", "Text2", "Text3", "Text4", "Text5",
                                               "Text6", "cbo1", "Text7", "Text8", "Text10", "cmd7", "Text12", "cbo2",
                                               "Text11", "Text14", "opt7", "opt8", "Text9", "opt5", "opt6", "Text15",
                                               "cmd5", "cmd6", "cmd3"};
    EXPECT_EQ(order, expected);
    // In the seismic case the short-term ft follows the long-term one.
    ui.click(f3().cmd2);
    order.clear();
    for (Control* c : f3().tabOrder()) {
        if (c->Visible() && c->TabStop()) order.push_back(c->name());
    }
    EXPECT_EQ(std::vector<std::string>(order.begin() + 5, order.begin() + 9),
              (std::vector<std::string>{"Text3", "Text13", "Text4", "Text5"}));
}

// Each input box: what a click, a key and Enter invalidate, in order, where Enter leads,
// whether each empties a computed KA or marks the stability δ as typed again, and where a
// double click starts its selection. Normal case, nothing chosen.
TEST_F(WindowTest, InputBoxesTable) {
    struct Row {
        TextBox Form3::*box;
        const char* click;
        const char* key;
        const char* enterTo;
        const char* enter;
        int dblStart;
        bool kaClick, kaKey, kaEnter;  // a computed KA emptied by the click, a key, Enter
        bool deltaTyped;               // Delta_CalcFlag back to 0 by the click and by a key
                                       // (and a computed δ emptied, but by δ's own box)
        const char* again = nullptr;   // a later click, when it differs from the first
    };
    const Row rows[] = {
        {&Form3::Text1, "", "", "Form3.Text1", "", 30, false, false, false, false},
        {&Form3::Text2, kFull, kFull, "Form3.Text3", kFull, 10, false, false, false, false},
        {&Form3::Text3, kFull, kFull, "Form3.Text4", kFull, 10, false, false, false, false},  // short-term row hidden
        {&Form3::Text4, kFull, kFull, "Form3.Text5", kFull, 10, false, false, false, false},
        {&Form3::Text5, kFull, kFull, "Form3.Text6", kFull, 10, false, false, false, false},
        {&Form3::Text6, kFull, kFull, "Form3.cbo1", kFull, 10, false, false, false, false},
        // β and φ: an edit also empties a computed seismic δ, which then counts as typed.
        {&Form3::Text7, kFull, kFull, "Form3.Text8", kFull, 10, true, true, true, true},
        {&Form3::Text8, kFull, kFull, "Form3.Text10", kFull, 10, true, true, true, true},
        {&Form3::Text10, kFull, kFull, "Form3.Text12", kFull, 10, true, true, true, true},
        {&Form3::Text12, kSection, kSection, "Form3.cbo2", kSection, 10, false, false, false, false},
        {&Form3::Text14, kFull, kFull, "Form3.Text11", kFull, 10, false, false, false, false},
        {&Form3::Text11, kFull, kFull, "Form3.opt5", kFull, 10, false, false, false, false},
        // The μ box chooses μ typed first, whose own handling runs H1 and H3.
        {&Form3::Text9, "H1 H3 H1 H2 H3 F4 F7", kFull, "Form3.cmd1", kFull, 10, true, false, false, false, kFull},
        {&Form3::Text15, kFull, kFull, "Form3.cmd3", kFull, 10, false, false, false, false},
    };
    Form3& f = f3();
    auto computedKa = [&] {
        f.Text15.setText("0.297");
        f.opt1.setValue(false);
        f.opt2.setValue(true);
        f.Text10.setText("25.68");
        app.vars().Delta_CalcFlag = 1;
        trace.clear();
    };
    auto deltaEmptied = [&] { return f.Text10.Text().empty(); };
    auto kaEmptied = [&] { return f.Text15.Text().empty() && !f.opt2.Value(); };
    for (const Row& r : rows) {
        TextBox& box = f.*r.box;
        SCOPED_TRACE(box.name());
        computedKa();
        ui.click(box);
        EXPECT_EQ(trace, r.click);
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), utf8::length(box.Text()));
        EXPECT_EQ(box.BorderStyle(), 1);  // also the boxes that start without a border
        EXPECT_EQ(kaEmptied(), r.kaClick);
        EXPECT_EQ(app.vars().Delta_CalcFlag, r.deltaTyped ? 0 : 1);
        EXPECT_EQ(deltaEmptied(), r.deltaTyped && r.box != &Form3::Text10);
        computedKa();
        ui.keys("1");
        EXPECT_EQ(trace, r.key);
        EXPECT_EQ(kaEmptied(), r.kaKey);
        EXPECT_EQ(app.vars().Delta_CalcFlag, r.deltaTyped ? 0 : 1);
        EXPECT_EQ(deltaEmptied(), r.deltaTyped && r.box != &Form3::Text10);
        computedKa();
        ui.keys("\r");
        EXPECT_EQ(trace, r.enter);
        EXPECT_EQ(focused(), r.enterTo);
        EXPECT_EQ(kaEmptied(), r.kaEnter);
        EXPECT_EQ(app.vars().Delta_CalcFlag, 1);  // Enter edits nothing
        EXPECT_EQ(box.Text().find('\r'), std::string::npos);  // Enter is swallowed
        // Gaining the focus selects all and invalidates nothing; a double click selects from
        // its start position to the end and invalidates no more than its click.
        box.setText(std::string(35, 'x'));
        ui.focus(f.cmd3);
        trace.clear();
        ui.focus(box);
        EXPECT_EQ(trace, "");
        EXPECT_EQ(box.SelLength(), 35);
        trace.clear();
        ui.doubleClick(box);
        EXPECT_EQ(trace, r.again ? r.again : r.click);
        EXPECT_EQ(box.SelStart(), r.dblStart);
        EXPECT_EQ(box.SelLength(), 35 - r.dblStart);
        box.setText(box.name() == "Text7" ? "0" : "1");
    }
}

TEST_F(WindowTest, DoubleClickInAShortTextLeavesTheCaretAtItsEnd) {
    ui.type(f3().Text2, "24");
    ui.doubleClick(f3().Text2);
    EXPECT_EQ(f3().Text2.SelStart(), 2);
    EXPECT_EQ(f3().Text2.SelLength(), 0);
}

TEST_F(WindowTest, EnterChainInTheSeismicCaseAndThroughTheTypedChoices) {
    Form3& f = f3();
    ui.click(f.cmd2);
    ui.type(f.Text3, "\r");
    EXPECT_EQ(focused(), "Form3.Text13");
    trace.clear();
    ui.keys("\r");
    EXPECT_EQ(focused(), "Form3.Text4");
    EXPECT_EQ(trace, kFull);
    // The short-term ft box follows the pattern.
    trace.clear();
    ui.click(f.Text13);
    EXPECT_EQ(trace, kFull);
    trace.clear();
    ui.keys("3");
    EXPECT_EQ(trace, kFull);
    // μ typed: φB leads into the μ box, which gets its border; KA typed: μ leads to KA.
    ui.click(f.opt5);
    ui.click(f.cmd5);
    f.Text9.setBorderStyle(0);
    f.Text15.setBorderStyle(0);
    ui.type(f.Text11, "\r");
    EXPECT_EQ(focused(), "Form3.Text9");
    EXPECT_EQ(f.Text9.BorderStyle(), 1);
    ui.keys("\r");
    EXPECT_EQ(focused(), "Form3.Text15");
    EXPECT_EQ(f.Text15.BorderStyle(), 1);
    // The soil-kind lists continue the chain to β and to C.
    trace.clear();
    ui.type(f.cbo1, "砂\r");
    EXPECT_EQ(focused(), "Form3.Text7");
    EXPECT_EQ(f.cbo1.Text(), "砂");
    EXPECT_EQ(trace, "H1 H3");  // typing the kind invalidates nothing, Enter H1 and H3
    trace.clear();
    ui.type(f.cbo2, "\r");
    EXPECT_EQ(focused(), "Form3.Text14");
    EXPECT_EQ(trace, "H1 H3");
    trace.clear();
    ui.pick(f.cbo1, 0);
    EXPECT_EQ(trace, "H1");
}

TEST_F(WindowTest, KaResetByBetaPhiAndDelta) {
    Form3& f = f3();
    fillNormal();
    // Computed KA: a click or key in β, φ or the stability δ empties it and clears the choice.
    for (TextBox Form3::*box : {&Form3::Text7, &Form3::Text8, &Form3::Text10}) {
        SCOPED_TRACE((f.*box).name());
        ui.click(f.cmd6);
        ASSERT_EQ(f.Text15.Text(), "0.297");
        ASSERT_TRUE(f.opt2.Value());
        ui.click(f.*box);
        EXPECT_EQ(f.Text15.Text(), "");
        EXPECT_FALSE(f.opt2.Value());
        (f.*box).setText(box == &Form3::Text7 ? "0" : box == &Form3::Text8 ? "30" : "20");
    }
    // A typed KA survives them.
    ui.click(f.Text15);
    ui.keys("0.4");
    ui.click(f.Text8);
    ui.keys("0");
    EXPECT_EQ(f.Text15.Text(), "0.4");
    EXPECT_TRUE(f.opt1.Value());
    // The stability δ reached by Tab, without a click: a typed δ, a paste or a Delete empties
    // the KA computed from the old δ as Enter does.
    f.Text8.setText("30");
    const std::function<void()> edits[] = {[this] { ui.keys("5"); }, [this] { ui.paste(f3().Text10, "15"); },
                                           [this] { ui.pressDelete(); }};
    for (const auto& edit : edits) {
        ui.click(f.cmd6);
        ASSERT_TRUE(f.opt2.Value());
        ui.focus(f.Text8);
        ui.keys("\t");
        ASSERT_EQ(focused(), "Form3.Text10");
        edit();
        EXPECT_EQ(f.Text15.Text(), "");
        EXPECT_FALSE(f.opt2.Value());
        f.Text10.setText("20");
    }
}

TEST_F(WindowTest, LeavingTheBetaBox) {
    Form3& f = f3();
    struct Row { const char* beta; bool typedOpen; };
    const Row rows[] = {{"5", false}, {"-5", false}, {"0", true}, {"", true}, {"abc", true}, {"1e39", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.beta);
        ui.click(f.Text15);
        ui.keys("0.4");
        ui.click(f.Text7);
        ui.keys(std::string(r.beta) + "\r");
        EXPECT_EQ(f.cmd5.Enabled(), r.typedOpen);
        EXPECT_EQ(f.opt1.Enabled(), r.typedOpen);
        EXPECT_EQ(f.Text15.Text(), r.typedOpen ? "0.4" : "");
        EXPECT_EQ(f.opt1.Value(), r.typedOpen);
        f.Text7.setText("");
    }
    // β = 5 while KA is computed: the box is emptied and the computed choice stays.
    ui.type(f.Text8, "30");
    ui.type(f.Text10, "20");
    ui.type(f.Text7, "5");
    ui.click(f.cmd6);
    ASSERT_TRUE(f.opt2.Value());
    ui.focus(f.Text7);
    ui.focus(f.Text8);
    EXPECT_EQ(f.Text15.Text(), "");
    EXPECT_TRUE(f.opt2.Value());
    EXPECT_EQ(Format(app.vars().Beta, "0"), "5");
}

TEST_F(WindowTest, EditsWithoutAKeyPressCountAsKeys) {
    Form3& f = f3();
    ui.type(f.Text2, "24");
    trace.clear();
    ui.select(f.Text2, 0, 1);
    ui.pressDelete();
    EXPECT_EQ(f.Text2.Text(), "4");
    EXPECT_EQ(trace, kFull);
    trace.clear();
    ui.paste(f.Text12, "15");
    EXPECT_EQ(trace, kSection);
    // Any user edit of the stability δ makes it typed again, also a paste or a Delete.
    app.vars().Delta_CalcFlag = 1;
    ui.paste(f.Text10, "21");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
    app.vars().Delta_CalcFlag = 1;
    ui.select(f.Text10, 0, 1);
    ui.pressDelete();
    EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
    app.vars().Delta_CalcFlag = 1;
    ui.keys("5");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
    app.vars().Delta_CalcFlag = 1;
    ui.keys("\r");  // Enter edits nothing, nor does a copy
    ui.focus(f.Text10);
    ui.keys("\x03");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 1);
}

TEST_F(WindowTest, IndicatorsTakeNoInputAndAreNotGreyed) {
    Form3& f = f3();
    for (IndicatorOption* o : {&f.opt1, &f.opt2, &f.opt3, &f.opt4}) {
        SCOPED_TRACE(o->name());
        const bool before = o->Value();
        trace.clear();
        ui.click(*o);
        EXPECT_EQ(o->Value(), before);
        EXPECT_TRUE(o->Enabled());
        EXPECT_FALSE(o->canFocus());
        EXPECT_EQ(trace, "");
    }
    EXPECT_TRUE(f.opt3.Value());
}

TEST_F(WindowTest, KaButtons) {
    Form3& f = f3();
    // Missing inputs, in order, each alone.
    expectError("地平面と水平面とのなす角度を入力してください。");
    ui.click(f.cmd6);
    EXPECT_EQ(focused(), "Form3.Text7");
    EXPECT_EQ(f.Text15.Text(), "");
    f.Text7.setText("0");
    expectError("内部摩擦角を入力してください。");
    ui.click(f.cmd6);
    EXPECT_EQ(focused(), "Form3.Text8");
    f.Text8.setText("30");
    expectError("壁背面と土との間の壁面摩擦角を入力してください。");
    ui.click(f.cmd6);
    EXPECT_EQ(focused(), "Form3.Text10");
    f.Text10.setText("20");
    // Computed: border off, computed chosen, the focus on "寸法の入力 >".
    trace.clear();
    ui.click(f.cmd6);
    EXPECT_EQ(f.Text15.Text(), "0.297");
    EXPECT_EQ(f.Text15.BorderStyle(), 0);
    EXPECT_TRUE(f.opt2.Value());
    EXPECT_EQ(focused(), "Form3.cmd3");
    EXPECT_EQ(trace, "H2 H1 H3");
    // 直接入力: the box opens for typing.
    trace.clear();
    ui.click(f.cmd5);
    EXPECT_EQ(focused(), "Form3.Text15");
    EXPECT_EQ(f.Text15.SelLength(), 5);
    EXPECT_EQ(f.Text15.BorderStyle(), 1);
    EXPECT_TRUE(f.opt1.Value());
    EXPECT_FALSE(f.opt2.Value());
    EXPECT_EQ(trace, "H1 H3");
}

TEST_F(WindowTest, KaThatCannotBeComputedChangesNothing) {
    Form3& f = f3();
    ui.type(f.Text7, "-40");
    ui.type(f.Text8, "-30");
    ui.type(f.Text10, "0");
    ui.click(f.Text15);
    ui.keys("0.4");
    app.vars().KA = 0.4;
    trace.clear();
    expectError("主働土圧係数を計算できません。φ、δ、βの値を確認してください。");
    ui.click(f.cmd6);
    EXPECT_EQ(f.Text15.Text(), "0.4");
    EXPECT_FALSE(f.opt2.Value());
    EXPECT_EQ(app.vars().KA, 0.4);
    EXPECT_EQ(trace, "");
}

TEST_F(WindowTest, MuOptions) {
    Form3& f = f3();
    expectError("内部摩擦角を入力してください。");
    ui.click(f.opt6);
    EXPECT_FALSE(f.opt6.Value());
    EXPECT_EQ(focused(), "Form3.Text11");
    struct Row { const char* phiB; const char* mu; };
    for (const Row& r : {Row{"30", "0.577"}, Row{"35", "0.70"}}) {
        f.Text11.setText(r.phiB);
        f.opt6.setValue(false);
        trace.clear();
        ui.click(f.opt6);
        EXPECT_EQ(f.Text9.Text(), r.mu);
        EXPECT_EQ(f.Text9.BorderStyle(), 0);
        EXPECT_EQ(focused(), "Form3.cmd1");
        EXPECT_EQ(trace, "H1 H2 H3");
    }
    // A click in the μ box switches to typed and keeps the value.
    ui.click(f.Text9);
    EXPECT_TRUE(f.opt5.Value());
    EXPECT_EQ(f.Text9.Text(), "0.70");
    EXPECT_EQ(f.Text9.BorderStyle(), 1);
    // A click in φB while μ = tan φB empties μ and leaves neither choice; KA mode unchanged.
    f.opt6.setValue(true);
    f.Text9.setText("0.70");
    ui.click(f.Text11);
    EXPECT_EQ(f.Text9.Text(), "");
    EXPECT_FALSE(f.opt5.Value() || f.opt6.Value());
    EXPECT_FALSE(f.opt1.Value());
    ui.keys("\r");
    EXPECT_EQ(focused(), "Form3.opt5");
    // A tangent beyond single precision is refused and changes nothing; a typed μ stays
    // typed (the report would otherwise print it as tan φB).
    ui.click(f.opt5);
    ui.keys("0.5");
    f.Text11.setText("1e39");
    trace.clear();
    expectError("底面の摩擦係数を計算できません。内部摩擦角の値を確認してください。");
    ui.click(f.opt6);
    EXPECT_EQ(f.Text9.Text(), "0.5");
    EXPECT_FALSE(f.opt6.Value());
    EXPECT_TRUE(f.opt5.Value());
    EXPECT_EQ(f.Text9.BorderStyle(), 1);
    EXPECT_EQ(focused(), "Form3.Text11");
    EXPECT_EQ(trace, "");
    f.Text11.setText("");
    expectError("内部摩擦角を入力してください。");
    ui.click(f.opt6);
    EXPECT_TRUE(f.opt5.Value());
    EXPECT_EQ(f.Text9.Text(), "0.5");
}

TEST_F(WindowTest, CohesionOptions) {
    Form3& f = f3();
    ui.click(f.Text14);
    EXPECT_EQ(f.Text14.BorderStyle(), 1);  // a click gives the border, しない stays chosen
    EXPECT_TRUE(f.opt8.Value());
    ui.keys("12");
    trace.clear();
    ui.click(f.opt7);
    EXPECT_EQ(f.Text14.Text(), "12");
    EXPECT_EQ(focused(), "Form3.Text14");
    EXPECT_EQ(f.Text14.SelLength(), 2);
    EXPECT_EQ(trace, "H1 H3");
    trace.clear();
    ui.click(f.opt8);
    EXPECT_EQ(f.Text14.Text(), "0");
    EXPECT_EQ(f.Text14.BorderStyle(), 0);
    EXPECT_EQ(trace, "H1 H3");
    ui.click(f.Text14);  // still editable
    ui.keys("5");
    EXPECT_EQ(f.Text14.Text(), "5");
}

TEST_F(WindowTest, LoadCaseButtons) {
    Form3& f = f3();
    fillNormal();
    ui.click(f.cmd6);
    app.Form7().opt2.setValue(true);
    app.vars().Kh = 0.2;
    app.vars().Kv = 0.1;
    app.vars().Delta_CalcFlag = 1;
    (void)app.Form25();
    (void)app.Form14();

    trace.clear();
    ui.click(f.cmd2);
    EXPECT_TRUE(f.opt4.Value());
    EXPECT_EQ(f.Text15.Text(), "");
    EXPECT_FALSE(f.opt1.Value() || f.opt2.Value() || app.Form7().opt2.Value());
    EXPECT_TRUE(f.Text13.Visible() && f.Label11.Visible() && f.Label12.Visible());
    EXPECT_TRUE(f.cmd7.Enabled());
    EXPECT_TRUE(f.cmd4.Enabled());
    EXPECT_EQ(f.Text10.Text(), "");
    EXPECT_EQ(app.vars().Kh, 0.2);  // the seismic button leaves the coefficients
    EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
    EXPECT_TRUE(app.desktop().isLoaded<Form25>());
    EXPECT_FALSE(app.desktop().isLoaded<Form14>());  // the normal case's check methods are discarded
    EXPECT_EQ(trace, kFull);
    (void)app.Form14();

    ui.type(f.Text13, "300");
    app.vars().Ft_E = 300;
    ui.type(f.Text10, "20");
    f.cmd5.setEnabled(false);
    trace.clear();
    ui.click(f.cmd1);
    EXPECT_TRUE(f.opt3.Value());
    EXPECT_FALSE(f.Text13.Visible());
    EXPECT_EQ(f.Text13.Text(), "");
    EXPECT_EQ(app.vars().Ft_E, 0);
    EXPECT_EQ(app.vars().Kh, 0);
    EXPECT_EQ(app.vars().Kv, 0);
    EXPECT_FALSE(f.cmd7.Enabled());
    EXPECT_FALSE(f.cmd4.Enabled());
    EXPECT_TRUE(f.cmd5.Enabled());
    EXPECT_EQ(f.Text10.Text(), "");
    EXPECT_FALSE(app.desktop().isLoaded<Form25>());
    EXPECT_TRUE(app.desktop().isLoaded<Form14>());
    EXPECT_EQ(trace, kFull);
    // Pressed again in the normal case it runs all the same.
    trace.clear();
    ui.click(f.cmd1);
    EXPECT_EQ(trace, kFull);
}

TEST_F(WindowTest, SeismicDeltaButton) {
    Form3& f = f3();
    ui.click(f.cmd2);
    expectError("地震時水平荷重の計算方法を選択してください。");
    script().expectModal("Form25", [this](Form&) { ui.click(app.Form25().cmd2); });
    ui.click(f.cmd7);
    EXPECT_EQ(f.Text10.Text(), "");

    script().expectModal("Form25", [this](Form&) {
        ui.click(app.Form25().opt_K1);
        ui.type(app.Form25().Text1, "0.2");
        ui.type(app.Form25().Text2, "0");
        ui.click(app.Form25().cmd1);
    });
    ui.click(f.cmd4);
    struct Row { const char* phi; const char* beta; const char* delta; };
    for (const Row& r : {Row{"30", "0", "25.68"}, Row{"20", "10", "20.00"}}) {
        SCOPED_TRACE(r.phi);
        f.Text8.setText(r.phi);
        f.Text7.setText(r.beta);
        ui.click(f.cmd7);
        EXPECT_EQ(f.Text10.Text(), r.delta);
        EXPECT_EQ(app.vars().Delta_CalcFlag, 1);
        // Pressed again on the same inputs it invalidates nothing.
        trace.clear();
        ui.click(f.cmd7);
        EXPECT_EQ(trace, "");
    }
    // A number beyond single precision: refused, δ and its flag as they were.
    f.Text10.setText("20");
    app.vars().Delta_CalcFlag = 0;
    ASSERT_EQ(Format(app.vars().Beta, "0"), "10");
    f.Text7.setText("5");
    f.Text8.setText("1e39");
    expectError("内部摩擦角の値が大きすぎます。入力し直してください。");
    ui.click(f.cmd7);
    EXPECT_EQ(f.Text10.Text(), "20");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
    EXPECT_EQ(Format(app.vars().Beta, "0"), "10");  // what was read before the refusal is undone
    // The next KA computation takes the computed δ as displayed.
    f.Text8.setText("30");
    f.Text7.setText("0");
    ui.click(f.cmd7);
    ui.click(f.cmd6);
    EXPECT_EQ(Format(app.vars().Delta_Antei, "0.00"), "25.68");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 1);
}

// What was computed from an input goes when that input changes by a path the box handling
// does not cover: a KA computed from a typed δ when "計算する" replaces the δ, a computed δ
// when β or φ is edited or OK of the seismic dialog changes the coefficients.
TEST_F(WindowTest, ComputedValuesGoWithTheirInputs) {
    Form3& f = f3();
    ui.click(f.cmd2);
    seismicDialog(&Form25::opt_K1, "0.2", "0");
    ui.click(f.cmd4);
    ui.type(f.Text7, "0");
    ui.type(f.Text8, "30");
    ui.type(f.Text10, "15");
    ui.click(f.cmd6);
    ASSERT_EQ(f.Text15.Text(), "0.452");
    trace.clear();
    ui.click(f.cmd7);
    EXPECT_EQ(f.Text10.Text(), "25.68");
    EXPECT_EQ(f.Text15.Text(), "");
    EXPECT_FALSE(f.opt2.Value());
    EXPECT_EQ(trace, kFull);

    // β or φ edited: the computed δ is emptied and counts as typed; a typed δ stays.
    for (TextBox Form3::*box : {&Form3::Text7, &Form3::Text8}) {
        SCOPED_TRACE((f.*box).name());
        ui.click(f.cmd7);
        ASSERT_EQ(app.vars().Delta_CalcFlag, 1);
        ui.focus(f.*box);
        ui.keys("\b");
        EXPECT_EQ(f.Text10.Text(), "");
        EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
        f.Text7.setText("0");
        f.Text8.setText("30");
    }
    ui.type(f.Text10, "15");
    ui.click(f.Text8);
    EXPECT_EQ(f.Text10.Text(), "15");

    // OK with other coefficients empties a computed δ; with the same ones it keeps it.
    ui.click(f.cmd7);
    script().expectModal("Form25", [this](Form&) { ui.click(app.Form25().cmd1); });
    ui.click(f.cmd4);
    EXPECT_EQ(f.Text10.Text(), "25.68");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 1);
    seismicDialog(&Form25::opt_K1, "0.25", "0");
    ui.click(f.cmd4);
    EXPECT_EQ(f.Text10.Text(), "");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 0);
}

// μ computed as tan φB goes when φB is edited without a click (the Enter chain from C, Tab,
// a paste); Enter alone keeps it.
TEST_F(WindowTest, ComputedMuGoesWithAnEditOfPhiB) {
    Form3& f = f3();
    ui.type(f.Text11, "30");
    const std::function<void()> edits[] = {[this] { ui.keys("5"); }, [this] { ui.paste(f3().Text11, "35"); }};
    for (const auto& edit : edits) {
        ui.click(f.opt6);
        ASSERT_EQ(f.Text9.Text(), "0.577");
        ui.type(f.Text14, "\r");
        ASSERT_EQ(focused(), "Form3.Text11");
        ui.keys("\r");  // no edit
        EXPECT_EQ(f.Text9.Text(), "0.577");
        EXPECT_TRUE(f.opt6.Value());
        ui.type(f.Text14, "\r");
        edit();
        EXPECT_EQ(f.Text9.Text(), "");
        EXPECT_FALSE(f.opt5.Value() || f.opt6.Value());
        f.Text11.setText("30");
    }
}

// A μ or KA typed over a computed one, in a box reached without a click (Tab), counts as
// typed, as a click into the box would make it; the typed characters land at the caret.
TEST_F(WindowTest, TypingOverAComputedValueMakesItTyped) {
    Form3& f = f3();
    fillNormal();
    ui.click(f.opt6);
    ui.click(f.cmd6);
    ASSERT_TRUE(f.opt6.Value() && f.opt2.Value());
    struct Row { TextBox& box; OptionButton& typed; OptionButton& computed; const char* text; const char* trace; };
    const Row rows[] = {{f.Text9, f.opt5, f.opt6, "0.5771", "H1 H3 H1 H2 H3 F4 F7"},
                        {f.Text15, f.opt1, f.opt2, "0.2971", kFull}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box.name());
        ui.focus(r.box);
        ui.keys("\x03");  // a copy edits nothing: the value stays computed
        EXPECT_TRUE(r.computed.Value());
        ui.select(r.box, utf8::length(r.box.Text()), 0);
        trace.clear();
        ui.keys("1");
        EXPECT_EQ(r.box.Text(), r.text);
        EXPECT_TRUE(r.typed.Value());
        EXPECT_FALSE(r.computed.Value());
        EXPECT_EQ(r.box.BorderStyle(), 1);
        EXPECT_EQ(trace, r.trace);
    }
    ui.click(f.cmd3);
    EXPECT_TRUE(app.Form4().chk1.Enabled());  // handed over as typed
}

TEST_F(WindowTest, HihyoujiProceduresOnFlagsAndToolbar) {
    MDIForm1& m = app.MDIForm1();
    auto& v = app.vars();
    struct Row { std::function<void()> run; bool katsudou0; bool toolbarOff; bool results0; const char* trace; };
    const Row rows[] = {
        {[this] { app.Form4().Hihyouji_1(); }, true, false, false, "H1"},
        {[this] { app.Form4().Hihyouji_2(); }, false, true, false, "H2"},
        {[this] { app.Form7().Hihyouji_3(); }, false, false, true, "H3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.trace);
        v.F_Katsudou = 1.5;
        v.ResultsValid = 1;
        m.setSaveAndPrintButtons(true);
        app.Form7().opt1.setValue(true);
        trace.clear();
        {
            Desktop::EventScope scope(app.desktop());
            r.run();
        }
        EXPECT_EQ(trace, r.trace);
        EXPECT_EQ(v.F_Katsudou == 0, r.katsudou0);
        EXPECT_EQ(v.ResultsValid == 0, r.results0);
        for (int b : {3, 5, 6}) EXPECT_EQ(!m.Toolbar1.Buttons(b).Enabled, r.toolbarOff);
        EXPECT_EQ(!app.Form7().opt1.Value(), r.results0);
    }
}

TEST_F(WindowTest, ReturningToTheWindowKeepsEverything) {
    Form3& f = f3();
    fillNormal();
    ui.click(f.Text15);
    ui.keys("0.3\r");
    ui.click(f.cmd3);
    ASSERT_TRUE(app.Form4().Visible());
    trace.clear();
    ui.activate(f);
    EXPECT_EQ(f.cbo1.Text(), "砂質土");
    EXPECT_EQ(f.Text15.Text(), "0.3");
    EXPECT_FALSE(app.Form4().Visible());
    EXPECT_EQ(trace, "");  // hides the other two windows, invalidates nothing
    EXPECT_EQ(app.vars().ActiveInputWindow, 1);
}

}  // namespace
}  // namespace didu::testing
