// The checks of "寸法の入力 >" in their fixed order: each refusal's message, focus
// target and what it does, filled in one input at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/conditions/form3_cmd3_validation.h"

using namespace didu;
// One-character texts are assigned as std::string: GCC 12 at -O3 reports a false -Wrestrict
// (an overlapping copy of some exabytes) when a one-character literal is assigned in place.
using namespace std::string_literals;

namespace {

using A = RefusalAction;

// One input object is carried through the whole table, and each step fills just enough to move the
// refusal on to the next check. The steps therefore depend on their order. Number 4 is absent
// because the lower limit on Fc applies to the road route, and this walk chooses the building
// route.
TEST(Validation, RefusalsInOrderAsTheInputsAreFilled) {
    ValidationInput in;
    in.texts.Label16 = "0";
    in.texts.Text14 = "";  // emptied by the user
    in.texts.loadCase = LoadCase::Seismic;
    // The fill is a function and not a box name because the steps also set the route, a soil
    // choice and an option button.
    struct Step { std::function<void(ValidationInput&)> fill; int number; const char* message; const char* control; A action; };
    const Step steps[] = {
        {[](ValidationInput&) {}, 1, "築造地を入力してください。", "Text1", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text1 = "横浜"; }, 2, "材料の許容応力度の計算方法を選択してください。", "opt_T", A::Focus},
        {[](ValidationInput& i) { i.texts.route = Route::Building; }, 3, "コンクリートの設計基準強度を入力してください。", "Text2", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text2 = "24"; }, 5, "鉄筋の許容引張応力度を入力してください。", "Text3", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text3 = "200"; }, 6, "許容地耐力度を入力してください。", "Text4", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text4 = "100"; }, 7, "土の単位体積重量を入力してください。", "Text5", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text5 = "18"; }, 8, "鉄筋コンクリートの単位体積重量を入力してください。", "Text6", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text6 = "24"; }, 9, "土質を入力してください。", "cbo1", A::Focus},
        {[](ValidationInput& i) { i.texts.cbo1 = "砂質土"; }, 10, "地平面と水平面とのなす角度を入力してください。", "Text7", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text7 = "0"s; }, 11, "内部摩擦角を入力してください。", "Text8", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text8 = "30"; }, 12, "壁背面と土との間の壁面摩擦角を入力してください。", "Text10", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text10 = "20"; }, 13, "壁背面と土との間の壁面摩擦角を入力してください。", "Text12", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text12 = "20"; }, 14, "土質を入力してください。", "cbo2", A::Focus},
        {[](ValidationInput& i) { i.texts.cbo2 = "砂質土"; }, 15, "土の粘着力を入力してください。", "Text14", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text14 = "0"s; }, 16, "内部摩擦角を入力してください。", "Text11", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text11 = "30"; }, 17, "底面の摩擦係数を入力又は計算してください。", "opt5", A::Focus},
        {[](ValidationInput& i) { i.opt5 = true; }, 17, "底面の摩擦係数を入力又は計算してください。", "Text9", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text9 = "0.5"; }, 18, "主働土圧係数を入力又は計算してください。", "Text15", A::KaTyped},
        {[](ValidationInput& i) { i.texts.Text15 = "0.3"; }, 19, "短期の鉄筋の許容引張応力度を入力してください。", "Text13", A::CaretAtStart},
        {[](ValidationInput& i) { i.texts.Text13 = "300"; }, 20, "地震時水平荷重の計算方法を選択してください。", "", A::ShowForm25},
    };
    // Check 17 is met twice: first with no option chosen, where the focus goes to opt5, then with
    // opt5 chosen but Text9 still empty, where the caret goes to Text9. The message is the same,
    // so the control and action tell the two apart.
    for (const Step& s : steps) {
        // The fill has to run before the check, since the expected refusal is the one left after
        // this input is supplied. The first step fills nothing and so tests the untouched form.
        s.fill(in);
        SCOPED_TRACE(s.number);
        const auto r = validateConditions(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->number, s.number);
        EXPECT_EQ(r->message, s.message);
        EXPECT_EQ(r->control, s.control);
        EXPECT_EQ(r->action, s.action);
    }
    // The method was the last thing asked for. An empty result means that every check passed.
    in.method = SeismicMethod::K2;
    EXPECT_FALSE(validateConditions(in));
}

