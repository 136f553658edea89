// Bar table of the bar lists and the allowable-steel-stress rule.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/members/bar_table.h"
#include "model/numbers.h"

namespace didu {
namespace {

// Pins the bar table to a literal copy of its rows, then checks the relations inside it, the index
// bounds, and the rule that picks the allowable steel stress from a bar area. The table tests go
// by list index: single sizes sit at even indexes and pairs at odd ones, so a pair's two sizes are
// its direct neighbours. The steel-stress test passes areas in directly, and its threshold, 5.745,
// is the area of the pair at index 11.
struct BarRow {
    const char* listText;
    const char* name;
    const char* area;
    const char* perim;
    const char* depth;
};

// The table as the bar lists show it: area of one bar (cm2), perimeter (cm), depth added to
// the cover (mm).
const BarRow kBars[] = {
    {"  D10", "D10", "0.7133", "3.0", "5.0"},        {"D10,D13", "D10,D13", "0.99015", "3.5", "6.5"},
    {"  D13", "D13", "1.267", "4.0", "6.5"},         {"D13,D16", "D13,D16", "1.6265", "4.5", "8.0"},
    {"  D16", "D16", "1.986", "5.0", "8.0"},         {"D16,D19", "D16,D19", "2.4255", "5.5", "9.5"},
    {"  D19", "D19", "2.865", "6.0", "9.5"},         {"D19,D22", "D19,D22", "3.368", "6.5", "11.0"},
    {"  D22", "D22", "3.871", "7.0", "11.0"},        {"D22,D25", "D22,D25", "4.469", "7.5", "12.5"},
    {"  D25", "D25", "5.067", "8.0", "12.5"},        {"D25,D29", "D25,D29", "5.745", "8.5", "14.5"},
    {"  D29", "D29", "6.424", "9.0", "14.5"},        {"D29,D32", "D29,D32", "7.183", "9.5", "16.0"},
    {"  D32", "D32", "7.942", "10.0", "16.0"},       {"D32,D35", "D32,D35", "8.754", "10.5", "17.5"},
    {"  D35", "D35", "9.566", "11.0", "17.5"},       {"D35,D38", "D35,D38", "10.483", "11.5", "19.0"},
    {"  D38", "D38", "11.4", "12.0", "19.0"},        {"D38,D41", "D38,D41", "12.4", "12.5", "20.5"},
    {"  D41", "D41", "13.4", "13.0", "20.5"},
};

TEST(MembersBarTable, EntriesInListOrder) {
    ASSERT_EQ(barTable().size(), std::size(kBars));
    for (int i = 0; i < kBarCount; ++i) {
        SCOPED_TRACE(i);
        const BarEntry* e = barEntry(i);
        // The pointer is dereferenced below, so a null entry has to end the test here.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ListText, kBars[i].listText);
        EXPECT_EQ(e->Name, kBars[i].name);
        // Areas carry from one to five decimals ("11.4", "0.99015"), so the plain text is
        // compared; perimeter and depth show a fixed single decimal.
        EXPECT_EQ(PlainText(e->Area), kBars[i].area);
        EXPECT_EQ(Format(e->Perim, "0.0"), kBars[i].perim);
        EXPECT_EQ(Format(e->Depth, "0.0"), kBars[i].depth);
    }
}

// A pair is the mean of its neighbours (area and perimeter) except the area of "D25,D29";
// the depth is half the larger designation number.
TEST(MembersBarTable, PairsAreMeansOfTheirSizes) {
    // Stepping over odd indexes keeps both neighbours in range: the last pair is 19, which reads
    // 18 and 20.
    for (int i = 1; i < kBarCount; i += 2) {
        SCOPED_TRACE(i);
        const BarEntry& lo = *barEntry(i - 1);
        const BarEntry& pair = *barEntry(i);
        const BarEntry& hi = *barEntry(i + 1);
        // Index 11 is "D25,D29": the mean would be (5.067 + 6.424) / 2 = 5.7455, but the table
        // holds 5.745.
        if (i != 11) {
            // Five decimals are enough for an exact mean, such as (0.7133 + 1.267) / 2 = 0.99015,
            // and hide rounding noise beyond them.
            EXPECT_EQ(Format(pair.Area, "0.00000"), Format((lo.Area + hi.Area) / 2.0, "0.00000"));
        }
        EXPECT_EQ(Format(pair.Perim, "0.00000"), Format((lo.Perim + hi.Perim) / 2.0, "0.00000"));
        EXPECT_EQ(pair.Depth, hi.Depth);
        // Dropping the leading "D" leaves the number: "D13" gives 13, hence a depth of 6.5.
        const int larger = std::stoi(std::string(hi.Name.substr(1)));
        EXPECT_EQ(hi.Depth, larger / 2.0);
    }
    EXPECT_EQ(PlainText(barEntry(11)->Area), "5.745");
    EXPECT_NE(barEntry(11)->Area, Single(5.7455));
}

TEST(MembersBarTable, IndexOutsideTheListIsNoEntry) {
    EXPECT_EQ(barEntry(-1), nullptr);
    // The last valid index is 20, so 21 is the first one past the end.
    EXPECT_EQ(barEntry(21), nullptr);
}

// The rule at its threshold, in single precision, on every route and load case.
TEST(MembersSteelStressRule, ThresholdAndCases) {
    // A float on purpose: nextafter then moves by one single-precision step. A step of a double
    // would round back to the limit.
    const float limit = 5.745f;
    struct Case {
        const char* what;
        Route route;
        LoadCase loadCase;
        double area;
        const char* ft;
    };
    const Case cases[] = {
        {"pair D25,D29 takes 195", Route::Building, LoadCase::Normal, 5.745, "195.0"},
        {"D25 takes the long-term value", Route::Building, LoadCase::Normal, 5.067, "176.5"},
        {"one float step below", Route::Building, LoadCase::Normal, std::nextafter(limit, 0.0f), "176.5"},
        {"one float step above", Route::Building, LoadCase::Normal, std::nextafter(limit, 10.0f), "195.0"},
        {"a double just below that rounds to the limit", Route::Building, LoadCase::Normal, 5.74499999, "195.0"},
        {"D41", Route::Building, LoadCase::Normal, 13.4, "195.0"},
        {"seismic keeps Ft", Route::Building, LoadCase::Seismic, 13.4, "300.0"},
        {"seismic keeps Ft, small bar", Route::Building, LoadCase::Seismic, 1.267, "300.0"},
        {"road route keeps Ft", Route::Road, LoadCase::Normal, 13.4, "300.0"},
        {"no route keeps Ft", Route::None, LoadCase::Normal, 13.4, "300.0"},
        {"no load case keeps Ft", Route::Building, LoadCase::None, 13.4, "300.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 300 differs from both 195 and 176.5, so an untouched Ft can be told from either value
        // the rule assigns.
        Single Ft = 300.0;
        applySteelStressRule(Ft, 176.5, c.route, c.loadCase, c.area);
        EXPECT_EQ(Format(Ft, "0.0"), c.ft);
    }
}

}  // namespace
}  // namespace didu
