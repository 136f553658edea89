// "寸法の入力 >" after the checks for missing inputs: design conditions without a physical
// meaning are refused with the box named and the caret at its start; the values at the
// limits pass. Also: the hand-over's steps and the tanφ and cohesion options when the focus
// cannot move.
#include "conditions_fixture.h"

namespace didu::testing {
namespace {

class LimitsTest : public ConditionsTest {
protected:
    // A sound normal-case design with KA typed 0.35.
    void SetUp() override {
        ConditionsTest::SetUp();
        fillNormal();
        ui.click(f3().Text15);
        ui.keys("0.35");
    }
};

TEST_F(LimitsTest, ConditionsWithoutPhysicalMeaning) {
    Form3& f = f3();
    struct Row {
        TextBox* box;
        const char* text;
        const char* message;  // nullptr: accepted
    };
    const char* phi = "内部摩擦角は0以上90未満の値を入力してください。";
    const char* delta = "壁背面と土との間の壁面摩擦角は0以上90未満の値を入力してください。";
    const char* beta = "地平面と水平面とのなす角度は-90より大きく90より小さい値を入力してください。";
    const Row rows[] = {
        {&f.Text2, "0", "コンクリートの設計基準強度は0より大きい値を入力してください。"},
        {&f.Text2, "0.1", nullptr},
        {&f.Text3, "-200", "鉄筋の許容引張応力度は0より大きい値を入力してください。"},
        {&f.Text4, "0", "許容地耐力度は0より大きい値を入力してください。"},
        {&f.Text5, "abc", "土の単位体積重量を入力してください。"},  // letters count as empty
        {&f.Text6, "-24", "鉄筋コンクリートの単位体積重量は0より大きい値を入力してください。"},
        {&f.Text7, "90", beta},
        {&f.Text7, "-90", beta},
        {&f.Text7, "89.9", nullptr},
        {&f.Text7, "-89.9", nullptr},
        {&f.Text8, "-30", phi},
        {&f.Text8, "90", phi},
        {&f.Text8, "0", nullptr},
        {&f.Text8, "89.99", nullptr},
        {&f.Text10, "-60", delta},
        {&f.Text10, "89.99", nullptr},
        {&f.Text10, "90", delta},
        {&f.Text12, "90", delta},
        {&f.Text12, "0", nullptr},
        {&f.Text11, "90", phi},
        {&f.Text11, "-1", phi},
        {&f.Text9, "-0.5", "底面の摩擦係数は0以上の値を入力してください。"},
        {&f.Text9, "0", nullptr},
        {&f.Text15, "-0.35", "主働土圧係数は0以上の値を入力してください。"},
        {&f.Text15, "0", nullptr},
        // No real wall comes near 1000000 in any unit: larger values would print as numbers
        // too long to read.
        {&f.Text2, "1000001", "コンクリートの設計基準強度は1000000以下の値を入力してください。"},
        {&f.Text4, "1e7", "許容地耐力度は1000000以下の値を入力してください。"},
        {&f.Text14, "777777777777777777777777777777777", "土の粘着力は1000000以下の値を入力してください。"},
        {&f.Text9, "2000000", "底面の摩擦係数は1000000以下の値を入力してください。"},
        {&f.Text15, "1000001", "主働土圧係数は1000000以下の値を入力してください。"},
        {&f.Text5, "1000000", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box->name() + " " + r.text);
        ui.activate(f);
        const std::string sound = r.box->Text();
        ui.click(*r.box);
        ui.keys(r.text);
        ui.focus(f.cmd3);  // leaving the box (β runs its own step then)
        // β other than 0 closes the typed KA and empties it: the KA stands in again here, so
        // that the check for a missing KA does not come first.
        if (f.Text15.Text().empty()) f.Text15.setText("0.35");
        if (r.message) {
            expectError(r.message);
            ui.click(f.cmd3);
            EXPECT_EQ(focused(), "Form3." + r.box->name());
            EXPECT_EQ(r.box->SelStart(), 0);
            EXPECT_EQ(r.box->SelLength(), 0);
            EXPECT_FALSE(app.Form4().Visible());
        } else {
            ui.click(f.cmd3);
            EXPECT_TRUE(app.Form4().Visible());
            ui.activate(f);
        }
        r.box->setText(sound);
        if (r.box == &f.Text7) f.Text15.setText("0.35");
    }
}

// The cohesion refused below 0 once it can be typed; the refusals come in the order of the
// window (Fc before β).
TEST_F(LimitsTest, CohesionAndOrder) {
    Form3& f = f3();
    ui.click(f.opt7);
    ui.type(f.Text14, "-5");
    expectError("土の粘着力は0以上の値を入力してください。");
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form3.Text14");
    ui.type(f.Text14, "0");
    ui.type(f.Text2, "-1");
    ui.type(f.Text8, "95");
    expectError("コンクリートの設計基準強度は0より大きい値を入力してください。");
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form3.Text2");
    // A missing input is reported before a value without meaning.
    ui.click(f.Text3);
    ui.pressDelete();
    expectError("鉄筋の許容引張応力度を入力してください。");
    ui.click(f.cmd3);
    EXPECT_EQ(focused(), "Form3.Text3");
}

// The hand-over prepares the dimensions window also when the focus cannot go into its
// chapter-number box.
TEST_F(LimitsTest, HandOverStepsRunWhenTheFocusCannotMove) {
    Form3& f = f3();
    Form4& d = app.Form4();
    d.Text1.setVisible(false);
    d.chk1.setEnabled(false);
    d.Frame2.setVisible(true);
    d.opt3.setValue(true);
    ui.click(f.cmd3);
    ASSERT_TRUE(d.Visible());
    EXPECT_TRUE(d.chk1.Enabled());
    EXPECT_FALSE(d.cmd5.Visible());
    EXPECT_FALSE(d.Frame2.Visible());
    EXPECT_FALSE(d.opt3.Value());
}

// "tanφ" and "考慮する" withdraw the results also when their focus move fails.
TEST_F(LimitsTest, TanPhiAndCohesionInvalidateWhenTheFocusCannotMove) {
    Form3& f = f3();
    f.cmd1.setEnabled(false);
    trace.clear();
    ui.click(f.opt6);
    EXPECT_EQ(f.Text9.Text(), "0.577");
    EXPECT_EQ(trace, "H1 H2 H3");
    f.Text14.setEnabled(false);
    trace.clear();
    ui.click(f.opt7);
    EXPECT_EQ(trace, "H1 H3");
}

}  // namespace
}  // namespace didu::testing
