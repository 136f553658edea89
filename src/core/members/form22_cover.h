#pragma once
// Form22: the reinforcement cover dialog (鉄筋のかぶり厚さ), modal, centred on the screen. One
// cover per member (stem, heel, toe, shear key); ＯＫ writes them into the cover labels of the
// section window and recomputes every row that has a bar, キャンセル unloads the dialog.
// "変更" of the section window shows it with the boxes of the members that exist.
#include <optional>

#include "app/window.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form22 : public Window {
public:
    explicit Form22(App& app);

    Label Label1{*this, "Label1", "鉄筋のかぶり厚さ"};  // dark green
    Label Label12{*this, "Label12", "コンクリート表面から鉄筋表面までの最小間隔"};
    Label Label10{*this, "Label10", "土に接する部分：60mm以上"};
    Label Label11{*this, "Label11", "その他の部分　：40mm以上"};
    Label Label2{*this, "Label2", "た て 壁"};
    TextBox text1{*this, "text1"};  // stem cover (A, B), mm
    Label Label6{*this, "Label6", "mm"};
    Label Label3{*this, "Label3", "かかと版"};
    TextBox text2{*this, "text2"};  // heel cover (C, D), mm
    Label Label7{*this, "Label7", "mm"};
    Label Label4{*this, "Label4", "つま先版"};
    TextBox text3{*this, "text3"};  // toe cover (E, F), mm
    Label Label8{*this, "Label8", "mm"};
    Label Label5{*this, "Label5", "突　起"};
    TextBox text4{*this, "text4"};  // key cover (G), mm
    Label Label9{*this, "Label9", "mm"};
    CommandButton cmd1{*this, "cmd1", "ＯＫ"};
    CommandButton cmd2{*this, "cmd2", "キャンセル"};

    // Fits the boxes to the members that exist (B_Kakato, B0, H0 of the last calculation):
    // the box, unit label and enabled member label of each member that exists, the others
    // hidden with their member label greyed; then shows the dialog modally.
    void showDialog();

    // --- handlers
    void cmd1_Click();  // ＯＫ
    // The checks of ＯＫ in their order: the first refusal. The scope File checks every
    // number the boxes hold and the covers of the section window's labels, for Open.
    std::optional<InputRefusal> inputRefusal(CheckScope scope);
    void cmd2_Click();  // キャンセル
    void text_KeyPress(TextBox& box, int& KeyAscii);

private:
    // An input-error message: OK only, title "エラーメッセージ"; then the focus to the box
    // with the caret at the start.
    void refuse(TextBox& box, const char* message);
};

}  // namespace didu
