// The calculations of the section window: TEKKIN, Doatu, the location calculations (a bar
// picked) and "応力度計算" with the stress checks; each in its window form (messages) and its
// quiet form (the opening of a project file).
#include <cmath>

#include "app/app.h"
#include "calc/members/bar_table.h"
#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_doatu_member_earth_pressure.h"
#include "calc/members/form7_ouryoku_stress_check.h"
#include "calc/members/form7_tekkin_ground_reactions.h"
#include "members/form7_section.h"
#include "model/numbers.h"

namespace didu {

namespace {

constexpr const char* kCoefficientPrompt = "主働土圧係数を入力してください。";
// The rows' letters, A to G, as the spacing messages name them.
constexpr const char* kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ"};
constexpr const char* kCoefficientNegative = "「主働土圧係数」は0以上の値を入力してください。";
constexpr const char* kInertiaHeightPrompt = "上載荷重の慣性力の作用位置を入力して下さい。";
constexpr const char* kInertiaHeightTooLarge = "「上載荷重の慣性力の作用位置」は1000000以下の値を入力してください。";
constexpr const char* kInertiaHeightNegative = "「上載荷重の慣性力の作用位置」は0以上の値を入力してください。";

SectionOutcome failed(Fault f, std::string message) {
    f.message = std::move(message);
    return SectionOutcome{std::move(f), false};
}

}  // namespace

std::string Form7::faultMessage(const Fault& f) const {
    std::string what;
    switch (f.cause) {
        case FaultCause::CoefficientMissing: return kCoefficientPrompt;
        case FaultCause::NoBar: what = "鉄筋の種類が選ばれていません。"; break;
        case FaultCause::NonPositiveDepth: what = "有効高さが0以下になります。"; break;
        case FaultCause::NegativeCover: what = "かぶり厚さが負の値です。"; break;
        case FaultCause::ZeroBarCount: what = "必要な鉄筋の本数が0になり、鉄筋の間隔を計算できません。"; break;
        case FaultCause::ZeroDivisor: what = "0で割る計算になります。"; break;
        case FaultCause::NegativeRoot: what = "負の数の平方根を求める計算になります。"; break;
        case FaultCause::BadDesignSpacing: what = "設計上の鉄筋の間隔が正しくありません。"; break;
        case FaultCause::StemAnglesBeyondRight:
            what = "壁背面と鉛直面とのなす角度θと壁面摩擦角δの和が90°を超え、土圧が負になります。";
            break;
        default: what = "計算できる範囲を超える値になります。"; break;
    }
    if (f.input.empty()) return what;
    return what + "\n" + f.input + "を見直してください。";
}

// --- TEKKIN and Doatu

SectionOutcome Form7::tekkin(bool quiet) {
    const SectionInput in = sectionInput();
    if (auto f = didu::TEKKIN(app().vars(), in)) {
        std::string message = faultMessage(*f);
        if (!quiet) errorBox(message);
        return failed(std::move(*f), std::move(message));
    }
    return {};
}

bool Form7::TEKKIN() { return tekkin(false).ok(); }
SectionOutcome Form7::TEKKINQuiet() { return tekkin(true); }

SectionOutcome Form7::doatu(bool quiet) {
    const SectionInput in = sectionInput();
    DoatuResult r = didu::Doatu(app().vars(), in);
    if (r.fault) {
        std::string message = faultMessage(*r.fault);
        if (!quiet) errorBox(message);
        return failed(std::move(*r.fault), std::move(message));
    }
    Text7.setBorderStyle(0);
    Text7.setText(r.Text7);
    return {};
}

bool Form7::Doatu() { return doatu(false).ok(); }
SectionOutcome Form7::DoatuQuiet() { return doatu(true); }

// --- the location calculations

void Form7::Combo_Click(Location loc) {
    // Emptying a list from code is no pick.
    if (row(loc).bar->ListIndex() < 0) return;
    if (QuietCalculations)
        (void)cmd_rQuiet(loc);
    else
        cmd_r(loc);
}

SectionOutcome Form7::locationCalculation(Location loc, bool quiet, const SectionInput* given) {
    const Row r = row(loc);
    // Tyuui: without a coefficient nothing is computed and the pick is undone (the opening of
    // a file keeps it: see QuietCalculations).
    if (!HasLeadingNumber(Text7.Text())) {
        if (!quiet) (void)Tyuui();
        if (!QuietCalculations) r.bar->setListIndex(-1);
        return failed(makeFault(FaultCause::CoefficientMissing, "KA_Danmen", kInputCoefficient), kCoefficientPrompt);
    }
    // A coefficient below 0 would have the soil pull the members.
    if (Val(Text7.Text()) < 0) {
        if (!quiet) {
            errorBox(kCoefficientNegative);
            (void)caretAtStart(Text7);
        }
        if (!QuietCalculations) r.bar->setListIndex(-1);
        return failed(makeFault(FaultCause::OutOfRange, "KA_Danmen", kInputCoefficient), kCoefficientNegative);
    }
    SectionInput read;
    if (!given) read = sectionInput();
    const SectionInput& in = given ? *given : read;
    // The inertia of the surcharge at the stem, ticked without its height.
    const bool inertiaCase = in.loadCase == LoadCase::Seismic &&
                             (in.seismicMethod == SeismicMethod::K2 || in.seismicMethod == SeismicMethod::D1);
    const bool stemInertia = (loc == Location::A || loc == Location::B) && inertiaCase && chk_1.Value() == 1;
    // Ticked without its height (letters count as none), with one no wall comes near, or
    // below the base's bottom.
    const char* inertiaRefusal = !stemInertia                              ? nullptr
                                 : !HasLeadingNumber(txt_1.Text())         ? kInertiaHeightPrompt
                                 : std::fabs(Val(txt_1.Text())) > 1e6      ? kInertiaHeightTooLarge
                                 : Val(txt_1.Text()) < 0                   ? kInertiaHeightNegative
                                                                           : nullptr;
    if (inertiaRefusal) {
        if (!quiet) {
            errorBox(inertiaRefusal);
            (void)txt_1.SetFocus();
        }
        if (!QuietCalculations) r.bar->setListIndex(-1);
        return failed(makeFault(FaultCause::OutOfRange, "y3", kInputInertiaHeight), inertiaRefusal);
    }

    LocationCalcResult result = calculateLocation(app().vars(), in, loc);
    if (result.fault) {
        std::string message = faultMessage(*result.fault);
        if (!quiet) errorBox(message);
        // Neither the bar nor the spacing of the row stays: the stress check cannot run on
        // the forces and depth of an earlier calculation. While a file is opened the bar, an
        // input of the file, stays chosen; the opening computes the row again with the final
        // design and runs no stress check on a row that fails then.
        if (!QuietCalculations) r.bar->setListIndex(-1);
        r.computed->setCaption("");
        clearResults(loc);
        cmd7.setEnabled(false);
        chk1.setEnabled(false);
        setToolbarButton(3, false);
        setToolbarButton(5, false);
        return failed(std::move(*result.fault), std::move(message));
    }
    r.computed->setCaption(result.computedSpacingText);
    clearResults(loc);
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    setToolbarButton(3, false);
    setToolbarButton(5, false);
    return {};
}

void Form7::cmd_r(Location loc) { (void)locationCalculation(loc, false, nullptr); }
SectionOutcome Form7::cmd_rQuiet(Location loc) { return locationCalculation(loc, true, nullptr); }

SectionOutcome Form7::cmd_rQuiet(Location loc, SectionInput& in) {
    SectionOutcome o = locationCalculation(loc, true, &in);
    if (!o.ok()) in = sectionInput();
    return o;
}

// --- the stress check

void Form7::Er_Syurui() { desktop().MsgBox("鉄筋の種類を選択してください。", MsgButtons::OK, MsgIcon::None, 1, ""); }
void Form7::Er_Kankaku1() {
    desktop().MsgBox("設計上の鉄筋の間隔を入力してください。", MsgButtons::OK, MsgIcon::None, 1, "");
}
void Form7::Er_Kankaku2(Location loc) {
    desktop().MsgBox(std::string(kLetters[indexOf(loc)]) + "の設計の鉄筋の間隔を計算値よりも小さくしてください。",
                     MsgButtons::OK, MsgIcon::None, 1, "");
}

std::optional<InputRefusal> Form7::spacingRefusal(CheckScope scope) {
    for (Location loc : kAllLocations) {
        const Row r = row(loc);
        if (scope == CheckScope::Window ? !r.design->Visible() : !rowExists(loc)) continue;
        const BarEntry* bar = barEntry(r.bar->ListIndex());
        const double spacing = Val(r.design->Text());
        if (!bar || !HasLeadingNumber(r.design->Text()) || spacing <= 0 || spacing >= double(bar->Diameter)) continue;
        // 41, or 39.5 for a pair: a whole or a half.
        const long twice = std::lround(double(bar->Diameter) * 2.0);
        const std::string diameter = std::to_string(twice / 2) + (twice % 2 != 0 ? ".5" : "");
        return InputRefusal{std::string(kLetters[indexOf(loc)]) + "の設計の鉄筋の間隔は鉄筋の径" + diameter +
                                "mm以上の値を入力してください。",
                            r.design};
    }
    return std::nullopt;
}

SectionOutcome Form7::stressCheck(Location loc, bool quiet, const SectionInput& in) {
    const Row r = row(loc);
    StressCheckResult s = didu::Ouryoku(app().vars(), in, loc);
    if (s.fault) {
        std::string message = faultMessage(*s.fault);
        clearResults(loc);
        if (!quiet) errorBox(message);
        return failed(std::move(*s.fault), std::move(message));
    }
    auto colour = [](bool over) { return over ? kLightMagenta : kBlack; };
    r.sigmaC->setForeColor(colour(s.SigmaCOver));
    r.sigmaC->setCaption(s.SigmaCText);
    r.sigmaS->setForeColor(colour(s.SigmaSOver));
    r.sigmaS->setCaption(s.SigmaSText);
    r.tauC->setForeColor(colour(s.TauCOver));
    r.tauC->setCaption(s.TauCText);
    r.judgement->setForeColor(colour(!s.ok()));
    r.judgement->setCaption(s.Judgement);
    if (!s.ok()) desktop().Beep();
    return SectionOutcome{std::nullopt, !s.ok()};
}

void Form7::Ouryoku(Location loc) { (void)stressCheck(loc, false, sectionInput()); }
SectionOutcome Form7::OuryokuQuiet(Location loc) { return stressCheck(loc, true, sectionInput()); }
SectionOutcome Form7::OuryokuQuiet(Location loc, const SectionInput& in) { return stressCheck(loc, true, in); }

// "応力度計算".
void Form7::cmd1_Click() {
    auto& v = app().vars();
    // Rows formed for another wall: the stability was computed again since the hand-over.
    for (Location loc : kAllLocations) {
        if (rowShown(loc) != rowExists(loc)) {
            errorBox("安定性の検討をしてください。");
            return;
        }
    }
    const SectionInput in = sectionInput();
    readDesignSpacings(v, in);

    // Letters count as an empty box.
    if (!HasLeadingNumber(Text7.Text())) {
        errorBox("主働土圧係数を入力又は計算してください。");
        (void)caretAtStart(Text7);
        return;
    }
    if (Val(Text7.Text()) > 1e6) {
        errorBox("「主働土圧係数」は1000000以下の値を入力してください。");
        (void)caretAtStart(Text7);
        return;
    }
    if (Val(Text7.Text()) < 0) {
        errorBox(kCoefficientNegative);
        (void)caretAtStart(Text7);
        return;
    }
    for (Location loc : kAllLocations) {
        ComboBox& bar = *row(loc).bar;
        if (bar.Visible() && bar.Text().empty()) {
            Er_Syurui();
            (void)bar.SetFocus();
            return;
        }
    }
    // A row with its bar but without its computed spacing (an opened design whose rows were
    // not computed: refused, or a row whose calculation failed) is computed first, as a pick
    // of its bar computes it: no stress is checked on the forces of another design.
    for (Location loc : kAllLocations) {
        const Row r = row(loc);
        if (!r.bar->Visible() || !r.computed->Caption().empty()) continue;
        if (!locationCalculation(loc, false, nullptr).ok()) return;
    }
    for (Location loc : kAllLocations) {
        TextBox& box = *row(loc).design;
        if (box.Visible() && (box.Text().empty() || Val(box.Text()) <= 0)) {
            Er_Kankaku1();
            (void)caretAtStart(box);
            return;
        }
    }
    if (auto r = spacingRefusal(CheckScope::Window)) {
        errorBox(r->message);
        (void)caretAtStart(*r->box);
        return;
    }
    for (Location loc : kAllLocations) {
        const Row r = row(loc);
        // A spacing beyond what a single holds is wider than any computed one.
        const double typed = Val(r.design->Text());
        if (!r.computed->Caption().empty() && (designSpacingTooWide(v, loc) || !fitsSingle(typed))) {
            Er_Kankaku2(loc);
            (void)caretAtStart(*r.design);
            return;
        }
    }

    for (Location loc : kAllLocations) {
        if (!rowExists(loc)) continue;
        if (!stressCheck(loc, false, in).ok()) {
            v.ResultsValid = 0;
            return;
        }
    }
    v.ResultsValid = 1;
    if (!v.FileName.empty()) setToolbarButton(3, true);
    setToolbarButton(5, true);
    setToolbarButton(6, true);
    cmd7.setEnabled(true);
    chk1.setEnabled(true);
}

}  // namespace didu
