#include "report/output/page_input.h"

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "wall/form4_dimensions.h"
#include "ui/option_group.h"

namespace didu {

namespace {

using pages::KaMode;
using pages::MuMode;

}  // namespace

pages::PageOptions readPageOptions(App& app) {
    pages::PageOptions s;
    Desktop& d = app.desktop();
    if (auto* f3 = d.findForm<Form3>()) {
        s.route = chosenOption(Route::None, {{f3->opt_T, Route::Building}, {f3->opt_D, Route::Road}});
        s.loadCase = chosenOption(LoadCase::None, {{f3->opt3, LoadCase::Normal}, {f3->opt4, LoadCase::Seismic}});
        s.ka = chosenOption(KaMode::None, {{f3->opt1, KaMode::Typed}, {f3->opt2, KaMode::Computed}});
        s.mu = chosenOption(MuMode::None, {{f3->opt5, MuMode::Typed}, {f3->opt6, MuMode::TanPhi}});
    }
    if (auto* f25 = d.findForm<Form25>()) {
        s.method = chosenOption(SeismicMethod::None, {{f25->opt_K1, SeismicMethod::K1},
                                                      {f25->opt_K2, SeismicMethod::K2},
                                                      {f25->opt_D1, SeismicMethod::D1}});
    }
    s.overturning = overturningMethod(s.loadCase, checkMethodOptions(app));
    s.sliding = slidingMethod(checkMethodOptions(app));
    if (auto* f7 = d.findForm<Form7>()) {
        s.membersKa = chosenOption(KaMode::None, {{f7->opt1, KaMode::Typed}, {f7->opt2, KaMode::Computed}});
        s.form7Exists = true;
        s.form7Text2 = f7->Text2.Text();
        s.form7chk1 = f7->chk1.Value();
        // The judgement of each row that exists for the wall of the last calculation.
        const DesignVariables& v = app.vars();
        const struct {
            bool exists;
            const Label& judgement;
        } rows[] = {{true, f7->lbl19},           {true, f7->lbl20},           {v.B_Kakato != 0.0, f7->lbl21},
                    {v.B_Kakato >= 1.0, f7->lbl22}, {v.B0 != 0.0, f7->lbl23}, {v.B0 >= 1.0, f7->lbl24},
                    {v.H0 != 0.0, f7->lbl_t4}};
        s.stressJudged = true;
        for (const auto& r : rows)
            if (r.exists && r.judgement.Caption().empty()) s.stressJudged = false;
    }
    return s;
}

namespace {

// The wall calculation's input as the dimensions window would give it. Reading it from an
// open window also stores the surcharge inertia height of the seismic check dialog (as the
// calculation does); the record of a page changes nothing, so that value is put back.
DanmemInput readDanmem(App& app) {
    Desktop& d = app.desktop();
    if (auto* f4 = d.findForm<Form4>()) {
        const Single y = app.vars().y_JyousaiHaimen;
        DanmemInput in = f4->danmemInput();
        app.vars().y_JyousaiHaimen = y;
        return in;
    }
    // A dimensions window not yet created: its boxes empty, "突起 無し" chosen.
    DanmemInput in;
    in.shearKey = ShearKey::Without;
    if (auto* f3 = d.findForm<Form3>()) {
        in.route = f3->route();
        in.loadCase = f3->loadCase();
    }
    if (auto* f25 = d.findForm<Form25>()) in.seismicMethod = f25->method();
    return in;
}

// The member calculation's input as the section window would give it.
SectionInput readSection(App& app) {
    Desktop& d = app.desktop();
    if (auto* f7 = d.findForm<Form7>()) return f7->sectionInput();
    // A section window not yet created: its rows in their creation state, the other windows
    // as they are.
    SectionInput in;
    in.route = Route::None;
    in.loadCase = LoadCase::None;
    if (auto* f3 = d.findForm<Form3>()) {
        in.route = f3->route();
        in.loadCase = f3->loadCase();
    }
    if (auto* f25 = d.findForm<Form25>()) in.seismicMethod = f25->method();
    if (auto* f4 = d.findForm<Form4>()) {
        in.Form4_chk1 = static_cast<Check>(f4->chk1.Value());
        in.Form4_chk_F = static_cast<Check>(f4->chk_F.Value());
        in.frontSoil = f4->opt3.Value()   ? FrontSoil::Included
                       : f4->opt4.Value() ? FrontSoil::Excluded
                                          : FrontSoil::None;
    }
    return in;
}

}  // namespace

pages::PageInput readPageInput(App& app) {
    return pages::PageInput{app.vars(), readPageOptions(app), readDanmem(app), readSection(app)};
}

}  // namespace didu
