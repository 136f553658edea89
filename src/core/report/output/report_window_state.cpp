/*
 * Gathers options, texts and stress judgements from the open windows into one plain record. Each
 * window is looked up with findForm, so a missing one leaves its fields at the record's defaults.
 * The section window's rows are weighed against the dimensions in the design variables.
 */
#include "report/output/report_window_state.h"

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "ui/option_group.h"

namespace didu {

ReportWindowState readWindowState(App& app) {
    ReportWindowState s;
    Desktop& d = app.desktop();
    if (auto* f3 = d.findForm<Form3>()) {
        // A missing Form3 leaves Route::Building from the record, while an existing one replaces
        // it with this result, for which Route::None is handed in.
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
    if (auto* f7 = d.findForm<Form7>()) {
        s.form7Exists = true;
        s.form7Text2 = f7->Text2.Text();
        s.form7chk1 = f7->chk1.Value();
        // The judgement of each row that exists for the wall of the last calculation.
        const DesignVariables& v = app.vars();
        // With B_Kakato at 0.5 the row of lbl21 counts and that of lbl22 does not; at 1.0 both do.
        const struct {
            bool exists;
            const Label& judgement;
        } rows[] = {{true, f7->lbl19},           {true, f7->lbl20},           {v.B_Kakato != 0.0, f7->lbl21},
                    {v.B_Kakato >= 1.0, f7->lbl22}, {v.B0 != 0.0, f7->lbl23}, {v.B0 >= 1.0, f7->lbl24},
                    {v.H0 != 0.0, f7->lbl_t4}};
        // One empty caption among the existing rows clears this; without Form7 it stays false.
        s.stressJudged = true;
        for (const auto& r : rows)
            if (r.exists && r.judgement.Caption().empty()) s.stressJudged = false;
    }
    return s;
}

}  // namespace didu
