// Wall geometry, areas, pieces, row arms and self-weight sums.
#include <optional>
#include <functional>
#include <gtest/gtest.h>

#include "wall_fixtures.h"

namespace didu {
namespace {

using namespace walltest;

TEST(WallGeometry, HaunchedWallAreasArmsAndSums) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    v.KA = 0.4;
    v.Delta_Antei = 15.0;
    v.Mu = 0.5;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"B", v.B, "2.85"},
        {"H", v.H, "3.8"},
        {"H_Norimen", v.H_Norimen, "0.34235"},
        {"H_Kasou", v.H_Kasou, "4.1423"},
        {"A_1", v.A_1, "1.445"},
        {"A_2", v.A_2, "0.72"},
        {"A_3", v.A_3, "0.24"},
        {"A_4", v.A_4, "0.02"},
        {"A_5", v.A_5, "6.3371"},
        {"A_6", v.A_6, "0.33234"},
        {"A_7", v.A_7, "0.24086"},
        {"x_1", v.x_1, "0.80555"},
        {"x_2", v.x_2, "1.9125"},
        {"x_3", v.x_3, "0.3125"},
        {"x_4", v.x_4, "1.1167"},
        {"x_5", v.x_5, "1.924"},
        {"x_6", v.x_6, "2.2028"},
        {"x_7", v.x_7, "0.28863"},
        {"SumW", v.SumW, "183.80"},
        {"SumWx", v.SumWx, "298.53"},
    });
}

// Arms whose condition fails keep the values of an earlier run; a sentinel shows it.
constexpr double kStale = 7.25;

TEST(WallGeometry, LevelFillHasNoSlopeSoilAndKeepsItsArms) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.seismicMethod = SeismicMethod::K2;  // y arms too
    v.Beta = 0.0;
    v.x_6 = kStale;
    v.y_6 = kStale;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.H_Norimen, 0);
    EXPECT_EQ(v.H_Kasou, v.H);
    EXPECT_EQ(v.A_6, 0);
    EXPECT_EQ(v.x_6, kStale);
    EXPECT_EQ(v.y_6, kStale);
}

TEST(WallGeometry, VerticalBackFaceSlopeSoilSitsOverTheHeel) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.Tatekabe_FrontBatter = 0.125;
    in.Tatekabe_BottomT = 0.375;  // 0.25 + 0.125: vertical back face (binary-exact)
    in.Hanchi_W = in.Hanchi_H = 0.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.Tatekabe_BackBatter, 0);
    EXPECT_GT(v.A_6, 0);
    EXPECT_EQ(Format(v.x_6, "0.0000"), Format(Single(double(v.B) - v.B_Kakato / 3.0), "0.0000"));
}

// No heel and no back batter: no back soil (A_5 is 0, not -A_4), and the back surcharge has
// no fill surface to stand on. A haunch there has no heel to stand on: the calculation
// refuses it, naming the haunch width, before any area is formed.
TEST(WallGeometry, NoHeelNoBackBatterDropsBackSoilAndRefusesAHaunch) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.B_Kakato = 0.0;
    in.Kakato_EndT = 0.0;
    in.Tatekabe_FrontBatter = 0.125;
    in.Tatekabe_BottomT = 0.375;  // vertical back face (binary-exact)
    in.q_Haimen = 10.0;
    v.x_5 = kStale;
    v.x_JyousaiHaimen = kStale;
    v.A_4 = kStale;
    const std::optional<Fault> f = danmem1::run(v, in);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->cause, FaultCause::HaunchWithoutHeel);
    EXPECT_EQ(f->control, "Form4.Text16");
    EXPECT_EQ(f->input, "");
    EXPECT_EQ(v.A_4, kStale);
    EXPECT_EQ(v.F_Katsudou, 0);

    in.Hanchi_W = in.Hanchi_H = 0.0;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.A_5, 0);
    EXPECT_EQ(v.A_4, 0);
    EXPECT_EQ(v.x_5, kStale);
    // no fill surface behind the stem: the back surcharge weighs nothing and keeps its arm
    EXPECT_EQ(v.W_JyousaiHaimen, 0);
    EXPECT_EQ(v.x_JyousaiHaimen, kStale);
}

