#include "app/app.h"

#include <algorithm>
#include <stdexcept>

#include "conditions/form10_reference.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "shell/form13_about.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form26_shear_key_road.h"
#include "wall/form4_dimensions.h"

namespace didu {

App::App() : headless_(std::make_unique<HeadlessServices>(*this)), services_(headless_->services()) {}

App::~App() {
    // Free the windows newest first; nobody is told (observers may be gone already).
    unloaded_.clear();
    while (!entries_.empty()) entries_.pop_back();
}

void App::start() { MDIForm1(); }

void App::End() {
    if (ended_) return;
    ended_ = true;
    each([](AppObserver& o) { o.programEnded(); });
}

void App::setServices(const Services& s) {
    if (s.messageBox) services_.messageBox = s.messageBox;
    if (s.modal) services_.modal = s.modal;
    if (s.files) services_.files = s.files;
    if (s.printDialog) services_.printDialog = s.printDialog;
    if (s.printer) services_.printer = s.printer;
    if (s.beeper) services_.beeper = s.beeper;
}

MsgAnswer App::MsgBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon, int defaultButton,
                      const std::string& title) {
    MessageBoxRequest r{prompt, buttons, icon, defaultButton, title.empty() ? std::string("didu") : title};
    return services_.messageBox->show(r);
}

void App::Beep() { services_.beeper->beep(); }

// ------------------------------------------------------------------------------ registry
Form* App::find(std::type_index type) const {
    for (const auto& e : entries_)
        if (e.type == type) return e.form.get();
    return nullptr;
}

bool App::isLoaded(const Form& form) const {
    for (const auto& e : entries_)
        if (e.form.get() == &form) return true;
    return false;
}

std::vector<Form*> App::forms() const {
    std::vector<Form*> out;
    for (const auto& e : entries_) out.push_back(e.form.get());
    return out;
}

Form& App::create(std::type_index type, const std::function<std::unique_ptr<Form>()>& make) {
    entries_.push_back(Entry{type, make()});
    Form& f = *entries_.back().form;
    if (f.kind() == FormKind::MainWindow && !mainForm_) mainForm_ = &f;
    each([&](AppObserver& o) { o.formCreated(f); });
    f.Form_Load();
    if (!isLoaded(f)) return f;
    each([&](AppObserver& o) { o.formLoaded(f); });
    if (f.kind() == FormKind::MdiChild && !f.Visible() && !ended_) showForm(f);
    return f;
}

bool App::unload(Form& f, UnloadMode mode) {
    if (!isLoaded(f)) return true;
    int cancel = 0;
    f.Form_QueryUnload(cancel, mode);
    if (ended_ || !isLoaded(f)) return true;
    if (cancel) return false;
    f.Form_Unload(cancel);
    if (ended_ || !isLoaded(f)) return true;
    if (cancel) return false;

    if (focused_ && &focused_->form() == &f) moveFocus(nullptr);
    bool wasVisible = f.Visible();
    f.setVisibleFlag(false);
    if (wasVisible) each([&](AppObserver& o) { o.formHidden(f); });
    activation_.erase(std::remove(activation_.begin(), activation_.end(), &f), activation_.end());
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.form.get() == &f; });
    unloaded_.push_back(std::move(it->form));
    entries_.erase(it);
    if (mainForm_ == &f) mainForm_ = nullptr;
    each([&](AppObserver& o) { o.formUnloaded(f); });
    if (activeChild_ == &f) {
        activeChild_ = nullptr;
        activateNext();
    }
    return true;
}

void App::freeUnloaded() {
    while (!unloaded_.empty()) {
        auto dead = std::move(unloaded_);
        unloaded_.clear();
        for (auto& f : dead) {
            auto observers = f->observers_;
            for (auto* o : observers) o->formDestroying(*f);
        }
        dead.clear();
    }
}

App::EventScope::EventScope(App& app) : app_(app) { ++app_.depth_; }

App::EventScope::~EventScope() {
    if (--app_.depth_ == 0) app_.freeUnloaded();
}

// ------------------------------------------------------------------------------ windows
Form* App::menuBarOwner() const {
    if (activeChild_ && activeChild_->hasMenuBar()) return activeChild_;
    return mainForm_;
}

void App::checkMenuBar() {
    Form* owner = menuBarOwner();
    if (owner == shownMenuBar_) return;
    shownMenuBar_ = owner;
    if (owner) each([&](AppObserver& o) { o.menuBarChanged(*owner); });
}

void App::showForm(Form& f) {
    if (!isLoaded(f)) return;
    if (!f.Visible()) {
        f.setVisibleFlag(true);
        each([&](AppObserver& o) { o.formShown(f); });
    }
    if (f.kind() == FormKind::MdiChild) activate(f, true);
    if (&f == mainForm_) checkMenuBar();
}

void App::hideForm(Form& f) {
    if (!f.Visible()) return;
    if (focused_ && &focused_->form() == &f) moveFocus(nullptr);
    f.setVisibleFlag(false);
    each([&](AppObserver& o) { o.formHidden(f); });
    if (activeChild_ == &f) {
        activeChild_ = nullptr;
        activateNext();
    }
}

