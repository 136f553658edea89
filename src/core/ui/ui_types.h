#pragma once
// Plain value types of the control layer: colours, fonts, kinds of controls and windows,
// the property names that observers are told about, and message-box choices.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace didu {

// A colour as 0xRRGGBB; kDefaultColor means "the platform's own colour for this part"
// (window background, button face, window text).
using Color = std::uint32_t;
inline constexpr Color kDefaultColor = 0xFF000000u;
inline constexpr Color rgb(int r, int g, int b) {
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) | static_cast<Color>(b & 0xFF);
}
inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kLightMagenta = rgb(255, 0, 255);

// A font's legacy family name. Copies share one immutable text, and the name every control
// starts with ("ＭＳ ゴシック", too long to be held without an allocation) is one text for all.
class FontName {
public:
    FontName() : text_(standard()) {}
    FontName(const char* s) : FontName(std::string_view(s)) {}
    FontName(const std::string& s) : FontName(std::string_view(s)) {}
    FontName(std::string_view s)
        : text_(s == *standard() ? standard() : std::make_shared<const std::string>(s)) {}
    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    friend bool operator==(const FontName& a, const FontName& b) { return a.text_ == b.text_ || *a.text_ == *b.text_; }
    friend bool operator==(const FontName& a, const char* b) { return *a.text_ == b; }

private:
    static const std::shared_ptr<const std::string>& standard() {
        // Without an owner: the copies every control makes of it count no references.
        static const std::string text = "ＭＳ ゴシック";
        static const std::shared_ptr<const std::string> shared(std::shared_ptr<const std::string>(), &text);
        return shared;
    }
    std::shared_ptr<const std::string> text_;
};

// A font by its legacy family name ("ＭＳ ゴシック", "ＭＳ 明朝"); the front end substitutes
// the installed family.
struct FontInfo {
    FontName name;
    double size = 9.0;  // points
    bool bold = false;
    bool operator==(const FontInfo&) const = default;
};

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    CheckBox,
    ComboBox,
    Frame,
    Line,
    PictureBox,
    HScrollBar,
    VScrollBar,
    Toolbar,
};

enum class FormKind {
    MainWindow,  // the multiple-document main window
    MdiChild,    // a child window inside the main window, shown as soon as it is created
    Dialog,      // a modal dialog, created hidden
};

// Which property of a control, form or menu item changed (observers are told).
enum class Prop {
    Caption,
    Text,
    Selection,
    Visible,
    Enabled,
    Bounds,
    Font,
    ForeColor,
    BackColor,
    BorderStyle,
    Locked,
    Alignment,
    ImeMode,
    TabIndex,
    ToolTip,
    Value,        // option/check value, scroll value
    List,         // list entries
    ListIndex,
    LineEnds,     // X1..Y2 of a Line
    LineStyle,    // BorderStyle/BorderWidth/BorderColor of a Line
    Range,        // Min/Max/SmallChange/LargeChange of a scroll bar
    Buttons,      // toolbar buttons (enabled, visible, caption, image)
    Checked,      // menu item check mark
    Surface,      // drawing surface content
};

enum class TextAlign { Left, Right, Center };

// Input-method mode of a box: left alone, Japanese on in hiragana mode, off (numbers),
// full-width alphanumeric.
enum class ImeMode { NoControl, Hiragana, Off, FullAlpha };

// Line style of drawn lines and Line controls.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot };

enum class ComboStyle { DropDownCombo, DropDownList };

// Message boxes.
enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Question, Stop, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No };

// Why a window is being closed (the close box or a program step).
enum class UnloadMode { CloseBox, Code, AppEnding };

const char* toString(ControlKind k);
const char* toString(MsgButtons b);
const char* toString(MsgIcon i);
const char* toString(MsgAnswer a);

}  // namespace didu
