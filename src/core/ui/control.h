#pragma once
// The controls of the windows: plain objects owned by their form, holding their
// properties, raising their events to the form's handlers and telling observers about
// every change. Positions and sizes are in twips (1/1440 inch) relative to the container
// (a Frame or PictureBox, else the form's client area).
//
// The events each kind raises, and when, are the rules of src/core/ui/README.md ("Events
// and rules"); they are written there only.
//
// The user* methods are the entry points of user input, shared by the test's UserActions
// and the Qt binder; each runs as one outermost event (see Desktop::EventScope).
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/drawing_surface.h"
#include "ui/observer_list.h"
#include "ui/observers.h"
#include "ui/ui_types.h"

namespace didu {

class Form;
class Desktop;

// A name and a number ("Sketch12"), for the controls a window makes in a loop: built in one
// step, as windows are made afresh on every Open.
std::string numberedName(std::string_view prefix, int n);

class Control {
public:
    // Registers the control with its form in creation order. container: the Frame or
    // PictureBox it sits in, nullptr for the form itself.
    Control(Form& form, ControlKind kind, std::string name, Control* container = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    Desktop& desktop() const;
    Control* container() const { return container_; }
    bool isContainer() const { return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox; }

    // Geometry in twips.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    void Move(int left, int top);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);

    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int i);
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool t) { tabStop_ = t; }

    const FontInfo& Font() const { return font_; }
    void setFont(const FontInfo& f);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    const std::string& ToolTipText() const { return toolTip_; }
    void setToolTipText(std::string t);

    // Visible itself, inside visible containers, on a visible window.
    bool isShown() const;
    // Enabled itself, inside enabled containers, on an enabled window.
    bool isUsable() const;
    // Whether this kind can hold the keyboard focus at all.
    virtual bool canFocus() const { return false; }

    // Moves the keyboard focus here. False (and nothing happens) when the control or its
    // window is hidden or disabled, or the kind cannot take the focus: the calling
    // handler must end there.
    [[nodiscard]] bool SetFocus();

    // Handlers (the window's event procedures).
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // --- user entry points -------------------------------------------------------------
    // The user moved the focus here (tab, mouse).
    void userFocus();
    // The user clicked the control (the focus moves first when the kind takes it).
    virtual void userClick();
    // The user double-clicked (a click first, then the double click).
    virtual void userDblClick();
    // The second press of a double click whose first press a front end has already
    // delivered as a click: the double click alone.
    virtual void userSecondClick();

    void addObserver(ControlObserver* o) { observers_.add(o); }
    void removeObserver(ControlObserver* o) { observers_.remove(o); }

protected:
    // Tells the control's and the window's observers; two tests when nobody listens, as
    // while a window is being made.
    void notify(Prop p) {
        if (!observers_.empty() || !formObservers_.empty()) tellObservers(p);
    }
    // A property setter's body: stores the new value and tells the observers, only when it
    // differs from the old one.
    template <class T, class U>
    void change(T& field, U&& value, Prop p) {
        if (field == value) return;
        field = std::forward<U>(value);
        notify(p);
    }
    // Whether the control still takes user input: its window loaded and the program running,
    // the control shown and enabled.
    bool takesInput() const;
    // Moves the focus here for a click or pick by the user; false when the control cannot
    // take it, or the move took the control away (the LostFocus of the box left behind
    // disabled or hid it, unloaded its window or ended the program): the click is lost.
    bool focusForClick();
    // Built-in behaviour when the control receives the focus (boxes select their text).
    virtual void focusGained() {}
    void raise(const std::function<void()>& handler) const {
        if (handler) handler();
    }

private:
    friend class Desktop;
    friend class Form;
    void tellObservers(Prop p);
    Form& form_;
    const ObserverList<FormObserver>& formObservers_;  // the window's
    ControlKind kind_;
    std::string name_;
    Control* container_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    FontInfo font_;
    Color foreColor_ = kDefaultColor;
    Color backColor_ = kDefaultColor;
    std::string toolTip_;
    ObserverList<ControlObserver> observers_;
};

// ------------------------------------------------------------------------------------------
class Label : public Control {
public:
    Label(Form& form, std::string name, std::string caption = {}, Control* container = nullptr);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);  // runs nothing
    TextAlign Alignment() const { return align_; }
    void setAlignment(TextAlign a);
    int BorderStyle() const { return border_; }  // 0 none, 1 fixed single
    void setBorderStyle(int b);
    bool Transparent() const { return transparent_; }  // BackStyle 0
    void setTransparent(bool t);

