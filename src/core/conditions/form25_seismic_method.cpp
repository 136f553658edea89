/*
 * Runs the modal dialog that chooses how the seismic load is worked out and takes the seismic
 * coefficients. showDialog notes the controls and shows the window. cmd1_Click checks everything
 * through inputRefusal, whose last step, Jisin, writes the coefficients into the design variables,
 * and then discards the KA and the results that rested on the old ones; cmd2_Click puts the noted
 * controls back instead. The chosen method has no variable of its own: method() reads it from the
 * options each time, so the controls are themselves state that Form3's calculations depend on.
 */
#include "conditions/form25_seismic_method.h"

#include <cmath>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "ui/option_group.h"
#include "wall/form4_dimensions.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form25& App::Form25() { return form<didu::Form25>(); }

namespace {
constexpr Color kDarkGreen = rgb(0, 128, 0);
constexpr Color kRed = rgb(255, 0, 0);
constexpr int kEnter = 13;
}  // namespace

Form25::Form25(App& app) : Window(app, FormKind::Dialog, "Form25") {
    setBounds(0, 0, 6300, 5580);
    CenterScreen = true;
    Label1.setBounds(180, 120, 3600, 240);
    Label1.setForeColor(kDarkGreen);
    Label2.setBounds(360, 480, 3600, 240);
    Label8.setBounds(600, 780, 255, 240);
    opt_K1.setBounds(900, 780, 4500, 270);
    Label9.setBounds(600, 1200, 255, 240);
    opt_K2.setBounds(900, 1080, 5160, 480);  // one line wide, two lines high
    Label3.setBounds(360, 1620, 4000, 240);
    opt_D1.setBounds(900, 1920, 5160, 480);
    Label6.setBounds(360, 2460, 5040, 480);
    Label6.setForeColor(kRed);
    Label6.setFont({"ＭＳ ゴシック", 9.0, true});
    Frame1.setBounds(60, 3000, 5355, 1515);
    Label4.setBounds(120, 180, 1200, 240);
    Label4.setForeColor(kDarkGreen);
    Label7.setBounds(60, 570, 2100, 240);
    Label7.setAlignment(TextAlign::Right);
    Text1.setBounds(2220, 540, 720, 270);
    Text1.setIMEMode(ImeMode::Off);
    Label5.setBounds(60, 990, 2100, 240);
    Label5.setAlignment(TextAlign::Right);
    Text2.setBounds(2220, 960, 720, 270);
    Text2.setIMEMode(ImeMode::Off);
    frm1.setBounds(3060, 120, 2220, 1320);
    frm1.setBorderStyle(0);
    frm1.setVisible(false);
    lbl_Cz.setBounds(60, 60, 1800, 240);
    lbl_A.setBounds(60, 360, 1020, 240);
    opt_A.setBounds(1140, 330, 1020, 255);
    lbl_B.setBounds(60, 690, 1020, 240);
    lbl_B.setAlignment(TextAlign::Right);
    opt_B.setBounds(1140, 660, 1020, 255);
    lbl_C.setBounds(60, 1020, 1020, 240);
    lbl_C.setAlignment(TextAlign::Right);
    opt_C.setBounds(1140, 990, 1020, 255);
    cmd1.setBounds(1560, 4620, 1080, 375);
    cmd2.setBounds(2820, 4620, 1080, 375);

    // Tab order: the methods, OK, キャンセル, the boxes (Kv first), the zones.
    int tab = 0;
    // The element type is spelled out because the braces mix pointers to different control types,
    // from which none could be deduced. Tab reaches Text2 before Text1, whereas Enter goes from
    // Text1 to Text2 and on to cmd1.
    for (Control* c : std::initializer_list<Control*>{&opt_K1, &opt_K2, &opt_D1, &cmd1, &cmd2, &Text2, &Text1,
                                                      &opt_A, &opt_B, &opt_C}) {
        c->setTabIndex(tab++);
    }

    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    // The close box counts as cancelling, so it restores the controls as well.
    CloseBoxButton = &cmd2;
    Text1.onKeyPress = [this](int& k) {
        if (k != kEnter) return;
        k = 0;
        if (!Text2.SetFocus()) return;
        Text2.selectAll();
    };
    Text2.onKeyPress = [this](int& k) {
        if (k != kEnter) return;
        k = 0;
        (void)cmd1.SetFocus();
    };
}

// Creation: the road-earthwork method is hidden and not chosen.
void Form25::Form_Load() {
    Label3.setVisible(false);
    // Cleared as well as hidden: method() reads the value whether or not the option can be seen,
    // so a hidden choice would still count.
    opt_D1.setValue(false);
    opt_D1.setVisible(false);
}

SeismicMethod Form25::method() const {
    return chosenOption(SeismicMethod::None,
                        {{opt_K1, SeismicMethod::K1}, {opt_K2, SeismicMethod::K2}, {opt_D1, SeismicMethod::D1}});
}

