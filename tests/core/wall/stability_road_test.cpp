// The whole road to a judged wall, through the user's actions: New, the design conditions,
// "寸法の入力 >", the dimensions along the Enter chain, the check-method dialog and
// "安定性の検討". The worked walls give the panel texts of their stability results; weaker
// walls give the failures, with their colours, beeps and the toolbar.
#include "model/numbers.h"
#include "stability_fixture.h"
#include "wall/form19_shear_key.h"

namespace didu::testing {
namespace {

using StabilityRoadTest = StabilityTest;

TEST_F(StabilityRoadTest, NormalWorkedWallByEveryMethod) {
    normalConditions();
    handOver();
    typeWall();
    struct Case {
        OptionButton Form14::*method;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {&Form14::opt1, "F =|5.157|> 1.5∴O.K|k", "hidden"},
        {&Form14::opt2, "d(m)=|1.209|> B/3∴O.K|k", "empty"},
        {&Form14::opt3, "e(m)=|0.016|< B/6∴O.K|k", "empty"},
        {&Form14::opt6, "F =|5.157|> 1.5∴O.K|k", "e(m)=|0.016|< B/6∴O.K|k"},
        {&Form14::opt1, "F =|5.157|> 1.5∴O.K|k", "empty"},  // a single method again: the second row is empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        normalMethod({c.method});
        EXPECT_FALSE(f4().Label27.Visible());  // the choice withdrew the results
        EXPECT_EQ(app.vars().F_Katsudou, 0);
        ui.click(f4().cmd3);
        EXPECT_EQ(overturning(), c.first);
        if (std::string(c.second) != "hidden") {
            EXPECT_EQ(overturning2(), c.second);
        }
        EXPECT_EQ(bearing(), "σmax= 66.007 kN/m2 < 100.0 kN/m2 ∴O.K k");
        EXPECT_EQ(sliding(), "F =|2.012|> 1.5∴O.K|k");
        EXPECT_EQ(script().beeps(), 0);
        EXPECT_EQ(focused(), "Form4.cmd1");
        EXPECT_NE(app.vars().F_Katsudou, 0);
        EXPECT_FALSE(f4().Label47.Visible());  // no key: the row without the key stays hidden
        EXPECT_FALSE(f4().Label49.Visible());
        EXPECT_TRUE(toolbar(5) && toolbar(6));
        EXPECT_FALSE(toolbar(3));  // no file name
    }
    // The worked values behind the texts.
    const auto& v = app.vars();
    EXPECT_EQ(Format(v.F_Tentou, "0.0000"), "5.1568");
    EXPECT_EQ(Format(v.d, "0.0000"), "1.2086");
    EXPECT_EQ(Format(v.e, "0.000000"), "0.016444");
    EXPECT_EQ(Format(v.F_Katsudou, "0.0000"), "2.0115");
}

TEST_F(StabilityRoadTest, NormalWorkedWallWithoutTheVerticalComponents) {
    normalConditions();
    handOver();
    typeWall();
    ui.click(f4().opt2);
    normalMethod({&Form14::opt6});
    ui.click(f4().cmd3);
    EXPECT_EQ(overturning(), "F =|4.394|> 1.5∴O.K|k");
    EXPECT_EQ(overturning2(), "e(m)=|0.140|< B/6∴O.K|k");
    EXPECT_EQ(bearing(), "σmax= 77.488 kN/m2 < 100.0 kN/m2 ∴O.K k");
    EXPECT_EQ(sliding(), "F =|1.830|> 1.5∴O.K|k");
    EXPECT_EQ(script().beeps(), 0);
}

TEST_F(StabilityRoadTest, SeismicWorkedWallMethodTwoKh02) {
    seismicConditions();
    handOver();
    typeWall();
    seismicMethod({&Form21::opt10, &Form21::opt6});
    ui.click(f4().cmd3);
    EXPECT_EQ(overturning(), "F =|2.882|> 1.2∴O.K|k");
    EXPECT_EQ(overturning2(), "e(m)=|0.246|< B/3∴O.K|k");
    EXPECT_EQ(bearing(), "σmax= 101.679 kN/m2 < 200.0 kN/m2 ∴O.K k");
    EXPECT_EQ(sliding(), "F =|1.226|> 1.2∴O.K|k");
    EXPECT_EQ(script().beeps(), 0);
    EXPECT_EQ(focused(), "Form4.cmd1");
    const auto& v = app.vars();
    EXPECT_EQ(Format(v.F_Tentou, "0.0000"), "2.8816");
    EXPECT_EQ(Format(v.e, "0.00000"), "0.24601");
    EXPECT_EQ(Format(v.F_Katsudou, "0.0000"), "1.2256");

    // The other single methods of the seismic dialog on the same wall.
    struct Case {
        OptionButton Form21::*method;
        const char* first;
    };
    const Case cases[] = {{&Form21::opt1, "F =|2.882|> 1.0∴O.K|k"},
                          {&Form21::opt2, "F =|2.882|> 1.2∴O.K|k"},
                          {&Form21::opt3, "e(m)=|0.246|< B/2∴O.K|k"},
                          {&Form21::opt4, "e(m)=|0.246|< B/3∴O.K|k"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        seismicMethod({c.method, &Form21::opt5});
        ui.click(f4().cmd3);
        EXPECT_EQ(overturning(), c.first);
        EXPECT_EQ(overturning2(), "empty");
        EXPECT_EQ(sliding(), "F =|1.226|> 1.0∴O.K|k");
    }
    seismicMethod({&Form21::opt9});
    ui.click(f4().cmd3);
    EXPECT_EQ(overturning(), "F =|2.882|> 1.0∴O.K|k");
    EXPECT_EQ(overturning2(), "e(m)=|0.246|< B/2∴O.K|k");
    EXPECT_EQ(script().beeps(), 0);
}

// A short heel fails every check: three beeps (the bearing row is silent), all rows in
// light magenta.
TEST_F(StabilityRoadTest, NormalWeakWallFailsInMagenta) {
    normalConditions();
    handOver();
    WallBoxes w;
    w.Text12 = "0.4";
    typeWall(w);
    normalMethod({&Form14::opt6});
    ui.click(f4().cmd3);
    EXPECT_EQ(overturning(), "F =|1.448|< 1.5∴NG|m");
    EXPECT_EQ(overturning2(), "e(m)=|0.351|> B/6∴NG|m");
    EXPECT_EQ(bearing(), "σmax= 180.051 kN/m2 > 100.0 kN/m2 ∴NG m");
    EXPECT_EQ(sliding(), "F =|0.957|< 1.5∴NG|m");
    EXPECT_EQ(script().beeps(), 3);
    // A failed judgement is not a fault: the stability counts as computed.
    EXPECT_NE(app.vars().F_Katsudou, 0);
    EXPECT_EQ(focused(), "Form4.cmd1");
}

// Seismic sliding by F ≥ 1.2: a failure beeps only while a key could still help (F ≥ 1.0);
// by F ≥ 1.0 every failure beeps.
TEST_F(StabilityRoadTest, SeismicSlidingBeeps) {
    seismicConditions();
    handOver();
    typeWall();
    struct Case {
        const char* heel;
        OptionButton Form21::*method;
        const char* sliding;
        int beeps;
    };
    const Case cases[] = {
        {"1.5", &Form21::opt6, "F =|1.194|< 1.2∴NG|m", 1},
        {"0.8", &Form21::opt6, "F =|0.934|< 1.2∴NG|m", 0},
        {"0.8", &Form21::opt5, "F =|0.934|< 1.0∴NG|m", 1},
        {"1.5", &Form21::opt5, "F =|1.194|> 1.0∴O.K|k", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heel) + " " + c.sliding);
        ui.type(f4().Text12, c.heel);
        seismicMethod({&Form21::opt1, c.method});
        const int before = script().beeps();
        ui.click(f4().cmd3);
        EXPECT_EQ(sliding(), c.sliding);
        EXPECT_EQ(overturning(), c.heel == std::string("1.5") ? "F =|2.721|> 1.0∴O.K|k" : "F =|1.649|> 1.0∴O.K|k");
        EXPECT_EQ(script().beeps() - before, c.beeps);
    }
}

TEST_F(StabilityRoadTest, BearingAtItsLimitPassesAndAboveItFailsSilently) {
    judgedNormalWall("66.00704");  // σmax of the worked wall, to the last digit of its single
    ASSERT_EQ(PlainText(app.vars().Sigma_max), "66.00704");
    EXPECT_EQ(bearing(), "σmax= 66.007 kN/m2 < 66.0 kN/m2 ∴O.K k");
    ui.activate(f3());
    ui.type(f3().Text4, "66.00703");
    ui.click(f3().cmd3);
    typeWall();
    ui.click(f4().cmd3);
    EXPECT_EQ(bearing(), "σmax= 66.007 kN/m2 > 66.0 kN/m2 ∴NG m");
    EXPECT_EQ(script().beeps(), 0);
}

// Toolbar: 5 and 6 come on with the judgements; 3 only with a current file and section
// results on show, so with a file but no stress result it ends disabled.
TEST_F(StabilityRoadTest, ToolbarAfterTheJudgements) {
    normalConditions();
    handOver();
    typeWall();
    normalMethod({&Form14::opt1});
    EXPECT_FALSE(toolbar(3) || toolbar(5) || toolbar(6));
    app.vars().FileName = "/tmp/wall.rcy";
    ui.click(f4().cmd3);
    EXPECT_TRUE(toolbar(5) && toolbar(6));
    EXPECT_FALSE(toolbar(3));
    // With a stress result on the section window, overwrite save comes on too.
    app.Form7().lbl2.setCaption("3.21");
    ui.click(f4().cmd3);
    EXPECT_TRUE(toolbar(3) && toolbar(5) && toolbar(6));
    // Without a current file it stays off.
    app.vars().FileName.clear();
    ui.click(f4().Text3);
    ui.click(f4().cmd3);
    EXPECT_FALSE(toolbar(3));
    // Any input withdraws them again.
    ui.click(f4().Text3);
    EXPECT_FALSE(toolbar(5) || toolbar(6));
    EXPECT_FALSE(f4().Label27.Visible());
}

// A key chosen but not computed: the request for the key calculation (no title), the panel
// stays hidden, the output buttons are already on.
TEST_F(StabilityRoadTest, KeyChosenButNotComputed) {
    normalConditions();
    handOver();
    typeWall();
    ui.click(f4().opt6);
    normalMethod({&Form14::opt1});
    script().expectMsgBox({"突起の計算をしてください。", MsgButtons::OK, MsgIcon::None, 2, "didu"}, MsgAnswer::OK);
    // Then the key dialog with the guide values of B 2.45.
    script().expectModal("Form19", [&](Form& d) {
        EXPECT_EQ(static_cast<Form19&>(d).lbl1.Caption(), "2.450");
        ui.click(static_cast<Form19&>(d).cmd2);
    });
    ui.click(f4().cmd3);
    EXPECT_FALSE(f4().Label27.Visible() || f4().Label39.Visible() || f4().Label47.Visible());
    EXPECT_TRUE(toolbar(5) && toolbar(6));
}

// The quiet form, for the opening of a project file: no message, no dialog, its outcome
// returned; without an overturning method the overturning rows are emptied, not left stale.
TEST_F(StabilityRoadTest, QuietFormReturnsItsOutcome) {
    normalConditions();
    handOver();
    typeWall();
    normalMethod({&Form14::opt6});
    ui.click(f4().cmd3);
    ASSERT_EQ(overturning2(), "e(m)=|0.016|< B/6∴O.K|k");
    const int beeps = script().beeps();
    {
        Desktop::EventScope scope(app.desktop());
        f14().opt6.setValue(false);  // a project file without the choice
        EXPECT_EQ(f4().GamenHyoujiQuiet(), GamenOutcome::Shown);
    }
    EXPECT_EQ(overturning(), "empty");
    EXPECT_EQ(overturning2(), "empty");
    EXPECT_EQ(sliding(), "F =|2.012|> 1.5∴O.K|k");
    {
        Desktop::EventScope scope(app.desktop());
        f4().opt6.setValue(true);
        EXPECT_EQ(f4().GamenHyoujiQuiet(), GamenOutcome::KeyNotComputed);
        f4().opt5.setValue(true);
        f4().Text11.setText("0");
        f4().Text12.setText("0");
        f4().Text13.setText("0");
        EXPECT_EQ(f4().GamenHyoujiQuiet(), GamenOutcome::Fault);
    }
    EXPECT_FALSE(f4().Label27.Visible());
    EXPECT_FALSE(toolbar(5) || toolbar(6));
    EXPECT_EQ(script().beeps(), beeps);
    EXPECT_TRUE(script().shownBoxes().empty());
}

}  // namespace
}  // namespace didu::testing
