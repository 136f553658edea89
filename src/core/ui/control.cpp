/*
 * Stores the properties of the window controls and decides which notices and handlers follow a
 * change. A setter usually compares, stores and notifies, and a handler runs last, so it finds the
 * new state in place. User entry points open an EventScope, move the focus where the kind takes
 * it, and then go through the same setters or raise the handler themselves. Handlers may hide a
 * control, unload its window or end the program, so the state is tested again after a focus move
 * and between the halves of a double click.
 */
#include "ui/control.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/utf8.h"

namespace didu {

namespace {
std::string withoutLineBreaks(std::string s) {
    // Working byte by byte is enough for UTF-8, as CR and LF never occur inside a multi-byte
    // character. "a\r\nb" becomes "ab".
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }), s.end());
    return s;
}
}  // namespace

std::string numberedName(std::string_view prefix, int n) {
    char digits[16];
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 suffice. to_chars writes
    // no terminating zero; the end pointer marks the length.
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string name;
    name.reserve(prefix.size() + static_cast<std::size_t>(end - digits));
    name.append(prefix).append(digits, end);
    return name;
}

// ------------------------------------------------------------------------------ Control
Control::Control(Form& form, ControlKind kind, std::string name, Control* container)
    : form_(form), formObservers_(form.observers_), kind_(kind), name_(std::move(name)), container_(container) {
    // Read before registering, so the first control of a form gets 0 and the next one 1.
    tabIndex_ = static_cast<int>(form_.controls().size());
    // The derived part is not built yet at this point: a virtual call made from here would reach
    // only Control's own version.
    form_.addControl(this);
}

// The derived part is already gone here. The form must still be alive, since the control holds
// only a reference to it.
Control::~Control() { form_.removeControl(this); }

Desktop& Control::desktop() const { return form_.desktop(); }

void Control::setBounds(int left, int top, int width, int height) {
    // All four values are compared together, so a move combined with a resize gives one Bounds
    // notice, and a repeat gives none.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Prop::Bounds);
}

void Control::Move(int left, int top) { setBounds(left, top, width_, height_); }

void Control::setVisible(bool v) { change(visible_, v, Prop::Visible); }

void Control::setEnabled(bool e) { change(enabled_, e, Prop::Enabled); }

void Control::setTabIndex(int i) { change(tabIndex_, i, Prop::TabIndex); }

void Control::setFont(const FontInfo& f) { change(font_, f, Prop::Font); }

void Control::setForeColor(Color c) { change(foreColor_, c, Prop::ForeColor); }

void Control::setBackColor(Color c) { change(backColor_, c, Prop::BackColor); }

void Control::setToolTipText(std::string t) { change(toolTip_, std::move(t), Prop::ToolTip); }

bool Control::isShown() const {
    // The answer is worked out by climbing the containers, and only the outermost control asks the
    // form. A visible label in a hidden frame is therefore not shown, though its own Visible stays
    // true.
    if (!visible_) return false;
    if (container_) return container_->isShown();
    return form_.Visible();
}

bool Control::isUsable() const {
    if (!enabled_) return false;
    if (container_) return container_->isUsable();
    return form_.Enabled();
}

bool Control::SetFocus() { return desktop().focusControl(*this); }

bool Control::takesInput() const {
    // The program and the window come first, so the control's own state is asked only while its
    // window is loaded.
    return !desktop().ended() && desktop().isLoaded(form_) && isShown() && isUsable();
}

bool Control::focusForClick() { return desktop().focusControl(*this) && takesInput(); }

void Control::userFocus() {
    Desktop::EventScope scope(desktop());
    (void)desktop().focusControl(*this);
}

void Control::userClick() {
    Desktop::EventScope scope(desktop());
    // A kind that cannot hold the focus, such as a Label, skips this test and goes straight to its
    // handler.
    if (canFocus() && !focusForClick()) return;
    raise(onClick);
}

void Control::userDblClick() {
    // This outer scope spans both halves, so the click and the double click count as one event.
    // userClick is virtual, so a derived kind's own click runs here.
    Desktop::EventScope scope(desktop());
    userClick();
    userSecondClick();
}

void Control::userSecondClick() {
    Desktop::EventScope scope(desktop());
    // The click before this one may have run a handler that disabled or hid the control; the
    // double click is then dropped.
    if (!takesInput()) return;
    raise(onDblClick);
}

