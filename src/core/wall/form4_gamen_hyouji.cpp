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
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {

// The names the user knows the boxes of this window by, for the fault messages.
std::string describeInputs(std::string inputs) {
    static const std::pair<const char*, const char*> names[] = {
        {"Form4.Text10", "たて壁天端厚"}, {"Form4.Text11", "たて壁下端厚"}, {"Form4.Text12", "かかと長さ"},
        {"Form4.Text13", "つま先長さ"},   {"Form4.Text14", "たて壁前面勾配"}, {"Form4.Text15", "フェンスの高さ"},
        {"Form4.Text16", "ハンチ幅"},     {"Form4.Text17", "ハンチ高"},     {"Form4.Text18", "背面上載荷重"},
        {"Form4.Text19", "前面上載荷重"}, {"Form4.Text3", "見え高"},        {"Form4.Text4", "根入れ"},
        {"Form4.Text5", "立ち上がり高"},  {"Form4.Text6", "底版厚"},        {"Form4.Text7", "かかと先端厚"},
        {"Form4.Text9", "つま先先端厚"},
    };
    // Two-digit names first, so that "Form4.Text1" never eats the start of "Form4.Text12".
    for (const auto& [control, name] : names) {
        const std::string c = control;
        for (std::size_t at = inputs.find(c); at != std::string::npos; at = inputs.find(c, at)) {
            inputs.replace(at, c.size(), name);
            at += std::string(name).size();
        }
    }
    return inputs;
}

constexpr Color kPass = kBlack;
constexpr Color kFail = kLightMagenta;

// One judgement row: name, value ("0.000") and judgement, black when it passes and light
// magenta when it fails; a failure beeps when the row says so.
void judgementRow(App& a, Label& name, Label& value, Label& judgement, const char* nameText, Single shown, bool pass,
                  const char* passText, const char* failText, bool beepOnFail) {
    const Color c = pass ? kPass : kFail;
    name.setForeColor(c);
    value.setForeColor(c);
    judgement.setForeColor(c);
    name.setCaption(nameText);
    value.setCaption(Format(shown, "0.000"));
    judgement.setCaption(pass ? passText : failText);
    if (!pass && beepOnFail) a.Beep();
}

// A box's number as a design variable can hold it (beyond single precision: the largest
// single of its sign).
Single storable(const std::string& text) {
    const double v = Val(text);
    if (fitsSingle(v)) return v;
    return v < 0 ? -FLT_MAX : FLT_MAX;
}

// Whether the shear key of the chosen route has been computed: its dialog's height box is
// filled. The key dialogs carry no boxes yet (they come with the key calculation), so no
// key counts as computed.
bool shearKeyComputed(App&) { return false; }

// Whether the section window shows a stress result (the concrete stress at B, Form7.lbl2).
bool sectionStressShown(App& a) {
    const didu::Form7* f7 = a.findForm<didu::Form7>();
    const auto* lbl2 = f7 ? dynamic_cast<const Label*>(f7->control("lbl2")) : nullptr;
    return lbl2 && !lbl2->Caption().empty();
}

}  // namespace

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
    if (const didu::Form14* d = a.findForm<didu::Form14>()) {
        in.Form14_cohesion = d->opt5.Value() ? CohesionWidth::BaseWidth
                             : d->opt4.Value() ? CohesionWidth::ADash
                                               : CohesionWidth::None;
    }
    if (const didu::Form21* d = a.findForm<didu::Form21>()) {
        in.Form21_cohesion = d->opt8.Value() ? CohesionWidth::BaseWidth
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
    const WallResult result = DANMEM_1();
    if (!result.ok()) {
        Hihyouji_1();
        Hihyouji_2();
        if (!quiet) {
            errorBox(result.cause + "\n" + describeInputs(result.input) + " を見直してください。");
        }
        return GamenOutcome::Fault;
    }

    // Toolbar: print image and print; overwrite save only with a file and section results.
    main.Toolbar1.setButtonEnabled(5, true);
    main.Toolbar1.setButtonEnabled(6, true);
    if (!v.FileName.empty()) main.Toolbar1.setButtonEnabled(3, true);
    if (!sectionStressShown(a)) main.Toolbar1.setButtonEnabled(3, false);

    didu::Form3& f3 = a.Form3();
    const bool normal = f3.opt3.Value();
    const bool seismic = f3.opt4.Value();
    const didu::Form14* m14 = a.findForm<didu::Form14>();
    const didu::Form21* m21 = a.findForm<didu::Form21>();

    const Single absE = std::abs(double(v.e));
    const Single halfB = v.B / 2.0, thirdB = v.B / 3.0, sixthB = v.B / 6.0;
    const Single one = 1.0, onePointTwo = 1.2, onePointFive = 1.5;

    // Overturning. Without a method of the case (only a project file can leave it so) the
    // rows are emptied rather than left from another wall.
    bool overturning = false;
    auto factorRow = [&](Single limit, const char* passText, const char* failText) {
        judgementRow(a, Label26, Label27, Label28, "F =", v.F_Tentou, v.F_Tentou >= limit, passText, failText, true);
        overturning = true;
    };
    auto eccentricityRow = [&](Label& n, Label& val, Label& j, Single limit, const char* passText,
                               const char* failText) {
        judgementRow(a, n, val, j, "e(m)=", absE, absE <= limit, passText, failText, true);
        overturning = true;
    };
    if (normal && m14) {
        if (m14->opt1.Value() || m14->opt6.Value()) factorRow(onePointFive, "> 1.5∴O.K", "< 1.5∴NG");
        if (m14->opt2.Value()) {
            judgementRow(a, Label26, Label27, Label28, "d(m)=", v.d, v.d >= thirdB, "> B/3∴O.K", "< B/3∴NG", true);
            overturning = true;
        }
        if (m14->opt3.Value()) eccentricityRow(Label26, Label27, Label28, sixthB, "< B/6∴O.K", "> B/6∴NG");
        if (m14->opt6.Value()) eccentricityRow(Label50, Label51, Label52, sixthB, "< B/6∴O.K", "> B/6∴NG");
    } else if (seismic && m21) {
        if (m21->opt1.Value() || m21->opt9.Value()) factorRow(one, "> 1.0∴O.K", "< 1.0∴NG");
        if (m21->opt2.Value() || m21->opt10.Value()) factorRow(onePointTwo, "> 1.2∴O.K", "< 1.2∴NG");
        if (m21->opt3.Value()) eccentricityRow(Label26, Label27, Label28, halfB, "< B/2∴O.K", "> B/2∴NG");
        if (m21->opt4.Value()) eccentricityRow(Label26, Label27, Label28, thirdB, "< B/3∴O.K", "> B/3∴NG");
        if (m21->opt9.Value()) eccentricityRow(Label50, Label51, Label52, halfB, "< B/2∴O.K", "> B/2∴NG");
        if (m21->opt10.Value()) eccentricityRow(Label50, Label51, Label52, thirdB, "< B/3∴O.K", "> B/3∴NG");
    }
    if (!overturning) {
        for (Label* l : {&Label26, &Label27, &Label28}) l->setCaption("");
    }
    // The second row belongs to the combined methods only.
    const bool combined = (normal && m14 && m14->opt6.Value()) ||
                          (seismic && m21 && (m21->opt9.Value() || m21->opt10.Value()));
    if (!combined) {
        for (Label* l : {&Label50, &Label51, &Label52}) l->setCaption("");
    }

    // Bearing pressure, both cases; a failure sounds no beep.
    {
        const bool pass = v.Sigma_max <= v.Fe;
        const Color c = pass ? kPass : kFail;
        for (Label* l : {&Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36}) l->setForeColor(c);
        Label30.setCaption("σmax=");
        Label31.setCaption(Format(v.Sigma_max, "0.000"));
        Label32.setCaption("kN/m2");
        Label33.setCaption(pass ? "<" : ">");
        Label34.setCaption(Format(v.Fe, "0.0"));
        Label35.setCaption("kN/m2");
        Label36.setCaption(pass ? "∴O.K" : "∴NG");
    }

    // Sliding without the key.
    const bool withKey = opt6.Value();
    bool sliding = false;
    if (normal) {
        const bool pass = v.F_Katsudou >= onePointFive;
        if (pass || !withKey) {
            judgementRow(a, Label38, Label39, Label40, "F =", v.F_Katsudou, pass, "> 1.5∴O.K", "< 1.5∴NG", true);
        } else {
            // With a key the judgement is left for the key's row; the colours follow the check.
            for (Label* l : {&Label38, &Label39, &Label40}) l->setForeColor(kFail);
            Label38.setCaption("F =");
            Label39.setCaption(Format(v.F_Katsudou, "0.000"));
        }
        sliding = true;
    } else if (seismic && m21) {
        if (m21->opt5.Value()) {
            judgementRow(a, Label38, Label39, Label40, "F =", v.F_Katsudou, v.F_Katsudou >= one, "> 1.0∴O.K",
                         "< 1.0∴NG", true);
            sliding = true;
        } else if (m21->opt6.Value()) {
            // Beyond the key's reach (F < 1.0), or with a key, the failure is not sounded here.
            const bool beep = v.H0 == 0 && v.F_Katsudou >= one;
            judgementRow(a, Label38, Label39, Label40, "F =", v.F_Katsudou, v.F_Katsudou >= onePointTwo, "> 1.2∴O.K",
                         "< 1.2∴NG", beep);
            sliding = true;
        }
    }
    if (!sliding) {
        for (Label* l : {&Label38, &Label39, &Label40}) l->setCaption("");
    }

    // The shear key.
    if (withKey) {
        // The key counts once its dialog has computed it (its height box is filled).
        const bool building = f3.opt_T.Value();
        if (!building || !shearKeyComputed(a)) {
            if (!quiet) a.MsgBox("突起の計算をしてください。", MsgButtons::OK, MsgIcon::None, 2);
            // The key dialog with its guide values follows here with the key calculation.
            return GamenOutcome::KeyNotComputed;
        }
        judgementRow(a, Label46, Label47, Label48, "F =", v.F_Katsudou, v.F_Katsudou >= one, "> 1.0∴O.K", "< 1.0∴NG",
                     true);
        for (Label* l : {&Label46, &Label47, &Label48, &Label49}) l->setVisible(true);
        if (normal) {
            judgementRow(a, Label38, Label39, Label40, "F =", v.F_Tokki, v.F_Tokki >= onePointFive, "> 1.5∴O.K",
                         "< 1.5∴NG", true);
        } else if (seismic && m21 && m21->opt5.Value()) {
            judgementRow(a, Label38, Label39, Label40, "F =", v.F_Tokki, v.F_Tokki >= one, "> 1.0∴O.K", "< 1.0∴NG",
                         true);
        } else if (seismic && m21 && m21->opt6.Value()) {
            judgementRow(a, Label38, Label39, Label40, "F =", v.F_Tokki, v.F_Tokki >= onePointTwo, "> 1.2∴O.K",
                         "< 1.2∴NG", true);
        }
    }

    for (Label* l : {&Label26, &Label27, &Label28, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
                     &Label38, &Label39, &Label40, &Label50, &Label51, &Label52})
        l->setVisible(true);
    return GamenOutcome::Shown;
}

}  // namespace didu
