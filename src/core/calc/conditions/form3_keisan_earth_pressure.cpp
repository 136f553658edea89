/*
 * Computes the active earth-pressure coefficient, the seismic wall friction angle and the base
 * friction from the design variables. KEISAN first refreshes v through HENSUU, then obtains θk
 * where the method needs it, and evaluates one of two formulas that share their last steps.
 * jDERUTA relies on the Theta_k already in v, so thetaK has to have run with the current Kh and
 * Kv. KEISAN reads Delta_Antei and Mu anew from the texts, replacing what jDERUTA and Masatu
 * stored.
 */
#include "calc/conditions/form3_keisan_earth_pressure.h"

#include <cmath>

#include "model/numbers.h"

namespace didu {

namespace {

double cosDeg(double deg) { return std::cos(degToRad(deg)); }
double sinDeg(double deg) { return std::sin(degToRad(deg)); }

constexpr FaultText kKaText{"", "主働土圧係数を計算できません。φ、δ、βの値を確認してください。"};
constexpr FaultText kKvText{"", "主働土圧係数を計算できません。設計鉛直震度 Kv の値を確認してください。"};

}  // namespace

// Kh 0.2 with Kv 0 gives atan(0.2), about 11.31°. The degrees are derived from the radians as
// rounded on storing.
std::optional<Fault> thetaK(DesignVariables& v) {
    const double den = 1.0 - v.Kv;
    if (auto f = checkDivisor(den, FaultCause::ZeroDivisor, "Theta_k_Rad", kKvText)) return f;
    if (auto f = store(v.Theta_k_Rad, std::atan(v.Kh / den), "Theta_k_Rad", kKvText)) return f;
    v.Theta_k = radToDeg(v.Theta_k_Rad);
    return std::nullopt;
}

std::optional<Fault> KEISAN(DesignVariables& v, const ConditionsInput& in, SeismicMethod method) {
    // Taken before HENSUU, which writes into v even when it ends in a fault; fail() puts this copy
    // back.
    const ConditionsVariables saved = v;
    auto fail = [&](std::optional<Fault> f) {
        static_cast<ConditionsVariables&>(v) = saved;
        return f;
    };

    if (auto f = HENSUU(v, in)) return fail(f);

    // The normal case wins over the method: with K1 or D1 selected it still uses Coulomb.
    const bool coulomb = in.loadCase == LoadCase::Normal || method == SeismicMethod::K2;
    const bool okabe = !coulomb && (method == SeismicMethod::K1 || method == SeismicMethod::D1);
    // Not a fault: everything HENSUU stored remains.
    if (!coulomb && !okabe) return std::nullopt;  // KA stays as typed

    if (method == SeismicMethod::K2 || okabe) {
        if (auto f = thetaK(v)) return fail(f);
    }

    double d = 0.0;
    if (coulomb) {
        // With φ 30° and the other angles 0: KA_Num = 0.75, d = 1, root = sqrt(0.5 × 0.5) = 0.5,
        // so KA = 0.75 / 1.5² = 0.333.
        v.KA_Num = std::pow(cosDeg(v.Phi - v.Theta), 2);
        v.KA_Cos2Theta = std::pow(cosDeg(v.Theta), 2);
        v.KA_CosThetaDelta = cosDeg(v.Delta_Antei + v.Theta);
        v.KA_SinPhiDelta = sinDeg(v.Delta_Antei + v.Phi);
        v.KA_SinPhiBeta = sinDeg(std::fabs(v.Phi - v.Beta));
        v.KA_CosThetaDelta2 = cosDeg(v.Delta_Antei + v.Theta);
        v.KA_CosThetaBeta = cosDeg(std::fabs(v.Theta - v.Beta));
        // The absolute value above would give a positive sine for a slope steeper than φ; 0 makes
        // the root vanish, leaving KA = KA_Num / d.
        if (v.Phi < v.Beta) v.KA_SinPhiBeta = 0.0;
        d = v.KA_CosThetaDelta * v.KA_Cos2Theta;
    } else {
        v.KA_Num = std::pow(cosDeg(v.Phi - v.Theta - v.Theta_k), 2) * (1.0 - v.Kv);
        v.KA_CosTheta_k = cosDeg(v.Theta_k);
        v.KA_Cos2Theta = std::pow(cosDeg(v.Theta), 2);
        v.KA_CosThetaDelta = cosDeg(v.Delta_Antei + v.Theta + v.Theta_k);
        v.KA_SinPhiDelta = sinDeg(v.Delta_Antei + v.Phi);
        v.KA_SinPhiBeta = sinDeg(std::fabs(v.Phi - v.Beta - v.Theta_k));
        v.KA_CosThetaDelta2 = cosDeg(v.Delta_Antei + v.Theta + v.Theta_k);
        v.KA_CosThetaBeta = cosDeg(std::fabs(v.Theta - v.Beta));
        // The sum is rounded to single so that it is compared in the same precision as the stored
        // φ. β 10° and θk 25° against φ 30° give 0.
        if (toSingle(v.Beta + v.Theta_k) > v.Phi.f()) v.KA_SinPhiBeta = 0.0;
        d = v.KA_CosTheta_k * v.KA_Cos2Theta * v.KA_CosThetaDelta;
    }

    const double rootDen = v.KA_CosThetaBeta * v.KA_CosThetaDelta2;
    if (auto f = checkDivisor(rootDen, FaultCause::ZeroDivisor, "KA", kKaText)) return fail(f);
    if (auto f = checkDivisor(d, FaultCause::ZeroDivisor, "KA", kKaText)) return fail(f);
    const double arg = v.KA_SinPhiBeta * v.KA_SinPhiDelta / rootDen;
    if (!std::isfinite(arg) || arg < 0.0) {
        // A NaN compares false with 0 and is therefore reported as OutOfRange.
        return fail(makeFault(arg < 0.0 ? FaultCause::NegativeRoot : FaultCause::OutOfRange, "KA", kKaText));
    }
    const double r = std::sqrt(arg);
    if (auto f = store(v.KA, v.KA_Num / (d * std::pow(1.0 + r, 2)), "KA", kKaText)) return fail(f);
    return std::nullopt;
}

// Works in locals and writes v only at the end, so a fallback changes Delta_Antei alone. Example:
// φ 30°, β 0, θk 10° give sinD 0.347, DAngle 20.32°, TanDelta 0.444 and δ about 23.95°.
void jDERUTA(DesignVariables& v) {
    const double sinPhi = sinDeg(v.Phi);
    auto fallback = [&] { v.Delta_Antei = v.Phi; };
    // Written as a negated "less than" so that a NaN also falls back.
    if (!(toSingle(v.Beta + v.Theta_k) < v.Phi.f()) || sinPhi == 0.0) return fallback();
    const double sinD = sinDeg(v.Theta_k + v.Beta) / sinPhi;
    Single sinDStored;
    // store() returns a fault on failure, so a true operand here means that there is no value.
    if (std::fabs(sinD) >= 1.0 || store(sinDStored, sinD, "SinD")) return fallback();
    const double under = 1.0 - std::pow(static_cast<double>(sinDStored), 2);
    if (!(under > 0.0)) return fallback();
    // Arcsine by way of the arctangent: sinD 0.5 gives atan(0.5 / sqrt(0.75)) = 30°.
    const double dRad = std::atan(sinDStored / std::sqrt(under));
    const Single dRadStored = dRad;
    const double dDeg = radToDeg(dRadStored);
    const Single dDegStored = dDeg;
    const double a = dDegStored + v.Theta_k - v.Beta;
    const double den = 1.0 - cosDeg(a) * sinPhi;
    Single tanStored;
    if (checkDivisor(den, FaultCause::ZeroDivisor, "TanDelta") ||
        store(tanStored, sinPhi * sinDeg(a) / den, "TanDelta"))
        return fallback();
    const Single deltaRad = std::atan(static_cast<double>(tanStored));
    Single delta;
    if (store(delta, radToDeg(deltaRad), "Delta_Antei")) return fallback();

    v.SinD = sinDStored;
    v.DAngle_Rad = dRadStored;
    v.DAngle = dDegStored;
    v.TanDelta = tanStored;
    v.Delta_Antei_Rad = deltaRad;
    v.Delta_Antei = delta;
}

std::optional<Fault> Masatu(DesignVariables& v, const std::string& text11, Route route) {
    const std::string message = "底面の摩擦係数を計算できません。" + conditionsBoxName("Text11", route) + "の値を確認してください。";
    // Holds only a view of message, which must therefore be a named string that lives until the
    // return.
    const FaultText text{"", message, "Text11"};
    Single phiB, mu;
    if (auto f = store(phiB, Val(text11), "Phi_B", text)) return f;
    // φB 30° gives μ 0.577. Both values are formed before either is stored, so Phi_B and Mu stay a
    // matching pair.
    if (auto f = store(mu, std::tan(degToRad(phiB)), "Mu", text)) return f;
    v.Phi_B = phiB;
    v.Mu = mu;
    return std::nullopt;
}

}  // namespace didu