// The dimension refusals and their boundaries, on the calculation alone: a haunch as wide as
// the heel, a heel end at the fill (also when the fill height is a rounded sum) and a key
// flush with either end of the base are taken.
TEST(WallGeometry, ConcreteThatCannotExistIsRefusedAtItsBoundaries) {
    struct Case {
        const char* what;
        std::function<void(DanmemInput&)> set;
        std::optional<FaultCause> cause;
        double beta = 10.0;  // the slope of the fill
    };
    const Case cases[] = {
        {"stem top 0 thick", [](DanmemInput& in) { in.Tatekabe_TopT = 0.0; }, FaultCause::ThicknessNotPositive},
        {"stem foot 0 thick", [](DanmemInput& in) { in.Tatekabe_BottomT = 0.0; }, FaultCause::ThicknessNotPositive},
        {"slab 0 thick", [](DanmemInput& in) { in.Teiban_T = 0.0; }, FaultCause::ThicknessNotPositive},
        {"slab below 0 thick", [](DanmemInput& in) { in.Teiban_T = -0.1; }, FaultCause::ThicknessNotPositive},
        {"haunch wider than the heel", [](DanmemInput& in) { in.Hanchi_W = in.B_Kakato + 0.001; },
         FaultCause::HaunchBeyondHeel},
        {"haunch as wide as the heel", [](DanmemInput& in) { in.Hanchi_W = in.B_Kakato; }, std::nullopt},
        {"heel end above the fill", [](DanmemInput& in) { in.Kakato_EndT = in.H_Neire + in.H_Mie + 0.001; },
         FaultCause::HeelEndAboveGround},
        {"heel end at the fill", [](DanmemInput& in) { in.Kakato_EndT = 3.8; }, std::nullopt},
        {"heel end at a rounded fill",
         [](DanmemInput& in) {  // 0.3 + 1.3 rounds one unit below the single of 1.6
             in.H_Neire = 0.3;
             in.H_Mie = 1.3;
             in.Kakato_EndT = 1.6;
         },
         std::nullopt},
        {"slab above the fill", [](DanmemInput& in) { in.Teiban_T = in.H_Neire + in.H_Mie + 0.001; },
         FaultCause::SlabAboveGround},
        {"slab 7 on a wall 3.8 high", [](DanmemInput& in) { in.Teiban_T = 7.0; }, FaultCause::SlabAboveGround},
        {"slab at the fill",  // the stem stands on it with its projection only
         [](DanmemInput& in) {
             in.Teiban_T = 3.8;
             in.Hanchi_W = in.Hanchi_H = 0.0;
         },
         std::nullopt},
        {"slab at a rounded fill",
         [](DanmemInput& in) {  // 0.3 + 1.3 rounds one unit below the single of 1.6
             in.H_Neire = 0.3;
             in.H_Mie = 1.3;
             in.Teiban_T = in.Kakato_EndT = 1.6;
             in.Hanchi_W = in.Hanchi_H = 0.0;
         },
         std::nullopt},
        // The stem's top back corner: front batter + top thickness against foot + heel (0.45 + 1.8).
        {"stem top beyond the heel end", [](DanmemInput& in) { in.Tatekabe_FrontBatter = 2.001; },
         FaultCause::StemBeyondHeel},
        {"stem top at the heel end", [](DanmemInput& in) { in.Tatekabe_FrontBatter = 2.0; }, std::nullopt},
        {"back face leaning back within the heel", [](DanmemInput& in) { in.Tatekabe_FrontBatter = 1.0; },
         std::nullopt},
        {"stem top at a rounded heel end",
         [](DanmemInput& in) {  // 0.3 + 0.2 lies a unit of a single's last place beyond 0.35 + 0.15
             in.Tatekabe_TopT = 0.2;
             in.Tatekabe_FrontBatter = 0.3;
             in.Tatekabe_BottomT = 0.35;
             in.B_Kakato = 0.15;
             in.Hanchi_W = in.Hanchi_H = 0.0;
             in.Form19_txt2 = 0.5;  // the key within the base 1.1 wide
         },
         std::nullopt},
        {"no heel, back face leaning back",
         [](DanmemInput& in) {
             in.B_Kakato = 0.0;
             in.Hanchi_W = in.Hanchi_H = 0.0;
             in.Tatekabe_FrontBatter = 0.25;
         },
         FaultCause::StemBeyondHeel},
        // A fill falling away 45° from the back face: at the end of a heel 4 long it lies 0.4
        // below the base bottom; at the end of a heel 3 long 0.6 above it, over the heel end
        // 0.35 high.
        {"fill falling below the heel end", [](DanmemInput& in) { in.B_Kakato = 4.0; }, FaultCause::FillBelowHeelEnd,
         -45.0},
        {"fill falling to above the heel end", [](DanmemInput& in) { in.B_Kakato = 3.0; }, std::nullopt, -45.0},
        // No heel and a back face leaning back 3.2 over the stem 3.55 high, 3.35 of it below the
        // fill (47.96° from the horizontal): a fill falling away at 50° runs below its foot on
        // the slab's top, at 45° it stays 0.33 above it.
        {"no heel, fill falling below the back face's foot",
         [](DanmemInput& in) {
             in.B_Kakato = in.Kakato_EndT = in.Hanchi_W = in.Hanchi_H = 0.0;
             in.Tatekabe_BottomT = 3.5;
         },
         FaultCause::FillBelowBackFace, -50.0},
        {"no heel, fill falling above the back face's foot",
         [](DanmemInput& in) {
             in.B_Kakato = in.Kakato_EndT = in.Hanchi_W = in.Hanchi_H = 0.0;
             in.Tatekabe_BottomT = 3.5;
         },
         std::nullopt, -45.0},
        {"key behind the base", [](DanmemInput& in) { in.Form19_txt2 = 2.85 - 0.4 + 0.001; }, FaultCause::KeyOutsideBase},
        {"key flush with the heel end", [](DanmemInput& in) { in.Form19_txt2 = 2.45; }, std::nullopt},
        {"key flush with the toe end", [](DanmemInput& in) { in.Form19_txt2 = 0.0; }, std::nullopt},
        {"key in front of the base", [](DanmemInput& in) { in.Form19_txt2 = -0.001; }, FaultCause::KeyOutsideBase},
        {"key far behind the base", [](DanmemInput& in) { in.Form19_txt2 = 7.0; }, FaultCause::KeyOutsideBase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v;
        DanmemInput in;
        hauchedWall(v, in);  // B 2.85, H 3.8
        v.Beta = c.beta;
        in.shearKey = ShearKey::With;
        in.route = Route::Building;
        in.Form19_txt1 = 0.4;
        in.Form19_txt2 = 1.1;
        in.Form19_txt3 = 0.4;
        c.set(in);
        const std::optional<Fault> f = danmem1::run(v, in);
        if (!c.cause) {
            EXPECT_FALSE(f.has_value()) << f->message;
            continue;
        }
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->cause, *c.cause);
        EXPECT_EQ(v.F_Katsudou, 0);
        if (c.cause == FaultCause::FillBelowHeelEnd) {
            EXPECT_EQ(f->control, "Form4.Text12");
            EXPECT_LT(v.H_Kasou, v.Kakato_EndT);
        }
        if (c.cause == FaultCause::FillBelowBackFace) {
            EXPECT_EQ(f->control, "Form4.Text11");
            EXPECT_LT(v.H_Kasou, v.Teiban_T);
        }
    }
}

