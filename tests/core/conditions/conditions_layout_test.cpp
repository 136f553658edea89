// The windows of the design conditions laid out by the metric model (layout_checks.h): no
// two visible controls overlap and every caption fits its control.
#include "conditions/form10_reference.h"
#include "conditions_fixture.h"
#include "golden.h"
#include "layout_checks.h"
#include "window_dump.h"

namespace didu::testing {
namespace {

using LayoutTest = ConditionsTest;

TEST_F(LayoutTest, MetricModel) {
    EXPECT_EQ(textWidth("KA=", 9), 270);
    EXPECT_EQ(textWidth("主働土圧係数：", 9), 1260);
    EXPECT_EQ(textWidth("ﾊﾞｰｼﾞｮﾝ", 10), 700);
    EXPECT_EQ(textWidth("§１.", 12), 600);
}

// The window after New, every control as reviewed against its construction.
TEST_F(LayoutTest, DesignConditionsWindowAfterNewAsReviewed) {
    EXPECT_TRUE(matchesGolden("layout/form3_design_conditions_after_new.txt", dumpWindow(f3())));
}

TEST_F(LayoutTest, DesignConditionsWindowInBothCasesAndRoutes) {
    Form3& f = f3();
    EXPECT_EQ(layoutProblems(f), "");
    ui.click(f.cmd2);  // the short-term ft row shows
    EXPECT_EQ(layoutProblems(f), "");
    ui.type(f.cbo1, "砂");  // the route change empties a typed kind with the list
    {
        // The road-earthwork captions, which only a project file can bring.
        Desktop::EventScope scope(app.desktop());
        f.opt_D.setValue(true);
        f.opt_T.setVisible(false);
        f.opt_D.setVisible(false);
    }
    EXPECT_EQ(f.Label56.Caption(), "コンクリートの設計基準強度：σck=");
    EXPECT_EQ(f.Label46.Caption(), "せん断抵抗角：φ=");
    EXPECT_EQ(f.Label50.Caption(), "せん断抵抗角：φ=");
    EXPECT_EQ(f.Label54.Caption(), "地盤の許容支持力度（長期）：qa=");
    const std::vector<std::string> road = {"岩盤", "礫質土", "砂質土", "粘性土", "関東ローム", "改良地盤"};
    EXPECT_EQ(f.cbo1.List(), road);
    EXPECT_EQ(f.cbo2.List(), road);
    EXPECT_EQ(f.cbo1.Text(), "");
    EXPECT_EQ(layoutProblems(f), "");
}

// The labels of the static figure: each clear of the figure's lines and of the controls,
// inside the window.
TEST_F(LayoutTest, StaticFigureLabelsStandClear) {
    Form3& f = f3();
    std::vector<DrawOp> lines, texts;
    for (const DrawOp& op : f.surface().ops()) (op.kind == DrawOp::Kind::Line ? lines : texts).push_back(op);
    ASSERT_EQ(texts.size(), 11u);
    for (const DrawOp& t : texts) {
        SCOPED_TRACE(t.text);
        const Rect r{t.x1, t.y1, t.x1 + textWidth(t.text, t.font.size), t.y1 + static_cast<int>(t.font.size * 20)};
        EXPECT_LE(r.r, f.Width());
        EXPECT_LE(r.b, f.Height());
        for (const DrawOp& l : lines) {
            for (int i = 0; i <= 100; ++i) {  // points along the line
                const int x = l.x1 + (l.x2 - l.x1) * i / 100, y = l.y1 + (l.y2 - l.y1) * i / 100;
                if (x > r.l && x < r.r && y > r.t && y < r.b) {
                    ADD_FAILURE() << "crossed by the line " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
                    break;
                }
            }
        }
        for (const Control* c : f.controls()) {
            if (!c->isShown()) continue;
            const Rect a = absolute(*c);
            EXPECT_FALSE(a.l < r.r && r.l < a.r && a.t < r.b && r.t < a.b) << "under " << c->name();
        }
    }
}

TEST_F(LayoutTest, DialogsAndReferenceWindows) {
    Form25& d = app.Form25();
    EXPECT_EQ(layoutProblems(d), "");
    d.frm1.setVisible(true);
    d.Label7.setCaption("設計水平震度標準値 Kho=");
    EXPECT_EQ(layoutProblems(d), "");
    EXPECT_EQ(layoutProblems(app.Form10()), "");
    EXPECT_EQ(layoutProblems(app.form<Form9>()), "");
    EXPECT_EQ(layoutProblems(app.form<Form23>()), "");
}

}  // namespace
}  // namespace didu::testing
