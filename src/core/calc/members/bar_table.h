#pragma once
// The 21 bar designations of the bar lists (single sizes alternating with pairs of sizes
// placed alternately) and the allowable-steel-stress rule.
#include <array>
#include <string_view>

#include "model/options.h"
#include "model/single.h"

namespace didu {

struct BarEntry {
    std::string_view ListText;  // text in the bar lists (single sizes with two leading blanks)
    std::string_view Name;      // designation stored for the location, without blanks
    Single Area;                // area of one bar, cm2 (a pair: the mean of its sizes)
    Single Perim;               // perimeter of one bar, cm (a pair: the mean of its sizes)
    Single Depth;               // bar surface to bar centre added to the cover, mm
    Single Diameter;            // nominal diameter, mm (a pair: the mean of its sizes)
};

inline constexpr int kBarCount = 21;
const std::array<BarEntry, kBarCount>& barTable();

// The entry at a list index 0..20; nullptr for any other index (no entry chosen).
const BarEntry* barEntry(int listIndex);

// Allowable-steel-stress rule for the bar area of the location being worked on: on the
// building-standard route in the normal case Ft becomes 195 N/mm2 when the area is at least
// 5.745 cm2 (both in single precision), else the entered long-term Ft_J; otherwise Ft keeps
// its value.
void applySteelStressRule(Single& Ft, Single Ft_J, Route route, LoadCase loadCase, Single area);

}  // namespace didu
