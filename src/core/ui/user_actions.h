#pragma once
// The user, for tests: every action goes through the same entry points (Control::user*,
// Form::user*, MenuItem::userClick, Toolbar::userButtonClick) that the Qt widgets call,
// after checking what a real user could do: the control must be shown and usable, and
// while a modal dialog is up only that dialog takes input. An impossible action throws
// UserActionError, which fails the test.
//
//   UserActions ui(app.desktop());
//   ui.type(app.Form3().Text8, "30\r");   // focus, then the keys; Enter may move the focus
//   ui.click(app.Form3().cmd3);
//   ui.chooseMenu(app.MDIForm1().Men_FCls); // opens ﾌｧｲﾙ first (its Click runs), then the item
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/headless_services.h"
#include "ui/menu.h"

namespace didu {

class Desktop;

class UserActionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class UserActions {
public:
    explicit UserActions(Desktop& desktop);

    // The headless script of message boxes and dialogs.
    HeadlessServices& script();

    // Focus (tab or click without a Click event: the way a user tabs into a control).
    void focus(Control& control);
    // Focuses the control, then keys() its text.
    void type(Control& control, std::string_view keys);
    // Keys to the control that has the focus: each character is one key press;
    // "\r" Enter, "\b" Backspace, "\x01".."\x1a" Ctrl+A..Ctrl+Z (Ctrl+C copy, Ctrl+V paste,
    // Ctrl+X cut), "\t" Tab (the next tab stop of the window, no KeyPress). In a box, a key
    // that KeyPress does not swallow edits the text; Enter and Space press a focused button.
    void keys(std::string_view keys);
    // The Delete key in the focused box (no KeyPress).
    void pressDelete();
    // Moves the caret/selection of a box (mouse or arrow keys: no event).
    void select(EditControl& box, int selStart, int selLength);
    // Context-menu paste of text into the box at its selection (no KeyPress; CR/LF dropped).
    void paste(EditControl& box, std::string_view text);
    // Context-menu cut of the selection (no KeyPress).
    void cut(EditControl& box);

    void click(Control& control);
    void doubleClick(Control& control);
    // Picks entry index of a list.
    void pick(ComboBox& list, int index);
    void scroll(ScrollBar& bar, int value);

    // Opens the drop-down menu (runs its Click).
    void openMenu(MenuItem& menu);
    // Opens every drop-down menu above the item, then chooses it.
    void chooseMenu(MenuItem& item);
    void clickToolbar(Toolbar& bar, int index);

    // The window's close box.
    void close(Form& form);
    // Clicks into a child window to bring it to the front.
    void activate(Form& form);

private:
    void requireInput(const Control& c, const char* what) const;
    void requireWindow(const Form& f, const char* what) const;
    bool stillTakesInput(const EditControl& box) const;
    void key(int keyAscii);
    Desktop& desktop_;
};

}  // namespace didu
