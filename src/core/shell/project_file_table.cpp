/*
 * Maps each line of a project file to the control it belongs to, and converts line texts to values
 * and back. A constant table, in file order, gives every control line its form, control name, kind
 * and whether the control's own action runs when the line is applied. firstLineOutOfForm walks
 * that table against a whole file before anything is applied. Later the opening code walks it
 * again, and the read functions turn each text into a value or refuse it. The functions keep no
 * state, so they can be called in any order.
 */
#include "shell/project_file_table.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace didu::projectfile {

// Gives the form's name as plain text. The switch has no default label, so a compiler with switch
// warnings on can point out a form added to the enumeration but not here.
const char* formName(FileForm f) {
    switch (f) {
        case FileForm::Form3: return "Form3";
        case FileForm::Form4: return "Form4";
        case FileForm::Form19: return "Form19";
        case FileForm::Form25: return "Form25";
        case FileForm::Form14: return "Form14";
        case FileForm::Form21: return "Form21";
        case FileForm::Form22: return "Form22";
        case FileForm::Form7: return "Form7";
    }
    // Reached only by a value outside the enumerators; the caller gets an empty string, not a null
    // pointer.
    return "";
}

namespace {

constexpr std::array<LineEntry, kControlLines> kTable{{
    {1, FileForm::Form3, "opt_T", LineKind::Selection, true},
    {2, FileForm::Form3, "opt_D", LineKind::Selection, true},
    {3, FileForm::Form3, "Text1", LineKind::Text, false},
    {4, FileForm::Form3, "Text2", LineKind::Text, false},
    {5, FileForm::Form3, "cbo1", LineKind::Text, false},
    {6, FileForm::Form3, "cbo2", LineKind::Text, false},
    {7, FileForm::Form3, "Text3", LineKind::Text, false},
    {8, FileForm::Form3, "Text4", LineKind::Text, false},
    {9, FileForm::Form3, "Text5", LineKind::Text, false},
    {10, FileForm::Form3, "Text6", LineKind::Text, false},
    {11, FileForm::Form3, "Text7", LineKind::Text, false},
    {12, FileForm::Form3, "Text8", LineKind::Text, false},
    {13, FileForm::Form3, "Text9", LineKind::Text, false},
    {14, FileForm::Form3, "Text10", LineKind::Text, false},
    {15, FileForm::Form3, "Text11", LineKind::Text, false},
    {16, FileForm::Form3, "Text12", LineKind::Text, false},
    {17, FileForm::Form3, "Text13", LineKind::Text, false},
    {18, FileForm::Form3, "Text14", LineKind::Text, false},
    {19, FileForm::Form3, "Text15", LineKind::Text, false},
    {20, FileForm::Form3, "opt1", LineKind::Selection, true},
    {21, FileForm::Form3, "opt2", LineKind::Selection, false},
    {22, FileForm::Form3, "opt3", LineKind::Selection, false},
    {23, FileForm::Form3, "opt4", LineKind::Selection, false},
    {24, FileForm::Form3, "opt5", LineKind::Selection, true},
    {25, FileForm::Form3, "opt6", LineKind::Selection, true},
    {26, FileForm::Form3, "opt7", LineKind::Selection, true},
    {27, FileForm::Form3, "opt8", LineKind::Selection, true},
    {28, FileForm::Form4, "Text1", LineKind::Text, false},
    {29, FileForm::Form4, "Text2", LineKind::Text, false},
    {30, FileForm::Form4, "Text3", LineKind::Text, false},
    {31, FileForm::Form4, "Text4", LineKind::Text, false},
    {32, FileForm::Form4, "Text5", LineKind::Text, false},
    {33, FileForm::Form4, "Text6", LineKind::Text, false},
    {34, FileForm::Form4, "Text7", LineKind::Text, false},
    {35, FileForm::Form4, "Text9", LineKind::Text, false},
    {36, FileForm::Form4, "Text10", LineKind::Text, false},
    {37, FileForm::Form4, "Text11", LineKind::Text, false},
    {38, FileForm::Form4, "Text12", LineKind::Text, false},
    {39, FileForm::Form4, "Text13", LineKind::Text, false},
    {40, FileForm::Form4, "Text14", LineKind::Text, false},
    {41, FileForm::Form4, "Text15", LineKind::Text, false},
    {42, FileForm::Form4, "Text16", LineKind::Text, false},
    {43, FileForm::Form4, "Text17", LineKind::Text, false},
    {44, FileForm::Form4, "Text18", LineKind::Text, false},
    {45, FileForm::Form4, "Text19", LineKind::Text, false},
    {46, FileForm::Form4, "Label26", LineKind::Caption, false},
    {47, FileForm::Form4, "Label27", LineKind::Caption, false},
    {48, FileForm::Form4, "Label28", LineKind::Caption, false},
    {49, FileForm::Form4, "Label30", LineKind::Caption, false},
    {50, FileForm::Form4, "Label31", LineKind::Caption, false},
    {51, FileForm::Form4, "Label32", LineKind::Caption, false},
    {52, FileForm::Form4, "Label33", LineKind::Caption, false},
    {53, FileForm::Form4, "Label34", LineKind::Caption, false},
    {54, FileForm::Form4, "Label35", LineKind::Caption, false},
    {55, FileForm::Form4, "Label36", LineKind::Caption, false},
    {56, FileForm::Form4, "Label38", LineKind::Caption, false},
    {57, FileForm::Form4, "Label39", LineKind::Caption, false},
    {58, FileForm::Form4, "Label40", LineKind::Caption, false},
    {59, FileForm::Form4, "Label46", LineKind::Caption, false},
    {60, FileForm::Form4, "Label47", LineKind::Caption, false},
    {61, FileForm::Form4, "Label48", LineKind::Caption, false},
    {62, FileForm::Form4, "Label50", LineKind::Caption, false},
    {63, FileForm::Form4, "Label51", LineKind::Caption, false},
    {64, FileForm::Form4, "Label52", LineKind::Caption, false},
    {65, FileForm::Form4, "opt1", LineKind::Selection, true},
    {66, FileForm::Form4, "opt2", LineKind::Selection, true},
    {67, FileForm::Form4, "opt3", LineKind::Selection, true},
    {68, FileForm::Form4, "opt4", LineKind::Selection, true},
    {69, FileForm::Form4, "opt5", LineKind::Selection, true},
    {70, FileForm::Form4, "opt6", LineKind::Selection, true},
    {71, FileForm::Form4, "chk1", LineKind::Tick, true},
    {72, FileForm::Form4, "chk_F", LineKind::Tick, true},
    {73, FileForm::Form4, "Label53", LineKind::Caption, false},
    {74, FileForm::Form4, "Label54", LineKind::Caption, false},
    {75, FileForm::Form4, "Line36", LineKind::Visibility, false},
    {76, FileForm::Form4, "Line42", LineKind::Visibility, false},
    {77, FileForm::Form4, "Line46", LineKind::Visibility, false},
    {78, FileForm::Form4, "Line51", LineKind::Visibility, false},
    {79, FileForm::Form4, "Line52", LineKind::Visibility, false},
    {80, FileForm::Form19, "txt1", LineKind::Text, false},
    {81, FileForm::Form19, "txt2", LineKind::Text, false},
    {82, FileForm::Form19, "txt3", LineKind::Text, false},
    {83, FileForm::Form19, "chk1", LineKind::Tick, false},
    {84, FileForm::Form25, "opt_K1", LineKind::Selection, false},
    {85, FileForm::Form25, "opt_K2", LineKind::Selection, false},
    {86, FileForm::Form25, "opt_D1", LineKind::Selection, false},
    {87, FileForm::Form25, "Text1", LineKind::Text, false},
    {88, FileForm::Form25, "Text2", LineKind::Text, false},
    {89, FileForm::Form25, "opt_A", LineKind::Selection, false},
    {90, FileForm::Form25, "opt_B", LineKind::Selection, false},
    {91, FileForm::Form25, "opt_C", LineKind::Selection, false},
    {92, FileForm::Form14, "opt1", LineKind::Selection, true},
    {93, FileForm::Form14, "opt2", LineKind::Selection, true},
    {94, FileForm::Form14, "opt3", LineKind::Selection, true},
    {95, FileForm::Form14, "opt4", LineKind::Selection, true},
    {96, FileForm::Form14, "opt5", LineKind::Selection, true},
    {97, FileForm::Form14, "opt6", LineKind::Selection, true},
    {98, FileForm::Form21, "opt1", LineKind::Selection, true},
    {99, FileForm::Form21, "opt2", LineKind::Selection, true},
    {100, FileForm::Form21, "opt3", LineKind::Selection, true},
    {101, FileForm::Form21, "opt4", LineKind::Selection, true},
    {102, FileForm::Form21, "opt5", LineKind::Selection, true},
    {103, FileForm::Form21, "opt6", LineKind::Selection, true},
    {104, FileForm::Form21, "opt7", LineKind::Selection, true},
    {105, FileForm::Form21, "opt8", LineKind::Selection, true},
    {106, FileForm::Form21, "opt9", LineKind::Selection, true},
    {107, FileForm::Form21, "opt10", LineKind::Selection, true},
    {108, FileForm::Form21, "chk1", LineKind::Tick, true},
    {109, FileForm::Form21, "txt1", LineKind::Text, false},
    {110, FileForm::Form21, "lbl2", LineKind::Caption, false},
    {111, FileForm::Form21, "lbl3", LineKind::Caption, false},
    {112, FileForm::Form22, "text1", LineKind::Text, false},
    {113, FileForm::Form22, "text2", LineKind::Text, false},
    {114, FileForm::Form22, "text3", LineKind::Text, false},
    {115, FileForm::Form22, "text4", LineKind::Text, false},
    {116, FileForm::Form7, "chk_1", LineKind::Tick, true},
    {117, FileForm::Form7, "chk_2", LineKind::Tick, true},
    {118, FileForm::Form7, "txt_1", LineKind::Text, true},
    {119, FileForm::Form7, "opt1", LineKind::Selection, true},
    {120, FileForm::Form7, "opt2", LineKind::Selection, false},
    {121, FileForm::Form7, "Text7", LineKind::Text, false},
    {122, FileForm::Form7, "Combo1", LineKind::Entry, true},
    {123, FileForm::Form7, "Combo2", LineKind::Entry, true},
    {124, FileForm::Form7, "Combo3", LineKind::Entry, true},
    {125, FileForm::Form7, "Combo4", LineKind::Entry, true},
    {126, FileForm::Form7, "Combo5", LineKind::Entry, true},
    {127, FileForm::Form7, "Combo6", LineKind::Entry, true},
    {128, FileForm::Form7, "Combo7", LineKind::Entry, true},
    {129, FileForm::Form7, "Label28", LineKind::Caption, false},
    {130, FileForm::Form7, "Label29", LineKind::Caption, false},
    {131, FileForm::Form7, "Label30", LineKind::Caption, false},
    {132, FileForm::Form7, "Label31", LineKind::Caption, false},
    {133, FileForm::Form7, "Label32", LineKind::Caption, false},
    {134, FileForm::Form7, "Label33", LineKind::Caption, false},
    {135, FileForm::Form7, "Label34", LineKind::Caption, false},
    {136, FileForm::Form7, "Text1", LineKind::Text, false},
    {137, FileForm::Form7, "Text2", LineKind::Text, false},
    {138, FileForm::Form7, "Text3", LineKind::Text, false},
    {139, FileForm::Form7, "Text4", LineKind::Text, false},
    {140, FileForm::Form7, "Text5", LineKind::Text, false},
    {141, FileForm::Form7, "Text6", LineKind::Text, false},
    {142, FileForm::Form7, "Text_t1", LineKind::Text, false},
    {143, FileForm::Form7, "lbl_r1", LineKind::Caption, false},
    {144, FileForm::Form7, "lbl_r2", LineKind::Caption, false},
    {145, FileForm::Form7, "lbl_r3", LineKind::Caption, false},
    {146, FileForm::Form7, "lbl_r4", LineKind::Caption, false},
    {147, FileForm::Form7, "lbl_r5", LineKind::Caption, false},
    {148, FileForm::Form7, "lbl_r6", LineKind::Caption, false},
    {149, FileForm::Form7, "lbl_r7", LineKind::Caption, false},
    {150, FileForm::Form7, "lbl1", LineKind::Caption, false},
    {151, FileForm::Form7, "lbl2", LineKind::Caption, false},
    {152, FileForm::Form7, "lbl3", LineKind::Caption, false},
    {153, FileForm::Form7, "lbl4", LineKind::Caption, false},
    {154, FileForm::Form7, "lbl5", LineKind::Caption, false},
    {155, FileForm::Form7, "lbl6", LineKind::Caption, false},
    {156, FileForm::Form7, "lbl7", LineKind::Caption, false},
    {157, FileForm::Form7, "lbl8", LineKind::Caption, false},
    {158, FileForm::Form7, "lbl9", LineKind::Caption, false},
    {159, FileForm::Form7, "lbl10", LineKind::Caption, false},
    {160, FileForm::Form7, "lbl11", LineKind::Caption, false},
    {161, FileForm::Form7, "lbl12", LineKind::Caption, false},
    {162, FileForm::Form7, "lbl13", LineKind::Caption, false},
    {163, FileForm::Form7, "lbl14", LineKind::Caption, false},
    {164, FileForm::Form7, "lbl15", LineKind::Caption, false},
    {165, FileForm::Form7, "lbl16", LineKind::Caption, false},
    {166, FileForm::Form7, "lbl17", LineKind::Caption, false},
    {167, FileForm::Form7, "lbl18", LineKind::Caption, false},
    {168, FileForm::Form7, "lbl19", LineKind::Caption, false},
    {169, FileForm::Form7, "lbl20", LineKind::Caption, false},
    {170, FileForm::Form7, "lbl21", LineKind::Caption, false},
    {171, FileForm::Form7, "lbl22", LineKind::Caption, false},
    {172, FileForm::Form7, "lbl23", LineKind::Caption, false},
    {173, FileForm::Form7, "lbl24", LineKind::Caption, false},
    {174, FileForm::Form7, "lbl_t1", LineKind::Caption, false},
    {175, FileForm::Form7, "lbl_t2", LineKind::Caption, false},
    {176, FileForm::Form7, "lbl_t3", LineKind::Caption, false},
    {177, FileForm::Form7, "lbl_t4", LineKind::Caption, false},
    {178, FileForm::Form7, "chk1", LineKind::Tick, false},
}};

// Takes spaces and tabs off both ends, which the numbers written by wholeNumber need before they
// are read. The result is a view into the caller's text and must not outlive it; a text of blanks
// alone gives an empty view.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Folds only the ASCII letters A to Z, so the result does not depend on the locale. The bytes of a
// multibyte UTF-8 character are compared as they are.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The loop indexes both texts by the length of the first, so unequal lengths have to be
    // settled here.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A plain decimal number (sign, digits, fraction, exponent) and nothing else.
std::optional<double> readNumber(std::string_view line) {
    // Blanks go first: from_chars refuses a leading one, and a trailing one would leave its end
    // pointer short of the text's end.
    std::string_view s = trimBlanks(line);
    // from_chars accepts a minus sign but no plus, so a leading plus is removed by hand: "+1.5" is
    // read as 1.5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Three conditions refuse a text: a failed or out-of-range conversion ("1e999"), characters
    // left over ("12abc" stops after 12), and the words "inf" and "nan", which from_chars itself
    // accepts.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it or
// pointers to its entries.
const std::array<LineEntry, kControlLines>& lineTable() { return kTable; }

// A number that is not negative gets a blank in the place of the sign, and every number gets one
// after it: 5 becomes " 5 " and -1 becomes "-1 ". The readers trim these blanks again.
std::string wholeNumber(int n) {
    std::string s = n >= 0 ? " " : "";  // appended to, not " " + std::string: GCC 12 at -O3 warns falsely (-Wrestrict)
    return s + std::to_string(n) + " ";
}

// These two spellings are what lineFormMismatch asks of a truth line, there in any letter case.
std::string truthWord(bool b) { return b ? "True" : "False"; }

// A flag never set is written as an empty line, which readFlag turns back into no value. A flag of
// 1 becomes " 1 " and is read back as 1.
std::string flagLine(std::optional<int> flag) { return flag ? wholeNumber(*flag) : std::string(); }

// Takes the two words in any letter case, or a number.
std::optional<bool> readTruth(std::string_view line) {
    const std::string_view s = trimBlanks(line);
    if (equalsIgnoringCase(s, "true")) return true;
    if (equalsIgnoringCase(s, "false")) return false;
    // Any number other than zero counts as true, so "-1" is true and "0" false. This is wider than
    // lineFormMismatch, which takes the words alone: a file with "-1" on a truth line is refused
    // before it gets here, but lines handed straight to openLines can still use it.
    if (auto v = readNumber(s)) return *v != 0;
    return std::nullopt;
}

// Reads a number and rounds it, so a fraction is not refused: "2.5" gives 2, "3.5" gives 4. The
// limits that readTick and readEntry set apply to the rounded value.
std::optional<int> readWhole(std::string_view line) {
    const auto v = readNumber(line);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);  // the default rounding: a half to the even one
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined behaviour. Both int limits are exact in a double, so the comparison loses nothing;
    // "3e9" is refused here.
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(r);
}

// A check box has the states 0, 1 and 2. Since rounding comes first, "2.4" is taken as 2 while
// "2.6" becomes 3 and is refused.
std::optional<int> readTick(std::string_view line) {
    const auto n = readWhole(line);
    if (!n || *n < 0 || *n > 2) return std::nullopt;
    return n;
}

// An index into a combo box's list, with -1 for no entry chosen. The upper bound of 20 is only the
// file's form: applyLine also compares the index with the list's actual count, so 15 passes here
// and is still refused by a list of ten.
std::optional<int> readEntry(std::string_view line) {
    const auto n = readWhole(line);
    if (!n || *n < -1 || *n > 20) return std::nullopt;
    return n;
}

// Has three outcomes: no value for a blank line, 1 for the number one, and 0 for everything else,
// unreadable text included. The caller unsets the flag when there is no value, so blank and 0 must
// stay apart.
std::optional<int> readFlag(std::string_view line) {
    const std::string_view s = trimBlanks(line);
    if (s.empty()) return std::nullopt;
    const auto v = readNumber(s);
    // The number is compared unrounded, unlike in readWhole: "1.0" sets the flag, but "1.2" gives
    // 0.
    if (v && *v == 1) return 1;
    return 0;
}

// Returns nothing when the line fits its kind, otherwise a phrase for what was expected, which
// firstLineOutOfForm sets into its sentence. Text and captions have no form to keep, so even an
// empty line passes for them.
std::optional<std::string> lineFormMismatch(LineKind kind, std::string_view line) {
    switch (kind) {
        case LineKind::Text:
        case LineKind::Caption: return std::nullopt;
        case LineKind::Selection:
        case LineKind::Visibility: {
            const std::string_view s = trimBlanks(line);
            if (equalsIgnoringCase(s, "true") || equalsIgnoringCase(s, "false")) return std::nullopt;
            return "True または False";
        }
        // The check calls the same reader that applyLine uses, so a line accepted here also
        // converts later. A change to the reader's range needs the same change in the phrase
        // below.
        case LineKind::Tick:
            if (readTick(line)) return std::nullopt;
            return "0 から 2 までの整数";
        case LineKind::Entry:
            if (readEntry(line)) return std::nullopt;
            return "-1 から 20 までの整数";
    }
    return std::nullopt;
}

// Stops at the first line that is absent or out of form and returns the whole message for it; no
// value means that every control line fits. Lines after the table's last entry, such as the flag
// line, are not looked at.
std::optional<std::string> firstLineOutOfForm(const std::vector<std::string>& lines) {
    const std::string refused = "didu のファイルではないか、ファイルが壊れています。\n";
    for (const LineEntry& entry : lineTable()) {
        // This test must come before the line is indexed below. A file cut after 100 sound lines
        // is refused at entry 101, with both the absent line's number and the count of 100 in the
        // message. A bad line before the cut is reported first.
        if (static_cast<size_t>(entry.line) > lines.size())
            return refused + std::to_string(entry.line) + "行目がありません（ファイルは" + std::to_string(lines.size()) +
                   "行です。" + std::to_string(kControlLines) + "行以上が必要です）。";
        if (auto what = lineFormMismatch(entry.kind, lines[static_cast<size_t>(entry.line) - 1]))
            return refused + std::to_string(entry.line) + "行目は " + *what + " のはずです。";
    }
    return std::nullopt;
}

}  // namespace didu::projectfile