// Without a heel the back soil is dropped when the back batter is below 0.00001, both taken
// to single precision: a batter of exactly 0.00001 keeps its thin wedge of soil.
TEST(WallGeometry, BackSoilThresholdIsComparedInSinglePrecision) {
    struct Case {
        double batter;
        bool soil;
    };
    for (const Case c : {Case{0.00001, true}, Case{0.0000099, false}, Case{0.0, false}, Case{-0.05, false}}) {
        DesignVariables v;
        DanmemInput in;
        v.H_Haimendo = 3.0;
        v.Tachiagari_H = 0.2;
        v.Teiban_T = v.Kakato_EndT = 0.35;
        v.Tatekabe_BackBatter = c.batter;
        v.Haimen_TopL = c.batter;  // no heel: the fill surface ends at the stem's back face
        v.A_5 = kStale;
        ASSERT_TRUE(succeeded(danmem1::areas(v, in))) << c.batter;
        EXPECT_EQ(v.A_5 != 0, c.soil) << c.batter;
        if (c.soil) {
            EXPECT_GT(v.A_5, 0) << c.batter;
        }
    }
}

// Without a heel the back soil is the triangle beside the leaning back face, between it and
// the vertical through the stem's back-bottom corner (the heel end): its centroid lies a
// third of its top width from that vertical.
TEST(WallGeometry, BackBatterWithoutAHeelHasItsSoilArm) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.B_Kakato = 0.0;
    in.Hanchi_W = in.Hanchi_H = 0.0;
    v.Beta = 0.0;
    in.seismicMethod = SeismicMethod::K2;
    v.x_5 = v.y_5 = kStale;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    // back batter 0.15 over the stem height 3.55; 3.35 of it below the fill surface
    const double top = 0.15 * 3.35 / 3.55;
    EXPECT_EQ(Format(v.A_5, "0.00000"), Format(Single(top * 3.35 / 2), "0.00000"));
    EXPECT_EQ(Format(v.x_5, "0.00000"), Format(Single(1.05 - top / 3), "0.00000"));
    EXPECT_EQ(Format(v.y_5, "0.0000"), "2.6833");  // 0.45 + 3.35 * 2 / 3: widest at the top
}

