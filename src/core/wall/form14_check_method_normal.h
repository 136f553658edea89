#pragma once
// Form14: the check-method dialog of the normal case (安全性の検討方法・常時), modal, centred on
// the screen. Its options are read by the wall calculation and the on-screen judgements
// while the dialog is hidden. New and Close discard it, so does the seismic-case button.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form14 : public Form {
public:
    explicit Form14(App& app);

    Label Label1{*this, "Label1", "安全性の検討方法（常時）"};  // heading, dark green

    Frame Frame1{*this, "Frame1", "転倒に対する検討"};
    // One option group: the overturning criterion.
    OptionButton opt1{*this, "opt1", "転倒安全率 Ｆ≧1.5 による", &Frame1};
    OptionButton opt2{*this, "opt2", "ｄ≧Ｂ/3", &Frame1};  // by the resultant position
    OptionButton opt3{*this, "opt3", "ｅ≦Ｂ/6", &Frame1};  // by the eccentricity
    OptionButton opt6{*this, "opt6", "転倒安全率 Ｆ≧1.5 かつ ｅ≦Ｂ/6 による", &Frame1};
    Label Label9{*this, "Label9", "を満足させる", &Frame1};
    LineControl Line1{*this, "Line1", 1740, 660, 1860, 660, &Frame1};  // the bracket joining opt2 and opt3
    LineControl Line2{*this, "Line2", 1860, 660, 1860, 960, &Frame1};
    LineControl Line3{*this, "Line3", 1740, 960, 1860, 960, &Frame1};
    Label Label2{*this, "Label2", "ｄ：合力の作用位置", &Frame1};
    Label Label3{*this, "Label3", "ｅ：偏心距離", &Frame1};
    Label Label4{*this, "Label4", "Ｂ：擁壁の底版幅", &Frame1};

    Frame Frame2{*this, "Frame2", "地盤支持力に対する検討"};  // fixed criterion, no choice
    Label Label5{*this, "Label5", "σmax≦ｑaによる", &Frame2};
    Label Label6{*this, "Label6", "σmax：最大接地圧", &Frame2};
    Label Label7{*this, "Label7", "ｑa：地盤の許容応力度", &Frame2};

    Frame Frame3{*this, "Frame3", "滑動に対する検討"};
    Label Label8{*this, "Label8", "滑動安全率 F≧1.5 による", &Frame3};
    Label Label10{*this, "Label10", "（突起を設ける場合は F≧1.0）", &Frame3};
    Label lbl1{*this, "lbl1", "底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）", &Frame3};
    // One option group: the effective width for the cohesion of the foundation.
    OptionButton opt4{*this, "opt4", "偏心の控除をする　　A'=底盤巾-(2×偏心距離)", &Frame3};  // A' = B - 2|e|
    OptionButton opt5{*this, "opt5", "偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)", &Frame3};

    CommandButton cmd1{*this, "cmd1", "ＯＫ"};
    CommandButton cmd2{*this, "cmd2", "キャンセル"};

    // Shows the dialog modally; after ＯＫ or キャンセル the focus goes to "安定性の検討" of
    // the dimensions window.
    void showDialog();

    // ＯＫ: the choices the case needs, then back to the dimensions window.
    void cmd1_Click();
    // キャンセル: hidden with the choices as they stand.
    void cmd2_Click();

private:
    bool backToCheck_ = false;  // closed by ＯＫ or キャンセル
};

}  // namespace didu
