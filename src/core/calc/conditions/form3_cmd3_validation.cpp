/*
 * Tests the design conditions one after another and returns at the first that fails, so the order
 * of the statements decides which message the user sees. Empty boxes are judged from the texts,
 * while the concrete strength and the range fault come from a HENSUU run that must precede the
 * call. An empty result means that no check refused.
 */
#include "calc/conditions/form3_cmd3_validation.h"

#include "model/numbers.h"

namespace didu {

std::optional<Refusal> validateConditions(const ValidationInput& in) {
    const ConditionsInput& t = in.texts;
    // Shared by checks 11 and 16. Without a route the wording is that of the building route.
    const std::string phiMessage =
        t.route == Route::Road ? "せん断抵抗角を入力してください。" : "内部摩擦角を入力してください。";
    using A = RefusalAction;
    // A number box without a leading number ("abc", a blank) is as empty as one with nothing
    // in it: its value would be read as 0 while the box shows something else.
    auto missing = [](const std::string& text) { return !HasLeadingNumber(text); };
    // The number identifies the check, not its position among those performed: under valuesOnly
    // checks 1, 2, 9, 14 and 20 are passed over and the others keep their numbers.
    auto refuse = [](int n, std::string msg, std::string control, A a) {
        return std::optional<Refusal>(Refusal{n, std::move(msg), std::move(control), a});
    };

    if (!in.valuesOnly && t.Text1.empty()) return refuse(1, "築造地を入力してください。", "Text1", A::CaretAtStart);
    if (!in.valuesOnly && t.route == Route::None) return refuse(2, "材料の許容応力度の計算方法を選択してください。", "opt_T", A::Focus);
    if (missing(t.Text2)) return refuse(3, "コンクリートの設計基準強度を入力してください。", "Text2", A::CaretAtStart);
    // Only the road route has this floor, since its stress steps in HENSUU start at 21: 20.9 is
    // refused, 21 passes.
    if (t.route == Route::Road && in.Fc < 21) {
        return refuse(4, "コンクリートの設計基準強度を21N/mm2以上にしてください。", "Text2", A::CaretAtStart);
    }
    if (missing(t.Text3)) return refuse(5, "鉄筋の許容引張応力度を入力してください。", "Text3", A::CaretAtStart);
    if (missing(t.Text4)) return refuse(6, "許容地耐力度を入力してください。", "Text4", A::CaretAtStart);
    if (missing(t.Text5)) return refuse(7, "土の単位体積重量を入力してください。", "Text5", A::CaretAtStart);
    if (missing(t.Text6)) {
        return refuse(8, "鉄筋コンクリートの単位体積重量を入力してください。", "Text6", A::CaretAtStart);
    }
    if (!in.valuesOnly && t.cbo1.empty()) return refuse(9, "土質を入力してください。", "cbo1", A::Focus);
    if (missing(t.Text7)) return refuse(10, "地平面と水平面とのなす角度を入力してください。", "Text7", A::CaretAtStart);
    if (missing(t.Text8)) return refuse(11, phiMessage, "Text8", A::CaretAtStart);
    if (missing(t.Text10)) {
        return refuse(12, "壁背面と土との間の壁面摩擦角を入力してください。", "Text10", A::CaretAtStart);
    }
    if (missing(t.Text12)) {
        // Same message as check 12; only the control tells the two friction-angle boxes apart.
        return refuse(13, "壁背面と土との間の壁面摩擦角を入力してください。", "Text12", A::CaretAtStart);
    }
    if (!in.valuesOnly && t.cbo2.empty()) return refuse(14, "土質を入力してください。", "cbo2", A::Focus);
    if (missing(t.Text14)) return refuse(15, "土の粘着力を入力してください。", "Text14", A::CaretAtStart);
    if (missing(t.Text11)) return refuse(16, phiMessage, "Text11", A::CaretAtStart);
    if (missing(t.Text9)) {
        // The focus goes to the μ box only when typing is chosen, otherwise to the option that
        // selects typing.
        return in.opt5 ? refuse(17, "底面の摩擦係数を入力又は計算してください。", "Text9", A::CaretAtStart)
                       : refuse(17, "底面の摩擦係数を入力又は計算してください。", "opt5", A::Focus);
    }
    if (missing(t.Text15)) return refuse(18, "主働土圧係数を入力又は計算してください。", "Text15", A::KaTyped);
    // The short-term steel stress and the method matter in the seismic case alone, so the normal
    // case passes with both unset.
    if (t.loadCase == LoadCase::Seismic) {
        if (missing(t.Text13)) {
            return refuse(19, "短期の鉄筋の許容引張応力度を入力してください。", "Text13", A::CaretAtStart);
        }
        if (!in.valuesOnly && in.method == SeismicMethod::None) {
            return refuse(20, "地震時水平荷重の計算方法を選択してください。", "", A::ShowForm25);
        }
    }
    // A number that cannot be held in single precision would overflow every later step.
    if (in.rangeFault) return refuse(21, in.rangeFault->message, in.rangeFault->control, A::CaretAtStart);
    return std::nullopt;
}

}  // namespace didu