// An input that passes as it stands in the normal load case, so a row's single change is the sole
// cause of its refusal. No seismic method is chosen here, so a seismic row would have to add one,
// and a short-term ft, to get through.
ValidationInput complete(Route route, LoadCase lc) {
    ValidationInput in;
    ConditionsInput& t = in.texts;
    t.route = route;
    t.loadCase = lc;
    t.Text1 = "横浜"; t.Text2 = "24"; t.Text3 = "200"; t.Text4 = "100"; t.Text5 = "18"; t.Text6 = "24";
    t.cbo1 = "砂"; t.Text7 = "0"s; t.Text8 = "30"; t.Text10 = "20"; t.Text12 = "20"; t.cbo2 = "砂";
    t.Text14 = "0"s; t.Text11 = "30"; t.Text9 = "0.5"; t.Text15 = "0.3";
    // The lower limit on Fc is tested against this number and not against Text2, so both have to
    // be filled in.
    in.Fc = 24;
    return in;
}

// The 21 N/mm² limit is inclusive and applies to the road route: 20.9 is refused, 21 passes, and
// the building route accepts 5. The route also changes the wording for φ and φB but not their
// numbers. Boxes are judged by their leading number, so " .5°" passes as 0.5, while a blank or
// "abc" counts as empty. A range fault found by the reading is handed in through rangeFault and
// comes back as number 21 with its own message.
TEST(Validation, RouteAndCaseDependentChecks) {
    // Number 0 marks a row that must pass; its message is then not looked at.
    struct Row { const char* what; Route route; LoadCase lc; std::function<void(ValidationInput&)> change; int number; const char* message; };
    const Row rows[] = {
        {"road Fc 20.9", Route::Road, LoadCase::Normal, [](ValidationInput& i) { i.Fc = 20.9; }, 4,
         "コンクリートの設計基準強度を21N/mm2以上にしてください。"},
        {"road Fc 21 passes", Route::Road, LoadCase::Normal, [](ValidationInput& i) { i.Fc = 21; }, 0, ""},
        {"building Fc 5 passes", Route::Building, LoadCase::Normal, [](ValidationInput& i) { i.Fc = 5; }, 0, ""},
        {"road φ", Route::Road, LoadCase::Normal, [](ValidationInput& i) { i.texts.Text8 = ""; }, 11, "せん断抵抗角を入力してください。"},
        {"road φB", Route::Road, LoadCase::Normal, [](ValidationInput& i) { i.texts.Text11 = ""; }, 16, "せん断抵抗角を入力してください。"},
        {"normal case skips short ft and method", Route::Building, LoadCase::Normal,
         [](ValidationInput& i) { i.texts.Text13 = ""; }, 0, ""},
        // A box without a leading number reads as 0 while it shows something else: empty.
        {"a blank is empty", Route::Building, LoadCase::Normal, [](ValidationInput& i) { i.texts.Text3 = " "s; }, 5,
         "鉄筋の許容引張応力度を入力してください。"},
        {"letters are empty", Route::Building, LoadCase::Normal, [](ValidationInput& i) { i.texts.Text8 = "abc"s; }, 11,
         "内部摩擦角を入力してください。"},
        {"a number passes", Route::Building, LoadCase::Normal, [](ValidationInput& i) { i.texts.Text8 = " .5°"s; }, 0, ""},
        {"a number beyond single precision", Route::Building, LoadCase::Normal,
         [](ValidationInput& i) { i.rangeFault = makeFault(FaultCause::OutOfRange, "Gamma_s", {"", "土の単位体積重量の値が大きすぎます。入力し直してください。", "Text5"}); },
         21, "土の単位体積重量の値が大きすぎます。入力し直してください。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ValidationInput in = complete(r.route, r.lc);
        r.change(in);
        const auto res = validateConditions(in);
        if (r.number == 0) {
            EXPECT_FALSE(res);
        } else {
            // Stops the test before an empty result is dereferenced.
            ASSERT_TRUE(res);
            EXPECT_EQ(res->number, r.number);
            EXPECT_EQ(res->message, r.message);
        }
    }
}

}  // namespace