void Control::tellObservers(Prop p) {
    observers_.notify(&ControlObserver::controlChanged, *this, p);
    form_.notifyControl(*this, p);
}

// ------------------------------------------------------------------------------ Label, Frame
Label::Label(Form& form, std::string name, std::string caption, Control* container)
    : Control(form, ControlKind::Label, std::move(name), container), caption_(std::move(caption)) {
    setTabStop(false);
}

void Label::setCaption(std::string c) { change(caption_, std::move(c), Prop::Caption); }

void Label::setAlignment(TextAlign a) { change(align_, a, Prop::Alignment); }

void Label::setBorderStyle(int b) { change(border_, b, Prop::BorderStyle); }

// Transparency has no notice of its own; observers hear it as a change of the background.
void Label::setTransparent(bool t) { change(transparent_, t, Prop::BackColor); }

Frame::Frame(Form& form, std::string name, std::string caption, Control* container)
    : Control(form, ControlKind::Frame, std::move(name), container), caption_(std::move(caption)) {
    setTabStop(false);
}

void Frame::setCaption(std::string c) { change(caption_, std::move(c), Prop::Caption); }

void Frame::setBorderStyle(int b) { change(border_, b, Prop::BorderStyle); }

// ------------------------------------------------------------------------------ EditControl
EditControl::EditControl(Form& form, ControlKind kind, std::string name, Control* container)
    : Control(form, kind, std::move(name), container) {}

// Silent means without onChange; observers are still told. The selection is reset before the first
// notice, so an observer reading it never sees positions that belong to the old text.
void EditControl::setTextSilently(std::string t) {
    text_ = std::move(t);
    selStart_ = 0;
    selLength_ = 0;
    notify(Prop::Text);
    notify(Prop::Selection);
}

void EditControl::setText(std::string t) {
    // Setting the same text again also leaves the selection where it was.
    if (t == text_) return;
    setTextSilently(std::move(t));
    raise(onChange);
}

std::string EditControl::SelText() const { return utf8::mid(text_, selStart_, selLength_); }

void EditControl::setSelStart(int s) {
    int len = utf8::length(text_);
    s = std::clamp(s, 0, len);
    // The length is part of the test because setting the same start must still drop a selection.
    // In "abcde" with start 1 and length 3, setting the start to 1 gives length 0; setting it to 9
    // gives start 5.
    if (s == selStart_ && selLength_ == 0) return;
    selStart_ = s;
    selLength_ = 0;
    notify(Prop::Selection);
}

void EditControl::setSelLength(int n) {
    int len = utf8::length(text_);
    // selStart_ stays within the text, so the upper limit is not negative, as clamp needs. In
    // "abcde" with start 3, a length of 10 becomes 2.
    n = std::clamp(n, 0, len - selStart_);
    if (n == selLength_) return;
    selLength_ = n;
    notify(Prop::Selection);
}

void EditControl::selectAll() { userSelect(0, utf8::length(text_)); }

void EditControl::setLocked(bool l) { change(locked_, l, Prop::Locked); }

void EditControl::setIMEMode(ImeMode m) { change(ime_, m, Prop::ImeMode); }

int EditControl::userKeyPress(int keyAscii) {
    Desktop::EventScope scope(desktop());
    // The handler receives this local copy by reference, so it can replace the key, say 97 by 65,
    // or set it to 0.
    if (onKeyPress) onKeyPress(keyAscii);
    return keyAscii;
}

void EditControl::userEdit(std::string newText, int selStart, int selLength, bool fromKeyPress) {
    Desktop::EventScope scope(desktop());
    newText = withoutLineBreaks(std::move(newText));
    // Compared after the line breaks are gone: pasting nothing but a line break is no change and
    // raises nothing, though the selection is still stored and told.
    bool changed = newText != text_;
    text_ = std::move(newText);
    int len = utf8::length(text_);
    // The positions may count characters that were just removed, so they are fitted to the cleaned
    // text. For "ab\r\n" with the caret at 4, the text is "ab" and the caret 2.
    selStart_ = std::clamp(selStart, 0, len);
    selLength_ = std::clamp(selLength, 0, len - selStart_);
    if (changed) notify(Prop::Text);
    notify(Prop::Selection);
    if (changed) {
        // Comes before onChange so that a combo box has already dropped a choice that no longer
        // matches when the handler reads ListIndex.
        afterUserEdit();
        raise(onChange);
        // A Change that unloaded the window or ended the program ends the edit here.
        if (!fromKeyPress && !desktop().ended() && desktop().isLoaded(form())) raise(onUserEdited);
    }
}

