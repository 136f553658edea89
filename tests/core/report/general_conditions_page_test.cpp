// The general-conditions page (Form3.Ippan): two designs recorded as the first print-image
// page and as a numbered print of range 1, compared with their golden files; and the page's
// variants over the options, line by line.
#include <algorithm>

#include "conditions/form3_ippan_general_conditions.h"
#include "golden.h"
#include "report/output/recording_surface.h"
#include "report_fixture.h"

namespace didu::testing {
namespace {

class GeneralConditionsPageTest : public ReportTest {
protected:
    // The normal design: building-standard route, KA computed, μ = tan φB with φB 30,
    // cohesion 0, δ typed.
    void normalDesign() {
        Form3& f = f3();
        fillNormal();
        ui.click(f.opt6);
        ui.click(f.cmd6);
        ASSERT_TRUE(f.opt2.Value());
        ui.click(f.cmd3);
        ASSERT_TRUE(f4().Visible());
    }
    // The seismic design: method ②, KA computed, Kh 0.1234, the seismic δ computed (the
    // flag 1), cohesion 10.
    void seismicDesign() {
        Form3& f = f3();
        fillNormal();
        ui.click(f.opt6);
        ui.click(f.cmd2);
        ui.type(f.Text13, "300");
        seismicDialog(&Form25::opt_K2, "0.1234", "0");
        ui.click(f.cmd4);
        ui.click(f.opt7);
        ui.keys("10");
        ui.click(f.cmd7);
        ui.click(f.cmd6);
        ASSERT_TRUE(f.opt2.Value());
        ASSERT_EQ(app.vars().Delta_CalcFlag, 1);
        ui.click(f.cmd3);
        ASSERT_TRUE(f4().Visible());
    }

    // As the print image opens the page: a cleared picture at 11.25 pt, HENSUU, Ippan.
    std::string asPrintImage() {
        RecordingSurface rec;
        PrintCursor out(rec, 11.25);
        out.Cls();
        Desktop::EventScope scope(app.desktop());
        EXPECT_FALSE(drawPage(app, out, ReportPage::Ippan).has_value());
        return rec.text();
    }
    // As range 1 prints it with page numbers from 1: 11 pt, HENSUU, Ippan, the footer at
    // 15700, a new page and the end of the document.
    std::string asNumberedPrint() {
        {
            Desktop::EventScope scope(app.desktop());
            Form15& f = app.form<Form15>();
            f.opt1.setValue(true);
            f.chk_P.setValue(1);
            f.txt_P.setText("1");
        }
        app.vars().FirstPageNumber = 1.0;
        RecordingSurface rec;
        PrintCursor out(rec, 11.0);
        out.setFontSize(11);
        Desktop::EventScope scope(app.desktop());
        EXPECT_FALSE(printPages(app, out).has_value());
        return rec.text();
    }
};

TEST_F(GeneralConditionsPageTest, NormalDesignGoldens) {
    normalDesign();
    EXPECT_TRUE(matchesGolden("report/general_conditions_normal_image.txt", asPrintImage()));
    EXPECT_TRUE(matchesGolden("report/general_conditions_normal_print.txt", asNumberedPrint()));
}

TEST_F(GeneralConditionsPageTest, SeismicDesignGoldens) {
    seismicDesign();
    EXPECT_TRUE(matchesGolden("report/general_conditions_seismic_image.txt", asPrintImage()));
    EXPECT_TRUE(matchesGolden("report/general_conditions_seismic_print.txt", asNumberedPrint()));
}

// The page drawn in the print image is derived afresh: an edit of the site box after the
// hand-over shows on the first page.
TEST_F(GeneralConditionsPageTest, TheFirstPageDerivesTheConditionsFirst) {
    normalDesign();
    ui.activate(f3());
    ui.type(f3().Text1, "川崎市");
    fileImage(1);
    const auto& ops = shown().Picture2.surface().ops();
    const bool site = std::any_of(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "川崎市"; });
    EXPECT_TRUE(site);
    // The picture's text is the report font at 11.25 pt, stretched by sheet / printable (1
    // here): the heading's first item at the sixth line.
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().font.name, "ＭＳ 明朝");
    EXPECT_EQ(ops.front().font.size, 11.25);
    EXPECT_EQ(ops.front().y1, 5 * 225);
}

// --- the variants of the page, straight from the design variables and the window record

struct Variant {
    const char* name;
    ReportWindowState w;
    int flag;
    std::vector<std::string> present;  // lines (their items joined) that must be there
    std::vector<std::string> absent;   // texts no line may contain
};

std::vector<std::string> printedLines(const RecordingSurface& rec) {
    std::vector<std::string> out;
    for (const std::string& l : rec.lines()) {
        if (l.rfind("Print ", 0) != 0) continue;
        std::string joined;
        std::size_t q = l.find('"');
        while (q != std::string::npos) {
            const std::size_t e = l.find("\" ", q + 1) != std::string::npos ? l.find("\" ", q + 1) : l.size() - 1;
            joined += l.substr(q + 1, e - q - 1);
            q = l.find('"', e + 1);
        }
        out.push_back(joined);
    }
    return out;
}

