#pragma once
// The Qt front end of the core: one FrontEnd per Desktop builds real widgets for every
// window the core creates, forwards what the user does to the controls, follows every
// property change, and provides the services (message boxes, modal runs, file and print
// dialogs, printer, beep). It follows the control layer only and knows no particular
// window; no window has Qt code of its own.
//
//   didu::App app;
//   didu::gui::FrontEnd ui(app.desktop());   // before start(): it sees the main window being created
//   app.start();
#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

#include "ui/desktop.h"
#include "gui/qt_services.h"
#include "ui/observers.h"
#include "ui/services.h"

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace didu::gui {

class FormView;
class MainWindow;

class FrontEnd : public QObject, public DesktopObserver, public ModalRunner {
    Q_OBJECT
public:
    explicit FrontEnd(Desktop& desktop);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    Desktop& desktop() { return desktop_; }
    MainWindow* mainWindow() const;
    QMdiArea* mdiArea() const;
    // The top-level widget that dialogs and message boxes are placed over.
    QWidget* dialogParent() const;

    // --- the widgets of the core's objects (nullptr when there is none) ---
    QWidget* widgetFor(const Control& control) const;
    // QMdiSubWindow of a child, QDialog of a dialog, the QMainWindow of the main window.
    QWidget* windowFor(const Form& form) const;
    // The widget that holds the window's controls and paints its drawing.
    QWidget* clientFor(const Form& form) const;
    QAction* actionFor(const MenuItem& item) const;
    QMenu* menuFor(const MenuItem& item) const;
    QToolBar* toolBarFor(const Toolbar& bar) const;
    // The action of toolbar button index (1-based; a separator's too).
    QAction* toolbarAction(const Toolbar& bar, int index) const;
    QMenuBar* menuBar() const;

    QtBeeper& beeper() { return beeper_; }
    QtPrinter& printer() { return *printer_; }

    // While the front end writes the core's state into widgets, the widgets' own signals
    // must not go back to the core.
    bool syncing() const { return syncing_ > 0; }
    class Sync {
    public:
        explicit Sync(FrontEnd& fe) : fe_(fe) { ++fe_.syncing_; }
        ~Sync() { --fe_.syncing_; }
        Sync(const Sync&) = delete;
        Sync& operator=(const Sync&) = delete;

    private:
        FrontEnd& fe_;
    };

    // Puts the Qt focus and the active child where the core has them.
    void syncFocus();
    void syncActiveChild();
    // A widget received the keyboard focus. The user's moves (mouse, Tab, an access key)
    // reach the control; one that the core refused goes back to where the core has the
    // focus. Qt's own moves (a window activated again putting back the focus it remembers,
    // a child window restoring its last one) give way to the core's focus while that is on
    // a control that can hold it.
    void widgetFocused(Control& control, Qt::FocusReason reason);

    // --- DesktopObserver ---
    void formCreated(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void formUnloaded(Form& form) override;
    void activeChildChanged(Form* child) override;
    void menuBarChanged(Form& owner) override;
    void focusChanged(Control* control) override;
    void modalStarted(Form& dialog) override;
    void modalEnded(Form& dialog) override;
    void programEnded() override;

    // --- ModalRunner ---
    void runModal(Form& dialog) override;

    // A view has gone with its window.
    void viewDestroyed(FormView* view);

signals:
    // The program ended (Exit, or closing the main window answered Yes).
    void ended();

private:
    FormView* viewOf(const Form& form) const;
    FormView* viewOfControl(const Control& control) const;
    void quitModalLoops(const Form* onlyFor);

    Desktop& desktop_;
    std::unique_ptr<MainWindow> main_;
    QMdiArea* mdi_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<const Form*, FormView*> views_;
    QtMessageBoxService messageBox_;
    QtFileDialogService files_;
    std::unique_ptr<QtPrinter> printer_;
    std::unique_ptr<QtPrintDialogService> printDialog_;
    QtBeeper beeper_;
    struct ModalLoop {
        const Form* dialog;
        QEventLoop* loop;
    };
    std::vector<ModalLoop> loops_;
    int syncing_ = 0;
};

}  // namespace didu::gui
