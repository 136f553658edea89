#pragma once
// Member design: bars, ground reactions, slab loads, member forces, spacings and stresses of
// the seven design locations A (stem centre), B (stem fixed end), C (heel fixed end),
// D (heel centre), E (toe fixed end), F (toe centre) and G (shear key).
// Per-location families carry the suffix _A .. _G. Units: lengths m, section depths cm,
// covers and spacings mm, pressures kN/m2, member forces N·cm/m and N/m at the locations,
// kN·m/m and kN/m on the slabs, stresses N/mm2, bar areas cm2, perimeters cm.
#include <cmath>
#include <string>
#include <type_traits>

#include "model/single.h"

// The C library's M_E (the constant e, never used here: see PI in numbers.h) would take the
// name of the toe fixed-end moment M_E. <cmath> is included above so that its guard keeps the
// macro from coming back.
#ifdef M_E
#undef M_E
#endif

namespace didu {

// The verdicts of a location's stress check, as the check judged them on the unrounded
// stresses: true where the stress exceeds its allowable (NG). The section pages print these.
struct StressVerdicts {
    bool SigmaCOver = false;  // σc > σca
    bool SigmaSOver = false;  // σs > σsa (Ft of the location)
    bool TauCOver = false;    // τc > τca
};

// The member design's numbers. They hold no text, so that the working copy a location's
// calculation makes of them (and writes back when it succeeds) is one plain block copy.
struct MemberValues {
    // --- members' earth-pressure coefficient (断面用主働土圧係数) and its terms
    Single KA_Danmen;                 // 主働土圧係数 KA: members' coefficient, as read from its box
    Single Theta_Danmen_Rad;          // θ: stem back face to the vertical, rad
    Single Theta_Danmen;              // θ: stem back face to the vertical, deg
    Single KA_Danmen_Num;             // numerator cos²(φ-θ) or (1-Kv)cos²(φ-θ-θk)
    Single KA_Danmen_Cos2Theta;       // cos²θ
    Single KA_Danmen_CosThetaDelta;   // cos(δ+θ) or cos(δ+θ+θk)
    Single KA_Danmen_SinPhiDelta;     // sin(δ+φ)
    Single KA_Danmen_SinPhiBeta;      // sin|φ-β| or sin|φ-β-θk| (0 when the fill is steeper)
    Single KA_Danmen_CosThetaDelta2;  // the same cosine under the root
    Single KA_Danmen_CosThetaBeta;    // cos|θ-β|
    Single KA_Danmen_CosTheta_k;      // cos θk (seismic earth pressure)

    // --- ground reactions (地盤反力) and slab loads (底版荷重), kN/m2
    Single V1;   // 地盤反力: at the toe end
    Single V2;   // 地盤反力: under the stem back face (heel fixed end C)
    Single V3;   // 地盤反力: at the heel end
    Single V4;   // 地盤反力: under the stem front face (toe fixed end E)
    Single V5;   // 地盤反力: at the heel centre D
    Single V6;   // 地盤反力: at the toe centre F
    Single W1;   // かかと版荷重: downward load on the heel at its fixed end C
    Single W2;   // かかと版荷重: downward load at the heel end
    Single W3;   // つま先版荷重: downward load on the toe at its fixed end E
    Single W4;   // つま先版荷重: downward load at the toe end

    // --- stem forces (たて壁), m and kN/m
    Single y3;          // 上載荷重慣性力の作用位置: height above the base bottom (Form7.txt_1), m
    Single PAX_A;       // 主働土圧の水平成分: earth pressure above A, kN/m
    Single PAX_B;       // 主働土圧の水平成分: earth pressure above B, kN/m
    Single DPAX_A;      // 上載荷重による土圧の水平成分 above A, kN/m
    Single DPAX_B;      // 上載荷重による土圧の水平成分 above B, kN/m
    Single W_A;         // たて壁自重: stem weight above A (seismic), kN/m
    Single y_A;         // its centroid height above A, m
    Single W_B;         // たて壁自重: stem weight above B without the haunch (seismic), kN/m
    Single W_Hanchi_B;  // ハンチ自重: haunch weight (seismic), kN/m
    Single y_B;         // centroid height above B of stem and haunch, m
    Single A_5_A;       // 背面土面積: back soil above A, m2
    Single y_5_A;       // its centroid height above A, m
    Single y2_A;        // 背面土慣性力の腕 y2 at A, m
    Single y2_B;        // 背面土・法面土慣性力の腕 y2 at B (above the base top), m

    // --- slab forces: 1 the downward loads, 2 the ground reaction; kN·m/m and kN/m
    Single M1_C, M1_D, M1_E, M1_F;  // 荷重によるモーメント
    Single M2_C, M2_D, M2_E, M2_F;  // 地盤反力によるモーメント
    Single S1_C, S1_D, S1_E, S1_F;  // 荷重によるせん断力
    Single S2_C, S2_D, S2_E, S2_F;  // 地盤反力によるせん断力

