/*
 * Turns the outcome of a wall calculation into test verdicts. One helper reads an optional fault,
 * the other scans a design's numbers for NaN or infinity, driven by a table of member pointers.
 * Both only read their argument and keep no state, so tests can call them in any order.
 */
#pragma once
// Checks shared by the wall calculation tests; the walls themselves are in example_walls.h.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/design_variables.h"
#include "model/numbers.h"
#include "example_walls.h"
#include "shown.h"
#include "calc/wall/danmem1_input.h"
#include "calc/wall/danmem1_wall_calculation.h"

namespace didu::walltest {

// An empty optional counts as success. Returning an AssertionResult instead of a bool lets
// EXPECT_TRUE print the faulty quantity and its message when the check fails.
inline ::testing::AssertionResult succeeded(const std::optional<Fault>& r) {
    if (!r) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fault at " << r->quantity << ": " << r->message;
}

using didu::testing::asShown;
using didu::testing::expectShown;
using didu::testing::Shown;

// Every single-precision wall variable, for the finiteness check after a fault.
using W = WallVariables;
// Nothing ties this list to the struct: a Single member added there but not here goes unchecked
// without any error. The order of entries does not affect the verdict.
inline constexpr Single W::* kWallSingles[] = {
    &W::H_Mie, &W::H_Neire, &W::B_Kakato, &W::B0, &W::Tatekabe_TopT, &W::Tatekabe_BottomT,
    &W::Tatekabe_FrontBatter, &W::Teiban_T, &W::Kakato_EndT, &W::Tsumasaki_EndT, &W::Tachiagari_H,
    &W::q_Haimen, &W::q_Zenmen, &W::Fence_H, &W::Hanchi_W, &W::Hanchi_H, &W::H0, &W::B1, &W::D_Tokki,
    &W::Haimen_TopL, &W::B, &W::Tatekabe_BackBatter, &W::H, &W::H_Haimendo, &W::H_Zenmendo, &W::H_Norimen,
    &W::H_Kasou, &W::A_1, &W::A_2, &W::A_3, &W::A_4, &W::A_5, &W::A_6, &W::A_7, &W::A_1_Rect, &W::x_1_Rect,
    &W::y_1_Rect, &W::A_1_FrontTri, &W::x_1_FrontTri, &W::y_1_FrontTri, &W::A_1_BackTri, &W::x_1_BackTri,
    &W::y_1_BackTri, &W::A_1_Base, &W::x_1_Base, &W::y_1_Base, &W::A_2_Rect, &W::x_2_Rect, &W::y_2_Rect,
    &W::A_2_Tri, &W::x_2_Tri, &W::y_2_Tri, &W::A_3_Rect, &W::x_3_Rect, &W::y_3_Rect, &W::A_3_Tri, &W::x_3_Tri,
    &W::y_3_Tri, &W::PartArea_1, &W::x_Part_1, &W::y_Part_1, &W::A_5_Rect, &W::x_5_Rect, &W::y_5_Rect,
    &W::A_5_Tri, &W::x_5_Tri, &W::y_5_Tri, &W::A_5_BatterTri, &W::x_5_BatterTri, &W::y_5_BatterTri,
    &W::A_5_HanchiTri1, &W::x_5_HanchiTri1, &W::A_5_HanchiTri2, &W::x_5_HanchiTri2, &W::A_5_HanchiSlope,
    &W::x_5_HanchiSlope, &W::A_6_Tri, &W::x_6_Tri, &W::y_6_Tri, &W::A_7_Rect, &W::x_7_Rect, &W::y_7_Rect,
    &W::A_7_Tri, &W::x_7_Tri, &W::y_7_Tri, &W::A_7_BatterTri, &W::x_7_BatterTri, &W::y_7_BatterTri, &W::x_1,
    &W::x_2, &W::x_3, &W::x_4, &W::x_5, &W::x_6, &W::x_7, &W::y_1, &W::y_2, &W::y_3, &W::y_4, &W::y_5,
    &W::y_6, &W::y_7, &W::SumW, &W::SumWx, &W::SumWy, &W::PA, &W::PAX, &W::PAY, &W::DPA, &W::DPAX, &W::DPAY,
    &W::W_JyousaiHaimen, &W::W_JyousaiZenmen, &W::PAY_Antei, &W::DPAY_Antei, &W::SumV, &W::x_JyousaiHaimen,
    &W::x_JyousaiZenmen, &W::y_JyousaiHaimen, &W::x_PAY, &W::x_DPAY, &W::Mo, &W::Mr, &W::SumH, &W::F_Tentou,
    &W::d, &W::e, &W::Sigma_max, &W::Sigma_min, &W::Xn, &W::A_dash, &W::RH, &W::L, &W::Sigma_1, &W::Sigma_2,
    &W::Sigma_0, &W::P, &W::W1_Tokki, &W::F_Tokki,
};

// True when no wall variable, Hk or F_Katsudou holds a NaN or an infinity.
inline bool allWallValuesFinite(const DesignVariables& v) {
    // A pointer to a WallVariables member applies to v because DesignVariables derives from it.
    // Widening to double keeps NaN and infinity as they are. The first bad value ends the scan, so
    // the result does not tell which member failed.
    for (Single W::* m : kWallSingles)
        if (!std::isfinite(double(v.*m))) return false;
    // These two are not in the table, so they need their own test: an infinite F_Katsudou gives
    // false even when the whole loop passed.
    return std::isfinite(v.Hk) && std::isfinite(double(v.F_Katsudou));
}

}  // namespace didu::walltest