// A toe whose slab top is level with the front ground carries no front soil: the arms are
// the middle of the toe at the front ground.
TEST(WallGeometry, ToeWithoutFrontSoilTakesTheMiddleOfTheToe) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.H_Neire = 0.35;  // front ground at the slab top, which is level (0.35 throughout)
    in.H_Mie = 2.75;
    in.seismicMethod = SeismicMethod::K2;
    v.x_7 = v.y_7 = kStale;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    EXPECT_EQ(v.A_7, 0);
    EXPECT_EQ(Format(v.x_7, "0.000"), "0.250");
    EXPECT_EQ(Format(v.y_7, "0.000"), "0.350");  // at the front ground, not from an earlier wall
}

// The front ground below the slab's top: the soil over the toe is what lies under the ground
// line, never a negative depth. The plain wall (toe 0.5, slab 0.35 at the stem, no front
// batter unless given) with the ground at H_Neire.
TEST(WallGeometry, FrontGroundBelowTheSlabTopCountsOnlyTheSoilThatIsThere) {
    struct Case {
        const char* what;
        std::function<void(DanmemInput&)> set;
        const char* a7;  // 0.00000: no soil
        const char* x7;
        const char* y7;
        const char* frontSurcharge;  // q 10 over the loaded front width
    };
    const Case cases[] = {
        // 0.15 below the level toe top: no soil anywhere; the front surcharge over the toe.
        {"level toe", [](DanmemInput& in) { in.H_Neire = 0.2; }, "0.00000", "0.2500", "0.2000", "5.00"},
        // The toe top falls from 0.35 to 0.15 and the ground lies at 0.25: soil 0.1 deep at the
        // toe end, over 0.5 × 0.1 / 0.2 = 0.25; area 0.25 × 0.1 / 2, x 0.25 / 3, y 0.25 − 0.1 / 3.
        {"falling toe top",
         [](DanmemInput& in) {
             in.H_Neire = 0.25;
             in.Tsumasaki_EndT = 0.15;
         },
         "0.01250", "0.0833", "0.2167", "5.00"},
        // The toe top rises from 0.35 to 0.55 and the ground lies at 0.45: soil 0.1 deep at the
        // stem over 0.5 × 0.1 / 0.2 = 0.25 of the toe and 0.1 × 0.1 / 2.6 = 0.003846 beside the
        // front face (batter 0.1 over the stem's 2.6): area 0.253846 × 0.1 / 2,
        // x 0.5 + (0.003846 − 0.25) / 3, y 0.45 − 0.1 / 3; the surcharge reaches the front face.
        {"rising toe top",
         [](DanmemInput& in) {
             in.H_Neire = 0.45;
             in.Tsumasaki_EndT = 0.55;
             in.Tatekabe_FrontBatter = 0.1;
             in.Tatekabe_TopT = 0.2;
         },
         "0.01269", "0.4179", "0.4167", "5.04"},
        // The ground at the slab top at the stem and above the toe end: the full piece, as before.
        {"ground at the slab top",
         [](DanmemInput& in) {
             in.H_Neire = 0.35;
             in.Tsumasaki_EndT = 0.15;
         },
         "0.05000", "0.1667", "0.2833", "5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        in.q_Zenmen = 10.0;
        in.seismicMethod = SeismicMethod::K2;  // the y arms too
        c.set(in);
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        EXPECT_EQ(Format(v.A_7, "0.00000"), c.a7);
        EXPECT_GE(v.A_7, 0);
        EXPECT_EQ(Format(v.x_7, "0.0000"), c.x7);
        EXPECT_EQ(Format(v.y_7, "0.0000"), c.y7);
        EXPECT_EQ(Format(v.W_JyousaiZenmen, "0.00"), c.frontSurcharge);
        EXPECT_EQ(Format(v.x_JyousaiZenmen * 2, "0.0000"), Format(Single(v.W_JyousaiZenmen / 10), "0.0000"));
        // Nothing else of row 7 is counted: the sums are those of the pieces shown.
        for (const Single piece : {v.A_7_Rect, v.A_7_Tri, v.A_7_BatterTri}) EXPECT_GE(piece, 0);
        // Without soil the sums equal those of the same wall with the front soil left out.
        if (v.A_7 == 0) {
            DesignVariables u;
            DanmemInput out;
            plainWall(u, out);
            out.q_Zenmen = 10.0;
            out.seismicMethod = SeismicMethod::K2;
            c.set(out);
            out.frontSoil = FrontSoil::Excluded;
            ASSERT_TRUE(succeeded(danmem1::run(u, out)));
            EXPECT_EQ(v.SumW, u.SumW);
            EXPECT_EQ(v.SumWx, u.SumWx);
            EXPECT_EQ(v.SumV, u.SumV);
            EXPECT_EQ(v.Mr, u.Mr);
        }
    }
}

TEST(WallGeometry, FrontSoilOptionDecidesRowSevenButNotItsArms) {
    struct Case {
        FrontSoil option;
        const char* a7;
    };
    for (const Case c : {Case{FrontSoil::Included, "0.24086"}, Case{FrontSoil::Excluded, "0.00000"},
                         Case{FrontSoil::None, "0.00000"}}) {
        DesignVariables v;
        DanmemInput in;
        hauchedWall(v, in);
        in.frontSoil = c.option;
        in.seismicMethod = SeismicMethod::K2;
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        EXPECT_EQ(Format(v.A_7, "0.00000"), c.a7);
        EXPECT_EQ(Format(v.x_7, "0.00000"), "0.28863");
        // soil over the toe from the slab top (0.35 .. 0.45) to the front ground at 0.8
        EXPECT_GT(v.y_7, 0.35);
        EXPECT_LT(v.y_7, 0.8);
    }
}

TEST(WallGeometry, FrontSoilBesideTheBatterWithoutAToeGetsItsOwnArms) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.B0 = 0.0;
    in.Tatekabe_FrontBatter = 0.71;  // 0.71 over the stem height 3.55: 0.07 at the front ground
    in.Tatekabe_BottomT = 1.11;
    in.q_Zenmen = 10.0;
    in.seismicMethod = SeismicMethod::K2;
    v.x_7 = v.y_7 = v.x_JyousaiZenmen = kStale;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    // the triangle between the vertical through the stem's front-bottom corner and the
    // front face, 0.35 deep (0.8 - 0.45) and 0.07 wide at the front ground
    EXPECT_EQ(Format(v.A_7, "0.00000"), "0.01225");
    EXPECT_EQ(Format(v.x_7, "0.00000"), "0.02333");  // 0.07 / 3
    EXPECT_EQ(Format(v.y_7, "0.0000"), "0.6833");    // 0.45 + 0.35 * 2 / 3
    EXPECT_EQ(Format(v.W_JyousaiZenmen, "0.00"), "0.70");
    EXPECT_EQ(Format(v.x_JyousaiZenmen, "0.0000"), "0.0350");
}

