// "安定性の検討": the six values stored first, the checks in their order with message, title
// and focus, the dialogs they open, the further refusals (a one-sided haunch, negative
// numbers, the seismic surcharge height) and a table of bad input in every box.
#include <cmath>

#include "model/numbers.h"
#include "stability_fixture.h"

namespace didu::testing {
namespace {

using StabilityCheckTest = StabilityTest;

constexpr const char* kDim = "寸法を入力してください。";
constexpr const char* kLoad = "上載荷重を入力してください。";

struct Step {
    std::function<void()> fill;  // what the user does before pressing the button again
    const char* message;         // the refusal ("" for none: the judgements)
    const char* focus;           // where the focus ends
};

class CheckSequence : public StabilityTest {
protected:
    // Presses "安定性の検討" once per step and expects its refusal; a box that gets the
    // focus has the caret at its start with nothing selected.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.message) + " -> " + s.focus);
            s.fill();
            if (*s.message) expectCheckError(s.message);
            ui.click(f4().cmd3);
            EXPECT_EQ(focused(), s.focus);
            if (auto* box = dynamic_cast<TextBox*>(app.desktop().focusedControl())) {
                EXPECT_EQ(box->SelStart(), 0);
                EXPECT_EQ(box->SelLength(), 0);
            }
            if (*s.message) {
                EXPECT_FALSE(f4().Label27.Visible());
            }
        }
    }
    std::function<void()> type(TextBox Form4::*box, const char* text) {
        return [this, box, text] { ui.type(f4().*box, text); };
    }
};

TEST_F(CheckSequence, SixValuesAreStoredBeforeAnyCheck) {
    normalConditions();
    handOver();
    ui.type(f4().Text3, "2.5");
    ui.type(f4().Text7, "0.3");
    ui.type(f4().Text9, "0.25");
    ui.type(f4().Text12, "1.6");
    ui.type(f4().Text13, "0.5");
    ui.type(f4().Text18, "7");
    ui.type(f4().Text4, "0.8");  // not one of the six
    expectCheckError("§番号を入力してください。");
    ui.click(f4().cmd3);
    const auto& v = app.vars();
    EXPECT_EQ(v.H_Mie, Single(2.5));
    EXPECT_EQ(v.Kakato_EndT, Single(0.3));
    EXPECT_EQ(v.Tsumasaki_EndT, Single(0.25));
    EXPECT_EQ(v.B_Kakato, Single(1.6));
    EXPECT_EQ(v.B0, Single(0.5));
    EXPECT_EQ(v.q_Haimen, Single(7));
    EXPECT_EQ(v.H_Neire, 0);
    EXPECT_EQ(focused(), "Form4.Text1");
}

