/*
 * Prints the stability page from results the wall calculation has already stored, mixing formula
 * text, operands and verdicts. KENTOU bundles the writer, the design values, the input and the
 * panel figures into one Context and passes it through the sections in reading order. Pass or fail
 * comes from the judgement rows, not from comparing the printed, rounded numbers. Writer measures
 * text lines as they are printed, and the spans it gathers go to the sketch at the end. A zero
 * base width stops the page with a fault after the lines already printed.
 */
#include "pages/form4_kentou_stability.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/wall/danmem1_wall_calculation.h"
#include "calc/wall/stability_judgements.h"
#include "model/numbers.h"
#include "pages/form4_kentou_sketch.h"
#include "pages/kit.h"
#include "pages/metrics.h"

namespace didu::pages {

namespace {

using Items = std::vector<std::string>;

// What the page needs to know of the base-width divisors before it divides.
constexpr FaultText kBaseZero{"Form4.Text11, Form4.Text12, Form4.Text13", "底版幅が0です。"};

// The number texts of the page.
std::string f3(Single x) { return Format(x, "0.000"); }
// Mr and Mo as the page shows them: rounded to three decimals in double first.
std::string moment(Single m) { return Format(round3(double(m)), "0.000"); }
// A derived term taken to single precision before it is formatted.
std::string term(double x) { return Format(Single(x), "0.000"); }
// The pressure formulas are printed with the size of e, since e is negative when the resultant
// lies on the heel side: e = -0.25 appears as 0.250 and the "1＋" line still gives the larger
// pressure.
std::string absE(const DesignVariables& v) { return term(std::fabs(double(v.e))); }
std::string cohesion(const DesignVariables& v) { return Format(v.C, "0.0#"); }

// The tail of a safety-factor line by its minimum.
const char* passTail(double minimum) {
    // Exact comparison works because callers pass the literals 1.5, 1.2 or 1.0. Another value
    // would fall through to the 1.0 text.
    return minimum == 1.5 ? " > 1.5  ∴ O.K" : minimum == 1.2 ? " > 1.2  ∴ O.K" : " > 1.0  ∴ O.K";
}
const char* failTail(double minimum) { return minimum == 1.5 ? " < 1.5" : minimum == 1.2 ? " < 1.2" : " < 1.0"; }

// The page's print statements, with what it needs to keep the sketch clear of the text: every
// line's top, bottom and right end by the metric model.
class Writer {
public:
    Writer(PrintCursor& out) : out_(out) {}

