#pragma once
// DanmemInput: what the wall calculation reads of the windows and dialogs, as plain values.
// The dimensions window, the key dialogs and the check-method dialogs fill it from their
// controls (a text box's number is its Val) before they run the calculation.
#include <string>

#include "model/options.h"

namespace didu {

// 鉛直成分の算入: Form4.opt1 ("算入する") / Form4.opt2 ("算入しない").
enum class VerticalComponents { None, Counted, NotCounted };

// 前面土の荷重: Form4.opt3 ("計算に含む") / Form4.opt4 ("計算に含まない").
enum class FrontSoil { None, Included, Excluded };

// 突起: Form4.opt5 ("無し") / Form4.opt6 ("有り").
enum class ShearKey { None, Without, With };

// 粘着力に対する有効載荷幅: Form14.opt4 / Form21.opt7 (A' = B - 2|e|) and
// Form14.opt5 / Form21.opt8 (the base width, less the lifted part).
enum class CohesionWidth { None, ADash, BaseWidth };

struct DanmemInput {
    // --- dimensions window Form4: texts and box numbers
    std::string SectionNo;            // Text1: 章番号, chapter number (text as typed)
    std::string Youheki_Kigou;        // Text2: 擁壁記号, wall symbol (text as typed)
    double H_Mie = 0.0;               // Text3: 見え高, m
    double H_Neire = 0.0;             // Text4: 根入れ, m
    double B_Kakato = 0.0;            // Text12: かかと長さ, m
    double B0 = 0.0;                  // Text13: つま先長さ, m
    double Tatekabe_TopT = 0.0;       // Text10: たて壁天端厚, m
    double Tatekabe_BottomT = 0.0;    // Text11: たて壁下端厚, m
    double Tatekabe_FrontBatter = 0.0;// Text14: たて壁前面勾配, m
    double Teiban_T = 0.0;            // Text6: 底版厚, m
    double Kakato_EndT = 0.0;         // Text7: かかと先端厚, m
    double Tsumasaki_EndT = 0.0;      // Text9: つま先先端厚, m
    double Tachiagari_H = 0.0;        // Text5: 立ち上がり高, m
    double q_Haimen = 0.0;            // Text18: 背面上載荷重, kN/m2
    double q_Zenmen = 0.0;            // Text19: 前面上載荷重, kN/m2
    double Fence_H = 0.0;             // Text15: フェンス高, m
    double Hanchi_W = 0.0;            // Text16: ハンチ幅, m
    double Hanchi_H = 0.0;            // Text17: ハンチ高, m

    // --- Form4 options
    VerticalComponents components = VerticalComponents::None;  // opt1 / opt2
    FrontSoil frontSoil = FrontSoil::None;                      // opt3 / opt4
    ShearKey shearKey = ShearKey::None;                         // opt5 / opt6
    Check chk1 = Check::Unticked;     // chk1: deduct 5 kN/m2 from the back surcharge for ΔPA
    Check chk_F = Check::Unticked;    // chk_F: フェンス有り, fence load 1 kN/m at the fence top

    // --- shear-key dialogs: Form19 (building-standard route), Form26 (road-earthwork route)
    double Form19_txt1 = 0.0;         // 突起高 H0, m
    double Form19_txt2 = 0.0;         // 突起位置 B1, m
    double Form19_txt3 = 0.0;         // 突起幅 D_Tokki, m
    double Form26_txt1 = 0.0;
    double Form26_txt2 = 0.0;
    double Form26_txt3 = 0.0;

    // --- check-method dialogs Form14 (normal case) and Form21 (seismic case)
    CohesionWidth Form14_cohesion = CohesionWidth::None;  // Form14.opt4 / opt5
    CohesionWidth Form21_cohesion = CohesionWidth::None;  // Form21.opt7 / opt8
    Check Form21_chk1 = Check::Unticked;  // 上載荷重の慣性力を算入する

    // --- seismic method dialog Form25 and design-conditions window Form3
    SeismicMethod seismicMethod = SeismicMethod::None;  // Form25.opt_K1 / opt_K2 / opt_D1
    Route route = Route::None;                          // Form3.opt_T / opt_D
    LoadCase loadCase = LoadCase::None;                 // Form3.opt3 / opt4
};

}  // namespace didu
