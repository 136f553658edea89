// Bad input in the design spacings, the coefficient and the cover boxes: never a crash, never
// a NaN or an infinity on the window; each case ends in a clear message or in a result.
#include <algorithm>
#include <cctype>

#include "section_fixture.h"

namespace didu::testing {
namespace {

// Each case opens the section window on a wall that is valid so far, types one text into one of
// three boxes, and runs the calculation to the message or result that box leads to. The scripted
// answer is registered before the click or pick that raises the message, so the order of steps
// differs from box to box. At the end the validity flag and the drawing button must agree with the
// outcome, and the text of the whole window is searched for values that are not finite.
constexpr Location kA = Location::A, kB = Location::B, kC = Location::C, kD = Location::D, kE = Location::E;

enum class Box { Spacing, Coefficient, Cover };
// Plain and Error differ in the box expected: Plain has no icon and the title "didu", Error goes
// through expectCheckError.
enum class Kind { Result, Plain, Error, Dialog };  // Dialog: refused by the cover dialog itself

struct BadCase {
    Box box;
    const char* text;
    Kind kind;
    const char* message;
};

class BadSectionInput : public SectionTest, public ::testing::WithParamInterface<BadCase> {
protected:
    // Every caption and text of the section window, as one text.
    std::string everyText() {
        // The "|" after each text keeps neighbours from running together into a false "nan" or
        // "inf".
        std::string s;
        for (Control* c : f7().controls()) {
            if (auto* l = dynamic_cast<Label*>(c)) s += l->Caption() + "|";
            if (auto* e = dynamic_cast<EditControl*>(c)) s += e->Text() + "|";
        }
        return s;
    }
    static bool notANumberShown(std::string s) {
        // The unsigned char parameter matters: tolower is undefined for negative values, which the
        // bytes of Japanese captions can be where char is signed.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
    }
    // Fills only what is empty, so a bar or spacing set earlier by the case survives. The bar
    // comes first because the spacing typed is the computed one that picking it produces.
    void fillRows() {
        for (Location loc : {kA, kB, kC, kD, kE}) {
            if (f7().row(loc).bar->Text().empty()) pickBar(loc, 4);
            if (f7().row(loc).design->Text().empty()) typeSpacing(loc, f7().row(loc).computed->Caption());
        }
    }
    void expect(const BadCase& c) {
        if (c.kind == Kind::Plain) expectPlain(c.message);
        if (c.kind == Kind::Error || c.kind == Kind::Dialog) expectCheckError(c.message);
    }
};

TEST_P(BadSectionInput, ClearMessageOrResult) {
    const BadCase& c = GetParam();
    sectionWindow();
    Form7& f = f7();
    switch (c.box) {
        case Box::Spacing:
            fillRows();
            // Replaces the good spacing of row B only, so the message can come from no other row.
            typeSpacing(kB, c.text);
            expect(c);
            ui.click(f.cmd1);
            break;
        case Box::Coefficient:
            ui.click(f.Text7);
            ui.keys(c.text);
            expect(c);
            // Picking the bar starts the calculation that reads the coefficient, so a refusal
            // appears here and not while typing.
            pickBar(kA, 4);
            if (c.kind == Kind::Result) {
                fillRows();
                ui.click(f.cmd1);
            }
            break;
        case Box::Cover:
            pickBar(kA, 4);
            script().expectModal("Form22", [this, &c](Form&) {
                Form22& d = app.Form22();
                ui.type(d.text1, c.text);
                ui.type(d.text2, "60");
                ui.type(d.text3, "60");
                // A Dialog case is refused by ＯＫ inside the dialog, which then stays open and has
                // to be closed with キャンセル.
                if (c.kind == Kind::Dialog) expect(c);
                ui.click(d.cmd1);
                if (d.Visible()) ui.click(d.cmd2);
            });
            // For Error the dialog accepts the cover and the message comes from computing row A
            // again, still within the click on cmd6; hence it is registered first.
            if (c.kind == Kind::Error) expect(c);
            ui.click(f.cmd6);
            if (c.kind == Kind::Result) {
                fillRows();
                ui.click(f.cmd1);
            }
            break;
    }
    if (c.kind == Kind::Result) {
        EXPECT_EQ(app.vars().ResultsValid, 1);
        EXPECT_FALSE(f.lbl2.Caption().empty());
    } else {
        EXPECT_EQ(app.vars().ResultsValid, 0);
        EXPECT_FALSE(f.cmd7.Enabled());
    }
    EXPECT_FALSE(notANumberShown(everyText())) << everyText();
}

constexpr const char* kNoSpacing = "設計上の鉄筋の間隔を入力してください。";
constexpr const char* kTooWide = "Ｂの設計の鉄筋の間隔を計算値よりも小さくしてください。";
constexpr const char* kNoBars = "必要な鉄筋の本数が0になり、鉄筋の間隔を計算できません。\n主働土圧係数を見直してください。";
constexpr const char* kNoDepth = "有効高さが0以下になります。\n鉄筋かぶり厚を見直してください。";
// The 16mm belongs to the bar at list index 4 that fillRows picks; another index would change this
// text and the cases 15.9 (refused) and 16 (taken).
constexpr const char* kBelowBar = "Ｂの設計の鉄筋の間隔は鉄筋の径16mm以上の値を入力してください。";

INSTANTIATE_TEST_SUITE_P(
    Section, BadSectionInput,
    ::testing::Values(
        BadCase{Box::Spacing, " ", Kind::Plain, kNoSpacing}, BadCase{Box::Spacing, "abc", Kind::Plain, kNoSpacing},
        BadCase{Box::Spacing, "-5", Kind::Plain, kNoSpacing}, BadCase{Box::Spacing, "0", Kind::Plain, kNoSpacing},
        BadCase{Box::Spacing, "１５０", Kind::Plain, kNoSpacing},
        BadCase{Box::Spacing, "1e40", Kind::Plain, kTooWide}, BadCase{Box::Spacing, "1e999", Kind::Plain, kTooWide},
        // Above 0 but below the bar's diameter (D16): bars overlapping, however small.
        BadCase{Box::Spacing, "1e-300", Kind::Error, kBelowBar}, BadCase{Box::Spacing, "1e-30", Kind::Error, kBelowBar},
        BadCase{Box::Spacing, "0.0001", Kind::Error, kBelowBar}, BadCase{Box::Spacing, "15.9", Kind::Error, kBelowBar},
        BadCase{Box::Spacing, "16", Kind::Result, ""}, BadCase{Box::Spacing, "50abc", Kind::Result, ""},
        BadCase{Box::Coefficient, "abc", Kind::Error, "主働土圧係数を入力してください。"}, BadCase{Box::Coefficient, "-0.3", Kind::Error, "「主働土圧係数」は0以上の値を入力してください。"},
        BadCase{Box::Coefficient, "0", Kind::Error, kNoBars},
        BadCase{Box::Coefficient, "1e40", Kind::Error,
                "計算できる範囲を超える値になります。\n主働土圧係数を見直してください。"},
        BadCase{Box::Coefficient, "1e-40", Kind::Error,
                "計算できる範囲を超える値になります。\n主働土圧係数を見直してください。"},
        BadCase{Box::Coefficient, "5", Kind::Result, ""}, BadCase{Box::Cover, "abc", Kind::Dialog, "たて壁のかぶり厚さを入力してください。"},
        BadCase{Box::Cover, " ", Kind::Dialog, "たて壁のかぶり厚さを入力してください。"}, BadCase{Box::Cover, "-100", Kind::Dialog, "たて壁のかぶり厚さは0以上の値を入力してください。"},
        BadCase{Box::Cover, "999", Kind::Error, kNoDepth}, BadCase{Box::Cover, "1e30", Kind::Dialog, "たて壁のかぶり厚さが大きすぎます。"},
        BadCase{Box::Cover, "1e40", Kind::Dialog, "たて壁のかぶり厚さが大きすぎます。"}));

}  // namespace
}  // namespace didu::testing
