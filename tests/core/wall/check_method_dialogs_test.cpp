// The check-method dialogs of both load cases: their design state, "安定性の検討方法", the
// checks of ＯＫ, キャンセル, the surcharge inertia and its height, and which windows keep them.
#include "model/numbers.h"
#include "stability_fixture.h"

namespace didu::testing {
namespace {

using CheckMethodDialogTest = StabilityTest;

TEST_F(CheckMethodDialogTest, DesignState) {
    for (Form* d : std::initializer_list<Form*>{&f14(), &f21()}) {
        SCOPED_TRACE(d->name());
        EXPECT_FALSE(d->Visible());
        EXPECT_EQ(d->Caption(), "didu");
        EXPECT_TRUE(d->CenterScreen);
        EXPECT_TRUE(d->FixedBorder);
        EXPECT_FALSE(d->MinButton || d->MaxButton);
        for (Control* c : d->controls()) {
            if (auto* o = dynamic_cast<OptionButton*>(c)) {
                EXPECT_FALSE(o->Value()) << c->name();
            }
            EXPECT_EQ(c->Font(), (FontInfo{"ＭＳ ゴシック", 9.0, false})) << c->name();
        }
        EXPECT_EQ(static_cast<Label*>(d->control("Label1"))->ForeColor(), rgb(0, 128, 0));
    }
    EXPECT_EQ(f14().Label1.Caption(), "安全性の検討方法（常時）");
    EXPECT_EQ(f21().Label1.Caption(), "安全性の検討方法（地震時）");
    // The effective-width choice is offered by the dimensions window; the inertia is off.
    EXPECT_TRUE(f14().opt4.Enabled() && f14().opt5.Enabled());
    Form21& d = f21();
    EXPECT_EQ(d.chk1.Value(), 0);
    EXPECT_FALSE(d.chk1.Enabled() || d.lbl2.Enabled() || d.txt1.Enabled() || d.lbl3.Enabled());
    EXPECT_EQ(d.txt1.Text(), "");
    EXPECT_EQ(d.txt1.IMEMode(), ImeMode::Off);
    EXPECT_EQ(d.Frame4.BorderStyle(), 0);
    // Option groups: the frames of Form14; Form21 has the width options in Frame4 of Frame3.
    EXPECT_EQ(f14().opt6.group().size() + 1, 4u);
    EXPECT_EQ(f14().opt4.group().size() + 1, 2u);
    EXPECT_EQ(d.opt10.group().size() + 1, 6u);
    EXPECT_EQ(d.opt5.group().size() + 1, 2u);
    EXPECT_EQ(d.opt7.group().size() + 1, 2u);
    // Every control lies inside its dialog, below the title bar.
    for (Form* f : std::initializer_list<Form*>{&f14(), &f21()}) {
        for (Control* c : f->controls()) {
            if (c->container()) continue;
            EXPECT_LE(c->Left() + c->Width(), f->Width()) << f->name() << "." << c->name();
            EXPECT_LE(c->Top() + c->Height(), f->Height() - 400) << f->name() << "." << c->name();
        }
    }
}

// Normal case: without cohesion the width options are emptied and disabled and ＯＫ does not
// ask for them; with cohesion they are offered and required. Both buttons end on
// "安定性の検討".
TEST_F(CheckMethodDialogTest, NormalDialogByCohesion) {
    normalConditions();
    handOver();
    f14().opt5.setValue(true);  // as left by an earlier wall with cohesion
    script().expectModal("Form14", [this](Form&) {
        Form14& d = f14();
        EXPECT_FALSE(d.lbl1.Enabled() || d.opt4.Enabled() || d.opt5.Enabled());
        EXPECT_FALSE(d.opt4.Value() || d.opt5.Value());
        expectError("転倒に対する検討方法をチェックして下さい。");
        ui.click(d.cmd1);
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(focused(), "Form14.cmd1");
        ui.click(d.opt2);
        ui.click(d.cmd1);
        EXPECT_FALSE(d.Visible());
    });
    ui.click(f4().cmd4);
    EXPECT_EQ(focused(), "Form4.cmd3");

    ui.activate(f3());
    ui.click(f3().opt7);
    ui.keys("10");
    ui.click(f3().cmd3);
    ASSERT_EQ(app.vars().C, 10);
    script().expectModal("Form14", [this](Form&) {
        Form14& d = f14();
        EXPECT_TRUE(d.lbl1.Enabled() && d.opt4.Enabled() && d.opt5.Enabled());
        EXPECT_TRUE(d.opt2.Value());  // the choice stays while the dialog is only hidden
        expectError("底版の有効載荷面積に対する検討方法をチェックして下さい。");
        ui.click(d.cmd1);
        ui.click(d.opt4);
        ui.click(d.cmd1);
    });
    ui.click(f4().cmd4);
    EXPECT_EQ(focused(), "Form4.cmd3");
}

// キャンセル keeps the new choice in force; the choice itself has withdrawn the results.
TEST_F(CheckMethodDialogTest, CancelKeepsTheChoice) {
    judgedNormalWall();
    ASSERT_TRUE(f4().Label27.Visible());
    trace.clear();
    script().expectModal("Form14", [this](Form&) {
        ui.click(f14().opt3);
        EXPECT_EQ(trace, "H1");  // a choice hides the stability results only
        ui.click(f14().cmd2);
    });
    ui.click(f4().cmd4);
    EXPECT_TRUE(f14().opt3.Value());
    EXPECT_FALSE(f4().Label27.Visible());
    EXPECT_EQ(app.vars().F_Katsudou, 0);
    EXPECT_EQ(focused(), "Form4.cmd3");
    // The close box is キャンセル.
    script().expectModal("Form14", [this](Form&) { ui.close(f14()); });
    ui.click(f4().cmd4);
    EXPECT_EQ(focused(), "Form4.cmd3");
    ui.click(f4().cmd3);
    EXPECT_EQ(overturning(), "e(m)=|0.016|< B/6∴O.K|k");
}

// Seismic case: one message per press of ＯＫ, in the order overturning, sliding, width,
// inertia height; ＯＫ stores the height (0 when the inertia is off).
TEST_F(CheckMethodDialogTest, SeismicOkChecksInOrder) {
    normalConditions();
    ui.click(f3().opt7);
    ui.keys("5");
    seismicConditions();
    ui.click(f3().opt7);
    ui.keys("5");
    handOver();
    ASSERT_EQ(app.vars().C, 5);
    app.vars().y_JyousaiHaimen = 9.0;
    script().expectModal("Form21", [this](Form&) {
        Form21& d = f21();
        EXPECT_TRUE(d.chk1.Enabled());  // method ②: the inertia may be counted
        EXPECT_FALSE(d.txt1.Enabled());
        expectError("転倒に対する検討方法をチェックして下さい。");
        ui.click(d.cmd1);
        ui.click(d.opt4);
        expectError("滑動に対する検討方法をチェックして下さい。");
        ui.click(d.cmd1);
        ui.click(d.opt6);
        expectError("底版の有効載荷面積に対する検討方法をチェックして下さい。");
        ui.click(d.cmd1);
        ui.click(d.opt8);
        ui.click(d.chk1);
        EXPECT_TRUE(d.txt1.Enabled() && d.lbl2.Enabled() && d.lbl3.Enabled());
        expectError("上載荷重の慣性力の作用位置を入力して下さい。");
        ui.click(d.cmd1);
        EXPECT_EQ(focused(), "Form21.txt1");
        EXPECT_TRUE(d.Visible());
        // A height no single can hold is refused like a missing one.
        ui.keys("1e40");
        expectError("上載荷重の慣性力の作用位置を入力して下さい。");
        ui.click(d.cmd1);
        EXPECT_EQ(focused(), "Form21.txt1");
        // Letters are no height; a height above 1000000 or below the base's bottom is named.
        for (const auto& [text, message] :
             {std::pair<const char*, const char*>{"abc", "上載荷重の慣性力の作用位置を入力して下さい。"},
              {"2e6", "「上載荷重の慣性力の作用位置」は1000000以下の値を入力してください。"},
              {"-1", "「上載荷重の慣性力の作用位置」は0以上の値を入力してください。"}}) {
            SCOPED_TRACE(text);
            d.txt1.setText("");
            ui.keys(text);
            expectError(message);
            ui.click(d.cmd1);
            EXPECT_EQ(focused(), "Form21.txt1");
            EXPECT_TRUE(d.Visible());
        }
        d.txt1.setText("");
        ui.keys("1.5\r");  // Enter moves to ＯＫ
        EXPECT_EQ(focused(), "Form21.cmd1");
        EXPECT_EQ(app.vars().y_JyousaiHaimen, 9);  // not yet stored
        ui.click(d.cmd1);
    });
    ui.click(f4().cmd4);
    EXPECT_EQ(app.vars().y_JyousaiHaimen, Single(1.5));
    EXPECT_EQ(focused(), "Form4.cmd3");
    // The inertia unticked: the box is emptied and disabled, ＯＫ stores 0.
    script().expectModal("Form21", [this](Form&) {
        Form21& d = f21();
        ui.click(d.chk1);
        EXPECT_EQ(d.txt1.Text(), "");
        EXPECT_FALSE(d.txt1.Enabled() || d.lbl2.Enabled() || d.lbl3.Enabled());
        ui.click(d.cmd1);
    });
    ui.click(f4().cmd4);
    EXPECT_EQ(app.vars().y_JyousaiHaimen, 0);
}

// The inertia box and its height change the member forces as well: each withdraws the
// stability results and empties the section window; a choice only the first.
TEST_F(CheckMethodDialogTest, InertiaWithdrawsStabilityAndSectionResults) {
    seismicConditions();
    handOver();
    script().expectModal("Form21", [this](Form&) {
        Form21& d = f21();
        struct Step {
            std::function<void()> act;
            const char* trace;
        };
        const Step steps[] = {
            {[&] { ui.click(d.opt1); }, "H1"},
            {[&] { ui.click(d.opt5); }, "H1"},
            {[&] { ui.click(d.chk1); }, "H1 H3"},          // ticked
            {[&] { ui.click(d.txt1); }, "H1 H3"},          // a click into the height
            {[&] { ui.keys("2"); }, "H1 H3"},              // a key
            {[&] { ui.select(d.txt1, 0, 1); ui.pressDelete(); }, "H1 H3"},  // an edit without a key
            {[&] { ui.paste(d.txt1, "1.2"); }, "H1 H3"},   // pasted
            {[&] { ui.keys("\r"); }, "H1 H3"},             // Enter: on to ＯＫ, and withdrawn
            {[&] { ui.click(d.chk1); }, "H1 H3"},          // unticked
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.trace);
            trace.clear();
            s.act();
            EXPECT_EQ(trace, s.trace);
        }
        trace.clear();
        ui.click(d.cmd1);
        EXPECT_EQ(trace, "");  // ＯＫ itself withdraws nothing
    });
    ui.click(f4().cmd4);
}

// Method ① has no inertia forces: opening the dialog unticks the box with the effects of
// an unticking click and disables it; method ② enables it again.
TEST_F(CheckMethodDialogTest, MethodOneUnticksTheInertia) {
    seismicConditions();
    handOver();
    script().expectModal("Form21", [this](Form&) {
        ui.click(f21().chk1);
        ui.type(f21().txt1, "1.5");
        ui.click(f21().cmd2);
    });
    ui.click(f4().cmd4);
    ASSERT_EQ(f21().chk1.Value(), 1);
    // Method ① through the design conditions.
    ui.activate(f3());
    seismicDialog(&Form25::opt_K1, "0.2", "0");
    ui.click(f3().cmd4);
    ui.click(f3().cmd6);
    ui.click(f3().cmd3);
    ASSERT_TRUE(f4().Visible());
    trace.clear();
    script().expectModal("Form21", [this](Form&) {
        Form21& d = f21();
        EXPECT_EQ(d.chk1.Value(), 0);
        EXPECT_FALSE(d.chk1.Enabled());
        EXPECT_EQ(d.txt1.Text(), "");
        EXPECT_FALSE(d.txt1.Enabled() || d.lbl2.Enabled() || d.lbl3.Enabled());
        ui.click(d.cmd2);
    });
    ui.click(f4().cmd4);
    EXPECT_EQ(trace, "H1 H3");
}

// "常時" discards the seismic dialog with its choices; New keeps it as it was.
TEST_F(CheckMethodDialogTest, NormalCaseDiscardsTheSeismicDialogNewKeepsIt) {
    seismicConditions();
    handOver();
    seismicMethod({&Form21::opt2, &Form21::opt6});
    script().expectMsgBox({"変更が保存されていません。閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"},
                          MsgAnswer::OK);
    ui.chooseMenu(app.MDIForm1().Men_FNew);
    ASSERT_TRUE(app.desktop().isLoaded<Form21>());
    EXPECT_TRUE(f21().opt2.Value() && f21().opt6.Value());
    EXPECT_FALSE(app.desktop().isLoaded<Form14>());
    ui.click(f3().cmd2);  // 地震時 keeps it too
    ASSERT_TRUE(app.desktop().isLoaded<Form21>());
    EXPECT_TRUE(f21().opt2.Value());
    ui.click(f3().cmd1);  // 常時
    EXPECT_FALSE(app.desktop().isLoaded<Form21>());
    EXPECT_FALSE(f21().opt2.Value());  // created afresh
}

}  // namespace
}  // namespace didu::testing
