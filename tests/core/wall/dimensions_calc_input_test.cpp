// Form4.DANMEM_1 over the controls: the worked wall typed into the window gives the worked
// results; windows that do not exist are read in their creation state and stay uncreated;
// bad texts in any box give a fault or finite results.
#include <cmath>

#include "dimensions_fixture.h"
#include "model/numbers.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"

namespace didu::testing {
namespace {

class DanmemInputTest : public DimensionsTest {
protected:
    WallResult run() {
        App::EventScope scope(app);
        return f4().DANMEM_1();
    }
};

TEST_F(DanmemInputTest, ControlsReadAsTheCalculationReadsThem) {
    handOver();
    typePlainWall();
    Form4& d = f4();
    ui.click(d.chk_F);
    ui.type(d.Text15, "1.2");
    ui.click(d.chk_F);  // unticked: the height is emptied
    ui.click(d.chk1);
    const DanmemInput in = d.danmemInput();
    EXPECT_EQ(in.SectionNo, "2");
    EXPECT_EQ(in.Youheki_Kigou, "A");
    EXPECT_EQ(in.H_Mie, 2.5);
    EXPECT_EQ(in.H_Neire, 0.6);
    EXPECT_EQ(in.B_Kakato, 1.6);
    EXPECT_EQ(in.B0, 0.5);
    EXPECT_EQ(in.Tatekabe_TopT, 0.2);
    EXPECT_EQ(in.Tatekabe_BottomT, 0.35);
    EXPECT_EQ(in.Teiban_T, 0.35);
    EXPECT_EQ(in.Kakato_EndT, 0.35);
    EXPECT_EQ(in.Tsumasaki_EndT, 0.35);
    EXPECT_EQ(in.q_Haimen, 10.0);
    EXPECT_EQ(in.Fence_H, 0.0);
    EXPECT_EQ(in.components, VerticalComponents::Counted);
    EXPECT_EQ(in.frontSoil, FrontSoil::Included);
    EXPECT_EQ(in.shearKey, ShearKey::Without);
    EXPECT_EQ(in.chk1, Check::Ticked);
    EXPECT_EQ(in.chk_F, Check::Unticked);
    EXPECT_EQ(in.route, Route::Building);
    EXPECT_EQ(in.loadCase, LoadCase::Normal);
    EXPECT_EQ(in.seismicMethod, SeismicMethod::None);
    EXPECT_EQ(in.Form14_cohesion, CohesionWidth::None);
    EXPECT_EQ(in.Form21_chk1, Check::Unticked);
}

TEST_F(DanmemInputTest, WorkedWallNormalCase) {
    handOver();
    typePlainWall();
    const bool form25Before = app.isLoaded<Form25>();
    const WallResult r = run();
    ASSERT_TRUE(r.ok()) << r.cause;
    const auto& v = app.vars();
    EXPECT_EQ(Format(v.Mo, "0.000"), "45.197");
    EXPECT_EQ(Format(v.Mr, "0.00"), "233.08");
    EXPECT_EQ(Format(v.F_Tentou, "0.0000"), "5.1568");
    EXPECT_EQ(Format(v.Sigma_max, "0.000"), "66.007");
    EXPECT_EQ(Format(v.F_Katsudou, "0.0000"), "2.0115");
    // Nothing was created for the reading.
    EXPECT_FALSE(app.isLoaded<Form14>());
    EXPECT_FALSE(app.isLoaded<Form19>());
    EXPECT_EQ(app.isLoaded<Form25>(), form25Before);
}

TEST_F(DanmemInputTest, WorkedWallSeismicCaseMethodTwo) {
    handOver();
    seismicHandOver();
    typePlainWall();
    const WallResult r = run();
    ASSERT_TRUE(r.ok()) << r.cause;
    const auto& v = app.vars();
    EXPECT_EQ(Format(v.Mo, "0.000"), "80.885");
    EXPECT_EQ(Format(v.F_Tentou, "0.0000"), "2.8816");
    EXPECT_EQ(Format(v.F_Katsudou, "0.0000"), "1.2256");
}

// Bad texts in every box: the calculation either stops at a fault or gives finite results.
TEST_F(DanmemInputTest, BadTextsGiveAFaultOrFiniteResults) {
    handOver();
    typePlainWall();
    Form4& d = f4();
    ui.click(d.chk_F);
    ui.type(d.Text15, "1");
    const char* bad[] = {"", "abc", "-1", "1e40", "０", "1e-45"};
    for (TextBox* box : d.dimensionBoxes()) {
        const std::string sound = box->Text();
        for (const char* text : bad) {
            SCOPED_TRACE(box->name() + " '" + text + "'");
            ui.focus(*box);
            ui.select(*box, 0, 1000);
            ui.pressDelete();
            if (*text) ui.keys(text);
            const WallResult r = run();
            if (r.ok()) {
                const auto& v = app.vars();
                for (double x : {double(v.F_Tentou), double(v.F_Katsudou), double(v.Sigma_max), double(v.Sigma_min),
                                 double(v.e), double(v.d), double(v.B)})
                    EXPECT_TRUE(std::isfinite(x));
            } else {
                EXPECT_FALSE(r.cause.empty());
                EXPECT_EQ(app.vars().F_Katsudou, 0.0);
            }
        }
        // Pasted text with a line break arrives without it.
        ui.focus(*box);
        ui.select(*box, 0, 1000);
        ui.pressDelete();
        ui.paste(*box, "1\r\n5");
        EXPECT_EQ(box->Text(), "15");
        box->setText(sound);
    }
}

}  // namespace
}  // namespace didu::testing
