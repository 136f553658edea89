/*
 * Ties each report page to its print-image window, the recalculations it depends on and the
 * procedures that draw it, and runs such a row onto a cursor. drawPage fetches the row through
 * pageEntry, runs the recalculations through runRecalc, then hands one snapshot of the inputs to
 * the conditions and page functions. Faults come back as return values, which leaves the message
 * and the restoring of the cursor to the caller. drawPage does not ask pageExists, so a caller
 * that may meet a wall without heel, toe or key has to ask first.
 */
#include "report/output/page_table.h"

#include <algorithm>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "pages/form3_ippan_general_conditions.h"
#include "pages/form4_doatu_load_summary.h"
#include "pages/form4_jijyuu_self_weight.h"
#include "pages/form4_keijyou_wall_shape.h"
#include "pages/form4_kentou_stability.h"
#include "pages/form7_haikin_head.h"
#include "pages/form7_haikin_locations.h"
#include "pages/form7_haikinzu.h"
#include "report/output/page_input.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {

// Stricter than pageExists, which asks only for a value other than 0: with B_Kakato = 0.5 the
// HaikinCD page is drawn, but with HAIKIN_C alone.
bool heelLong(const pages::PageInput& in) { return in.v.B_Kakato >= 1.0; }
bool toeLong(const pages::PageInput& in) { return in.v.B0 >= 1.0; }
bool single(const pages::PageInput& in) { return in.options.form7chk1 == 1; }
bool dbl(const pages::PageInput& in) { return in.options.form7chk1 == 0; }

// The rows must stand in the order of the ReportPage enumerators, since pageEntry uses the
// enumerator as the index and does not compare the page field.
const std::vector<PageEntry>& table() {
    static const std::vector<PageEntry> t = {
        {ReportPage::Ippan, "Form1", {Recalc::HENSUU}, {{"Form3.Ippan", nullptr, pages::Ippan}}},
        {ReportPage::Keijyou, "Form2", {Recalc::DANMEM_1},
         {{"Form4.KEIJYOU", nullptr, pages::KEIJYOU}, {"Form4.JIJYUU", nullptr, pages::JIJYUU}}},
        {ReportPage::Doatu, "Form5", {Recalc::DANMEM_1}, {{"Form4.Doatu", nullptr, pages::Doatu}}},
        {ReportPage::Kentou, "Form18", {Recalc::DANMEM_1}, {{"Form4.KENTOU", nullptr, pages::KENTOU}}},
        {ReportPage::Haikin, "Form6", {}, {{"Form7.HAIKIN", nullptr, pages::HAIKIN}}},
        {ReportPage::HaikinAB, "Form8", {},
         {{"Form7.HAIKIN_A", nullptr, pages::HAIKIN_A}, {"Form7.HAIKIN_B", nullptr, pages::HAIKIN_B}}},
        {ReportPage::HaikinCD, "Form16", {},
         {{"Form7.HAIKIN_C", nullptr, pages::HAIKIN_C}, {"Form7.HAIKIN_D", heelLong, pages::HAIKIN_D}}},
        {ReportPage::HaikinEF, "Form17", {},
         {{"Form7.HAIKIN_E", nullptr, pages::HAIKIN_E}, {"Form7.HAIKIN_F", toeLong, pages::HAIKIN_F}}},
        {ReportPage::HaikinG, "Form20", {}, {{"Form7.HAIKIN_G", nullptr, pages::HAIKIN_G}}},
        {ReportPage::Haikinzu, "Form24", {},
         {{"Form7.Haikinzu", nullptr, pages::Haikinzu},
          {"Form7.Haikinzu_S", single, pages::Haikinzu_S},
          {"Form7.Haikinzu_D", dbl, pages::Haikinzu_D}}},
    };
    return t;
}

}  // namespace

const PageEntry& pageEntry(ReportPage page) { return table()[static_cast<std::size_t>(page)]; }

std::optional<Fault> runRecalc(App& app, Recalc r) {
    switch (r) {
        case Recalc::HENSUU:
            app.reportStep("Form3.HENSUU");
            return app.Form3().HENSUU();
        case Recalc::DANMEM_1:
            app.reportStep("Form4.DANMEM_1");
            return app.Form4().DANMEM_1();
    }
    return std::nullopt;
}

std::optional<Fault> drawPage(App& app, PrintCursor& out, ReportPage page, const std::vector<Recalc>& before,
                              RecalcsDone* done) {
    const PageEntry& e = pageEntry(page);
    // The caller's recalculations go ahead of the row's own: Keijyou with HENSUU in before runs
    // HENSUU, then DANMEM_1.
    std::vector<Recalc> recalcs = before;
    recalcs.insert(recalcs.end(), e.recalcs.begin(), e.recalcs.end());
    for (Recalc r : recalcs) {
        if (done && std::find(done->begin(), done->end(), r) != done->end()) continue;
        // A recalculation that faults is not entered in done, and nothing of the page has been
        // drawn yet.
        if (auto f = runRecalc(app, r)) return f;
        if (done) done->push_back(r);
    }
    // Read only now, so that the page shows what the recalculations left.
    const pages::PageInput in = readPageInput(app);
    std::optional<Fault> fault;
    for (const ReportProcedure& p : e.procedures) {
        if (p.when && !p.when(in)) continue;
        app.reportStep(p.name);
        // Leaves the loop instead of returning, so that the figure is still closed after a fault.
        if (p.draw && (fault = p.draw(out, in))) break;
    }
    // A figure the page leaves open (one that stopped half-way) ends with the page: its texts
    // print as far as they came.
    out.closeFigure();
    return fault;
}

bool pageExists(const DesignVariables& v, ReportPage page) {
    switch (page) {
        case ReportPage::HaikinCD: return v.B_Kakato != 0.0;
        case ReportPage::HaikinEF: return v.B0 != 0.0;
        case ReportPage::HaikinG: return v.H0 != 0.0;
        default: return true;
    }
}

}  // namespace didu