TEST(WallGeometry, KeyDimensionsComeFromTheRoutesDialogOnlyWithAKey) {
    struct Case {
        ShearKey key;
        Route route;
        const char* h0;
        const char* b1;
        const char* d;
    };
    const Case cases[] = {
        {ShearKey::With, Route::Building, "0.3", "1.0", "0.4"},
        {ShearKey::With, Route::Road, "0.5", "1.2", "0.6"},
        {ShearKey::Without, Route::Building, "0.9", "0.9", "0.9"},  // kept from before
    };
    for (const Case& c : cases) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);
        v.Phi_B = 30.0;
        v.H0 = v.B1 = v.D_Tokki = 0.9;
        in.shearKey = c.key;
        in.route = c.route;
        in.Form19_txt1 = 0.3, in.Form19_txt2 = 1.0, in.Form19_txt3 = 0.4;
        in.Form26_txt1 = 0.5, in.Form26_txt2 = 1.2, in.Form26_txt3 = 0.6;
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        EXPECT_EQ(Format(v.H0, "0.0"), c.h0);
        EXPECT_EQ(Format(v.B1, "0.0"), c.b1);
        EXPECT_EQ(Format(v.D_Tokki, "0.0"), c.d);
    }
}

TEST(WallGeometry, HeightArmsFollowTheSeismicMethodWhateverTheLoadCase) {
    struct Case {
        SeismicMethod method;
        bool computed;
    };
    for (const Case c : {Case{SeismicMethod::K2, true}, Case{SeismicMethod::D1, true},
                         Case{SeismicMethod::K1, false}, Case{SeismicMethod::None, false}}) {
        DesignVariables v;
        DanmemInput in;
        plainWall(v, in);  // normal case
        in.seismicMethod = c.method;
        v.y_1 = v.SumWy = kStale;
        ASSERT_TRUE(succeeded(danmem1::run(v, in)));
        if (c.computed) {
            EXPECT_EQ(Format(v.y_1, "0.0000"), "1.4014");
            EXPECT_EQ(Format(v.SumWy, "0.00"), "178.44");
        } else {
            EXPECT_EQ(v.y_1, kStale);
            EXPECT_EQ(v.SumWy, kStale);
        }
        EXPECT_EQ(Format(v.Mo, "0.000"), "45.197");  // the normal case adds no inertia
    }
}

