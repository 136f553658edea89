// The design-condition calculations as plain functions: allowable stresses, KA by
// Coulomb and Mononobe-Okabe, the seismic δ, μ = tan φB and the seismic coefficients,
// each asserted as the text the window or the report shows.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "calc/conditions/form25_jisin_seismic.h"
#include "calc/conditions/form3_hensuu_design_variables.h"
#include "calc/conditions/form3_keisan_earth_pressure.h"
#include "example_conditions.h"
#include "model/numbers.h"

using namespace didu;

namespace {

// Common starting input: tests copy it and overwrite the boxes they are about. Expected figures
// that a test does not set itself, such as ft 200 and fe 100, come from here, so a change to
// plainSoil shifts them.
ConditionsInput buildingNormal() { return conditionstest::plainSoil(LoadCase::Normal); }

// The rows fit σca = Fc/3, with τca the smaller of Fc/30 and 0.49 + Fc/100, and fa the smaller of
// Fc/15 and 0.9 + 2·Fc/75. The shear candidates meet at Fc 21 (both 0.70) and the bond candidates
// at 22.5, so the table covers both sides of each switch. For Fc 24 shear is min(0.80, 0.73) =
// 0.73 and bond min(1.60, 1.54) = 1.54.
TEST(Hensuu, BuildingRouteAllowablesByFc) {
    struct Row { const char* fc; const char* sigma; const char* fc30; const char* fc100; const char* tau;
                 const char* fc15; const char* fc75; const char* fa; };
    const Row rows[] = {
        {"18", "6.00", "0.60", "0.67", "0.60", "1.20", "1.38", "1.20"},
        {"21", "7.00", "0.70", "0.70", "0.70", "1.40", "1.46", "1.40"},
        {"24", "8.00", "0.80", "0.73", "0.73", "1.60", "1.54", "1.54"},
        {"27", "9.00", "0.90", "0.76", "0.76", "1.80", "1.62", "1.62"},
        {"30", "10.00", "1.00", "0.79", "0.79", "2.00", "1.70", "1.70"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fc);
        DesignVariables v;
        ConditionsInput in = buildingNormal();
        in.Text2 = r.fc;
        ASSERT_FALSE(HENSUU(v, in));
        // Comparing formatted text pins what the user reads and leaves the last bits of the
        // single-precision value free.
        EXPECT_EQ(Format(v.Sigma_ca_J, "0.00"), r.sigma);
        EXPECT_EQ(Format(v.Tau_ca_Fc30, "0.00"), r.fc30);
        EXPECT_EQ(Format(v.Tau_ca_Fc100, "0.00"), r.fc100);
        EXPECT_EQ(Format(v.Tau_ca_J, "0.00"), r.tau);
        EXPECT_EQ(Format(v.Fa_Fc15, "0.00"), r.fc15);
        EXPECT_EQ(Format(v.Fa_Fc75, "0.00"), r.fc75);
        EXPECT_EQ(Format(v.Fa_J, "0.00"), r.fa);
        // Normal case: the current set is the long-term one.
        EXPECT_EQ(v.Sigma_ca, v.Sigma_ca_J);
        EXPECT_EQ(v.Tau_ca, v.Tau_ca_J);
        EXPECT_EQ(v.Fa, v.Fa_J);
        EXPECT_EQ(Format(v.Ft, "0.0#"), "200.0");
        EXPECT_EQ(Format(v.Fe, "0"), "100");
    }
}

// Seismic values are multiples of the long-term ones: twice on the building route (σ 8 to 16, fa
// 1.54 to 3.08), one and a half times on the road route (fe 100 to 150). The exception is fe on
// the building route, which becomes three times the long-term value once Kh reaches 0.25, hence
// the rows at 0.2499 and 0.25. On the road route τca and fa come from a step table: 23.99 still
// gets the step below 24, 0.36 and 1.40.
TEST(Hensuu, CurrentSetByRouteAndLoadCase) {
    // Fc, route, load case, Kh -> σca, τca, fa, ft, fe of the current set.
    struct Row { const char* fc; Route route; LoadCase lc; double kh;
                 const char* sigma; const char* tau; const char* fa; const char* ft; const char* fe; };
    const Row rows[] = {
        {"24", Route::Building, LoadCase::Seismic, 0.2, "16.00", "1.46", "3.08", "300", "200"},
        {"24", Route::Building, LoadCase::Seismic, 0.25, "16.00", "1.46", "3.08", "300", "300"},
        {"24", Route::Building, LoadCase::Seismic, 0.2499, "16.00", "1.46", "3.08", "300", "200"},
        {"24", Route::Road, LoadCase::Normal, 0.0, "8.00", "0.39", "1.60", "200", "100"},
        {"23.99", Route::Road, LoadCase::Normal, 0.0, "8.00", "0.36", "1.40", "200", "100"},
        {"27", Route::Road, LoadCase::Normal, 0.0, "9.00", "0.42", "1.70", "200", "100"},
        // 1.5 × 0.45 from the stored single 0.4499999 is 0.6749999: shown as 0.67.
        {"30", Route::Road, LoadCase::Seismic, 0.2, "15.00", "0.67", "2.70", "300", "150"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.fc) + " kh " + std::to_string(r.kh));
        DesignVariables v;
        // HENSUU takes Kh from the variables and not from the input boxes, so it has to be set
        // before the call.
        v.Kh = r.kh;
        ConditionsInput in = buildingNormal();
        in.Text2 = r.fc;
        // Text13 is the short-term ft. It shows up as 300 in the seismic rows, while the normal
        // rows keep the long-term 200.
        in.Text13 = "300";
        in.route = r.route;
        in.loadCase = r.lc;
        ASSERT_FALSE(HENSUU(v, in));
        EXPECT_EQ(Format(v.Sigma_ca, "0.00"), r.sigma);
        EXPECT_EQ(Format(v.Tau_ca, "0.00"), r.tau);
        EXPECT_EQ(Format(v.Fa, "0.00"), r.fa);
        EXPECT_EQ(Format(v.Ft, "0"), r.ft);  // the typed short-term ft, not a multiple
        EXPECT_EQ(Format(v.Fe, "0"), r.fe);
    }
}

