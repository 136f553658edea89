#pragma once
// What the report pages read of the windows, as one record: the options of the design
// conditions and the seismic dialog, and of the section window the drawing box and the
// section results that printing needs. Filled without creating any window: a window that
// does not exist gives its creation state.
#include <string>

#include "model/options.h"

namespace didu {

class App;

enum class KaMode { None, Typed, Computed };  // Form3.opt1 / Form3.opt2
enum class MuMode { None, Typed, TanPhi };    // Form3.opt5 / Form3.opt6

struct ReportWindowState {
    Route route = Route::Building;   // Form3.opt_T / opt_D (Form3's Activate chooses opt_T)
    LoadCase loadCase = LoadCase::None;
    KaMode ka = KaMode::None;
    MuMode mu = MuMode::None;
    SeismicMethod method = SeismicMethod::None;  // Form25.opt_K1 / opt_K2 / opt_D1
    // The section window.
    bool form7Exists = false;
    std::string form7Text2;   // the design spacing at B
    int form7chk1 = 0;        // シングル配筋: 0, 1 or 2 (grey)
    // Every row that exists shows the judgement of its stress check.
    bool stressJudged = false;
};

ReportWindowState readWindowState(App& app);

}  // namespace didu
