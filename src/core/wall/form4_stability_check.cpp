// "安定性の検討" (Form4.cmd3) and "安定性の検討方法" (Form4.cmd4) of the dimensions window: the
// checks of the inputs and of the chosen check methods, then the judgements on screen.
#include <cfloat>
#include <string>

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "model/numbers.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"
#include "calc/wall/wall_fault_message.h"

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

void Form4::cmd3_Click() {
    App& a = app();
    auto& v = a.vars();
    v.H_Mie = storable(Text3);
    v.Kakato_EndT = storable(Text7);
    v.Tsumasaki_EndT = storable(Text9);
    v.B_Kakato = storable(Text12);
    v.B0 = storable(Text13);
    v.q_Haimen = storable(Text18);

    auto refuse = [this](const char* message) { errorBox(message); };
    auto refuseIn = [this](TextBox& box, const std::string& message) {
        errorBox(message);
        (void)caretAtStart(box);
    };

    // Text without a leading number ("abc") counts as empty, not as 0.
    auto noNumber = [](const TextBox& box) { return !HasLeadingNumber(box.Text()); };
    if (Text1.Text().empty()) return refuseIn(Text1, "§番号を入力してください。");
    if (Text2.Text().empty()) return refuseIn(Text2, "擁壁の記号を入力してください。");
    for (TextBox* box : {&Text3, &Text4, &Text5, &Text10, &Text14, &Text11, &Text12, &Text6, &Text7, &Text13, &Text16,
                         &Text17}) {
        if (noNumber(*box)) return refuseIn(*box, kDimension);
    }
    if (noNumber(Text18)) return refuseIn(Text18, kSurcharge);
    auto zeroOrEmpty = [&](const TextBox& box) { return noNumber(box) || box.Text() == "0"; };
    const bool heel = v.B_Kakato != 0 || v.Kakato_EndT != 0;
    if (heel && zeroOrEmpty(Text7)) return refuseIn(Text7, kDimension);
    if (heel && zeroOrEmpty(Text12)) return refuseIn(Text12, kDimension);
    const bool toe = v.B0 != 0 || v.Tsumasaki_EndT != 0;
    if (toe && zeroOrEmpty(Text9)) return refuseIn(Text9, kDimension);
    if (toe && zeroOrEmpty(Text13)) return refuseIn(Text13, kDimension);
    if (toe && noNumber(Text19)) return refuseIn(Text19, kSurcharge);
    if (chk1.Value() == 1 && v.q_Haimen < 5)
        return refuseIn(Text18, "上載荷重から５kN/m2を差し引いて算定する場合は、背面上載荷重を５kN/m2以上にしてください。");
    if (Frame2.Visible() && !opt3.Value() && !opt4.Value())
        return refuse("前面土荷重の計算の有無を選択してください。");  // the focus stays where it was

    didu::Form3& f3 = a.Form3();
    const bool normal = f3.opt3.Value();
    const bool seismic = f3.opt4.Value();
    if (normal) {
        didu::Form14& d = a.Form14();
        if (!d.opt1.Value() && !d.opt2.Value() && !d.opt3.Value() && !d.opt6.Value()) {
            refuse("転倒に対する検討方法を選択してください。");
            return a.Form14().showDialog();
        }
        if (v.C != 0 && !d.opt4.Value() && !d.opt5.Value()) {
            refuse("底版の有効載荷面積に対する検討方法を選択してください。");
            d.lbl1.setEnabled(true);
            d.opt4.setEnabled(true);
            d.opt5.setEnabled(true);
            return a.Form14().showDialog();
        }
    }
    if (seismic) {
        didu::Form21& d = a.Form21();
        if (!d.opt1.Value() && !d.opt2.Value() && !d.opt3.Value() && !d.opt4.Value() && !d.opt9.Value() &&
            !d.opt10.Value()) {
            refuse("転倒に対する検討方法を選択してください。");
            return a.Form21().showDialog();
        }
        if (!d.opt5.Value() && !d.opt6.Value()) {
            refuse("滑動に対する検討方法を選択してください。");
            return a.Form21().showDialog();
        }
        if (v.C != 0 && !d.opt7.Value() && !d.opt8.Value()) {
            refuse("底版の有効載荷面積に対する検討方法を選択してください。");
            d.lbl1.setEnabled(true);
            d.opt7.setEnabled(true);
            d.opt8.setEnabled(true);
            return a.Form21().showDialog();
        }
        // The surcharge inertia counts under the methods with inertia forces: its height
        // must be given.
        const didu::Form25* method = a.desktop().findForm<didu::Form25>();
        const bool inertia = method && (method->opt_K2.Value() || method->opt_D1.Value());
        if (inertia && d.chk1.Value() == 1 && d.txt1.Text().empty()) {
            refuse("上載荷重の慣性力の作用位置を入力して下さい。");
            return a.Form21().showDialog();
        }
    }
    if (normal && chk_F.Value() == 1 && noNumber(Text15)) return refuseIn(Text15, kFenceHeight);
    if (!opt1.Value() && !opt2.Value()) {
        refuse("土圧の鉛直成分の参入の有無を選択してください。");
        opt1.setValue(true);
        return;
    }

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
