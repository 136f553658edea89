#include "calc/members/form7_tekkin_ground_reactions.h"

#include <cmath>

#include "calc/wall/danmem1_wall_calculation.h"

namespace didu {

std::optional<Fault> thetaDanmen(const DesignVariables& v, Single& rad, Single& deg) {
    const double height = v.H - v.Teiban_T + v.Tachiagari_H;
    if (auto f = checkDivisor(height, FaultCause::ZeroDivisor, "Theta_Danmen", kInputDimensions)) return f;
    Single r;
    if (auto f = store(r, std::atan((v.Tatekabe_BottomT - v.Tatekabe_TopT - v.Tatekabe_FrontBatter) / height),
                       "Theta_Danmen_Rad", kInputDimensions))
        return f;
    Single dg;
    if (auto f = store(dg, r / PI * 180.0, "Theta_Danmen", kInputDimensions)) return f;
    rad = r;
    deg = dg;
    return std::nullopt;
}

namespace {

struct Reactions {
    Single V1, V2, V3, V4, V5, V6, Xn;
    bool Xn_Unbounded = false;
};

// A reaction on the straight line from sigma at the more loaded edge to 0 at X: (X - x) × σ / X
// for a point at x from that edge, the length X - x given as written. Soil does not pull on
// the base: a point beyond the zero point bears 0.
std::optional<Fault> onLine(Single& dst, double lengthToZero, double X, double sigma, std::string_view name) {
    return store(dst, danmem1::noTension(lengthToZero * sigma / X), name, kInputDimensions);
}

std::optional<Fault> groundReactions(const DesignVariables& v, Reactions& r) {
    const double B = v.B, B0 = v.B0, Bk = v.B_Kakato, T = v.Tatekabe_BottomT;
    const Single sigma = v.Sigma_max;
    if (auto f = checkDivisor(v.B, FaultCause::ZeroDivisor, "V1", kInputDimensions)) return f;
    if (v.e == 0) {
        // Uniform pressure: the zero point lies at infinity, every point carries sigma.
        r.Xn_Unbounded = true;
        r.V1 = r.V2 = r.V3 = r.V4 = r.V5 = r.V6 = sigma;
        return std::nullopt;
    }
    const double absE = std::fabs(static_cast<double>(v.e));
    // Middle third: |e| / B and 1/6 both in single precision, equality within; a ratio beyond
    // single precision lies beyond it.
    const double ratio = std::fabs(v.e / B);
    const bool within = fitsSingle(ratio) && toSingle(ratio) <= toSingle(1.0 / 6.0);
    if (within) {
        if (auto f = store(r.Xn, (B / 2.0) * (1.0 + B / (6.0 * absE)), "Xn", kInputDimensions)) return f;
    } else {
        if (auto f = store(r.Xn, danmem1::noTension(3.0 * (B / 2.0 - absE)), "Xn", kInputDimensions)) return f;
    }
    if (danmem1::resultantBeyondBase(v.e, B)) {
        // The resultant beyond the base's edge: no contact, no reaction anywhere.
        r.V1 = r.V2 = r.V3 = r.V4 = r.V5 = r.V6 = 0.0;
        return std::nullopt;
    }
    const Single Xs = std::fabs(static_cast<double>(r.Xn));
    if (auto f = checkDivisor(Xs, FaultCause::ZeroDivisor, "V1", kInputDimensions)) return f;
    const double X = Xs;
    std::optional<Fault> f;
    if (within && v.e >= 0) {
        r.V1 = sigma;
        if (refused(f, onLine(r.V2, X - B0 - T, X, sigma, "V2")) || refused(f, onLine(r.V3, X - B, X, sigma, "V3")) ||
            refused(f, onLine(r.V4, X - B0, X, sigma, "V4")))
            return f;
        r.V5 = (r.V3 + r.V2) / 2.0;
        r.V6 = (r.V4 + sigma) / 2.0;
    } else if (within) {
        r.V3 = sigma;
        if (refused(f, onLine(r.V1, X - B, X, sigma, "V1")) || refused(f, onLine(r.V2, X - Bk, X, sigma, "V2")) ||
            refused(f, onLine(r.V4, X - B + B0, X, sigma, "V4")))
            return f;
        r.V5 = (r.V2 + sigma) / 2.0;
        r.V6 = (r.V4 + r.V1) / 2.0;
    } else if (v.e >= 0) {
        // Triangle from the toe end: zero at Xn from the toe end; the centre points beyond
        // the zero point carry nothing, V2 and V4 follow the line without a lower bound.
        r.V3 = 0.0;
        r.V1 = sigma;
        if (refused(f, onLine(r.V2, X - B0 - T, X, sigma, "V2")) ||
            refused(f, onLine(r.V4, X - B0, X, sigma, "V4")))
            return f;
        r.V5 = 0.0;
        if (lessAsSingle(B - Bk / 2.0, r.Xn) && refused(f, onLine(r.V5, X - (B - Bk / 2.0), X, sigma, "V5"))) return f;
        r.V6 = 0.0;
        if (lessAsSingle(B0 / 2.0, r.Xn) && refused(f, onLine(r.V6, X - B0 / 2.0, X, sigma, "V6"))) return f;
    } else {
        // Triangle from the heel end, the mirror of the toe-side triangle: sigma at the heel
        // end, zero at Xn measured from the heel end.
        r.V1 = 0.0;
        r.V3 = sigma;
        if (refused(f, onLine(r.V2, X - Bk, X, sigma, "V2")) ||
            refused(f, onLine(r.V4, X - B + B0, X, sigma, "V4")))
            return f;
        r.V5 = 0.0;
        if (lessAsSingle(Bk / 2.0, r.Xn) && refused(f, onLine(r.V5, X - Bk / 2.0, X, sigma, "V5"))) return f;
        r.V6 = 0.0;
        if (lessAsSingle(B - B0 / 2.0, r.Xn) && refused(f, onLine(r.V6, X - (B - B0 / 2.0), X, sigma, "V6")))
            return f;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Fault> TEKKIN(DesignVariables& v, const SectionInput& in) {
    Single ka;
    if (auto f = store(ka, Val(in.Text7), "KA_Danmen", kInputCoefficient)) return f;

    Reactions r{v.V1, v.V2, v.V3, v.V4, v.V5, v.V6, v.Xn, false};
    if (auto f = groundReactions(v, r)) return f;

    Single W1 = v.W1, W2 = v.W2, W3 = v.W3, W4 = v.W4;
    std::optional<Fault> f;
    if (v.B_Kakato != 0) {
        if (refused(f, store(W1, v.Gamma_c * v.Teiban_T + v.Gamma_s * v.H_Haimendo + v.q_Haimen, "W1",
                             kInputDimensions)) ||
            refused(f, store(W2,
                             (v.Teiban_T + v.H_Haimendo - v.Kakato_EndT + v.H_Norimen) * v.Gamma_s +
                                 v.Kakato_EndT * v.Gamma_c + v.q_Haimen,
                             "W2", kInputDimensions)))
            return f;
    }
    if (v.B0 != 0) {
        if (in.frontSoil == FrontSoil::Included) {
            // The soil over the toe at the stem and at the toe end: never a negative depth.
            if (refused(f, store(W3, danmem1::noTension(v.H_Zenmendo) * v.Gamma_s + v.Gamma_c * v.Teiban_T + v.q_Zenmen,
                                 "W3", kInputDimensions)) ||
                refused(f, store(W4,
                                 danmem1::toeEndSoilDepth(v) * v.Gamma_s +
                                     v.Tsumasaki_EndT * v.Gamma_c + v.q_Zenmen,
                                 "W4", kInputDimensions)))
                return f;
        } else if (in.frontSoil == FrontSoil::Excluded) {
            if (refused(f, store(W3, v.Gamma_c * v.Teiban_T + v.q_Zenmen, "W3", kInputDimensions)) ||
                refused(f, store(W4, v.Tsumasaki_EndT * v.Gamma_c + v.q_Zenmen, "W4", kInputDimensions)))
                return f;
        }
    }

    Single thetaRad, theta;
    if (refused(f, thetaDanmen(v, thetaRad, theta))) return f;

    v.KA_Danmen = ka;
    v.Xn = r.Xn;
    v.Xn_Unbounded = r.Xn_Unbounded;
    v.V1 = r.V1;
    v.V2 = r.V2;
    v.V3 = r.V3;
    v.V4 = r.V4;
    v.V5 = r.V5;
    v.V6 = r.V6;
    v.W1 = W1;
    v.W2 = W2;
    v.W3 = W3;
    v.W4 = W4;
    v.Theta_Danmen_Rad = thetaRad;
    v.Theta_Danmen = theta;
    return std::nullopt;
}

}  // namespace didu
