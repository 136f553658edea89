#include "report/output/page_table.h"

#include <algorithm>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "pages/form3_ippan_general_conditions.h"
#include "report/output/page_input.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {

bool heelLong(const pages::PageInput& in) { return in.v.B_Kakato >= 1.0; }
bool toeLong(const pages::PageInput& in) { return in.v.B0 >= 1.0; }
bool single(const pages::PageInput& in) { return in.options.form7chk1 == 1; }
bool dbl(const pages::PageInput& in) { return in.options.form7chk1 == 0; }

const std::vector<PageEntry>& table() {
    static const std::vector<PageEntry> t = {
        {ReportPage::Ippan, "Form1", {Recalc::HENSUU}, {{"Form3.Ippan", nullptr, pages::Ippan}}},
        {ReportPage::Keijyou, "Form2", {Recalc::DANMEM_1}, {{"Form4.KEIJYOU"}, {"Form4.JIJYUU"}}},
        {ReportPage::Doatu, "Form5", {Recalc::DANMEM_1}, {{"Form4.Doatu"}}},
        {ReportPage::Kentou, "Form18", {Recalc::DANMEM_1}, {{"Form4.KENTOU"}}},
        {ReportPage::Haikin, "Form6", {}, {{"Form7.HAIKIN"}}},
        {ReportPage::HaikinAB, "Form8", {}, {{"Form7.HAIKIN_A"}, {"Form7.HAIKIN_B"}}},
        {ReportPage::HaikinCD, "Form16", {}, {{"Form7.HAIKIN_C"}, {"Form7.HAIKIN_D", heelLong}}},
        {ReportPage::HaikinEF, "Form17", {}, {{"Form7.HAIKIN_E"}, {"Form7.HAIKIN_F", toeLong}}},
        {ReportPage::HaikinG, "Form20", {}, {{"Form7.HAIKIN_G"}}},
        {ReportPage::Haikinzu, "Form24", {}, {{"Form7.Haikinzu"}, {"Form7.Haikinzu_S", single}, {"Form7.Haikinzu_D", dbl}}},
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
    std::vector<Recalc> recalcs = before;
    recalcs.insert(recalcs.end(), e.recalcs.begin(), e.recalcs.end());
    for (Recalc r : recalcs) {
        if (done && std::find(done->begin(), done->end(), r) != done->end()) continue;
        if (auto f = runRecalc(app, r)) return f;
        if (done) done->push_back(r);
    }
    const pages::PageInput in = readPageInput(app);
    for (const ReportProcedure& p : e.procedures) {
        if (p.when && !p.when(in)) continue;
        app.reportStep(p.name);
        if (p.draw)
            if (auto f = p.draw(out, in)) return f;
    }
    return std::nullopt;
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
