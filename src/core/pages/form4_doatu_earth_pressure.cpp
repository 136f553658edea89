/*
 * Sets out the earth-pressure working: the coefficient formula in symbols, then with the angles,
 * then with the evaluated factors and the result. earthPressureDerivation picks the coefficient
 * block from the load case, the seismic method and the KA mode, and the forces and their points of
 * action follow below it. Formula text and the drawn roots and brackets stand at places counted
 * from PrintOffsetY1. KA, PA, ΔPA and their components come from DesignVariables; the
 * trigonometric factors are worked out here through TrigFactors, and its fault ends the derivation
 * before figures that depend on it are printed.
 */
#include "pages/form4_doatu_earth_pressure.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.h"
#include "pages/form4_jderuta_friction_angle.h"
#include "pages/kit.h"
#include "pages/trig_factors.h"

namespace didu::pages {

namespace {

// The y positions of the coefficient blocks are given below the offset of the page.
struct Offset {
    // Only y is shifted: with o1 = 300, at(1300, 1500) prints at (1300, 1800). Text and chains
    // take the same shift, so roots and brackets stay around their terms.
    PrintCursor& out;
    double o1;
    template <class... Items>
    void at(double x, double y, const Items&... items) const {
        pages::at(out, x, o1 + y, items...);
    }
    // The elements of an initializer_list are const, so the shifted points go into a vector of
    // their own.
    void chain(std::initializer_list<Point> points) const {
        std::vector<Point> moved;
        for (const Point& p : points) moved.push_back({p.x, o1 + p.y});
        drawChain(out, moved);
    }
};

// The bare figure with two decimals; the degree mark comes from the text around it.
std::string deg(Single angle) { return Format(angle, "0.00"); }

// A fraction bar set as text: the run of n "─" after its lead-in ("KA=", "=") and before its
// tail (" ").
std::string bar(std::string_view lead, int n, std::string_view tail = {}) {
    std::string s(lead);  // appended to: a literal + std::string trips GCC 12's false -Wrestrict at -O3
    s += bars(n);
    s += tail;
    return s;
}

// "                主働土圧係数 KA=" with the typed coefficient, then a blank line.
void typedCoefficient(PrintCursor& out, const DesignVariables& v) {
    out.Print({"                主働土圧係数 KA=", Format(v.KA, "0.00#")});
    out.Print();
}

// The design seismic coefficients (by route; none with neither route) and the composite
// angle θk, at their fixed places.
void seismicCoefficients(PrintCursor& out, const PageInput& in) {
    // These lines go through pages::at and not through Offset, so y 1400 and 1700 stay put when
    // PrintOffsetY1 moves the formula blocks.
    const DesignVariables& v = in.v;
    if (in.options.route == Route::Building) {
        at(out, 1925, 1400, "設計水平震度Kh=", Format(v.Kh, "0.00"), "    設計鉛直震度Kv=", Format(v.Kv, "0.00"));
    } else if (in.options.route == Route::Road) {
        // The product is shown, not calculated: the result is the stored Kh with two to four
        // decimals, for example 0.85×0.16=0.136.
        at(out, 1925, 1400, "設計水平震度Kh=CZ･Kho=", Format(v.CZ, "0.00"), "×", Format(v.Kho, "0.00"), "=",
           Format(v.Kh, "0.00##"), "    設計鉛直震度Kv=", Format(v.Kv, "0.00"));
    }
    // Kv below 0 (an upward design acceleration) is subtracted from 1: it adds.
    const SignedTerm minusKv = minusTerm(Format(v.Kv, "0.00"));
    // θk is the stored angle in degrees. Kh = 0.2 with Kv = 0 gives Atn{0.2} = 11.31.
    at(out, 1925, 1700, "地震合成角θk=Atn{Kh/(1－Kv)}", "=", "Atn{", Format(v.Kh, "0.00##"),
       std::string("/(1").append(minusKv.sign), minusKv.magnitude, ")}=", Format(v.Theta_k, "0.00"), "ﾟ");
}

// Coulomb's formula: in symbols, with the angles, with the factors.
std::optional<Fault> coulomb(PrintCursor& out, const DesignVariables& v) {
    const Offset o{out, static_cast<double>(v.PrintOffsetY1)};
    const std::string phi = deg(v.Phi), theta = deg(v.Theta), delta = deg(v.Delta_Antei), beta = deg(v.Beta);

    // First stage, in symbols: numerator at 1700, bar at 1900, denominator from 2150 down. The
    // lone "2" at x 7300 is the exponent of the large bracket.
    o.at(1300, 1500, "主働土圧係数");
    o.at(3800, 1700, "cos^2(φ－θ）");
    o.at(1300, 1900, bar("KA=", 26));
    o.at(4550, 2150, "sin(φ＋δ)sin(φ－β)");
    o.at(7300, 2150, "2");
    o.at(1700, 2350, "cos^2θcos(θ＋δ)");
    o.at(3875, 2350, "1＋");
    o.at(4450, 2350, bar("", 12, " "));
    o.at(4550, 2550, "cos(θ＋δ)cos(θ－β)");
    // The first chain is the root sign: a small hook, the stroke down to 2750, the rise to 2100
    // and the overline to x 7050. The next two are the left and right brackets around "1＋" and the
    // root. Text moved here needs its chain moved by the same amount.
    o.chain({{4175, 2625}, {4200, 2550}, {4250, 2750}, {4400, 2100}, {7050, 2100}});
    o.chain({{3875, 2100}, {3775, 2200}, {3775, 2700}, {3875, 2800}});
    o.chain({{7100, 2100}, {7200, 2200}, {7200, 2700}, {7100, 2800}});

    // The back face's angle is negative where the stem leans back, the fill's where it falls
    // away from the wall: subtracted, each is added then.
    const SignedTerm minusTheta = minusTerm(theta, "ﾟ－", "ﾟ＋"), minusBeta = minusTerm(beta, "ﾟ－", "ﾟ＋");
    // δ computed on the virtual back is below 0 where the fill falls away steeply.
    const SignedTerm plusDelta = plusTerm(delta, "ﾟ＋", "ﾟ－");
    // For φ = 30 and θ = -5 this reads cos^2(30.00ﾟ＋5.00ﾟ). The sign text carries the degree mark
    // of the figure before it, so the literal after the magnitude closes only the last figure.
    o.at(5100, 2850, "cos^2(", phi, minusTheta.sign, minusTheta.magnitude, "ﾟ)");
    o.at(1500, 3050, bar("=", 43));
    o.at(6400, 3300, "sin(", phi, plusDelta.sign, plusDelta.magnitude, "ﾟ)×sin(", phi, minusBeta.sign, minusBeta.magnitude,
         "ﾟ)");
    o.at(11150, 3300, "2");
    // As the first operand θ keeps its own minus sign, as in cos^2(-5.00ﾟ); the sign split is
    // needed only for the terms that follow another figure.
    o.at(1700, 3500, "cos^2(", theta, "ﾟ)×cos(", theta, plusDelta.sign, plusDelta.magnitude, "ﾟ)×");
    o.at(5775, 3500, "1＋");
    o.at(6300, 3500, bars(21));
    o.at(6400, 3700, "cos(", theta, plusDelta.sign, plusDelta.magnitude, "ﾟ)×cos(", theta, minusBeta.sign,
         minusBeta.magnitude, "ﾟ)");
    o.chain({{6075, 3775}, {6100, 3700}, {6150, 3900}, {6300, 3250}, {10900, 3250}});
    o.chain({{5800, 3250}, {5700, 3350}, {5700, 3850}, {5800, 3950}});
    o.chain({{10950, 3250}, {11050, 3350}, {11050, 3850}, {10950, 3950}});

    // A fault is held in t instead of being returned by each call, so the factors are evaluated
    // first and t.fault() is asked once, before the figures are placed.
    TrigFactors t;
    const std::string num = Format(t.cos2Deg(v.Phi - v.Theta, "cos²(φ-θ)"), "0.0000");
    const std::string cos2Theta = Format(t.cos2Deg(v.Theta, "cos²θ"), "0.0000");
    const std::string cosThetaDelta = Format(t.cosDeg(v.Theta + v.Delta_Antei, "cos(θ+δ)"), "0.0000");
    // KA is the stored coefficient, not the quotient of the rounded factors, so working the
    // printed line by hand can differ in the last decimal.
    const std::string ka = Format(v.KA, "0.000");
    // At φ >= β the product under the root is taken with a sin(φ-β) that is not negative. For φ =
    // 30, δ = 20, θ = β = 0 the factors are 0.7500, 0.9397, 0.7660 and 0.5000, the bracket is
    // about 1.638 and KA is 0.297.
    if (v.Phi >= v.Beta) {
        const std::string sinPhiDelta = Format(t.sinDeg(v.Phi + v.Delta_Antei, "sin(φ+δ)"), "0.0000");
        const std::string sinPhiBeta = Format(t.sinDeg(std::fabs(v.Phi - v.Beta), "sin|φ-β|"), "0.0000");
        // The cosine is even, so taking the absolute difference leaves the factor unchanged.
        const std::string cosThetaBeta = Format(t.cosDeg(std::fabs(v.Theta - v.Beta), "cos|θ-β|"), "0.0000");
        if (t.fault()) return t.fault();
        o.at(3500, 4000, num);
        o.at(1500, 4200, bar("=", 21));
        o.at(4350, 4450, sinPhiDelta, "×", sinPhiBeta);
        o.at(6250, 4450, "2");
        o.at(1700, 4650, cos2Theta, "×", cosThetaDelta, "×");
        o.at(3675, 4650, "1＋");
        o.at(4250, 4650, bars(8));
        o.at(4350, 4850, cosThetaDelta, "×", cosThetaBeta);
        o.at(1500, 5050, "=", ka);
        o.chain({{3975, 4925}, {4000, 4850}, {4050, 5050}, {4200, 4400}, {6000, 4400}});
        o.chain({{3675, 4400}, {3575, 4500}, {3575, 5000}, {3675, 5100}});
        o.chain({{6050, 4400}, {6150, 4500}, {6150, 5000}, {6050, 5100}});
    } else {
        // φ < β: the root is left out.
        if (t.fault()) return t.fault();
        // With the root gone the bracket is 1. For φ = 30, θ = 0 and δ = 20 the fraction is
        // 0.7500/0.9397 = 0.798.
        o.at(2150, 4000, num);
        o.at(1500, 4200, bar("=", 8));
        o.at(1700, 4400, cos2Theta, "×", cosThetaDelta);
        o.at(1500, 4700, "=", ka);
    }
    // backSoil goes on from the cursor, so these lines keep it clear of the coefficient.
    blank(out, 2);
    return std::nullopt;
}

// The seismic coefficient KAE, after its title, at 9 pt.
std::optional<Fault> okabe(PrintCursor& out, const DesignVariables& v) {
    const Offset o{out, static_cast<double>(v.PrintOffsetY1)};
    const std::string phi = deg(v.Phi), theta = deg(v.Theta), delta = deg(v.Delta_Antei), beta = deg(v.Beta),
                      thetaK = deg(v.Theta_k);

    o.at(1300, 2100, "地震時主働土圧係数");
    // Holds for the three stages of the formula below; the title above is printed before the
    // change.
    out.setFontSize(9);

    o.at(3600, 2350, "(1－Kv)cos^2(φ－θ－θk）");
    o.at(950, 2520, "ＫAE=");
    o.at(5020, 2750, "sin(φ－β－θk)sin(φ＋δ)");
    o.at(7770, 2750, "2");
    o.at(1500, 2950, "cosθk cos^2θcos(δ＋θ＋θk)");
    o.at(4345, 2950, "1＋");
    o.at(5020, 3150, "cos(δ＋θ＋θk)cos(θ－β)");
    // The fraction bars of this block are drawn as two-point chains, not set as runs of dashes:
    // the main bar at 2600 and the one under the root at 3030.
    o.chain({{1450, 2600}, {7870, 2600}});
    o.chain({{4920, 3030}, {7590, 3030}});
    o.chain({{4645, 3225}, {4670, 3150}, {4720, 3350}});
    o.chain({{4740, 3350}, {4870, 2700}, {7590, 2700}});
    o.chain({{4345, 2700}, {4245, 2800}, {4245, 3300}, {4345, 3400}});
    o.chain({{7570, 2700}, {7670, 2800}, {7670, 3300}, {7570, 3400}});

    // The back face's angle, the fill's and δ, each written with its own sign as in Coulomb's formula.
    const SignedTerm minusTheta = minusTerm(theta, "ﾟ－", "ﾟ＋"), plusTheta = plusTerm(theta, "ﾟ＋", "ﾟ－"),
                     minusBeta = minusTerm(beta, "ﾟ－", "ﾟ＋"), plusDelta = plusTerm(delta, "ﾟ＋", "ﾟ－");
    // Split off for the same reason as in seismicCoefficients: a Kv of -0.10 shows as 1 plus 0.10.
    const SignedTerm minusKv = minusTerm(Format(v.Kv, "0.00"));
    o.at(4600, 3500, std::string("(1").append(minusKv.sign), minusKv.magnitude, ")×cos^2(", phi, minusTheta.sign,
         minusTheta.magnitude, "ﾟ－", thetaK, "ﾟ)");
    o.at(1030, 3670, "=");
    o.at(6700, 3900, "sin(", phi, minusBeta.sign, minusBeta.magnitude, "ﾟ－", thetaK, "ﾟ)×sin(", phi, plusDelta.sign,
         plusDelta.magnitude, "ﾟ)");
    o.at(11200, 3900, "2");
    o.at(1230, 4100, "cos", thetaK, "ﾟ×cos^2(", theta, "ﾟ)×cos(", delta, plusTheta.sign, plusTheta.magnitude, "ﾟ＋",
         thetaK, "ﾟ)×");
    o.at(6075, 4100, "1＋");
    o.at(6700, 4300, "cos(", delta, plusTheta.sign, plusTheta.magnitude, "ﾟ＋", thetaK, "ﾟ)×cos(", theta,
         minusBeta.sign, minusBeta.magnitude, "ﾟ)");
    o.chain({{1200, 3750}, {11250, 3750}});
    o.chain({{6650, 4180}, {11000, 4180}});
    o.chain({{6375, 4375}, {6400, 4300}, {6450, 4500}, {6600, 3850}, {11000, 3850}});
    o.chain({{6100, 3850}, {6000, 3950}, {6000, 4450}, {6100, 4550}});
    o.chain({{11030, 3850}, {11130, 3950}, {11130, 4450}, {11030, 4550}});

    TrigFactors t;
    // From here on come the evaluated factors. The angle sums are formed from the stored values,
    // not from the two-decimal texts printed above.
    const std::string oneMinusKv = Format(t.value(1.0 - v.Kv, "1-Kv"), "0.00");
    const std::string cos2 = Format(t.cos2Deg(v.Phi - v.Theta - v.Theta_k, "cos²(φ-θ-θk)"), "0.0000");
    const std::string cosThetaK = Format(t.cosDeg(v.Theta_k, "cosθk"), "0.0000");
    const std::string cos2Theta = Format(t.cos2Deg(v.Theta, "cos²θ"), "0.0000");
    const std::string cosDelta = Format(t.cosDeg(v.Delta_Antei + v.Theta + v.Theta_k, "cos(δ+θ+θk)"), "0.0000");
    const std::string ka = Format(v.KA, "0.000");
    // The sum is brought to single precision before it meets φ, so a sum that equals φ there still
    // takes the root branch. The difference below may then be a hair under zero, and fabs keeps a
    // minus sign off the printed factor.
    if (toSingle(v.Beta + v.Theta_k) <= v.Phi.f()) {
        const std::string sinPhiBeta =
            Format(t.sinDeg(std::fabs(v.Phi - v.Beta - v.Theta_k), "sin|φ-β-θk|"), "0.0000");
        const std::string sinPhiDelta = Format(t.sinDeg(v.Phi + v.Delta_Antei, "sin(φ+δ)"), "0.0000");
        const std::string cosThetaBeta = Format(t.cosDeg(std::fabs(v.Theta - v.Beta), "cos|θ-β|"), "0.0000");
        if (t.fault()) return t.fault();
        o.at(3030, 4650, oneMinusKv, "×", cos2);
        o.at(1030, 4820, "=");
        o.at(4230, 5050, sinPhiBeta, "×", sinPhiDelta);
        o.at(5780, 5050, "2");
        o.at(1230, 5250, cosThetaK, "×", cos2Theta, "×", cosDelta, "×");
        o.at(3555, 5250, "1＋");
        o.at(4230, 5450, cosDelta, "×", cosThetaBeta);
        o.at(1030, 5750, "=", ka);
        o.chain({{1180, 4900}, {6130, 4900}});
        o.chain({{4130, 5330}, {5530, 5330}});
        o.chain({{3855, 5525}, {3880, 5450}});
        o.chain({{3870, 5450}, {3930, 5650}, {4080, 5000}, {5530, 5000}});
        o.chain({{3555, 5000}, {3455, 5100}, {3455, 5600}, {3555, 5700}});
        o.chain({{5580, 5000}, {5680, 5100}, {5680, 5600}, {5580, 5700}});
    } else {
        // β + θk > φ: the root is left out; the bar follows the result.
        if (t.fault()) return t.fault();
        // For φ = 30, θk = 11.31 and θ = δ = Kv = 0 the fraction is 0.8973/(0.9806×0.9806) =
        // 0.933, which applies once β exceeds 18.69.
        o.at(1680, 4650, oneMinusKv, "×", cos2);
        o.at(1030, 4820, "=");
        o.at(1230, 5000, cosThetaK, "×", cos2Theta, "×", cosDelta);
        o.at(1030, 5300, "=", ka);
        o.chain({{1180, 4900}, {3180, 4900}});
    }
    blank(out, 2);
    // backSoil and the blocks after it set no size of their own and print in this one.
    out.setFontSize(11);
    return std::nullopt;
}

// PA = 1/2·KA·γ·H² and its components (the stored values, the components rounded to four
// decimals).
std::optional<Fault> backSoil(PrintCursor& out, const DesignVariables& v) {
    TrigFactors t;
    const std::string pa = Format(v.PA, "0.0000");
    const std::string delta = deg(v.Delta_Antei);
    const std::string cosDelta = Format(t.cosDeg(v.Delta_Antei, "cosδ"), "0.0000");
    const std::string sinDelta = Format(t.sinDeg(v.Delta_Antei, "sinδ"), "0.0000");
    const std::string pax = Format(t.round4(v.PAX, "PAX"), "0.0000");
    const std::string pay = Format(t.round4(v.PAY, "PAY"), "0.0000");

    out.Print({" 　　　　　　　 背面土による土圧"});
    // H here is H_Kasou, the height of the virtual back face, not the wall height v.H. KA = 0.297,
    // γ = 18.0 and H = 3.000 give PA = 24.0570.
    out.Print({"                PA=1/2･KA･γ･H^2=1/2×", Format(v.KA, "0.00#"), "×", Format(v.Gamma_s, "0.0#"), "×",
               Format(v.H_Kasou, "0.000"), "^2=", pa, "kN/m"});
    // The PA line above needs no factor from t, so it is already on the page when a fault stops
    // the components.
    if (t.fault()) return t.fault();
    out.Print({"                PAX=PA･cosδ=PA･cos", delta, "ﾟ=", pa, "×", cosDelta, "=", pax, "kN/m"});
    // δ below 0 (computed on the virtual back) puts the sign of sin δ before the product.
    const SignedTerm times = plusTerm(sinDelta, "ﾟ=", "ﾟ=－");
    // With δ = -5 sin δ is -0.0872: the line shows a minus before PA and 0.0872 as the factor,
    // while the result keeps its own sign.
    out.Print({"                PAY=PA･sinδ=PA･sin", delta, times.sign, pa, "×", times.magnitude, "=", pay, "kN/m"});
    return std::nullopt;
}

// ΔPA = KA·q·H (with the deduction of 5 kN/m2 when it is chosen) and its components.
std::optional<Fault> backSurcharge(PrintCursor& out, const PageInput& in) {
    const DesignVariables& v = in.v;
    TrigFactors t;
    const std::string dpa = Format(v.DPA, "0.0000");
    const std::string delta = deg(v.Delta_Antei);
    const std::string cosDelta = Format(t.cosDeg(v.Delta_Antei, "cosδ"), "0.0000");
    const std::string sinDelta = Format(t.sinDeg(v.Delta_Antei, "sinδ"), "0.0000");
    const std::string dpax = Format(t.round4(v.DPAX, "DPAX"), "0.0000");
    const std::string dpay = Format(t.round4(v.DPAY, "DPAY"), "0.0000");

    out.Print();
    // The tick changes the factors shown, and dpa is the stored value either way, so the text has
    // to agree with how DPA was calculated. For KA = 0.297, q = 10 and H = 3 the full load gives
    // 8.9100 and the reduced one 4.4550.
    if (in.danmem.chk1 == Check::Unticked) {
        out.Print({" 　　　　　　　 背面上載荷重による土圧"});
        out.Print({"                △PA=KA･q･H=", Format(v.KA, "0.00#"), "×", Format(v.q_Haimen, "0.0#"), "×",
                   Format(v.H_Kasou, "0.000"), "=", dpa, "kN/m"});
    } else if (in.danmem.chk1 == Check::Ticked) {
        out.Print({" 　　　　　　　 背面上載荷重による土圧"});
        out.Print({"               (宅造法施行令の別表第二を用いるので、上載荷重から５kN/m2を差し引いて算定する。)"});
        out.Print({"                △PA=KA･q･H=", Format(v.KA, "0.00#"), "×(", Format(v.q_Haimen, "0.0#"), "-5.0)×",
                   Format(v.H_Kasou, "0.000"), "=", dpa, "kN/m"});
    }
    if (t.fault()) return t.fault();
    out.Print({"                △PAX=△PA･cosδ=△PA･cos", delta, "ﾟ=", dpa, "×", cosDelta, "=", dpax, "kN/m"});
    const SignedTerm times = plusTerm(sinDelta, "ﾟ=", "ﾟ=－");
    out.Print({"                △PAY=△PA･sinδ=△PA･sin", delta, times.sign, dpa, "×", times.magnitude, "=", dpay, "kN/m"});
    return std::nullopt;
}

// The points of action of PAX, ΔPAX and of the vertical components.
std::optional<Fault> pointsOfAction(PrintCursor& out, const DesignVariables& v) {
    TrigFactors t;
    const std::string h = Format(v.H_Kasou, "0.000");
    // Soil pressure grows linearly with depth, so its resultant lies a third of the way up; the
    // surcharge pressure is uniform and acts at half height. H = 3.000 gives 1.000 and 1.500.
    const std::string third = Format(t.value(v.H_Kasou / 3.0, "H/3"), "0.000");
    const std::string half = Format(t.value(v.H_Kasou / 2.0, "H/2"), "0.000");
    // The vertical components act on the virtual back face at the heel end, so their arm from the
    // toe is the full base width.
    const std::string b = Format(v.B, "0.000");
    out.Print();
    out.Print({"                作用点の位置"});
    if (t.fault()) return t.fault();
    // These four tests go by PAY, for ΔPAY as well: both are a force times the same sin δ, so δ =
    // 0 removes the vertical arm from both lines. A horizontal component of zero drops its line.
    if (v.PAY != 0.0 && v.PAX != 0.0)
        out.Print({"                  PAX：y=H/3=", h, "/3=", third, "m      PAY：x=", b, "m"});
    if (v.PAY != 0.0 && v.DPAX != 0.0)
        out.Print({"                △PAX：y=H/2=", h, "/2=", half, "m    △PAY：x=", b, "m"});
    if (v.PAY == 0.0 && v.PAX != 0.0) out.Print({"                  PAX：y=H/3=", h, "/3=", third, "m"});
    if (v.PAY == 0.0 && v.DPAX != 0.0) out.Print({"                △PAX：y=H/2=", h, "/2=", half, "m"});
    return std::nullopt;
}

}  // namespace

std::optional<Fault> earthPressureDerivation(PrintCursor& out, const PageInput& in) {
    const DesignVariables& v = in.v;
    const PageOptions& w = in.options;
    const bool normal = w.loadCase == LoadCase::Normal;
    const bool inertia = w.method == SeismicMethod::K2;
    const bool okabeMethod = w.method == SeismicMethod::K1 || w.method == SeismicMethod::D1;
    const bool deltaComputed = v.Delta_CalcFlag == 1;

    blank(out, 5);
    out.Print({"　          ３）擁壁に及ぼす土圧"});
    out.setDrawStyle(LineStyle::Solid);

    if (normal && w.ka == KaMode::Typed) {
        out.Print();
        typedCoefficient(out, v);
    }
    // Does not depend on the KA mode: even with a typed KA, δ is still needed to split PA into its
    // components. It comes first because Coulomb's formula below uses δ too.
    if (inertia && deltaComputed) {
        seismicCoefficients(out, in);
        if (auto f = jDERUTA(out, in)) return f;
    }
    if (inertia && w.ka == KaMode::Typed) {
        // typedCoefficient prints at the cursor, unlike the formula blocks with their own places,
        // so its height below the page offset is set here.
        out.setCurrentY(v.PrintOffsetY1 + 1600.0);
        typedCoefficient(out, v);
    }
    // K2 shares Coulomb's formula with the normal case; K1 and D1 take the formula with θk further
    // down.
    if (w.ka == KaMode::Computed && (inertia || normal)) {
        if (auto f = coulomb(out, v)) return f;
    }
    if (w.ka == KaMode::Computed && okabeMethod) {
        // θk is put on the page before δ and KAE, since okabe writes its value into nearly every
        // factor.
        seismicCoefficients(out, in);
        if (deltaComputed)
            if (auto f = jDERUTA(out, in)) return f;
        if (auto f = okabe(out, v)) return f;
    }
    // Common to all methods. Each block continues below the one before it, so the order is fixed,
    // and a fault ends the derivation with the lines printed so far left standing.
    if (auto f = backSoil(out, v)) return f;
    if (v.q_Haimen != 0.0)
        if (auto f = backSurcharge(out, in)) return f;
    return pointsOfAction(out, v);
}

}  // namespace didu::pages
