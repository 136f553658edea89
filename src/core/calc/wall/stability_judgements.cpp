/*
 * Turns the computed stability figures into pass/fail rows for overturning, bearing and sliding,
 * each with its display text and, where wanted, a beep on failure. The option flags are first
 * reduced to a method, and the row functions then pick the figure and limit from that method and
 * the load case. An empty optional means there is no row to show for that combination. Nothing is
 * stored between calls, so rows can be asked for in any order once the figures are filled in.
 */
#include "calc/wall/stability_judgements.h"

#include <cmath>

namespace didu {

// The flags are tested in order and the first one set wins. No flag set, or a load case other than
// the two handled, gives None, which leads to no overturning row.
OverturningMethod overturningMethod(LoadCase c, const CheckMethodOptions& o) {
    if (c == LoadCase::Normal) {
        if (o.Form14_opt1) return OverturningMethod::F15;
        if (o.Form14_opt2) return OverturningMethod::D_B3;
        if (o.Form14_opt3) return OverturningMethod::E_B6;
        if (o.Form14_opt6) return OverturningMethod::F15_E_B6;
    } else if (c == LoadCase::Seismic) {
        if (o.Form21_opt1) return OverturningMethod::F10;
        if (o.Form21_opt2) return OverturningMethod::F12;
        if (o.Form21_opt3) return OverturningMethod::E_B2;
        if (o.Form21_opt4) return OverturningMethod::E_B3;
        if (o.Form21_opt9) return OverturningMethod::F10_E_B2;
        if (o.Form21_opt10) return OverturningMethod::F12_E_B3;
    }
    return OverturningMethod::None;
}

SlidingMethod slidingMethod(const CheckMethodOptions& o) {
    return o.Form21_opt5 ? SlidingMethod::F10 : o.Form21_opt6 ? SlidingMethod::F12 : SlidingMethod::None;
}

namespace {

// Limits are held as Single so that a factor stored as 1.2 compares equal to the limit; against
// the double 1.2, rounding could tip the result.
const Single kOne = 1.0, kOnePointTwo = 1.2, kOnePointFive = 1.5;

// The beep is raised only on a failure, and only if the caller has not switched it off.
Judgement judge(const char* name, Single value, bool pass, const char* passText, const char* failText,
                bool beepOnFail = true) {
    return Judgement{name, value, pass, pass ? passText : failText, !pass && beepOnFail};
}

Single absE(const PanelFigures& f) { return std::abs(double(f.e)); }

Judgement factorAtLeast(const PanelFigures& f, Single value, Single limit, const char* passText,
                        const char* failText) {
    return judge("F =", value, value >= limit, passText, failText);
}

// The limit is B divided by share, and the sign of e is dropped for both the test and the shown
// value. With B = 3.0 and share 6 the limit is 0.5, so e = -0.4 shows 0.4 and passes.
Judgement eccentricityWithin(const PanelFigures& f, double share, const char* passText, const char* failText) {
    const Single limit = f.B / share;
    return judge("e(m)=", absE(f), absE(f) <= limit, passText, failText);
}

}  // namespace

// Combined methods yield only their factor row here; their eccentricity row comes from
// overturningSecondRow, so both must be called.
std::optional<Judgement> overturningRow(OverturningMethod m, const PanelFigures& f) {
    switch (m) {
        case OverturningMethod::F15:
        case OverturningMethod::F15_E_B6:
            return factorAtLeast(f, f.F_Tentou, kOnePointFive, "> 1.5∴O.K", "< 1.5∴NG");
        case OverturningMethod::D_B3: {
            const Single limit = f.B / 3.0;
            // d keeps its sign, unlike e, so with a positive B a negative d fails.
            return judge("d(m)=", f.d, f.d >= limit, "> B/3∴O.K", "< B/3∴NG");
        }
        case OverturningMethod::E_B6: return eccentricityWithin(f, 6.0, "< B/6∴O.K", "> B/6∴NG");
        case OverturningMethod::F10:
        case OverturningMethod::F10_E_B2:
            return factorAtLeast(f, f.F_Tentou, kOne, "> 1.0∴O.K", "< 1.0∴NG");
        case OverturningMethod::F12:
        case OverturningMethod::F12_E_B3:
            return factorAtLeast(f, f.F_Tentou, kOnePointTwo, "> 1.2∴O.K", "< 1.2∴NG");
        case OverturningMethod::E_B2: return eccentricityWithin(f, 2.0, "< B/2∴O.K", "> B/2∴NG");
        case OverturningMethod::E_B3: return eccentricityWithin(f, 3.0, "< B/3∴O.K", "> B/3∴NG");
        case OverturningMethod::None: break;
    }
    return std::nullopt;
}

std::optional<Judgement> overturningSecondRow(OverturningMethod m, const PanelFigures& f) {
    switch (m) {
        case OverturningMethod::F15_E_B6: return eccentricityWithin(f, 6.0, "< B/6∴O.K", "> B/6∴NG");
        case OverturningMethod::F10_E_B2: return eccentricityWithin(f, 2.0, "< B/2∴O.K", "> B/2∴NG");
        case OverturningMethod::F12_E_B3: return eccentricityWithin(f, 3.0, "< B/3∴O.K", "> B/3∴NG");
        default: return std::nullopt;
    }
}

BearingJudgement bearingRow(const PanelFigures& f) {
    // A resultant beyond the base's edge (|e| > B/2, either side) leaves no pressure under
    // the base to compare: the check fails for that reason, whatever σmax.
    const Single halfBase = f.B / 2.0;
    if (absE(f) > halfBase) return {false, "", "∴NG", true, true};
    // Equality passes, and is shown with "<".
    const bool pass = f.Sigma_max <= f.Fe;
    return {pass, pass ? "<" : ">", pass ? "∴O.K" : "∴NG"};
}

std::optional<Judgement> slidingRow(LoadCase c, SlidingMethod m, bool withKey, const PanelFigures& f) {
    if (c == LoadCase::Normal) {
        Judgement j = factorAtLeast(f, f.F_Katsudou, kOnePointFive, "> 1.5∴O.K", "< 1.5∴NG");
        // pass stays false here; only the text and the beep are dropped.
        if (!j.pass && withKey) {
            // The key's row judges; this one keeps its colours only.
            j.judgement.clear();
            j.beep = false;
        }
        return j;
    }
    if (c != LoadCase::Seismic) return std::nullopt;
    if (m == SlidingMethod::F10) return factorAtLeast(f, f.F_Katsudou, kOne, "> 1.0∴O.K", "< 1.0∴NG");
    if (m == SlidingMethod::F12) {
        // A wall that a key could still bring to 1.2 (F ≥ 1.0, no key yet) is told by a beep;
        // below 1.0, or with a key height set, the failure is silent.
        const bool beep = f.H0 == 0 && f.F_Katsudou >= kOne;
        return judge("F =", f.F_Katsudou, f.F_Katsudou >= kOnePointTwo, "> 1.2∴O.K", "< 1.2∴NG", beep);
    }
    return std::nullopt;
}

// The limit is 1.0 whatever the load case or method, so a factor of 1.3 passes here yet fails the
// normal-case row of slidingRow.
Judgement slidingWithoutKeyRow(const PanelFigures& f) {
    return factorAtLeast(f, f.F_Katsudou, kOne, "> 1.0∴O.K", "< 1.0∴NG");
}

// Uses the same limits as slidingRow but on F_Tokki, and every failure beeps.
std::optional<Judgement> slidingWithKeyRow(LoadCase c, SlidingMethod m, const PanelFigures& f) {
    if (c == LoadCase::Normal) return factorAtLeast(f, f.F_Tokki, kOnePointFive, "> 1.5∴O.K", "< 1.5∴NG");
    if (c != LoadCase::Seismic) return std::nullopt;
    if (m == SlidingMethod::F10) return factorAtLeast(f, f.F_Tokki, kOne, "> 1.0∴O.K", "< 1.0∴NG");
    if (m == SlidingMethod::F12) return factorAtLeast(f, f.F_Tokki, kOnePointTwo, "> 1.2∴O.K", "< 1.2∴NG");
    return std::nullopt;
}

}  // namespace didu
