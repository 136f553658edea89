/*
 * Runs the life of the windows, from creation through showing, activation, focus and modal loops
 * to unloading. Work starts in create(), showForm(), unload() or focusControl() and passes through
 * activate() and moveFocus(), which update the shared pointers first and then notify observers and
 * run the handlers. A handler may unload windows, move the focus or end the program, so the code
 * tests its state again after each such call. Unloaded windows wait in unloaded_ until the
 * outermost EventScope closes.
 */
#include "ui/desktop.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace didu {

// headless_ is declared before services_ in the class, so it already exists when services_ is
// filled from it; the members must keep that order.
Desktop::Desktop() : headless_(std::make_unique<HeadlessServices>(*this)), services_(headless_->services()) {}

Desktop::~Desktop() {
    // Free the windows newest first; nobody is told (observers may be gone already).
    unloaded_.clear();
    while (!entries_.empty()) {
        // Repeated in each round, since a window destroyed in the round before may have called
        // find() and so left a kept answer behind.
        forgetFound();
        entries_.pop_back();
    }
}

void Desktop::End() {
    if (ended_) return;
    // Set before the notification, so an observer that calls End() again returns at once.
    ended_ = true;
    observers_.notify(&DesktopObserver::programEnded);
}

// A null member leaves the current service in place, so a later call can replace a service but not
// remove one.
void Desktop::setServices(const Services& s) {
    if (s.messageBox) services_.messageBox = s.messageBox;
    if (s.modal) services_.modal = s.modal;
    if (s.files) services_.files = s.files;
    if (s.printDialog) services_.printDialog = s.printDialog;
    if (s.printer) services_.printer = s.printer;
    if (s.beeper) services_.beeper = s.beeper;
}

MsgAnswer Desktop::MsgBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon, int defaultButton,
                      const std::string& title) {
    MessageBoxRequest r{prompt, buttons, icon, defaultButton, title.empty() ? std::string("didu") : title};
    return services_.messageBox->show(r);
}

void Desktop::Beep() { services_.beeper->beep(); }

// ------------------------------------------------------------------------------ registry
Form* Desktop::search(std::type_index type) const {
    // The same name text is the same type: found without comparing names; a type whose
    // name text lies elsewhere (another module's copy) is then compared by name.
    const char* name = type.name();
    // Must use the same slot formula as find(). A name text at 0x1230 gives 0x123 = 291, and 291 %
    // 8 = slot 3. Two types that share a slot simply replace each other's answer.
    Found& kept = found_[(reinterpret_cast<std::uintptr_t>(name) >> 4) % found_.size()];
    Form* form = nullptr;
    for (const auto& e : entries_)
        if (e.type.name() == name) {
            form = e.form.get();
            break;
        }
    if (!form)
        for (const auto& e : entries_)
            if (e.type == type) {
                form = e.form.get();
                break;
            }
    // A miss is kept too, as nullptr, which is why create() has to call forgetFound(): find()
    // would otherwise go on reporting no window.
    kept = {name, form};
    return form;
}

void Desktop::forgetFound() { found_.fill({}); }

bool Desktop::isLoaded(const Form& form) const {
    for (const auto& e : entries_)
        if (e.form.get() == &form) return true;
    return false;
}

std::vector<Form*> Desktop::forms() const {
    std::vector<Form*> out;
    for (const auto& e : entries_) out.push_back(e.form.get());
    return out;
}

Form& Desktop::create(std::type_index type, const std::function<std::unique_ptr<Form>()>& make) {
    // make() finishes before the entry is added, so the window can't be found from its own
    // constructor, but can be from Form_Load.
    entries_.push_back(Entry{type, make()});
    forgetFound();
    // Refers to the window itself, not to its entry: Form_Load may create more windows, and
    // growing entries_ moves the entries.
    Form& f = *entries_.back().form;
    if (f.kind() == FormKind::MainWindow && !mainForm_) mainForm_ = &f;
    observers_.notify(&DesktopObserver::formCreated, f);
    f.Form_Load();
    // Form_Load may have unloaded its own window. isLoaded() compares addresses and doesn't read
    // the object.
    if (!isLoaded(f)) return f;
    observers_.notify(&DesktopObserver::formLoaded, f);
    if (f.kind() == FormKind::MdiChild && !f.Visible() && !ended_) showForm(f);
    return f;
}