private:
    std::string caption_;
    TextAlign align_ = TextAlign::Left;
    int border_ = 0;
    bool transparent_ = false;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name, std::string caption = {}, Control* container = nullptr);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    int BorderStyle() const { return border_; }
    void setBorderStyle(int b);

private:
    std::string caption_;
    int border_ = 1;
};

// ------------------------------------------------------------------------------------------
// The editable text shared by TextBox and the edit part of a ComboBox. Positions count
// characters.
class EditControl : public Control {
public:
    const std::string& Text() const { return text_; }
    // From code: raises onChange when the text differs; the selection goes to 0, 0.
    void setText(std::string t);
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    std::string SelText() const;
    void setSelStart(int s);    // clamped to the text; SelLength becomes 0
    void setSelLength(int n);   // clamped to the text after SelStart
    void selectAll();
    bool Locked() const { return locked_; }
    void setLocked(bool l);
    ImeMode IMEMode() const { return ime_; }
    void setIMEMode(ImeMode m);

    std::function<void()> onChange;
    std::function<void(int& KeyAscii)> onKeyPress;
    std::function<void()> onUserEdited;

    bool canFocus() const override { return true; }

    // --- user entry points ---
    // A user key (character code point, 8 Backspace, 13 Enter, 1..26 Ctrl+letter) before
    // it reaches the text: raises onKeyPress; returns the key to apply (0 = swallowed).
    int userKeyPress(int keyAscii);
    // The text after a user edit, with the caret/selection after it. CR and LF are
    // removed. Raises onChange when the text changed and then, unless the edit came from
    // a key that raised KeyPress, onUserEdited.
    void userEdit(std::string newText, int selStart, int selLength, bool fromKeyPress);
    // The user moved the caret or selection (mouse drag, arrows, shift): no event.
    void userSelect(int selStart, int selLength);

protected:
    EditControl(Form& form, ControlKind kind, std::string name, Control* container);
    void setTextSilently(std::string t);
    // Runs after a user edit changed the text, before onChange.
    virtual void afterUserEdit() {}

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool locked_ = false;
    ImeMode ime_ = ImeMode::NoControl;
};

class TextBox : public EditControl {
public:
    TextBox(Form& form, std::string name, Control* container = nullptr);
    int BorderStyle() const { return border_; }  // 0 none, 1 fixed single; switchable at run time
    void setBorderStyle(int b);
    TextAlign Alignment() const { return align_; }
    void setAlignment(TextAlign a);

    // Built-in selection rules: the whole text on Click and on GotFocus; a double click
    // selects from DblClickStart (10 unless a window says otherwise) to the end.
    bool SelectAllOnClick = true;
    bool SelectAllOnGotFocus = true;
    int DblClickStart = 10;

    void userClick() override;
    void userDblClick() override;
    void userSecondClick() override;

protected:
    void focusGained() override;

private:
    int border_ = 1;
    TextAlign align_ = TextAlign::Left;
};

class ComboBox : public EditControl {
public:
    ComboBox(Form& form, std::string name, Control* container = nullptr, ComboStyle style = ComboStyle::DropDownCombo);
    ComboStyle Style() const { return style_; }
    const std::vector<std::string>& List() const { return list_; }
    int ListCount() const { return static_cast<int>(list_.size()); }
    void AddItem(std::string item);
    // AddItem for each item in turn; the observers are told once.
    template <class Items>
    void AddItems(const Items& items) {
        if (std::empty(items)) return;
        list_.reserve(list_.size() + std::size(items));
        for (const auto& item : items) list_.emplace_back(item);
        notify(Prop::List);
    }
    // Removes every entry, the choice and the text.
    void Clear();
    int ListIndex() const { return listIndex_; }
    // From code: -1 or an entry; onClick runs when the index changes. The text becomes the
    // entry's (or empty for -1).
    void setListIndex(int i);

    // --- user entry points ---
    // The user picked entry i from the list: the text becomes the entry's, onClick runs.
    void userPick(int i);
    // A click or double click into the edit part or on the arrow only takes the focus: a
    // list's Click means an entry was picked.
    void userClick() override;
    void userDblClick() override;

protected:
    void afterUserEdit() override;
    // Receiving the focus selects the text of the edit part.
    void focusGained() override { selectAll(); }

private:
    ComboStyle style_;
    std::vector<std::string> list_;
    int listIndex_ = -1;
};

