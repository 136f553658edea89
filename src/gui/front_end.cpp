/*
 * Joins one Desktop to Qt: it supplies the services the core calls, observes the core and keeps
 * one FormView for each form. The core decides what is active and focused. A user's click or Tab
 * is first reported to it, then syncActiveChild() and syncFocus() set the widgets to what it
 * answered, under a Sync so that the resulting signals are not reported back. Modal dialogs run in
 * nested event loops listed in loops_, which end when their form is hidden or unloaded or the
 * program ends.
 */
#include "gui/front_end.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "gui/bound_widgets.h"
#include "gui/form_view.h"

namespace didu::gui {

// The lambdas ask for the parent at each use, so a message box opened from a modal dialog lies
// over that dialog, and main_ need not exist yet when they are made.
FrontEnd::FrontEnd(Desktop& desktop)
    : desktop_(desktop),
      messageBox_([this] { return dialogParent(); }),
      files_([this] { return dialogParent(); }),
      printer_(std::make_unique<QtPrinter>()) {
    printDialog_ = std::make_unique<QtPrintDialogService>(*printer_, [this] { return dialogParent(); });
    main_ = std::make_unique<MainWindow>(*this);
    mdi_ = new QMdiArea(main_.get());
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main_->setCentralWidget(mdi_);
    menuBar_ = main_->menuBar();
    // The user clicked into a child window (its frame or title bar).
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // Qt also sends this signal with null when no child window is active any more; that is not
        // a choice of the user.
        if (syncing() || desktop_.ended() || !sub) return;
        auto* child = dynamic_cast<ChildWindow*>(sub);
        if (!child || !child->form || child->form == desktop_.activeChild()) return;
        child->form->userActivate();
        syncActiveChild();
    });

    Services s;
    s.messageBox = &messageBox_;
    s.modal = this;
    s.files = &files_;
    s.printDialog = printDialog_.get();
    s.printer = printer_.get();
    s.beeper = &beeper_;
    desktop_.setServices(s);
    desktop_.addObserver(this);
    // Forms that were loaded before this object began to observe get their views here.
    for (Form* f : desktop_.forms()) formCreated(*f);
}

// Works on a copy with views_ already empty, so lookups made during the deletion find no view that
// is half gone. The main window is still alive at this point, as FormView::release() needs its
// menu bar.
FrontEnd::~FrontEnd() {
    desktop_.removeObserver(this);
    auto views = views_;
    views_.clear();
    for (auto& [f, v] : views) delete v;
}

MainWindow* FrontEnd::mainWindow() const { return main_.get(); }
QMdiArea* FrontEnd::mdiArea() const { return mdi_; }
QMenuBar* FrontEnd::menuBar() const { return menuBar_; }

QWidget* FrontEnd::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return main_.get();
}

FormView* FrontEnd::viewOf(const Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second;
}

QWidget* FrontEnd::widgetFor(const Control& c) const {
    FormView* v = viewOf(c.form());
    return v ? v->widgetFor(c) : nullptr;
}

QWidget* FrontEnd::windowFor(const Form& f) const {
    FormView* v = viewOf(f);
    return v ? v->window() : nullptr;
}

QWidget* FrontEnd::clientFor(const Form& f) const {
    FormView* v = viewOf(f);
    return v ? v->client() : nullptr;
}

QAction* FrontEnd::actionFor(const MenuItem& m) const {
    FormView* v = viewOf(m.form());
    return v ? v->actionFor(m) : nullptr;
}

QMenu* FrontEnd::menuFor(const MenuItem& m) const {
    FormView* v = viewOf(m.form());
    return v ? v->menuFor(m) : nullptr;
}

QToolBar* FrontEnd::toolBarFor(const Toolbar& bar) const {
    FormView* v = viewOf(bar.form());
    return v ? v->toolBar() : nullptr;
}

QAction* FrontEnd::toolbarAction(const Toolbar& bar, int index) const {
    FormView* v = viewOf(bar.form());
    return v ? v->toolbarAction(index) : nullptr;
}

// Searches by view and takes the entry out before deleting, so the map never holds a dangling
// pointer.
void FrontEnd::viewDestroyed(FormView* view) {
    for (auto it = views_.begin(); it != views_.end(); ++it)
        if (it->second == view) {
            views_.erase(it);
            break;
        }
    delete view;
}

