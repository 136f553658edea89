// "安定性の検討" refuses concrete that cannot exist, after the number checks: a stem top, stem
// foot or slab 0 thick, a haunch on a wall without a heel or wider than the heel, a heel end
// or a slab whose top stands above the fill at the stem, a stem whose top back corner stands
// beyond the heel end, a fill falling away below the heel end's top (without a heel, below
// the back face's foot), a key not within the base. Each refusal names its box and puts the
// focus there (for the key, in the key dialog); a haunch as wide as the heel, a heel end at
// the fill, a stem top at the heel end and a key flush with either end of the base are judged.
#include "stability_fixture.h"
#include "wall/form19_shear_key.h"

namespace didu::testing {
namespace {

constexpr const char* kNoHeel = "かかとの無い擁壁にはハンチを設けられません。「ハンチ幅」と「ハンチ高」は0を入力してください。";
constexpr const char* kWiderThanHeel = "「ハンチ幅」は「かかと長さ」以下の値を入力してください。";
constexpr const char* kHeelEndAboveFill = "「かかと先端厚」は「見え高」と「根入れ」の和以下の値を入力してください。";
constexpr const char* kSlabAboveFill = "「底版厚」は「見え高」と「根入れ」の和以下の値を入力してください。";
constexpr const char* kStemBeyondHeel =
    "「たて壁前面勾配」は「たて壁下端厚」と「かかと長さ」の和から「たて壁天端厚」を引いた値以下の値を入力してください。";
constexpr const char* kFillBelowHeelEnd =
    "背面の地表面がかかと先端でかかとの上面より下になります。「かかと長さ」を短くするか、"
    "設計条件の地平面と水平面とのなす角度βを緩くしてください。";
constexpr const char* kFillBelowBackFace =
    "背面の地表面がたて壁背面の下端より下になります。「たて壁下端厚」を小さくするか、"
    "設計条件の地平面と水平面とのなす角度βを緩くしてください。";
constexpr const char* kKeyOutside =
    "「突起の位置」は0以上で、底版幅Bから「突起の巾」を引いた値以下の値を入力してください。";

class ImpossibleConcreteTest : public StabilityTest {
protected:
    // The worked wall judged: fill 2.5 + embedment 0.6 (H 3.1), heel 1.6, toe 0.5, stem 0.35
    // at its foot (B 2.45), slab 0.35 throughout, no haunch.
    void SetUp() override {
        StabilityTest::SetUp();
        judgedNormalWall();
        ASSERT_EQ(focused(), "Form4.cmd1");
    }

    // The boxes of the worked wall as typed, then the case's own texts, as a user types them.
    void wallWith(const std::vector<std::pair<TextBox Form4::*, const char*>>& texts) {
        const WallBoxes w;
        Form4& f = f4();
        const std::pair<TextBox Form4::*, std::string> worked[] = {
            {&Form4::Text12, w.Text12}, {&Form4::Text7, w.Text7},   {&Form4::Text16, w.Text16},
            {&Form4::Text17, w.Text17}, {&Form4::Text18, w.Text18}, {&Form4::Text3, w.Text3},
            {&Form4::Text6, w.Text6},   {&Form4::Text9, w.Text9},   {&Form4::Text10, w.Text10},
            {&Form4::Text11, w.Text11}, {&Form4::Text14, w.Text14},
        };
        for (const auto& [box, text] : worked) ui.type(f.*box, text);
        for (const auto& [box, text] : texts) ui.type(f.*box, text);
    }

    // The slope of the fill typed in the design conditions ("< 設計条件", β, KA typed again as
    // a new β asks for it, "寸法の入力 >").
    void slope(const char* beta) {
        ui.click(f4().cmd2);
        ui.type(f3().Text7, beta);
        ui.click(f3().Text15);
        ui.keys("0.35");
        handOver();
    }

    // "安定性の検討" judged the wall: the panel shown, the focus on "断面計算 >".
    void expectJudged() {
        ui.click(f4().cmd3);
        EXPECT_EQ(focused(), "Form4.cmd1");
        EXPECT_TRUE(f4().Label27.Visible());
        EXPECT_NE(app.vars().F_Katsudou, 0.0);
    }

