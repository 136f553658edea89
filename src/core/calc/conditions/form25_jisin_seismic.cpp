#include "calc/conditions/form25_jisin_seismic.h"

#include "model/numbers.h"

namespace didu {

std::optional<SeismicFault> Jisin(DesignVariables& v, const SeismicInput& in) {
    const double h = Val(in.Text1);
    const double kv = Val(in.Text2);
    double cz = v.CZ;
    if (in.route == Route::Road) {
        if (in.zone == Zone::A) cz = 1.0;
        else if (in.zone == Zone::B) cz = 0.85;
        else if (in.zone == Zone::C) cz = 0.7;
    }
    const double kh = in.route == Route::Road ? h * cz : h;
    if (in.route != Route::None && (!fitsSingle(h) || !fitsSingle(kh))) {
        return SeismicFault{"Text1", "水平震度の値が大きすぎます。入力し直して下さい。"};
    }
    if (!fitsSingle(kv) || Single(kv) >= 1) {
        return SeismicFault{"Text2", "鉛直震度は1未満の値を入力して下さい。"};
    }
    if (in.route == Route::Building) {
        v.Kh = h;
    } else if (in.route == Route::Road) {
        v.Kho = h;
        v.CZ = cz;
        v.Kh = v.Kho * v.CZ;
    }
    v.Kv = kv;
    return std::nullopt;
}

}  // namespace didu
