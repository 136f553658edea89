// The seismic dialog (its positions, checks, OK and キャンセル) and the reference windows.
#include <set>

#include "conditions/form10_reference.h"
#include "conditions_fixture.h"
#include "model/numbers.h"

namespace didu::testing {
namespace {

using SeismicDialogTest = ConditionsTest;

// Reading app.Form25() does not show the dialog, so these are the values it starts with, before
// any method has been chosen or any handler has run.
TEST_F(SeismicDialogTest, DesignState) {
    Form25& d = app.Form25();
    struct Pos { Control* c; int left; int top; };
    const Pos pos[] = {{&d.Label1, 180, 120}, {&d.Label2, 360, 480}, {&d.Label8, 600, 780}, {&d.opt_K1, 900, 780},
                       {&d.Label9, 600, 1200}, {&d.opt_K2, 900, 1080}, {&d.Label3, 360, 1620}, {&d.opt_D1, 900, 1920},
                       {&d.Label6, 360, 2460}, {&d.Frame1, 60, 3000}, {&d.cmd1, 1560, 4620}, {&d.cmd2, 2820, 4620}};
    for (const Pos& p : pos) {
        EXPECT_EQ(p.c->Left(), p.left) << p.c->name();
        EXPECT_EQ(p.c->Top(), p.top) << p.c->name();
    }
    EXPECT_EQ(d.Frame1.Width(), 5355);
    EXPECT_EQ(d.Frame1.Height(), 1515);
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.Label3.Visible());
    EXPECT_FALSE(d.opt_D1.Visible());
    EXPECT_FALSE(d.frm1.Visible());
    EXPECT_EQ(d.Caption(), "didu");
    EXPECT_EQ(d.Label6.ForeColor(), rgb(255, 0, 0));
    EXPECT_TRUE(d.Label6.Font().bold);
    // opt_D1 is listed although it is hidden, so tabOrder() does not filter by visibility. Text2
    // stands ahead of Text1, so the Enter path of the next test (Text1, Text2, cmd1) cannot be
    // derived from this order.
    std::vector<std::string> tab;
    for (Control* c : d.tabOrder()) tab.push_back(c->name());
    EXPECT_EQ(tab, (std::vector<std::string>{"opt_K1", "opt_K2", "opt_D1", "cmd1", "cmd2", "Text2", "Text1", "opt_A",
                                             "opt_B", "opt_C"}));
}

// Each press of OK meets the first unmet check, in the order method, Kh, Kv, and leaves the focus
// on the control to correct. The dialog stays open through all the refusals, so every step starts
// from the focus and texts the one before it left.
TEST_F(SeismicDialogTest, OkChecksInOrder) {
    ui.click(f3().cmd2);
    // Only queues the steps: they run while the dialog is open, after the click on cmd4 further
    // down. A message box has to be queued the same way, before the click that raises it.
    script().expectModal("Form25", [this](Form&) {
        Form25& d = app.Form25();
        EXPECT_EQ(d.Label7.Caption(), "設計水平震度  Kh=");
        EXPECT_FALSE(d.frm1.Visible());
        expectError("地震時水平荷重の計算方法を選択してください。");
        ui.click(d.cmd1);
        EXPECT_EQ(focused(), "Form25.opt_K1");
        ui.click(d.opt_K2);
        expectError("水平震度を入力して下さい。");
        ui.click(d.cmd1);
        EXPECT_EQ(focused(), "Form25.Text1");
        // Letters are no number: refused as an empty box; a value above 1000000 or below 0 is
        // named.
        for (const auto& [text, message] : {std::pair<const char*, const char*>{"abc", "水平震度を入力して下さい。"},
                                            {"ｘ", "水平震度を入力して下さい。"},
                                            {"2000000", "「水平震度」は1000000以下の値を入力してください。"},
                                            {"-0.2", "「水平震度」は0以上の値を入力してください。"}}) {
            SCOPED_TRACE(text);
            // Keys go to the focused box, which is Text1 because the previous refusal put the
            // focus there. Emptying it first keeps the last round's text out of this one.
            d.Text1.setText("");
            ui.keys(text);
            expectError(message);
            ui.click(d.cmd1);
            EXPECT_EQ(focused(), "Form25.Text1");
            EXPECT_TRUE(d.Visible());
        }
        d.Text1.setText("");
        ui.keys("0.2\r");
        EXPECT_EQ(focused(), "Form25.Text2");
        expectError("鉛直震度を入力して下さい。");
        ui.click(d.cmd1);
        EXPECT_EQ(focused(), "Form25.Text2");
        // Kv of 1 or more has no seismic angle: refused, nothing stored.
        ui.keys("1");
        expectError("鉛直震度は1未満の値を入力して下さい。");
        ui.click(d.cmd1);
        // Text1 already holds a valid 0.2, yet Kh is still 0: OK stores nothing until every check
        // has passed, so a refused Kv cannot leave half of the pair behind.
        EXPECT_EQ(app.vars().Kh, 0);
        EXPECT_TRUE(d.Visible());
        // The click selects the whole text, here the single character "1", so the keys that follow
        // replace it instead of adding to it. Kv reading 0.1 at the end depends on this.
        ui.click(d.Text2);
        EXPECT_EQ(d.Text2.SelLength(), 1);  // its own text
        ui.keys("0.1\r");
        EXPECT_EQ(focused(), "Form25.cmd1");
        EXPECT_TRUE(d.Visible());  // Enter leads to OK without pressing it
        // Cleared as the last step before OK is pressed, so the trace compared after the dialog
        // holds only what the accepted OK caused.
        trace.clear();
        ui.keys("\r");
    });
    // A KA left from before and a closed cmd5 give OK something to change; without them the checks
    // for an empty Text15 and an enabled cmd5 could pass with nothing done.
    f3().Text15.setText("0.4");
    f3().cmd5.setEnabled(false);
    ui.click(f3().cmd4);
    EXPECT_EQ(trace, "H1 H2 H3");
    // Kh and Kv are compared as text of at most four decimals, so the rounding of a stored
    // floating-point value does not matter.
    EXPECT_EQ(Format(app.vars().Kh, "0.0###"), "0.2");
    EXPECT_EQ(Format(app.vars().Kv, "0.0###"), "0.1");
    EXPECT_EQ(f3().Text15.Text(), "");
    EXPECT_TRUE(f3().cmd5.Enabled());  // ② opens the typed KA
    EXPECT_TRUE(f3().opt1.Enabled());
}

// The first dialog is accepted and sets the state that the two cancelled ones must return to:
// method ① with Kh 0.25, not the empty design state.
TEST_F(SeismicDialogTest, MethodOneClosesTheTypedKaAndCancelRestores) {
    ui.click(f3().cmd2);
    seismicDialog(&Form25::opt_K1, "0.25", "0");
    ui.click(f3().cmd4);
    EXPECT_FALSE(f3().cmd5.Enabled());
    EXPECT_FALSE(f3().opt1.Enabled());

    // キャンセル: the method and the boxes go back; nothing stored, nothing invalidated.
    script().expectModal("Form25", [this](Form&) {
        Form25& d = app.Form25();
        // Both the method and Text1 are changed before the cancel, so that each has something to
        // be restored; the 9 must reach neither the box nor Kh.
        ui.click(d.opt_K2);
        ui.type(d.Text1, "9");
        ui.click(d.cmd2);
    });
    // The accepted OK above may have left steps in the trace; they have to go before an empty
    // trace can show that cancelling invalidates nothing.
    trace.clear();
    ui.click(f3().cmd4);
    Form25& d = app.Form25();
    EXPECT_TRUE(d.opt_K1.Value());
    EXPECT_FALSE(d.opt_K2.Value());
    EXPECT_EQ(d.Text1.Text(), "0.25");
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Format(app.vars().Kh, "0.0###"), "0.25");
    // The close box acts as キャンセル.
    script().expectModal("Form25", [this](Form&) {
        ui.click(app.Form25().opt_K2);
        ui.close(app.Form25());
    });
    ui.click(f3().cmd4);
    EXPECT_TRUE(app.Form25().opt_K1.Value());
}

