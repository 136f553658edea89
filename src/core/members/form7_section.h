#pragma once
// Form7: the section-calculation window (断面計算), the third input window, a child of the
// main window. Only what the main window uses is here so far.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form7 : public Form {
public:
    explicit Form7(App& app);

    Frame Frame1{*this, "Frame1"};  // the members' earth-pressure coefficient choice
    OptionButton opt1{*this, "opt1", "直接入力", &Frame1};  // members' KA typed
    OptionButton opt2{*this, "opt2", "計算する", &Frame1};  // members' KA computed

    // Row B, the stem's fixed end: the concrete stress, filled by the stress check; empty
    // while no stress check belongs to the inputs.
    Label lbl2{*this, "lbl2"};
    // Row G, the shear key: bar list, computed spacing, design spacing and the four results.
    ComboBox Combo7{*this, "Combo7", nullptr, ComboStyle::DropDownList};
    Label Label34{*this, "Label34"};
    TextBox Text_t1{*this, "Text_t1"};
    Label lbl_t1{*this, "lbl_t1"};
    Label lbl_t2{*this, "lbl_t2"};
    Label lbl_t3{*this, "lbl_t3"};
    Label lbl_t4{*this, "lbl_t4"};
    CommandButton cmd7{*this, "cmd7", "略配筋図"};  // the reinforcement drawing
    CheckBox chk1{*this, "chk1", "シングル配筋"};   // single reinforcement in the drawing

    // 非表示3: empties the section window (bar choices, spacings, the members' KA and its
    // choice, stresses, judgements) and sets ResultsValid to 0.
    void Hihyouji_3();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace didu
