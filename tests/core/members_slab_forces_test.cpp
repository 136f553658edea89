// Heel (C, D), toe (E, F) and key (G) member forces by base-pressure shape, and the heel cap.
#include <gtest/gtest.h>

#include "members/form7_cmd_r_location_calculation.h"
#include "members/form7_cmd_r_member_forces.h"
#include "members/form7_tekkin_ground_reactions.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::f0;
using testing::plainInput;
using testing::smallWall;

// M in kN·m/m and S in kN/m with four decimals.
std::string kNm(Single m) { return Format(static_cast<double>(m) / 100000.0, "0.0000"); }
std::string kN(Single s) { return Format(static_cast<double>(s) / 1000.0, "0.0000"); }

struct SlabShown {
    const char *MC, *SC, *MD, *SD, *ME, *SE, *MF, *SF;
};

void calculateSlabs(DesignVariables& v, const SectionInput& in) {
    for (Location loc : {Location::C, Location::D, Location::E, Location::F}) {
        const LocationCalcResult r = calculateLocation(v, in, loc);
        ASSERT_FALSE(r.fault) << indexOf(loc);
    }
}

// Heel 1.5 m loaded with 76 kN/m2, toe 1 m with 21 kN/m2, sigma = 100 kN/m2.
TEST(MembersSlabForces, ByPressureShape) {
    struct Case {
        const char* shape;
        double e;
        SlabShown shown;
    };
    const Case cases[] = {
        {"trapezoid, maximum at the toe (X > B)", 0.25,
         {"35.5000", "39.0000", "10.4375", "25.7500", "35.7963", "67.8889", "9.4120", "36.7222"}},
        {"triangle from the toe, zero point at the heel centre: C triangle from V2, D no reaction", 0.75,
         {"82.3750", "101.5000", "21.3750", "57.0000", "32.0926", "56.7778", "8.9491", "33.9444"}},
        // The heel length to the zero point (Xn - B0 - T) comes out negative and is used as
        // written; the toe takes B0² V1 / 6 wherever the zero point lies within it.
        {"triangle from the toe, zero point inside the toe", 1.3,
         {"105.7500", "46.5000", "21.3750", "57.0000", "6.1667", "29.0000", "6.4028", "18.6667"}},
        {"uniform pressure (e = 0): every slab takes the whole-base trapezoid", 0.0,
         {"27.0000", "36.0000", "6.7500", "18.0000", "39.5000", "79.0000", "9.8750", "39.5000"}},
        {"trapezoid, maximum at the heel", -0.25,
         {"14.5000", "11.0000", "5.1875", "11.7500", "9.8704", "23.4444", "2.0046", "8.9444"}},
        {"triangle from the heel, zero point between E and F", -0.75,
         {"2.0000", "14.0000", "3.6250", "5.5000", "10.3843", "19.6111", "2.6250", "10.5000"}},
        {"triangle from the heel, zero point inside the heel: no loaded length at E and F", -1.2,
         {"35.5000", "89.0000", "1.0625", "13.2500", "10.5000", "21.0000", "2.6250", "10.5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        DesignVariables v = smallWall();
        v.e = c.e;
        v.Xn = 1.0;  // a stale zero point that the uniform case must not use
        calculateSlabs(v, plainInput());
        EXPECT_EQ(kNm(v.M_C), c.shown.MC);
        EXPECT_EQ(kN(v.S_C), c.shown.SC);
        EXPECT_EQ(kNm(v.M_D), c.shown.MD);
        EXPECT_EQ(kN(v.S_D), c.shown.SD);
        EXPECT_EQ(kNm(v.M_E), c.shown.ME);
        EXPECT_EQ(kN(v.S_E), c.shown.SE);
        EXPECT_EQ(kNm(v.M_F), c.shown.MF);
        EXPECT_EQ(kN(v.S_F), c.shown.SF);
    }
}

}  // namespace
}  // namespace didu