TEST_F(SeismicDialogTest, KaButtonAsksForTheMethodInTheSeismicCase) {
    Form3& f = f3();
    ui.click(f.cmd2);
    ui.type(f.Text7, "0");
    ui.type(f.Text8, "30");
    ui.type(f.Text10, "0");
    // One click on cmd6 uses up both queued windows, first the error box and then the dialog, so
    // they are queued in that order.
    expectError("地震時水平荷重の計算方法を選択してください。");
    seismicDialog(&Form25::opt_K1, "0.2", "0");
    ui.click(f.cmd6);
    EXPECT_EQ(f.Text15.Text(), "");  // the click ends after the dialog
    ui.click(f.cmd6);
    // Mononobe-Okabe for a vertical wall with φ=30°, δ=0, level ground and Kh=0.2: the seismic
    // angle is atan 0.2 = 11.31°, the numerator cos²(18.69°) = 0.897, the denominator 0.9615 ×
    // 1.404² = 1.896, and the quotient 0.473.
    EXPECT_EQ(f.Text15.Text(), "0.473");
}

using ReferenceTest = ConditionsTest;

// Equal captions merge into one entry and hidden labels are included, so the set tells which texts
// exist, not how many cells carry them or whether they are seen.
std::set<std::string> captionsOf(const Form& f) {
    std::set<std::string> out;
    for (Control* c : f.controls()) {
        if (auto* l = dynamic_cast<Label*>(c)) out.insert(l->Caption());
    }
    return out;
}