    PrintCursor& out() { return out_; }
    // The span is taken before printing, while CurrentY still stands at the top of this line.
    void print(const Items& items) {
        note(items, out_.CurrentY());
        out_.Print(items);
    }
    // Blank lines leave no span, so empty space cannot push the sketch down.
    void blank(int n = 1) {
        pages::blank(out_, n);
    }
    // One check: its lines, chosen before the first is printed, black when it passes, light
    // magenta with one beep after the last line when it fails.
    void judged(bool pass, const std::vector<Items>& lines) {
        // The lines are measured before the first is printed, so y is advanced by hand. With a
        // line height of 220, two lines from 1000 get the spans 1000 to 1220 and 1220 to 1440.
        double y = out_.CurrentY();
        for (const Items& l : lines) {
            note(l, y);
            y += lineHeight(out_.FontSize());
        }
        printJudged(out_, pass, lines);
    }
    const std::vector<TextSpan>& spans() const { return spans_; }

private:
    // The right end is CurrentX plus the summed widths of the items at the current font size, so
    // the size must be set before a line is noted.
    void note(const Items& items, double y) {
        double width = 0;
        for (const std::string& t : items) width += textWidth(t, out_.FontSize());
        spans_.push_back({y, y + lineHeight(out_.FontSize()), out_.CurrentX() + width});
    }
    PrintCursor& out_;
    std::vector<TextSpan> spans_;
};

// Holds references to locals of KENTOU and to its input, so it must not outlive that call.
struct Context {
    Writer& w;
    DesignVariables& v;
    const PageInput& in;
    const PanelFigures fig;
    bool normal() const { return in.options.loadCase == LoadCase::Normal; }
    bool seismic() const { return in.options.loadCase == LoadCase::Seismic; }
    bool building() const { return in.options.route == Route::Building; }
    bool road() const { return in.options.route == Route::Road; }
    bool withoutKey() const { return in.danmem.shearKey == ShearKey::Without; }
    bool withKey() const { return in.danmem.shearKey == ShearKey::With; }
};

// ---------------------------------------------------------------- head and １) overturning

void head(Context& c) {
    DesignVariables& v = c.v;
    // The counter is a stored field, not a local: it stands at 6 when the loop ends.
    for (v.BlankLineCounter = 1; v.BlankLineCounter <= 5; ++v.BlankLineCounter) c.w.blank();
    // Set after the blanks, which therefore take the size the caller left. The text below is
    // measured and printed at 11.
    c.w.out().setFontSize(11);
    if (c.normal()) c.w.print({"            ", v.SectionNo, "－２ 安定性の検討（常時）"});
    if (c.seismic()) c.w.print({"            ", v.SectionNo, "－２ 安定性の検討（地震時）"});
    c.w.blank();
}

// The "/2)－d" of e=(B/2)－d: a resultant beyond the toe has d below 0, added then.
SignedTerm minusD(const DesignVariables& v) { return minusTerm(f3(v.d), "/2)－", "/2)＋"); }

Items resultantLine(const DesignVariables& v) {  // OV4
    // Sign and magnitude are kept apart so that a negative Mo reads as an addition instead of two
    // minus signs in a row.
    const SignedTerm mo = minusTerm(moment(v.Mo));
    return {"                合力の作用位置  d=(Mr－Mo)/ΣV=(", moment(v.Mr), std::string(mo.sign), mo.magnitude, ")/",
            f3(v.SumV), "=", f3(v.d), "m"};
}

// OV5 against B/share, with the panel's verdict of the eccentricity row.
void eccentricityLine(Context& c, int share, const Judgement& j) {
    // The verdict picks the comparison sign, the unit text and the colour together, so they cannot
    // disagree. With B = 3.000 and a share of 6 the limit is printed as 3.000/6=0.500.
    const DesignVariables& v = c.v;
    const std::string n = std::to_string(share);
    const SignedTerm d = minusD(v);
    c.w.judged(j.pass, {{"                偏　心　距　離  e=(B/2)－d=(", f3(v.B), std::string(d.sign), d.magnitude, "=",
                         f3(v.e), j.pass ? "m < B/" + n + "=" : "m > B/" + n + "=", f3(v.B), "/" + n + "=",
                         term(double(v.B) / share), j.pass ? "m ∴ O.K" : "m"}});
}

// OV6 against the minimum, with the panel's verdict of the safety-factor row.
void safetyFactorLine(Context& c, double minimum, const Judgement& j) {
    const DesignVariables& v = c.v;
    c.w.judged(j.pass, {{"                転 倒 安 全 率  F=Mr/Mo=", moment(v.Mr), "/", moment(v.Mo), "=", f3(v.F_Tentou),
                         j.pass ? passTail(minimum) : failTail(minimum)}});
}

void overturning(Context& c) {
    const DesignVariables& v = c.v;
    c.w.print({"            １）転倒に対する検討"});
    c.w.blank();
    c.w.print({"                抵抗モーメント Mr=ΣV･x=", moment(v.Mr), "kNm/m"});
    c.w.print({"                転倒モーメント Mo=ΣH･y=", moment(v.Mo), "kNm/m"});

    using M = OverturningMethod;
    const M m = c.in.options.overturning;
    // The second row exists for the combined methods; a single method has its one verdict in the
    // first.
    const std::optional<Judgement> first = overturningRow(m, c.fig);
    const std::optional<Judgement> second = overturningSecondRow(m, c.fig);
    // The eccentricity verdict is the first row of the e-methods and the second of the
    // combined ones; the safety factor's the first row of the F-methods and the combined ones.
    auto eccentricity = [&](int share) {
        // Call this only for methods that judge the eccentricity: without a second row it reads
        // the first one unchecked, and takes it for the eccentricity verdict.
        c.w.print(resultantLine(v));
        eccentricityLine(c, share, second ? *second : *first);
    };
    if (c.normal()) {
        // A combined method prints the eccentricity before the safety factor, although its rows
        // come in the opposite order. A method belonging to the other load case matches nothing
        // here, leaving just the Mr and Mo lines.
        if (m == M::F15_E_B6 || m == M::E_B6) eccentricity(6);
        if (m == M::F15_E_B6 || m == M::F15) safetyFactorLine(c, 1.5, *first);
        // The test on d is the middle-third rule seen from the toe: with B = 3, d = 1.2 exceeds
        // 1.0, which is the same as e = 0.3 staying below B/6 = 0.5. Both lines go into one judged
        // call so that they share the colour and a single beep.
        if (m == M::D_B3) {
            const bool pass = first->pass;
            const SignedTerm mo = minusTerm(moment(v.Mo));
            c.w.judged(pass, {{"                合力の作用位置  d=(Mr－Mo)/ΣV"},
                              {"                                 =(", moment(v.Mr), std::string(mo.sign), mo.magnitude,
                               ")/", f3(v.SumV), "=", f3(v.d), pass ? "m > B/3=" : "m < B/3=", f3(v.B), "/3=",
                               term(double(v.B) / 3), pass ? "m ∴ O.K" : "m"}});
        }
    }
    if (c.seismic()) {
        // The seismic limits are wider: for B = 3 they are 1.5 with B/2, the edge of the base, and
        // 1.0 with B/3.
        if (m == M::F10_E_B2 || m == M::E_B2) eccentricity(2);
        if (m == M::F12_E_B3 || m == M::E_B3) eccentricity(3);
        if (m == M::F10_E_B2 || m == M::F10) safetyFactorLine(c, 1.0, *first);
        if (m == M::F12_E_B3 || m == M::F12) safetyFactorLine(c, 1.2, *first);
    }
}

// ---------------------------------------------------------------- ２) bearing pressure

std::optional<Fault> bearing(Context& c) {
    const DesignVariables& v = c.v;
    c.w.blank(2);
    c.w.print({"            ２）地盤支持力(接地圧)に対する検討"});
    c.w.blank();

    using M = OverturningMethod;
    const M m = c.in.options.overturning;
    const SignedTerm mo = minusTerm(moment(v.Mo)), d = minusD(v);
    const Items bp2{"                合力の作用位置 d=(Mr－Mo)/ΣV=(", moment(v.Mr), std::string(mo.sign), mo.magnitude, ")/",
                    f3(v.SumV), "=", f3(v.d), "m"};
    // Prints whatever the overturning section has not shown yet. F15 has shown neither d nor e,
    // D_B3 has shown d, and the eccentricity methods have shown both and add nothing here.
    if (c.normal()) {
        if (m == M::F15) c.w.print(bp2);
        if (m == M::F15 || m == M::D_B3)
            c.w.print(
                {"                偏  心  距  離 e=(B/2)－d=(", f3(v.B), std::string(d.sign), d.magnitude, "=", f3(v.e), "m"});
    } else if (c.seismic() && (m == M::F10 || m == M::F12)) {
        c.w.print(bp2);
        c.w.print(
            {"                偏　心　距　離 e=(B/2)－d=(", f3(v.B), std::string(d.sign), d.magnitude, "=", f3(v.e), "m"});
    }

    // Must come before the middle-third test and the formulas, which relate e to B. A fault here
    // also keeps the later sections from running with a zero base.
    if (auto f = checkDivisor(v.B, FaultCause::BaseWidthZero, "B", kBaseZero)) return f;
    // The whole base is in contact and the pressure is a trapezoid. With ΣV = 120, B = 3 and e =
    // 0.25 the lines read 40×(1＋0.5) = 60 and 40×(1－0.5) = 20. The results printed are the stored
    // ones, not recomputed from the operands.
    if (danmem1::withinMiddleThird(v.e, v.B)) {
        c.w.print({"                最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}"});
        c.w.print({"                           　　     =(", f3(v.SumV), "/", f3(v.B), ")×{1＋(6×", absE(v), "/", f3(v.B),
                   ")}"});
        c.w.print({"                          　　      =", f3(v.Sigma_max), "kN/m2"});
        c.w.print({"                最 小 接 地 圧 σmin=(ΣV/B)･{1－(6e/B)}"});
        c.w.print({"                           　　     =(", f3(v.SumV), "/", f3(v.B), ")×{1－(6×", absE(v), "/", f3(v.B),
                   ")}"});
        c.w.print({"                          　　      =", f3(v.Sigma_min), "kN/m2"});
    } else if (danmem1::resultantBeyondBase(v.e, v.B)) {
        // No contact: the triangle's formula has no meaning beyond the base, and its terms
        // would not give the 0 the calculation took.
        c.w.print({"                最 大 接 地 圧 σmax=0kN/m2"});
        c.w.print({"                最 小 接 地 圧 σmin=0kN/m2"});
    } else {
        // Part of the base has lifted and the pressure is a triangle, so σmin is 0. With ΣV = 120,
        // B = 3 and e = 1 the bracket is 2/(3×(1/2－1/3)) = 4 and σmax = 40×4 = 160. The bracket's
        // divisor reaches 0 at e = B/2, which is why the case beyond the base is taken first.
        c.w.print({"                最 大 接 地 圧 σmax=(ΣV/B)･[2/{3×(1/2－e/B)}]"});
        c.w.print({"                           　　     =(", f3(v.SumV), "/", f3(v.B), ")×[2/{3×(1/2－", absE(v), "/",
                   f3(v.B), ")}]"});
        c.w.print({"                          　　      =", f3(v.Sigma_max), "kN/m2"});
        c.w.print({"                最 小 接 地 圧 σmin=0kN/m2"});
    }

    // The panel's verdict; a failed check names σmin too when both exceed the allowable.
    const std::string fe = Format(v.Fe, "0.0");
    // beyondBase has to be asked first: the pressures are 0 there, and a plain comparison with the
    // allowable would look like a pass.
    const BearingJudgement b = bearingRow(c.fig);
    if (b.beyondBase) {
        // No pressure under the base to compare: the reason in place of the comparison.
        c.w.judged(false, {{"                               ", kResultantBeyondBase, "  ∴ NG"}});
    } else if (b.pass) {
        c.w.judged(true, {{"                               σmax,σmin < ", fe, "kN/m2  ∴ O.K"}});
    } else if (v.Sigma_max > v.Fe && v.Sigma_min > v.Fe) {
        // With Fe = 200, pressures of 220 and 210 name both values, while 220 and 80 name σmax
        // alone.
        c.w.judged(false, {{"                               σmax,σmin > ", fe, "kN/m2  ∴ NG"}});
    } else {
        c.w.judged(false, {{"                               σmax > ", fe, "kN/m2  ∴ NG"}});
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- ３) sliding

// The contact width as a share of the base width, taken to single precision.
std::optional<Fault> contactRatio(const DesignVariables& v, Single& ratio) {
    // The width is summed from the stem foot, B0 and the heel instead of read from B, so it needs
    // its own zero check.
    const double width = double(v.Tatekabe_BottomT) + v.B0 + v.B_Kakato;
    if (auto f = checkDivisor(width, FaultCause::BaseWidthZero, "B", kBaseZero)) return f;
    // Xn counts by its size: 1.8 over a width of 3.0 gives 0.6. The caller's ratio is left
    // untouched when a fault is returned.
    ratio = std::fabs(double(v.Xn)) / width;
    return std::nullopt;
}

// The cohesion's width as the calculation took it: the base width with C = 0 or the B rule.
bool baseWidthForm(const Context& c) { return c.v.C == 0 || danmem1::baseWidthRule(c.in.danmem); }

std::optional<Fault> resistance(Context& c) {  // block R
    const DesignVariables& v = c.v;
    const Items sl2{"                水 平 力 の 総 和 ΣH=", f3(v.SumH), "kN/m"};
    // With C = 0 the cohesion term vanishes whichever width is used, so the simpler form is
    // printed.
    if (baseWidthForm(c)) {
        c.w.print(sl2);
        if (danmem1::withinMiddleThird(v.e, v.B)) {
            c.w.print({"                滑動に対する抵抗力 RH=C･B＋ΣV･μ=", cohesion(v), "×", f3(v.B), "＋", f3(v.SumV), "×",
                       Format(v.Mu, "0.0##"), "=", f3(v.RH), "kN/m"});
        } else {
            // Outside the middle third cohesion acts on the contact width only: B = 3.000 with a
            // ratio of 0.600 stands for 1.8 m.
            Single ratio;
            if (auto f = contactRatio(v, ratio)) return f;
            c.w.print({"                滑動に対する抵抗力 RH=C･B＋ΣV･μ=", cohesion(v), "×(", f3(v.B), "×", f3(ratio), ")＋",
                       f3(v.SumV), "×", Format(v.Mu, "0.0##"), "=", f3(v.RH), "kN/m"});
        }
    } else {
        // The effective width takes e by its size, so both sides shorten the base alike:
        // 3.000－2×0.250 = 2.500.
        c.w.print({"                底版の有効載荷面積 A'=B-2e=", f3(v.B), "－2×", absE(v), "=", f3(v.A_dash), "m2/m"});
        c.w.print(sl2);
        c.w.print({"                滑動に対する抵抗力 RH=C･A'＋ΣV･μ=", cohesion(v), "×", f3(v.A_dash), "＋", f3(v.SumV), "×",
                   Format(v.Mu, "0.0##"), "=", f3(v.RH), "kN/m"});
    }
    return std::nullopt;
}

// The sliding check without the key: false when the page ends after it.
struct SlidingOutcome {
    std::optional<Fault> fault;
    // Not an error: KENTOU then returns without a fault, but leaves out the key section and the
    // sketch.
    bool pageEnds = false;
};

SlidingOutcome sliding(Context& c) {
    const DesignVariables& v = c.v;
    c.w.blank(2);
    c.w.print({"            ３）滑り出しに対する検討"});
    c.w.blank();
    // A building wall with a key still shows its resistance without the key first. A road wall
    // with a key shows just ΣH here, because its factor is formed from Hk in the key section.
    if (c.withoutKey() || (c.withKey() && c.building())) {
        if (auto f = resistance(c)) return {f, false};
    } else if (c.withKey() && c.road()) {
        c.w.print({"                水平力の総和 ΣH=", f3(v.SumH), "kN/m"});
    }

    const char* slh = "                滑 動 安 全 率      F=RH/ΣH=";
    const char* slpa = "                滑 動 安 全 率      F=RH/ΣPA=";
    // Failure is decided first, so the note to provide a key appears only on a passing line, and
    // the ΣPA label only on a failing one.
    auto line = [&](const Judgement& j, double minimum, bool keyNote, bool seismicFail) {
        const char* tail = !j.pass      ? failTail(minimum)
                           : keyNote    ? " > 1.0  ――-> 突起を設ける"
                                        : passTail(minimum);
        c.w.judged(j.pass, {{(!j.pass && seismicFail) ? slpa : slh, f3(v.RH), "/", f3(v.SumH), "=", f3(v.F_Katsudou), tail}});
    };
    const bool keyOnBuilding = c.withKey() && c.building();
    const SlidingMethod sm = c.in.options.sliding;
    if (c.normal()) {
        if (c.withoutKey()) {
            // The normal case has one fixed check against 1.5, so the sliding option is not passed
            // on. The result is dereferenced at once: slidingRow must give a verdict for this
            // combination.
            const Judgement j = *slidingRow(LoadCase::Normal, SlidingMethod::None, false, c.fig);
            line(j, 1.5, false, false);
            // Only the normal case stops here; a failed seismic check is printed and the page goes
            // on.
            if (!j.pass) return {std::nullopt, true};
        } else if (keyOnBuilding) {
            line(slidingWithoutKeyRow(c.fig), 1.0, true, false);
        }
    }
    if (c.seismic()) {
        if (c.withoutKey()) {
            // No row means no check for this option, and no line is printed.
            if (auto j = slidingRow(LoadCase::Seismic, sm, false, c.fig))
                line(*j, sm == SlidingMethod::F10 ? 1.0 : 1.2, false, true);
        } else if (keyOnBuilding && sm != SlidingMethod::None) {
            line(slidingWithoutKeyRow(c.fig), 1.0, true, true);
        }
    }
    return {};
}

// ---------------------------------------------------------------- ・突起の計算

// The minimum of the key's sliding check, 0 when the case has none.
double keyMinimum(const Context& c) {
    // The sliding option has no influence in the normal case; in the seismic case it selects the
    // minimum.
    if (c.normal()) return 1.5;
    if (c.seismic()) {
        if (c.in.options.sliding == SlidingMethod::F10) return 1.0;
        if (c.in.options.sliding == SlidingMethod::F12) return 1.2;
    }
    return 0;
}

std::optional<Fault> keyBuilding(Context& c) {
    const DesignVariables& v = c.v;
    // Shared by L and P. With φB = 30 the angle is 60 degrees and t = 1.732, so H0 = 0.5 gives L =
    // 0.866, and t squared gives the factor 3.000 for P.
    const double t = std::tan(degToRad(v.Phi_B / 2.0 + 45));
    const std::string phiB = Format(v.Phi_B, "0.00");
    c.w.print({"                 H0=", f3(v.H0), "m"});
    c.w.print({"                  L=H0･tan(45ﾟ＋φB/2)=", f3(v.H0), "×tan{45ﾟ＋(", phiB, "ﾟ/2)}=", f3(v.H0), "×",
               Format(t, "0.000"), "=", f3(v.L), "m"});
    const danmem1::PressureLayout layout = danmem1::pressureLayout(v.e, v.B);
    // The layout tells both the shape and the side carrying σmax. The shape decides whether σmin
    // is printed and how the stretches are cut.
    const bool trapezoid = layout == danmem1::PressureLayout::TrapezoidToe || layout == danmem1::PressureLayout::TrapezoidHeel;
    if (trapezoid) c.w.print({"                σmin=", f3(v.Sigma_min), "kN/m2"});
    c.w.print({"                σ1=", f3(v.Sigma_1), "kN/m2   σ2=", f3(v.Sigma_2), "kN/m2"});
    // The mean pressure over the passive zone: 50 and 40 give 45, and with the factor 3.000 above
    // P becomes 135.
    c.w.print({"                σ0=(σ1＋σ2)/2=(", f3(v.Sigma_1), "＋", f3(v.Sigma_2), ")/2=", f3(v.Sigma_0), "kN/m2"});
    c.w.print({"                  P=σ0･tan^2(45ﾟ＋φB/2)"});
    c.w.print({"                   =", f3(v.Sigma_0), "×tan^2{45ﾟ＋(", phiB, "ﾟ/2)}=", f3(v.Sigma_0), "×",
               Format(std::pow(t, 2), "0.000"), "=", f3(v.P), "kN/m2"});

    // W1: the load on the base outside the passive zone, a force per metre of wall.
    const bool triangle = !trapezoid;
    const danmem1::KeyStretches s = danmem1::w1Stretches(v.e, v.B, v.B1, v.L, v.Xn, triangle);
    const std::string l1 = term(s.front), l2 = term(s.behind);
    // The first term is the stretch in front of the key, the second the one behind. σmax stands at
    // the outer end of the front stretch for the toe layouts and of the rear one for the heel
    // layouts; a triangle drops the end where the pressure is 0. For a toe trapezoid with 60 and
    // 50 over 1.0 and 40 and 20 over 0.5, W1 = 55＋15 = 70.
    switch (layout) {
        case danmem1::PressureLayout::TrapezoidToe:
            c.w.print({"                 W1={(σmax＋σ1)/2}･L1＋{(σ2＋σmin)/2}･L2"});
            c.w.print({"                   ={(", f3(v.Sigma_max), "＋", f3(v.Sigma_1), ")/2}×", l1, "＋{(", f3(v.Sigma_2), "＋",
                       f3(v.Sigma_min), ")/2}×", l2, "=", f3(v.W1_Tokki), "kN/m"});
            break;
        case danmem1::PressureLayout::TrapezoidHeel:
            c.w.print({"                 W1={(σmin＋σ1)/2}･L1＋{(σ2＋σmax)/2}･L2"});
            c.w.print({"                   ={(", f3(v.Sigma_min), "＋", f3(v.Sigma_1), ")/2}×", l1, "＋{(", f3(v.Sigma_2), "＋",
                       f3(v.Sigma_max), ")/2}×", l2, "=", f3(v.W1_Tokki), "kN/m"});
            break;
        case danmem1::PressureLayout::TriangleToe:
            c.w.print({"                 W1={(σmax＋σ1)/2}･L1＋(σ2/2)･L2"});
            c.w.print({"                   ={(", f3(v.Sigma_max), "＋", f3(v.Sigma_1), ")/2}×", l1, "＋(", f3(v.Sigma_2), "/2)×",
                       l2, "=", f3(v.W1_Tokki), "kN/m"});
            break;
        case danmem1::PressureLayout::TriangleHeel:
            c.w.print({"                 W1=(σ1)/2･L1＋{(σ2＋σmax)/2}･L2"});
            c.w.print({"                   =(", f3(v.Sigma_1), "/2)×", l1, "＋{(", f3(v.Sigma_2),
                       "＋", f3(v.Sigma_max), ")/2}×", l2, "=", f3(v.W1_Tokki), "kN/m"});
            break;
    }

    // The sliding check with the key, in the form by which the calculation formed F_Tokki.
    const std::optional<Judgement> j = slidingWithKeyRow(c.in.options.loadCase, c.in.options.sliding, c.fig);
    const double minimum = keyMinimum(c);
    // Without a verdict or a minimum the section ends after the W1 lines, which is a regular
    // outcome and no fault.
    if (!j || minimum == 0) return std::nullopt;
    const std::string tail = j->pass ? passTail(minimum) : failTail(minimum);
    const Items s3{"                            =", f3(v.F_Tokki), tail};
    if (baseWidthForm(c)) {
        const Items s1{"                滑動安全率 F=(C･B＋W1･μ＋P･H0)/∑H"};
        // Either cohesion is nil or the whole base is in contact, so B stands uncut. For C = 0, W1
        // = 70, μ = 0.5, P = 135, H0 = 0.5 and ΣH = 60 the factor is (35＋67.5)/60 = 1.708.
        if (v.C == 0 || danmem1::withinMiddleThird(v.e, v.B)) {
            c.w.judged(j->pass, {s1,
                                 {"                            =(", cohesion(v), "×", f3(v.B), "＋", f3(v.W1_Tokki), "×",
                                  Format(v.Mu, "0.000"), "＋", f3(v.P), "×", f3(v.H0), ")/", f3(v.SumH)},
                                 s3});
        } else {
            Single ratio;
            // The ratio is formed before the judged call, so a fault cannot leave the check half
            // printed.
            if (auto f = contactRatio(v, ratio)) return f;
            c.w.judged(j->pass, {s1,
                                 {"                            =(", cohesion(v), "×", f3(v.B), "×", f3(ratio), "＋",
                                  f3(v.W1_Tokki), "×", Format(v.Mu, "0.000"), "＋", f3(v.P), "×", f3(v.H0), ")/", f3(v.SumH)},
                                 s3});
        }
    } else {
        c.w.judged(j->pass, {{"                滑動安全率 F=(C･A'＋W1･μ＋P･H0)/∑H"},
                             {"                            =(", cohesion(v), "×", f3(v.A_dash), "＋", f3(v.W1_Tokki), "×",
                              Format(v.Mu, "0.0##"), "＋", f3(v.P), "×", f3(v.H0), ")/", f3(v.SumH)},
                             s3});
    }
    return std::nullopt;
}

void keyRoad(Context& c) {
    const DesignVariables& v = c.v;
    // The road form uses the tangent of φB itself, not the half-angle term of the building form.
    const double tphi = std::tan(degToRad(v.Phi_B));
    const bool trapezoid = danmem1::withinMiddleThird(v.e, v.B);
    const bool heel = v.e < 0;
    // Beyond the middle third on the heel side the calculation takes the part in front of the
    // key from the zero point of the pressure line at B - |Xn|, and the part behind it as in
    // the trapezoid under σmax: the heel side prints the trapezoid's terms, the front length cut.
    const std::string tp = Format(tphi, "0.000");
    // The heel side is asked first, so it gets the two-ended formula for a triangle as well as for
    // a trapezoid.
    std::string h1 = heel        ? "                せん断抵抗力 Hk={(q2+q3)/2}･L1･tanφ+{(q1+q3)/2}･L2･tanφB"
                     : trapezoid ? "                せん断抵抗力 Hk={(q1+q3)/2}･L1･tanφ+{(q2+q3)/2}･L2･tanφB"
                                 : "                せん断抵抗力 Hk={(q1+q3)/2}･L1･tanφ+(q3/2)･L2･tanφB";
    if (v.C != 0) h1 += "+c･L1";
    c.w.print({h1});
    const danmem1::KeyStretches s = danmem1::hkStretches(v.e, v.B, v.B1, v.Xn, !trapezoid);
    // The outer pressure in front of the key is σmax on the toe side and σmin on the heel side.
    // For a toe trapezoid with 60 and 40 over 1.0 and 20 and 40 over 0.5, the stretches give 50
    // and 15; times 0.577 that is 37.5.
    c.w.print({"                               ={(", f3(heel ? v.Sigma_min : v.Sigma_max), "＋", f3(v.Sigma_2), ")/2}×",
               term(s.front), "×", tp});
    // Only the toe-side triangle runs out to 0 behind the key, leaving half of σ2 as its mean.
    if (heel || trapezoid) {
        c.w.print({"                                ＋{(", f3(heel ? v.Sigma_max : v.Sigma_min), "＋", f3(v.Sigma_2), ")/2}×",
                   term(s.behind), "×", tp});
    } else {
        c.w.print({"                                ＋(", f3(v.Sigma_2), "/2)×", term(s.behind), "×", tp});
    }
    const std::string hk = Format(v.Hk, "0.000");
    // Without cohesion the sum gets a line of its own; otherwise it closes the cohesion line.
    if (v.C == 0) {
        c.w.print({"                               =", hk, "kN/m"});
    } else {
        c.w.print({"                                ＋", cohesion(v), "×", f3(v.B1), "=", hk, "kN/m"});
    }
    c.w.blank();
    const std::optional<Judgement> j = slidingWithKeyRow(c.in.options.loadCase, c.in.options.sliding, c.fig);
    const double minimum = keyMinimum(c);
    // As in the building form, Hk stays on the page even when no check applies.
    if (!j || minimum == 0) return;
    c.w.judged(j->pass, {{"                  滑動安全率  F=Hk/∑H=", hk, "/", f3(v.SumH), "=", f3(v.F_Tokki),
                          j->pass ? passTail(minimum) : failTail(minimum)}});
}

std::optional<Fault> shearKey(Context& c) {
    // A wall without a key prints nothing here, not even the heading, and goes on to the sketch.
    if (!c.withKey()) return std::nullopt;
    c.w.blank();
    c.w.print({"              ・突起の計算"});
    if (c.building()) return keyBuilding(c);
    if (c.road()) keyRoad(c);
    return std::nullopt;
}

}  // namespace

std::optional<Fault> KENTOU(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    Writer w(out);
    // The figures are filled by position, so their order must match the fields of PanelFigures;
    // two swapped numbers would still compile and give wrong verdicts.
    Context c{w, v, in, PanelFigures{v.F_Tentou, v.d, v.e, v.B, v.Sigma_max, v.Fe, v.F_Katsudou, v.F_Tokki, v.H0}};
    head(c);
    overturning(c);
    if (auto f = bearing(c)) return f;
    const SlidingOutcome s = sliding(c);
    if (s.fault) return s.fault;
    if (s.pageEnds) return std::nullopt;
    if (auto f = shearKey(c)) return f;
    // Has to come last, because it needs the spans of all the text printed above.
    return drawKentouSketch(out, in, w.spans());
}

}  // namespace didu::pages
