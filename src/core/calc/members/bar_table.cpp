/*
 * Supplies the bar data by list index and adjusts the allowable steel stress to the area of the
 * chosen bar.
 */
#include "calc/members/bar_table.h"

namespace didu {

// The table is built once, on the first call, and lives until the program ends, so pointers from
// barEntry stay valid. Row order is the list index: inserting a row shifts every later one.
const std::array<BarEntry, kBarCount>& barTable() {
    static const std::array<BarEntry, kBarCount> table{{
        {"  D10", "D10", 0.7133, 3.0, 5.0, 10.0},
        {"D10,D13", "D10,D13", 0.99015, 3.5, 6.5, 11.5},
        {"  D13", "D13", 1.267, 4.0, 6.5, 13.0},
        {"D13,D16", "D13,D16", 1.6265, 4.5, 8.0, 14.5},
        {"  D16", "D16", 1.986, 5.0, 8.0, 16.0},
        {"D16,D19", "D16,D19", 2.4255, 5.5, 9.5, 17.5},
        {"  D19", "D19", 2.865, 6.0, 9.5, 19.0},
        {"D19,D22", "D19,D22", 3.368, 6.5, 11.0, 20.5},
        {"  D22", "D22", 3.871, 7.0, 11.0, 22.0},
        {"D22,D25", "D22,D25", 4.469, 7.5, 12.5, 23.5},
        {"  D25", "D25", 5.067, 8.0, 12.5, 25.0},
        {"D25,D29", "D25,D29", 5.745, 8.5, 14.5, 27.0},  // not the mean 5.7455
        {"  D29", "D29", 6.424, 9.0, 14.5, 29.0},
        {"D29,D32", "D29,D32", 7.183, 9.5, 16.0, 30.5},
        {"  D32", "D32", 7.942, 10.0, 16.0, 32.0},
        {"D32,D35", "D32,D35", 8.754, 10.5, 17.5, 33.5},
        {"  D35", "D35", 9.566, 11.0, 17.5, 35.0},
        {"D35,D38", "D35,D38", 10.483, 11.5, 19.0, 36.5},
        {"  D38", "D38", 11.4, 12.0, 19.0, 38.0},
        {"D38,D41", "D38,D41", 12.4, 12.5, 20.5, 39.5},
        {"  D41", "D41", 13.4, 13.0, 20.5, 41.0},
    }};
    return table;
}

// Index 4 gives D16 with 1.986 cm2. Callers must test for nullptr.
const BarEntry* barEntry(int listIndex) {
    if (listIndex < 0 || listIndex >= kBarCount) return nullptr;
    return &barTable()[static_cast<std::size_t>(listIndex)];
}

void applySteelStressRule(Single& Ft, Single Ft_J, Route route, LoadCase loadCase, Single area) {
    if (route != Route::Building || loadCase != LoadCase::Normal) return;
    // The pair D25,D29 lies exactly on the limit and gets 195; D25 with 5.067 gets Ft_J. Assigning
    // Ft_J also clears a 195 left by a thicker bar.
    Ft = area >= 5.745 ? Single(195.0) : Ft_J;
}

}  // namespace didu
