#pragma once
// The desktop: the running windows of the control layer and everything they share, for any
// window type: the registry, the activation order of the child windows, the keyboard focus,
// the modal stack, the event scope, the services (message boxes, dialogs, printer, beep),
// the clipboard and the observers a front end follows. It knows no particular window; the
// program object (app/app.h) owns one and adds the design variables and the typed window
// accessors. Tests of the control layer run on a Desktop alone.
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
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/form.h"
#include "ui/headless_services.h"
#include "ui/observer_list.h"
#include "ui/observers.h"
#include "ui/services.h"

namespace didu {

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // --- end ---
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
    // The window of type F, created (and loaded) when it does not exist. F is built from
    // the desktop; windows built from the program object are reached through App::form.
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
    // The loaded window registered under type, or nullptr.
    // The window of a type, nullptr when none is loaded. The answer is kept by the type's name
    // text until a window comes or goes: the calculations ask for the same few windows many
    // times over.
    Form* find(std::type_index type) const {
        const char* name = type.name();
        const Found& kept = found_[(reinterpret_cast<std::uintptr_t>(name) >> 4) % found_.size()];
        return kept.name == name ? kept.form : search(type);
    }
    // Registers the window that make builds under type, runs its Load and shows a child
    // window; the typed form() of the desktop and of the program object come here.
    Form& create(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);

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
        explicit EventScope(Desktop& desktop);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Desktop& desktop_;
    };
    int eventDepth() const { return depth_; }

    void addObserver(DesktopObserver* o) { observers_.add(o); }
    void removeObserver(DesktopObserver* o) { observers_.remove(o); }

private:
    friend class Form;
    friend class Control;
    struct Entry {
        std::type_index type;
        std::unique_ptr<Form> form;
    };
    void showForm(Form& f);
    void hideForm(Form& f);
    void activate(Form& child, bool moveFocus);
    void activateNext();
    void showModal(Form& dialog);
    void focusFirstOf(Form& f);
    void moveFocus(Control* c);
    void checkMenuBar();
    void freeUnloaded();
    // Empties the answers find() keeps; called whenever a window enters or leaves entries_.
    void forgetFound();
    Form* search(std::type_index type) const;

    std::unique_ptr<HeadlessServices> headless_;
    Services services_;
    ObserverList<DesktopObserver> observers_;
    std::vector<Entry> entries_;
    // find()'s last answers, by the type's name text (nullptr: no window of that type).
    struct Found {
        const char* name = nullptr;
        Form* form = nullptr;
    };
    mutable std::array<Found, 8> found_{};
    std::vector<std::unique_ptr<Form>> unloaded_;
    std::vector<Form*> activation_;
    std::vector<Form*> modal_;
    Form* mainForm_ = nullptr;
    Form* activeChild_ = nullptr;
    Form* shownMenuBar_ = nullptr;
    Control* focused_ = nullptr;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace didu
