/*
 * Lays out the check-method dialog, checks its choices on ＯＫ and returns the focus to the
 * dimensions window. showDialog blocks while the dialog is up; the button handlers hide it and set
 * backToCheck_, which showDialog reads once the modal run is over. The option values live in the
 * controls themselves, so they outlast hiding.
 */
#include "wall/form14_check_method_normal.h"

#include "app/app.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {
constexpr Color kDarkGreen = rgb(0, 128, 0);
}  // namespace

// The typed accessor of the program object (declared in app/app.h).
didu::Form14& App::Form14() { return form<didu::Form14>(); }

Form14::Form14(App& app) : Window(app, FormKind::Dialog, "Form14") {
    setBounds(0, 0, 6720, 6540);
    CenterScreen = true;
    Label1.setBounds(240, 120, 4200, 240);
    Label1.setForeColor(kDarkGreen);

    Frame1.setBounds(120, 480, 6360, 2040);
    // Controls inside a frame are placed relative to that frame, not to the window.
    opt1.setBounds(240, 300, 4200, 270);
    opt2.setBounds(240, 600, 1500, 270);
    opt3.setBounds(240, 900, 1500, 270);
    Label9.setBounds(1980, 690, 1800, 240);
    opt6.setBounds(240, 1200, 5400, 270);
    Label2.setBounds(240, 1620, 1800, 240);
    Label3.setBounds(2280, 1620, 1440, 240);
    Label4.setBounds(3960, 1620, 1800, 240);

    Frame2.setBounds(120, 2640, 6360, 960);
    Label5.setBounds(240, 300, 2400, 240);
    Label6.setBounds(240, 600, 2400, 240);
    Label7.setBounds(2880, 600, 3000, 240);

    Frame3.setBounds(120, 3720, 6360, 1680);
    Label8.setBounds(240, 300, 2520, 240);
    Label10.setBounds(2880, 300, 3120, 240);
    lbl1.setBounds(240, 660, 5880, 240);
    opt4.setBounds(360, 960, 5880, 270);
    opt5.setBounds(360, 1260, 5880, 270);

    cmd1.setBounds(1920, 5580, 1200, 375);
    cmd2.setBounds(3360, 5580, 1200, 375);

    // Every choice hides the stability results and marks them as not computed.
    for (OptionButton* o : {&opt1, &opt2, &opt3, &opt4, &opt5, &opt6})
        o->onClick = [this] { this->app().Form4().Hihyouji_1(); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    CloseBoxButton = &cmd2;
}

void Form14::showDialog() {
    // Hiding keeps this object, so a true left from an earlier run must be cleared; otherwise a
    // close that used neither button would still move the focus.
    backToCheck_ = false;
    ShowModal();
    // Both buttons hand the focus to "安定性の検討" once the dialog has gone.
    if (!backToCheck_) return;
    App& a = app();
    // The window may no longer be loaded, in which case the focus is left alone.
    if (didu::Form4* f4 = a.desktop().findForm<didu::Form4>()) (void)f4->cmd3.SetFocus();
}

void Form14::cmd1_Click() {
    auto refuse = [this](const char* message) {
        desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
    };
    // Refusing returns before Hide, so the dialog stays open for another try.
    if (!opt1.Value() && !opt2.Value() && !opt3.Value() && !opt6.Value())
        return refuse("転倒に対する検討方法をチェックして下さい。");
    // The second group is required only when vars().C is not zero; with zero, ＯＫ is accepted with
    // neither opt4 nor opt5 chosen.
    if (app().vars().C != 0 && !opt4.Value() && !opt5.Value())
        return refuse("底版の有効載荷面積に対する検討方法をチェックして下さい。");
    Hide();
    backToCheck_ = true;
}

void Form14::cmd2_Click() {
    Hide();
    backToCheck_ = true;
}

}  // namespace didu
