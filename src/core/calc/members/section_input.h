#pragma once
// The plain input record of the member calculation: what the section-calculation window and
// the other input windows show at the moment a calculation runs, as plain values, and the
// inputs its faults name.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/fault.h"
#include "model/numbers.h"
#include "model/options.h"
#include "model/single.h"
#include "calc/wall/danmem1_input.h"

namespace didu {

// The seven design locations, in row order of the section window.
enum class Location { A, B, C, D, E, F, G };
inline constexpr std::array<Location, 7> kAllLocations{Location::A, Location::B, Location::C, Location::D,
                                                       Location::E, Location::F, Location::G};
inline constexpr int indexOf(Location loc) { return static_cast<int>(loc); }

// One row of the section window.
struct SectionRow {
    int ListIndex = -1;          // Combo1..Combo7 ListIndex: bar table entry, -1 = none chosen
    std::string Cover = "60";    // lbl_r1..lbl_r7 caption: cover in mm, as text
    std::string DesignSpacing;   // Text1..Text6, Text_t1: design spacing in mm, as typed
};

struct SectionInput {
    std::string Text7;                      // Form7.Text7: members' earth-pressure coefficient, as shown
    std::string txt_1;                      // Form7.txt_1: height of the surcharge inertia, m, as typed
    Check chk_1 = Check::Unticked;          // Form7.chk_1: surcharge inertia in the stem moments
    Check chk_2 = Check::Unticked;          // Form7.chk_2: heel fixed-end moment capped at the stem's
    std::array<SectionRow, 7> Rows;         // rows A..G
    Route route = Route::Building;          // Form3.opt_T / Form3.opt_D
    LoadCase loadCase = LoadCase::Normal;   // Form3.opt3 / Form3.opt4
    SeismicMethod seismicMethod = SeismicMethod::None;  // Form25.opt_K1 / opt_K2 / opt_D1
    Check Form4_chk1 = Check::Unticked;     // Form4.chk1: deduct 5 kN/m2 from the back surcharge
    Check Form4_chk_F = Check::Unticked;    // Form4.chk_F: fence on the wall top
    FrontSoil frontSoil = FrontSoil::None;  // Form4.opt3 / Form4.opt4: soil on the toe counted or not

    SectionRow& row(Location loc) { return Rows[static_cast<std::size_t>(indexOf(loc))]; }
    const SectionRow& row(Location loc) const { return Rows[static_cast<std::size_t>(indexOf(loc))]; }
};

// Inputs named in faults (Fault::input).
inline constexpr std::string_view kInputCoefficient = "主働土圧係数";
inline constexpr std::string_view kInputBar = "鉄筋の種類";
inline constexpr std::string_view kInputCover = "鉄筋かぶり厚";
inline constexpr std::string_view kInputSpacing = "設計上の鉄筋の間隔";
inline constexpr std::string_view kInputDimensions = "擁壁の寸法";
inline constexpr std::string_view kInputConditions = "設計条件";
inline constexpr std::string_view kInputInertiaHeight = "上載荷重の慣性力の作用位置";

// a < b with a rounded to single precision first, the way a computed length is compared with a
// stored one; a length beyond single precision compares as it is.
inline bool lessAsSingle(double a, Single b) {
    return fitsSingle(a) ? Single(a) < b : a < static_cast<double>(b);
}
inline bool greaterAsSingle(double a, Single b) {
    return fitsSingle(a) ? Single(a) > b : a > static_cast<double>(b);
}

}  // namespace didu