std::optional<Fault> Form25::Jisin() {
    SeismicInput in;
    didu::Form3& f3 = app().Form3();
    in.route = f3.route();
    in.Text1 = Text1.Text();
    in.Text2 = Text2.Text();
    in.zone = chosenOption(Zone::None, {{opt_A, Zone::A}, {opt_B, Zone::B}, {opt_C, Zone::C}});
    // The qualifier is needed, since the plain name would find this method and not the function
    // that takes the variables.
    return didu::Jisin(app().vars(), in);
}

void Form25::showDialog() {
    // Taken before the window opens, because the controls are edited while it is shown; opening it
    // without showDialog would leave cmd2_Click an older state. The values must follow the member
    // order of Saved: six are bool, so a swap would still compile.
    saved_ = Saved{opt_K1.Value(), opt_K2.Value(), opt_D1.Value(), opt_A.Value(), opt_B.Value(), opt_C.Value(),
                   Text1.Text(), Text2.Text()};
    ShowModal();
}

void Form25::errorBox(const std::string& message) {
    desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
}

// ＯＫ: the checks, the coefficients, then KA must be obtained again.
std::optional<InputRefusal> Form25::inputRefusal(CheckScope scope) {
    const bool window = scope == CheckScope::Window;
    if (window && !opt_K1.Value() && !opt_K2.Value() && !opt_D1.Value())
        return InputRefusal{"地震時水平荷重の計算方法を選択してください。", nullptr, "", [this] { (void)opt_K1.SetFocus(); }};
    for (auto [box, name] : {std::pair<TextBox*, const char*>{&Text1, "水平震度"}, {&Text2, "鉛直震度"}}) {
        if (!HasLeadingNumber(box->Text())) return InputRefusal{std::string(name) + "を入力して下さい。", box};
        // The bound holds for both signs: 1000000 passes, -1000001 is refused. A value of -0.1 is
        // refused below as the horizontal coefficient but accepted as the vertical one.
        if (std::fabs(Val(box->Text())) > 1e6)
            return InputRefusal{std::string("「") + name + "」は1000000以下の値を入力してください。", box};
        // The horizontal coefficient (its standard value on the road-earthwork route) acts
        // outwards; a vertical one may act either way.
        if (box == &Text1 && Val(box->Text()) < 0)
            return InputRefusal{std::string("「") + name + "」は0以上の値を入力してください。", box};
    }
    if (window && app().Form3().opt_D.Value() && !opt_A.Value() && !opt_B.Value() && !opt_C.Value())
        return InputRefusal{"地域別補正係数を選択して下さい。", nullptr, "", [this] { (void)opt_A.SetFocus(); }};
    // This call writes to the design variables, so every other refusal has to return before it. A
    // fault naming any control but Text1 is shown at Text2.
    if (auto fault = Jisin()) return InputRefusal{fault->message, fault->control == "Text1" ? &Text1 : &Text2};
    return std::nullopt;
}

void Form25::cmd1_Click() {
    App& a = app();
    // Copied first, because a passing inputRefusal has already overwritten both and a later
    // comparison would find no change. Going from Kh 0.2 to 0.25 calls deltaReset, which empties
    // only a δ marked as computed.
    const Single kh = a.vars().Kh, kv = a.vars().Kv;
    if (auto r = inputRefusal(CheckScope::Window)) {
        errorBox(r->message);
        if (r->box) (void)caretAtStart(*r->box);
        if (r->then) r->then();
        return;
    }
    Hide();
    didu::Form3& f3 = a.Form3();
    f3.Text15.setText("");
    if (a.vars().Kh != kh || a.vars().Kv != kv) f3.deltaReset();  // δ computed from the old ones
    // Both methods work with seismic earth pressure, so typing KA directly is closed; K2 takes the
    // normal earth pressure and opens it again.
    if (opt_D1.Value() || opt_K1.Value()) {
        f3.cmd5.setEnabled(false);
        f3.opt1.setEnabled(false);
    } else if (opt_K2.Value()) {
        f3.cmd5.setEnabled(true);
        f3.opt1.setEnabled(true);
    }
    // The same three calls as in Form3's fullInvalidation, but the windows are not hidden.
    a.Form4().Hihyouji_1();
    a.Form4().Hihyouji_2();
    a.Form7().Hihyouji_3();
}

// キャンセル: the dialog's controls go back to what they held when it was shown, so a
// method changed here never counts beside a KA computed under the old one.
void Form25::cmd2_Click() {
    const Saved s = saved_;
    // Un-choosing runs nothing; choosing the remembered one un-chooses the others.
    opt_K1.setValue(s.k1);
    opt_K2.setValue(s.k2);
    opt_D1.setValue(s.d1);
    opt_A.setValue(s.a);
    opt_B.setValue(s.b);
    opt_C.setValue(s.c);
    // Kh and Kv in the design variables need no undoing here, since a refused ＯＫ stores neither.
    Text1.setText(s.text1);
    Text2.setText(s.text2);
    Hide();
}

}  // namespace didu
