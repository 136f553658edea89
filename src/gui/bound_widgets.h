#pragma once
// The real widgets of the controls. Each one forwards what the user does to its control
// through the control's user entry points, inside one event scope, and never changes its
// own state where the core decides (option and check state, list choice, text): the core
// changes the control, and the binder writes the change back into the widget.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <functional>

#include "ui/control.h"
#include "ui/form.h"

namespace didu::gui {

class FrontEnd;

// What every bound widget knows: the front end and its control (nullptr once the control's
// window has been freed).
struct Binding {
    FrontEnd* frontEnd = nullptr;
    Control* control = nullptr;
    bool live() const;
    // The control's window is still loaded (a handler may have unloaded it).
    bool loaded() const;
    // The widget received the keyboard focus (from the user, or from Qt: see
    // FrontEnd::widgetFocused).
    void userFocused(Qt::FocusReason reason);
};

// The KeyAscii of a key event: a character's code point, 8 Backspace, 13 Enter,
// 1..26 Ctrl+letter; 0 for keys that raise no KeyPress (Delete, arrows, Escape, Alt+key, ...).
int keyAsciiOf(const QKeyEvent& e);

// The edit box of a TextBox, and the edit part of an editable ComboBox.
class BoundLineEdit : public QLineEdit {
public:
    BoundLineEdit(Binding b, QWidget* parent);
    Binding binding;
    EditControl* box() const { return static_cast<EditControl*>(binding.control); }
    // Writes the control's text and selection into the widget.
    void syncFromCore();
    // A key as the box receives it: KeyPress first, then the edit (also from the combo box).
    void handleKey(QKeyEvent* e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // A box whose input method is off tells the platform so (Qt 6 asks the box, and a line
    // edit would say yes whatever its WA_InputMethodEnabled).
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // Runs Qt's own handling, then tells the control what changed: an edit (with or without
    // a KeyPress before it) or a new selection.
    template <class Fn>
    void editByQt(bool fromKeyPress, Fn&& qtHandling);
    bool isTextBox() const;
    bool afterDoubleClick_ = false;
    // Inside editByQt, which reports the edit itself.
    bool inQtEdit_ = false;
};

class BoundButton : public QPushButton {
public:
    BoundButton(Binding b, QWidget* parent);
    Binding binding;

protected:
    // Enter presses a focused button, also outside dialogs.
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

class BoundRadio : public QRadioButton {
public:
    BoundRadio(Binding b, QWidget* parent);
    Binding binding;

protected:
    // The core chooses: a click does not change the state by itself.
    void nextCheckState() override {}
    void focusInEvent(QFocusEvent* e) override;
    // The arrow keys move to the next (Down, Right) or previous (Up, Left) option of the
    // group that can take the focus, round the group, and choose it.
    void keyPressEvent(QKeyEvent* e) override;
};

class BoundCheck : public QCheckBox {
public:
    BoundCheck(Binding b, QWidget* parent);
    Binding binding;
    // The caption; a box tall enough for two lines wraps a caption wider than itself, as the
    // legacy platform's check boxes do.
    void setCaption(const QString& caption);

protected:
    void nextCheckState() override {}
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void wrapCaption();
    QString caption_;
};

class BoundCombo : public QComboBox {
public:
    BoundCombo(Binding b, QWidget* parent);
    Binding binding;
    ComboBox* combo() const { return static_cast<ComboBox*>(binding.control); }
    BoundLineEdit* edit() const { return edit_; }
    // List, choice and text from the control.
    void syncFromCore();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // The wheel turns the list only while the box has the focus; elsewhere it scrolls the
    // window under it and never changes a choice behind the user's back.
    void wheelEvent(QWheelEvent* e) override;

private:
    BoundLineEdit* edit_ = nullptr;
};

class BoundScrollBar : public QScrollBar {
public:
    BoundScrollBar(Binding b, Qt::Orientation o, QWidget* parent);
    Binding binding;

protected:
    // The arrow keys move a horizontal bar's thumb the way they point.
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// A label; clicks and double clicks reach the control.
class BoundLabel : public QLabel {
public:
    BoundLabel(Binding b, QWidget* parent);
    Binding binding;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool afterDoubleClick_ = false;
};

// A Line control: a widget over the bounding box of its ends.
class LineWidget : public QWidget {
public:
    LineWidget(Binding b, QWidget* parent);
    Binding binding;
    void syncFromCore();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
};

// A surface that repaints a kept drawing: the client area of a window, or a picture box.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(DrawingSurface* surface, QWidget* parent);
    // The drawing is gone with its window.
    void detach() { surface_ = nullptr; }
    int border = 0;
    // Runs with the new size each time the widget is resized (a child window's client area).
    std::function<void(QSize)> onResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    DrawingSurface* surface_;
};

class BoundPicture : public SurfaceWidget {
public:
    BoundPicture(Binding b, QWidget* parent);
    Binding binding;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The wheel over a picture scrolls the window's scroll bar (the horizontal one with Shift
    // or a sideways wheel), as the user moving it would; a window without one lets it pass.
    void wheelEvent(QWheelEvent* e) override;
};

// The frame of a window: the close box asks the core, which decides.
class ChildWindow : public QMdiSubWindow {
public:
    ChildWindow(FrontEnd& fe, Form& form);
    Form* form = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FrontEnd& fe_;
};

class DialogWindow : public QDialog {
public:
    DialogWindow(FrontEnd& fe, Form& form, QWidget* parent);
    Form* form = nullptr;
    // Qt's own Escape handling closes nothing; see keyPressEvent.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Escape presses the dialog's キャンセル (the button its close box presses), when it can
    // be pressed; a dialog without one stays as it is.
    void keyPressEvent(QKeyEvent* e) override;

private:
    FrontEnd& fe_;
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(FrontEnd& fe);
    Form* form = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    FrontEnd& fe_;
};

}  // namespace didu::gui
