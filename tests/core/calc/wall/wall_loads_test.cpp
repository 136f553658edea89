// Earth pressure, surcharge loads, the counted components, ΣV, the load arms, Mo, Mr and ΣH.
#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

TEST(WallLoads, PlainWallNormalCase) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"PA", v.PA, "30.271"},
        {"PAX", v.PAX, "28.446"},
        {"PAY", v.PAY, "10.353"},
        {"DPA", v.DPA, "10.85"},
        {"DPAX", v.DPAX, "10.196"},
        {"DPAY", v.DPAY, "3.7109"},
        {"W_JyousaiHaimen", v.W_JyousaiHaimen, "17.5"},
        {"SumW", v.SumW, "123.89"},
        {"SumV", v.SumV, "155.46"},
        {"x_JyousaiHaimen", v.x_JyousaiHaimen, "1.575"},
        {"x_PAY", v.x_PAY, "2.45"},
        {"Mo", v.Mo, "45.197"},
        {"Mr", v.Mr, "233.08"},
        {"SumH", v.SumH, "38.642"},
    });
}

TEST(WallLoads, PlainWallSeismicInertiaMethod) {
    DesignVariables v;
    DanmemInput in;
    plainWallSeismicInertia(v, in);
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"y_1", v.y_1, "1.4014"},
        {"y_2", v.y_2, "0.175"},
        {"y_3", v.y_3, "0.175"},
        {"y_5", v.y_5, "1.7455"},
        {"y_7", v.y_7, "0.475"},
        {"SumWy", v.SumWy, "178.44"},
        {"Mo", v.Mo, "80.885"},
        {"SumH", v.SumH, "63.42"},
    });
}

constexpr double kStale = 7.25;

TEST(WallLoads, NoWallFrictionLeavesTheVerticalArmsAlone) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    v.Delta_Antei = 0.0;
    v.x_PAY = v.x_DPAY = kStale;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.PAX, v.PA);
    EXPECT_EQ(v.PAY, 0);
    EXPECT_EQ(v.DPAY, 0);
    EXPECT_EQ(v.x_PAY, kStale);
    EXPECT_EQ(v.x_DPAY, kStale);
    EXPECT_EQ(Format(v.SumV, "0.00"), "141.39");  // self-weight and back surcharge only
}

TEST(WallLoads, BackSurchargeAndTheFiveKilonewtonDeduction) {
    // Fill-surface width 1.75 m (heel 1.6 + back batter 0.15), H_Kasou 3.1 m, KA 0.35.
    struct Case {
        double q;
        Check deduct;
        const char* dpa;
        const char* load;
    };
    const Case cases[] = {
        {0.0, Check::Unticked, "0.000", "0.00"},
        {10.0, Check::Unticked, "10.850", "17.50"},
        {10.0, Check::Ticked, "5.425", "17.50"},
        {5.0, Check::Ticked, "0.000", "8.75"},
        {3.0, Check::Ticked, "0.000", "5.25"},  // never a suction below 5 kN/m2
        {0.0, Check::Ticked, "0.000", "0.00"},
    };
    for (const Case& c : cases) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        in.q_Haimen = c.q;
        in.chk1 = c.deduct;
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        EXPECT_EQ(Format(v.DPA, "0.000"), c.dpa) << c.q;
        EXPECT_GE(v.DPA, 0) << c.q;
        EXPECT_EQ(Format(v.W_JyousaiHaimen, "0.00"), c.load) << c.q;
    }
}

// The back surcharge counts in ΣV over the fill-surface width and in Mr at half that width
// from the heel end. The plain wall with a projection 0.3 (stem 3.05 high, 2.75 of it below
// the fill surface) and a front batter 1.25: the back face leans back by 1.1. Over a heel
// 1.1 its top back corner stands exactly over the heel end, and the fill surface meets it
// 1.1 × 0.3 / 3.05 = 0.10820 from there: W = 15 × 0.10820 = 1.6230 at x = 1.95 − 0.05410 =
// 1.8959, W·x = 3.0770. A heel 0.1 longer adds 0.1 to the width: W = 3.1230 at 1.9459, 6.0770.
// The vertical components left out, Mr and ΣV grow by W·x and W alone.
TEST(WallLoads, BackSurchargeOverAProjectionHasItsArm) {
    struct Case {
        double heel;
        const char* load;
        const char* arm;
        double weight, moment;  // by hand, for the sums of singles
    };
    for (const Case c : {Case{1.1, "1.6230", "1.8959", 1.62295, 3.07696}, Case{1.2, "3.1230", "1.9459", 3.12295, 6.07696}}) {
        auto run = [&c](double q) {
            DesignVariables v;
            DanmemInput in;
            plainWall(v, in);
            in.Tachiagari_H = 0.3;
            in.Tatekabe_FrontBatter = 1.25;
            in.B_Kakato = c.heel;
            in.q_Haimen = q;
            in.components = VerticalComponents::NotCounted;
            EXPECT_TRUE(succeeded(danmem1::run(v, in))) << c.heel;
            return v;
        };
        const DesignVariables loaded = run(15.0), unloaded = run(0.0);
        EXPECT_EQ(Format(loaded.W_JyousaiHaimen, "0.0000"), c.load) << c.heel;
        EXPECT_EQ(Format(loaded.x_JyousaiHaimen, "0.0000"), c.arm) << c.heel;
        EXPECT_NEAR(loaded.Mr - unloaded.Mr, c.moment, 1e-4) << c.heel;
        EXPECT_NEAR(loaded.SumV - unloaded.SumV, c.weight, 1e-4) << c.heel;
    }
}

