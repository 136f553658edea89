/*
 * Computes the active earth pressure coefficient on the back of the stem, by Coulomb's formula for
 * normal load or method K2 and by the Mononobe-Okabe formula for K1 and D1. Doatu loads the
 * present intermediate values into a Terms, lets one formula overwrite them, and copies them back
 * only when no fault arose. Both formulas share rootFactor for the squared bracket in the
 * denominator. The wall angles Theta_Danmen and Delta_Danmen are read from v and must be current
 * before the call.
 */
#include "calc/members/form7_doatu_member_earth_pressure.h"

#include <cmath>

namespace didu {

namespace {

// Trigonometric functions of an angle in degrees (angle * 3.14159 / 180).
double cosDeg(double a) { return std::cos(degToRad(a)); }
double sinDeg(double a) { return std::sin(degToRad(a)); }

// Doatu fills this by position, so the member order must match its initializer list. Being Single,
// each term is rounded before the next step uses it.
struct Terms {
    Single Num, Cos2Theta, CosThetaDelta, SinPhiDelta, SinPhiBeta, CosThetaDelta2, CosThetaBeta, CosTheta_k;
    Single Theta_k_Rad, Theta_k;
    Single KA;
};

// 1 + sqrt(sinPhiBeta * sinPhiDelta / (cosThetaBeta * cosThetaDelta2)), squared.
std::optional<Fault> rootFactor(const Terms& t, double& squared) {
    const double den = t.CosThetaBeta * t.CosThetaDelta2;
    if (auto f = checkDivisor(den, FaultCause::ZeroDivisor, "KA_Danmen", kInputConditions)) return f;
    const double q = t.SinPhiBeta * t.SinPhiDelta / den;
    // A negative quotient arises when an angle sum takes a sine or cosine below 0; its square root
    // would turn the coefficient into NaN.
    if (q < 0.0) return makeFault(FaultCause::NegativeRoot, "KA_Danmen", kInputConditions);
    const double onePlus = 1.0 + std::sqrt(q);
    squared = onePlus * onePlus;
    return std::nullopt;
}

// With φ = 30° and the other angles 0, Num is 0.75, the root is 0.5 and its bracket squared 2.25,
// so KA = 0.333.
std::optional<Fault> coulomb(const DesignVariables& v, Terms& t) {
    const double theta = v.Theta_Danmen, delta = v.Delta_Danmen, phi = v.Phi, beta = v.Beta;
    const double c1 = cosDeg(phi - theta);
    t.Num = c1 * c1;
    const double c2 = cosDeg(theta);
    t.Cos2Theta = c2 * c2;
    t.CosThetaDelta = cosDeg(delta + theta);
    t.SinPhiDelta = sinDeg(delta + phi);
    t.SinPhiBeta = sinDeg(std::fabs(phi - beta));
    // The absolute value above hides that the fill is steeper than φ. Zeroing the sine makes the
    // bracket 1.
    if (v.Phi < v.Beta) t.SinPhiBeta = 0.0;
    t.CosThetaDelta2 = cosDeg(delta + theta);
    t.CosThetaBeta = cosDeg(std::fabs(theta - beta));
    double squared = 0.0;
    if (auto f = rootFactor(t, squared)) return f;
    const double den = t.CosThetaDelta * t.Cos2Theta * squared;
    if (auto f = checkDivisor(den, FaultCause::ZeroDivisor, "KA_Danmen", kInputConditions)) return f;
    return store(t.KA, t.Num / den, "KA_Danmen", kInputConditions);
}

std::optional<Fault> mononobeOkabe(const DesignVariables& v, Terms& t) {
    const double oneMinusKv = 1.0 - v.Kv;
    if (auto f = checkDivisor(oneMinusKv, FaultCause::ZeroDivisor, "Theta_k", kInputConditions)) return f;
    // The seismic angle tilts gravity by the ground acceleration: Kh = 0.2 with Kv = 0 gives
    // 11.31°.
    t.Theta_k_Rad = std::atan(v.Kh / oneMinusKv);
    t.Theta_k = radToDeg(t.Theta_k_Rad);
    const double theta = v.Theta_Danmen, delta = v.Delta_Danmen, phi = v.Phi, beta = v.Beta, thk = t.Theta_k;
    const double c1 = cosDeg(phi - theta - thk);
    t.Num = c1 * c1 * oneMinusKv;
    t.CosTheta_k = cosDeg(thk);
    const double c2 = cosDeg(theta);
    t.Cos2Theta = c2 * c2;
    t.CosThetaDelta = cosDeg(delta + theta + thk);
    t.SinPhiDelta = sinDeg(delta + phi);
    t.SinPhiBeta = sinDeg(std::fabs(phi - beta - thk));
    // As in coulomb, but with the seismic angle added to the slope: φ = 30°, β = 20° and 11.31°
    // exceed φ, so the sine becomes 0.
    if (greaterAsSingle(beta + thk, v.Phi)) t.SinPhiBeta = 0.0;
    t.CosThetaDelta2 = cosDeg(delta + theta + thk);
    t.CosThetaBeta = cosDeg(std::fabs(theta - beta));
    double squared = 0.0;
    if (auto f = rootFactor(t, squared)) return f;
    const double den = t.CosTheta_k * t.Cos2Theta * t.CosThetaDelta * squared;
    if (auto f = checkDivisor(den, FaultCause::ZeroDivisor, "KA_Danmen", kInputConditions)) return f;
    return store(t.KA, t.Num / den, "KA_Danmen", kInputConditions);
}

}  // namespace

DoatuResult Doatu(DesignVariables& v, const SectionInput& in) {
    DoatuResult result;
    // Starting from the stored values matters because coulomb sets neither CosTheta_k nor the
    // seismic angle; they return to v unchanged.
    Terms t{v.KA_Danmen_Num,        v.KA_Danmen_Cos2Theta,   v.KA_Danmen_CosThetaDelta,
            v.KA_Danmen_SinPhiDelta, v.KA_Danmen_SinPhiBeta, v.KA_Danmen_CosThetaDelta2,
            v.KA_Danmen_CosThetaBeta, v.KA_Danmen_CosTheta_k, v.Theta_k_Rad,
            v.Theta_k,              v.KA_Danmen};
    // Normal load wins whatever seismic method is selected, so the method alone decides only in
    // the other case.
    const bool normalPressure =
        in.loadCase == LoadCase::Normal || in.seismicMethod == SeismicMethod::K2;
    const bool seismicPressure = in.seismicMethod == SeismicMethod::K1 || in.seismicMethod == SeismicMethod::D1;
    if (normalPressure) {
        result.fault = coulomb(v, t);
        result.computed = true;
    } else if (seismicPressure) {
        result.fault = mononobeOkabe(v, t);
        result.computed = true;
    }
    if (result.fault) return result;

    v.KA_Danmen_Num = t.Num;
    v.KA_Danmen_Cos2Theta = t.Cos2Theta;
    v.KA_Danmen_CosThetaDelta = t.CosThetaDelta;
    v.KA_Danmen_SinPhiDelta = t.SinPhiDelta;
    v.KA_Danmen_SinPhiBeta = t.SinPhiBeta;
    v.KA_Danmen_CosThetaDelta2 = t.CosThetaDelta2;
    v.KA_Danmen_CosThetaBeta = t.CosThetaBeta;
    v.KA_Danmen_CosTheta_k = t.CosTheta_k;
    v.Theta_k_Rad = t.Theta_k_Rad;
    v.Theta_k = t.Theta_k;
    v.KA_Danmen = t.KA;
    // The text carries three decimals, while v keeps the coefficient in full Single precision.
    result.Text7 = Format(v.KA_Danmen, "0.000");
    return result;
}

}  // namespace didu
