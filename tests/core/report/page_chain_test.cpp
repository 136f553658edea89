// The print image's page chain over walls with and without heel, toe and key: the window
// shown at each step, the recalculations and report procedures each step runs, which 次 is
// disabled, and the guard into the section pages.
#include "conditions/form10_reference.h"
#include "report_fixture.h"

namespace didu::testing {
namespace {

class PageChainTest : public ReportTest {};

struct ChainCase {
    const char* name;
    const char* heel;
    const char* toe;
    bool key;
    std::vector<std::string> pages;  // from Form1 by 次 to the last page
    std::vector<std::string> heelCalls;  // what the heel page runs ({} without a heel)
    std::vector<std::string> toeCalls;
};

TEST_F(PageChainTest, ForwardAndBackOverTheWallsPages) {
    const std::vector<std::string> head = {"Form1", "Form2", "Form5", "Form18", "Form6", "Form8"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> v = head;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    const std::vector<ChainCase> cases = {
        {"heel, toe and key", "1.6", "0.5", true, with({"Form16", "Form17", "Form20"}),
         {"Form7.HAIKIN_C", "Form7.HAIKIN_D"}, {"Form7.HAIKIN_E"}},
        {"heel and key, no toe", "1.6", "0", true, with({"Form16", "Form20"}), {"Form7.HAIKIN_C", "Form7.HAIKIN_D"}, {}},
        {"heel only", "1.6", "0", false, with({"Form16"}), {"Form7.HAIKIN_C", "Form7.HAIKIN_D"}, {}},
        {"toe without heel or key", "0", "1.0", false, with({"Form17"}), {}, {"Form7.HAIKIN_E", "Form7.HAIKIN_F"}},
        {"heel 0.8: location C only", "0.8", "0.5", false, with({"Form16", "Form17"}), {"Form7.HAIKIN_C"},
         {"Form7.HAIKIN_E"}},
        {"heel 1.0: C and D", "1.0", "0.5", false, with({"Form16", "Form17"}), {"Form7.HAIKIN_C", "Form7.HAIKIN_D"},
         {"Form7.HAIKIN_E"}},
        {"stem only", "0", "0", false, head, {}, {}},
    };
    for (const ChainCase& k : cases) {
        SCOPED_TRACE(k.name);
        wall(k.heel, k.toe, k.key);
        section("250");
        calls.clear();
        fileImage(1);
        EXPECT_FALSE(toolbarVisible());
        EXPECT_EQ(calls, (std::vector<std::string>{"Form3.HENSUU", "Form3.Ippan"}));
        std::vector<std::string> seen = {shownPages()};
        std::vector<std::vector<std::string>> stepCalls;
        while (shown().Men_Nex && shown().Men_Nex->Enabled()) {
            calls.clear();
            ui.chooseMenu(*shown().Men_Nex);
            seen.push_back(shownPages());
            stepCalls.push_back(calls);
            ASSERT_LE(seen.size(), 10u);
        }
        EXPECT_EQ(seen, k.pages);
        // The last page's 次 is disabled (Form20 has none).
        if (shown().Men_Nex) {
            EXPECT_FALSE(shown().Men_Nex->Enabled());
        }
        // What the steps ran.
        ASSERT_GE(stepCalls.size(), 5u);
        EXPECT_EQ(stepCalls[0], (std::vector<std::string>{"Form3.HENSUU", "Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"}));
        EXPECT_EQ(stepCalls[1], (std::vector<std::string>{"Form4.DANMEM_1", "Form4.Doatu"}));
        EXPECT_EQ(stepCalls[2], (std::vector<std::string>{"Form4.DANMEM_1", "Form4.KENTOU"}));
        EXPECT_EQ(stepCalls[3], (std::vector<std::string>{"Form7.HAIKIN"}));
        EXPECT_EQ(stepCalls[4], (std::vector<std::string>{"Form7.HAIKIN_A", "Form7.HAIKIN_B"}));
        for (std::size_t i = 5; i < k.pages.size(); ++i) {
            if (k.pages[i] == "Form16") {
                EXPECT_EQ(stepCalls[i - 1], k.heelCalls);
            }
            if (k.pages[i] == "Form17") {
                EXPECT_EQ(stepCalls[i - 1], k.toeCalls);
            }
            if (k.pages[i] == "Form20") {
                EXPECT_EQ(stepCalls[i - 1], (std::vector<std::string>{"Form7.HAIKIN_G"}));
            }
        }
        // Back to the first page, the same pages in reverse.
        std::vector<std::string> back = {shownPages()};
        while (shown().Men_Pre) {
            calls.clear();
            ui.chooseMenu(*shown().Men_Pre);
            back.push_back(shownPages());
            ASSERT_LE(back.size(), 10u);
        }
        EXPECT_EQ(back, std::vector<std::string>(k.pages.rbegin(), k.pages.rend()));
        EXPECT_EQ(calls, (std::vector<std::string>{"Form3.HENSUU", "Form3.Ippan"}));
        // Closing with 閉じる unloads every chain window and gives the toolbar back.
        ui.chooseMenu(*shown().Men_Cls);
        EXPECT_EQ(shownPages(), "");
        EXPECT_FALSE(printImageOpen(app));
        EXPECT_TRUE(toolbarVisible());
    }
}

// Back from the stability page the design conditions are derived again before the earth
// pressure; every step into a load or stability page runs the wall calculation.
TEST_F(PageChainTest, StepsBackRecalculate) {
    wall();
    section("250");
    fileImage(2);
    EXPECT_EQ(shownPages(), "Form2");
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form18");
    calls.clear();
    ui.chooseMenu(*shown().Men_Pre);
    EXPECT_EQ(calls, (std::vector<std::string>{"Form3.HENSUU", "Form4.DANMEM_1", "Form4.Doatu"}));
    calls.clear();
    ui.chooseMenu(*shown().Men_Pre);
    EXPECT_EQ(calls, (std::vector<std::string>{"Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"}));
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    calls.clear();
    ui.chooseMenu(*shown().Men_Pre);
    EXPECT_EQ(shownPages(), "Form18");
    EXPECT_EQ(calls, (std::vector<std::string>{"Form4.DANMEM_1", "Form4.KENTOU"}));
}

// Into the section pages only with a design spacing at B; the section window is not created
// to read it.
TEST_F(PageChainTest, TheSectionPagesNeedASpacingAtB) {
    wall();
    {
        Desktop::EventScope scope(app.desktop());
        app.desktop().unload<Form7>();
    }
    ASSERT_FALSE(app.desktop().isLoaded<Form7>());
    fileImage(2);
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    ASSERT_EQ(shownPages(), "Form18");
    script().expectMsgBox({"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    calls.clear();
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form18");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(app.desktop().isLoaded<Form7>());

    section("");
    ui.activate(shown());
    script().expectMsgBox({"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form18");

    section("250");
    ui.activate(shown());
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form6");
    // The step hid the section window.
    EXPECT_FALSE(app.Form7().Visible());
}

// From the section window the print image opens on the section head page after the wall
// calculation, with the section results standing (else it is refused, no page is shown and
// the toolbar comes back); with no input window nothing opens and the toolbar comes back.
TEST_F(PageChainTest, FirstPageByTheLastActiveWindow) {
    wall();
    section("250", false);
    script().expectMsgBox({"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    calls.clear();
    fileImage(3);
    EXPECT_EQ(shownPages(), "");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(toolbarVisible());
    section("250");
    fileImage(3);
    EXPECT_EQ(shownPages(), "Form6");
    EXPECT_EQ(calls, (std::vector<std::string>{"Form4.DANMEM_1", "Form7.HAIKIN"}));
    ui.chooseMenu(*shown().Men_Cls);
    fileImage(0);
    EXPECT_EQ(shownPages(), "");
    EXPECT_TRUE(toolbarVisible());
}

// The close box unloads the chain; the toolbar comes back once the last print-image window
// has gone, the drawing's included, and not while the reference window is open.
TEST_F(PageChainTest, TheToolbarComesBackWithTheLastWindow) {
    wall();
    fileImage(1);
    ui.chooseMenu(*shown().Men_Nex);
    ui.close(shown());
    EXPECT_FALSE(printImageOpen(app));
    EXPECT_TRUE(toolbarVisible());

    // The reference window is open while a print image closes: the toolbar stays hidden
    // until the reference window closes, and its closing does not show it while a print
    // image is open.
    fileImage(1);
    ui.activate(f4());
    ui.chooseMenu(app.MDIForm1().Men_S);
    EXPECT_FALSE(toolbarVisible());
    ui.close(app.Form10());
    EXPECT_FALSE(toolbarVisible());
    ui.activate(shown());
    ui.chooseMenu(*shown().Men_Cls);
    EXPECT_TRUE(toolbarVisible());
}

// The page picture: the printer's sheet in size, the scroll bars over what the viewport
// does not show, halves rounded to even; scrolling moves the picture.
TEST_F(PageChainTest, ThePagePictureAndItsScrollBars) {
    wall();
    fileImage(1);
    PrintImageWindow& w = shown();
    EXPECT_EQ(w.Caption(), "Form1");
    EXPECT_EQ(w.Picture1.Width(), 10665);
    EXPECT_EQ(w.Picture1.Height(), 7095);
    EXPECT_EQ(w.Picture2.Width(), 11906);
    EXPECT_EQ(w.Picture2.Height(), 16838);
    EXPECT_EQ(w.HScroll1.Left(), 0);
    EXPECT_EQ(w.HScroll1.Top(), 7110);
    EXPECT_EQ(w.VScroll1.Left(), 10680);
    EXPECT_EQ(w.VScroll1.Top(), 0);
    // 16838 - 7095 = 9743: large 4871.5 -> 4872, small 487.2 -> 487.
    EXPECT_EQ(w.VScroll1.Max(), 9743);
    EXPECT_EQ(w.VScroll1.LargeChange(), 4872);
    EXPECT_EQ(w.VScroll1.SmallChange(), 487);
    // 11906 - 10665 = 1241: large 620.5 -> 620, small 62.
    EXPECT_EQ(w.HScroll1.Max(), 1241);
    EXPECT_EQ(w.HScroll1.LargeChange(), 620);
    EXPECT_EQ(w.HScroll1.SmallChange(), 62);
    ui.scroll(w.VScroll1, 3000);
    EXPECT_EQ(w.Picture2.Top(), -3000);
    ui.scroll(w.VScroll1, 0);
    EXPECT_EQ(w.Picture2.Top(), 0);
    ui.scroll(w.HScroll1, 500);
    EXPECT_EQ(w.Picture2.Left(), -500);
}

// A resized window keeps its page picture; the viewport fills the inner area less the scroll
// bars, a bar shows only where the page (11906 x 16838) does not fit, its range follows the
// viewport, and a scrolled page stays within it.
TEST_F(PageChainTest, AResizedWindowFitsItsViewportAndScrollBars) {
    struct Case {
        int w, h;                  // inner area
        int viewW, viewH;          // viewport
        bool hBar, vBar;           // shown
        int hMax, vMax, vLarge, vSmall;
    };
    const Case cases[] = {
        {10920, 7350, 10665, 7095, true, true, 1241, 9743, 4872, 487},  // as made
        {24000, 18000, 24000, 18000, false, false, 0, 0, 0, 0},         // the page fits
        {13000, 9000, 12745, 9000, false, true, 0, 7838, 3919, 392},    // fits across beside the bar
        {12000, 9000, 11745, 8745, true, true, 161, 8093, 4046, 405},   // not beside the bar
        {11000, 17200, 11000, 16945, true, false, 906, 0, 0, 0},        // fits down above the bar
        {11000, 17000, 10745, 16745, true, true, 1161, 93, 46, 5},      // not above the bar
    };
    wall();
    fileImage(1);
    PrintImageWindow& w = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        w.userResize(10920, 7350);
        ui.scroll(w.HScroll1, 1000);
        ui.scroll(w.VScroll1, 9000);
        w.userResize(c.w, c.h);
        EXPECT_EQ(w.Picture2.Width(), 11906);
        EXPECT_EQ(w.Picture2.Height(), 16838);
        EXPECT_EQ(w.Picture1.Left(), 0);
        EXPECT_EQ(w.Picture1.Top(), 0);
        EXPECT_EQ(w.Picture1.Width(), c.viewW);
        EXPECT_EQ(w.Picture1.Height(), c.viewH);
        EXPECT_EQ(w.HScroll1.Visible(), c.hBar);
        EXPECT_EQ(w.VScroll1.Visible(), c.vBar);
        EXPECT_EQ(w.HScroll1.Top(), c.viewH + 15);
        EXPECT_EQ(w.HScroll1.Width(), c.viewW);
        EXPECT_EQ(w.VScroll1.Left(), c.viewW + 15);
        EXPECT_EQ(w.VScroll1.Height(), c.viewH);
        EXPECT_EQ(w.HScroll1.Max(), c.hMax);
        EXPECT_EQ(w.VScroll1.Max(), c.vMax);
        EXPECT_EQ(w.VScroll1.LargeChange(), c.vLarge);
        EXPECT_EQ(w.VScroll1.SmallChange(), c.vSmall);
        EXPECT_EQ(w.HScroll1.Value(), std::min(1000, c.hMax));
        EXPECT_EQ(w.VScroll1.Value(), std::min(9000, c.vMax));
        EXPECT_EQ(w.Picture2.Left(), -w.HScroll1.Value());
        EXPECT_EQ(w.Picture2.Top(), -w.VScroll1.Value());
    }
    // Back to the size it was made with: the layout of its making.
    w.userResize(10920, 7350);
    EXPECT_EQ(w.HScroll1.Top(), 7110);
    EXPECT_EQ(w.VScroll1.Left(), 10680);
    EXPECT_EQ(w.HScroll1.LargeChange(), 620);
    EXPECT_EQ(w.HScroll1.SmallChange(), 62);
}

// The menus of the print-image windows.
TEST_F(PageChainTest, MenusOfEachWindow) {
    struct M {
        ReportPage page;
        std::vector<std::string> items;
    };
    const std::vector<M> menus = {
        {ReportPage::Ippan, {"次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::Keijyou, {"前のﾍﾟｰｼﾞ(&F)", "次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::HaikinAB, {"前のﾍﾟｰｼﾞ(&N)", "次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::HaikinG, {"前のﾍﾟｰｼﾞ(&F)", "印刷(&P)", "閉じる(&C)"}},
        {ReportPage::Haikinzu, {"印刷(&P)", "閉じる(&C)"}},
    };
    Desktop::EventScope scope(app.desktop());
    for (const M& m : menus) {
        PrintImageWindow& w = pageWindow(app, m.page);
        std::vector<std::string> items;
        for (const MenuItem* i : w.menuBar()) items.push_back(i->Caption());
        EXPECT_EQ(items, m.items) << w.name();
        w.Unload();
    }
}

}  // namespace
}  // namespace didu::testing
