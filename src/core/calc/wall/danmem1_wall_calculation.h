#pragma once
// The wall calculation Form4.DANMEM_1: geometry, self-weight, earth pressure and loads, and
// the stability results (overturning, resultant, base pressures, sliding, shear key).
//
// Every step is a plain function over the design variables and the input record and can be
// called on its own; run() performs them all in the calculation's order. A step evaluates each
// formula in double from the stored single-precision operands and stores once. A step that
// meets a division without a result or a value beyond single precision writes nothing of its
// own, sets F_Katsudou to 0 (stability not computed) and returns the fault: its cause, the
// variable that could not be formed (quantity), the inputs to change (controls or design
// conditions) and what is wrong (message).
#include <optional>

#include "model/design_variables.h"
#include "calc/fault.h"
#include "calc/wall/danmem1_input.h"

namespace didu {

namespace danmem1 {

// The whole calculation in its order of steps; stops at the first fault.
std::optional<Fault> run(DesignVariables& v, const DanmemInput& in);

// 1. inputs: SectionNo, Youheki_Kigou and the box numbers.
std::optional<Fault> readInputs(DesignVariables& v, const DanmemInput& in);
// 2. derived dimensions: Haimen_TopL, B, Tatekabe_BackBatter, H, H_Haimendo, H_Zenmendo,
//    H_Norimen, H_Kasou.
std::optional<Fault> deriveDimensions(DesignVariables& v);
// 2a. concrete that cannot exist, from the derived dimensions: a haunch without a heel or
// wider than it, a heel end whose top stands above the fill at the stem (with a heel), a slab
// whose top at the stem stands above the fill, a stem whose top back corner stands beyond the
// heel end (beyond its own foot without a heel). Lengths within a few units of a single's last
// place count as flush. The
// fault's message names the box to change and control is that box ("Form4.TextN"); input is
// empty.
std::optional<Fault> concreteExists(DesignVariables& v);
// The key not within the base (B1 below 0 or B1 + D_Tokki beyond B); with a key of some
// height only, after the sliding check. Names "Form19.txt2" (or "Form26.txt2").
std::optional<Fault> keyWithinBase(DesignVariables& v, const DanmemInput& in);
// 3. H0, B1, D_Tokki from the key dialog of the route, only with a key.
std::optional<Fault> readShearKey(DesignVariables& v, const DanmemInput& in);
// 4. A_1 .. A_7 cleared, then PA, PAX, PAY, DPA, DPAX, DPAY.
std::optional<Fault> earthPressure(DesignVariables& v, const DanmemInput& in);
// 5. the areas A_1 .. A_7.
std::optional<Fault> areas(DesignVariables& v, const DanmemInput& in);
// 6. W_JyousaiHaimen, W_JyousaiZenmen, PAY_Antei, DPAY_Antei.
std::optional<Fault> surchargeLoads(DesignVariables& v, const DanmemInput& in);
// 7. SumW and SumV.
std::optional<Fault> weightSums(DesignVariables& v);
// 8. the pieces with their x arms, and their y arms with the inertia methods.
std::optional<Fault> pieces(DesignVariables& v, const DanmemInput& in);
// 9. the row arms x_1 .. x_7, then the load arms.
std::optional<Fault> rowArms(DesignVariables& v);
std::optional<Fault> loadArms(DesignVariables& v);
// 10. the row heights y_1 .. y_7 with the inertia methods.
std::optional<Fault> rowHeights(DesignVariables& v, const DanmemInput& in);
// 11. SumWx, and SumWy with the inertia methods.
std::optional<Fault> momentSums(DesignVariables& v, const DanmemInput& in);
// 12. Mo and Mr.
std::optional<Fault> moments(DesignVariables& v, const DanmemInput& in);
// 13. F_Tentou, d, e, Sigma_max, Sigma_min, Xn (and Xn_Unbounded) from Mo, Mr, SumV and B.
std::optional<Fault> stability(DesignVariables& v);
// SumH of the load case.
std::optional<Fault> horizontalForce(DesignVariables& v, const DanmemInput& in);
// 14. SumH, A_dash, RH and F_Katsudou (sliding without the key).
std::optional<Fault> sliding(DesignVariables& v, const DanmemInput& in);
// 15. the shear key after sliding: W1/P method (building-standard route) or Hk method
//     (road-earthwork route): L, Sigma_1, Sigma_2, Sigma_0, P, W1_Tokki or Hk, F_Tokki.
std::optional<Fault> shearKeyBuilding(DesignVariables& v, const DanmemInput& in);
std::optional<Fault> shearKeyRoad(DesignVariables& v, const DanmemInput& in);

// The middle-third test: 1/6 >= |e|/B, each side rounded to single precision. B must not be 0.
bool withinMiddleThird(double e, double B);
// The layout of the base pressure, as the sketches draw it: a trapezoid while |e|/B stays
// below 1/6 (both taken to single precision), a triangle from there on; the larger ordinate
// at the toe for e >= 0. B must not be 0.
enum class PressureLayout { TrapezoidToe, TrapezoidHeel, TriangleToe, TriangleHeel };
PressureLayout pressureLayout(Single e, Single B);
// No tension under the base: a base pressure, a ground reaction or a loaded length below 0
// counts as 0; every other value passes unchanged.
inline double noTension(double x) { return x < 0 ? 0.0 : x; }
// The front ground below the slab's top at the stem (Teiban_T > H_Neire) or, with a toe, below
// its top at the toe end (Tsumasaki_EndT > H_Neire), the typed singles compared: the soil over
// the toe is cut by the ground line. A ground flush with a top is not below it.
bool frontGroundBelowSlabTop(const WallValues& w);
// The depth of soil over the toe end as formed, H_Zenmendo + Teiban_T - Tsumasaki_EndT (W4);
// never below 0 where the front ground lies below a slab top.
double toeEndSoilDepth(const WallValues& w);
// The soil over the toe where the front ground lies below a slab top: the depth of soil is
// never below 0, so what lies under the ground line is one triangle or nothing. With the ground
// below the top at the stem, the triangle stands at the toe end over the falling toe top; with
// the ground below the top at the toe end only, it stands at the stem's foot beside the front
// face (its width the stretch over the toe and the one beside the batter). partial is false
// (and the rest 0) when the ground lies at or above both tops: the soil is the full piece.
// width along the ground line, depth at its deepest point, x from the toe end, y above the
// base bottom (the triangle's centroid). stem (H_Haimendo + Tachiagari_H) is not 0.
struct FrontSoilWedge {
    bool partial = false;
    double width = 0.0;
    double depth = 0.0;
    double x = 0.0;
    double y = 0.0;
};
FrontSoilWedge frontSoilWedge(const WallValues& w, double stem);
// The resultant beyond the base's edge, |e| > B/2 on either side: no part of the base bears,
// the contact length is 0. (|e| = B/2 has no pressure formula and is refused as a fault.)
bool resultantBeyondBase(double e, double B);
// The stretches of the base outside the key zone as the key checks take them, in m: front
// (L1) and behind (L2). W1/P method: front from the toe end to the start of the passive
// zone, B1 - L, a zone reaching past the toe end being cut there (front 0); behind from the
// key to the heel end, B - B1. Hk method: front the stretch before the key, B1; behind the
// same B - B1. On a triangle (triangle true) the stretch on the side of the zero point of
// the pressure line ends there: toe side (e >= 0) behind |Xn| - B1, heel side front
// B1 - (B - |Xn|) (less L with W1/P); and the other stretch bears only up to that point, at
// most |Xn|. A stretch below 0 is 0.
struct KeyStretches {
    double front, behind;
};
KeyStretches w1Stretches(Single e, Single B, Single B1, Single L, Single Xn, bool triangle);
KeyStretches hkStretches(Single e, Single B, Single B1, Single Xn, bool triangle);
// The cohesion's effective width: the B rule (base width less the lifted part) when either
// check-method dialog chooses it; otherwise the A' rule, also when neither option is chosen.
bool baseWidthRule(const DanmemInput& in);
// True with the inertia methods of the seismic dialog (Form25.opt_K2 or Form25.opt_D1).
bool inertiaMethod(const DanmemInput& in);

}  // namespace danmem1
}  // namespace didu
