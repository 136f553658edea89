// The load pages in the print image: the steps of the shape page in order, and a page that
// meets a divisor of 0 told once, with the picture's size, colour, style and the offsets put
// back for what follows.
#include <algorithm>

#include "../report/report_fixture.h"
#include "pages/form4_load_page_rules.h"

namespace didu::testing {
namespace {

class LoadPagesChainTest : public ReportTest {
protected:
    // Whether the picture shows a text that begins with `text`.
    bool showsText(const std::string& text) {
        const auto& ops = shown().Picture2.surface().ops();
        return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.text.rfind(text, 0) == 0; });
    }
    void expectRestored() {
        PrintCursor& out = shown().cursor();
        EXPECT_EQ(out.FontSize(), 11.25);
        EXPECT_EQ(out.ForeColor(), kBlack);
        EXPECT_EQ(out.DrawStyle(), LineStyle::Solid);
        EXPECT_EQ(app.vars().PrintOffsetY1, 0);
        EXPECT_EQ(app.vars().PrintOffsetY2, 0);
    }
};

TEST_F(LoadPagesChainTest, TheShapePageThenTheEarthPressurePage) {
    wall();
    calls.clear();
    fileImage(2);
    ASSERT_EQ(shownPages(), "Form2");
    EXPECT_EQ(calls, (std::vector<std::string>{"Form4.DANMEM_1", "Form4.KEIJYOU", "Form4.JIJYUU"}));
    EXPECT_TRUE(showsText("                背面上載荷重･･･W="));
    EXPECT_TRUE(showsText("            １）自 重"));
    calls.clear();
    ui.chooseMenu(*shown().Men_Nex);
    ASSERT_EQ(shownPages(), "Form5");
    EXPECT_EQ(calls, (std::vector<std::string>{"Form4.DANMEM_1", "Form4.Doatu"}));
    EXPECT_TRUE(showsText("合 計 Σ"));
    expectRestored();
}

// A negative fence height that cancels the stem: the shape page ends at the slope, the user is
// told once, and the next page draws whole.
TEST_F(LoadPagesChainTest, AStemCancelledByTheFenceIsToldOnce) {
    wall();
    {
        Desktop::EventScope scope(app.desktop());
        f4().chk_F.setValue(1);
        f4().Text15.setText("-2.75");
    }
    const std::string message = pages::checkStemWithFence(0.0, "xV")->message;
    script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    fileImage(2);
    ASSERT_EQ(shownPages(), "Form2");
    EXPECT_TRUE(showsText("フェンス荷重 1kN/m"));
    EXPECT_FALSE(showsText("            １）自 重"));
    expectRestored();
    ui.chooseMenu(*shown().Men_Nex);
    ASSERT_EQ(shownPages(), "Form5");
    EXPECT_TRUE(showsText("合 計 Σ"));
    expectRestored();
}

// T + H = 0: the page ends in the labels of the figure, at 9 pt and in its dotted style no
// more; the picture is back at 11.25 pt, black, solid.
TEST_F(LoadPagesChainTest, AZeroHeightToTheStemTopIsToldOnce) {
    wall();
    {
        Desktop::EventScope scope(app.desktop());
        f4().Text5.setText("-3.1");
    }
    const std::string message = pages::checkWallHeight(0.0, "xU")->message;
    script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    fileImage(2);
    ASSERT_EQ(shownPages(), "Form2");
    EXPECT_TRUE(showsText("2,500"));
    EXPECT_FALSE(showsText("上載荷重 "));
    expectRestored();
}

}  // namespace
}  // namespace didu::testing
