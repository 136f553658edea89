// "安定性の検討" (Form4.cmd3) and "安定性の検討方法" (Form4.cmd4) of the dimensions window: the
// checks of the inputs and of the chosen check methods, then the judgements on screen.
#include <cfloat>
#include <functional>
#include <string>

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "model/numbers.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"
#include "calc/wall/wall_fault_message.h"
#include "ui/utf8.h"

namespace didu {

namespace {

constexpr const char* kDimension = "寸法を入力してください。";
constexpr const char* kSurcharge = "上載荷重を入力してください。";
constexpr const char* kFenceHeight = "フェンスの高さを入力してください。";
constexpr double kLargest = 1e6;  // no real wall comes near it, in m or kN/m2
constexpr const char* kTooLarge = "は1000000以下の値を入力してください。";

// A box's number as a design variable holds it; a number beyond single precision is kept
// at the largest single of its sign, so that the checks below still see its sign, and the
// calculation refuses it by name.
Single storable(const TextBox& box) {
    const double v = Val(box.Text());
    if (fitsSingle(v)) return v;
    return v < 0 ? -FLT_MAX : FLT_MAX;
}

}  // namespace

std::optional<InputRefusal> Form4::headingRefusal() {
    if (utf8::length(Text1.Text()) > kSectionNoChars)
        return InputRefusal{"§番号は" + std::to_string(kSectionNoChars) + "文字以内で入力してください。", &Text1};
    if (utf8::length(Text2.Text()) > kSymbolChars)
        return InputRefusal{"擁壁の記号は" + std::to_string(kSymbolChars) + "文字以内で入力してください。", &Text2};
    return std::nullopt;
}

std::optional<InputRefusal> Form4::inputRefusal(CheckScope scope) {
    App& a = app();
    const auto& v = a.vars();
    const bool window = scope == CheckScope::Window;
    const Single heelEnd = storable(Text7), toeEnd = storable(Text9), heelLength = storable(Text12),
                 toeLength = storable(Text13), surcharge = storable(Text18);

    auto refuse = [](const char* message, std::function<void()> then = nullptr) {
        return InputRefusal{message, nullptr, "", std::move(then)};
    };
    // A message that does not name its box is given the box's caption for a list of notes.
    auto refuseIn = [](TextBox& box, const std::string& message) {
        const bool unnamed = message == kDimension || message == kSurcharge || message == kFenceHeight;
        return InputRefusal{message, &box, unnamed ? inputCaption("Form4." + box.name()) : ""};
    };

    // Text without a leading number ("abc") counts as empty, not as 0.
    auto noNumber = [](const TextBox& box) { return !HasLeadingNumber(box.Text()); };
    if (window && Text1.Text().empty()) return refuseIn(Text1, "§番号を入力してください。");
    if (window && Text2.Text().empty()) return refuseIn(Text2, "擁壁の記号を入力してください。");
    if (auto r = headingRefusal()) return r;
    for (TextBox* box : {&Text3, &Text4, &Text5, &Text10, &Text14, &Text11, &Text12, &Text6, &Text7, &Text13, &Text16,
                         &Text17}) {
        if (noNumber(*box)) return refuseIn(*box, kDimension);
    }
    if (noNumber(Text18)) return refuseIn(Text18, kSurcharge);
    // A heel or toe needs its length and its end thickness. The boxes couple them as the
    // focus leaves (a length of 0 sets the thickness to 0); a file may hold the thickness of a
    // member of length 0, which the calculation reads as no member.
    auto zeroOrEmpty = [&](const TextBox& box) { return noNumber(box) || box.Text() == "0"; };
    const bool heel = heelLength != 0 || heelEnd != 0;
    if (window && heel && zeroOrEmpty(Text7)) return refuseIn(Text7, kDimension);
    if (window && heel && zeroOrEmpty(Text12)) return refuseIn(Text12, kDimension);
    const bool toe = toeLength != 0 || toeEnd != 0;
    if (window && toe && zeroOrEmpty(Text9)) return refuseIn(Text9, kDimension);
    if (window && toe && zeroOrEmpty(Text13)) return refuseIn(Text13, kDimension);
    if (toe && noNumber(Text19)) return refuseIn(Text19, kSurcharge);
    if (chk1.Value() == 1 && surcharge < 5)
        return refuseIn(Text18, "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。");
    if (window && Frame2.Visible() && !opt3.Value() && !opt4.Value())
        return refuse("前面土荷重の計算の有無を選択してください。");  // the focus stays where it was

    didu::Form3& f3 = a.Form3();
    const bool normal = f3.opt3.Value();
    const bool seismic = f3.opt4.Value();
    if (window && normal) {
        didu::Form14& d = a.Form14();
        if (!d.opt1.Value() && !d.opt2.Value() && !d.opt3.Value() && !d.opt6.Value())
            return refuse("転倒に対する検討方法を選択してください。", [&a] { a.Form14().showDialog(); });
        if (v.C != 0 && !d.opt4.Value() && !d.opt5.Value()) {
            return refuse("底版の有効載荷面積に対する検討方法を選択してください。", [&a, &d] {
                d.lbl1.setEnabled(true);
                d.opt4.setEnabled(true);
                d.opt5.setEnabled(true);
                a.Form14().showDialog();
            });
        }
    }
    if (window && seismic) {
        didu::Form21& d = a.Form21();
        if (!d.opt1.Value() && !d.opt2.Value() && !d.opt3.Value() && !d.opt4.Value() && !d.opt9.Value() &&
            !d.opt10.Value())
            return refuse("転倒に対する検討方法を選択してください。", [&a] { a.Form21().showDialog(); });
        if (!d.opt5.Value() && !d.opt6.Value())
            return refuse("滑動に対する検討方法を選択してください。", [&a] { a.Form21().showDialog(); });
        if (v.C != 0 && !d.opt7.Value() && !d.opt8.Value()) {
            return refuse("底版の有効載荷面積に対する検討方法を選択してください。", [&a, &d] {
                d.lbl1.setEnabled(true);
                d.opt7.setEnabled(true);
                d.opt8.setEnabled(true);
                a.Form21().showDialog();
            });
        }
        // The surcharge inertia counts under the methods with inertia forces: its height
        // must be given.
        const didu::Form25* method = a.desktop().findForm<didu::Form25>();
        const bool inertia = method && (method->opt_K2.Value() || method->opt_D1.Value());
        if (inertia && d.chk1.Value() == 1 && d.txt1.Text().empty())
            return refuse("上載荷重の慣性力の作用位置を入力して下さい。", [&a] { a.Form21().showDialog(); });
    }
    if (normal && chk_F.Value() == 1 && noNumber(Text15)) return refuseIn(Text15, kFenceHeight);
    if (window && !opt1.Value() && !opt2.Value())
        return refuse("土圧の鉛直成分の参入の有無を選択してください。", [this] { opt1.setValue(true); });

    // A haunch needs both its dimensions.
    const bool haunchWidth = Val(Text16.Text()) != 0, haunchHeight = Val(Text17.Text()) != 0;
    if (haunchWidth && !haunchHeight) return refuseIn(Text17, kDimension);
    if (haunchHeight && !haunchWidth) return refuseIn(Text16, kDimension);
    // No dimension or load is negative or beyond any real wall; each refusal names its box.
    for (TextBox* box : {&Text3, &Text4, &Text5, &Text10, &Text14, &Text11, &Text12, &Text6, &Text7, &Text13, &Text16,
                         &Text17, &Text18, &Text9, &Text19, &Text15}) {
        const double value = Val(box->Text());
        const std::string caption = "「" + inputCaption("Form4." + box->name()) + "」";
        if (value < 0) return refuseIn(*box, caption + "は0以上の値を入力してください。");
        if (value > kLargest) return refuseIn(*box, caption + kTooLarge);
    }
    return std::nullopt;
}

void Form4::storeCheckedBoxes() {
    auto& v = app().vars();
    v.H_Mie = storable(Text3);
    v.Kakato_EndT = storable(Text7);
    v.Tsumasaki_EndT = storable(Text9);
    v.B_Kakato = storable(Text12);
    v.B0 = storable(Text13);
    v.q_Haimen = storable(Text18);
}

void Form4::cmd3_Click() {
    storeCheckedBoxes();
    if (auto r = inputRefusal(CheckScope::Window)) {
        errorBox(r->message);
        if (r->box) (void)caretAtStart(*r->box);
        if (r->then) r->then();
        return;
    }

    if (gamenHyouji(false) == GamenOutcome::Fault) return;  // the focus stays where it was
    (void)cmd1.SetFocus();
}

void Form4::cmd4_Click() {
    App& a = app();
    didu::Form3& f3 = a.Form3();
    const bool cohesion = a.vars().C != 0;
    if (f3.opt3.Value()) {
        didu::Form14& d = a.Form14();
        if (cohesion) {
            d.lbl1.setEnabled(true);
            d.opt4.setEnabled(true);
            d.opt5.setEnabled(true);
        } else {
            d.lbl1.setEnabled(false);
            d.opt4.setValue(false);
            d.opt5.setValue(false);
            d.opt4.setEnabled(false);
            d.opt5.setEnabled(false);
        }
        d.showDialog();
    }
    if (a.Form3().opt4.Value()) {
        didu::Form21& d = a.Form21();
        if (cohesion) {
            d.lbl1.setEnabled(true);
            d.opt7.setEnabled(true);
            d.opt8.setEnabled(true);
        } else {
            d.lbl1.setEnabled(false);
            d.opt7.setValue(false);
            d.opt8.setValue(false);
            d.opt7.setEnabled(false);
            d.opt8.setEnabled(false);
        }
        if (const didu::Form25* method = a.desktop().findForm<didu::Form25>()) {
            if (method->opt_K2.Value() || method->opt_D1.Value()) {
                d.chk1.setEnabled(true);
            } else if (method->opt_K1.Value()) {
                d.chk1.setValue(0);  // unticking runs its click: the height box goes, results hidden
                a.Form21().chk1.setEnabled(false);
            }
        }
        a.Form21().showDialog();
    }
}

}  // namespace didu
