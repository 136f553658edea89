#pragma once
// The running program: owns the desktop of the control layer (ui/desktop.h: the registry
// of windows, activation, focus, modal stack, event scope, services, clipboard, observers),
// the design variables with the application-wide flags, and the program's own events. There
// are no globals: every test builds its own App.
//
// The windows of the program derive from Window (app/window.h) and reach each other through
// the typed accessors here (`app().Form4().Hihyouji_1()`); everything about windows in
// general (message boxes, End, unload, focus) is on the desktop. The arrows run one way:
// windows -> app -> ui -> model. Nothing in ui/ knows a window or the App, and app/ includes
// no window header: each typed accessor is defined in its window's own .cpp.
#include <functional>
#include <memory>

#include "model/design_variables.h"
#include "ui/desktop.h"
#include "ui/observer_list.h"

namespace didu {

class MDIForm1;
class Form3;
class Form4;
class Form7;
class Form10;
class Form13;
class Form14;
class Form19;
class Form21;
class Form22;
class Form25;
class Form26;
class ReportOutput;

// The program's own events, beyond those of the desktop. All methods have empty defaults.
class AppObserver {
public:
    virtual ~AppObserver() = default;
    // A step of the invalidation of computed results runs, in order: "Hihyouji_1",
    // "Hihyouji_2", "Hihyouji_3" (the results of the dimensions and the section windows
    // are dropped), "Form4.Hide", "Form7.Hide" (those windows are hidden).
    virtual void invalidationStep(const char* step) {}
    // A step of a print image or a print run runs: a recalculation ("Form3.HENSUU",
    // "Form4.DANMEM_1") or a report procedure ("Form3.Ippan", "Form7.HAIKIN_A", ...).
    virtual void reportStep(const char* step) {}
};

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Desktop& desktop() { return desktop_; }
    const Desktop& desktop() const { return desktop_; }
    DesignVariables& vars() { return vars_; }
    const DesignVariables& vars() const { return vars_; }

    // Creates the main window; its Load shows it.
    void start();

    // The window of type F (built from the App), created (and loaded) when it does not
    // exist; the desktop finds, unloads and lists windows of any type.
    template <class F>
    F& form() {
        if (Form* f = desktop_.find(typeid(F))) return static_cast<F&>(*f);
        return static_cast<F&>(desktop_.create(typeid(F), [this] { return std::unique_ptr<Form>(new F(*this)); }));
    }

    // Typed accessors of the windows (each creates its window on first reference); each is
    // defined in its window's .cpp. A new window adds a forward declaration above and one
    // line here and there; `form<F>()` needs neither.
    didu::MDIForm1& MDIForm1();
    didu::Form3& Form3();
    didu::Form4& Form4();
    didu::Form7& Form7();
    didu::Form10& Form10();
    didu::Form13& Form13();
    didu::Form14& Form14();
    didu::Form19& Form19();
    didu::Form21& Form21();
    didu::Form22& Form22();
    didu::Form25& Form25();
    didu::Form26& Form26();

    // --- the program's events ---
    void addObserver(AppObserver* o) { observers_.add(o); }
    void removeObserver(AppObserver* o) { observers_.remove(o); }
    // Tells the observers that an invalidation step runs (see AppObserver).
    void invalidationStep(const char* step) { observers_.notify(&AppObserver::invalidationStep, step); }
    void reportStep(const char* step) { observers_.notify(&AppObserver::reportStep, step); }

    // The report output: the current OutputSurface and what a print run keeps between runs
    // (report/output/report_output.h).
    ReportOutput& reportOutput();

private:
    // Declared before the desktop: the windows it frees may still reach them.
    DesignVariables vars_;
    ObserverList<AppObserver> observers_;
    std::unique_ptr<ReportOutput> reportOutput_;
    Desktop desktop_;
};

}  // namespace didu
