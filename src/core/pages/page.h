#pragma once
// The one signature of a report page and what every page reads.
//
// A page procedure draws one page, or one block of a page, on the print cursor at absolute
// twip positions or in the text flow:
//
//     std::optional<Fault> KENTOU(PrintCursor& out, const PageInput& in);
//
// It reads the design variables of the last calculation, the options of the windows
// (PageOptions) and the two calculation input records, and knows no window: the page table
// (report/output/page_table.cpp) runs the page's recalculations, reads the input once
// (readPageInput, report/output/page_input.h) and calls the page. A fault ends the page where
// it stands; what it drew stays drawn.
#include <optional>
#include <string>

#include "calc/fault.h"
#include "calc/members/section_input.h"
#include "calc/wall/danmem1_input.h"
#include "calc/wall/stability_judgements.h"
#include "model/design_variables.h"
#include "model/options.h"
#include "pages/print_cursor.h"

namespace didu::pages {

enum class KaMode { None, Typed, Computed };  // Form3.opt1 / Form3.opt2; Form7.opt1 / Form7.opt2
enum class MuMode { None, Typed, TanPhi };    // Form3.opt5 / Form3.opt6

// The options of the windows that the pages read, as one record. Filled without creating any
// window: a window that does not exist gives its creation state.
struct PageOptions {
    Route route = Route::Building;   // Form3.opt_T / opt_D (Form3's Activate chooses opt_T)
    LoadCase loadCase = LoadCase::None;
    KaMode ka = KaMode::None;
    MuMode mu = MuMode::None;
    SeismicMethod method = SeismicMethod::None;  // Form25.opt_K1 / opt_K2 / opt_D1
    // The check methods the stability panel judged by (Form14 / Form21).
    OverturningMethod overturning = OverturningMethod::None;
    SlidingMethod sliding = SlidingMethod::None;
    // The members' earth-pressure coefficient: Form7.opt1 typed / Form7.opt2 computed.
    KaMode membersKa = KaMode::None;
    // The section window.
    bool form7Exists = false;
    std::string form7Text2;   // the design spacing at B
    int form7chk1 = 0;        // シングル配筋: 0, 1 or 2 (grey)
    // Every row that exists shows the judgement of its stress check.
    bool stressJudged = false;
};

// What a page reads. The design variables are writable for the few a page is defined to
// write (the print offsets PrintOffsetY1 / PrintOffsetY2, the A_5 reset); everything else is
// read only.
struct PageInput {
    DesignVariables& v;
    PageOptions options;
    DanmemInput danmem;     // the wall calculation's input (Form4::danmemInput)
    SectionInput section;   // the member calculation's input (Form7::sectionInput)
};

// A page procedure.
using Page = std::optional<Fault> (*)(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
