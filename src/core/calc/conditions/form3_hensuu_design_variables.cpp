/*
 * Reads the texts of the design-conditions window into v, derives long-term and short-term
 * allowables from them by route, and finally copies the set of the chosen load case into the
 * current variables. The steps build on each other, so their order matters. A number that does not
 * fit is remembered as a fault without stopping the run, so v may be partly updated when a fault
 * is returned; KEISAN undoes this for its callers. Kh is not read here but taken from v, as Jisin
 * left it.
 */
#include "calc/conditions/form3_hensuu_design_variables.h"

#include <utility>

#include "model/numbers.h"

namespace didu {

// A name not in the list comes back unchanged, so a fault in Label16 would show that name in its
// message.
std::string conditionsBoxName(const std::string& box, Route route) {
    const std::string phi = route == Route::Road ? "せん断抵抗角" : "内部摩擦角";
    if (box == "Text1") return "築造地";
    if (box == "Text2") return "コンクリートの設計基準強度";
    if (box == "Text3") return "鉄筋の許容引張応力度";
    if (box == "Text13") return "短期の鉄筋の許容引張応力度";
    if (box == "Text4") return "許容地耐力度";
    if (box == "Text5") return "土の単位体積重量";
    if (box == "Text6") return "鉄筋コンクリートの単位体積重量";
    if (box == "Text7") return "地平面と水平面とのなす角度";
    if (box == "Text14") return "土の粘着力";
    if (box == "Text8" || box == "Text11") return phi;
    if (box == "Text9") return "底面の摩擦係数";
    if (box == "Text10" || box == "Text12") return "壁背面と土との間の壁面摩擦角";
    if (box == "Text15") return "主働土圧係数";
    return box;
}

namespace {

std::string rangeMessage(const std::string& box, Route route) {
    return conditionsBoxName(box, route) + "の値が大きすぎます。入力し直してください。";
}

}  // namespace

std::optional<Fault> HENSUU(DesignVariables& v, const ConditionsInput& in) {
    std::optional<Fault> fault;
    // The box names as views: the texts are made only for a fault.
    auto report = [&](std::optional<Fault> f, std::string_view box) {
        // Later faults are dropped, so the message concerns the first box in reading order.
        if (!f || fault) return;
        f->control = std::string(box);
        f->message = rangeMessage(f->control, in.route);
        fault = std::move(f);
    };
    auto read = [&](std::string_view box, const std::string& text, Single& dst, std::string_view quantity) {
        if (auto f = store(dst, Val(text), quantity)) report(std::move(f), box);
    };

    // 1. The inputs, in the window's reading order.
    v.Chikuzouchi = in.Text1;
    read("Text2", in.Text2, v.Fc, "Fc");
    read("Text3", in.Text3, v.Ft_J, "Ft_J");
    read("Text13", in.Text13, v.Ft_E, "Ft_E");
    read("Text4", in.Text4, v.Fe_J, "Fe_J");
    read("Text5", in.Text5, v.Gamma_s, "Gamma_s");
    read("Text6", in.Text6, v.Gamma_c, "Gamma_c");
    v.Doshitsu_Haimen = in.cbo1;
    v.Doshitsu_Kiso = in.cbo2;
    read("Text7", in.Text7, v.Beta, "Beta");
    read("Label16", in.Label16, v.C_Haimen, "C_Haimen");
    read("Text14", in.Text14, v.C, "C");
    read("Text8", in.Text8, v.Phi, "Phi");
    read("Text11", in.Text11, v.Phi_B, "Phi_B");
    read("Text9", in.Text9, v.Mu, "Mu");
    read("Text10", in.Text10, v.Delta_Antei, "Delta_Antei");
    read("Text12", in.Text12, v.Delta_Danmen, "Delta_Danmen");
    read("Text15", in.Text15, v.KA, "KA");

    const bool building = in.route == Route::Building;
    const bool road = in.route == Route::Road;

    // 2. Concrete compression.
    if (building) {
        // Plain assignment is enough here: Fc already fits single precision and neither factor
        // makes the result larger than Fc. Fc 24 gives 8 long-term and 16 short-term, against 12
        // on the road route.
        v.Sigma_ca_J = v.Fc / 3.0;
        v.Sigma_ca_E = 2.0 * v.Sigma_ca_J;
    } else if (road) {
        v.Sigma_ca_J = v.Fc / 3.0;
        v.Sigma_ca_E = 1.5 * v.Sigma_ca_J;
    }

    // 3. Concrete shear; 4. bond. The road route goes by steps of Fc, none below 21.
    if (building) {
        v.Tau_ca_Fc30 = v.Fc / 30.0;
        v.Tau_ca_Fc100 = v.Fc / 100.0 + 0.49;
        // The smaller value governs, and the two meet at Fc 21. Fc 18 gives min(0.6, 0.67) = 0.6;
        // Fc 24 gives min(0.8, 0.73) = 0.73.
        v.Tau_ca_J = v.Tau_ca_Fc30 <= v.Tau_ca_Fc100 ? v.Tau_ca_Fc30 : v.Tau_ca_Fc100;
        v.Tau_ca_E = 2.0 * v.Tau_ca_J;
    } else if (road) {
        // Tested from the highest step down, so the first match is the right one: Fc 25 gives
        // 0.39. Below 21 the earlier value stays; validateConditions refuses such an Fc on this
        // route.
        if (v.Fc >= 30) v.Tau_ca_J = 0.45;
        else if (v.Fc >= 27) v.Tau_ca_J = 0.42;
        else if (v.Fc >= 24) v.Tau_ca_J = 0.39;
        else if (v.Fc >= 21) v.Tau_ca_J = 0.36;
        v.Tau_ca_E = 1.5 * v.Tau_ca_J;
    }
    if (building) {
        v.Fa_Fc15 = v.Fc / 15.0;
        v.Fa_Fc75 = (2.0 / 75.0) * v.Fc + 0.9;
        // Again the smaller one, with the change at Fc 22.5: Fc 24 gives min(1.6, 1.54) = 1.54.
        v.Fa_J = v.Fa_Fc15 <= v.Fa_Fc75 ? v.Fa_Fc15 : v.Fa_Fc75;
        v.Fa_E = 2.0 * v.Fa_J;
    } else if (road) {
        if (v.Fc >= 30) v.Fa_J = 1.8;
        else if (v.Fc >= 27) v.Fa_J = 1.7;
        else if (v.Fc >= 24) v.Fa_J = 1.6;
        else if (v.Fc >= 21) v.Fa_J = 1.4;
        v.Fa_E = 1.5 * v.Fa_J;
    }

    // 5. Ground, short-term.
    if (building) {
        // Kh must be set before this call. With Fe_J 100, Kh 0.2 gives 200 and Kh 0.25 already
        // gives 300. The store is checked because the factor can push a value that fits beyond
        // single precision.
        report(store(v.Fe_E, (v.Kh < 0.25 ? 2.0 : 3.0) * v.Fe_J, "Fe_E"), "Text4");
    } else if (road) {
        report(store(v.Fe_E, 1.5 * v.Fe_J, "Fe_E"), "Text4");
    }

    // 7. Current set by load case.
    if (in.loadCase == LoadCase::Normal) {
        v.Sigma_ca = v.Sigma_ca_J;
        v.Tau_ca = v.Tau_ca_J;
        v.Ft = v.Ft_J;
        v.Fa = v.Fa_J;
        v.Fe = v.Fe_J;
    } else if (in.loadCase == LoadCase::Seismic) {
        v.Sigma_ca = v.Sigma_ca_E;
        v.Tau_ca = v.Tau_ca_E;
        v.Ft = v.Ft_E;
        v.Fa = v.Fa_E;
        v.Fe = v.Fe_E;
    }
    return fault;
}

}  // namespace didu
