#pragma once
// The widgets of one window: built from its controls in creation order, kept in step with
// every property change the window reports.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QWidget>

#include <map>
#include <vector>

#include "gui/bound_widgets.h"
#include "ui/form.h"
#include "ui/observers.h"

namespace didu::gui {

class FrontEnd;

class FormView : public FormObserver {
public:
    FormView(FrontEnd& fe, Form& form);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Form* form() const { return form_; }
    // QMdiSubWindow, QDialog or the main window.
    QWidget* window() const { return window_; }
    QWidget* client() const { return client_; }
    QWidget* widgetFor(const Control& c) const;
    QAction* actionFor(const MenuItem& m) const;
    QMenu* menuFor(const MenuItem& m) const;
    QToolBar* toolBar() const { return toolbar_; }
    QAction* toolbarAction(int index) const;
    // The window's menu bar entries, in order.
    const std::vector<QAction*>& menuBarActions() const { return topActions_; }

    // Shows or hides the window as the core says.
    void showWindow();
    void hideWindow();

    void formChanged(Form& form, Prop prop) override;
    void controlChanged(Form& form, Control& control, Prop prop) override;
    void menuChanged(Form& form, MenuItem& item, Prop prop) override;
    void surfaceChanged(Form& form) override;
    void formDestroying(Form& form) override;

private:
    void buildWindow();
    void buildControls();
    void buildMenus();
    void buildToolbar(Toolbar& bar);
    QWidget* parentFor(const Control& c) const;
    void applyGeometry();
    void applyAll(Control& c);
    void apply(Control& c, Prop p);
    void applyMenu(MenuItem& m);
    void applyToolbar();
    void applyTabOrder();
    void keepFocusOffOthers(QWidget* changed, QWidget* hadFocus);
    void release();

    FrontEnd& fe_;
    Form* form_;
    QPointer<QWidget> window_;
    QPointer<SurfaceWidget> client_;
    std::map<const Control*, QPointer<QWidget>> widgets_;
    std::vector<Binding*> bindings_;
    std::map<const MenuItem*, QPointer<QAction>> actions_;
    std::map<const MenuItem*, QPointer<QMenu>> menus_;
    std::vector<QAction*> topActions_;
    QPointer<QToolBar> toolbar_;
    Toolbar* toolbarControl_ = nullptr;
    std::vector<QPointer<QAction>> toolbarActions_;
    bool placed_ = false;
};

}  // namespace didu::gui