// The calls share one DesignVariables on purpose: the later checks look for values that an earlier
// call left behind, so the blocks cannot be reordered or split without seeding v again.
TEST(Hensuu, EmptyBoxesReadAsZeroAndNoChoiceKeepsPrevious) {
    DesignVariables v;
    ConditionsInput empty;
    empty.route = Route::Building;
    empty.loadCase = LoadCase::Normal;
    ASSERT_FALSE(HENSUU(v, empty));
    EXPECT_EQ(v.Fc, 0);
    EXPECT_EQ(v.Sigma_ca, 0);
    EXPECT_EQ(v.Tau_ca, 0);  // Fc/30 = 0 is the smaller candidate
    EXPECT_EQ(v.Fa, 0);
    EXPECT_EQ(v.Tau_ca_E, 0);

    // With neither load case the current set stays; with neither route nothing is derived.
    ASSERT_FALSE(HENSUU(v, buildingNormal()));
    // Fc is still read from its box and becomes 30, but without a route σca stays at the 8.00
    // derived from Fc 24 by the call before, not 30/3 = 10.00.
    ConditionsInput none = buildingNormal();
    none.Text2 = "30";
    none.route = Route::None;
    none.loadCase = LoadCase::None;
    ASSERT_FALSE(HENSUU(v, none));
    EXPECT_EQ(Format(v.Fc, "0"), "30");
    EXPECT_EQ(Format(v.Sigma_ca_J, "0.00"), "8.00");
    EXPECT_EQ(Format(v.Tau_ca, "0.00"), "0.73");

    // Road route below 21: no step applies, τca and fa keep their previous values.
    ConditionsInput low = buildingNormal();
    // 0.73 and 1.54 below are the building-route values for Fc 24, still in v from two calls
    // earlier. A step table that wrote zero below its first step would fail here.
    low.route = Route::Road;
    low.Text2 = "20";
    ASSERT_FALSE(HENSUU(v, low));
    EXPECT_EQ(Format(v.Tau_ca_J, "0.00"), "0.73");
    EXPECT_EQ(Format(v.Fa_J, "0.00"), "1.54");
}

