/*
 * Drives windows, controls and menus the way a user would. Before a user* entry point is called,
 * requireWindow or requireInput checks that the target can take input and throws UserActionError
 * if not. Typed text goes from type through keys to key, which looks up the focused control anew
 * for every character; edits of a box end in replaceSelection. Event handlers run in between and
 * may hide, disable or unload things, so state is tested again after them, and an EventScope is
 * held where an object is still used after its window may have gone.
 */
#include "ui/user_actions.h"

#include <algorithm>

#include "ui/desktop.h"
#include "ui/utf8.h"

namespace didu {

namespace {

// Works byte by byte, which UTF-8 allows because no byte of a multi-byte character is below 0x80.
// Nothing is put in place of a break: "a\r\nb" becomes "ab".
std::string withoutLineBreaks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// The text of the box with its selection replaced by insert; the caret after it.
void replaceSelection(EditControl& box, const std::string& insert, bool fromKeyPress) {
    // Selections count characters but substr counts bytes, so both ends are converted first. With
    // text "あb", SelStart 1, SelLength 1 and insert "c", a is 3 and b is 4, the new text is "あc"
    // and the caret lands at 1 + 1 = 2.
    const std::string& t = box.Text();
    std::size_t a = utf8::offset(t, box.SelStart());
    std::size_t b = utf8::offset(t, box.SelStart() + box.SelLength());
    std::string next = t.substr(0, a) + insert + t.substr(b);
    int caret = box.SelStart() + utf8::length(insert);
    box.userEdit(std::move(next), caret, 0, fromKeyPress);
}

}  // namespace

UserActions::UserActions(Desktop& desktop) : desktop_(desktop) {}

HeadlessServices& UserActions::script() { return desktop_.headless(); }

// Tests run from the widest cause to the narrowest, so the message names the first obstacle:
// program ended, window unloaded, hidden, disabled, then blocked by another dialog. A modal dialog
// does not block itself.
void UserActions::requireWindow(const Form& f, const char* what) const {
    std::string w = what;
    if (desktop_.ended()) throw UserActionError(w + ": the program has ended");
    if (!desktop_.isLoaded(f)) throw UserActionError(w + ": window " + f.name() + " is not loaded");
    if (!f.Visible()) throw UserActionError(w + ": window " + f.name() + " is not shown");
    if (!f.Enabled()) throw UserActionError(w + ": window " + f.name() + " is disabled");
    Form* modal = desktop_.modalDialog();
    if (modal && modal != &f)
        throw UserActionError(w + ": window " + f.name() + " takes no input while " + modal->name() + " is shown");
}

// The window is checked before the control, so a control on a blocked window is reported as a
// window problem.
void UserActions::requireInput(const Control& c, const char* what) const {
    requireWindow(c.form(), what);
    std::string w = std::string(what) + " " + c.form().name() + "." + c.name();
    if (!c.isShown()) throw UserActionError(w + ": the control is hidden");
    if (!c.isUsable()) throw UserActionError(w + ": the control is disabled");
}

void UserActions::focus(Control& control) {
    requireInput(control, "focus");
    if (!control.canFocus()) throw UserActionError("focus " + control.name() + ": this kind takes no focus");
    control.userFocus();
}

void UserActions::type(Control& control, std::string_view text) {
    // Focusing can run handlers that unload the window; the scope spans both the focus move and
    // the keys.
    Desktop::EventScope scope(desktop_);
    focus(control);
    // The keys go to whatever holds the focus now, which need not be control if a handler moved it
    // on.
    keys(text);
}

void UserActions::keys(std::string_view text) {
    while (!text.empty()) {
        std::size_t n = 0;
        char32_t cp = utf8::decodeFirst(text, n);
        // For non-empty text decodeFirst consumes at least one byte, even a malformed one, so the
        // loop always advances.
        if (n == 0) break;
        text.remove_prefix(n);
        key(static_cast<int>(cp));
    }
}

void UserActions::key(int k) {
    // Looked up for each key, because an earlier one may have moved the focus: in "30\r5" the "5"
    // goes to wherever Enter led.
    Control* c = desktop_.focusedControl();
    if (!c) throw UserActionError("key press: no control has the focus");
    requireInput(*c, "key press in");
    Form& form = c->form();
    if (k == 9) {  // Tab: the next stop of the window's tab order, no KeyPress
        const auto order = form.tabOrder();
        auto at = std::find(order.begin(), order.end(), c);
        // Starts one past the current control and wraps round: from index 2 of 3 the first
        // candidate is (2 + 1) % 3 = 0. The last step, i == size, returns to the control itself,
        // which then simply keeps the focus. An empty order skips the loop, so the modulo never
        // divides by zero.
        for (std::size_t i = 1; i <= order.size(); ++i) {
            Control* next = order[(static_cast<std::size_t>(at - order.begin()) + i) % order.size()];
            if (next->TabStop() && next->isShown() && next->isUsable()) {
                if (next != c) next->userFocus();
                return;
            }
        }
        return;
    }
    if (auto* box = dynamic_cast<EditControl*>(c)) {
        Desktop::EventScope scope(desktop_);
        // The KeyPress handler may swallow the key (0) or put another in its place, so everything
        // below switches on applied, not k. It may also unload the window or end the program, in
        // which case the box must not be edited.
        int applied = box->userKeyPress(k);
        if (applied == 0 || !desktop_.isLoaded(form) || desktop_.ended()) return;
        // A drop-down list is never edited by keys, even when it is not locked; its text comes
        // from its entries.
        bool editable = !box->Locked() && !(box->kind() == ControlKind::ComboBox &&
                                            static_cast<ComboBox*>(box)->Style() == ComboStyle::DropDownList);
        switch (applied) {
            case 13:  // Enter: a single-line box takes no line break
                return;
            case 8: {  // Backspace
                if (!editable) return;
                // Without a selection, the character before the caret is selected and then
                // removed: "abc" with the caret at 2 selects "b" and leaves "ac" with the caret at
                // 1. At position 0 there is nothing to remove.
                if (box->SelLength() == 0) {
                    if (box->SelStart() == 0) return;
                    box->userSelect(box->SelStart() - 1, 1);
                }
                replaceSelection(*box, {}, true);
                return;
            }
            // Copying changes no text, so it is allowed in a locked box too.
            case 3:  // Ctrl+C
                desktop_.clipboard = box->SelText();
                return;
            case 22:  // Ctrl+V
                if (editable) replaceSelection(*box, withoutLineBreaks(desktop_.clipboard), true);
                return;
            case 24:  // Ctrl+X
                if (!editable || box->SelLength() == 0) return;
                desktop_.clipboard = box->SelText();
                replaceSelection(*box, {}, true);
                return;
            default:
                // Control codes without a case of their own have had their KeyPress but insert
                // nothing.
                if (applied < 32 || !editable) return;
                replaceSelection(*box, utf8::encode(static_cast<char32_t>(applied)), true);
                return;
        }
    }
    // Controls other than boxes get here. Enter and Space both press a button, while only Space
    // clicks a check box or option button.
    if ((k == 13 || k == 32) && c->kind() == ControlKind::CommandButton) {
        c->userClick();
        return;
    }
    if (k == 32 && (c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::OptionButton)) c->userClick();
}

void UserActions::pressDelete() {
    auto* box = dynamic_cast<EditControl*>(desktop_.focusedControl());
    if (!box) throw UserActionError("Delete: no box has the focus");
    requireInput(*box, "Delete in");
    if (box->Locked()) return;
    // Mirrors Backspace but takes the character after the caret, so the caret stays put: "abc"
    // with the caret at 1 becomes "ac", caret still 1. At the end of the text nothing happens.
    if (box->SelLength() == 0) {
        if (box->SelStart() >= utf8::length(box->Text())) return;
        box->userSelect(box->SelStart(), 1);
    }
    replaceSelection(*box, {}, false);
}

void UserActions::select(EditControl& box, int selStart, int selLength) {
    requireInput(box, "select in");
    box.userSelect(selStart, selLength);
}

// Whether the box still takes the edit after the focus moved to it (its GotFocus, or the
// LostFocus of the box left behind, may have hidden, disabled or unloaded it).
bool UserActions::stillTakesInput(const EditControl& box) const {
    return !desktop_.ended() && desktop_.isLoaded(box.form()) && box.isShown() && box.isUsable();
}

void UserActions::paste(EditControl& box, std::string_view text) {
    Desktop::EventScope scope(desktop_);  // the box outlives an unload by the focus move
    focus(box);
    // Set before the box is tested again, so the clipboard holds the full text, line breaks
    // included, even if the box turns out to be locked.
    desktop_.clipboard = std::string(text);
    if (!stillTakesInput(box) || box.Locked()) return;
    replaceSelection(box, withoutLineBreaks(text), false);
}

void UserActions::cut(EditControl& box) {
    Desktop::EventScope scope(desktop_);
    focus(box);
    if (!stillTakesInput(box) || box.Locked() || box.SelLength() == 0) return;
    // The selected text must be read before the replacement removes it. With an empty selection
    // the method has already returned and the clipboard keeps its content.
    desktop_.clipboard = box.SelText();
    replaceSelection(box, {}, false);
}

void UserActions::click(Control& control) {
    requireInput(control, "click");
    if (control.kind() == ControlKind::Toolbar) throw UserActionError("click a toolbar through clickToolbar");
    control.userClick();
}

void UserActions::doubleClick(Control& control) {
    requireInput(control, "double click");
    control.userDblClick();
}

void UserActions::pick(ComboBox& list, int index) {
    requireInput(list, "pick in");
    // Entries count from 0 here, whereas toolbar buttons count from 1.
    if (index < 0 || index >= list.ListCount())
        throw UserActionError("pick in " + list.name() + ": no entry " + std::to_string(index));
    list.userPick(index);
}

void UserActions::scroll(ScrollBar& bar, int value) {
    requireInput(bar, "scroll");
    bar.userScroll(value);
}

void UserActions::openMenu(MenuItem& menu) {
    requireWindow(menu.form(), "open menu");
    // A loaded, visible window is not enough: its menu bar must also be the one the desktop
    // currently shows.
    if (desktop_.menuBarOwner() != &menu.form())
        throw UserActionError("open menu " + menu.name() + ": its menu bar is not on show");
    if (!menu.isReachable()) throw UserActionError("open menu " + menu.name() + ": disabled or hidden");
    menu.userClick();
}

void UserActions::chooseMenu(MenuItem& item) {
    Desktop::EventScope scope(desktop_);  // the item outlives an unload by the opening of its menu
    std::vector<MenuItem*> chain;
    // Inserting at the front puts the outermost menu first: for an item in B inside A the chain is
    // A, B, the order in which a user opens them.
    for (MenuItem* p = item.parent(); p; p = p->parent()) chain.insert(chain.begin(), p);
    for (MenuItem* p : chain) openMenu(*p);
    // Checked only after the menus are open, because their Click handlers may enable or disable
    // the item, or close its window.
    requireWindow(item.form(), "choose menu item");
    if (desktop_.menuBarOwner() != &item.form())
        throw UserActionError("choose " + item.name() + ": its menu bar is not on show");
    if (!item.isReachable()) throw UserActionError("choose " + item.name() + ": disabled or hidden");
    item.userClick();
}

void UserActions::clickToolbar(Toolbar& bar, int index) {
    requireInput(bar, "toolbar click");
    if (index < 1 || index > bar.ButtonCount())
        throw UserActionError("toolbar click: no button " + std::to_string(index));
    const ToolbarButton& b = bar.Buttons(index);
    // A button has its own visible and enabled state, separate from that of the bar checked above.
    if (!b.Visible || !b.Enabled)
        throw UserActionError("toolbar button " + std::to_string(index) + " is disabled or hidden");
    bar.userButtonClick(index);
}

void UserActions::close(Form& form) {
    requireWindow(form, "close");
    if (!form.ControlBox) throw UserActionError("close " + form.name() + ": the window has no close box");
    form.userClose();
}

void UserActions::activate(Form& form) {
    requireWindow(form, "activate");
    if (form.kind() != FormKind::MdiChild) throw UserActionError("activate " + form.name() + ": not a child window");
    form.userActivate();
}

}  // namespace didu
