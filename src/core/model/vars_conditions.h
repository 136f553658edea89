#pragma once
// Design conditions: allowable stresses, earth-pressure coefficient, friction values and
// seismic coefficients. Stresses N/mm2, bearing capacities and cohesion kN/m2, unit
// weights kN/m3, angles in degrees unless named _Rad.
#include <optional>
#include <string>

#include "model/single.h"

namespace didu {

// A whole-number flag that may never have been set since the program started: the
// procedures read an unset flag as 0; the project file writes it as an empty line.
class SettableFlag {
public:
    SettableFlag() = default;
    SettableFlag(int v) : value_(v) {}  // NOLINT: assigned like the plain number it stands for
    SettableFlag& operator=(int v) {
        value_ = v;
        return *this;
    }
    operator int() const { return value_.value_or(0); }  // NOLINT: compared like that number
    bool isSet() const { return value_.has_value(); }
    void unset() { value_.reset(); }

private:
    std::optional<int> value_;
};

struct ConditionsVariables {
    // --- read from the design-conditions window
    std::string Chikuzouchi;      // 築造地: site (text)
    Single Fc;                    // コンクリート設計基準強度 Fc (σck on the road route), N/mm2
    Single Ft_J;                  // 鉄筋の許容引張応力度 長期, N/mm2
    Single Ft_E;                  // 鉄筋の許容引張応力度 短期 (entered), N/mm2
    Single Fe_J;                  // 地盤の許容支持力 長期, kN/m2
    Single Gamma_s;               // 裏込め土の単位体積重量, kN/m3
    Single Gamma_c;               // 鉄筋コンクリートの単位体積重量, kN/m3
    std::string Doshitsu_Haimen;  // 背面土質: soil kind of the backfill (text)
    std::string Doshitsu_Kiso;    // 基礎土質: soil kind of the foundation ground (text)
    Single Beta;                  // β: angle of the backfill surface to the horizontal, deg
    Single C_Haimen;              // 背面土の粘着力 (fixed "0"), kN/m2
    Single C;                     // 基礎地盤の粘着力 C, kN/m2
    Single Phi;                   // φ: internal friction angle of the backfill, deg
    Single Phi_B;                 // φB: internal friction angle of the foundation ground, deg
    Single Mu;                    // μ: friction coefficient base / ground
    Single Delta_Antei;           // δ: wall friction angle on the virtual back face (stability), deg
    Single Delta_Danmen;          // δ: wall friction angle on the stem back face (members), deg
    Single KA;                    // 主働土圧係数 KA

    // --- derived allowables, long-term _J and short-term _E
    Single Sigma_ca_J, Sigma_ca_E;    // σca: allowable compressive stress of concrete
    Single Tau_ca_Fc30, Tau_ca_Fc100; // candidates Fc/30 and Fc/100 + 0.49 of the long-term τca
    Single Tau_ca_J, Tau_ca_E;        // τca: allowable shear stress of concrete
    Single Fa_Fc15, Fa_Fc75;          // candidates Fc/15 and 2/75·Fc + 0.9 of the long-term fa
    Single Fa_J, Fa_E;                // fa: allowable bond stress (τ0a on the road route)
    Single Fe_E;                      // allowable bearing capacity of the ground, short-term, kN/m2

    // --- current set (by load case); Ft is overwritten per design location by the
    // allowable-steel-stress rule
    Single Sigma_ca, Tau_ca, Ft, Fa, Fe;

    // --- earth-pressure coefficient terms (Coulomb / Mononobe-Okabe)
    Single Theta;                 // θ: angle of the virtual back face to the vertical (0), deg
    Single Theta_k_Rad, Theta_k;  // θk = atan(Kh / (1 - Kv)): seismic composite angle, rad / deg
    Single KA_Num;                // numerator cos²(φ-θ) or (1-Kv)cos²(φ-θ-θk)
    Single KA_Cos2Theta;          // cos²θ
    Single KA_CosThetaDelta;      // cos(θ+δ) or cos(δ+θ+θk)
    Single KA_SinPhiDelta;        // sin(φ+δ)
    Single KA_SinPhiBeta;         // sin|φ-β| or sin|φ-β-θk| (0 when β exceeds φ)
    Single KA_CosThetaDelta2;     // the same cosine under the root
    Single KA_CosThetaBeta;       // cos|θ-β|
    Single KA_CosTheta_k;         // cos θk (seismic)

    // --- seismic wall friction angle on the virtual back face
    Single SinD;                  // sin Δ = sin(θk+β) / sin φ
    Single DAngle_Rad, DAngle;    // Δ, rad / deg
    Single TanDelta;              // tan δ
    Single Delta_Antei_Rad;       // δ, rad
    // 1 once the seismic δ has been computed, 0 when typed; never set after start-up until
    // the design-conditions window or a project file sets it (New does not reset it).
    SettableFlag Delta_CalcFlag;

    // --- seismic coefficients
    Single Kh;                    // 設計水平震度 Kh
    Single Kv;                    // 設計鉛直震度 Kv
    double Kho = 0.0;             // 設計水平震度標準値 Kho (road route only)
    double CZ = 0.0;              // 地域別補正係数 Cz (road route only): 1, 0.85 or 0.7
};

}  // namespace didu
