#include "wall/form21_check_method_seismic.h"

#include <cmath>

#include "app/app.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {
constexpr Color kDarkGreen = rgb(0, 128, 0);
constexpr int kEnter = 13;
}  // namespace

// The typed accessor of the program object (declared in app/app.h).
didu::Form21& App::Form21() { return form<didu::Form21>(); }

Form21::Form21(App& app) : Window(app, FormKind::Dialog, "Form21") {
    setBounds(0, 0, 6720, 7740);
    CenterScreen = true;
    Label1.setBounds(240, 120, 4200, 240);
    Label1.setForeColor(kDarkGreen);

    Frame1.setBounds(120, 480, 6360, 2280);
    opt1.setBounds(240, 300, 3600, 270);
    opt2.setBounds(240, 600, 3600, 270);
    opt3.setBounds(240, 900, 3600, 270);
    opt4.setBounds(240, 1200, 3600, 270);
    opt9.setBounds(240, 1500, 5400, 270);
    opt10.setBounds(240, 1800, 5400, 270);
    Label3.setBounds(4080, 600, 1800, 240);
    Label4.setBounds(4080, 900, 1800, 240);

    Frame2.setBounds(120, 2880, 6360, 960);
    Label5.setBounds(240, 300, 2400, 240);
    Label6.setBounds(240, 600, 2400, 240);
    Label7.setBounds(2880, 600, 3240, 240);

    Frame3.setBounds(120, 3960, 6360, 1860);
    opt5.setBounds(240, 300, 3000, 270);
    opt6.setBounds(240, 600, 3000, 270);
    Label10.setBounds(3360, 450, 2880, 240);
    Frame4.setBounds(60, 960, 6240, 840);
    Frame4.setBorderStyle(0);
    lbl1.setBounds(180, 0, 5880, 240);
    opt7.setBounds(300, 270, 5880, 270);
    opt8.setBounds(300, 540, 5880, 270);

    chk1.setBounds(240, 5940, 3600, 270);
    lbl2.setBounds(600, 6330, 2100, 240);
    txt1.setBounds(2760, 6300, 840, 270);
    txt1.setIMEMode(ImeMode::Off);
    lbl3.setBounds(3660, 6330, 300, 240);

    cmd1.setBounds(1920, 6840, 1200, 375);
    cmd2.setBounds(3360, 6840, 1200, 375);

    // The surcharge inertia and its height box are off until the dimensions window offers them.
    chk1.setEnabled(false);
    lbl2.setEnabled(false);
    txt1.setEnabled(false);
    lbl3.setEnabled(false);

    // Every choice hides the stability results and marks them as not computed.
    for (OptionButton* o : {&opt1, &opt2, &opt3, &opt4, &opt5, &opt6, &opt7, &opt8, &opt9, &opt10})
        o->onClick = [this] { this->app().Form4().Hihyouji_1(); };
    chk1.onClick = [this] { chk1_Click(); };
    txt1.onClick = [this] { heightChanged(); };
    txt1.onKeyPress = [this](int& k) {
        if (k == kEnter) {
            k = 0;
            (void)cmd1.SetFocus();
        }
        heightChanged();
    };
    // Delete, paste, cut, drop: the height changed as by a key.
    txt1.onUserEdited = [this] { heightChanged(); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    CloseBoxButton = &cmd2;
}

void Form21::showDialog() {
    backToCheck_ = false;
    ShowModal();
    // Both buttons hand the focus to "安定性の検討" once the dialog has gone.
    if (!backToCheck_) return;
    if (didu::Form4* f4 = desktop().findForm<didu::Form4>()) (void)f4->cmd3.SetFocus();
}

// The height acts in the stem's member forces too, so the section results go with the
// stability results.
void Form21::heightChanged() {
    App& a = app();
    a.Form4().Hihyouji_1();
    a.Form7().Hihyouji_3();
}

void Form21::chk1_Click() {
    const bool on = chk1.Value() == 1;
    if (!on) txt1.setText("");
    txt1.setEnabled(on);
    lbl2.setEnabled(on);
    lbl3.setEnabled(on);
    heightChanged();
}

std::optional<InputRefusal> Form21::inputRefusal(CheckScope scope) {
    if (scope == CheckScope::Window) {
        if (!opt1.Value() && !opt2.Value() && !opt3.Value() && !opt4.Value() && !opt9.Value() && !opt10.Value())
            return InputRefusal{"転倒に対する検討方法をチェックして下さい。"};
        if (!opt5.Value() && !opt6.Value()) return InputRefusal{"滑動に対する検討方法をチェックして下さい。"};
        if (app().vars().C != 0 && !opt7.Value() && !opt8.Value())
            return InputRefusal{"底版の有効載荷面積に対する検討方法をチェックして下さい。"};
    }
    // A height beyond single precision has no place on the wall either.
    const double height = Val(txt1.Text());
    // Letters count as an empty box.
    if ((chk1.Value() == 1 && !HasLeadingNumber(txt1.Text())) || !fitsSingle(height))
        return InputRefusal{"上載荷重の慣性力の作用位置を入力して下さい。", &txt1};
    if (std::fabs(height) > 1e6) return InputRefusal{"「上載荷重の慣性力の作用位置」は1000000以下の値を入力してください。", &txt1};
    // The height is taken from the base's bottom: the surcharge does not act below it.
    if (height < 0) return InputRefusal{"「上載荷重の慣性力の作用位置」は0以上の値を入力してください。", &txt1};
    return std::nullopt;
}

void Form21::cmd1_Click() {
    App& a = app();
    if (auto r = inputRefusal(CheckScope::Window)) {
        a.desktop().MsgBox(r->message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
        if (r->box) (void)r->box->SetFocus();
        return;
    }
    const double height = Val(txt1.Text());
    a.vars().y_JyousaiHaimen = height;
    Hide();
    backToCheck_ = true;
}

void Form21::cmd2_Click() {
    Hide();
    backToCheck_ = true;
}

}  // namespace didu
