#pragma once
// The page table: every report page with the recalculations it needs and the report
// procedures that draw it. The print image's page chain and the print run's page groups
// both draw through it. A row names its page function (pages/); a procedure whose page has
// not been built yet draws nothing.
#include <optional>
#include <vector>

#include "calc/fault.h"
#include "pages/page.h"
#include "pages/print_cursor.h"

namespace didu {

class App;
struct DesignVariables;

enum class ReportPage {
    Ippan,     // general conditions (Form1)
    Keijyou,   // wall shape and self-weight (Form2)
    Doatu,     // earth pressure and load summary (Form5)
    Kentou,    // stability (Form18)
    Haikin,    // head page of the section chapter (Form6)
    HaikinAB,  // stem, A and B (Form8)
    HaikinCD,  // heel, C and D (Form16)
    HaikinEF,  // toe, E and F (Form17)
    HaikinG,   // shear key, G (Form20)
    Haikinzu,  // reinforcement drawing (Form24)
};

enum class Recalc { HENSUU, DANMEM_1 };

struct ReportProcedure {
    const char* name;  // "Form3.Ippan", as traced
    // Whether it runs for this wall; nullptr: always.
    bool (*when)(const pages::PageInput&) = nullptr;
    // nullptr: not built yet, draws nothing.
    pages::Page draw = nullptr;
};

struct PageEntry {
    ReportPage page;
    const char* window;  // the print-image window that shows it
    std::vector<Recalc> recalcs;
    std::vector<ReportProcedure> procedures;
};

const PageEntry& pageEntry(ReportPage page);

// The recalculations already run in this pass (a print run runs each once).
using RecalcsDone = std::vector<Recalc>;

std::optional<Fault> runRecalc(App& app, Recalc r);

// Runs `before`, then the page's recalculations, then reads the page input once
// (readPageInput) and runs its procedures on it, each traced (App::reportStep);
// recalculations in `done` are passed over and those run are added. Stops at the first fault
// and returns it.
std::optional<Fault> drawPage(App& app, PrintCursor& out, ReportPage page, const std::vector<Recalc>& before = {},
                              RecalcsDone* done = nullptr);

// Whether the wall has the heel, toe and key pages (B_Kakato, B0, H0 not 0).
bool pageExists(const DesignVariables& v, ReportPage page);

}  // namespace didu
