#pragma once
// Form21: the check-method dialog of the seismic case (安全性の検討方法・地震時), modal, centred
// on the screen. Its options, the surcharge-inertia box and its height are read by the wall
// calculation and the on-screen judgements while the dialog is hidden. The normal-case
// button of the design conditions discards it; New and Close keep it with its contents.
#include <optional>

#include "ui/control.h"
#include "app/window.h"
#include "ui/form.h"

namespace didu {

class Form21 : public Window {
public:
    explicit Form21(App& app);

    Label Label1{*this, "Label1", "安全性の検討方法（地震時）"};  // heading, dark green

    Frame Frame1{*this, "Frame1", "転倒に対する検討"};
    // One option group: the overturning criterion.
    OptionButton opt1{*this, "opt1", "転倒安全率 Ｆ≧1.0 による", &Frame1};
    OptionButton opt2{*this, "opt2", "転倒安全率 Ｆ≧1.2 による", &Frame1};
    OptionButton opt3{*this, "opt3", "ｅ≦Ｂ/2 を満足させる", &Frame1};
    OptionButton opt4{*this, "opt4", "ｅ≦Ｂ/3 を満足させる", &Frame1};
    OptionButton opt9{*this, "opt9", "転倒安全率 Ｆ≧1.0 かつ ｅ≦Ｂ/2 による", &Frame1};
    OptionButton opt10{*this, "opt10", "転倒安全率 Ｆ≧1.2 かつ ｅ≦Ｂ/3 による", &Frame1};
    Label Label3{*this, "Label3", "ｅ：偏心距離", &Frame1};
    Label Label4{*this, "Label4", "Ｂ：擁壁の底版幅", &Frame1};

    Frame Frame2{*this, "Frame2", "地盤支持力に対する検討"};  // fixed criterion, no choice
    Label Label5{*this, "Label5", "σmax≦feによる", &Frame2};
    Label Label6{*this, "Label6", "σmax：最大接地圧", &Frame2};
    Label Label7{*this, "Label7", "fe：地盤の許容応力度（短期）", &Frame2};

    Frame Frame3{*this, "Frame3", "滑動に対する検討"};
    // One option group: the sliding criterion.
    OptionButton opt5{*this, "opt5", "滑動安全率 Ｆ≧1.0 による", &Frame3};
    OptionButton opt6{*this, "opt6", "滑動安全率 Ｆ≧1.2 による", &Frame3};
    Label Label10{*this, "Label10", "（突起を設ける場合は F≧1.0）", &Frame3};
    Frame Frame4{*this, "Frame4", "", &Frame3};  // borderless: the effective-width group
    Label lbl1{*this, "lbl1", "底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）", &Frame4};
    OptionButton opt7{*this, "opt7", "偏心の控除をする　　A'=底盤巾-(2×偏心距離)", &Frame4};  // A' = B - 2|e|
    OptionButton opt8{*this, "opt8", "偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)", &Frame4};

    CheckBox chk1{*this, "chk1", "上載荷重の慣性力を算入する"};  // inertia of the back surcharge
    Label lbl2{*this, "lbl2", "作用位置：底盤下端より"};
    TextBox txt1{*this, "txt1"};  // height of that inertia force above the base underside, m
    Label lbl3{*this, "lbl3", "m"};

    CommandButton cmd1{*this, "cmd1", "ＯＫ"};
    CommandButton cmd2{*this, "cmd2", "キャンセル"};

    // Shows the dialog modally; after ＯＫ or キャンセル the focus goes to "安定性の検討" of
    // the dimensions window.
    void showDialog();

    // ＯＫ: the choices the case needs, the inertia height stored, back to the dimensions window.
    void cmd1_Click();
    // The checks of ＯＫ in their order: the first refusal. The scope File leaves out the
    // choices of method and checks the surcharge-inertia height alone, for Open.
    std::optional<InputRefusal> inputRefusal(CheckScope scope);
    // キャンセル: hidden with the choices as they stand.
    void cmd2_Click();
    // The surcharge inertia on or off: the height box follows; stability and section results go.
    void chk1_Click();

private:
    // A change of the inertia height: stability and section results go.
    void heightChanged();
    bool backToCheck_ = false;  // closed by ＯＫ or キャンセル
};

}  // namespace didu