// The normal case with cohesion: checks 1 to 24, 28 and 29, then the haunch, then the
// judgements.
TEST_F(CheckSequence, NormalCaseInOrder) {
    normalConditions("100", "10");
    handOver();
    ASSERT_EQ(app.vars().C, 10);
    Form4& f = f4();
    run({
        {[] {}, "§番号を入力してください。", "Form4.Text1"},
        {type(&Form4::Text1, "3"), "擁壁の記号を入力してください。", "Form4.Text2"},
        {type(&Form4::Text2, "W1"), kDim, "Form4.Text3"},
        {type(&Form4::Text3, "2.5"), kDim, "Form4.Text4"},
        {type(&Form4::Text4, "0.6"), kDim, "Form4.Text5"},
        {type(&Form4::Text5, "0"), kDim, "Form4.Text10"},
        {type(&Form4::Text10, "0.2"), kDim, "Form4.Text14"},
        {type(&Form4::Text14, "0"), kDim, "Form4.Text11"},
        {type(&Form4::Text11, "0.35"), kDim, "Form4.Text12"},
        {type(&Form4::Text12, "1.6"), kDim, "Form4.Text6"},
        {type(&Form4::Text6, "0.35"), kDim, "Form4.Text7"},
        {type(&Form4::Text7, "0.35"), kDim, "Form4.Text13"},
        {type(&Form4::Text13, "0.5"), kDim, "Form4.Text16"},
        {type(&Form4::Text16, "0.2"), kDim, "Form4.Text17"},
        {type(&Form4::Text17, "0.2"), kLoad, "Form4.Text18"},
        // The heel: "0" at the end with a length (the end's "0" first sets the length to "0").
        {[&] { ui.type(f.Text18, "10"); ui.type(f.Text7, "0"); ui.type(f.Text12, "1.6"); }, kDim, "Form4.Text7"},
        {[&] { ui.type(f.Text12, "0"); ui.type(f.Text7, "0.35"); }, kDim, "Form4.Text12"},
        // The toe likewise.
        {[&] { ui.type(f.Text12, "1.6"); ui.type(f.Text9, "0"); ui.type(f.Text13, "0.5"); }, kDim, "Form4.Text9"},
        {[&] { ui.type(f.Text13, "0"); ui.type(f.Text9, "0.35"); }, kDim, "Form4.Text13"},
        {type(&Form4::Text13, "0.5"), kLoad, "Form4.Text19"},
        // The 5 kN/m2 deduction needs 5 or more behind the wall.
        {[&] { ui.type(f.Text19, "0"); ui.click(f.chk1); ui.type(f.Text18, "4.99"); },
         "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。", "Form4.Text18"},
        // Exactly 5 passes; the front soil is not chosen: the focus stays on the button.
        {type(&Form4::Text18, "5"), "前面土荷重の計算の有無を選択してください。", "Form4.cmd3"},
    });
    EXPECT_TRUE(f.Frame2.Visible());
    ui.click(f.opt3);
    ui.click(f.chk1);
    ui.type(f.Text18, "10");

    // 23: no overturning method: the dialog opens (here left by キャンセル).
    expectCheckError("転倒に対する検討方法を選択してください。");
    script().expectModal("Form14", [this](Form&) {
        ui.click(f14().opt1);
        ui.click(f14().cmd2);
    });
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form4.cmd3");
    // 24: cohesion without a width choice: the choice is enabled before the dialog shows.
    for (Control* c : std::initializer_list<Control*>{&f14().lbl1, &f14().opt4, &f14().opt5}) c->setEnabled(false);
    expectCheckError("底版の有効載荷面積に対する検討方法を選択してください。");
    script().expectModal("Form14", [this](Form&) {
        EXPECT_TRUE(f14().lbl1.Enabled() && f14().opt4.Enabled() && f14().opt5.Enabled());
        ui.click(f14().opt4);
        ui.click(f14().cmd1);
    });
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form4.cmd3");

    run({
        // 28: the fence ticked without its height.
        {[&] { ui.click(f.chk_F); }, "フェンスの高さを入力してください。", "Form4.Text15"},
        {type(&Form4::Text15, "1.0"), "土圧の鉛直成分の参入の有無を選択してください。", "Form4.cmd3"},
    });
    // 29 chose "算入する", with its invalidation.
    EXPECT_TRUE(f.opt1.Value());

    // A haunch with one side reading 0.
    run({
        {type(&Form4::Text17, "0.0"), kDim, "Form4.Text17"},
        {[&] { ui.type(f.Text17, "0.2"); ui.type(f.Text16, "0.00"); }, kDim, "Form4.Text16"},
        {type(&Form4::Text16, "0.2"), "", "Form4.cmd1"},
    });
    EXPECT_TRUE(f.Label27.Visible());
    EXPECT_EQ(overturning().substr(0, 4), "F =|");
}

// Check 29 chooses "算入する" with the invalidation of a click on it.
TEST_F(CheckSequence, VerticalComponentsChosenWithTheirInvalidation) {
    judgedNormalWall();
    ASSERT_TRUE(f4().Label27.Visible());
    f4().opt1.setValue(false);  // neither chosen, as after a project file without the choice
    trace.clear();
    expectCheckError("土圧の鉛直成分の参入の有無を選択してください。");
    ui.click(f4().cmd3);
    EXPECT_EQ(trace, "H1 H2 H3");
    EXPECT_TRUE(f4().opt1.Value());
    EXPECT_FALSE(f4().Label27.Visible());
    ui.click(f4().cmd3);
    EXPECT_TRUE(f4().Label27.Visible());
}

