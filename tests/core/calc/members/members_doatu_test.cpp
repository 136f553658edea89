// Doatu: the members' earth-pressure coefficient on the stem back face, by load case.
#include <string>

#include <gtest/gtest.h>

#include "calc/conditions/form3_keisan_earth_pressure.h"
#include "calc/members/form7_doatu_member_earth_pressure.h"
#include "calc/members/form7_tekkin_ground_reactions.h"
#include "members_fixture.h"

namespace didu {
namespace {

using testing::f3;
using testing::plainInput;
using testing::seismicInput;
using testing::smallWall;

// Checks the coefficient that Doatu stores in KA_Danmen and returns as three-decimal text in
// Text7. The helpers set up a wall from soil angles and a back batter, then run TEKKIN before
// Doatu, because Doatu works with the back-face angle TEKKIN stores in the same variables. The
// tests compare the result with fixed values, with the stability coefficient from KEISAN, and with
// what TEKKIN reads back from the shown text. They also cover a seismic case without a method and
// the faults that must leave the variables unchanged.
DesignVariables soil(double phi, double delta, double beta, double backBatter) {
    DesignVariables v = smallWall();
    v.Phi = phi;
    v.Delta_Danmen = delta;
    v.Beta = beta;
    // The thickness beyond 0.5 m is the batter: 0.3 gives atan(0.3 / 3.0) = 5.71 degrees, and 0.0
    // gives a vertical face.
    v.Tatekabe_BottomT = 0.5 + backBatter;  // over 3.0 m of stem
    return v;
}

// Runs TEKKIN for the back-face angle, then Doatu.
DoatuResult compute(DesignVariables& v, const SectionInput& in) {
    // An EXPECT, since the fatal ASSERT macros need a function returning void; Doatu therefore
    // still runs after a TEKKIN fault has been reported.
    EXPECT_FALSE(TEKKIN(v, in));
    return Doatu(v, in);
}

TEST(MembersDoatu, ByLoadCaseAndSlope) {
    struct Case {
        const char* what;
        double phi, delta, beta, batter;
        LoadCase loadCase;
        SeismicMethod method;
        double Kh, Kv;
        const char* text;
    };
    // With phi 30, delta 20 and a vertical face, a fill at 35 degrees loses the root term, leaving
    // cos²30 / cos 20 = 0.75 / 0.9397 = 0.798. With a level fill the root term stays and brings
    // the coefficient down to 0.297.
    const Case cases[] = {
        {"Coulomb, back batter 0.3 m over 3 m (5.71 deg)", 30, 20, 0, 0.3, LoadCase::Normal, SeismicMethod::None, 0,
         0, "0.341"},
        {"Coulomb, vertical back face", 30, 20, 0, 0.0, LoadCase::Normal, SeismicMethod::None, 0, 0, "0.297"},
        {"Coulomb, back batter under a fill sloping at 10 deg", 30, 20, 10, 0.3, LoadCase::Normal, SeismicMethod::None,
         0, 0, "0.393"},
        {"Coulomb, fill steeper than phi: no sine term", 30, 20, 35, 0.0, LoadCase::Normal, SeismicMethod::None, 0, 0,
         "0.798"},
        {"seismic, inertia with normal pressure: Coulomb", 30, 20, 0, 0.3, LoadCase::Seismic, SeismicMethod::K2, 0.2,
         0, "0.341"},
        {"seismic earth pressure", 30, 15, 0, 0.0, LoadCase::Seismic, SeismicMethod::K1, 0.2, 0, "0.452"},
        {"seismic earth pressure, road route method", 30, 15, 0, 0.3, LoadCase::Seismic, SeismicMethod::D1, 0.2, 0.1,
         "0.471"},
        {"seismic earth pressure, back batter under a fill sloping at 10 deg", 30, 15, 10, 0.3, LoadCase::Seismic,
         SeismicMethod::K1, 0.2, 0, "0.628"},
        {"seismic earth pressure, beta + theta_k beyond phi", 30, 15, 25, 0.0, LoadCase::Seismic, SeismicMethod::K1,
         0.2, 0, "1.021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = soil(c.phi, c.delta, c.beta, c.batter);
        v.Kh = c.Kh;
        v.Kv = c.Kv;
        // A marker no case here produces: it shows whether the run wrote theta_k. The seismic
        // cases replace it, for example with atan(0.2) = 11.31.
        v.Theta_k = 99.0;
        SectionInput in = plainInput();
        in.loadCase = c.loadCase;
        in.seismicMethod = c.method;
        const DoatuResult r = compute(v, in);
        ASSERT_FALSE(r.fault);
        EXPECT_TRUE(r.computed);
        EXPECT_EQ(r.Text7, c.text);
        EXPECT_EQ(f3(v.KA_Danmen), c.text);
        // K2 is a seismic case too, but it keeps the Coulomb coefficient, so the method decides
        // here and not the load case.
        const bool mononobeOkabe = c.method == SeismicMethod::K1 || c.method == SeismicMethod::D1;
        if (mononobeOkabe) {
            EXPECT_NE(v.Theta_k, 99.0);
        } else {
            EXPECT_EQ(v.Theta_k, 99.0);  // Coulomb leaves theta_k alone
        }
        // theta_k is read after the run: 25 + 11.31 = 36.31 exceeds phi = 30. The method test must
        // come first in the inner condition, or the 99 marker left by Coulomb would make it true
        // for every such case.
        if (c.beta > c.phi || (mononobeOkabe && c.beta + v.Theta_k > c.phi)) {
            // The sine of a negative angle is stored as 0, which keeps a negative value out of the
            // square root.
            EXPECT_EQ(v.KA_Danmen_SinPhiBeta, 0.0);
        }
    }
}

// With a vertical back face (θ = 0) the members' coefficient is the stability coefficient on
// the virtual back face, computed with the members' wall friction angle.
TEST(MembersDoatu, VerticalBackFaceIsTheStabilityCoefficient) {
    struct Case {
        // Text, because the stability calculation takes these angles from its input boxes; the
        // same strings also build the trace message.
        const char *phi, *beta, *delta;
        LoadCase loadCase;
        SeismicMethod method;
    };
    const Case cases[] = {
        {"30", "0", "20", LoadCase::Normal, SeismicMethod::None},
        {"35", "10", "15", LoadCase::Normal, SeismicMethod::None},
        {"30", "35", "20", LoadCase::Normal, SeismicMethod::None},
        {"30", "0", "15", LoadCase::Seismic, SeismicMethod::K1},
        {"32", "5", "10", LoadCase::Seismic, SeismicMethod::D1},
        {"30", "25", "15", LoadCase::Seismic, SeismicMethod::K1},
        {"30", "0", "20", LoadCase::Seismic, SeismicMethod::K2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phi) + "/" + c.beta + "/" + c.delta + " method " + std::to_string(int(c.method)));
        ConditionsInput cond;
        cond.route = Route::Building;
        cond.loadCase = c.loadCase;
        cond.Text1 = "site";
        cond.Text2 = std::string("24");  // a std::string: GCC 12 at -O3 warns falsely (-Wmaybe-uninitialized) on this literal
        cond.Text3 = "200";
        cond.Text4 = "100";
        cond.Text5 = "18";
        cond.Text6 = "24";
        cond.Text7 = c.beta;
        cond.Text8 = c.phi;
        cond.Text10 = c.delta;  // the stability calculation's δ set to the members' one
        cond.Text12 = c.delta;
        cond.Text11 = "30";
        cond.Text14 = std::string("0");  // a std::string: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-character literal
        cond.Text9 = "0.5";
        DesignVariables v = smallWall();
        v.Kh = 0.2;
        v.Kv = 0.0;
        ASSERT_FALSE(KEISAN(v, cond, c.method));
        // Copied before compute() works on the same variables, so the comparison holds KEISAN's
        // own result.
        const Single stability = v.KA;

        SectionInput in = plainInput();
        in.loadCase = c.loadCase;
        in.seismicMethod = c.method;
        const DoatuResult r = compute(v, in);
        ASSERT_FALSE(r.fault);
        // The two coefficients agree only on this condition: a batter would change the members'
        // value.
        EXPECT_EQ(v.Theta_Danmen, 0.0);
        // Compared as stored single-precision values, which is stricter than the three decimals of
        // the text.
        EXPECT_EQ(v.KA_Danmen, stability);
        EXPECT_EQ(r.Text7, Format(stability, "0.000"));
    }
}

TEST(MembersDoatu, SeismicCompositeAngleAndTerms) {
    DesignVariables v = soil(30, 15, 0, 0.0);
    v.Kh = 0.2;
    SectionInput in = seismicInput(SeismicMethod::K1);
    ASSERT_FALSE(compute(v, in).fault);
    // atan(Kh / (1 - Kv)) = atan(0.2) = 11.31 degrees; its cosine is the 0.9806 below.
    EXPECT_EQ(Format(v.Theta_k, "0.00"), "11.31");
    // Degrees from the stored radians, product first.
    EXPECT_EQ(v.Theta_k, Single(static_cast<double>(v.Theta_k_Rad) * 180.0 / 3.14159));
    EXPECT_EQ(Format(v.KA_Danmen_CosTheta_k, "0.0000"), "0.9806");
    // sin(phi + delta) = sin(30 + 15) = 0.7071.
    EXPECT_EQ(Format(v.KA_Danmen_SinPhiDelta, "0.0000"), "0.7071");
    EXPECT_EQ(v.KA_Danmen_CosThetaDelta, v.KA_Danmen_CosThetaDelta2);
}

// The box shows three decimals, and the next calculation works with exactly that value.
TEST(MembersDoatu, NextCalculationUsesTheShownValue) {
    DesignVariables v = soil(30, 20, 0, 0.3);
    SectionInput in = plainInput();
    const DoatuResult r = compute(v, in);
    ASSERT_FALSE(r.fault);
    // Doatu leaves the unrounded coefficient in the variable; only its text is cut to three
    // decimals.
    EXPECT_NE(v.KA_Danmen, Single(0.341));
    // Feeding the text back is what makes TEKKIN replace the unrounded value.
    in.Text7 = r.Text7;
    ASSERT_FALSE(TEKKIN(v, in));
    EXPECT_EQ(v.KA_Danmen, Single(0.341));
}

TEST(MembersDoatu, SeismicWithoutMethodKeepsTheCoefficient) {
    DesignVariables v = soil(30, 20, 0, 0.0);
    SectionInput in = plainInput();
    in.Text7 = "0.4567";  // TEKKIN reads it into KA_Danmen
    // Seismic with no method selects neither formula. The result is reported as not computed, yet
    // the text is still filled from the coefficient already stored: 0.4567 shows as "0.457".
    in.loadCase = LoadCase::Seismic;
    in.seismicMethod = SeismicMethod::None;
    const DoatuResult r = compute(v, in);
    ASSERT_FALSE(r.fault);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.Text7, "0.457");
}

TEST(MembersDoatu, FaultsWriteNothing) {
    struct Case {
        const char* what;
        double delta, Kv;
        SeismicMethod method;
        FaultCause cause;
    };
    // Kv = 1 makes the divisor 1 - Kv zero in the composite angle. A friction angle of 100 degrees
    // has a negative cosine, so the quotient under the Coulomb root, sin 130 × sin 30 / cos 100,
    // is about -2.2.
    const Case cases[] = {
        {"Kv = 1", 15, 1.0, SeismicMethod::K1, FaultCause::ZeroDivisor},
        {"wall friction beyond 90 deg: root of a negative", 100, 0.0, SeismicMethod::K2, FaultCause::NegativeRoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignVariables v = soil(30, c.delta, 0, 0.0);
        v.Kh = 0.2;
        v.Kv = c.Kv;
        // Known starting values for the result, one of its intermediate terms and the composite
        // angle, so a partial write before the fault would show.
        v.KA_Danmen = 0.5;
        v.KA_Danmen_Num = 0.25;
        v.Theta_k = 3.0;
        SectionInput in = seismicInput(c.method);
        // Must match the 0.5 above: TEKKIN runs first in compute() and reads this text into
        // KA_Danmen, so another number would change the variable before Doatu starts.
        in.Text7 = "0.500";
        const DoatuResult r = compute(v, in);
        ASSERT_TRUE(r.fault);
        EXPECT_EQ(r.fault->cause, c.cause);
        EXPECT_EQ(r.fault->input, "設計条件");
        EXPECT_EQ(v.KA_Danmen, 0.5);
        EXPECT_EQ(v.KA_Danmen_Num, 0.25);
        EXPECT_EQ(v.Theta_k, 3.0);
    }
}

}  // namespace
}  // namespace didu
