#pragma once
// What the load pages (the shape and self-weight page, the earth-pressure page) share: the
// reset of the back-soil area, and the faults of their divisors, worded as the wall
// calculation words its own.
#include <optional>

#include "calc/fault.h"
#include "model/design_variables.h"

namespace didu::pages {

// A_5 (⑤ 背面土) becomes 0 when the wall has neither heel nor back batter: B_Kakato exactly 0
// and Tatekabe_BottomT - Tatekabe_TopT - Tatekabe_FrontBatter, taken to single, below
// 0.00001. The totals SumW, SumWx and SumWy stay as the wall calculation stored them; A_5
// keeps the 0 until the wall calculation runs again. Both pages of the shape apply it.
void resetBackSoilArea(DesignVariables& v);

// The divisors of the load pages, each checked before its quotient is formed.
// The stem height H_Haimendo + Tachiagari_H (xW, the fill-surface and front-ground widths).
std::optional<Fault> checkStemHeight(double divisor, const char* quantity);
// Tachiagari_H + H, the height from the base bottom to the stem top (xU of the figure).
std::optional<Fault> checkWallHeight(double divisor, const char* quantity);
// H_Haimendo + Tachiagari_H + Fence_H, the stem with the fence counted into it (xV of the
// figure): 0 with a negative fence height.
std::optional<Fault> checkStemWithFence(double divisor, const char* quantity);
// A value that could not be formed within single precision (a quotient, a position).
Fault outOfRange(const char* quantity);

}  // namespace didu::pages