void App::activate(Form& child, bool moveFocusToIt) {
    if (!isLoaded(child) || !child.Visible()) return;
    activation_.erase(std::remove(activation_.begin(), activation_.end(), &child), activation_.end());
    activation_.insert(activation_.begin(), &child);
    if (activeChild_ == &child) return;
    activeChild_ = &child;
    each([&](AppObserver& o) { o.activeChildChanged(&child); });
    checkMenuBar();
    EventScope scope(*this);
    child.Form_Activate();
    if (moveFocusToIt && modal_.empty() && activeChild_ == &child && isLoaded(child) && child.Visible() &&
        !(focused_ && &focused_->form() == &child))
        focusFirstOf(child);
}

void App::activateNext() {
    for (Form* f : activation_) {
        if (f->Visible()) {
            activate(*f, true);
            return;
        }
    }
    each([](AppObserver& o) { o.activeChildChanged(nullptr); });
    checkMenuBar();
}

void App::showModal(Form& dialog) {
    if (!isLoaded(dialog)) return;
    if (dialog.Visible()) throw std::logic_error("window already shown; cannot show it modally: " + dialog.name());
    EventScope scope(*this);
    Control* before = focused_;
    dialog.setVisibleFlag(true);
    each([&](AppObserver& o) { o.formShown(dialog); });
    modal_.push_back(&dialog);
    each([&](AppObserver& o) { o.modalStarted(dialog); });
    struct Pop {
        App& app;
        Form& d;
        ~Pop() {
            app.modal_.erase(std::remove(app.modal_.begin(), app.modal_.end(), &d), app.modal_.end());
            app.each([&](AppObserver& o) { o.modalEnded(d); });
        }
    } pop{*this, dialog};
    focusFirstOf(dialog);
    services_.modal->runModal(dialog);
    if (isLoaded(dialog) && dialog.Visible()) dialog.Hide();
    if (before && !ended_ && isLoaded(before->form()) && focused_ != before && before->isShown() &&
        before->isUsable() && (modal_.size() <= 1 || &before->form() == modal_[modal_.size() - 2]))
        moveFocus(before);
}

bool App::focusControl(Control& c) {
    if (ended_ || !isLoaded(c.form())) return false;
    if (!c.canFocus() || !c.isShown() || !c.isUsable()) return false;
    Form& f = c.form();
    if (!modal_.empty() && modal_.back() != &f) return false;
    if (f.kind() == FormKind::MdiChild && activeChild_ != &f) {
        activate(f, false);
        if (!isLoaded(f) || !c.isShown() || !c.isUsable()) return false;
    }
    moveFocus(&c);
    return true;
}

void App::focusFirstOf(Form& f) {
    Control* target = nullptr;
    Control* last = f.activeControl_;
    if (last && last->canFocus() && last->isShown() && last->isUsable()) target = last;
    if (!target)
        for (Control* c : f.tabOrder())
            if (c->TabStop() && c->isShown() && c->isUsable()) {
                target = c;
                break;
            }
    if (target) moveFocus(target);
}

void App::moveFocus(Control* c) {
    if (c == focused_) {
        if (c) c->form().activeControl_ = c;
        return;
    }
    Control* old = focused_;
    focused_ = c;
    each([&](AppObserver& o) { o.focusChanged(c); });
    if (!c) return;
    c->form().activeControl_ = c;
    EventScope scope(*this);
    // LostFocus only for a move inside one window.
    if (old && &old->form() == &c->form()) old->raise(old->onLostFocus);
    if (focused_ != c || !isLoaded(c->form())) return;
    if (!c->isShown() || !c->isUsable()) {
        // The LostFocus handler disabled or hid the control: it cannot hold the focus.
        focused_ = nullptr;
        each([&](AppObserver& o) { o.focusChanged(nullptr); });
        return;
    }
    c->focusGained();
    c->raise(c->onGotFocus);
}

void App::addObserver(AppObserver* o) {
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void App::removeObserver(AppObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// ------------------------------------------------------------------------------ accessors
didu::MDIForm1& App::MDIForm1() { return form<didu::MDIForm1>(); }
didu::Form3& App::Form3() { return form<didu::Form3>(); }
didu::Form4& App::Form4() { return form<didu::Form4>(); }
didu::Form7& App::Form7() { return form<didu::Form7>(); }
didu::Form10& App::Form10() { return form<didu::Form10>(); }
didu::Form13& App::Form13() { return form<didu::Form13>(); }
didu::Form14& App::Form14() { return form<didu::Form14>(); }
didu::Form19& App::Form19() { return form<didu::Form19>(); }
didu::Form21& App::Form21() { return form<didu::Form21>(); }
didu::Form25& App::Form25() { return form<didu::Form25>(); }
didu::Form26& App::Form26() { return form<didu::Form26>(); }

}  // namespace didu
