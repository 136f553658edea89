#pragma once
// Wall geometry, self-weight, earth pressure, loads and stability results, written by the
// wall calculation Form4.DANMEM_1. Coordinates per metre of wall: x from the toe end (front
// edge of the base slab) towards the heel, y upwards from the bottom of the base slab.
// Lengths m, areas m2, unit weights kN/m3, forces kN/m, moments kN·m/m, pressures kN/m2.
#include <string>
#include <type_traits>

#include "model/single.h"

namespace didu {

// The wall's numbers. They hold no text, so that the working copy a calculation step makes
// of them (and writes back when the step succeeds) is one plain block copy.
struct WallValues {
    // --- inputs of the dimensions window (Form4.Text3 .. Text19) and the key dialog
    Single H_Mie;                 // 見え高: fill surface above the front ground, m (Text3)
    Single H_Neire;               // 根入れ: front ground to base bottom, m (Text4)
    Single B_Kakato;              // かかと長さ: heel length, 0 = no heel, m (Text12)
    Single B0;                    // つま先長さ: toe length, 0 = no toe, m (Text13)
    Single Tatekabe_TopT;         // たて壁天端厚: stem thickness at the top, m (Text10)
    Single Tatekabe_BottomT;      // たて壁下端厚: stem thickness at the slab top, m (Text11)
    Single Tatekabe_FrontBatter;  // たて壁前面勾配: front batter offset of the stem, m (Text14)
    Single Teiban_T;              // 底版厚: slab thickness at the stem, m (Text6)
    Single Kakato_EndT;           // かかと先端厚: slab thickness at the heel end, m (Text7)
    Single Tsumasaki_EndT;        // つま先先端厚: slab thickness at the toe end, m (Text9)
    Single Tachiagari_H;          // 立ち上がり高: stem projection above the fill surface, m (Text5)
    Single q_Haimen;              // 背面上載荷重: surcharge on the back fill, kN/m2 (Text18)
    Single q_Zenmen;              // 前面上載荷重: surcharge on the front ground, kN/m2 (Text19)
    Single Fence_H;               // フェンス高: fence height above the stem top, m (Text15)
    Single Hanchi_W;              // ハンチ幅: haunch width along the heel, m (Text16)
    Single Hanchi_H;              // ハンチ高: haunch height along the stem, m (Text17)
    Single H0;                    // 突起高: shear-key height, 0 = no key, m (Form19/Form26.txt1)
    Single B1;                    // 突起位置: key's front face from the toe end, m (txt2)
    Single D_Tokki;               // 突起幅: shear-key width, m (txt3)

    // --- derived dimensions
    Single Haimen_TopL;           // 背面天端長: stem's top back corner to the heel end, m
    Single B;                     // 底版幅: base width, m
    Single Tatekabe_BackBatter;   // たて壁背面勾配: back batter offset of the stem, m
    Single H;                     // 擁壁高: fill height at the stem above the base bottom, m
    Single H_Haimendo;            // 背面土高: fill height above the slab top at the stem, m
    Single H_Zenmendo;            // 前面土高: front soil depth above the slab top, m
    Single H_Norimen;             // 法面高: rise of the fill surface to the heel end, m
    Single H_Kasou;               // 仮想背面高: height of the virtual back face, m

    // --- self-weight rows ①..⑦, m2
    Single A_1;                   // ① たて壁: stem with the slab block under it
    Single A_2;                   // ② かかと版: heel slab
    Single A_3;                   // ③ つま先版: toe slab
    Single A_4;                   // ④ ハンチ: haunch
    Single A_5;                   // ⑤ 背面土: back soil over the heel less the haunch
    Single A_6;                   // ⑥ 法面土: slope soil above the fill-surface level
    Single A_7;                   // ⑦ 前面土: front soil over the toe

    // --- pieces: area m2, x arm m (from the local origin of each row), y arm m (base bottom)
    Single A_1_Rect, x_1_Rect, y_1_Rect;             // stem rectangle (origin: stem front-bottom corner)
    Single A_1_FrontTri, x_1_FrontTri, y_1_FrontTri; // stem front batter triangle
    Single A_1_BackTri, x_1_BackTri, y_1_BackTri;    // stem back batter triangle
    Single A_1_Base, x_1_Base, y_1_Base;             // slab block under the stem
    Single A_2_Rect, x_2_Rect, y_2_Rect;             // heel rectangle (origin: heel end)
    Single A_2_Tri, x_2_Tri, y_2_Tri;                // heel sloping-top triangle
    Single A_3_Rect, x_3_Rect, y_3_Rect;             // toe rectangle (origin: toe end)
    Single A_3_Tri, x_3_Tri, y_3_Tri;                // toe sloping-top triangle
    Single PartArea_1, x_Part_1, y_Part_1;           // ハンチ: haunch triangle (origin: stem back face at slab top)
    Single A_5_Rect, x_5_Rect, y_5_Rect;             // back soil rectangle over the heel (origin: heel end)
    Single A_5_Tri, x_5_Tri, y_5_Tri;                // back soil wedge over the heel's sloping top
    Single A_5_BatterTri, x_5_BatterTri, y_5_BatterTri; // back soil beside the back batter, above the haunch
    Single A_5_HanchiTri1, x_5_HanchiTri1;           // back soil piece 1 above the haunch
    Single A_5_HanchiTri2, x_5_HanchiTri2;           // back soil piece 2 above the haunch
    Single A_5_HanchiSlope, x_5_HanchiSlope;         // back soil piece beside the haunch slope
    Single A_6_Tri, x_6_Tri, y_6_Tri;                // slope soil triangle (origin: heel end)
    Single A_7_Rect, x_7_Rect, y_7_Rect;             // front soil rectangle (origin: toe end)
    Single A_7_Tri, x_7_Tri, y_7_Tri;                // front soil wedge over the toe's sloping top
    Single A_7_BatterTri, x_7_BatterTri, y_7_BatterTri; // front soil beside the front batter

