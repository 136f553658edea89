/*
 * Turns the typed seismic coefficients into design variables, checking each in a local first, so
 * that a fault leaves v untouched.
 */
#include "calc/conditions/form25_jisin_seismic.h"

#include "model/numbers.h"

namespace didu {

std::optional<Fault> Jisin(DesignVariables& v, const SeismicInput& in) {
    constexpr FaultText khText{"", "水平震度の値が大きすぎます。入力し直して下さい。", "Text1"};
    constexpr FaultText kvText{"", "鉛直震度は1未満の値を入力して下さい。", "Text2"};
    const double h = Val(in.Text1);
    double cz = v.CZ;
    if (in.route == Route::Road) {
        // With no zone chosen, the CZ already in v stays in force.
        if (in.zone == Zone::A) cz = 1.0;
        else if (in.zone == Zone::B) cz = 0.85;
        else if (in.zone == Zone::C) cz = 0.7;
    }
    // Into local values first: nothing is stored unless every value fits.
    Single typed, kh, kv;
    if (in.route != Route::None) {
        if (auto f = store(typed, h, in.route == Route::Road ? "Kho" : "Kh", khText)) return f;
        // Kho 0.2 in zone B gives 0.2 × 0.85 = 0.17.
        if (auto f = store(kh, in.route == Route::Road ? h * cz : h, "Kh", khText)) return f;
    }
    if (auto f = store(kv, Val(in.Text2), "Kv", kvText)) return f;
    // Tested after rounding to single: 0.99999999 becomes 1 and is refused, which keeps 1 - Kv
    // above 0 for thetaK.
    if (kv >= 1) return makeFault(FaultCause::KvNotBelowOne, "Kv", kvText);
    if (in.route == Route::Building) {
        v.Kh = typed;
    } else if (in.route == Route::Road) {
        v.Kho = h;
        v.CZ = cz;
        v.Kh = v.Kho * v.CZ;
    }
    v.Kv = kv;
    return std::nullopt;
}

}  // namespace didu