ReportWindowState state(LoadCase lc, KaMode ka, SeismicMethod m, MuMode mu = MuMode::TanPhi) {
    ReportWindowState w;
    w.route = Route::Building;
    w.loadCase = lc;
    w.ka = ka;
    w.method = m;
    w.mu = mu;
    return w;
}

TEST(GeneralConditionsPage, Variants) {
    DesignVariables v;
    v.Chikuzouchi = "横浜市";
    v.Fc = 24.0;
    v.Ft_J = 200.0;
    v.Ft_E = 300.0;
    v.Ft = 195.0;
    v.KA = 0.35;
    v.Kh = 0.1234;
    v.Phi_B = 30.0;
    v.Mu = 0.577;
    v.Delta_Antei = 20.0;
    const std::string block = "              ○土圧";
    const std::string coulomb = "             　   クーロンの土圧式による。";
    const std::vector<Variant> cases = {
        {"normal, KA computed: Coulomb without Kh", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 0,
         {block, coulomb, "                      許容引張応力度   ：ｆt= 200.0 N/mm2", "          §１．一般事項(常時)"},
         {"Kh", "195"}},
        {"normal, KA typed", state(LoadCase::Normal, KaMode::Typed, SeismicMethod::None), 0,
         {block, "             　   直接入力 KA=0.35"}, {"クーロン"}},
        {"normal, neither KA option: the heading only", state(LoadCase::Normal, KaMode::None, SeismicMethod::None), 0,
         {block}, {"クーロン", "直接入力"}},
        {"seismic ①: Mononobe-Okabe with Kh to four places", state(LoadCase::Seismic, KaMode::Computed, SeismicMethod::K1), 0,
         {block, "             　   岡部･物部式による。(水平震度 Kh＝0.1234)", "                      許容引張応力度   ：ｆt= 300.0 N/mm2",
          "          §１．一般事項(地震時)"},
         {"クーロン"}},
        {"seismic road method D1 as ①", state(LoadCase::Seismic, KaMode::Typed, SeismicMethod::D1), 0,
         {block, "             　   岡部･物部式による。(水平震度 Kh＝0.1234)"}, {"直接入力"}},
        {"seismic ②, KA computed: Kh to two places", state(LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2), 0,
         {block, coulomb + "(水平震度 Kh＝0.12)"}, {"0.1234"}},
        {"seismic ②, KA typed: Kh to four places", state(LoadCase::Seismic, KaMode::Typed, SeismicMethod::K2), 0,
         {block, "             　   直接入力 KA=0.35 (水平震度 Kh＝0.1234)"}, {"クーロン"}},
        {"seismic ②, neither KA option", state(LoadCase::Seismic, KaMode::None, SeismicMethod::K2), 0, {block},
         {"クーロン", "直接入力", "Kh"}},
        {"seismic without a method: no block at all", state(LoadCase::Seismic, KaMode::Computed, SeismicMethod::None), 0,
         {}, {"○土圧"}},
        {"no load case: no heading, no tensile stress, no block", state(LoadCase::None, KaMode::Computed, SeismicMethod::K1),
         0, {"              ・築造地 ： 横浜市"}, {"§１", "許容引張応力度", "○土圧"}},
        {"neither μ option: no μ line", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None, MuMode::None), 0,
         {"            １－４ 設計方針"}, {"底面の摩擦係数"}},
        {"μ = tan φB", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 0,
         {"             　  ・底面の摩擦係数      ： μ=tan30.0°= 0.577"}, {}},
        {"the flag never set: δ typed with two places", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 0,
         {"             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=20.00°"}, {"計算による"}},
        {"the flag 1: computed", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 1,
         {"             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による"}, {"δ=20.00"}},
    };
    for (const Variant& k : cases) {
        SCOPED_TRACE(k.name);
        v.Delta_CalcFlag = k.flag;
        RecordingSurface rec;
        PrintCursor out(rec, 11.0);
        EXPECT_FALSE(report::Ippan(out, v, k.w).has_value());
        const std::vector<std::string> lines = printedLines(rec);
        for (const std::string& p : k.present) EXPECT_NE(std::find(lines.begin(), lines.end(), p), lines.end()) << p;
        for (const std::string& a : k.absent)
            for (const std::string& l : lines) EXPECT_EQ(l.find(a), std::string::npos) << a << " in " << l;
        // Only print statements: no position, font or colour of its own.
        for (const std::string& l : rec.lines()) EXPECT_EQ(l.rfind("Print ", 0), 0u) << l;
    }
}

}  // namespace
}  // namespace didu::testing
