// The last section of the first page of the member-section chapter: the members'
// earth-pressure coefficient, typed (one line), the tan² form, Coulomb's fraction, and for the
// seismic earth-pressure methods the seismic coefficients, θk and the KAE fraction. The
// fractions stand at fixed page positions, offset by PrintOffsetY2 (o), with their roots,
// brackets and, in the KAE fraction, their bars drawn as segments.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "model/numbers.h"
#include "pages/form7_haikin_head.h"
#include "pages/kit.h"

namespace didu::pages {

namespace {

// The factors, evaluated in double from the stored angles in degrees (angle × 3.14159 / 180).
double cosDeg(double a) { return std::cos(a * PI / 180); }
double sinDeg(double a) { return std::sin(a * PI / 180); }
double cos2Deg(double a) { return std::pow(cosDeg(a), 2); }

std::string angle(Single a) { return Format(a, "0.00"); }
std::string factor(double x) { return Format(x, "0.0000"); }

// A text followed by n "─" (a fraction bar set as text), appended in place.
std::string barAfter(std::string_view head, int n) {
    std::string s(head);
    s += bars(n);
    return s;
}
// The result line: "=" and the stored coefficient.
std::string result(Single ka) {
    std::string s = "=";
    s += Format(ka, "0.000");
    return s;
}

// A radical: the tick, the down-stroke, the up-stroke and the bar over the root, y above o.
using Radical = std::array<Segment, 4>;
constexpr Radical kR1{{{4175, 10825, 4200, 10750}, {4200, 10750, 4250, 10950}, {4250, 10950, 4400, 10300},
                       {4400, 10300, 7050, 10300}}};
constexpr Radical kR2{{{6075, 11975, 6100, 11900}, {6100, 11900, 6150, 12100}, {6150, 12100, 6300, 11450},
                       {6300, 11450, 10900, 11450}}};
constexpr Radical kR3{{{3975, 13125, 4000, 13050}, {4000, 13050, 4050, 13250}, {4050, 13250, 4200, 12600},
                       {4200, 12600, 6000, 12600}}};
constexpr Radical kR4{{{4645, 11825, 4670, 11750}, {4670, 11750, 4720, 11950}, {4740, 11950, 4870, 11300},
                       {4870, 11300, 7590, 11300}}};
constexpr Radical kR5{{{6375, 12975, 6400, 12900}, {6400, 12900, 6450, 13100}, {6450, 13100, 6600, 12450},
                       {6600, 12450, 11000, 12450}}};
constexpr Radical kR6{{{3855, 14125, 3880, 14050}, {3870, 14050, 3930, 14250}, {3930, 14250, 4080, 13600},
                       {4080, 13600, 5530, 13600}}};

void radical(PrintCursor& out, double o, const Radical& r) {
    for (const Segment& s : r) out.Line(s.x1, o + s.y1, s.x2, o + s.y2);
}

// A pair of tall brackets round the root: left outer x a, right outer x b, top t.
void brackets(PrintCursor& out, double a, double b, double t) {
    drawChain(out, {{a, t}, {a - 100, t + 100}, {a - 100, t + 600}, {a, t + 700}});
    drawChain(out, {{b, t}, {b + 100, t + 100}, {b + 100, t + 600}, {b, t + 700}});
}

// The tan² form, in the text flow.
void tanSquared(PrintCursor& out, const DesignVariables& v) {
    out.Print({"              主働土圧係数"});
    out.Print({"               KA=tan^2(45ﾟ-φ/2)"});
    out.Print({"                 =tan^2(45ﾟ-", Format(v.Phi, "0.00"), "ﾟ/2)"});
    out.Print({"                 =tan^2(", Format(Single(45 - v.Phi / 2), "0.00"), "ﾟ)"});
    out.Print({"                 =", Format(v.KA_Danmen, "0.000")});
}

// Coulomb's fraction at fixed positions.
void coulomb(PrintCursor& out, const DesignVariables& v, double o) {
    const std::string phi = angle(v.Phi), theta = angle(v.Theta_Danmen), delta = angle(v.Delta_Danmen),
                      beta = angle(v.Beta);
    at(out, 1200, o + 9700, "主働土圧係数");
    at(out, 3800, o + 9900, "cos^2(φ－θ）");
    at(out, 1300, o + 10100, barAfter("KA=", 26));
    at(out, 4550, o + 10350, "sin(φ＋δ)sin(φ－β)");
    at(out, 7300, o + 10350, "2");
    at(out, 1700, o + 10550, "cos^2θcos(θ＋δ)");
    at(out, 3875, o + 10550, "1＋");
    at(out, 4450, o + 10550, bars(12) + " ");
    at(out, 4550, o + 10750, "cos(θ＋δ)cos(θ－β)");
    radical(out, o, kR1);
    brackets(out, 3875, 7100, o + 10300);

    // The back face's angle is negative where the stem leans back, the fill's where it falls
    // away from the wall: subtracted, each is added then.
    const SignedTerm minusTheta = minusTerm(theta, "ﾟ－", "ﾟ＋"), minusBeta = minusTerm(beta, "ﾟ－", "ﾟ＋");
    at(out, 5100, o + 11050, "cos^2(", phi, minusTheta.sign, minusTheta.magnitude, "ﾟ)");
    at(out, 1500, o + 11250, barAfter("=", 44));
    at(out, 6400, o + 11500, "sin(", phi, "ﾟ＋", delta, "ﾟ)×sin(", phi, minusBeta.sign, minusBeta.magnitude, "ﾟ)");
    at(out, 11150, o + 11500, "2");
    at(out, 1700, o + 11700, "cos^2(", theta, "ﾟ)×cos(", theta, "ﾟ＋", delta, "ﾟ)×");
    at(out, 5775, o + 11700, "1＋");
    at(out, 6300, o + 11700, bars(21) + " ");
    at(out, 6400, o + 11900, "cos(", theta, "ﾟ＋", delta, "ﾟ)×cos(", theta, minusBeta.sign, minusBeta.magnitude, "ﾟ)");
    radical(out, o, kR2);
    brackets(out, 5800, 10950, o + 11450);

    const double p = v.Phi, t = v.Theta_Danmen, d = v.Delta_Danmen, b = v.Beta;
    const std::string ka = result(v.KA_Danmen);
    if (v.Phi >= v.Beta) {
        at(out, 3500, o + 12200, factor(cos2Deg(p - t)));
        at(out, 1500, o + 12400, barAfter("=", 21));
        at(out, 4350, o + 12650, factor(sinDeg(p + d)), "×", factor(sinDeg(std::fabs(p - b))));
        at(out, 6250, o + 12650, "2");
        at(out, 1700, o + 12850, factor(cos2Deg(t)), "×", factor(cosDeg(d + t)), "×");
        at(out, 3675, o + 12850, "1＋");
        at(out, 4250, o + 12850, bars(8));
        at(out, 4350, o + 13050, factor(cosDeg(d + t)), "×", factor(cosDeg(std::fabs(t - b))));
        at(out, 1500, o + 13350, ka);
        radical(out, o, kR3);
        brackets(out, 3675, 6050, o + 12600);
    } else {
        // The fill steeper than φ: no root.
        at(out, 2150, o + 12200, factor(cos2Deg(p - t)));
        at(out, 1500, o + 12400, barAfter("=", 8));
        at(out, 1700, o + 12600, factor(cos2Deg(t)), "×", factor(cosDeg(d + t)));
        at(out, 1500, o + 12900, ka);
    }
}

// The seismic coefficients, θk and the KAE fraction at fixed positions; the fraction at 9 pt.
void seismic(PrintCursor& out, const DesignVariables& v, Route route, double o) {
    const std::string kh = Format(v.Kh, "0.00"), kv = Format(v.Kv, "0.00");
    if (route == Route::Building) {
        at(out, 1400, o + 9900, "設計水平震度Kh=", kh, "    設計鉛直震度Kv=", kv);
    } else if (route == Route::Road) {
        at(out, 1400, o + 9900, "設計水平震度Kh=CZ･Kho=", Format(v.CZ, "0.00"), "×", Format(v.Kho, "0.00"), "=", kh,
           "    設計鉛直震度Kv=", kv);
    }
    // Kv below 0 (an upward design acceleration) is subtracted from 1: it adds.
    const SignedTerm minusKv = minusTerm(kv);
    at(out, 1400, o + 10100, "地震合成角θk=Atn{Kh/(1－Kv)}", "=", "Atn{", kh, std::string("/(1").append(minusKv.sign),
       minusKv.magnitude, ")}=", Format(v.Theta_k, "0.00"), "ﾟ");
    at(out, 1400, o + 10700, "地震時主働土圧係数");

    out.setFontSize(9);
    at(out, 3600, o + 10950, "(1－Kv)cos^2(φ－θ－θk）");
    at(out, 950, o + 11120, "ＫAE=");
    at(out, 5020, o + 11350, "sin(φ－β－θk)sin(φ＋δ)");
    at(out, 7770, o + 11350, "2");
    at(out, 1500, o + 11550, "cosθk cos^2θcos(δ＋θ＋θk)");
    at(out, 4345, o + 11550, "1＋");
    at(out, 5020, o + 11750, "cos(δ＋θ＋θk)cos(θ－β)");
    out.Line(1450, o + 11200, 7870, o + 11200);
    out.Line(4920, o + 11630, 7590, o + 11630);
    radical(out, o, kR4);
    brackets(out, 4345, 7570, o + 11300);

    const std::string phi = angle(v.Phi), theta = angle(v.Theta_Danmen), delta = angle(v.Delta_Danmen),
                      beta = angle(v.Beta), thk = angle(v.Theta_k);
    // The back face's angle is negative where the stem leans back, the fill's where it falls
    // away from the wall: each is written with its own sign.
    const SignedTerm plusTheta = plusTerm(theta, "ﾟ＋", "ﾟ－"), minusTheta = minusTerm(theta, "ﾟ－", "ﾟ＋"),
                     minusBeta = minusTerm(beta, "ﾟ－", "ﾟ＋");
    at(out, 4600, o + 12100, std::string("(1").append(minusKv.sign), minusKv.magnitude, ")×cos^2(", phi,
       minusTheta.sign, minusTheta.magnitude, "ﾟ－", thk, "ﾟ)");
    at(out, 1030, o + 12270, "=");
    at(out, 6700, o + 12500, "sin(", phi, minusBeta.sign, minusBeta.magnitude, "ﾟ－", thk, "ﾟ)×sin(", phi, "ﾟ＋", delta,
       "ﾟ)");
    at(out, 11200, o + 12500, "2");
    at(out, 1230, o + 12700, "cos", thk, "ﾟ×cos^2(", theta, "ﾟ)×cos(", delta, plusTheta.sign, plusTheta.magnitude,
       "ﾟ＋", thk, "ﾟ)×");
    at(out, 6075, o + 12700, "1＋");
    at(out, 6700, o + 12900, "cos(", delta, plusTheta.sign, plusTheta.magnitude, "ﾟ＋", thk, "ﾟ)×cos(", theta,
       minusBeta.sign, minusBeta.magnitude, "ﾟ)");
    out.Line(1200, o + 12350, 11250, o + 12350);
    out.Line(6650, o + 12780, 11000, o + 12780);
    radical(out, o, kR5);
    brackets(out, 6100, 11030, o + 12450);

    const double p = v.Phi, t = v.Theta_Danmen, d = v.Delta_Danmen, b = v.Beta, k = v.Theta_k;
    const std::string oneMinusKv = Format(Single(1 - v.Kv), "0.00");
    const std::string ka = result(v.KA_Danmen);
    if (Single(k + b) <= v.Phi) {
        at(out, 3030, o + 13250, oneMinusKv, "×", factor(cos2Deg(p - t - k)));
        at(out, 1030, o + 13420, "=");
        at(out, 4230, o + 13650, factor(sinDeg(std::fabs(p - b - k))), "×", factor(sinDeg(p + d)));
        at(out, 5780, o + 13650, "2");
        at(out, 1230, o + 13850, factor(cosDeg(k)), "×", factor(cos2Deg(t)), "×", factor(cosDeg(d + t + k)), "×");
        at(out, 3555, o + 13850, "1＋");
        at(out, 4230, o + 14050, factor(cosDeg(d + t + k)), "×", factor(cosDeg(std::fabs(t - b))));
        at(out, 1030, o + 14350, ka);
        out.Line(1180, o + 13500, 6030, o + 13500);
        out.Line(4130, o + 13930, 5530, o + 13930);
        radical(out, o, kR6);
        brackets(out, 3555, 5580, o + 13600);
    } else {
        // θk + β beyond φ: no root.
        at(out, 1680, o + 13250, oneMinusKv, "×", factor(cos2Deg(p - t - k)));
        at(out, 1030, o + 13420, "=");
        at(out, 1230, o + 13600, factor(cosDeg(k)), "×", factor(cos2Deg(t)), "×", factor(cosDeg(d + t + k)));
        at(out, 1030, o + 13900, ka);
        out.Line(1180, o + 13500, 3380, o + 13500);
    }
    blank(out, 2);
    out.setFontSize(11);
}

}  // namespace

void membersKaDerivation(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    const PageOptions& opt = in.options;
    out.setDrawStyle(LineStyle::Solid);

    const bool computed = opt.membersKa == KaMode::Computed;
    const bool coulombPressure = opt.loadCase == LoadCase::Normal || opt.method == SeismicMethod::K2;
    const bool tan2 = v.Beta == 0.0 && v.Theta_Danmen == 0.0 && v.Delta_Danmen == 0.0;
    const bool fraction = computed && coulombPressure && !tan2;
    const bool seismicPressure = computed && (opt.method == SeismicMethod::K1 || opt.method == SeismicMethod::D1);

    // The fixed rows stand 700 twips lower unless the three rows of the self-weight table have
    // one area, and lower still where the text above them runs past their first row.
    int o = (v.A_1 == v.A_2 && v.A_2 == v.A_3) ? 0 : 700;
    if (fraction || seismicPressure) {
        const double firstRow = o + (fraction ? 9700.0 : 9900.0);
        if (out.CurrentY() > firstRow) o += static_cast<int>(std::ceil(out.CurrentY() - firstRow));
    }
    v.PrintOffsetY2 = o;

    if (opt.membersKa == KaMode::Typed) out.Print({"            主働土圧係数 KA=", Format(v.KA_Danmen, "0.00#")});
    if (computed) {
        if (coulombPressure) {
            if (tan2) {
                tanSquared(out, v);
            } else {
                coulomb(out, v, o);
            }
        }
        if (seismicPressure) seismic(out, v, opt.route, o);
    }
    v.PrintOffsetY2 = 0;
}

}  // namespace didu::pages
