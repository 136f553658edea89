// The stability panel and the report pages judge by one rule: over a table of walls and every
// check method of both load cases, each panel row is the verdict of the calc rule taken with
// the method the page input reads (readPageOptions), and that method is the dialog's option.
#include "calc/wall/stability_judgements.h"
#include "model/numbers.h"
#include "report/output/page_input.h"
#include "stability_fixture.h"

namespace didu::testing {
namespace {

class PanelRulesTest : public StabilityTest {
protected:
    PanelFigures figures() {
        const DesignVariables& v = app.vars();
        return {v.F_Tentou, v.d, v.e, v.B, v.Sigma_max, v.Fe, v.F_Katsudou, v.F_Tokki, v.H0};
    }
    static std::string text(const std::optional<Judgement>& j) {
        if (!j) return "empty";
        return j->name + "|" + Format(j->value, "0.000") + "|" + j->judgement + "|" + (j->pass ? "k" : "m");
    }
    // The panel's rows against the rules with the page's methods.
    void expectPanelByTheRules(LoadCase c, OverturningMethod om, SlidingMethod sm) {
        const pages::PageOptions o = readPageOptions(app);
        ASSERT_EQ(o.loadCase, c);
        EXPECT_EQ(o.overturning, om);
        EXPECT_EQ(o.sliding, sm);
        const PanelFigures f = figures();
        EXPECT_EQ(overturning(), text(overturningRow(o.overturning, f)));
        EXPECT_EQ(overturning2(), text(overturningSecondRow(o.overturning, f)));
        EXPECT_EQ(sliding(), text(slidingRow(o.loadCase, o.sliding, false, f)));
        for (const std::string& r : {overturning(), overturning2(), sliding()}) {
            if (r.ends_with("|k")) ++passed;
            if (r.ends_with("|m")) ++failed;
        }
    }
    // The table reaches both verdicts.
    int passed = 0, failed = 0;
    void TearDown() override {
        EXPECT_GT(passed, 0);
        EXPECT_GT(failed, 0);
        StabilityTest::TearDown();
    }
};

struct WallCase {
    const char* name;
    WallBoxes boxes;
};

std::vector<WallCase> walls() {
    WallBoxes shortHeel;
    shortHeel.Text12 = "0.6";  // the resultant moves toward the toe: e grows, F falls
    WallBoxes tall;
    tall.Text3 = "4.5";
    tall.Text12 = "0.8";
    return {{"the worked wall", {}}, {"a short heel", shortHeel}, {"a tall wall on a short heel", tall}};
}

TEST_F(PanelRulesTest, NormalCaseEveryMethod) {
    const std::pair<OptionButton Form14::*, OverturningMethod> methods[] = {
        {&Form14::opt1, OverturningMethod::F15},
        {&Form14::opt2, OverturningMethod::D_B3},
        {&Form14::opt3, OverturningMethod::E_B6},
        {&Form14::opt6, OverturningMethod::F15_E_B6},
    };
    normalConditions();
    handOver();
    // Reading the page input creates no check-method dialog.
    (void)readPageInput(app);
    EXPECT_FALSE(app.desktop().isLoaded<Form14>());
    for (const WallCase& w : walls()) {
        SCOPED_TRACE(w.name);
        typeWall(w.boxes);
        for (const auto& [option, method] : methods) {
            normalMethod({option});
            ui.click(f4().cmd3);
            expectPanelByTheRules(LoadCase::Normal, method, SlidingMethod::None);
        }
    }
}

TEST_F(PanelRulesTest, SeismicCaseEveryMethod) {
    const std::pair<OptionButton Form21::*, OverturningMethod> methods[] = {
        {&Form21::opt1, OverturningMethod::F10},      {&Form21::opt2, OverturningMethod::F12},
        {&Form21::opt3, OverturningMethod::E_B2},     {&Form21::opt4, OverturningMethod::E_B3},
        {&Form21::opt9, OverturningMethod::F10_E_B2}, {&Form21::opt10, OverturningMethod::F12_E_B3},
    };
    const std::pair<OptionButton Form21::*, SlidingMethod> slidings[] = {{&Form21::opt5, SlidingMethod::F10},
                                                                         {&Form21::opt6, SlidingMethod::F12}};
    seismicConditions();
    handOver();
    for (const WallCase& w : walls()) {
        SCOPED_TRACE(w.name);
        typeWall(w.boxes);
        for (const auto& [option, method] : methods) {
            for (const auto& [slide, sm] : slidings) {
                seismicMethod({option, slide});
                ui.click(f4().cmd3);
                expectPanelByTheRules(LoadCase::Seismic, method, sm);
            }
        }
    }
}

}  // namespace
}  // namespace didu::testing