    // --- row arms and sums
    Single x_1, x_2, x_3, x_4, x_5, x_6, x_7;  // 重心位置 x: row centroids from the toe end, m
    Single y_1, y_2, y_3, y_4, y_5, y_6, y_7;  // 重心位置 y: row centroids above the base bottom, m
    Single SumW;                  // ΣW: total self-weight, kN/m
    Single SumWx;                 // ΣW·x: self-weight moment about the toe end, kN·m/m
    Single SumWy;                 // ΣW·y: self-weight moment about the base bottom, kN·m/m

    // --- earth pressure and loads
    Single PA;                    // 主働土圧 PA: active earth pressure on the virtual back face, kN/m
    Single PAX;                   // PA の水平成分 PA·cosδ, kN/m
    Single PAY;                   // PA の鉛直成分 PA·sinδ, kN/m
    Single DPA;                   // ΔPA: earth pressure of the back surcharge, kN/m
    Single DPAX;                  // ΔPA の水平成分, kN/m
    Single DPAY;                  // ΔPA の鉛直成分, kN/m
    Single W_JyousaiHaimen;       // 背面上載荷重: vertical load of the back surcharge, kN/m
    Single W_JyousaiZenmen;       // 前面上載荷重: vertical load of the front surcharge (never negative), kN/m
    Single PAY_Antei;             // PAY as counted in ΣV and Mr (PAY or 0), kN/m
    Single DPAY_Antei;            // ΔPAY as counted in ΣV and Mr (DPAY or 0), kN/m
    Single SumV;                  // ΣV: total vertical force, kN/m
    Single x_JyousaiHaimen;       // arm of the back surcharge load from the toe end, m
    Single x_JyousaiZenmen;       // arm of the front surcharge load from the toe end, m
    Single y_JyousaiHaimen;       // height of the back surcharge's inertia force (Form21.txt1), m
    Single x_PAY;                 // arm of PAY from the toe end (the heel end), m
    Single x_DPAY;                // arm of ΔPAY from the toe end (the heel end), m
    Single Mo;                    // 転倒モーメント Mo about the toe end, kN·m/m
    Single Mr;                    // 抵抗モーメント Mr about the toe end, kN·m/m
    Single SumH;                  // ΣH: total horizontal force, kN/m

    // --- stability results (F_Katsudou, the sliding factor, lives in AppFlagVariables)
    Single F_Tentou;              // 転倒安全率: Mr / Mo
    Single d;                     // 合力作用位置: resultant from the toe end, m
    Single e;                     // 偏心距離: B/2 - d, >= 0 toe side, < 0 heel side, m
    Single Sigma_max;             // 最大地盤反力 σmax, kN/m2
    Single Sigma_min;             // 最小地盤反力 σmin (0 beyond the middle third), kN/m2
    Single Xn;                    // 地盤反力の零点: more loaded edge to the zero point of the pressure line, m
    bool Xn_Unbounded = false;    // true when e is exactly 0: uniform pressure, the zero point lies at infinity (Xn keeps its value)
    Single A_dash;                // 有効載荷幅 A' = B - 2|e| (only when C != 0), m
    Single RH;                    // 滑動抵抗力: sliding resistance without the key, kN/m
    Single L;                     // 受働領域長: zone in front of the key, H0·tan(45° + φB/2), m
    Single Sigma_1;               // σ1: base pressure at B1 - L (start of the key zone), kN/m2
    Single Sigma_2;               // σ2: base pressure at B1 (at the key), kN/m2
    Single Sigma_0;               // σ0: mean pressure over the key zone, kN/m2
    Single P;                     // 受働抵抗: passive resistance per unit key height, kN/m2
    Single W1_Tokki;              // W1: base load outside the key zone (building-standard route), kN/m
    double Hk = 0.0;              // Hk: shear resistance with the key (road-earthwork route), kN/m
    Single F_Tokki;               // 突起の滑動安全率: safety factor against sliding with the key
};
static_assert(std::is_trivially_copyable_v<WallValues>);

struct WallVariables : WallValues {
    // --- the texts of the dimensions window
    std::string SectionNo;        // 章番号: chapter (§) number of the wall, text as typed (Text1)
    std::string Youheki_Kigou;    // 擁壁記号: wall symbol, text as typed (Text2)
};

}  // namespace didu