    // "安定性の検討" refused with message: no judgement, print image and print off.
    void expectRefused(const std::string& message) {
        expectCheckError(message);
        ui.click(f4().cmd3);
        EXPECT_FALSE(f4().Label27.Visible());
        EXPECT_EQ(app.vars().F_Katsudou, 0.0);
        EXPECT_FALSE(toolbar(5) || toolbar(6));
    }

    // "突起の計算" with the key's height, position and width, then "計算"; a key outside the
    // base is told first.
    void typeKey(const char* position, const char* width, bool outside) {
        if (outside) expectCheckError(kKeyOutside);
        script().expectModal("Form19", [this, position, width](Form&) {
            Form19& k = app.Form19();
            ui.type(k.txt1, "0.4");
            ui.type(k.txt2, position);
            ui.type(k.txt3, width);
            ui.click(k.cmd1);
        });
        ui.click(f4().cmd5);
    }
};

TEST_F(ImpossibleConcreteTest, DimensionsRefusedByBoxBoundariesJudged) {
    struct Case {
        const char* what;
        std::vector<std::pair<TextBox Form4::*, const char*>> texts;
        const char* message;  // nullptr: judged
        const char* focus;
        const char* beta = "0";  // the slope of the fill
    };
    const Case cases[] = {
        {"a haunch without a heel",
         {{&Form4::Text12, "0"}, {&Form4::Text7, "0"}, {&Form4::Text16, "0.2"}, {&Form4::Text17, "0.2"}},
         kNoHeel,
         "Form4.Text16"},
        {"a haunch wider than the heel", {{&Form4::Text16, "1.7"}, {&Form4::Text17, "0.2"}}, kWiderThanHeel,
         "Form4.Text16"},
        {"a haunch as wide as the heel", {{&Form4::Text16, "1.6"}, {&Form4::Text17, "0.2"}}, nullptr, ""},
        {"a heel end above the fill", {{&Form4::Text7, "3.2"}}, kHeelEndAboveFill, "Form4.Text7"},
        {"a heel end just above the fill", {{&Form4::Text7, "3.101"}}, kHeelEndAboveFill, "Form4.Text7"},
        {"a heel end at the fill", {{&Form4::Text7, "3.1"}}, nullptr, ""},
        // A slab 7 thick on a wall 4 high (fill 3.4 + embedment 0.6).
        {"a slab thicker than the wall is high", {{&Form4::Text3, "3.4"}, {&Form4::Text6, "7"}}, kSlabAboveFill,
         "Form4.Text6"},
        {"a slab just above the fill", {{&Form4::Text6, "3.101"}}, kSlabAboveFill, "Form4.Text6"},
        // A stem tapering to a point, or standing on nothing (below 0 the number checks refuse).
        {"a stem top 0 thick", {{&Form4::Text10, "0"}}, "「たて壁天端厚」は0より大きい値を入力してください。",
         "Form4.Text10"},
        {"a stem foot 0 thick", {{&Form4::Text11, "0"}}, "「たて壁下端厚」は0より大きい値を入力してください。",
         "Form4.Text11"},
        {"a slab 0 thick", {{&Form4::Text6, "0"}}, "「底版厚」は0より大きい値を入力してください。", "Form4.Text6"},
        {"a stem top 0.01 thick", {{&Form4::Text10, "0.01"}}, nullptr, ""},
        // The stem 0.24 at the top and 0.344 at its foot with a front batter 1.671 on a heel 0.25:
        // its top back corner 1.317 beyond the heel end.
        {"a stem leaning beyond its heel",
         {{&Form4::Text10, "0.24"}, {&Form4::Text11, "0.344"}, {&Form4::Text14, "1.671"}, {&Form4::Text12, "0.25"}},
         kStemBeyondHeel,
         "Form4.Text14"},
        // Front batter + top thickness 1.75 + 0.2 against foot + heel 0.35 + 1.6.
        {"a stem leaning just beyond its heel", {{&Form4::Text14, "1.751"}}, kStemBeyondHeel, "Form4.Text14"},
        {"a stem top at the heel end", {{&Form4::Text14, "1.75"}}, nullptr, ""},
        {"a back face leaning back within the heel", {{&Form4::Text14, "0.8"}}, nullptr, ""},
        // The number checks come first, then the haunch, then the heel end.
        {"a negative surcharge beside a wide haunch",
         {{&Form4::Text16, "1.7"}, {&Form4::Text17, "0.2"}, {&Form4::Text18, "-1"}},
         "「背面上載荷重」は0以上の値を入力してください。",
         "Form4.Text18"},
        {"a wide haunch and a high heel end",
         {{&Form4::Text16, "1.7"}, {&Form4::Text17, "0.2"}, {&Form4::Text7, "3.2"}},
         kWiderThanHeel,
         "Form4.Text16"},
        // A fill falling away 25° over a heel 3.24 long behind a wall 1.6 high (fill 1 +
        // embedment 0.6): at the heel end it lies below the base bottom. Over a heel 1.6 long
        // it stays 0.5 above the heel end 0.35 high.
        {"a fill falling below the heel end",
         {{&Form4::Text3, "1"}, {&Form4::Text12, "3.24"}},
         kFillBelowHeelEnd,
         "Form4.Text12",
         "-25"},
        {"a fill falling to above the heel end", {{&Form4::Text3, "1"}}, nullptr, "", "-25"},
        // No heel and the back face leaning back 2.8 over 2.75 (44.5° from the horizontal): a
        // fill falling away 50° runs below its foot, one falling 40° stays above it.
        {"a fill falling below the back face's foot",
         {{&Form4::Text12, "0"}, {&Form4::Text7, "0"}, {&Form4::Text11, "3"}},
         kFillBelowBackFace,
         "Form4.Text11",
         "-50"},
        {"a fill falling to above the back face's foot",
         {{&Form4::Text12, "0"}, {&Form4::Text7, "0"}, {&Form4::Text11, "3"}},
         nullptr,
         "",
         "-40"},
        {"the worked wall again", {}, nullptr, ""},
    };
    std::string beta = "0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (beta != c.beta) {
            beta = c.beta;
            slope(c.beta);
        }
        wallWith(c.texts);
        if (!c.message) {
            expectJudged();
            continue;
        }
        expectRefused(c.message);
        EXPECT_EQ(focused(), c.focus);
        auto* box = dynamic_cast<TextBox*>(app.desktop().focusedControl());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 0);
    }
}

