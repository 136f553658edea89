#pragma once
// Form3.HENSUU: the design-conditions window turned into design variables, and the
// allowable stresses of concrete, reinforcement and ground derived for both load cases.
#include <optional>
#include <string>

#include "calc/fault.h"
#include "model/design_variables.h"
#include "model/options.h"

namespace didu {

// What HENSUU reads of the design-conditions window: the texts of its boxes and lists
// and the route and load-case options, as they stand.
struct ConditionsInput {
    Route route = Route::None;          // opt_T / opt_D: 計算方法
    LoadCase loadCase = LoadCase::None; // opt3 / opt4: 常時 / 地震時
    std::string Text1;    // 築造地: site
    std::string Text2;    // Fc (σck), N/mm2
    std::string Text3;    // ft 長期, N/mm2
    std::string Text13;   // ft 短期, N/mm2
    std::string Text4;    // fe 長期 (qa), kN/m2
    std::string Text5;    // γ 土, kN/m3
    std::string Text6;    // γ 鉄筋コンクリート, kN/m3
    std::string cbo1;     // 背面土 土質
    std::string cbo2;     // 基礎地盤 土質
    std::string Text7;    // β, deg
    std::string Label16 = "0";  // 背面土の粘着力 (fixed caption "0"), kN/m2
    std::string Text14;   // C 基礎地盤の粘着力, kN/m2
    std::string Text8;    // φ 背面土, deg
    std::string Text11;   // φB 基礎地盤, deg
    std::string Text9;    // μ
    std::string Text10;   // δ 安定計算時, deg
    std::string Text12;   // δ 断面計算時, deg
    std::string Text15;   // KA
};

// Name of a box of the design-conditions window as the messages use it
// (φ by route: 内部摩擦角 / せん断抵抗角).
std::string conditionsBoxName(const std::string& box, Route route);

// HENSUU: reads the inputs in their fixed order, derives the allowables of the chosen
// route and copies the load case's set into the current one. A number beyond single
// precision is not stored (its variable keeps its value) and is reported, the first
// one only, with its box (control, e.g. "Text2") and the message for the "エラーメッセージ"
// box; a derived allowable that would overflow is not stored either.
std::optional<Fault> HENSUU(DesignVariables& v, const ConditionsInput& in);

}  // namespace didu
