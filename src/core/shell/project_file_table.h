#pragma once
// The project file's 179 lines as data: lines 1 to 178 each hold one control of an input
// window or dialog, line 179 the flag Delta_CalcFlag. The meaning of a line is its position.
// The written forms and the conversions of a line read back are plain functions here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace didu::projectfile {

constexpr int kLineCount = 179;
constexpr int kControlLines = 178;

// The windows in the order of their blocks.
enum class FileForm { Form3, Form4, Form19, Form25, Form14, Form21, Form22, Form7 };
const char* formName(FileForm f);

// What a line holds and how it is written and read back.
enum class LineKind {
    Text,        // a text box's or soil list's text, character for character
    Caption,     // a label's caption, character for character
    Selection,   // an option button: "True" / "False"
    Visibility,  // a sketch line: "True" / "False" (shown or not)
    Tick,        // a check box: its tick state as a whole number
    Entry,       // a bar list: the position of its chosen entry, -1 for none
};

struct LineEntry {
    int line;             // 1 to 178
    FileForm form;
    const char* control;  // the control's name in its window
    LineKind kind;
    bool action;          // applying the value runs the control's own action
};

// Lines 1 to 178 in file order.
const std::array<LineEntry, kControlLines>& lineTable();

// --- written forms
// A whole number: one blank before it when it is not negative and one blank after it
// (" 0 ", " 20 ", "-1 ").
std::string wholeNumber(int n);
std::string truthWord(bool b);  // "True" / "False"
// Line 179: the flag's number, or the empty line when it was never set.
std::string flagLine(std::optional<int> flag);

// --- reading back (nothing: the line does not convert and is not applied)
// "True" or "False" in any case with blanks around, or a number (not 0 is true).
std::optional<bool> readTruth(std::string_view line);
// A number with blanks around, rounded to the nearest whole number (a half to the even one).
std::optional<int> readWhole(std::string_view line);
// A check box's tick state: 0 to 2.
std::optional<int> readTick(std::string_view line);
// A bar list's position: -1 to 20.
std::optional<int> readEntry(std::string_view line);
// Line 179: empty after trimming blanks is "never set" (nothing); the number 0 or 1 is that
// value; anything else reads as 0.
std::optional<int> readFlag(std::string_view line);

// --- the form of a file
// What a line of the kind must hold when it does not hold it ("True または False", ...);
// nothing when the line is in its form. Texts and captions take any line.
std::optional<std::string> lineFormMismatch(LineKind kind, std::string_view line);
// The first line of a file's lines that is not in its form, as the message that refuses the
// file: fewer than 178 lines name the first missing line. Nothing when every line is in form.
std::optional<std::string> firstLineOutOfForm(const std::vector<std::string>& lines);

}  // namespace didu::projectfile