// The seismic case: checks 25 to 27, then the surcharge height under method ②, then the
// judgements; the fence (hidden in the seismic case) is not asked for.
TEST_F(CheckSequence, SeismicCaseInOrder) {
    seismicConditions();
    ui.click(f3().opt7);
    ui.keys("10");
    handOver();
    ASSERT_EQ(app.vars().C, 10);
    typeWall();
    EXPECT_FALSE(f4().chk_F.Visible());
    expectCheckError("転倒に対する検討方法を選択してください。");
    script().expectModal("Form21", [this](Form&) {
        ui.click(f21().opt1);
        ui.click(f21().cmd2);
    });
    ui.click(f4().cmd3);
    EXPECT_EQ(focused(), "Form4.cmd3");
    expectCheckError("滑動に対する検討方法を選択してください。");
    script().expectModal("Form21", [this](Form&) {
        ui.click(f21().opt5);
        ui.click(f21().cmd2);
    });
    ui.click(f4().cmd3);
    for (Control* c : std::initializer_list<Control*>{&f21().lbl1, &f21().opt7, &f21().opt8}) c->setEnabled(false);
    expectCheckError("底版の有効載荷面積に対する検討方法を選択してください。");
    script().expectModal("Form21", [this](Form&) {
        EXPECT_TRUE(f21().lbl1.Enabled() && f21().opt7.Enabled() && f21().opt8.Enabled());
        ui.click(f21().opt7);
        f21().chk1.setEnabled(true);
        ui.click(f21().chk1);
        ui.click(f21().cmd2);  // left without its height
    });
    ui.click(f4().cmd3);
    // The surcharge inertia ticked without its height: refused, the dialog shown.
    expectCheckError("上載荷重の慣性力の作用位置を入力して下さい。");
    script().expectModal("Form21", [this](Form&) {
        ui.type(f21().txt1, "2.0");
        ui.click(f21().cmd1);
    });
    ui.click(f4().cmd3);
    EXPECT_EQ(focused(), "Form4.cmd3");
    EXPECT_EQ(app.vars().y_JyousaiHaimen, 2);
    ui.click(f4().cmd3);
    EXPECT_EQ(focused(), "Form4.cmd1");
    EXPECT_TRUE(f4().Label27.Visible());
}

// The height is read from the dialog's box at every calculation: a height typed and left by
// キャンセル counts, and the inertia raises the overturning moment.
TEST_F(CheckSequence, SurchargeHeightReadAtEveryCalculation) {
    seismicConditions();
    handOver();
    typeWall();
    seismicMethod({&Form21::opt1, &Form21::opt5});
    ui.click(f4().cmd3);
    const Single moWithout = app.vars().Mo;
    script().expectModal("Form21", [this](Form&) {
        ui.click(f21().chk1);
        ui.type(f21().txt1, "3");
        ui.click(f21().cmd2);
    });
    ui.click(f4().cmd4);
    ui.click(f4().cmd3);
    EXPECT_EQ(app.vars().y_JyousaiHaimen, 3);
    // W_JyousaiHaimen (17.5) × Kh (0.2) × 3 on top of the moment without it.
    EXPECT_NEAR(double(app.vars().Mo), double(moWithout) + 17.5 * 0.2 * 3, 1e-3);
}

