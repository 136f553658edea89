#pragma once
// The controls and handlers that the two shear-key dialogs share: Form19 (building-standard
// route) and Form26 (road-earthwork route). The user enters the key's height H0 (txt1), its
// position from the toe end (txt2) and its width (txt3); the guide labels show the base width
// and the recommended ranges, and the opener draws the base-pressure sketch onto the dialog's
// own surface (Form4.Ouryoku_T / Ouryoku_D). "計算" only checks the boxes; the next stability
// check reads them.
#include <optional>
#include <string>

#include "model/single.h"
#include "ui/control.h"
#include "app/window.h"
#include "ui/form.h"

namespace didu {

class ShearKeyDialog : public Window {
public:
    // The guide labels: 555 (lbl1) or 615 twips wide, centred.
    Label lbl1{*this, "lbl1"};  // B, the base width
    Label lbl2{*this, "lbl2"};  // 0.1·B, lower end of the recommended key height
    Label lbl3{*this, "lbl3"};  // 0.15·B, its upper end
    Label lbl4{*this, "lbl4"};  // B/2 − B/6, toe-side end of the middle third
    Label lbl5{*this, "lbl5"};  // B/2 + B/6, heel-side end of the middle third
    TextBox txt1{*this, "txt1"};  // 突起高 H0, m
    TextBox txt2{*this, "txt2"};  // 突起位置 B1 (L1 on the road-earthwork route), m
    TextBox txt3{*this, "txt3"};  // 突起幅 D, m
    CommandButton cmd1{*this, "cmd1", "計算"};
    CommandButton cmd2{*this, "cmd2", "キャンセル"};

    // Shows the dialog modally; true when it was closed by "計算" (the caller then moves the
    // focus to "< 設計条件", which a modal run does not allow from inside).
    // With focus: that box takes the focus, the caret at its start (a refusal names it).
    void showDialog(TextBox* focus = nullptr);
    bool closedByCalculation() const { return calculated_; }

    // Writes the guide labels from the base width, each "0.000".
    void setGuides(Single B);

    // "計算": the three boxes must be filled, the height and the width above 0; then the
    // sliding rows of the dimensions window go (the key changes them), the dialog hides and
    // the focus goes to "< 設計条件".
    void cmd1_Click();
    // The checks of "計算" in their order: the first refusal (Open checks a key's boxes by it).
    std::optional<InputRefusal> inputRefusal();
    // "キャンセル": hides the dialog; what was typed stays and counts.
    void cmd2_Click();

protected:
    ShearKeyDialog(App& application, const char* name);
    // Places the shared controls; the height box's top and the width box's left differ
    // between the dialogs.
    void placeShared(int txt1Top, int txt3Left);

private:
    bool calculated_ = false;
    TextBox* caretAtStartOnShow_ = nullptr;  // the box shown with the caret at its start
    void boxClick();
    // An input-error message with the first button named the default (the base names the second).
    void errorBox(const std::string& message);
};

}  // namespace didu
