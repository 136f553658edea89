#include "calc/conditions/form3_keisan_earth_pressure.h"

#include <cmath>

#include "model/numbers.h"

namespace didu {

namespace {

double cosDeg(double deg) { return std::cos(degToRad(deg)); }
double sinDeg(double deg) { return std::sin(degToRad(deg)); }

const char* kaMessage = "主働土圧係数を計算できません。φ、δ、βの値を確認してください。";
const char* kvMessage = "主働土圧係数を計算できません。設計鉛直震度 Kv の値を確認してください。";

}  // namespace

std::optional<CalcFault> thetaK(DesignVariables& v) {
    const double den = 1.0 - v.Kv;
    if (den == 0.0) return CalcFault{"", kvMessage};
    const double rad = std::atan(v.Kh / den);
    if (!fitsSingle(rad)) return CalcFault{"", kvMessage};
    v.Theta_k_Rad = rad;
    v.Theta_k = radToDeg(v.Theta_k_Rad);
    return std::nullopt;
}

std::optional<CalcFault> KEISAN(DesignVariables& v, const ConditionsInput& in, SeismicMethod method) {
    const ConditionsVariables saved = v;
    auto fail = [&](CalcFault f) {
        static_cast<ConditionsVariables&>(v) = saved;
        return std::optional<CalcFault>(std::move(f));
    };

    if (auto f = HENSUU(v, in)) return fail(CalcFault{f->box, f->message});

    const bool coulomb = in.loadCase == LoadCase::Normal || method == SeismicMethod::K2;
    const bool okabe = !coulomb && (method == SeismicMethod::K1 || method == SeismicMethod::D1);
    if (!coulomb && !okabe) return std::nullopt;  // KA stays as typed

    if (method == SeismicMethod::K2 || okabe) {
        if (auto f = thetaK(v)) return fail(*f);
    }

    double d = 0.0;
    if (coulomb) {
        v.KA_Num = std::pow(cosDeg(v.Phi - v.Theta), 2);
        v.KA_Cos2Theta = std::pow(cosDeg(v.Theta), 2);
        v.KA_CosThetaDelta = cosDeg(v.Delta_Antei + v.Theta);
        v.KA_SinPhiDelta = sinDeg(v.Delta_Antei + v.Phi);
        v.KA_SinPhiBeta = sinDeg(std::fabs(v.Phi - v.Beta));
        v.KA_CosThetaDelta2 = cosDeg(v.Delta_Antei + v.Theta);
        v.KA_CosThetaBeta = cosDeg(std::fabs(v.Theta - v.Beta));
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
        if (toSingle(v.Beta + v.Theta_k) > v.Phi.f()) v.KA_SinPhiBeta = 0.0;
        d = v.KA_CosTheta_k * v.KA_Cos2Theta * v.KA_CosThetaDelta;
    }

    const double rootDen = v.KA_CosThetaBeta * v.KA_CosThetaDelta2;
    if (rootDen == 0.0 || d == 0.0) return fail(CalcFault{"", kaMessage});
    const double arg = v.KA_SinPhiBeta * v.KA_SinPhiDelta / rootDen;
    if (!std::isfinite(arg) || arg < 0.0) return fail(CalcFault{"", kaMessage});
    const double r = std::sqrt(arg);
    const double ka = v.KA_Num / (d * std::pow(1.0 + r, 2));
    if (!fitsSingle(ka)) return fail(CalcFault{"", kaMessage});
    v.KA = ka;
    return std::nullopt;
}

void jDERUTA(DesignVariables& v) {
    const double sinPhi = sinDeg(v.Phi);
    auto fallback = [&] { v.Delta_Antei = v.Phi; };
    if (!(toSingle(v.Beta + v.Theta_k) < v.Phi.f()) || sinPhi == 0.0) return fallback();
    const double sinD = sinDeg(v.Theta_k + v.Beta) / sinPhi;
    if (!std::isfinite(sinD) || std::fabs(sinD) >= 1.0 || !fitsSingle(sinD)) return fallback();
    const Single sinDStored = sinD;
    const double under = 1.0 - std::pow(static_cast<double>(sinDStored), 2);
    if (!(under > 0.0)) return fallback();
    const double dRad = std::atan(sinDStored / std::sqrt(under));
    const Single dRadStored = dRad;
    const double dDeg = radToDeg(dRadStored);
    const Single dDegStored = dDeg;
    const double a = dDegStored + v.Theta_k - v.Beta;
    const double den = 1.0 - cosDeg(a) * sinPhi;
    if (den == 0.0) return fallback();
    const double tanDelta = sinPhi * sinDeg(a) / den;
    if (!fitsSingle(tanDelta)) return fallback();
    const Single tanStored = tanDelta;
    const Single deltaRad = std::atan(static_cast<double>(tanStored));
    const double delta = radToDeg(deltaRad);
    if (!fitsSingle(delta)) return fallback();

    v.SinD = sinDStored;
    v.DAngle_Rad = dRadStored;
    v.DAngle = dDegStored;
    v.TanDelta = tanStored;
    v.Delta_Antei_Rad = deltaRad;
    v.Delta_Antei = delta;
}

std::optional<CalcFault> Masatu(DesignVariables& v, const std::string& text11, Route route) {
    Single phiB;
    const std::string message = "底面の摩擦係数を計算できません。" + conditionsBoxName("Text11", route) + "の値を確認してください。";
    if (!readSingle(text11, phiB)) return CalcFault{"Text11", message};
    const double mu = std::tan(degToRad(phiB));
    if (!fitsSingle(mu)) return CalcFault{"Text11", message};
    v.Phi_B = phiB;
    v.Mu = mu;
    return std::nullopt;
}

}  // namespace didu
