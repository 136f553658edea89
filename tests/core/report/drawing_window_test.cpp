// The drawing's print-image window Form24 opened by "略配筋図", and the print-image windows
// going with New and Close.
#include <algorithm>

#include "conditions/form25_seismic_method.h"
#include "golden.h"
#include "model/numbers.h"
#include "report/output/page_input.h"
#include "report_fixture.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

class DrawingWindowTest : public ReportTest {
protected:
    void drawingButton() {
        Form7& f = app.Form7();
        {
            Desktop::EventScope scope(app.desktop());
            f.cmd7.setEnabled(true);
            f.chk1.setEnabled(true);
            f.Show();
        }
        ui.activate(f);
        ui.click(f.cmd7);
    }
};

TEST_F(DrawingWindowTest, TheVariantFollowsSingleReinforcement) {
    wall();
    section("250");
    struct V {
        int chk1;
        std::vector<std::string> calls;
    };
    for (const V& v : std::vector<V>{{0, {"Form7.Haikinzu", "Form7.Haikinzu_D"}},
                                     {1, {"Form7.Haikinzu", "Form7.Haikinzu_S"}},
                                     {2, {"Form7.Haikinzu"}}}) {
        SCOPED_TRACE(v.chk1);
        {
            Desktop::EventScope scope(app.desktop());
            app.Form7().chk1.setValue(v.chk1);
        }
        calls.clear();
        drawingButton();
        EXPECT_EQ(calls, v.calls);
        EXPECT_EQ(shownPages(), "Form24");
        EXPECT_FALSE(toolbarVisible());
        PrintImageWindow& w = shown();
        EXPECT_EQ(w.Left(), 0);
        EXPECT_EQ(w.Top(), 0);
        EXPECT_EQ(app.reportOutput().current, &w.cursor());
        // 閉じる: Form24 alone goes and the toolbar comes back.
        ui.chooseMenu(*w.Men_Cls);
        EXPECT_FALSE(printImageOpen(app));
        EXPECT_TRUE(toolbarVisible());
    }
}

