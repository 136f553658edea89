// The general-conditions page (Form3.Ippan) in the program: two designs recorded as the first
// print-image page and as a numbered print of range 1, compared with their golden files. The
// page's variants over the options: tests/core/pages/general_conditions_page_test.cpp.
#include <algorithm>

#include "golden.h"
#include "pages/recording_surface.h"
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

}  // namespace
}  // namespace didu::testing
