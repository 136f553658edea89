// "断面計算 >": the hand-over from the stability check to the section window, which it fits
// to the wall just calculated.
#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form4_dimensions.h"

namespace didu {

void Form4::cmd1_Click() {
    App& a = app();
    auto& v = a.vars();
    if (v.F_Katsudou == 0) {
        errorBox("安定性の検討をしてください。");
        (void)cmd3.SetFocus();
        return;
    }
    didu::Form7& f7 = a.Form7();
    if (!f7.TEKKIN()) return;
    f7.Move(0, 0);
    f7.Show();
    // Only what was drawn at run time goes; the sketch is made of controls.
    f7.surface().Cls();

    // The surcharge-inertia controls: they belong to the seismic methods ② and D1.
    didu::Form3* f3 = a.desktop().findForm<didu::Form3>();
    const LoadCase loadCase = f3 ? f3->loadCase() : LoadCase::None;
    SeismicMethod method = SeismicMethod::None;
    if (didu::Form25* f25 = a.desktop().findForm<didu::Form25>()) {
        method = f25->method();
    }
    auto inertiaControls = [&f7](bool shown) {
        for (Control* c : std::initializer_list<Control*>{&f7.chk_1, &f7.txt_1, &f7.lbl_1, &f7.lbl_2}) c->setVisible(shown);
    };
    if (loadCase == LoadCase::Normal) {
        inertiaControls(false);
        f7.txt_1.setText("");
    } else if (loadCase == LoadCase::Seismic && method == SeismicMethod::K1) {
        inertiaControls(true);
        f7.chk_1.setValue(0);
        f7.txt_1.setText("");
        for (Control* c : std::initializer_list<Control*>{&f7.chk_1, &f7.txt_1, &f7.lbl_1, &f7.lbl_2}) c->setEnabled(false);
    } else if (loadCase == LoadCase::Seismic && (method == SeismicMethod::K2 || method == SeismicMethod::D1)) {
        inertiaControls(true);
        f7.chk_1.setEnabled(true);
        const bool ticked = f7.chk_1.Value() == 1;
        if (!ticked) f7.txt_1.setText("");
        for (Control* c : std::initializer_list<Control*>{&f7.txt_1, &f7.lbl_1, &f7.lbl_2}) c->setEnabled(ticked);
    }

    // The rows of the toe, the heel and the key.
    auto showRow = [&f7](Location loc, bool shown) {
        const didu::Form7::Row r = f7.row(loc);
        for (Control* c : std::initializer_list<Control*>{r.caption, r.bar, r.computed, r.design, r.cover})
            c->setVisible(shown);
    };
    if (v.B0 != 0) {
        showRow(Location::E, true);
    } else {
        showRow(Location::E, false);
        showRow(Location::F, false);
    }
    if (v.B0 >= 1) {
        showRow(Location::F, true);
    } else {
        showRow(Location::F, false);
        v.Tekkin_Name_F = "";
    }
    if (v.B_Kakato != 0) {
        showRow(Location::C, true);
    } else {
        showRow(Location::C, false);
        showRow(Location::D, false);
    }
    if (v.B_Kakato >= 1) {
        showRow(Location::D, true);
    } else {
        showRow(Location::D, false);
        v.Tekkin_Name_D = "";
    }
    showRow(Location::G, v.H0 != 0);

    // The members' coefficient, typed or computed as in the design conditions. Rows worked out
    // with another coefficient go, as after a key in the box.
    const std::string coefficientBefore = f7.Text7.Text();
    if (f3 && f3->opt1.Value()) {
        f7.opt1.setEnabled(true);
        f7.cmd4.setEnabled(true);
        f7.opt1.setValue(true);
        f7.Text7.setText(Format(v.KA, "0.0#"));
        if (f7.Text7.Text() != coefficientBefore) f7.coefficientReplaced();
        if (!f7.Text7.SetFocus()) return;
        f7.opt2.setValue(false);
        f7.opt2.setEnabled(false);
        f7.cmd5.setEnabled(false);
    } else if (f3 && f3->opt2.Value()) {
        f7.opt2.setEnabled(true);
        f7.cmd5.setEnabled(true);
        f7.opt2.setValue(true);
        (void)f7.Doatu();
        if (f7.Text7.Text() != coefficientBefore) f7.coefficientReplaced();
        if (!f7.Text7.SetFocus()) return;
        f7.opt1.setValue(false);
        f7.opt1.setEnabled(false);
        f7.cmd4.setEnabled(false);
    }
    if (f7.Text7.Text().empty()) {
        if (didu::MDIForm1* m = a.desktop().findForm<didu::MDIForm1>()) m->Toolbar1.setButtonEnabled(5, false);
    }
}

}  // namespace didu
