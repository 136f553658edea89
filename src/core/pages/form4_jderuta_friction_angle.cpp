#include "pages/form4_jderuta_friction_angle.h"

#include <string>

#include "model/numbers.h"
#include "pages/kit.h"
#include "pages/trig_factors.h"

namespace didu::pages {

std::optional<Fault> jDERUTA(PrintCursor& out, const PageInput& in) {
    const DesignVariables& v = in.v;
    const std::string beta = Format(v.Beta, "0.00");
    const std::string thetaK = Format(v.Theta_k, "0.00");
    const std::string phi = Format(v.Phi, "0.00");

    at(out, 1925, 2100, "土(仮想背面)と土との摩擦角");
    const Single s = v.Theta_k + v.Beta;
    if (s >= v.Phi) {
        // δ = φ: the sum reaches φ.
        at(out, 2125, 2400, "β＋θk=", beta, "ﾟ＋", thetaK, "=", Format(s, "0.00"), "ﾟ", " ≧ φ=", phi, "ﾟ");
        at(out, 2125, 2700, "∴δ=", phi, "ﾟ");
        return std::nullopt;
    }

    TrigFactors t;
    const double sinSum = t.sinDeg(v.Theta_k + v.Beta, "sin(θk+β)");
    const double sinPhi = t.sinDeg(v.Phi, "sinφ");
    const double a = v.DAngle + v.Theta_k - v.Beta;
    const double sinA = t.sinDeg(a, "sin(θk+Δ-β)");
    const double cosA = t.cosDeg(a, "cos(θk+Δ-β)");
    if (t.fault()) return t.fault();
    const std::string delta = Format(v.DAngle, "0.00");

    out.setFontSize(10);
    // sin Δ = sin(β + θk) / sin φ
    at(out, 1925, 2540, "sinΔ=");
    at(out, 2700, 2400, "sin(β＋θk)");
    at(out, 3000, 2650, "sinφ");
    out.Line(2650, 2625, 3900, 2625);
    at(out, 3950, 2540, "=");
    at(out, 4150, 2400, "sin(", beta, "ﾟ＋", thetaK, "ﾟ)");
    at(out, 4600, 2650, "sin", phi, "ﾟ");
    out.Line(4100, 2625, 6100, 2625);
    at(out, 6150, 2540, "=");
    at(out, 6350, 2400, Format(sinSum, "0.0000"));
    at(out, 6350, 2650, Format(sinPhi, "0.0000"));
    out.Line(6300, 2625, 7100, 2625);
    at(out, 7150, 2540, "=", Format(v.SinD, "0.0000"), "　∴Δ=", delta, "ﾟ");
    // tan δ = sin φ·sin(θk + Δ − β) / (1 − sin φ·cos(θk + Δ − β))
    at(out, 1925, 3040, "tanδ=");
    at(out, 2900, 2900, "sinφ･sin(θk＋Δ－β)");
    at(out, 2700, 3150, "1－sinφ･cos(θk＋Δ－β)");
    out.Line(2650, 3125, 5250, 3125);
    at(out, 5300, 3040, "=");
    // Δ is below 0 where the fill falls away from the wall more than θk, and so is β: each is
    // written with its own sign, and a factor below 0 puts its sign before the product.
    const SignedTerm plusDelta = plusTerm(delta, "ﾟ＋", "ﾟ－"), minusBeta = minusTerm(beta, "ﾟ－", "ﾟ＋");
    at(out, 5650, 2900, "sin", phi, "ﾟ×sin(", thetaK, plusDelta.sign, plusDelta.magnitude, minusBeta.sign,
       minusBeta.magnitude, "ﾟ)");
    at(out, 5500, 3150, "1－sin", phi, "ﾟ×cos(", thetaK, plusDelta.sign, plusDelta.magnitude, minusBeta.sign,
       minusBeta.magnitude, "ﾟ)");
    out.Line(5450, 3125, 9750, 3125);
    at(out, 2450, 3540, "=");
    const SignedTerm numerator = plusTerm(Format(sinA, "0.0000"), "", "－");
    const SignedTerm denominator = minusTerm(Format(cosA, "0.0000"), "1－", "1＋");
    at(out, 2850, 3400, std::string(numerator.sign) + Format(sinPhi, "0.0000"), "×", numerator.magnitude);
    at(out, 2700, 3650, denominator.sign, Format(sinPhi, "0.0000"), "×", denominator.magnitude);
    out.Line(2650, 3625, 4550, 3625);
    at(out, 4600, 3540, "=", Format(v.TanDelta, "0.0000"), "　∴δ=", Format(v.Delta_Antei, "0.00"), "ﾟ");
    out.setFontSize(11);
    return std::nullopt;
}

}  // namespace didu::pages