// A refused reading is all or nothing: the fault names the box, and the variables still hold what
// the previous successful call stored.
TEST(Hensuu, NumberBeyondSinglePrecisionIsReportedAndNotStored) {
    // The member pointer lets one loop put the bad text into a different box per row; the box name
    // is repeated as text because the fault reports it that way.
    struct Row { const char* box; std::string ConditionsInput::*field; const char* text; const char* message; };
    const Row rows[] = {
        {"Text2", &ConditionsInput::Text2, "1e39", "コンクリートの設計基準強度の値が大きすぎます。入力し直してください。"},
        {"Text8", &ConditionsInput::Text8, "-4e38", "内部摩擦角の値が大きすぎます。入力し直してください。"},
        {"Text15", &ConditionsInput::Text15, "1e400", "主働土圧係数の値が大きすぎます。入力し直してください。"},
        // Fits by itself but its short-term triple does not.
        {"Text4", &ConditionsInput::Text4, "2e38", "許容地耐力度の値が大きすぎます。入力し直してください。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        DesignVariables v;
        // Kh 0.3 is above the 0.25 limit, so the short-term fe is three times the typed one. The
        // Text4 row depends on this: 2e38 fits a single (limit about 3.4e38) but 6e38 does not.
        // With Kh below 0.25 the product would be 4e38, too large as well, but not the triple the
        // row describes.
        v.Kh = 0.3;
        ASSERT_FALSE(HENSUU(v, buildingNormal()));
        // Snapshot taken after a good call, so the comparison runs against real values and not
        // against freshly constructed ones.
        const DesignVariables before = v;
        ConditionsInput in = buildingNormal();
        in.*r.field = r.text;
        const auto fault = HENSUU(v, in);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->control, r.box);
        EXPECT_EQ(fault->message, r.message);
        EXPECT_EQ(v.Fc, before.Fc);
        EXPECT_EQ(v.Phi, before.Phi);
        EXPECT_EQ(v.KA, before.KA);
        EXPECT_EQ(v.Fe_E, before.Fe_E);
    }
}

// The arguments run φ, β, δ, while their boxes are Text8, Text7 and Text10; swapping the first two
// compiles and quietly changes the expected KA.
ConditionsInput soil(const char* phi, const char* beta, const char* delta, LoadCase lc) {
    ConditionsInput in = buildingNormal();
    in.Text8 = phi;
    in.Text7 = beta;
    in.Text10 = delta;
    in.loadCase = lc;
    return in;
}

// With φ 30 and β and δ 0, Coulomb's formula reduces to (1 - sin φ)/(1 + sin φ) = 0.5/1.5 = 0.333.
// Where β is at or above φ the sine term drops out and leaves cos²φ/cos δ = 0.75/0.9397 = 0.798,
// the same for β 30 and 35. K1 and D1 agree at the same angles, whereas K2 gives the normal-case
// 0.297 despite Kh 0.2.
TEST(Keisan, CoefficientByMethodAsShown) {
    struct Row { const char* phi; const char* beta; const char* delta; LoadCase lc; SeismicMethod m;
                 double kh; double kv; const char* ka; };
    const Row rows[] = {
        {"30", "0", "0", LoadCase::Normal, SeismicMethod::None, 0, 0, "0.333"},
        {"30", "0", "20", LoadCase::Normal, SeismicMethod::None, 0, 0, "0.297"},
        {"30", "10", "20", LoadCase::Normal, SeismicMethod::None, 0, 0, "0.34"},
        {"30", "35", "20", LoadCase::Normal, SeismicMethod::None, 0, 0, "0.798"},  // β > φ: sine term 0
        {"30", "30", "20", LoadCase::Normal, SeismicMethod::None, 0, 0, "0.798"},  // β = φ: sin 0
        {"30", "0", "0", LoadCase::Seismic, SeismicMethod::K1, 0.2, 0, "0.473"},
        {"30", "0", "15", LoadCase::Seismic, SeismicMethod::K1, 0.2, 0, "0.452"},
        {"30", "0", "15", LoadCase::Seismic, SeismicMethod::D1, 0.2, 0, "0.452"},
        {"30", "0", "20", LoadCase::Seismic, SeismicMethod::K2, 0.2, 0, "0.297"},  // ②: Coulomb
        // Normal case ignores a method left chosen.
        {"30", "0", "20", LoadCase::Normal, SeismicMethod::K1, 0.2, 0, "0.297"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.phi) + "/" + r.beta + "/" + r.delta + " method " + std::to_string(int(r.m)));
        DesignVariables v;
        // The seismic coefficients are inputs to KEISAN through the variables, unlike the angles,
        // which it reads from the boxes.
        v.Kh = r.kh;
        v.Kv = r.kv;
        ASSERT_FALSE(KEISAN(v, soil(r.phi, r.beta, r.delta, r.lc), r.m));
        // The third decimal is optional in this format, which is why a coefficient of 0.340 is
        // expected as "0.34".
        EXPECT_EQ(Format(v.KA, "0.00#"), r.ka);
    }
}