TEST_F(ReferenceTest, Form10OpensAndClosesByAnyMeans) {
    MDIForm1& m = app.MDIForm1();
    // Round 0 closes with cmd1, round 1 with the close box. The second round can open the menu
    // again only because the first one enabled Men_S.
    for (int byCloseBox = 0; byCloseBox < 2; ++byCloseBox) {
        SCOPED_TRACE(byCloseBox);
        ui.chooseMenu(m.Men_S);
        Form10& r = app.Form10();
        EXPECT_TRUE(r.Visible());
        EXPECT_EQ(r.Left(), 0);
        EXPECT_EQ(r.Top(), 0);
        EXPECT_FALSE(m.Men_F.Enabled());
        EXPECT_FALSE(m.Men_S.Enabled());
        EXPECT_FALSE(m.Toolbar1.Visible());
        if (byCloseBox) {
            ui.close(r);
        } else {
            ui.click(r.cmd1);
        }
        // Asked of the desktop and not through r, which refers to the form that has just been
        // closed.
        EXPECT_FALSE(app.desktop().isLoaded<Form10>());
        EXPECT_TRUE(m.Men_F.Enabled());
        EXPECT_TRUE(m.Men_S.Enabled());
        EXPECT_TRUE(m.Toolbar1.Visible());
    }
}

