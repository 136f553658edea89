#pragma once
// Form4.KENTOU (安定性の検討): the stability page, sub-chapter "－２" of the wall's chapter.
// One pass from the top: the head, １) overturning, ２) bearing pressure, ３) sliding, the
// shear-key check "・突起の計算" and the sketch of the key and the base pressure at the right.
// Prints the stored results of the wall calculation (run by the caller first), with the
// calculation's own rules where the printed operands depend on them; writes only
// BlankLineCounter. A failed check is printed in light magenta and beeps once after its last
// line. In the normal case without a key a failed sliding check ends the page there.
#include <optional>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

std::optional<Fault> KENTOU(PrintCursor& out, const PageInput& in);

}  // namespace didu::pages
