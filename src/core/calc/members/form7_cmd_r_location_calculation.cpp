/*
 * Takes one design location from its raw inputs to the largest admissible bar spacing. TEKKIN runs
 * first on v, memberForces then fills in the location's moment and shear, and from these follow
 * effective depth, lever arm, required steel area and perimeter, bar count and spacing. The member
 * pointers from fieldsOf let one body serve every location. All location values are built in m, a
 * copy of the MemberValues part of v, and reach v only after the last check has passed.
 */
#include "calc/members/form7_cmd_r_location_calculation.h"

#include <cmath>

#include "calc/members/bar_table.h"
#include "calc/members/form7_cmd_r_member_forces.h"
#include "calc/members/form7_tekkin_ground_reactions.h"
#include "calc/members/location_fields.h"

namespace didu {

// Thicknesses are in m and the result in cm. A, D and F lie midway along their member, so they
// take the mean of its two end thicknesses: 0.5 and 0.3 give 40.
double sectionDepth(const DesignVariables& v, Location loc) {
    switch (loc) {
        case Location::A: return 100.0 * (v.Tatekabe_BottomT + v.Tatekabe_TopT) / 2.0;
        case Location::B: return 100.0 * v.Tatekabe_BottomT;
        case Location::C: return 100.0 * v.Teiban_T;
        case Location::D: return 100.0 * (v.Kakato_EndT + v.Teiban_T) / 2.0;
        case Location::E: return 100.0 * v.Teiban_T;
        case Location::F: return 100.0 * (v.Tsumasaki_EndT + v.Teiban_T) / 2.0;
        case Location::G: return 100.0 * v.D_Tokki;
    }
    return 0.0;
}

namespace {

// The cover of the location's member, as the cover dialog names it.
std::string_view coverInput(Location loc) {
    switch (loc) {
        case Location::A:
        case Location::B: return "たて壁のかぶり厚さ";
        case Location::C:
        case Location::D: return "かかと版のかぶり厚さ";
        case Location::E:
        case Location::F: return "つま先版のかぶり厚さ";
        case Location::G: return "突起のかぶり厚さ";
    }
    return kInputCover;
}

}  // namespace

LocationCalcResult calculateLocation(DesignVariables& v, const SectionInput& in, Location loc) {
    LocationCalcResult result;
    auto fail = [&](std::optional<Fault> f) {
        result.fault = std::move(f);
        return result;
    };
    if (in.Text7.empty()) return fail(makeFault(FaultCause::CoefficientMissing, "KA_Danmen", kInputCoefficient));
    const SectionRow& row = in.row(loc);

    const bool stem = loc == Location::A || loc == Location::B;
    // Kept in a local because m is copied from v only after TEKKIN has run; v.y3 itself changes
    // only with the final write.
    Single y3 = v.y3;
    if (stem) {
        if (auto f = store(y3, Val(in.txt_1), "y3", kInputInertiaHeight)) return fail(f);
    }
    if (auto f = TEKKIN(v, in)) return fail(f);

    // The copy has to follow TEKKIN, since memberForces reads TEKKIN's results from m.
    MemberValues m = v;
    m.y3 = y3;
    if (auto f = memberForces(v, m, in, loc)) return fail(f);

    const LocationFields& x = fieldsOf(loc);
    std::optional<Fault> f;
    if (refused(f, store(m.*x.Kaburi, Val(row.Cover), "Kaburi", kInputCover))) return fail(f);
    // A cover below 0 puts the bar outside the concrete (only a project file can hold one).
    if (m.*x.Kaburi < 0) return fail(makeFault(FaultCause::NegativeCover, "Kaburi", coverInput(loc)));
    const BarEntry* bar = barEntry(row.ListIndex);
    if (bar == nullptr) return fail(makeFault(FaultCause::NoBar, "Tekkin_Area", kInputBar));
    m.*x.Tekkin_Area = bar->Area;
    m.*x.Tekkin_Perim = bar->Perim;
    // Cover and bar depth are in mm, D and d in cm, hence the division by 10 below: cover 60 and
    // Depth 10 give 70, so D = 40 leaves d = 33 and j = 28.875.
    if (refused(f, store(m.*x.Kaburi_Center, m.*x.Kaburi + bar->Depth, "Kaburi_Center", kInputCover))) return fail(f);

    if (refused(f, store(m.*x.D, sectionDepth(v, loc), "D", kInputDimensions)) ||
        refused(f, store(m.*x.d, m.*x.D - m.*x.Kaburi_Center / 10.0, "d", kInputCover)))
        return fail(f);
    if (m.*x.d <= 0) {
        // A member without thickness is the wall's; otherwise cover and bar reach the far face.
        return fail(makeFault(FaultCause::NonPositiveDepth, "d", m.*x.D <= 0 ? kInputDimensions : kInputCover));
    }
    if (refused(f, store(m.*x.j, (7.0 / 8.0) * m.*x.d, "j", kInputCover))) return fail(f);
    // j is a factor of both divisors below, so a zero is reported here as a depth fault rather
    // than as a zero divisor.
    if (m.*x.j == 0) return fail(makeFault(FaultCause::NonPositiveDepth, "j", kInputCover));

    Single Ft = v.Ft;
    applySteelStressRule(Ft, v.Ft_J, in.route, in.loadCase, m.*x.Tekkin_Area);
    // M is in N·cm, so the factor 100 brings a stress in N/mm2 to N/cm2 and at comes out in cm2: M
    // = 4,000,000, Ft = 200 and j = 28.875 give 6.93.
    const double atDen = 100.0 * Ft * m.*x.j;
    const double phiDen = 100.0 * v.Fa * m.*x.j;
    if (refused(f, checkDivisor(atDen, FaultCause::ZeroDivisor, "at", kInputConditions))) return fail(f);
    if (refused(f, checkDivisor(phiDen, FaultCause::ZeroDivisor, "Phi_u", kInputConditions))) return fail(f);
    if (refused(f, store(m.*x.at, m.*x.M / atDen, "at", kInputConditions)) ||
        refused(f, store(m.*x.Phi_u, m.*x.S / phiDen, "Phi_u", kInputConditions)) ||
        refused(f, store(m.*x.Honsuu_at, m.*x.at / m.*x.Tekkin_Area, "Honsuu_at", kInputBar)) ||
        refused(f, store(m.*x.Honsuu_Phi, m.*x.Phi_u / m.*x.Tekkin_Perim, "Honsuu_Phi", kInputBar)))
        return fail(f);
    // The larger count governs and stays fractional. With at = 6.93 and a bar area of 1.25 it is
    // 5.54 bars per metre, hence a spacing of 180.5 mm, shown as 180.
    m.*x.Honsuu = m.*x.Honsuu_at >= m.*x.Honsuu_Phi ? m.*x.Honsuu_at : m.*x.Honsuu_Phi;
    // Too few bars come from too small forces: on the stem a coefficient of 0 or less (or a
    // vanishing one) is the likely cause; elsewhere the wall's dimensions.
    const bool noPressure = stem && m.KA_Danmen <= 0;
    const std::string_view forces = stem ? kInputCoefficient : kInputDimensions;
    if (m.*x.Honsuu <= 0)
        return fail(makeFault(FaultCause::ZeroBarCount, "Honsuu", noPressure ? kInputCoefficient : kInputDimensions));
    if (refused(f, store(m.*x.Kankaku_Calc, 1000.0 / m.*x.Honsuu, "Kankaku_Calc", forces))) return fail(f);

    // Nothing after this point can fault, so the location's values, the bar name and the steel
    // stress change together or not at all.
    static_cast<MemberValues&>(v) = m;
    v.*x.Tekkin_Name = bar->Name;
    v.Ft = Ft;
    result.computedSpacingText = Format(std::floor(static_cast<double>(m.*x.Kankaku_Calc)), "0");
    return result;
}

}  // namespace didu
