// The stability page as a user reaches it: a wall that fails, "安定性の検討", the print image
// from the dimensions window and 次 to the stability page. The page beeps once per failed
// check each time it is drawn and judges as the panel does.
#include <string>
#include <vector>

#include "../wall/stability_fixture.h"
#include "report/output/print_image_windows.h"
#include "report/output/report_output.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

class StabilityPageFlowTest : public StabilityTest {
protected:
    PrintImageWindow* stabilityPage() { return findPageWindow(app, ReportPage::Kentou); }

    // The texts of the page picture in light magenta, one per printed item.
    std::vector<std::string> magentaTexts() {
        std::vector<std::string> out;
        for (const DrawOp& op : stabilityPage()->Picture2.surface().ops())
            if (op.kind == DrawOp::Kind::Text && op.color == kLightMagenta) out.push_back(op.text);
        return out;
    }
    bool drawn(const std::string& text) {
        for (const DrawOp& op : stabilityPage()->Picture2.surface().ops())
            if (op.text == text) return true;
        return false;
    }
};

TEST_F(StabilityPageFlowTest, FailingWallBeepsOncePerFailedCheck) {
    // Allowable bearing pressure 50, a heavy surcharge on a short heel: overturning (F and e),
    // bearing pressure and sliding fail.
    normalConditions("50");
    handOver();
    WallBoxes w;
    w.Text12 = "0.8";
    w.Text18 = "100";
    typeWall(w);
    normalMethod({&Form14::opt6});
    ui.click(f4().cmd3);
    ASSERT_NE(app.vars().F_Katsudou, 0.0);
    // The panel's failed rows: F, e, bearing pressure, sliding.
    int failedOnPanel = 0;
    for (const Label* l : {&f4().Label28, &f4().Label52, &f4().Label36, &f4().Label40})
        failedOnPanel += l->ForeColor() == kLightMagenta ? 1 : 0;
    EXPECT_EQ(failedOnPanel, 4);

    // 印刷イメージ from the dimensions window, then 次 twice: the stability page.
    app.vars().ActiveInputWindow = 2;
    {
        Desktop::EventScope scope(app.desktop());
        app.MDIForm1().FileImage();
    }
    PrintImageWindow* shape = findPageWindow(app, ReportPage::Keijyou);
    ASSERT_NE(shape, nullptr);
    ui.chooseMenu(*shape->Men_Nex);
    ui.chooseMenu(*findPageWindow(app, ReportPage::Doatu)->Men_Nex);
    ASSERT_NE(stabilityPage(), nullptr);
    ASSERT_TRUE(stabilityPage()->Visible());
    const int before = script().beeps();

    // As many failed checks as the panel shows, one light-magenta line each, and the page ends
    // after the sliding check: no key check, no sketch.
    const std::vector<std::string> magenta = magentaTexts();
    EXPECT_TRUE(drawn("－２ 安定性の検討（常時）"));
    EXPECT_TRUE(drawn(" < 1.5"));
    EXPECT_FALSE(drawn("Ｂ"));
    int lines = 0;
    for (const std::string& t : magenta)
        if (t.rfind("                ", 0) == 0 || t.rfind("                               ", 0) == 0) ++lines;
    EXPECT_EQ(lines, failedOnPanel);

    // Back and forth: the page is drawn again and beeps again, once per failed check.
    ui.chooseMenu(*stabilityPage()->Men_Pre);
    const int afterBack = script().beeps();
    ui.chooseMenu(*findPageWindow(app, ReportPage::Doatu)->Men_Nex);
    EXPECT_EQ(script().beeps() - afterBack, failedOnPanel);
    EXPECT_GE(before, failedOnPanel);
}

}  // namespace
}  // namespace didu::testing
