/*
 * Leads from a block of the project file to its window, and from a line to its control in that
 * window. currentLines in the writer asks loadedForm first, falls back on creationState when no
 * window exists, and hands either one to lineControl. The three window functions each switch over
 * FileForm, so a new enumerator needs a case in each. lineControl keeps positions between calls,
 * shared by every window it is given.
 */
#include "shell/project_file_windows.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form22_cover.h"
#include "members/form7_section.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"

namespace didu::projectfile {

namespace {

template <class F>
std::unique_ptr<Form> scratch(App& app) {
    // The object is later deleted through a Form pointer, so F must derive from Form, and Form
    // needs a virtual destructor.
    return std::unique_ptr<Form>(new F(app));
}

}  // namespace

Form* loadedForm(App& app, FileForm f) {
    Desktop& d = app.desktop();
    switch (f) {
        case FileForm::Form3: return d.findForm<Form3>();
        case FileForm::Form4: return d.findForm<Form4>();
        case FileForm::Form19: return d.findForm<Form19>();
        case FileForm::Form25: return d.findForm<Form25>();
        case FileForm::Form14: return d.findForm<Form14>();
        case FileForm::Form21: return d.findForm<Form21>();
        case FileForm::Form22: return d.findForm<Form22>();
        case FileForm::Form7: return d.findForm<Form7>();
    }
    // Reached only by a value outside the enumerators; callers already handle null as "no window".
    return nullptr;
}

Form& openedForm(App& app, FileForm f) {
    switch (f) {
        case FileForm::Form3: return app.Form3();
        case FileForm::Form4: return app.Form4();
        case FileForm::Form19: return app.Form19();
        case FileForm::Form25: return app.Form25();
        case FileForm::Form14: return app.Form14();
        case FileForm::Form21: return app.Form21();
        case FileForm::Form22: return app.Form22();
        case FileForm::Form7: return app.Form7();
    }
    // A reference cannot be null, so a value outside the enumerators ends at Form3 here, where the
    // other two functions return null.
    return app.Form3();
}

// Every call builds another window, which the caller owns. currentLines therefore keeps one per
// block, so that all lines of a block read the same one.
std::unique_ptr<Form> creationState(App& app, FileForm f) {
    switch (f) {
        case FileForm::Form3: return scratch<Form3>(app);
        case FileForm::Form4: return scratch<Form4>(app);
        case FileForm::Form19: return scratch<Form19>(app);
        case FileForm::Form25: return scratch<Form25>(app);
        case FileForm::Form14: return scratch<Form14>(app);
        case FileForm::Form21: return scratch<Form21>(app);
        case FileForm::Form22: return scratch<Form22>(app);
        case FileForm::Form7: return scratch<Form7>(app);
    }
    return nullptr;
}

Control* lineControl(const Form& form, const LineEntry& entry) {
    // Where each line's control stood in its window the last time it was looked up: a window
    // made afresh (as Open makes them) has its controls in the same order, so that position
    // is tried first and confirmed by the name, a window's control names being unique.
    static std::array<std::size_t, kControlLines> lastPosition{};  // position + 1; 0: none yet
    const std::vector<Control*>& controls = form.controls();
    if (entry.line < 1 || entry.line > kControlLines) return form.control(entry.control);
    std::size_t& last = lastPosition[static_cast<std::size_t>(entry.line) - 1];
    // The size test guards the index, since this window may have fewer controls than the last one.
    // A stale position fails the name test and costs only a search by name.
    if (last != 0 && last <= controls.size() && controls[last - 1]->name() == entry.control) return controls[last - 1];
    Control* c = form.control(entry.control);
    // A control at index 4 is stored as 5, keeping 0 free for "none yet". When the name is not
    // found, the former position stays.
    if (c) last = static_cast<std::size_t>(std::find(controls.begin(), controls.end(), c) - controls.begin()) + 1;
    return c;
}

}  // namespace didu::projectfile