// ------------------------------------------------------------------------------ syncing
void FrontEnd::syncActiveChild() {
    Sync sync(*this);
    Form* active = desktop_.activeChild();
    FormView* v = active ? viewOf(*active) : nullptr;
    auto* sub = v ? dynamic_cast<QMdiSubWindow*>(v->window()) : nullptr;
    // An active child whose window is still hidden is left alone; formShown() calls this again
    // after showing it. Qt's active window is cleared only when the core has none.
    if (sub && sub->isVisible()) {
        if (mdi_->activeSubWindow() != sub) mdi_->setActiveSubWindow(sub);
    } else if (!active) {
        mdi_->setActiveSubWindow(nullptr);
    }
}

void FrontEnd::syncFocus() {
    Control* c = desktop_.focusedControl();
    if (!c) return;
    QWidget* w = widgetFor(*c);
    if (!w || !w->isVisible()) return;
    Sync sync(*this);
    // A widget whose focus proxy has the focus counts as focused itself.
    if (QApplication::focusWidget() != w && w->focusProxy() != QApplication::focusWidget()) w->setFocus(Qt::OtherFocusReason);
}

void FrontEnd::widgetFocused(Control& control, Qt::FocusReason reason) {
    Control* held = desktop_.focusedControl();
    if (held == &control) return;
    const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::ShortcutFocusReason;
    // Qt also moves the focus by itself, for example when a window is activated. If the core's
    // control can still hold it, the focus is put back, but queued, so that it does not change
    // again inside the running focus event.
    if (!byUser && held && desktop_.isLoaded(held->form()) && held->isShown() && held->isUsable() &&
        widgetFor(*held)) {
        QMetaObject::invokeMethod(this, [this] { syncFocus(); }, Qt::QueuedConnection);
        return;
    }
    {
        Desktop::EventScope scope(desktop_);
        control.userFocus();
    }
    syncActiveChild();
    // Refused (behind a modal dialog, say): the focus goes back where the core has it.
    if (desktop_.focusedControl() != &control) syncFocus();
}

// ------------------------------------------------------------------------------ observing
void FrontEnd::formCreated(Form& form) {
    if (viewOf(form)) return;
    views_[&form] = new FormView(*this, form);
    if (form.Visible()) formShown(form);
}

void FrontEnd::formShown(Form& form) {
    FormView* v = viewOf(form);
    if (!v) return;
    v->showWindow();
    if (form.kind() == FormKind::MainWindow) menuBarChanged(form);
    syncActiveChild();
}

void FrontEnd::formHidden(Form& form) {
    if (FormView* v = viewOf(form)) v->hideWindow();
    quitModalLoops(&form);
}

void FrontEnd::formUnloaded(Form& form) {
    if (FormView* v = viewOf(form)) v->hideWindow();
    quitModalLoops(&form);
}

void FrontEnd::activeChildChanged(Form*) { syncActiveChild(); }

void FrontEnd::menuBarChanged(Form& owner) {
    FormView* v = viewOf(owner);
    if (!v || !menuBar_) return;
    Sync sync(*this);
    // actions() returns a copy of the list, so removing while walking it is sound. The actions
    // stay with their views and can be put back later.
    for (QAction* a : menuBar_->actions()) menuBar_->removeAction(a);
    for (QAction* a : v->menuBarActions()) menuBar_->addAction(a);
}

void FrontEnd::focusChanged(Control*) { syncFocus(); }

void FrontEnd::modalStarted(Form&) {}
void FrontEnd::modalEnded(Form&) {}

void FrontEnd::programEnded() {
    quitModalLoops(nullptr);
    Sync sync(*this);
    for (auto& [f, v] : views_)
        if (v->window() && v->window() != main_.get()) v->window()->hide();
    main_->hide();
    emit ended();
}

// ------------------------------------------------------------------------------ modal runs
void FrontEnd::runModal(Form& dialog) {
    // A dialog that is already hidden or unloaded would never report its end, and the loop would
    // have nothing to quit it.
    if (!desktop_.isLoaded(dialog) || !dialog.Visible() || desktop_.ended()) return;
    QEventLoop loop;
    loops_.push_back({&dialog, &loop});
    loop.exec(QEventLoop::DialogExec);
    // Searched for again by address, because nested runs may have changed the vector meanwhile.
    // The entry must go before the return, as it points to a loop on this stack frame.
    for (auto it = loops_.begin(); it != loops_.end(); ++it)
        if (it->loop == &loop) {
            loops_.erase(it);
            break;
        }
}

// Null ends all runs. quit() only marks a loop to stop; each runModal() returns once control is
// back in its own loop, the innermost first.
void FrontEnd::quitModalLoops(const Form* onlyFor) {
    for (auto& l : loops_)
        if (!onlyFor || l.dialog == onlyFor) l.loop->quit();
}

}  // namespace didu::gui
