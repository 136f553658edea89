#pragma once
// The running program: owns the design variables and the application-wide flags, the
// registry of windows and the services. There are no globals: every test builds its own App.
//
// Windows: a reference to a window that does not exist creates it (registered first, then
// its Form_Load runs, so a reference from inside Load gets the same object); a child window
// is shown as soon as it is created, a dialog is created hidden. Unload runs QueryUnload and
// Unload, drops the window from the registry and frees it when the outermost event handler
// returns; the next reference creates it afresh. Never hold a window reference across a
// call that may unload it.
//
// Child windows are kept in activation order: Show activates a child, so does SetFocus into
// one; hiding or unloading the active child activates the most recently active visible one
// (its Activate runs), or none. Activate runs only on a real change of the active child;
// modal dialogs and message boxes never change it. A child with its own menu bar replaces
// the main window's while it is active.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "model/design_variables.h"
#include "ui/form.h"
#include "ui/headless_services.h"
#include "ui/observers.h"
#include "ui/services.h"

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
class Form25;
class Form26;

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    DesignVariables& vars() { return vars_; }
    const DesignVariables& vars() const { return vars_; }

    // --- start-up and end ---
    // Creates the main window; its Load shows it.
    void start();
    // Ends the program at once: no window runs its closing steps. Handlers must return
    // right after calling it.
    void End();
    bool ended() const { return ended_; }

    // --- services ---
    const Services& services() const { return services_; }
    // The front end installs its own; unset members keep the headless ones.
    void setServices(const Services& s);
    HeadlessServices& headless() { return *headless_; }
    // A message box; an empty title gives "didu".
    MsgAnswer MsgBox(const std::string& prompt, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     int defaultButton = 1, const std::string& title = {});
    void Beep();
    // The clipboard of the headless front end (copy, cut, paste of the boxes).
    std::string clipboard;

    // --- the registry ---
    // The window of type F, created (and loaded) when it does not exist.
    template <class F>
    F& form() {
        if (Form* f = find(typeid(F))) return static_cast<F&>(*f);
        return static_cast<F&>(create(typeid(F), [this] { return std::unique_ptr<Form>(new F(*this)); }));
    }
    // The window of type F when it exists, else nullptr (creates nothing).
    template <class F>
    F* findForm() const {
        return static_cast<F*>(find(typeid(F)));
    }
    template <class F>
    bool isLoaded() const {
        return find(typeid(F)) != nullptr;
    }
    // Unloads the window of type F when it exists (a window that does not exist is not
    // created for this). Returns false when a handler cancelled.
    template <class F>
    bool unload() {
        Form* f = find(typeid(F));
        return f ? unload(*f) : true;
    }
    bool unload(Form& form, UnloadMode mode = UnloadMode::Code);
    bool isLoaded(const Form& form) const;
    // Loaded windows in creation order.
    std::vector<Form*> forms() const;

    // Typed accessors of the windows (each creates its window on first reference).
    didu::MDIForm1& MDIForm1();
    didu::Form3& Form3();
    didu::Form4& Form4();
    didu::Form7& Form7();
    didu::Form10& Form10();
    didu::Form13& Form13();
    didu::Form14& Form14();
    didu::Form19& Form19();
    didu::Form21& Form21();
    didu::Form25& Form25();
    didu::Form26& Form26();

    // --- windows ---
    Form* mainForm() const { return mainForm_; }
    Form* activeChild() const { return activeChild_; }
    // Loaded child windows, most recently active first.
    const std::vector<Form*>& activationOrder() const { return activation_; }
    // The window whose menu bar is on show.
    Form* menuBarOwner() const;
    // The control with the keyboard focus, or nullptr.
    Control* focusedControl() const { return focused_; }
    // Moves the keyboard focus to the control (Control::SetFocus); false when it is hidden,
    // disabled, cannot take the focus or sits behind a modal dialog.
    bool focusControl(Control& c);
    // The innermost modal dialog on show, or nullptr.
    Form* modalDialog() const { return modal_.empty() ? nullptr : modal_.back(); }

    // Every user event runs inside one; a window unloaded meanwhile is freed when the
    // outermost scope ends.
    class EventScope {
    public:
        explicit EventScope(App& app);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        App& app_;
    };
    int eventDepth() const { return depth_; }

    void addObserver(AppObserver* o);
    void removeObserver(AppObserver* o);

private:
    friend class Form;
    friend class Control;
    struct Entry {
        std::type_index type;
        std::unique_ptr<Form> form;
    };
    Form* find(std::type_index type) const;
    Form& create(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);
    void showForm(Form& f);
    void hideForm(Form& f);
    void activate(Form& child, bool moveFocus);
    void activateNext();
    void showModal(Form& dialog);
    void focusFirstOf(Form& f);
    void moveFocus(Control* c);
    void checkMenuBar();
    void freeUnloaded();
    template <class Fn>
    void each(Fn fn) {
        auto copy = observers_;
        for (auto* o : copy) fn(*o);
    }

    DesignVariables vars_;
    std::unique_ptr<HeadlessServices> headless_;
    Services services_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    std::vector<Form*> activation_;
    std::vector<Form*> modal_;
    Form* mainForm_ = nullptr;
    Form* activeChild_ = nullptr;
    Form* shownMenuBar_ = nullptr;
    Control* focused_ = nullptr;
    std::vector<AppObserver*> observers_;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace didu
