#pragma once
// Form4: the dimensions and stability window (寸法及び安定計算), the second input window, a
// child of the main window. Only the controls and procedures that the main window uses are
// here so far.
#include "app/window.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form4 : public Window {
public:
    explicit Form4(App& app);

    TextBox Text1{*this, "Text1"};  // 章番号: chapter number of the report
    CheckBox chk1{*this, "chk1", "上載荷重から５kN/m2を差し引いて算定する。"};  // deduct 5 kN/m2 from the back surcharge
    Frame Frame5{*this, "Frame5"};  // the shear-key choice
    OptionButton opt5{*this, "opt5", "無し", &Frame5};  // 突起無し: no shear key
    CommandButton cmd5{*this, "cmd5", "突起の計算"};    // opens the shear-key dialog
    Frame Frame2{*this, "Frame2", "前面土の荷重"};  // the soil-on-the-toe choice
    OptionButton opt3{*this, "opt3", "計算に含む", &Frame2};      // 前面土: toe soil counted in the loads
    OptionButton opt4{*this, "opt4", "計算に含まない", &Frame2};  // toe soil left out

    // 非表示1: hides the on-screen stability results; F_Katsudou (the stability-computed
    // marker) becomes 0.
    void Hihyouji_1();
    // 非表示2: disables toolbar buttons 3, 5 and 6 of the main window, nothing else.
    void Hihyouji_2();

    void chk1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace didu