// θk = atan(Kh / (1 - Kv)), here atan(0.2) = 11.31°, and its cosine is 0.9806. Separate variables
// are used for the cases so that an angle stored by one cannot satisfy the check of another.
TEST(Keisan, SeismicAngleStoredOnlyWhereTheMethodNeedsIt) {
    DesignVariables v;
    v.Kh = 0.2;
    ASSERT_FALSE(KEISAN(v, soil("30", "0", "0", LoadCase::Seismic), SeismicMethod::K1));
    EXPECT_EQ(Format(v.Theta_k, "0.00"), "11.31");
    EXPECT_EQ(Format(v.KA_CosTheta_k, "0.0000"), "0.9806");

    // ②: Coulomb, θk computed and stored all the same.
    DesignVariables k2;
    k2.Kh = 0.2;
    ASSERT_FALSE(KEISAN(k2, soil("30", "0", "0", LoadCase::Seismic), SeismicMethod::K2));
    EXPECT_EQ(Format(k2.Theta_k, "0.00"), "11.31");

    // Normal case: θk left as it was.
    DesignVariables n;
    n.Kh = 0.2;
    // A value that atan(0.2) cannot give, so an unwanted store would be noticed.
    n.Theta_k = 7.0;
    ASSERT_FALSE(KEISAN(n, soil("30", "0", "0", LoadCase::Normal), SeismicMethod::K1));
    EXPECT_EQ(n.Theta_k, 7.0);

    // Seismic case without a method: KA as read from its box, nothing computed.
    DesignVariables s;
    ConditionsInput in = soil("30", "0", "0", LoadCase::Seismic);
    in.Text15 = "0.41";
    ASSERT_FALSE(KEISAN(s, in, SeismicMethod::None));
    EXPECT_EQ(Format(s.KA, "0.00#"), "0.41");
}

// Two kinds of refusal are covered: a zero divisor 1 - Kv, and a negative quantity under the root.
// For φ -30 and β -40 the product sin(φ + δ)·sin(φ - β) is -0.5 · 0.174, below zero. K2 is refused
// at Kv 1 too, although its KA is Coulomb's, because it computes θk as well.
TEST(Keisan, OutsideItsDomainRefusesAndLeavesVariables) {
    struct Row { const char* phi; const char* beta; const char* delta; LoadCase lc; SeismicMethod m;
                 double kv; const char* message; };
    const char* ka = "主働土圧係数を計算できません。φ、δ、βの値を確認してください。";
    const char* kv = "主働土圧係数を計算できません。設計鉛直震度 Kv の値を確認してください。";
    const Row rows[] = {
        {"30", "0", "0", LoadCase::Seismic, SeismicMethod::K1, 1.0, kv},   // 1 - Kv = 0
        {"30", "0", "0", LoadCase::Seismic, SeismicMethod::K2, 1.0, kv},
        {"-30", "-40", "0", LoadCase::Normal, SeismicMethod::None, 0, ka},  // root of a negative
        {"30", "0", "100", LoadCase::Normal, SeismicMethod::None, 0, ka},   // cos δ < 0 under the root
        {"30", "0", "1e38", LoadCase::Normal, SeismicMethod::None, 0, ka},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.phi) + "/" + r.beta + "/" + r.delta);
        DesignVariables v;
        v.Kh = 0.2;
        v.Kv = r.kv;
        // KA and Fc get marker values. KEISAN reads the boxes through HENSUU before it computes,
        // so Fc would no longer be 99 if the reading were kept after a later refusal.
        v.KA = 0.5;
        v.Fc = 99;
        const auto f = KEISAN(v, soil(r.phi, r.beta, r.delta, r.lc), r.m);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->message, r.message);
        EXPECT_EQ(v.KA, 0.5);
        EXPECT_EQ(v.Fc, 99);  // HENSUU's reading undone with the rest
    }
    // A number beyond single precision names its box.
    DesignVariables v;
    ConditionsInput in = soil("30", "0", "0", LoadCase::Normal);
    // This one fails while the boxes are read, before any formula, so a single box can be named.
    in.Text7 = "1e39";
    const auto f = KEISAN(v, in, SeismicMethod::None);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->control, "Text7");
}

