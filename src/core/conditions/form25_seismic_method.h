#pragma once
// Form25: the seismic load method and coefficients dialog (地震時水平荷重の計算方法), modal.
// Its method options are read by every calculation of the seismic case, also while hidden.
#include <string>

#include "app/window.h"
#include "calc/conditions/form25_jisin_seismic.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form25 : public Window {
public:
    explicit Form25(App& app);

    Label Label1{*this, "Label1", "地震時水平荷重の計算方法"};  // heading, dark green
    Label Label2{*this, "Label2", "Ａ 建築基礎構造設計指針"};
    Label Label8{*this, "Label8", "①"};
    // One option group: the seismic load method; none chosen means not chosen yet.
    OptionButton opt_K1{*this, "opt_K1", "地震時土圧による荷重"};  // ① seismic earth pressure
    Label Label9{*this, "Label9", "②"};
    OptionButton opt_K2{*this, "opt_K2", "擁壁の自重に起因する地震時慣性力＋常時の土圧の荷重"};  // ② inertia + normal earth pressure
    Label Label3{*this, "Label3", "Ｂ 道路土工　擁壁工指針"};  // heading of the road-earthwork method
    OptionButton opt_D1{*this, "opt_D1", "擁壁の自重に起因する地震時慣性力＋地震時の土圧の荷重"};  // road-earthwork method, hidden
    Label Label6{*this, "Label6", "①と②の２通り計算比較し、①又は②の大きいほうを採用してください。"};  // red note
    Frame Frame1{*this, "Frame1"};  // the coefficient inputs
    Label Label4{*this, "Label4", "震度の入力", &Frame1};
    Label Label7{*this, "Label7", "設計水平震度　Kh=", &Frame1};
    TextBox Text1{*this, "Text1", &Frame1};  // 設計水平震度 Kh (road route: its standard value Kho)
    Label Label5{*this, "Label5", "設計鉛直震度　Kv=", &Frame1};
    TextBox Text2{*this, "Text2", &Frame1};  // 設計鉛直震度 Kv
    Frame frm1{*this, "frm1", "", &Frame1};  // 地域別補正係数: regional correction factor (road route)
    Label lbl_Cz{*this, "lbl_Cz", "地域別補正係数 Cz", &frm1};
    Label lbl_A{*this, "lbl_A", "地域区分 Ａ", &frm1};
    OptionButton opt_A{*this, "opt_A", "Cz=1.0", &frm1};   // zone A, Cz 1.0
    Label lbl_B{*this, "lbl_B", "Ｂ", &frm1};
    OptionButton opt_B{*this, "opt_B", "Cz=0.85", &frm1};  // zone B, Cz 0.85
    Label lbl_C{*this, "lbl_C", "Ｃ", &frm1};
    OptionButton opt_C{*this, "opt_C", "Cz=0.70", &frm1};  // zone C, Cz 0.70
    CommandButton cmd1{*this, "cmd1", "ＯＫ"};
    CommandButton cmd2{*this, "cmd2", "キャンセル"};

    // 地震: Kh, Kv (and Kho, CZ on the road-earthwork route) from the boxes; a value that
    // cannot be stored is reported and nothing is stored.
    std::optional<Fault> Jisin();
    // The checks of ＯＫ in their order, Jisin the last (it stores Kh and Kv when they pass):
    // the first refusal. The scope File leaves out the choices of method and zone.
    std::optional<InputRefusal> inputRefusal(CheckScope scope);

    // The chosen method: ① K1, ② K2, the road-earthwork D1, or None while none is chosen.
    SeismicMethod method() const;

    // Shows the dialog modally, remembering its controls for キャンセル.
    void showDialog();

    void cmd1_Click();
    void cmd2_Click();

protected:
    void Form_Load() override;

private:
    struct Saved {
        bool k1 = false, k2 = false, d1 = false, a = false, b = false, c = false;
        std::string text1, text2;
    } saved_;
    // An input-error message with the first button named the default (the base names the second).
    void errorBox(const std::string& message);
};

}  // namespace didu