// ------------------------------------------------------------------------------------------
class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, std::string caption = {}, Control* container = nullptr);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    bool canFocus() const override { return true; }
    // A press by mouse, Enter or Space: focus, then onClick.
    void userClick() override;

private:
    std::string caption_;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, std::string caption = {}, Control* container = nullptr);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    bool Value() const { return value_; }
    // true: un-chooses the others of the container and runs onClick, unless already chosen.
    // false: un-chooses this one and runs nothing.
    void setValue(bool v);
    bool canFocus() const override { return true; }
    void userClick() override;
    // The other options of the same container (the group), in creation order.
    std::vector<OptionButton*> group() const;

private:
    std::string caption_;
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, std::string caption = {}, Control* container = nullptr);
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    int Value() const { return value_; }  // 0 unticked, 1 ticked, 2 grey
    // Any change runs onClick.
    void setValue(int v);
    bool canFocus() const override { return true; }
    // A click ticks an unticked box and unticks a ticked or grey one.
    void userClick() override;

private:
    std::string caption_;
    int value_ = 0;
};

// ------------------------------------------------------------------------------------------
class LineControl : public Control {
public:
    LineControl(Form& form, std::string name, int x1, int y1, int x2, int y2, Control* container = nullptr);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);
    LineStyle BorderStyle() const { return style_; }
    void setBorderStyle(LineStyle s);
    int BorderWidth() const { return width_; }
    void setBorderWidth(int w);
    Color BorderColor() const { return color_; }
    void setBorderColor(Color c);

private:
    int x1_, y1_, x2_, y2_;
    LineStyle style_ = LineStyle::Solid;
    int width_ = 1;
    Color color_ = kBlack;
};

// A picture box: a container with its own kept drawing surface.
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, Control* container = nullptr);
    ~PictureBox() override;
    DrawingSurface& surface() { return *surface_; }
    int BorderStyle() const { return border_; }
    void setBorderStyle(int b);

private:
    class Forward;
    std::unique_ptr<DrawingSurface> surface_;
    std::unique_ptr<Forward> forward_;
    int border_ = 1;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form& form, std::string name, bool horizontal, Control* container = nullptr);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void setRange(int min, int max, int smallChange, int largeChange);
    int Value() const { return value_; }
    // Clamped to the range; onChange runs when the value changes.
    void setValue(int v);
    std::function<void()> onChange;
    bool canFocus() const override { return true; }
    // The user moved the thumb or clicked an arrow or the track.
    void userScroll(int value);

private:
    int min_ = 0, max_ = 32767, small_ = 1, large_ = 1, value_ = 0;
};

// ------------------------------------------------------------------------------------------
// A toolbar picture: rows of characters, one per pixel, each a key into the palette
// ('.' transparent).
struct Pictogram {
    int width = 16;
    int height = 15;
    std::vector<std::string> rows;  // height rows of width characters
    std::vector<std::pair<char, Color>> palette;
    // The colour of a pixel, or kDefaultColor for a transparent one.
    Color pixel(int x, int y) const;
};

class Toolbar;

struct ToolbarButton {
    std::string Caption;
    std::string ToolTipText;
    int Image = 0;            // 1-based index into the toolbar's images, 0 none
    bool Separator = false;
    bool Enabled = true;
    bool Visible = true;
};

// A toolbar whose buttons are addressed by position from 1.
class Toolbar : public Control {
public:
    Toolbar(Form& form, std::string name);
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    void addButton(ToolbarButton b);
    const ToolbarButton& Buttons(int index) const;  // 1-based
    void setButtonEnabled(int index, bool enabled);
    void setButtonVisible(int index, bool visible);
    // The image list (ImageList): shared pictures, 1-based.
    void setImages(std::vector<const Pictogram*> images);
    const std::vector<const Pictogram*>& Images() const { return images_; }

    std::function<void(int index)> onButtonClick;
    // The user clicked button index: runs onButtonClick when the bar is shown and usable
    // and the button visible and enabled.
    void userButtonClick(int index);

private:
    std::vector<ToolbarButton> buttons_;
    std::vector<const Pictogram*> images_;
};

}  // namespace didu
