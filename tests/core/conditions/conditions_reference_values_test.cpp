// The hand-calculated reference values of the design conditions as the user obtains them in
// the window: KA by Coulomb and Mononobe-Okabe, the allowable stresses of each strength and
// load case, and the seismic coefficients through the seismic dialog.
#include "conditions_fixture.h"
#include "model/numbers.h"

namespace didu::testing {
namespace {

using HandCalculatedReferenceTest = ConditionsTest;

TEST_F(HandCalculatedReferenceTest, KaAsTheBoxShowsIt) {
    Form3& f = f3();
    struct Row {
        bool seismic;
        OptionButton Form25::*method;
        const char* phi;
        const char* beta;
        const char* delta;
        const char* ka;
    };
    const Row rows[] = {
        {false, nullptr, "30", "0", "0", "0.333"},
        {false, nullptr, "30", "0", "20", "0.297"},
        {false, nullptr, "30", "10", "20", "0.34"},
        {false, nullptr, "30", "35", "20", "0.798"},  // β > φ: the sine term is 0
        {false, nullptr, "30", "30", "20", "0.798"},  // β = φ: sin 0
        {true, &Form25::opt_K1, "30", "0", "0", "0.473"},
        {true, &Form25::opt_K1, "30", "0", "15", "0.452"},
        {true, &Form25::opt_K2, "30", "0", "20", "0.297"},  // ②: Coulomb in the seismic case
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.phi) + "/" + r.beta + "/" + r.delta + (r.seismic ? " seismic" : ""));
        if (r.seismic) {
            ui.click(f.cmd2);
            seismicDialog(r.method, "0.2", "0");
            ui.click(f.cmd4);
        } else {
            ui.click(f.cmd1);
        }
        ui.type(f.Text7, r.beta);
        ui.type(f.Text8, r.phi);
        ui.type(f.Text10, r.delta);
        ui.click(f.cmd6);
        EXPECT_EQ(f.Text15.Text(), r.ka);
        EXPECT_TRUE(f.opt2.Value());
    }
    // θk of the seismic rows: atan 0.2.
    EXPECT_EQ(Format(app.vars().Theta_k, "0.00"), "11.31");
}

// The allowables that "寸法の入力 >" derives, for each strength and both load cases.
TEST_F(HandCalculatedReferenceTest, AllowableStressesByStrengthAndLoadCase) {
    Form3& f = f3();
    fillNormal();
    ui.click(f.Text15);
    ui.keys("0.3");
    struct Row { const char* fc; const char* sigma; const char* tau; const char* fa; };
    const Row rows[] = {
        {"18", "6.0", "0.60", "1.20"}, {"21", "7.0", "0.70", "1.40"}, {"24", "8.0", "0.73", "1.54"},
        {"27", "9.0", "0.76", "1.62"}, {"30", "10.0", "0.79", "1.70"},
    };
    const auto& v = app.vars();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fc);
        ui.activate(f);
        ui.type(f.Text2, r.fc);
        ui.click(f.cmd3);
        ASSERT_TRUE(app.Form4().Visible());
        EXPECT_EQ(Format(v.Sigma_ca, "0.0"), r.sigma);
        EXPECT_EQ(Format(v.Tau_ca, "0.00"), r.tau);
        EXPECT_EQ(Format(v.Fa, "0.00"), r.fa);
        EXPECT_EQ(Format(v.Ft, "0"), "200");
        EXPECT_EQ(Format(v.Fe, "0"), "100");
        // The short-term set is twice the long-term one.
        EXPECT_EQ(Format(v.Sigma_ca_E, "0.0"), Format(Single(2 * v.Sigma_ca_J), "0.0"));
        EXPECT_EQ(Format(v.Tau_ca_E, "0.00"), Format(Single(2 * v.Tau_ca_J), "0.00"));
        EXPECT_EQ(Format(v.Fa_E, "0.00"), Format(Single(2 * v.Fa_J), "0.00"));
    }

    // The seismic case takes the short-term set, the typed short-term ft, and a ground
    // capacity of twice the long-term one below Kh 0.25 and three times from it on.
    struct Seismic { const char* kh; const char* fe; };
    for (const Seismic& s : {Seismic{"0.2", "200"}, Seismic{"0.2499", "200"}, Seismic{"0.25", "300"}}) {
        SCOPED_TRACE(s.kh);
        ui.activate(f);
        ui.click(f.cmd2);
        ui.type(f.Text2, "24");
        ui.type(f.Text13, "300");
        ui.type(f.Text10, "20");
        seismicDialog(&Form25::opt_K2, s.kh, "0");
        ui.click(f.cmd4);
        ui.click(f.Text15);
        ui.keys("0.3");
        ui.click(f.cmd3);
        ASSERT_TRUE(app.Form4().Visible());
        EXPECT_EQ(Format(v.Sigma_ca, "0.0"), "16.0");
        EXPECT_EQ(Format(v.Tau_ca, "0.00"), "1.46");
        EXPECT_EQ(Format(v.Fa, "0.00"), "3.08");
        EXPECT_EQ(Format(v.Ft, "0"), "300");
        EXPECT_EQ(Format(v.Fe, "0"), s.fe);
    }
}

// On the road-earthwork route (only a project file brings it) the dialog asks for the
// regional factor and stores Kh = Kho × Cz.
TEST_F(HandCalculatedReferenceTest, SeismicCoefficientOfTheRoadRoute) {
    Form3& f = f3();
    ui.click(f.cmd2);
    {
        Desktop::EventScope scope(app.desktop());
        f.opt_D.setValue(true);
    }
    app.vars().CZ = 0.5;
    script().expectModal("Form25", [this](Form&) {
        Form25& d = app.Form25();
        EXPECT_TRUE(d.frm1.Visible());
        EXPECT_EQ(d.Label7.Caption(), "設計水平震度標準値 Kho=");
        ui.click(d.opt_K1);
        ui.type(d.Text1, "0.2");
        ui.type(d.Text2, "0");
        expectError("地域別補正係数を選択して下さい。");
        ui.click(d.cmd1);
        EXPECT_EQ(focused(), "Form25.opt_A");
        EXPECT_EQ(app.vars().CZ, 0.5);  // nothing stored
        ui.click(d.opt_B);
        ui.click(d.cmd1);
    });
    ui.click(f.cmd4);
    const auto& v = app.vars();
    EXPECT_EQ(v.Kho, 0.2);
    EXPECT_EQ(v.CZ, 0.85);
    EXPECT_EQ(v.Kh, Single(0.17));
    EXPECT_EQ(Format(v.Kh, "0.00"), "0.17");
    // The seismic δ takes that Kh: θk = atan 0.17 = 9.65°, sin Δ = 0.3352, Δ = 19.58°,
    // tan δ = 0.4332.
    ui.type(f.Text7, "0");
    ui.type(f.Text8, "30");
    ui.click(f.cmd7);
    EXPECT_EQ(f.Text10.Text(), "23.42");
    EXPECT_EQ(app.vars().Delta_CalcFlag, 1);
}

}  // namespace
}  // namespace didu::testing