// Returns false when a handler sets cancel to a nonzero value. If a handler ends the program or
// unloads the window itself, that counts as success and the remaining steps are skipped here.
bool Desktop::unload(Form& f, UnloadMode mode) {
    if (!isLoaded(f)) return true;
    int cancel = 0;
    f.Form_QueryUnload(cancel, mode);
    if (ended_ || !isLoaded(f)) return true;
    if (cancel) return false;
    f.Form_Unload(cancel);
    if (ended_ || !isLoaded(f)) return true;
    if (cancel) return false;

    // Done while the window is still registered; moving to no control raises no LostFocus.
    if (focused_ && &focused_->form() == &f) moveFocus(nullptr);
    bool wasVisible = f.Visible();
    f.setVisibleFlag(false);
    if (wasVisible) observers_.notify(&DesktopObserver::formHidden, f);
    activation_.erase(std::remove(activation_.begin(), activation_.end(), &f), activation_.end());
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.form.get() == &f; });
    // Ownership moves to unloaded_ before the entry is erased. Erasing it directly would destroy
    // the window while its own handlers may still be running, and f is still used below.
    unloaded_.push_back(std::move(it->form));
    entries_.erase(it);
    forgetFound();
    if (mainForm_ == &f) mainForm_ = nullptr;
    observers_.notify(&DesktopObserver::formUnloaded, f);
    if (activeChild_ == &f) {
        activeChild_ = nullptr;
        activateNext();
    }
    return true;
}

// Takes the list into a local first, because observers and destructors may unload further windows;
// those land in unloaded_ and are handled by the next round. Every window of a round is announced
// before the first of them is destroyed.
void Desktop::freeUnloaded() {
    while (!unloaded_.empty()) {
        auto dead = std::move(unloaded_);
        unloaded_.clear();
        for (auto& f : dead) f->observers_.notify(&FormObserver::formDestroying, *f);
        dead.clear();
    }
}

Desktop::EventScope::EventScope(Desktop& desktop) : desktop_(desktop) { ++desktop_.depth_; }

Desktop::EventScope::~EventScope() {
    if (--desktop_.depth_ == 0) desktop_.freeUnloaded();
}

// ------------------------------------------------------------------------------ windows
Form* Desktop::menuBarOwner() const {
    if (activeChild_ && activeChild_->hasMenuBar()) return activeChild_;
    return mainForm_;
}

void Desktop::checkMenuBar() {
    Form* owner = menuBarOwner();
    // Observers hear only of a change of owner; a change to no owner is recorded without a
    // notification.
    if (owner == shownMenuBar_) return;
    shownMenuBar_ = owner;
    if (owner) observers_.notify(&DesktopObserver::menuBarChanged, *owner);
}

void Desktop::showForm(Form& f) {
    if (!isLoaded(f)) return;
    // The visible flag must be set before activate(), which ignores hidden windows. A child that
    // is already visible is still activated.
    if (!f.Visible()) {
        f.setVisibleFlag(true);
        observers_.notify(&DesktopObserver::formShown, f);
    }
    if (f.kind() == FormKind::MdiChild) activate(f, true);
    if (&f == mainForm_) checkMenuBar();
}

void Desktop::hideForm(Form& f) {
    if (!f.Visible()) return;
    if (focused_ && &focused_->form() == &f) moveFocus(nullptr);
    f.setVisibleFlag(false);
    observers_.notify(&DesktopObserver::formHidden, f);
    if (activeChild_ == &f) {
        // The hidden child stays in activation_, but activateNext() skips it because its visible
        // flag is already off.
        activeChild_ = nullptr;
        activateNext();
    }
}

void Desktop::activate(Form& child, bool moveFocusToIt) {
    if (!isLoaded(child) || !child.Visible()) return;
    // Moves the child to the front, or adds it on its first activation: with A, B, C, activating C
    // gives C, A, B.
    activation_.erase(std::remove(activation_.begin(), activation_.end(), &child), activation_.end());
    activation_.insert(activation_.begin(), &child);
    if (activeChild_ == &child) return;
    activeChild_ = &child;
    observers_.notify(&DesktopObserver::activeChildChanged, &child);
    checkMenuBar();
    // Keeps the child's memory until after the checks below, even if Form_Activate unloads it.
    EventScope scope(*this);
    child.Form_Activate();
    // Form_Activate may have hidden the child, activated another or set the focus itself; a focus
    // already inside the child is left alone.
    if (moveFocusToIt && modal_.empty() && activeChild_ == &child && isLoaded(child) && child.Visible() &&
        !(focused_ && &focused_->form() == &child))
        focusFirstOf(child);
}