void EditControl::userSelect(int selStart, int selLength) {
    int len = utf8::length(text_);
    selStart = std::clamp(selStart, 0, len);
    selLength = std::clamp(selLength, 0, len - selStart);
    // Compared after clamping, so a request beyond the text that ends up at the present selection
    // tells nobody.
    if (selStart == selStart_ && selLength == selLength_) return;
    selStart_ = selStart;
    selLength_ = selLength;
    notify(Prop::Selection);
}

// ------------------------------------------------------------------------------ TextBox
TextBox::TextBox(Form& form, std::string name, Control* container)
    : EditControl(form, ControlKind::TextBox, std::move(name), container) {}

void TextBox::setBorderStyle(int b) { change(border_, b, Prop::BorderStyle); }

void TextBox::setAlignment(TextAlign a) { change(align_, a, Prop::Alignment); }

void TextBox::focusGained() {
    if (SelectAllOnGotFocus) selectAll();
}

void TextBox::userClick() {
    Desktop::EventScope scope(desktop());
    if (!focusForClick()) return;
    // Selecting before onClick lets the handler set another selection that then stands.
    if (SelectAllOnClick) selectAll();
    raise(onClick);
}

void TextBox::userDblClick() {
    Desktop::EventScope scope(desktop());
    userClick();
    userSecondClick();
}

void TextBox::userSecondClick() {
    Desktop::EventScope scope(desktop());
    if (!takesInput()) return;
    int len = utf8::length(Text());
    // With the default start of 10, a text of 14 characters gets its last 4 selected. In one of 6
    // the start becomes 6 and the selection is empty, at the end.
    int start = std::clamp(DblClickStart, 0, len);
    userSelect(start, len - start);
    raise(onDblClick);
}

// ------------------------------------------------------------------------------ ComboBox
ComboBox::ComboBox(Form& form, std::string name, Control* container, ComboStyle style)
    : EditControl(form, ControlKind::ComboBox, std::move(name), container), style_(style) {}

void ComboBox::AddItem(std::string item) {
    list_.push_back(std::move(item));
    notify(Prop::List);
}

// Runs neither onClick nor onChange. The notices for the index and the text go out only if there
// was a choice or a text to drop.
void ComboBox::Clear() {
    list_.clear();
    notify(Prop::List);
    if (listIndex_ != -1) {
        listIndex_ = -1;
        notify(Prop::ListIndex);
    }
    if (!Text().empty()) setTextSilently({});
}

void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= ListCount()) throw std::out_of_range("ListIndex out of range: " + name());
    if (i == listIndex_) return;
    listIndex_ = i;
    // The index is stored first, so an observer told of the text already reads the matching
    // choice. onChange does not run, only onClick below.
    setTextSilently(i >= 0 ? list_[static_cast<std::size_t>(i)] : std::string());
    notify(Prop::ListIndex);
    raise(onClick);
}

void ComboBox::userPick(int i) {
    Desktop::EventScope scope(desktop());
    // A bad index from the user's side is ignored, where setListIndex throws.
    if (i < 0 || i >= ListCount()) return;
    if (!focusForClick()) return;
    // The old index is not compared, so picking the present entry again still runs onClick, unlike
    // setListIndex.
    listIndex_ = i;
    setTextSilently(list_[static_cast<std::size_t>(i)]);
    selectAll();  // a picked entry stands selected in the edit part
    notify(Prop::ListIndex);
    raise(onClick);
}

void ComboBox::userClick() {
    Desktop::EventScope scope(desktop());
    (void)desktop().focusControl(*this);
}

void ComboBox::userDblClick() { userClick(); }

// With "Red" chosen, typing "Redd" sets the index to -1. Typing back to "Red" does not restore it,
// and onClick does not run in either case.
void ComboBox::afterUserEdit() {
    // Typed text leaves the list's choice unless it is exactly the chosen entry.
    if (listIndex_ >= 0 && list_[static_cast<std::size_t>(listIndex_)] != Text()) {
        listIndex_ = -1;
        notify(Prop::ListIndex);
    }
}

