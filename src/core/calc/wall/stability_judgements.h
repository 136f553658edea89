#pragma once
// The judgements of the panel "安 定 性 の 検 討" as plain values: which limit each row
// compares with, its texts, whether it passes and whether its failure beeps. Form4's
// GamenHyouji puts them on the labels (black when passing, light magenta when failing); the
// stability page prints the same verdicts from the same functions.
//
// Comparisons are between single-precision numbers: the value as stored, the limits 1.5, 1.2
// and 1.0 as singles, B/2, B/3 and B/6 computed from B and rounded to single, |e| as a single.
// A value equal to its limit passes.
#include <optional>
#include <string>

#include "model/options.h"
#include "model/single.h"

namespace didu {

// The overturning criterion of the case: Form14 opt1, opt2, opt3, opt6 (normal case) and
// Form21 opt1, opt2, opt3, opt4, opt9, opt10 (seismic case).
enum class OverturningMethod { None, F15, D_B3, E_B6, F15_E_B6, F10, F12, E_B2, E_B3, F10_E_B2, F12_E_B3 };
// The sliding criterion of the seismic case: Form21 opt5 (F ≥ 1.0), opt6 (F ≥ 1.2); the normal
// case has its fixed F ≥ 1.5.
enum class SlidingMethod { None, F10, F12 };

// The overturning and sliding options of the check-method dialogs as chosen; a dialog that
// does not exist has none chosen (its creation state).
struct CheckMethodOptions {
    // Form14 (normal case): opt1 F ≥ 1.5, opt2 d ≥ B/3, opt3 e ≤ B/6, opt6 F ≥ 1.5 and e ≤ B/6.
    bool Form14_opt1 = false, Form14_opt2 = false, Form14_opt3 = false, Form14_opt6 = false;
    // Form21 (seismic case): overturning opt1, opt2, opt3, opt4, opt9, opt10; sliding opt5, opt6.
    bool Form21_opt1 = false, Form21_opt2 = false, Form21_opt3 = false, Form21_opt4 = false;
    bool Form21_opt9 = false, Form21_opt10 = false;
    bool Form21_opt5 = false, Form21_opt6 = false;
};

// The overturning method of the load case: the first chosen option of the case's dialog in
// the order opt1, opt2, opt3, opt6 (normal) or opt1, opt2, opt3, opt4, opt9, opt10 (seismic);
// None without a load case or a chosen option.
OverturningMethod overturningMethod(LoadCase c, const CheckMethodOptions& o);
// The sliding method of the seismic dialog (opt5, then opt6); None when neither is chosen.
SlidingMethod slidingMethod(const CheckMethodOptions& o);

// What the rows are judged from (design variables of the last wall calculation).
struct PanelFigures {
    Single F_Tentou, d, e, B, Sigma_max, Fe, F_Katsudou, F_Tokki, H0;
};

// One row of three labels: name, value (shown with "0.000") and judgement.
struct Judgement {
    std::string name;
    Single value;
    bool pass = true;
    std::string judgement;  // the pass or fail text
    bool beep = false;      // the failure sounds a beep
};

// The first overturning row (labels 26 to 28); nothing without a method.
std::optional<Judgement> overturningRow(OverturningMethod m, const PanelFigures& f);
// The second overturning row of a combined method (labels 50 to 52); nothing otherwise.
std::optional<Judgement> overturningSecondRow(OverturningMethod m, const PanelFigures& f);

// The bearing row: σmax against fe; a failure sounds no beep. A resultant outside the base
// (|e| > B/2, as singles) leaves no pressure to compare: the row fails and states that
// reason (kResultantBeyondBase) in place of the comparison, with one beep.
inline constexpr const char* kResultantBeyondBase = "合力の作用位置が底版の外";
struct BearingJudgement {
    bool pass;
    std::string sign;       // "<" or ">"; empty beyond the base
    std::string judgement;  // "∴O.K" or "∴NG"
    bool beyondBase = false;
    bool beep = false;
};
BearingJudgement bearingRow(const PanelFigures& f);

// The sliding row from F_Katsudou (labels 38 to 40); nothing without a method of the case.
// In the normal case with a key a failing judgement text is left for the key's row
// (judgement empty: keep the label's text).
std::optional<Judgement> slidingRow(LoadCase c, SlidingMethod m, bool withKey, const PanelFigures& f);
// With a computed key: the row "突起の無い状態で" (labels 46 to 48, F_Katsudou ≥ 1.0) and the
// sliding row from F_Tokki.
Judgement slidingWithoutKeyRow(const PanelFigures& f);
std::optional<Judgement> slidingWithKeyRow(LoadCase c, SlidingMethod m, const PanelFigures& f);

}  // namespace didu