void Desktop::activateNext() {
    for (Form* f : activation_) {
        if (f->Visible()) {
            // activate() reorders activation_, so the loop has to end right after it.
            activate(*f, true);
            return;
        }
    }
    observers_.notify(&DesktopObserver::activeChildChanged, nullptr);
    checkMenuBar();
}

void Desktop::showModal(Form& dialog) {
    if (!isLoaded(dialog)) return;
    if (dialog.Visible()) throw std::logic_error("window already shown; cannot show it modally: " + dialog.name());
    // Declared before pop, so it ends after it: a dialog unloaded during the loop still exists
    // when modalEnded is sent.
    EventScope scope(*this);
    Control* before = focused_;
    dialog.setVisibleFlag(true);
    observers_.notify(&DesktopObserver::formShown, dialog);
    modal_.push_back(&dialog);
    observers_.notify(&DesktopObserver::modalStarted, dialog);
    // A destructor does this so that the dialog also leaves modal_ when runModal throws.
    struct Pop {
        Desktop& desktop;
        Form& d;
        ~Pop() {
            desktop.modal_.erase(std::remove(desktop.modal_.begin(), desktop.modal_.end(), &d), desktop.modal_.end());
            desktop.observers_.notify(&DesktopObserver::modalEnded, d);
        }
    } pop{*this, dialog};
    focusFirstOf(dialog);
    services_.modal->runModal(dialog);
    if (isLoaded(dialog) && dialog.Visible()) dialog.Hide();
    // The dialog is still in modal_ here, so the window beneath is at size - 2: with dialogs A and
    // B open, index 0 is A, and only a control in A gets the focus back. moveFocus() is called
    // directly because focusControl() would refuse any window but the last in modal_.
    if (before && !ended_ && isLoaded(before->form()) && focused_ != before && before->isShown() &&
        before->isUsable() && (modal_.size() <= 1 || &before->form() == modal_[modal_.size() - 2]))
        moveFocus(before);
}

bool Desktop::focusControl(Control& c) {
    if (ended_ || !isLoaded(c.form())) return false;
    if (!c.canFocus() || !c.isShown() || !c.isUsable()) return false;
    Form& f = c.form();
    if (!modal_.empty() && modal_.back() != &f) return false;
    if (f.kind() == FormKind::MdiChild && activeChild_ != &f) {
        // Passes false because the focus goes to c below, not to the child's first control.
        // Form_Activate may hide or disable c, hence the second test.
        activate(f, false);
        if (!isLoaded(f) || !c.isShown() || !c.isUsable()) return false;
    }
    moveFocus(&c);
    return true;
}

void Desktop::focusFirstOf(Form& f) {
    Control* target = nullptr;
    // The control that last had the focus here wins, even if it is not a tab stop.
    Control* last = f.activeControl_;
    if (last && last->canFocus() && last->isShown() && last->isUsable()) target = last;
    // Else the first stop in tab order: the lowest TabIndex, the first made among equal ones
    // (tabOrder() without building and sorting its list).
    if (!target)
        for (Control* c : f.controls_)
            if ((!target || c->TabIndex() < target->TabIndex()) && c->canFocus() && c->TabStop() && c->isShown() &&
                c->isUsable())
                target = c;
    if (target) moveFocus(target);
}

void Desktop::moveFocus(Control* c) {
    if (c == focused_) {
        if (c) c->form().activeControl_ = c;
        return;
    }
    Control* old = focused_;
    // Changed before any handler runs, so handlers and observers already see the new focus.
    focused_ = c;
    observers_.notify(&DesktopObserver::focusChanged, c);
    if (!c) return;
    c->form().activeControl_ = c;
    EventScope scope(*this);
    // LostFocus only for a move inside one window.
    if (old && &old->form() == &c->form()) old->raise(old->onLostFocus);
    // LostFocus may have moved the focus on; that nested call has done its own notifications, so
    // GotFocus must not run for c.
    if (focused_ != c || !isLoaded(c->form())) return;
    if (!c->isShown() || !c->isUsable()) {
        // The LostFocus handler disabled or hid the control: it cannot hold the focus.
        focused_ = nullptr;
        observers_.notify(&DesktopObserver::focusChanged, nullptr);
        return;
    }
    c->focusGained();
    c->raise(c->onGotFocus);
}

}  // namespace didu
