#pragma once
// Form7.HAIKIN: the first page of the member-section chapter (－３ 断面の検討). In one pass:
// the design spacings read again from the section window, the head, the load figure (wall
// outline, fence, pressure mark, slab loads W1..W4, the ground-reaction diagram V1..V6 and the
// dimensions), then from y 7500 the distance Xn to the zero point of the base pressure, the
// reactions, the slab loads and the angles, and last the members' earth-pressure coefficient
// (typed, the tan² form, Coulomb's fraction or the seismic KAE fraction).
//
// Writes Kankaku_Design_A..G, Zu_Scale, Zu_PressScale and PrintOffsetY2 (0 again at the end).
// A zero base width or stem height ends the page with its fault where it stands.
#include <optional>

#include "calc/fault.h"
#include "model/single.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> HAIKIN(PrintCursor& out, const PageInput& in);

// The scale of the load figure, metres of wall per 1000 twips, for the height S from the
// fence top (the stem top without a fence) to the underside of the base: 0.3 up to 1 m, else
// S × 3 / 10, so that a taller wall is always drawn 3333 twips high.
Single zuScale(double S);

// The scale of the slab loads and reactions, twips per kN/m2, for the largest base pressure
// and the page y of the base underside Yb. The pressure table gives Sigma_max × 10 / D with
// D = 100 up to 100 kN/m2 and 500·k over 100·k up to 100·(k + 1), k = 1..9; where the base
// dimensions under the reactions would reach below y 7500 (the text under the figure), or
// above 1000 kN/m2 where the table ends, the scale is (6300 − Yb) ÷ Sigma_max. No pressure
// (Sigma_max 0 or less) draws no ordinates: 0.
Single zuPressScale(Single sigmaMax, double Yb);

// The reaction shape of the figure, by |e / B| against 1/6 (equality: the trapezoid) and the
// sign of e.
enum class ReactionCase {
    TrapezoidToe = 1,   // toe end more loaded, whole base
    TrapezoidHeel = 2,  // heel end more loaded, whole base
    TriangleToe = 3,    // from the toe end over Xn
    TriangleHeel = 4,   // from the heel end over Xn: no base dimensions, no reaction labels
};
ReactionCase reactionCase(Single e, Single B);  // B must not be 0

// The last section of the page: the members' earth-pressure coefficient (Form7.opt1 typed,
// Form7.opt2 computed), printed from the current position and at fixed page positions.
void membersKaDerivation(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
