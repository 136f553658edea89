#pragma once
// Form7.HAIKIN_A … HAIKIN_G: the pages of the seven design locations of the section chapter.
// Each prints its own loads, the bending moment M and the shear force S with their
// substituted values, then the section-check block (form7_haikin_check_block.h):
//   A, B  the stem page (たて壁 中央部, 固定部), one page, B directly after A
//   C, D  the heel page (かかと版); C first forms its moment afresh and applies the heel cap
//   E, F  the toe page (つま先版)
//   G     the shear-key page (突起部): M and S of the force the member design formed them
//         from, Hk on the road-earthwork route, P otherwise
// C, E and G (and A) start a page; B, D and F follow on the same page. The page table calls
// D and F only for a heel or toe of at least 1 m.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> HAIKIN_A(PrintCursor& out, const PageInput& in);
std::optional<Fault> HAIKIN_B(PrintCursor& out, const PageInput& in);
std::optional<Fault> HAIKIN_C(PrintCursor& out, const PageInput& in);
std::optional<Fault> HAIKIN_D(PrintCursor& out, const PageInput& in);
std::optional<Fault> HAIKIN_E(PrintCursor& out, const PageInput& in);
std::optional<Fault> HAIKIN_F(PrintCursor& out, const PageInput& in);
std::optional<Fault> HAIKIN_G(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