// The key lies within the base when its position is at least 0 and position + width at most
// B (2.45); the refusal opens the key dialog with the caret at the start of the position box.
TEST_F(ImpossibleConcreteTest, KeyOutsideTheBaseRefusedInItsDialog) {
    ui.click(f4().opt6);
    struct Case {
        const char* position;
        const char* width;
        bool refused;
    };
    const Case cases[] = {
        {"7", "0.4", true},    {"2.1", "0.4", true}, {"-0.1", "0.4", true},
        {"2.05", "0.4", false}, {"0", "0.4", false}, {"1.1", "0.4", false},
    };
    bool outside = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " + " + c.width);
        typeKey(c.position, c.width, outside);
        outside = c.refused;
        if (!c.refused) {
            expectJudged();
            continue;
        }
        expectCheckError(kKeyOutside);
        script().expectModal("Form19", [this](Form&) {
            Form19& k = app.Form19();
            EXPECT_EQ(focused(), "Form19.txt2");
            EXPECT_EQ(k.txt2.SelStart(), 0);
            EXPECT_EQ(k.txt2.SelLength(), 0);
            // The guide values are those of this wall.
            EXPECT_EQ(k.lbl1.Caption(), "2.450");
            ui.click(k.cmd2);
        });
        ui.click(f4().cmd3);
        EXPECT_FALSE(f4().Label27.Visible());
        EXPECT_EQ(app.vars().F_Katsudou, 0.0);
        EXPECT_FALSE(toolbar(5) || toolbar(6));
        // "突起の計算" tells the same and opens the dialog on the position.
        expectCheckError(kKeyOutside);
        script().expectModal("Form19", [this](Form&) {
            EXPECT_EQ(focused(), "Form19.txt2");
            ui.click(app.Form19().cmd2);
        });
        ui.click(f4().cmd5);
    }
}

}  // namespace
}  // namespace didu::testing
