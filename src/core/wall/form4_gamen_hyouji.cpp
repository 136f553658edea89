// Form4.GamenHyouji: the wall calculation and its judgements on the panel "安 定 性 の 検 討"
// of the dimensions window.
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form26_shear_key_road.h"
#include "wall/form4_dimensions.h"
#include "calc/wall/wall_fault_message.h"

namespace didu {

// ------------------------------------------------------------------ the window

namespace {

constexpr Color kPass = kBlack;
constexpr Color kFail = kLightMagenta;

// A row of three labels from its judgement: black when it passes, light magenta when it
// fails; an empty judgement text leaves the judgement label's text as it was.
void showRow(App& a, Label& name, Label& value, Label& judgement, const Judgement& j) {
    const Color c = j.pass ? kPass : kFail;
    name.setForeColor(c);
    value.setForeColor(c);
    judgement.setForeColor(c);
    name.setCaption(j.name);
    value.setCaption(Format(j.value, "0.000"));
    if (!j.judgement.empty()) judgement.setCaption(j.judgement);
    if (j.beep) a.desktop().Beep();
}

void emptyRow(Label& name, Label& value, Label& judgement) {
    for (Label* l : {&name, &value, &judgement}) l->setCaption("");
}

// A box's number as a design variable can hold it (beyond single precision: the largest
// single of its sign).
Single storable(const std::string& text) {
    const double v = Val(text);
    if (fitsSingle(v)) return v;
    return v < 0 ? -FLT_MAX : FLT_MAX;
}

// Whether the shear key of the chosen route has been computed: its dialog's height box is
// filled (a dialog that does not exist has it empty).
bool shearKeyComputed(App& a, const didu::Form3& f3) {
    if (f3.opt_T.Value()) {
        const didu::Form19* d = a.desktop().findForm<didu::Form19>();
        return d && !d->txt1.Text().empty();
    }
    if (f3.opt_D.Value()) {
        const didu::Form26* d = a.desktop().findForm<didu::Form26>();
        return d && !d->txt1.Text().empty();
    }
    return false;
}

// Whether the section window shows a stress result (the concrete stress at B, Form7.lbl2).
bool sectionStressShown(App& a) {
    const didu::Form7* f7 = a.desktop().findForm<didu::Form7>();
    return f7 && !f7->lbl2.Caption().empty();
}

}  // namespace

CheckMethodOptions checkMethodOptions(App& a) {
    CheckMethodOptions o;
    if (const didu::Form14* d = a.desktop().findForm<didu::Form14>()) {
        o.Form14_opt1 = d->opt1.Value();
        o.Form14_opt2 = d->opt2.Value();
        o.Form14_opt3 = d->opt3.Value();
        o.Form14_opt6 = d->opt6.Value();
    }
    if (const didu::Form21* d = a.desktop().findForm<didu::Form21>()) {
        o.Form21_opt1 = d->opt1.Value();
        o.Form21_opt2 = d->opt2.Value();
        o.Form21_opt3 = d->opt3.Value();
        o.Form21_opt4 = d->opt4.Value();
        o.Form21_opt9 = d->opt9.Value();
        o.Form21_opt10 = d->opt10.Value();
        o.Form21_opt5 = d->opt5.Value();
        o.Form21_opt6 = d->opt6.Value();
    }
    return o;
}

void Form4::GamenHyouji() { (void)gamenHyouji(false); }

GamenOutcome Form4::GamenHyoujiQuiet() { return gamenHyouji(true); }

// The check-method dialogs as the wall calculation reads them; a dialog that does not exist
// is read in its creation state and is not created for this. The inertia height is read
// afresh each time, so that it is always the one the dialog shows.
void Form4::readCheckMethods(DanmemInput& in) {
    App& a = app();
    in.Form14_cohesion = CohesionWidth::None;
    in.Form21_cohesion = CohesionWidth::None;
    in.Form21_chk1 = Check::Unticked;
    a.vars().y_JyousaiHaimen = 0.0;
    if (const didu::Form14* d = a.desktop().findForm<didu::Form14>()) {
        in.Form14_cohesion = d->opt5.Value()   ? CohesionWidth::BaseWidth
                             : d->opt4.Value() ? CohesionWidth::ADash
                                               : CohesionWidth::None;
    }
    if (const didu::Form21* d = a.desktop().findForm<didu::Form21>()) {
        in.Form21_cohesion = d->opt8.Value()   ? CohesionWidth::BaseWidth
                             : d->opt7.Value() ? CohesionWidth::ADash
                                               : CohesionWidth::None;
        in.Form21_chk1 = static_cast<Check>(d->chk1.Value());
        a.vars().y_JyousaiHaimen = storable(d->txt1.Text());
    }
}

GamenOutcome Form4::gamenHyouji(bool quiet) {
    App& a = app();
    auto& v = a.vars();
    didu::MDIForm1& main = a.MDIForm1();

    // The calculation first: nothing is shown for inputs it cannot take.
    const std::optional<Fault> result = DANMEM_1();
    if (result) {
        Hihyouji_1();
        Hihyouji_2();
        if (!quiet) refuseCalculation(*result);
        return GamenOutcome::Fault;
    }

    // Toolbar: print image and print; overwrite save only with a file and section results.
    main.Toolbar1.setButtonEnabled(5, true);
    main.Toolbar1.setButtonEnabled(6, true);
    if (!v.FileName.empty()) main.Toolbar1.setButtonEnabled(3, true);
    if (!sectionStressShown(a)) main.Toolbar1.setButtonEnabled(3, false);

    didu::Form3& f3 = a.Form3();
    const LoadCase lc = f3.loadCase();
    const PanelFigures fig{v.F_Tentou, v.d, v.e, v.B, v.Sigma_max, v.Fe, v.F_Katsudou, v.F_Tokki, v.H0};
    const CheckMethodOptions methods = checkMethodOptions(a);
    const OverturningMethod om = overturningMethod(lc, methods);
    const SlidingMethod sm = slidingMethod(methods);

    // Overturning. Without a method of the case (only a project file can leave it so) the
    // rows are emptied rather than left from another wall; the second row belongs to the
    // combined methods only.
    if (auto j = overturningRow(om, fig)) {
        showRow(a, Label26, Label27, Label28, *j);
    } else {
        emptyRow(Label26, Label27, Label28);
    }
    if (auto j = overturningSecondRow(om, fig)) {
        showRow(a, Label50, Label51, Label52, *j);
    } else {
        emptyRow(Label50, Label51, Label52);
    }

    // Bearing pressure, both cases; a failure sounds no beep.
    {
        const BearingJudgement b = bearingRow(fig);
        const Color c = b.pass ? kPass : kFail;
        for (Label* l : {&Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36}) l->setForeColor(c);
        if (b.beyondBase) {
            // No pressure to compare: the reason across the σmax line, the verdict below.
            Label30.setBounds(kBearingNameLeft, kBearingNameTop, kBearingReasonWidth, kBearingNameHeight);
            Label30.setCaption(kResultantBeyondBase);
            for (Label* l : {&Label31, &Label32, &Label33, &Label34, &Label35}) l->setCaption("");
        } else {
            Label30.setBounds(kBearingNameLeft, kBearingNameTop, kBearingNameWidth, kBearingNameHeight);
            Label30.setCaption("σmax=");
            Label31.setCaption(Format(v.Sigma_max, "0.000"));
            Label32.setCaption("kN/m2");
            Label33.setCaption(b.sign);
            Label34.setCaption(Format(v.Fe, "0.0"));
            Label35.setCaption("kN/m2");
        }
        Label36.setCaption(b.judgement);
        if (b.beep) a.desktop().Beep();
    }

    // Sliding without the key.
    const bool withKey = opt6.Value();
    if (auto j = slidingRow(lc, sm, withKey, fig)) {
        showRow(a, Label38, Label39, Label40, *j);
    } else {
        emptyRow(Label38, Label39, Label40);
    }

    // The shear key.
    if (withKey) {
        if (!shearKeyComputed(a, f3)) {
            // The key is to be computed first: the key dialog of the route with its guide
            // values and the sketch; the panel stays hidden.
            if (quiet) return GamenOutcome::KeyNotComputed;
            a.desktop().MsgBox("突起の計算をしてください。", MsgButtons::OK, MsgIcon::None, 2);
            v.B = double(v.Tatekabe_BottomT) + v.B0 + v.B_Kakato;
            (void)showShearKeyDialog();
            return GamenOutcome::KeyNotComputed;
        }
        if (f3.opt_T.Value()) {  // the row without the key: building-standard route only
            showRow(a, Label46, Label47, Label48, slidingWithoutKeyRow(fig));
            for (Label* l : {&Label46, &Label47, &Label48, &Label49}) l->setVisible(true);
        }
        if (auto j = slidingWithKeyRow(lc, sm, fig)) showRow(a, Label38, Label39, Label40, *j);
    }

    for (Label* l : {&Label26, &Label27, &Label28, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
                     &Label38, &Label39, &Label40, &Label50, &Label51, &Label52})
        l->setVisible(true);
    return GamenOutcome::Shown;
}

}  // namespace didu
