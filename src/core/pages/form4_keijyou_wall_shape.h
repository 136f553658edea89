#pragma once
// Form4.KEIJYOU (形状): the first half of the shape and self-weight page. Five blank lines, the
// chapter heading and the load heading, then the wall-shape figure at the scale Zu_Scale:
// outline, fence with its load, back-fill slope, front ground, the surcharge blocks, the
// dimension and extension lines; then, at 9 pt, the dimensions in millimetres, the surcharge
// labels, the β mark, the area numbers ① to ⑦ and their dotted division lines; last, at the
// page's normal size, the closing lines on β, θ and H from y 7350.
//
// Writes Zu_Scale, BlankLineCounter and the A_5 reset (resetBackSoilArea). A divisor of 0 (the
// stem height, the stem with the fence, the height to the stem top) or a value beyond single
// precision ends the page there; what was drawn stays.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> KEIJYOU(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
