#pragma once
// Form4: the dimensions and stability window (寸法及び安定計算), the second input window, a
// child of the main window. Only the controls and procedures that the main window uses are
// here so far.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form4 : public Form {
public:
    explicit Form4(App& app);

    Frame Frame2{*this, "Frame2"};  // the soil-on-the-toe choice
    OptionButton opt3{*this, "opt3", "計算に含む", &Frame2};      // 前面土: toe soil counted in the loads
    OptionButton opt4{*this, "opt4", "計算に含まない", &Frame2};  // toe soil left out

    // 非表示2: disables toolbar buttons 3, 5 and 6 of the main window, nothing else.
    void Hihyouji_2();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace didu