TEST_F(ReferenceTest, EveryCellIsACaptionWithRulingLines) {
    Form10& r = app.Form10();
    const std::set<std::string> shown = captionsOf(r);
    for (const char* text :
         {"◎ 宅地造成及び特定盛土等規制法", "土      質", "単位体積重量(γ)(kN/m3)", "主動土圧係数(KA)", "底盤の摩擦係数(μ)",
          "岩又は岩屑", "---", "0.5", "砂利又は砂", "18", "0.35", "砂  質  土", "17", "0.40", "0.4", "シルト、粘土", "16",
          "0.50", "0.3", "◎ 建築基準法(短期は長期の２倍)", "地　    盤", "長期許容応力度(kN/m2)", "岩　    盤", "1000",
          "固結した砂", " 500", "土  丹  盤", " 300", "密実な礫層", "密実な砂質地盤", " 200", "砂 質 地 盤", "  50",
          "堅い粘土質地盤", " 100", "粘土質地盤", "  20", "堅いローム層", "ロ ー ム 層", "◎ 建築基礎構造設計指針",
          "裏 込 土 の 種 類", "内部摩擦角(φ)(ﾟ)", "きれいな砂又は砂利", "35", "18.0",
          "シルト又は粘土を含む透水性の低い砂質土 ", "30", "粘土を多量に含む砂質土", "24", "17.5",
          "軟質な有機質シルト又はシルト質粘土", " 0", "16.0", "硬  質  粘  土", "17.0"}) {
        // This only proves that each text is present; the label count below catches an extra or
        // missing cell, including repeated captions that the set merges.
        EXPECT_TRUE(shown.count(text)) << text;
    }
    // 5 × 4 + 11 × 2 + 6 × 3 cells and three titles.
    EXPECT_EQ(r.captions.labels().size(), 20u + 22u + 18u + 3u);
    // Each cell is ruled: four lines round each of the 60 cells.
    size_t lines = 0;
    // Adds 1 for each line and 0 for any other drawing. Cells that touch do not share a line, so
    // 60 cells give 240; drawing common edges once would break the count.
    for (const DrawOp& op : r.surface().ops()) lines += op.kind == DrawOp::Kind::Line;
    EXPECT_EQ(lines, 60u * 4u);
}

// Captions of a window that are not ruled in: titles, notes and headings outside the tables.
std::set<std::string> unruledCaptions(const Form& f, const std::set<std::string>& free) {
    // Returns the captions that are neither enclosed by lines nor listed in free, so an empty set
    // means that every table cell has its border.
    std::vector<DrawOp> lines;
    // The const_cast is there only to reach surface() from a const form; the drawing is read and
    // not changed.
    for (const DrawOp& op : const_cast<Form&>(f).surface().ops()) {
        if (op.kind == DrawOp::Kind::Line) lines.push_back(op);
    }
    // A line on each side of the caption: vertical ones crossing its middle height left and
    // right of it, horizontal ones crossing its middle width above and below it.
    auto ruled = [&](const Control& c) {
        // Label positions are compared directly with line coordinates, which holds for labels
        // placed on the form itself, not for labels inside a frame.
        const int mx = c.Left() + c.Width() / 2, my = c.Top() + c.Height() / 2;
        bool left = false, right = false, top = false, bottom = false;
        for (const DrawOp& l : lines) {
            // min and max let a line be drawn in either direction. For a label with Left 100 and
            // Width 200, a vertical line crossing its middle height counts as left at x ≤ 100 and
            // as right at x ≥ 300.
            if (l.x1 == l.x2 && std::min(l.y1, l.y2) <= my && my <= std::max(l.y1, l.y2)) {
                // The four sides may come from four different lines at any distance, which is why
                // the stacked labels of a multi-line heading all pass inside one common box.
                left |= l.x1 <= c.Left();
                right |= l.x1 >= c.Left() + c.Width();
            }
            if (l.y1 == l.y2 && std::min(l.x1, l.x2) <= mx && mx <= std::max(l.x1, l.x2)) {
                top |= l.y1 <= c.Top();
                bottom |= l.y1 >= c.Top() + c.Height();
            }
        }
        return left && right && top && bottom;
    };
    std::set<std::string> out;
    for (Control* c : f.controls()) {
        auto* l = dynamic_cast<Label*>(c);
        // free works by caption, so it excuses every label with that text.
        if (l && !ruled(*l) && !free.count(l->Caption())) out.insert(l->Caption());
    }
    return out;
}