// A negative number in any box of the dimensions is refused with that box's message, in
// the order of the checks.
// Every number box: text without a leading number is refused as an empty box would be; a
// negative value or one above 1000000 is refused naming the box; the focus goes to the box.
TEST_F(CheckSequence, NumberBoxesRefuseLettersNegativesAndHugeValuesByBox) {
    normalConditions();
    handOver();
    WallBoxes haunched;
    haunched.Text16 = haunched.Text17 = "0.2";
    typeWall(haunched);
    ui.click(f4().chk_F);
    ui.type(f4().Text15, "1");
    normalMethod({&Form14::opt1});
    struct Case {
        TextBox Form4::*box;
        const char* empty;    // the message of the box left empty
        const char* caption;  // the caption the user reads beside it
    };
    const Case cases[] = {
        {&Form4::Text3, kDim, "見え高"},          {&Form4::Text4, kDim, "根入れ"},
        {&Form4::Text5, kDim, "立ち上がり高"},    {&Form4::Text10, kDim, "たて壁天端厚"},
        {&Form4::Text14, kDim, "たて壁前面勾配"}, {&Form4::Text11, kDim, "たて壁下端厚"},
        {&Form4::Text12, kDim, "かかと長さ"},     {&Form4::Text6, kDim, "底版厚"},
        {&Form4::Text7, kDim, "かかと先端厚"},    {&Form4::Text13, kDim, "つま先長さ"},
        {&Form4::Text16, kDim, "ハンチ幅"},       {&Form4::Text17, kDim, "ハンチ高"},
        {&Form4::Text18, kLoad, "背面上載荷重"},  {&Form4::Text9, kDim, "つま先先端厚"},
        {&Form4::Text19, kLoad, "前面上載荷重"},  {&Form4::Text15, "フェンスの高さを入力してください。", "フェンスの高さ"},
    };
    for (const Case& c : cases) {
        TextBox& box = f4().*c.box;
        const std::string before = box.Text();
        const std::string named = std::string("「") + c.caption + "」";
        const std::pair<const char*, std::string> inputs[] = {
            {"abc", c.empty}, {"ｘ", c.empty}, {"-0.1", named + "は0以上の値を入力してください。"},
            {"1000001", named + "は1000000以下の値を入力してください。"},
            {"1e40", named + "は1000000以下の値を入力してください。"},
        };
        for (const auto& [text, message] : inputs) {
            SCOPED_TRACE(box.name() + " \"" + text + "\"");
            box.setText("");  // the refusal left the caret at the start
            ui.type(box, text);
            expectCheckError(message);
            ui.click(f4().cmd3);
            EXPECT_EQ(focused(), "Form4." + box.name());
            EXPECT_FALSE(f4().Label27.Visible());
        }
        box.setText("");
        ui.type(box, before);
        ASSERT_EQ(box.Text(), before);
    }
    // A text that starts with a number keeps the leading-number rule.
    f4().Text3.setText("");
    ui.type(f4().Text3, "1.5m");
    ui.click(f4().cmd3);
    EXPECT_EQ(focused(), "Form4.cmd1");
    EXPECT_EQ(static_cast<double>(app.vars().H_Mie), 1.5);
}

// Answers every message box with OK and keeps it, for input whose outcome is a message or
// the judgements.
class AnyMessage : public MessageBoxService {
public:
    std::vector<MessageBoxRequest> boxes;
    MsgAnswer show(const MessageBoxRequest& r) override {
        boxes.push_back(r);
        return MsgAnswer::OK;
    }
};

bool finiteText(const std::string& s) {
    for (const char* bad : {"nan", "NaN", "inf", "Inf", "#"})
        if (s.find(bad) != std::string::npos) return false;
    return true;
}