// The haunched wall with the inertia method: every row height, the haunch, the slope soil
// and the soil beside both batters included.
TEST(WallGeometry, HaunchedWallHeightArms) {
    DesignVariables v;
    DanmemInput in;
    hauchedWall(v, in);
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::K2;
    v.Kh = 0.2;
    ASSERT_TRUE(succeeded(danmem1::run(v, in)));
    expectShown({
        {"y_1", v.y_1, "1.7994"},
        {"y_2", v.y_2, "0.20104"},
        {"y_3", v.y_3, "0.20104"},
        {"y_4", v.y_4, "0.51667"},  // 0.45 + 0.2 / 3
        {"y_5", v.y_5, "2.1304"},
        {"y_6", v.y_6, "3.9141"},   // 3.8 + 0.34235 / 3
        {"y_7", v.y_7, "0.59926"},
        {"SumWy", v.SumWy, "337.71"},
    });
}

TEST(WallGeometry, InputsAreStoredAsSingles) {
    DesignVariables v;
    DanmemInput in;
    plainWall(v, in);
    in.SectionNo = "3";
    in.Youheki_Kigou = "Ｗ－１";
    ASSERT_TRUE(succeeded(danmem1::readInputs(v, in)));
    EXPECT_EQ(v.SectionNo, "3");
    EXPECT_EQ(v.Youheki_Kigou, "Ｗ－１");
    EXPECT_EQ(v.H_Neire.f(), 0.6f);
    EXPECT_EQ(v.Fence_H, 0);
}

}  // namespace
}  // namespace didu