// ------------------------------------------------------------------------------ buttons
CommandButton::CommandButton(Form& form, std::string name, std::string caption, Control* container)
    : Control(form, ControlKind::CommandButton, std::move(name), container), caption_(std::move(caption)) {}

void CommandButton::setCaption(std::string c) { change(caption_, std::move(c), Prop::Caption); }

void CommandButton::userClick() {
    Desktop::EventScope scope(desktop());
    // A button that cannot take the focus does not run onClick either.
    if (!focusForClick()) return;
    raise(onClick);
}

OptionButton::OptionButton(Form& form, std::string name, std::string caption, Control* container)
    : Control(form, ControlKind::OptionButton, std::move(name), container), caption_(std::move(caption)) {}

void OptionButton::setCaption(std::string c) { change(caption_, std::move(c), Prop::Caption); }

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> out;
    // Containers are compared by pointer, so the options placed directly on the form share nullptr
    // and make up one group.
    for (Control* c : form().controls())
        if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container())
            out.push_back(static_cast<OptionButton*>(c));
    return out;
}

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    if (v) {
        // The group's members in place, without a list of them (by position: an observer told
        // of one may not keep the window's list as it was).
        const std::vector<Control*>& all = form().controls();
        // The others are cleared before this one is set, so observers may see no option chosen for
        // a moment but not two. If A is chosen and B is set, A's notice comes first, then B's, and
        // only B's onClick runs.
        for (std::size_t i = 0; i < all.size(); ++i) {
            Control* c = all[i];
            if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->notify(Prop::Value);
            }
        }
    }
    value_ = v;
    notify(Prop::Value);
    if (v) raise(onClick);
}

void OptionButton::userClick() {
    Desktop::EventScope scope(desktop());
    if (!focusForClick()) return;
    // A click on the chosen option only moves the focus; the user cannot un-choose it that way.
    if (!value_) setValue(true);
}

CheckBox::CheckBox(Form& form, std::string name, std::string caption, Control* container)
    : Control(form, ControlKind::CheckBox, std::move(name), container), caption_(std::move(caption)) {}

void CheckBox::setCaption(std::string c) { change(caption_, std::move(c), Prop::Caption); }

void CheckBox::setValue(int v) {
    if (v < 0 || v > 2) throw std::out_of_range("CheckBox value out of range: " + name());
    if (v == value_) return;
    value_ = v;
    // onClick follows a change made from code too, so a handler that sets its own box is entered
    // again.
    notify(Prop::Value);
    raise(onClick);
}

void CheckBox::userClick() {
    Desktop::EventScope scope(desktop());
    if (!focusForClick()) return;
    // The new value differs from the old in each case (0 to 1, 1 to 0, 2 to 0), so setValue raises
    // onClick exactly once and it must not be raised here as well.
    setValue(value_ == 0 ? 1 : 0);
}

// ------------------------------------------------------------------------------ Line
LineControl::LineControl(Form& form, std::string name, int x1, int y1, int x2, int y2, Control* container)
    : Control(form, ControlKind::Line, std::move(name), container), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    setTabStop(false);
}

// The ends are kept apart from the bounds; Move and setBounds do not shift them.
void LineControl::setEnds(int x1, int y1, int x2, int y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    notify(Prop::LineEnds);
}

// Style, width and colour share one notice, so an observer has to read all three again.
void LineControl::setBorderStyle(LineStyle s) { change(style_, s, Prop::LineStyle); }

void LineControl::setBorderWidth(int w) { change(width_, w, Prop::LineStyle); }

void LineControl::setBorderColor(Color c) { change(color_, c, Prop::LineStyle); }

// ------------------------------------------------------------------------------ PictureBox
class PictureBox::Forward : public SurfaceObserver {
public:
    explicit Forward(PictureBox& p) : p_(p) {}
    // The drawing operation is not passed on: observers learn only that the surface changed. Being
    // nested in PictureBox gives this class access to the protected notify.
    void surfaceDrawn(const DrawOp&) override { p_.notify(Prop::Surface); }
    void surfaceCleared() override { p_.notify(Prop::Surface); }

private:
    PictureBox& p_;
};

PictureBox::PictureBox(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::PictureBox, std::move(name), container),
      surface_(std::make_unique<DrawingSurface>()),
      forward_(std::make_unique<Forward>(*this)) {
    // The surface gets a plain pointer; the box remains the owner of the forwarder.
    surface_->addObserver(forward_.get());
    setTabStop(false);
}