TEST_F(ReferenceTest, RoadTablesAndTheSurchargeNote) {
    Form9& r = app.form<Form9>();
    const std::set<std::string> expected = {
        "◎ 道路土工－擁壁工指針",
        "裏込め土のせん断定数", "裏込め土の種類", "せん断抵抗角(φ)", "粘 着 力 (C)", "礫　質　土", "35°", "---",
        "砂  質  土", "30°", "粘性土(wL<50%)", "25°", "・きれいな砂は礫質土の値を用いてもよい。",
        "・土質定数をこの表から推測する場合、粘着力Ｃを無視する。", "壁面摩擦角　δ=2φ/3",
        "土の単位体積重量", "( kN/m3 )", "地　盤", "土　　質", "緩いもの", "密なもの", "自然地盤", "砂および砂礫",
        "18", "20", "砂　質　土", "17", "19", "粘　性　土", "14", "盛　土",
        "支持地盤の種類と許容支持力度（常時値）", "支持地盤の種類", "許容", "支持力度", "ｑa", "(kN/m2)", "備　　考",
        "ｑu", "Ｎ値", "岩  盤", "亀裂の少ない均一な硬岩", "1000", "10000以上", "亀裂の多い硬岩", "600", "軟岩・土丹",
        "300", "1000以上", "礫  層", "密でないもの", "砂  質", "地  盤", "30～50", "中位なもの", "200", "20～30",
        "粘性土", "地　盤", "非常に堅いもの", "200～400", "15～30", "堅いもの", "100", "100～200", "10～15",
        "基礎底面と地盤との間の摩擦係数と付着力", "せん断面の条件", "支持地盤", "の種類", "摩擦係数", "μ=tanφB",
        "付着力CB", "岩または礫とコンクリート", "岩　盤", "0.7", "礫　層", "0.6",
        "土と基礎のコンクリートの間に割り栗石または砕石を敷く場合", "砂質土", "0.5", "考慮しない",
        "設計水平震度の標準値(Kho)", "地　盤　種　別", "Ⅰ 種", "Ⅱ 種", "Ⅲ 種", "中規模地震動対応", "0.12", "0.15",
        "0.18", "大規模地震動対応", "0.16", "0.20", "0.24"};
    // Full equality, so an unexpected caption fails as well as a missing one.
    EXPECT_EQ(captionsOf(r), expected);
    // Every table cell is ruled in; the multi-line headings are ruled as one cell.
    EXPECT_EQ(unruledCaptions(r, {"◎ 道路土工－擁壁工指針", "裏込め土のせん断定数", "・きれいな砂は礫質土の値を用いてもよい。",
                                  "・土質定数をこの表から推測する場合、粘着力Ｃを無視する。", "壁面摩擦角　δ=2φ/3",
                                  "土の単位体積重量", "( kN/m3 )", "支持地盤の種類と許容支持力度（常時値）",
                                  "基礎底面と地盤との間の摩擦係数と付着力", "設計水平震度の標準値(Kho)"}),
              std::set<std::string>{});
    EXPECT_EQ(unruledCaptions(app.Form10(), {"◎ 宅地造成及び特定盛土等規制法", "◎ 建築基準法(短期は長期の２倍)",
                                             "◎ 建築基礎構造設計指針"}),
              std::set<std::string>{});
    ui.click(r.cmd1);
    EXPECT_FALSE(app.desktop().isLoaded<Form9>());

    for (int i = 0; i < 2; ++i) {  // hidden, not unloaded: the same note the second time
        // Queued before ShowModal, because the click on cmd1 has to come while the note is open.
        script().expectModal("Form23", [this](Form&) { ui.click(app.form<Form23>().cmd1); });
        app.form<Form23>().ShowModal();
        EXPECT_TRUE(app.desktop().isLoaded<Form23>());
        EXPECT_EQ(captionsOf(app.form<Form23>()),
                  (std::set<std::string>{"背面上載荷重の土圧について", "「宅地造成等規制法施行令の別表第二を用いる場合は、",
                                         "土圧係数に５kN/m2程度の積載荷重が含まれているこ", "とに留意する。」",
                                         "宅地防災マニュアルの解説（(株)ぎょうせい）より"}));
    }
    EXPECT_EQ(app.form<Form23>().Caption(), "didu");
    // The window can still be examined after closing because it stays loaded. Only the title may
    // stand outside the lines; the rest of the note must be boxed in.
    EXPECT_EQ(unruledCaptions(app.form<Form23>(), {"背面上載荷重の土圧について"}), std::set<std::string>{});
}

}  // namespace
}  // namespace didu::testing
