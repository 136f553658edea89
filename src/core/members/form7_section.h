#pragma once
// Form7: the section-calculation window (断面計算), the third input window, a child of the
// main window. Only what the main window uses is here so far.
#include "app/window.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form7 : public Window {
public:
    explicit Form7(App& app);

    Frame Frame1{*this, "Frame1"};  // the members' earth-pressure coefficient choice
    OptionButton opt1{*this, "opt1", "直接入力", &Frame1};  // members' KA typed
    OptionButton opt2{*this, "opt2", "計算する", &Frame1};  // members' KA computed

    // 非表示3: empties the section window (bar choices, spacings, the members' KA and its
    // choice, stresses, judgements) and sets ResultsValid to 0.
    void Hihyouji_3();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace didu