// Bad input in every box, then "安定性の検討": no crash, no NaN or infinity on the panel,
// and either a clear message (with the focus in a box, or a fault's) or the judgements.
TEST_F(StabilityCheckTest, BadInputInEveryBox) {
    normalConditions();
    handOver();
    typeWall();
    ui.click(f4().chk_F);
    ui.type(f4().Text15, "1");
    normalMethod({&Form14::opt1});
    AnyMessage any;
    Services s;
    s.messageBox = &any;
    app.desktop().setServices(s);
    const std::vector<TextBox Form4::*> boxes = {
        &Form4::Text1,  &Form4::Text2,  &Form4::Text3,  &Form4::Text4,  &Form4::Text5,  &Form4::Text10,
        &Form4::Text14, &Form4::Text11, &Form4::Text12, &Form4::Text6,  &Form4::Text7,  &Form4::Text13,
        &Form4::Text9,  &Form4::Text16, &Form4::Text17, &Form4::Text18, &Form4::Text19, &Form4::Text15};
    std::vector<std::string> wall;
    for (auto member : boxes) wall.push_back((f4().*member).Text());
    int refused = 0, judged = 0;
    for (auto member : boxes) {
        for (const std::string input : {"", "abc", "-1", "1e40", "０", "paste"}) {
            Form4& f = f4();
            TextBox& box = f.*member;
            SCOPED_TRACE(box.name() + " <" + input + ">");
            ui.click(box);  // the whole text selected
            if (input == "paste") {
                ui.paste(box, "1.2\r\n3");
                EXPECT_EQ(box.Text(), "1.23");  // the line break does not reach the box
            } else if (input.empty()) {
                ui.pressDelete();
            } else {
                ui.keys(input);
            }
            if (input != "paste") {
                EXPECT_EQ(box.Text(), input);
            }
            any.boxes.clear();
            ui.click(f.cmd3);
            if (any.boxes.empty()) {
                ++judged;
                EXPECT_EQ(focused(), "Form4.cmd1");
                EXPECT_TRUE(f.Label27.Visible());
            } else {
                ++refused;
                ASSERT_EQ(any.boxes.size(), 1u);
                EXPECT_EQ(any.boxes[0].title, "エラーメッセージ");
                // The chapter number and the wall symbol feed no judgement; every other box
                // has withdrawn the results it would change.
                if (&box != &f.Text1 && &box != &f.Text2) {
                    EXPECT_FALSE(f.Label27.Visible());
                    EXPECT_EQ(app.vars().F_Katsudou, 0);
                    EXPECT_FALSE(toolbar(5) || toolbar(6));
                }
            }
            for (Control* c : f.controls()) {
                if (auto* l = dynamic_cast<Label*>(c)) {
                    EXPECT_TRUE(finiteText(l->Caption())) << l->name() << " " << l->Caption();
                }
            }
            // The wall restored as it was, couplings undone, for the next case.
            for (std::size_t i = 0; i < boxes.size(); ++i) (f.*boxes[i]).setText(wall[i]);
            f.Frame2.setVisible(true);
            f.opt3.setValue(true);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(judged, 0);
}

// A wall the calculation cannot take reaches the user as a message naming the inputs; the
// panel stays hidden, the output buttons off, the focus where it was.
TEST_F(StabilityCheckTest, CalculationFaultsNameTheInputs) {
    judgedNormalWall();
    ASSERT_TRUE(f4().Label27.Visible());
    struct Case {
        std::function<void()> fill;
        const char* message;
        const char* focus;
    };
    Form4& f = f4();
    const Case cases[] = {
        // A base of no width has a stem standing on nothing: the stem's foot is named first.
        {[&] {
             ui.type(f.Text11, "0");
             ui.type(f.Text12, "0");
             ui.type(f.Text13, "0");
         },
         "「たて壁下端厚」は0より大きい値を入力してください。", "Form4.Text11"},
        {[&] {
             // Without a heel (a heel end would stand above the fill), the slab's top at the
             // fill and no upstand: the stem has no height.
             ui.type(f.Text11, "0.35");
             ui.type(f.Text12, "0");
             ui.type(f.Text7, "0");
             ui.type(f.Text3, "0");
             ui.type(f.Text4, "0.35");
         },
         "たて壁の高さが0です。\n見え高、根入れ、底版厚、立ち上がり高を見直してください。", "Form4.cmd3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        c.fill();
        app.vars().FileName = "/tmp/wall.rcy";
        app.MDIForm1().Toolbar1.setButtonEnabled(3, true);
        ui.focus(f.cmd3);
        expectCheckError(c.message);
        ui.click(f.cmd3);
        EXPECT_EQ(focused(), c.focus);
        EXPECT_FALSE(f.Label27.Visible() || f.Label31.Visible() || f.Label39.Visible());
        EXPECT_FALSE(toolbar(3) || toolbar(5) || toolbar(6));
        EXPECT_EQ(app.vars().F_Katsudou, 0);
    }
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// The chapter number and the wall symbol take at most the characters that keep every
// heading printing them on the sheet: one more is refused naming the box, by the check run
// and by the calculation itself (the report runs it again with the boxes as they are then).
TEST_F(CheckSequence, ChapterNumberAndWallSymbolAsLongAsTheHeadingsAllow) {
    judgedNormalWall();
    Form4& f = f4();
    const struct {
        TextBox Form4::*box;
        const char* longest;  // full-width, at the limit
        const char* message;
        const char* quantity;
    } cases[] = {
        {&Form4::Text1, "１２３４５６７８９０", "§番号は10文字以内で入力してください。", "SectionNo"},
        {&Form4::Text2, "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ", "擁壁の記号は24文字以内で入力してください。",
         "Youheki_Kigou"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TextBox& box = f.*c.box;
        const std::string kept = box.Text();
        auto retype = [&](const std::string& text) {
            box.setText("");
            ui.type(box, text);
        };
        retype(c.longest);
        ui.click(f.cmd3);
        EXPECT_TRUE(f.Label27.Visible());
        EXPECT_FALSE(f.DANMEM_1());

        const std::string name = "Form4." + box.name();
        retype(std::string(c.longest) + "1");
        expectCheckError(c.message);
        ui.click(f.cmd3);
        EXPECT_EQ(focused(), name);
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), 0);
        const std::optional<Fault> fault = f.DANMEM_1();
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->quantity, c.quantity);
        EXPECT_EQ(fault->control, name);
        retype(kept);
    }
}

}  // namespace
}  // namespace didu::testing