// Worked through for Kh 0.2, φ 30, β 0: sin Δ = sin(β + θk)/sin φ = 0.1961/0.5 = 0.3922, so Δ is
// 23.09°. Then tan δ = sin φ·sin(θk + Δ - β)/(1 - sin φ·cos(θk + Δ - β)) = 0.2825/0.5874 = 0.4809,
// and δ is 25.68°.
TEST(JDeruta, SeismicDeltaAndFallbacks) {
    DesignVariables v;
    v.Kh = 0.2;
    // jDERUTA uses the θk stored by this call, so thetaK has to come first.
    ASSERT_FALSE(thetaK(v));
    v.Phi = 30;
    v.Beta = 0;
    jDERUTA(v);
    EXPECT_EQ(Format(v.SinD, "0.0000"), "0.3922");
    EXPECT_EQ(Format(v.DAngle, "0.00"), "23.09");
    EXPECT_EQ(Format(v.TanDelta, "0.0000"), "0.4809");
    EXPECT_EQ(Format(v.Delta_Antei, "0.00"), "25.68");

    // Where the formula has no value δ = φ: β + θk ≥ φ, φ = 0, sin Δ ≤ -1.
    struct Row { double phi; double beta; double kh; const char* delta; };
    // In order: 10 + 11.31 exceeds φ 20; sin φ is 0 and cannot divide; sin(-80°)/sin(10°) is about
    // -5.67, which has no arcsine.
    const Row rows[] = {
        {20, 10, 0.2, "20.00"},
        {0, -20, 0.2, "0.00"},
        {10, -80, 0.0, "10.00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phi);
        DesignVariables w;
        w.Kh = r.kh;
        ASSERT_FALSE(thetaK(w));
        w.Phi = r.phi;
        w.Beta = r.beta;
        // A marker that differs from every expected result, so the fallback must really write φ.
        w.Delta_Antei = 3;
        jDERUTA(w);
        EXPECT_EQ(Format(w.Delta_Antei, "0.00"), r.delta);
    }
    // A huge φ gives some finite angle, never a fault or an infinity.
    DesignVariables w;
    w.Kh = 0.2;
    ASSERT_FALSE(thetaK(w));
    // Close to the single-precision limit of about 3.4e38, so the angle itself can still be
    // stored.
    w.Phi = 3e38;
    jDERUTA(w);
    EXPECT_TRUE(fitsSingle(w.Delta_Antei));
}

// An empty box counts as 0° and gives μ 0 without a fault. A φB too large for a single is refused,
// and μ keeps its earlier value.
TEST(Masatu, TanPhiBAsShown) {
    struct Row { const char* phiB; const char* mu; };
    const Row rows[] = {{"30", "0.577"}, {"35", "0.70"}, {"0", "0.00"}, {"", "0.00"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phiB);
        DesignVariables v;
        ASSERT_FALSE(Masatu(v, r.phiB, Route::Building));
        EXPECT_EQ(Format(v.Mu, "0.00#"), r.mu);
    }
    DesignVariables v;
    v.Mu = 0.5;
    const auto f = Masatu(v, "1e39", Route::Road);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "底面の摩擦係数を計算できません。せん断抵抗角の値を確認してください。");
    EXPECT_EQ(v.Mu, 0.5);
}

