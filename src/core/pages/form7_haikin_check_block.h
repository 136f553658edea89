#pragma once
// The section-check block (断面の検討) that ends the page of every design location A to G:
// D, d and j; the required steel and perimeter; the bars adopted against the computed
// spacing; the steel ratio and the neutral axis; the three stress checks with the verdicts of
// the location's stress check. Before its line of at it applies the allowable-steel-stress
// rule for the location, which leaves Ft at the location's value.
#include <functional>
#include <optional>
#include <string_view>

#include "calc/fault.h"
#include "calc/members/section_input.h"
#include "pages/page.h"

namespace didu::pages {

// What differs by location: the page heading and the blank lines after the block.
struct LocationBlock {
    Location loc;
    std::string_view heading;  // "              １）たて壁（中央部）" ...
    int trailingBlanks;        // two at C and E
};
const LocationBlock& locationBlock(Location loc);

// A step between the steel-stress rule and the line of at: given the moment the block is
// about to print (the stored M of the location), it may replace it (the heel cap at C).
using MomentHook = std::function<std::optional<Fault>(Single& M)>;

// Prints the block for loc from the current line. A design spacing of 0 ends it after the
// line "n=15" with the fault BadDesignSpacing.
std::optional<Fault> sectionCheckBlock(PrintCursor& out, const PageInput& in, Location loc,
                                       const MomentHook& hook = {});

}  // namespace didu::pages
