#pragma once
// Form15: the print-range dialog (印刷範囲の指定). One option chooses the page groups, a
// drawing box on the option's row adds the reinforcement drawing, chk_P adds page numbers
// from the number in txt_P. ＯＫ hides the dialog (it keeps every choice, read by the print
// run) and prints; キャンセル discards it.
#include <optional>
#include <string_view>

#include "app/window.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form15 : public Window {
public:
    explicit Form15(App& app);

    Frame Frame1{*this, "Frame1", "印刷範囲の指定"};
    OptionButton opt1{*this, "opt1", "設計条件", &Frame1};
    OptionButton opt2{*this, "opt2", "安定計算", &Frame1};
    OptionButton opt3{*this, "opt3", "断面計算", &Frame1};
    CheckBox chk1{*this, "chk1", "略配筋図", &Frame1};  // the drawing after opt3
    OptionButton opt4{*this, "opt4", "安定計算・断面計算", &Frame1};
    CheckBox chk2{*this, "chk2", "略配筋図", &Frame1};  // the drawing after opt4
    OptionButton opt5{*this, "opt5", "設計条件・安定計算・断面計算", &Frame1};
    CheckBox chk3{*this, "chk3", "略配筋図", &Frame1};  // the drawing after opt5
    OptionButton opt6{*this, "opt6", "略配筋図", &Frame1};
    CheckBox chk_P{*this, "chk_P", "ページ番号を付ける"};
    Label lbl1{*this, "lbl1", "最初のページ番号"};
    TextBox txt_P{*this, "txt_P"};  // the first page number
    Label lbl2{*this, "lbl2", "(数字を入力)"};
    CommandButton cmd1{*this, "cmd1", "ＯＫ"};
    CommandButton cmd2{*this, "cmd2", "キャンセル"};

    // The drawing is printed (a drawing box ticked).
    bool drawingTicked() const { return chk1.Value() == 1 || chk2.Value() == 1 || chk3.Value() == 1; }

    void opt_Click(int n);
    void chk_P_Click();
    void txt_P_KeyPress(int& KeyAscii);
    void cmd1_Click();
    void cmd2_Click();
    // The first page number as typed: a whole number from 1 to 1000000, blanks around; nothing
    // for anything else.
    static std::optional<int> firstPageNumber(std::string_view text);

private:
    void errorBox(const char* message);
};

}  // namespace didu