// The building route takes Kh as typed and ignores the zone, even when one is passed. On the road
// route the typed number is Kho, scaled by the zone factor: 0.2 × 0.85 = 0.17.
TEST(Jisin, CoefficientsByRoute) {
    // Building route: Kh from Text1, Kho and CZ untouched.
    DesignVariables b;
    b.Kho = 0.3;
    b.CZ = 0.7;
    ASSERT_FALSE(Jisin(b, SeismicInput{Route::Building, "0.2", "0.1", Zone::B}));
    EXPECT_EQ(Format(b.Kh, "0.0###"), "0.2");
    EXPECT_EQ(Format(b.Kv, "0.0###"), "0.1");
    EXPECT_EQ(b.Kho, 0.3);
    EXPECT_EQ(b.CZ, 0.7);

    // Road route: Kh = Kho × Cz.
    struct Row { Zone zone; double cz; const char* kh; };
    const Row rows[] = {{Zone::A, 1.0, "0.2"}, {Zone::B, 0.85, "0.17"}, {Zone::C, 0.7, "0.14"}};
    for (const Row& r : rows) {
        DesignVariables v;
        ASSERT_FALSE(Jisin(v, SeismicInput{Route::Road, "0.2", "0", r.zone}));
        EXPECT_EQ(v.Kho, 0.2);
        EXPECT_EQ(v.CZ, r.cz);
        EXPECT_EQ(Format(v.Kh, "0.0###"), r.kh);
        // The exact comparison catches a difference in the last bits that the formatted text above
        // would hide.
        EXPECT_EQ(v.Kh, Single(0.2 * r.cz));
    }
    // No zone: CZ keeps its value.
    DesignVariables keep;
    // With no zone the factor already in the variables is applied, so 0.85 must be seeded for Kh
    // to come out as 0.17.
    keep.CZ = 0.85;
    ASSERT_FALSE(Jisin(keep, SeismicInput{Route::Road, "0.2", "0", Zone::None}));
    EXPECT_EQ(Format(keep.Kh, "0.0###"), "0.17");

    // "0" and non-numbers read as 0.
    DesignVariables z;
    // Starts non-zero so that the typed "0" has to be stored and is not mistaken for an empty
    // choice.
    z.Kh = 0.3;
    ASSERT_FALSE(Jisin(z, SeismicInput{Route::Building, "0", "abc", Zone::None}));
    EXPECT_EQ(z.Kh, 0);
    EXPECT_EQ(z.Kv, 0);
}

// Kv must stay below 1 because 1 - Kv is a divisor later on. The limit applies to the stored
// single: 0.99999999 is closer to 1 than to the next single below it, about 0.99999994, so it
// counts as 1.
TEST(Jisin, RefusesKvOfOneOrMoreAndHugeNumbers) {
    struct Row { const char* kh; const char* kv; const char* box; };
    const Row rows[] = {{"0.2", "1", "Text2"}, {"0.2", "1.5", "Text2"}, {"0.2", "0.99999999", "Text2"},
                        {"1e39", "0", "Text1"}, {"0.2", "1e39", "Text2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.kh) + "/" + r.kv);
        DesignVariables v;
        // Kh must keep its marker even in the rows where the typed Kh is good and only Kv is
        // refused: both are stored or neither is.
        v.Kh = 0.1;
        v.Kv = 0.05;
        const auto f = Jisin(v, SeismicInput{Route::Building, r.kh, r.kv, Zone::None});
        ASSERT_TRUE(f);
        EXPECT_EQ(f->control, r.box);
        EXPECT_EQ(v.Kh, 0.1);
        EXPECT_EQ(v.Kv, 0.05);
    }
    DesignVariables v;
    const auto f = Jisin(v, SeismicInput{Route::Building, "0.2", "1", Zone::None});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "鉛直震度は1未満の値を入力して下さい。");
}

}  // namespace