TEST(WallLoads, FrontSurchargeIsNeverNegative) {
    struct Case {
        double q;
        const char* load;
        const char* arm;
    };
    for (const Case c : {Case{5.0, "2.50", "0.25"}, Case{-5.0, "0.00", "0.25"}}) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        in.q_Zenmen = c.q;
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        EXPECT_EQ(Format(v.W_JyousaiZenmen, "0.00"), c.load);
        EXPECT_EQ(Format(v.x_JyousaiZenmen, "0.00"), c.arm);
    }
}

TEST(WallLoads, CountedComponentsFollowTheOption) {
    struct Case {
        VerticalComponents option;
        const char* pay;
        const char* dpay;
    };
    const Case cases[] = {
        {VerticalComponents::Counted, "10.353", "3.7109"},
        {VerticalComponents::NotCounted, "0.000", "0.0000"},
        {VerticalComponents::None, "7.250", "7.2500"},  // kept from before
    };
    for (const Case& c : cases) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        in.components = c.option;
        v.PAY_Antei = v.DPAY_Antei = kStale;
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        EXPECT_EQ(Format(v.PAY_Antei, "0.000"), c.pay);
        EXPECT_EQ(Format(v.DPAY_Antei, "0.0000"), c.dpay);
        EXPECT_EQ(Format(v.PAY, "0.000"), "10.353");  // computed and printed either way
    }
}

// The fence adds 1 kN/m at H + Tachiagari_H + Fence_H in the normal case only, and the
// inertia methods add Kh·ΣW (and Kh·W of the back surcharge) in the seismic case.
TEST(WallLoads, FenceAndInertiaChangeMoAndSumHByTheirLoads) {
    struct Case {
        const char* name;
        LoadCase loadCase;
        SeismicMethod method;
        Check fence;
        Check surchargeInertia;
    };
    const Case cases[] = {
        {"normal, fence", LoadCase::Normal, SeismicMethod::None, Check::Ticked, Check::Unticked},
        {"seismic K1, fence", LoadCase::Seismic, SeismicMethod::K1, Check::Ticked, Check::Unticked},
        {"seismic K2", LoadCase::Seismic, SeismicMethod::K2, Check::Ticked, Check::Unticked},
        {"seismic K2, surcharge inertia", LoadCase::Seismic, SeismicMethod::K2, Check::Unticked, Check::Ticked},
        {"seismic D1, surcharge inertia", LoadCase::Seismic, SeismicMethod::D1, Check::Unticked, Check::Ticked},
    };
    for (const Case& c : cases) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        in.Fence_H = 1.2;
        in.loadCase = c.loadCase;
        in.seismicMethod = c.method;
        in.chk_F = c.fence;
        in.Form21_chk1 = c.surchargeInertia;
        v.Kh = 0.2;
        v.y_JyousaiHaimen = 3.1;
        ASSERT_TRUE(succeeded(danmem1::run(v, in))) << c.name;
        const double earthMo = v.PAX * v.H_Kasou / 3 + v.DPAX * v.H_Kasou / 2;
        const double earthH = double(v.PAX) + v.DPAX;
        double addMo = 0.0, addH = 0.0;
        if (c.loadCase == LoadCase::Normal && c.fence == Check::Ticked) {
            addMo = 3.1 + 1.2;  // 1 kN/m at the fence top
            addH = 1.0;
        }
        if (c.method == SeismicMethod::K2 || c.method == SeismicMethod::D1) {
            addMo = 0.2 * v.SumWy;
            addH = 0.2 * v.SumW;
            if (c.surchargeInertia == Check::Ticked) {
                addMo += 17.5 * 0.2 * 3.1;
                addH += 0.2 * 17.5;
            }
        }
        EXPECT_NEAR(v.Mo - earthMo, addMo, 1e-4) << c.name;
        EXPECT_NEAR(v.SumH - earthH, addH, 1e-4) << c.name;
    }
}

TEST(WallLoads, SeismicCaseWithoutAMethodLeavesMoAndSumH) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::None;
    v.Mo = 45.0;
    v.SumH = 38.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.Mo, 45.0);
    EXPECT_EQ(v.SumH, 38.0);
}

}  // namespace
}  // namespace didu
