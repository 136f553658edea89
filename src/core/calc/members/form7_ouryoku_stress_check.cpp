/*
 * Derives the cracked-section ratios p, k and j1 of one location from the bar area and the typed
 * spacing, then the three stresses, and judges them against the allowables. The row of location
 * fields picks which variables are read and written, so one routine serves all seven locations.
 * Ouryoku works on locals and writes to v only after the last step that can fail.
 */
#include "calc/members/form7_ouryoku_stress_check.h"

#include <cmath>
#include <utility>

#include "calc/members/bar_table.h"
#include "calc/members/location_fields.h"

namespace didu {

void readDesignSpacings(DesignVariables& v, const SectionInput& in) {
    // The number goes through a local first, so a refused text leaves that location's former
    // spacing in place and the loop goes on with the next row.
    for (Location loc : kAllLocations) {
        Single s;
        if (!store(s, Val(in.row(loc).DesignSpacing), "Kankaku_Design", kInputSpacing))
            v.*fieldsOf(loc).Kankaku_Design = s;
    }
}

bool designSpacingTooWide(const DesignVariables& v, Location loc) {
    const LocationFields& x = fieldsOf(loc);
    return v.*x.Kankaku_Calc < v.*x.Kankaku_Design;
}

StressCheckResult Ouryoku(DesignVariables& v, const SectionInput& in, Location loc) {
    StressCheckResult result;
    auto fail = [&](std::optional<Fault> f) {
        result.fault = std::move(f);
        return result;
    };
    const LocationFields& x = fieldsOf(loc);
    const SectionRow& row = in.row(loc);
    if (barEntry(row.ListIndex) == nullptr) return fail(makeFault(FaultCause::NoBar, "Tekkin_Area", kInputBar));

    Single s;
    if (auto f = store(s, Val(row.DesignSpacing), "Kankaku_Design", kInputSpacing)) return fail(f);
    if (s <= 0) return fail(makeFault(FaultCause::BadDesignSpacing, "Kankaku_Design", kInputSpacing));
    const double a = v.*x.Tekkin_Area, d = v.*x.d, M = v.*x.M, S = v.*x.S;
    if (a <= 0.0) return fail(makeFault(FaultCause::NoBar, "Tekkin_Area", kInputBar));
    if (d <= 0.0) return fail(makeFault(FaultCause::NonPositiveDepth, "d", kInputCover));

    // tc starts from the stored value because neither route branch may run; it is then judged and
    // shown as it stands.
    Single p, k, j1, sc, ss, tc = v.*x.Tau_c;
    std::optional<Fault> f;
    // 1000 / s is the number of bars in a strip 1000 wide. With s = 200, a = 2 and d = 20, p = 100
    // × 5 × 2 / (200 × 1000) = 0.005.
    if (refused(f, store(p, 100.0 * (1000.0 / s) * a / (10.0 * d * 1000.0), "p", kInputSpacing))) return fail(f);
    const double np = 15.0 * p;
    // The root is sqrt((np)² + 2np) - np with n = 15, so 15 and 30 must change together. For p =
    // 0.005, k is about 0.319 and j1 about 0.894.
    if (refused(f, store(k, std::sqrt(np * np + 30.0 * p) - 15.0 * p, "k", kInputSpacing)) ||
        refused(f, store(j1, 1.0 - k / 3.0, "j1", kInputSpacing)))
        return fail(f);
    const double scDen = (10.0 * d) * (10.0 * d) * j1 * k * 1000.0;
    const double ssDen = 100.0 * (1000.0 / s) * a * j1 * (10.0 * d);
    if (refused(f, checkDivisor(scDen, FaultCause::ZeroDivisor, "Sigma_c", kInputSpacing))) return fail(f);
    if (refused(f, checkDivisor(ssDen, FaultCause::ZeroDivisor, "Sigma_s", kInputSpacing))) return fail(f);
    if (refused(f, store(sc, 2.0 * (10.0 * M) / scDen, "Sigma_c", kInputSpacing)) ||
        refused(f, store(ss, (10.0 * M) / ssDen, "Sigma_s", kInputSpacing)))
        return fail(f);
    if (in.route == Route::Building) {
        if (refused(f, store(tc, S / (j1 * 1000.0 * 10.0 * d), "Tau_c", kInputSpacing))) return fail(f);
    } else if (in.route == Route::Road) {
        if (refused(f, store(tc, S / (10.0 * d * 1000.0), "Tau_c", kInputSpacing))) return fail(f);
    }

    // The stresses are kept as shown: the numbers of their texts.
    ShownNumber scText = FormatShown(sc, "0.000");
    ShownNumber ssText = FormatShown(ss, "0.000");
    ShownNumber tcText = FormatShown(tc, "0.000");
    // Judged on the unrounded stress: 8.0004 against 8 is over, although its text reads 8.000.
    result.SigmaCOver = sc > v.Sigma_ca;
    result.SigmaCText = std::move(scText.text);
    // Ft is adjusted in a local, because a store further down can still fail.
    Single Ft = v.Ft;
    applySteelStressRule(Ft, v.Ft_J, in.route, in.loadCase, v.*x.Tekkin_Area);
    result.SigmaSOver = ss > Ft;
    result.SigmaSText = std::move(ssText.text);
    result.TauCOver = tc > v.Tau_ca;
    result.TauCText = std::move(tcText.text);
    result.Judgement = result.ok() ? "O.K" : "NG";

    Single scShown, ssShown, tcShown;
    if (refused(f, store(scShown, scText.value, "Sigma_c", kInputSpacing)) ||
        refused(f, store(ssShown, ssText.value, "Sigma_s", kInputSpacing)) ||
        refused(f, store(tcShown, tcText.value, "Tau_c", kInputSpacing)))
        return fail(f);

    v.*x.Kankaku_Design = s;
    v.*x.p = p;
    v.*x.k = k;
    v.*x.j1 = j1;
    v.*x.Sigma_c = scShown;
    v.*x.Sigma_s = ssShown;
    v.*x.Tau_c = tcShown;
    v.*x.Verdicts = StressVerdicts{result.SigmaCOver, result.SigmaSOver, result.TauCOver};
    v.Ft = Ft;
    return result;
}

}  // namespace didu
