/*
 * Writes the §1 page as a fixed sequence of text lines, filled in with the material, soil and
 * ground values held in DesignVariables. The options in PageInput choose the wording: the route
 * sets the symbols and the cited standards, the load case sets the title, the steel stress and the
 * earth-pressure text, and the μ mode sets the friction line. Ippan runs from top to bottom and
 * calls earthPressure between the backfill and foundation blocks. Lines follow the cursor, so the
 * order of the statements is the layout of the page.
 */
#include "pages/form3_ippan_general_conditions.h"

#include "model/numbers.h"
#include "pages/kit.h"

namespace didu::pages {

namespace {

// The earth-pressure block of the backfill (○土圧).
void earthPressure(PrintCursor& out, const DesignVariables& v, const PageOptions& w) {
    // Printed inside the branches, so without a load case, or with a seismic method other than K1,
    // D1 and K2, the heading is left out together with its text.
    const char* head = "              ○土圧";
    if (w.loadCase == LoadCase::Normal) {
        out.Print({head});
        if (w.ka == KaMode::Computed) {
            out.Print({"             　   クーロンの土圧式による。"});
        } else if (w.ka == KaMode::Typed) {
            out.Print({"             　   直接入力 KA=", Format(v.KA, "0.0#")});
        }
    } else if (w.loadCase == LoadCase::Seismic) {
        // K1 and D1 share one line whatever w.ka holds; in the seismic case only K2 tells a
        // computed KA from a typed one.
        if (w.method == SeismicMethod::K1 || w.method == SeismicMethod::D1) {
            out.Print({head});
            out.Print({"             　   岡部･物部式による。(水平震度 Kh＝", Format(v.Kh, "0.0###"), ")"});
        } else if (w.method == SeismicMethod::K2) {
            out.Print({head});
            if (w.ka == KaMode::Computed) {
                out.Print({"             　   クーロンの土圧式による。(水平震度 Kh＝", Format(v.Kh, "0.0#"), ")"});
            } else if (w.ka == KaMode::Typed) {
                out.Print({"             　   直接入力 KA=", Format(v.KA, "0.0#"), " (水平震度 Kh＝", Format(v.Kh, "0.0###"),
                           ")"});
            }
        }
    }
}

}  // namespace

std::optional<Fault> Ippan(PrintCursor& out, const PageInput& in) {
    const DesignVariables& v = in.v;
    const PageOptions& w = in.options;
    // Both flags can be false. Lines that depend on the route are then dropped rather than printed
    // in one of the two wordings, so a new line of this kind needs both branches.
    const bool building = w.route == Route::Building;
    const bool road = !building && w.route == Route::Road;

    blank(out, 5);
    if (w.loadCase == LoadCase::Normal) {
        out.Print({"          §１．一般事項(常時)"});
    } else if (w.loadCase == LoadCase::Seismic) {
        out.Print({"          §１．一般事項(地震時)"});
    }
    out.Print();
    out.Print({"            １－１ 工作物の概要"});
    out.Print();
    out.Print({"              ・築造地 ： ", v.Chikuzouchi});
    out.Print();
    out.Print({"              ・形　式 ： 片持梁式鉄筋コンクリート造擁壁"});
    blank(out, 2);
    out.Print({"            １－２ 使用材料及び許容応力度"});
    out.Print();
    out.Print({"                 ・ コンクリート"});
    // Both routes print the same stored Fc and differ in the symbol alone. The bond stress Fa and
    // the bearing value Fe further down work the same way.
    if (building) {
        out.Print({"                      設計基準強度     ： Ｆc= ", Format(v.Fc, "0"), " N/mm2"});
    } else if (road) {
        out.Print({"                      設計基準強度     ：σck= ", Format(v.Fc, "0"), " N/mm2"});
    }
    out.Print({"                      許容圧縮応力度   ：σca= ", Format(v.Sigma_ca, "0.0#"), " N/mm2"});
    out.Print({"                      許容せん断応力度 ：τca= ", Format(v.Tau_ca, "0.0#"), " N/mm2"});
    if (building) {
        out.Print({"                      許容付着応力度   ： ｆa= ", Format(v.Fa, "0.0#"), " N/mm2"});
    } else if (road) {
        out.Print({"                      許容付着応力度   ：τ0a= ", Format(v.Fa, "0.0#"), " N/mm2"});
    }
    out.Print();
    out.Print({"                 ・ 鉄　筋"});
    // The entered allowable tensile stress of the load case, not the working value Ft.
    if (w.loadCase != LoadCase::None) {
        // None is already excluded, so whatever is not Normal takes the seismic value Ft_E.
        const std::string ft = Format(w.loadCase == LoadCase::Normal ? v.Ft_J : v.Ft_E, "0.0#");
        if (building) {
            out.Print({"                      許容引張応力度   ：ｆt= ", ft, " N/mm2"});
        } else if (road) {
            out.Print({"                      許容引張応力度   ：σsa= ", ft, " N/mm2"});
        }
    }
    out.Print();
    out.Print({"             　  ・ 鉄筋コンクリート"});
    out.Print({"                      単位体積重量     ： γ= ", Format(v.Gamma_c, "0.0#"), " kN/m3"});
    blank(out, 2);
    out.Print({"            １－３ 設計条件"});
    out.Print();
    out.Print({"              ◎背面土"});
    out.Print({"             　  ・土質の種類          ： ", v.Doshitsu_Haimen});
    out.Print({"             　  ・土の単位体積重量    ：γs= ", Format(v.Gamma_s, "0.0#"), " kN/m3"});
    if (building) {
        out.Print({"             　  ・内部摩擦角          ： φ= ", Format(v.Phi, "0.0#"), "°"});
    } else if (road) {
        out.Print({"             　  ・せん断抵抗角        ： φ= ", Format(v.Phi, "0.0#"), "°"});
    }
    // The backfill's cohesion is a literal 0, not a variable; v.C further down belongs to the
    // foundation ground.
    out.Print({"               　・粘 着 力            ： Ｃ= 0 kN/m2"});
    // Flag 1 prints words instead of a number; the earth-pressure page runs jDERUTA for that flag.
    // Another flag value drops the line.
    if (v.Delta_CalcFlag == 0) {
        out.Print({"             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=", Format(v.Delta_Antei, "0.00"), "°"});
    } else if (v.Delta_CalcFlag == 1) {
        out.Print({"             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による"});
    }
    out.Print({"             　  ・壁背面と土との摩擦角　　　：（断面計算時）δ=", Format(v.Delta_Danmen, "0.00"), "°"});
    out.Print();
    earthPressure(out, v, w);
    out.Print();
    out.Print({"              ◎基礎地盤"});
    out.Print({"             　  ・土質の種類          ： ", v.Doshitsu_Kiso});
    if (building) {
        out.Print({"             　  ・内部摩擦角          ： φ= ", Format(v.Phi_B, "0.0#"), "°"});
    } else if (road) {
        out.Print({"             　  ・せん断抵抗角        ： φ= ", Format(v.Phi_B, "0.0#"), "°"});
    }
    // Zero is written as a plain 0, where the format of the other branch would give 0.0.
    if (v.C != 0.0) {
        out.Print({"             　  ・粘 着 力            ： Ｃ= ", Format(v.C, "0.0"), " kN/m2"});
    } else {
        out.Print({"             　  ・粘 着 力            ： Ｃ= 0", " kN/m2"});
    }
    if (building) {
        out.Print({"                 ・許容応力度(地耐力)　： fe= ", Format(v.Fe, "0"), " kN/m2"});
    } else if (road) {
        out.Print({"                 ・許容応力度(地耐力)　：ｑa= ", Format(v.Fe, "0"), " kN/m2"});
    }
    // The tangent is not evaluated here: μ is the stored value in both modes. With φ = 30 and μ =
    // 0.5774 the second form reads tan30.0°= 0.577.
    if (w.mu == MuMode::Typed) {
        out.Print({"             　  ・底面の摩擦係数      ： μ= ", Format(v.Mu, "0.0#")});
    } else if (w.mu == MuMode::TanPhi) {
        out.Print({"             　  ・底面の摩擦係数      ： μ=tan", Format(v.Phi_B, "0.0#"), "°= ", Format(v.Mu, "0.00#")});
    }
    blank(out, 2);
    out.Print({"            １－４ 設計方針"});
    out.Print();
    out.Print({"              ・　本計算は、片持梁式鉄筋コンクリート擁壁として、すべて土圧にて行う。"});
    out.Print();
    if (building) {
        out.Print({"              ・　本計算は、宅地造成及び特定盛土等規制法、同施行令、建築基準法、同施行令"});
        out.Print({"                及び、日本建築学会諸基準「鉄筋コンクリート構造計算基準、建築基礎構造設計指針」"});
        out.Print({"                に準拠して行う｡ "});
        out.Print({"　　　            なお、応力計算は、日本土木学会「コンクリート標準示方書」による。"});
    } else if (road) {
        out.Print({"              ・　本計算は、(社)日本道路協会「道路土工(擁壁工指針)」及び、日本土木学会"});
        out.Print({"                「コンクリート標準示方書」に準拠して行う。"});
    }
    return std::nullopt;
}

}  // namespace didu::pages