// Members are destroyed in reverse order, the forwarder before the surface, so it is taken off the
// list while both still exist.
PictureBox::~PictureBox() { surface_->removeObserver(forward_.get()); }

void PictureBox::setBorderStyle(int b) { change(border_, b, Prop::BorderStyle); }

// ------------------------------------------------------------------------------ ScrollBar
ScrollBar::ScrollBar(Form& form, std::string name, bool horizontal, Control* container)
    : Control(form, horizontal ? ControlKind::HScrollBar : ControlKind::VScrollBar, std::move(name), container) {}

void ScrollBar::setRange(int min, int max, int smallChange, int largeChange) {
    min_ = min;
    max_ = max;
    small_ = smallChange;
    large_ = largeChange;
    notify(Prop::Range);
    // max may be below min, as a scroll bar can run backwards; the two are sorted before the value
    // is tested. A value of 80 with a new range of 0 to 50 becomes 50 and runs onChange, while a
    // value inside the range stays and runs nothing.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (value_ < lo || value_ > hi) setValue(std::clamp(value_, lo, hi));
}

void ScrollBar::setValue(int v) {
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Clamped before the comparison, so pushing past the end of the range when already there
    // raises nothing.
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    notify(Prop::Value);
    raise(onChange);
}

void ScrollBar::userScroll(int value) {
    Desktop::EventScope scope(desktop());
    setValue(value);
}

// ------------------------------------------------------------------------------ Toolbar
Color Pictogram::pixel(int x, int y) const {
    // Tested against the rows really present, not against width and height, so a short row or a
    // lacking one reads as transparent.
    if (y < 0 || y >= static_cast<int>(rows.size())) return kDefaultColor;
    const std::string& row = rows[static_cast<std::size_t>(y)];
    if (x < 0 || x >= static_cast<int>(row.size())) return kDefaultColor;
    char key = row[static_cast<std::size_t>(x)];
    // The first entry with the key wins. A key not in the palette, as '.' normally is, falls
    // through to transparent.
    for (const auto& [k, color] : palette)
        if (k == key) return color;
    return kDefaultColor;
}

// The toolbar takes no container: it always sits directly on the form.
Toolbar::Toolbar(Form& form, std::string name) : Control(form, ControlKind::Toolbar, std::move(name), nullptr) {
    setTabStop(false);
}

void Toolbar::addButton(ToolbarButton b) {
    buttons_.push_back(std::move(b));
    notify(Prop::Buttons);
}

const ToolbarButton& Toolbar::Buttons(int index) const {
    // With 3 buttons, 1 to 3 are valid and 1 means buttons_[0]; 0 and 4 throw. The reference
    // returned may dangle once addButton makes the vector grow.
    if (index < 1 || index > ButtonCount()) throw std::out_of_range("toolbar button index out of range");
    return buttons_[static_cast<std::size_t>(index - 1)];
}

void Toolbar::setButtonEnabled(int index, bool enabled) {
    // Called only for its range check, which throws before the vector is touched.
    Buttons(index);
    auto& b = buttons_[static_cast<std::size_t>(index - 1)];
    if (b.Enabled == enabled) return;
    b.Enabled = enabled;
    notify(Prop::Buttons);
}

void Toolbar::setButtonVisible(int index, bool visible) {
    Buttons(index);
    auto& b = buttons_[static_cast<std::size_t>(index - 1)];
    if (b.Visible == visible) return;
    b.Visible = visible;
    notify(Prop::Buttons);
}

void Toolbar::setImages(std::vector<const Pictogram*> images) {
    // Only pointers are stored, so the pictures must outlive their use by the toolbar.
    images_ = std::move(images);
    notify(Prop::Buttons);
}

void Toolbar::userButtonClick(int index) {
    Desktop::EventScope scope(desktop());
    // An index out of range is ignored here, so Buttons below cannot throw.
    if (index < 1 || index > ButtonCount()) return;
    const ToolbarButton& b = Buttons(index);
    // The focus is not moved, so a box being edited keeps it and this click raises no LostFocus
    // before the handler.
    if (b.Separator || !b.Enabled || !b.Visible || !isShown() || !isUsable()) return;
    if (onButtonClick) onButtonClick(index);
}

}  // namespace didu