    // --- per location A .. G
    Single Tekkin_Area_A, Tekkin_Area_B, Tekkin_Area_C, Tekkin_Area_D,
        Tekkin_Area_E, Tekkin_Area_F, Tekkin_Area_G;    // 鉄筋断面積: one bar, cm2
    Single Tekkin_Perim_A, Tekkin_Perim_B, Tekkin_Perim_C, Tekkin_Perim_D,
        Tekkin_Perim_E, Tekkin_Perim_F, Tekkin_Perim_G;  // 鉄筋周長: one bar, cm
    Single Kaburi_A, Kaburi_B, Kaburi_C, Kaburi_D,
        Kaburi_E, Kaburi_F, Kaburi_G;                    // かぶり厚: cover to the bar surface, mm
    Single Kaburi_Center_A, Kaburi_Center_B, Kaburi_Center_C, Kaburi_Center_D,
        Kaburi_Center_E, Kaburi_Center_F, Kaburi_Center_G;  // concrete face to bar centre, mm
    Single M_A, M_B, M_C, M_D, M_E, M_F, M_G;              // 曲げモーメント, N·cm/m
    Single S_A, S_B, S_C, S_D, S_E, S_F, S_G;              // せん断力, N/m
    Single D_A, D_B, D_C, D_D, D_E, D_F, D_G;              // 部材厚: section depth, cm
    Single d_A, d_B, d_C, d_D, d_E, d_F, d_G;              // 有効高: effective depth, cm
    Single j_A, j_B, j_C, j_D, j_E, j_F, j_G;              // 応力中心距離 j = 7/8·d, cm
    Single at_A, at_B, at_C, at_D, at_E, at_F, at_G;       // 必要鉄筋量: tension steel, cm2/m
    Single Phi_u_A, Phi_u_B, Phi_u_C, Phi_u_D,
        Phi_u_E, Phi_u_F, Phi_u_G;                         // 必要周長: bar perimeter for bond, cm/m
    Single Honsuu_at_A, Honsuu_at_B, Honsuu_at_C, Honsuu_at_D,
        Honsuu_at_E, Honsuu_at_F, Honsuu_at_G;             // 本数: bars per metre for bending, 1/m
    Single Honsuu_Phi_A, Honsuu_Phi_B, Honsuu_Phi_C, Honsuu_Phi_D,
        Honsuu_Phi_E, Honsuu_Phi_F, Honsuu_Phi_G;          // 本数: bars per metre for bond, 1/m
    Single Honsuu_A, Honsuu_B, Honsuu_C, Honsuu_D,
        Honsuu_E, Honsuu_F, Honsuu_G;                      // 本数: governing bars per metre, 1/m
    Single Kankaku_Calc_A, Kankaku_Calc_B, Kankaku_Calc_C, Kankaku_Calc_D,
        Kankaku_Calc_E, Kankaku_Calc_F, Kankaku_Calc_G;    // 鉄筋間隔 計算: largest admissible, mm
    Single Kankaku_Design_A, Kankaku_Design_B, Kankaku_Design_C, Kankaku_Design_D,
        Kankaku_Design_E, Kankaku_Design_F, Kankaku_Design_G;  // 鉄筋間隔 設計: as typed, mm
    Single p_A, p_B, p_C, p_D, p_E, p_F, p_G;              // 鉄筋比 p = As/(b·d)
    Single k_A, k_B, k_C, k_D, k_E, k_F, k_G;              // 中立軸比 k
    Single j1_A, j1_B, j1_C, j1_D, j1_E, j1_F, j1_G;       // j = 1 - k/3
    Single Sigma_c_A, Sigma_c_B, Sigma_c_C, Sigma_c_D,
        Sigma_c_E, Sigma_c_F, Sigma_c_G;                   // σc: concrete compression, N/mm2
    Single Sigma_s_A, Sigma_s_B, Sigma_s_C, Sigma_s_D,
        Sigma_s_E, Sigma_s_F, Sigma_s_G;                   // σs: steel tension, N/mm2
    Single Tau_c_A, Tau_c_B, Tau_c_C, Tau_c_D,
        Tau_c_E, Tau_c_F, Tau_c_G;                         // τc: concrete shear, N/mm2
    StressVerdicts Verdicts_A, Verdicts_B, Verdicts_C, Verdicts_D,
        Verdicts_E, Verdicts_F, Verdicts_G;                // 判定: the verdicts of the stress check
};
static_assert(std::is_trivially_copyable_v<MemberValues>);

struct MemberVariables : MemberValues {
    // --- per location A .. G
    std::string Tekkin_Name_A, Tekkin_Name_B, Tekkin_Name_C, Tekkin_Name_D,
        Tekkin_Name_E, Tekkin_Name_F, Tekkin_Name_G;  // 鉄筋の種類: designation ("" = none yet)
};

}  // namespace didu