// Nothing computed: refused before the toolbar is hidden.
TEST_F(DrawingWindowTest, RefusedWithoutJudgedRows) {
    wall();
    section("250", false);
    script().expectMsgBox({"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    calls.clear();
    drawingButton();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(printImageOpen(app));
    EXPECT_TRUE(toolbarVisible());
}

// A row emptied after the stress check (here C, by the heel-moment cap) refuses the drawing
// before anything is hidden or shown; with C judged again the drawing opens.
TEST_F(DrawingWindowTest, RefusedWhenARowLosesItsJudgement) {
    script().expectOpenDialog(std::string(kTestData) + "/rcy/in/normal_typed.rcy");
    ui.chooseMenu(app.MDIForm1().Men_FOpn);
    ASSERT_EQ(app.vars().ResultsValid, 1);
    // On to the section window as the user goes: the dimensions, "断面計算 >".
    {
        Desktop::EventScope scope(app.desktop());
        f4().Show();
    }
    ui.activate(f4());
    ui.click(f4().cmd1);
    Form7& f = app.Form7();
    ASSERT_TRUE(f.Visible());
    ASSERT_FALSE(f.lbl21.Caption().empty());
    ui.click(f.chk_2);
    ASSERT_EQ(f.chk_2.Value(), 1);
    ASSERT_TRUE(f.lbl21.Caption().empty());
    script().expectMsgBox({"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    calls.clear();
    drawingButton();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(printImageOpen(app));
    EXPECT_TRUE(toolbarVisible());

    ui.pick(f.Combo3, 8);
    ASSERT_FALSE(f.Label30.Caption().empty());
    ui.type(f.Text3, std::to_string(std::min(static_cast<int>(Val(f.Label30.Caption())), 150)));
    ui.click(f.cmd1);
    ASSERT_FALSE(f.lbl21.Caption().empty());
    calls.clear();
    drawingButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"Form7.Haikinzu", "Form7.Haikinzu_D"}));
    EXPECT_EQ(shownPages(), "Form24");
}

// With a chain page open, the drawing's close box takes the chain with it; closing the chain
// alone leaves the toolbar hidden while the drawing is open.
TEST_F(DrawingWindowTest, ClosingTogetherWithTheChain) {
    wall();
    section("250");
    fileImage(1);
    drawingButton();
    EXPECT_EQ(shownPages(), "Form1+Form24");
    ui.activate(*findPageWindow(app, ReportPage::Ippan));
    ui.chooseMenu(*findPageWindow(app, ReportPage::Ippan)->Men_Cls);
    EXPECT_FALSE(toolbarVisible());
    ASSERT_TRUE(findPageWindow(app, ReportPage::Haikinzu));
    fileImage(1);
    ui.close(*findPageWindow(app, ReportPage::Haikinzu));
    EXPECT_FALSE(printImageOpen(app));
    EXPECT_TRUE(toolbarVisible());
}

// A step into the stability page hides the section window and the shape page only when
// they exist: it creates neither.
TEST_F(DrawingWindowTest, AStepCreatesNoWindowToHideIt) {
    wall();
    {
        Desktop::EventScope scope(app.desktop());
        app.desktop().unload<Form7>();
    }
    const int active = app.vars().ActiveInputWindow;
    fileImage(2);
    ui.chooseMenu(*shown().Men_Nex);
    {
        Desktop::EventScope scope(app.desktop());
        findPageWindow(app, ReportPage::Keijyou)->Unload();
    }
    ui.activate(shown());
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form18");
    EXPECT_FALSE(app.desktop().isLoaded<Form7>());
    EXPECT_EQ(findPageWindow(app, ReportPage::Keijyou), nullptr);
    EXPECT_EQ(app.vars().ActiveInputWindow, active);
}

// New and Close first unload the print-image windows: no page of the discarded design is
// left to step on.
TEST_F(DrawingWindowTest, NewAndCloseUnloadThePrintImages) {
    wall();
    section("250");
    fileImage(1);
    drawingButton();
    ui.activate(f3());
    script().expectMsgBox({"変更が保存されていません。閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"},
                          MsgAnswer::OK);
    ui.chooseMenu(app.MDIForm1().Men_FNew);
    EXPECT_FALSE(printImageOpen(app));
    EXPECT_EQ(app.reportOutput().current, nullptr);

    wall();
    fileImage(1);
    ui.activate(f3());
    script().expectMsgBox({"閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"}, MsgAnswer::OK);
    ui.chooseMenu(app.MDIForm1().Men_FCls);
    EXPECT_FALSE(printImageOpen(app));
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

using pages::KaMode;
using pages::MuMode;

// The record of the window state the pages read creates no window: a window that does not
// exist reads as created (the design conditions choose the building-standard route when
// they are shown), and the state of the windows that exist is read as it is.
TEST_F(DrawingWindowTest, TheWindowStateRecordCreatesNoWindow) {
    {
        Desktop::EventScope scope(app.desktop());
        app.desktop().unload<Form3>();
        app.desktop().unload<Form7>();
        app.desktop().unload<Form25>();
    }
    const pages::PageOptions absent = readPageOptions(app);
    EXPECT_FALSE(app.desktop().isLoaded<Form3>());
    EXPECT_FALSE(app.desktop().isLoaded<Form7>());
    EXPECT_FALSE(app.desktop().isLoaded<Form25>());
    EXPECT_EQ(absent.route, Route::Building);
    EXPECT_EQ(absent.loadCase, LoadCase::None);
    EXPECT_EQ(absent.ka, KaMode::None);
    EXPECT_EQ(absent.mu, MuMode::None);
    EXPECT_EQ(absent.method, SeismicMethod::None);
    EXPECT_FALSE(absent.form7Exists);
    EXPECT_EQ(absent.form7chk1, 0);

    wall();
    section("250");
    {
        Desktop::EventScope scope(app.desktop());
        app.Form7().chk1.setValue(2);
    }
    const pages::PageOptions w = readPageOptions(app);
    EXPECT_EQ(w.loadCase, LoadCase::Normal);
    EXPECT_EQ(w.ka, KaMode::Typed);
    EXPECT_EQ(w.mu, MuMode::Typed);
    EXPECT_TRUE(w.form7Exists);
    EXPECT_EQ(w.form7Text2, "250");
    EXPECT_EQ(w.form7chk1, 2);
    EXPECT_TRUE(w.stressJudged);
}

}  // namespace
}  // namespace didu::testing
