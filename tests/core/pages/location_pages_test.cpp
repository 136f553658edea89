// The pages of the seven design locations (Form7.HAIKIN_A … HAIKIN_G) and the section-check
// block that ends each: every page of the project files in tests/data/rcy/in as a print draws
// it after the real Open, compared with its golden; the lines the block and the pages must
// print exactly; the verdicts, the heel cap, the loaded lengths and a design spacing of 0.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../report/report_fixture.h"
#include "calc/members/form7_cmd_r_location_calculation.h"
#include "calc/members/form7_cmd_r_member_forces.h"
#include "calc/members/form7_ouryoku_stress_check.h"
#include "golden.h"
#include "model/numbers.h"
#include "pages/form7_haikin_locations.h"
#include "pages/recording_surface.h"
#include "record_page.h"
#include "report/output/page_input.h"
#include "shell/mdiform1_main_window.h"
#include "wall/shear_key_dialog.h"

namespace didu::testing {
namespace {

class LocationPagesTest : public ReportTest {
protected:
    // Open of a project file, as the user opens it; `notes`: the box the opening ends with.
    void openFile(const std::string& path, const char* notes = nullptr) {
        script().expectOpenDialog(path);
        if (notes) script().expectMsgBox({notes, MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
        ui.chooseMenu(app.MDIForm1().Men_FOpn);
        ASSERT_EQ(app.vars().FileName, path);
    }
    void openFixture(const std::string& name, const char* notes = nullptr) {
        openFile(std::string(kTestData) + "/rcy/in/" + name + ".rcy", notes);
    }
    // The page as a print draws it: 11 pt, its procedures through the page table.
    std::string printed(ReportPage page) {
        RecordingSurface rec;
        PrintCursor out(rec, 11.0);
        Desktop::EventScope scope(app.desktop());
        EXPECT_FALSE(drawPage(app, out, page).has_value());
        return rec.text();
    }
    // What the page table gives a page now.
    pages::PageInput input() {
        Desktop::EventScope scope(app.desktop());
        return readPageInput(app);
    }
};

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}


struct PageName {
    ReportPage page;
    const char* name;
};
constexpr PageName kPages[] = {{ReportPage::HaikinAB, "stem"},
                               {ReportPage::HaikinCD, "heel"},
                               {ReportPage::HaikinEF, "toe"},
                               {ReportPage::HaikinG, "key"}};

// One golden per page and project file: section_<stem|heel|toe|key>_<file>.txt.
TEST_F(LocationPagesTest, GoldensOfTheProjectFiles) {
    const char* fixtures[] = {"normal_heel_1_0",
                              "normal_heel_0_8_no_toe",
                              "normal_no_heel",
                              "normal_key",
                              "normal_combined_cohesion_fence",
                              "seismic_method1",
                              "seismic_method2",
                              "seismic_combined_covers",
                              "seismic_method2_projection",
                              "normal_steel_rule",
                              "seismic_heel_cap",
                              "normal_e_zero",
                              "normal_toe_side_beyond",
                              "normal_heel_side_beyond"};
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        openFixture(fixture);
        for (const PageName& p : kPages) {
            if (!pageExists(app.vars(), p.page)) continue;
            const std::string text = printed(p.page);
            EXPECT_EQ(text.find("inf"), std::string::npos);
            EXPECT_EQ(text.find("nan"), std::string::npos);
            EXPECT_TRUE(matchesGolden(std::string("report/section_") + p.name + "_" + fixture + ".txt", text));
        }
    }
}

// The key page: the force M and S were formed from, then M and S with its value substituted;
// no blank line between the heading and the force. P (a pressure, kN/m2) on the
// building-standard route, the shear resistance Hk (kN/m) on the road-earthwork route.
TEST_F(LocationPagesTest, KeyPageLines) {
    struct Case {
        Route route;
        const char* force;
        const char* M;
        const char* S;
    };
    const Case cases[] = {
        {Route::Building, "                  P=120.000kN/m2",
         "                  M=P･H0^2/2=(120.000×0.500^2/2)×10^5=1500000Ncm/m",
         "                  S=P･H0=(120.000×0.500)×10^3=60000N/m"},
        {Route::Road, "                 Hk=50.000kN/m", "                  M=Hk･H0^2/2=(50.000×0.500^2/2)×10^5=625000Ncm/m",
         "                  S=Hk･H0=(50.000×0.500)×10^3=25000N/m"},
    };
    openFixture("normal_key");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        pages::PageInput in = input();
        in.options.route = c.route;
        in.v.P = 120.0;
        in.v.Hk = 50.0;
        in.v.H0 = 0.5;
        in.v.M_G = c.route == Route::Road ? 625000.0 : 1500000.0;
        in.v.S_G = c.route == Route::Road ? 25000.0 : 60000.0;
        const std::vector<std::string> lines = printedLines(recordPage(pages::HAIKIN_G, in));
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(lines[5], "              ７）突起部");
        EXPECT_EQ(lines[6], c.force);
        EXPECT_EQ(lines[7], c.M);
        EXPECT_EQ(lines[8], c.S);
        EXPECT_EQ(lines[9], "");
    }
}

// The terms of the key page's M or S line, "M=…=(f×h^2/2)×10^5=m" or "S=…=(f×h)×10^3=s",
// as the line prints them.
struct KeyTerms {
    std::string force;      // the symbol the line names
    std::string valueText;  // its value as printed
    double value = 0, H0 = 0, result = 0;
};
std::optional<KeyTerms> keyTerms(const std::string& line, const std::regex& form) {
    std::smatch m;
    if (!std::regex_match(line, m, form)) return std::nullopt;
    return KeyTerms{m[1], m[2], std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// Each printed M and S line of the key page works out: its terms, multiplied as the line
// writes them, give the value printed beside them, within what the three decimals of the
// printed force allow (the result itself is rounded to a whole unit).
void expectKeyLinesWorkOut(const std::vector<std::string>& lines, const std::string& force) {
    static const std::regex M("                  M=(\\w+)･H0\\^2/2=\\(([0-9.]+)×([0-9.]+)\\^2/2\\)×10\\^5=([0-9]+)Ncm/m");
    static const std::regex S("                  S=(\\w+)･H0=\\(([0-9.]+)×([0-9.]+)\\)×10\\^3=([0-9]+)N/m");
    ASSERT_GE(lines.size(), 9u);
    const std::optional<KeyTerms> m = keyTerms(lines[7], M), s = keyTerms(lines[8], S);
    ASSERT_TRUE(m && s) << lines[7] << "\n" << lines[8];
    EXPECT_EQ(m->force, force);
    EXPECT_EQ(s->force, force);
    // The force line names the same force with the value the formulas substitute.
    EXPECT_NE(lines[6].find(force + "=" + m->valueText + "kN/m"), std::string::npos) << lines[6];
    EXPECT_EQ(s->valueText, m->valueText);
    const double h2 = m->H0 * m->H0 / 2.0;
    EXPECT_NEAR(m->value * h2 * 1e5, m->result, 0.5 + 0.0005 * h2 * 1e5) << lines[7];
    EXPECT_NEAR(s->value * s->H0 * 1e3, s->result, 0.5 + 0.0005 * s->H0 * 1e3) << lines[8];
}

// The key page's M and S lines work out on each route, for a design with a key as the user
// makes it: on the building-standard route as its file opens; on the road-earthwork route
// the same file put on that route (the window's hidden choice) and taken through the windows
// again: the soils, "寸法の入力 >", "安定性の検討", "断面計算 >", a bar and the computed
// spacing in every row, "応力度計算".
TEST_F(LocationPagesTest, KeyLinesWorkOutOnEachRoute) {
    openFixture("normal_key");
    std::vector<std::string> lines = printedLines(recordPage(pages::HAIKIN_G, input()));
    expectKeyLinesWorkOut(lines, "P");
    EXPECT_EQ(lines[6], "                  P=" + Format(app.vars().P, "0.000") + "kN/m2");

    Form3& f = app.Form3();
    ui.activate(f);
    {
        // Set while the window is active: its activation chooses the building-standard route.
        Desktop::EventScope scope(app.desktop());
        f.opt_D.setValue(true);
    }
    ui.pick(f.cbo1, 2);  // 砂質土
    ui.pick(f.cbo2, 2);
    ui.click(f.cmd3);
    ASSERT_TRUE(f4().Visible());
    // "突起の計算": the key of the file, 0.4 high and 0.4 wide, 1.1 from the toe end.
    script().expectModal("Form26", [this](Form& d) {
        auto& k = static_cast<ShearKeyDialog&>(d);
        ui.type(k.txt1, "0.4\r0.4\r1.1\r");
        ui.click(k.cmd1);
    });
    ui.click(f4().cmd5);
    ui.click(f4().cmd3);
    ASSERT_NE(app.vars().F_Katsudou, 0.0f);
    ui.click(f4().cmd1);
    Form7& s = app.Form7();
    ASSERT_TRUE(s.Visible());
    for (Location loc : kAllLocations) {
        if (!s.rowShown(loc)) continue;
        const Form7::Row r = s.row(loc);
        ui.pick(*r.bar, 6);
        ui.click(*r.design);
        ui.keys(r.computed->Caption());
    }
    ui.click(s.cmd1);
    ASSERT_EQ(app.vars().ResultsValid, 1);
    ASSERT_EQ(f.route(), Route::Road);
    ASSERT_NE(app.vars().Hk, double(app.vars().P));

    const pages::PageInput in = input();
    ASSERT_EQ(in.options.route, Route::Road);
    lines = printedLines(recordPage(pages::HAIKIN_G, in));
    expectKeyLinesWorkOut(lines, "Hk");
    EXPECT_EQ(lines[6], "                 Hk=" + Format(app.vars().Hk, "0.000") + "kN/m");
    EXPECT_TRUE(matchesGolden("report/section_key_road_route_key.txt", printed(ReportPage::HaikinG)));
}

// The bar line: the computed spacing cut to whole millimetres, the design spacing as it is.
TEST_F(LocationPagesTest, BarLine) {
    openFixture("normal_heel_1_0");
    pages::PageInput in = input();
    struct Case {
        double computed, design;
        const char* line;
    };
    for (const Case& c : {Case{249.9, 250.0, "                 配筋 D16-249@  -----> ∴ D16-250@  とする"},
                          Case{250.0, 250.0, "                 配筋 D16-250@  -----> ∴ D16-250@  とする"}}) {
        in.v.Kankaku_Calc_A = c.computed;
        in.v.Kankaku_Design_A = c.design;
        EXPECT_TRUE(has(printedLines(recordPage(pages::HAIKIN_A, in)), c.line)) << c.line;
    }
}

// Three NG verdicts: three magenta groups of three lines, each followed by one beep, the lines
// between them black.
TEST_F(LocationPagesTest, ThreeNgVerdicts) {
    openFixture("normal_key");
    pages::PageInput in = input();
    in.v.Verdicts_G = StressVerdicts{true, true, true};
    const std::vector<std::string> rec = recordPage(pages::HAIKIN_G, in);
    std::vector<std::string> ops;  // the colour changes, beeps and printed lines after the j1 line
    bool after = false;
    for (const std::string& l : rec) {
        if (l.find("j1=1－(k/3)") != std::string::npos) after = true;
        if (after) ops.push_back(l.rfind("Print", 0) == 0 ? (l.find('"') == std::string::npos ? "blank" : "line") : l);
    }
    const std::vector<std::string> group = {"ForeColor magenta", "line", "line", "line", "Beep", "ForeColor black"};
    std::vector<std::string> expected = {"line", "blank"};
    for (int i = 0; i < 3; ++i) {
        expected.insert(expected.end(), group.begin(), group.end());
        if (i < 2) expected.push_back("blank");
    }
    EXPECT_EQ(ops, expected);
    const std::vector<std::string> lines = printedLines(rec);
    EXPECT_TRUE(anyContains(lines, "                                     >σca="));
    EXPECT_TRUE(anyContains(lines, "                                 >σsa="));
    EXPECT_TRUE(anyContains(lines, "                                >τca="));
    EXPECT_FALSE(anyContains(lines, "∴ O.K"));
}

// The verdict is the stress check's, on the unrounded stress: σs 195.0004 is stored and shown
// as 195.000 and is NG against 195.
TEST_F(LocationPagesTest, SteelStressJustAboveItsAllowable) {
    openFixture("normal_steel_rule");
    Desktop::EventScope scope(app.desktop());
    DesignVariables& v = app.vars();
    // D as "D25,D29" (5.745 cm2: σsa 195 on the building-standard route, normal case).
    SectionInput section = app.Form7().sectionInput();
    section.row(Location::D).ListIndex = 11;
    v.Tekkin_Name_D = "D25,D29";
    v.Tekkin_Area_D = 5.745;
    ASSERT_TRUE(Ouryoku(v, section, Location::D).ok());
    // The moment for σs = 195.0004 at this spacing, depth and lever-arm ratio.
    const double As = 100.0 * (1000.0 / v.Kankaku_Design_D) * v.Tekkin_Area_D;
    v.M_D = 195.0004 * As * v.j1_D * (10.0 * v.d_D) / 10.0;
    const StressCheckResult r = Ouryoku(v, section, Location::D);
    ASSERT_FALSE(r.fault.has_value());
    EXPECT_TRUE(r.SigmaSOver);
    EXPECT_EQ(r.SigmaSText, "195.000");
    EXPECT_TRUE(v.Verdicts_D.SigmaSOver);
    EXPECT_EQ(v.Sigma_s_D, 195.0);

    pages::PageInput in = readPageInput(app);
    in.section = section;
    const std::vector<std::string> rec = recordPage(pages::HAIKIN_D, in);
    const std::vector<std::string> lines = printedLines(rec);
    EXPECT_TRUE(has(lines, "                                 >σsa=195N/mm2"));
    EXPECT_TRUE(anyContains(lines, ")=195.000N/mm2"));
    // The steel group in light magenta, followed by its beep.
    const auto head = std::find_if(rec.begin(), rec.end(),
                                   [](const std::string& l) { return l.find("・鉄筋の引張応力度") != std::string::npos; });
    ASSERT_TRUE(head != rec.begin() && head + 3 < rec.end());
    EXPECT_EQ(*(head - 1), "ForeColor magenta");
    EXPECT_EQ(*(head + 3), "Beep");
    EXPECT_EQ(v.Ft, 195.0);
}

// The allowable steel stress of each location, as the block applies the rule again: "  D25"
// takes the long-term 200, "D25,D29" 195 (ft printed as 19500); Ft keeps the last location's.
TEST_F(LocationPagesTest, SteelStressRulePerLocation) {
    openFixture("normal_steel_rule");
    pages::PageInput in = input();
    const std::vector<std::string> stem = printedLines(recordPage(pages::HAIKIN_B, in));
    EXPECT_TRUE(anyContains(stem, "/(20000×"));
    EXPECT_TRUE(has(stem, "                                 >σsa=200N/mm2"));
    EXPECT_EQ(in.v.Ft, 200.0);
    const std::vector<std::string> heel = printedLines(recordPage(pages::HAIKIN_C, in));
    EXPECT_TRUE(anyContains(heel, "/(19500×"));
    EXPECT_TRUE(has(heel, "                                 <σsa=195N/mm2  ∴ O.K"));
    EXPECT_EQ(in.v.Ft, 195.0);
}

// The shear group by route: S/(b･j1･d) on the building-standard route, S/(b･d) on the
// road-earthwork route, none with neither (the block ends with the blank line before it).
TEST_F(LocationPagesTest, ShearFormByRoute) {
    openFixture("normal_key");
    pages::PageInput in = input();
    in.options.route = Route::Road;
    std::vector<std::string> lines = printedLines(recordPage(pages::HAIKIN_G, in));
    EXPECT_TRUE(anyContains(lines, "                   τc=S/(b･d)=" + Format(in.v.S_G, "0") + "/(1000×"));
    in.options.route = Route::None;
    lines = printedLines(recordPage(pages::HAIKIN_G, in));
    EXPECT_FALSE(anyContains(lines, "τc="));
    EXPECT_FALSE(anyContains(lines, "せん断応力度"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "");
    EXPECT_NE(lines[lines.size() - 2].find("σsa="), std::string::npos);
}

// The stem lines by the options: the surcharge line by the deduction box and the members' KA,
// the moment lines by the load case, the fence box and the seismic method.
TEST_F(LocationPagesTest, StemLinesByTheOptions) {
    openFixture("normal_heel_1_0");
    pages::PageInput in = input();
    auto lines = [&] { return printedLines(recordPage(pages::HAIKIN_A, in)); };
    const std::string surcharge = "                △PAX=KA･q･H･cos(";
    in.section.Form4_chk1 = Check::Ticked;
    in.options.membersKa = pages::KaMode::Computed;
    EXPECT_FALSE(anyContains(lines(), surcharge));
    EXPECT_TRUE(anyContains(lines(), "                  S=PAX＋△PAX=("));
    in.options.membersKa = pages::KaMode::Typed;
    EXPECT_TRUE(anyContains(lines(), "-5.0)×"));
    in.section.Form4_chk1 = Check::Grey;
    EXPECT_FALSE(anyContains(lines(), surcharge));
    in.section.Form4_chk1 = Check::Unticked;
    in.section.Form4_chk_F = Check::Grey;
    EXPECT_FALSE(anyContains(lines(), "                  M=PAX･n"));
    in.section.Form4_chk_F = Check::Unticked;
    in.options.loadCase = LoadCase::None;
    EXPECT_FALSE(anyContains(lines(), "                  M=PAX･n"));
    in.options.loadCase = LoadCase::Seismic;
    in.options.method = SeismicMethod::None;
    EXPECT_FALSE(anyContains(lines(), "                  M=PAX･n"));
    in.options.method = SeismicMethod::D1;
    in.section.chk_1 = Check::Unticked;
    EXPECT_TRUE(has(lines(), "                  M=PAX･n＋△PAX･n＋W･Kh･y"));
    // chk_1 ticked in the normal case: no blank line after the heading; the plain lines.
    in.options.loadCase = LoadCase::Normal;
    in.section.chk_1 = Check::Ticked;
    const std::vector<std::string> ticked = lines();
    EXPECT_EQ(ticked[5], "              １）たて壁（中央部）");
    EXPECT_EQ(ticked[6].rfind("                  PAX=", 0), 0u);
    EXPECT_TRUE(anyContains(ticked, "                  M=PAX･n＋△PAX･n={"));
}

// The heel cap: the M line shows the moment before the cap, the note the cap the calculation
// applied, the block the stored M_C; they agree. Equal moments print no note; the cap off
// prints a fifth blank line and no note.
TEST_F(LocationPagesTest, HeelCapAgreesWithTheCalculation) {
    openFixture("seismic_heel_cap");
    pages::PageInput in = input();
    DesignVariables& v = in.v;
    const Single uncapped = 100000.0 * std::fabs(v.M1_C - v.M2_C);
    Single cap = uncapped;
    ASSERT_FALSE(applyHeelCap(v, in.section, cap).has_value());
    ASSERT_LT(cap, uncapped);
    EXPECT_EQ(cap, v.M_C);
    const Single storedMC = v.M_C;
    std::vector<std::string> lines = printedLines(recordPage(pages::HAIKIN_C, in));
    EXPECT_EQ(v.M_C, storedMC);
    EXPECT_EQ(lines[4], "              ３）かかと版（固定部）");
    EXPECT_TRUE(anyContains(lines, "|×10^5=" + Format(uncapped, "0") + "Ncm/m"));
    EXPECT_TRUE(has(lines, "                  かかと版(固定部)M＞たて壁(固定部)Mより M=" + Format(v.M_C, "0") + "Ncm/m"));
    EXPECT_TRUE(anyContains(lines, "                 at=M/(ft･j)=" + Format(v.M_C, "0") + "/("));
    EXPECT_TRUE(anyContains(lines, "                   σc=2M/(k･j1･b･d^2)=2×(" + Format(v.M_C, "0") + "×10)"));
    EXPECT_TRUE(anyContains(lines, "                   σs=M/(As･j1･d)=(" + Format(v.M_C, "0") + "×10)"));
    // The two lines of the note at 10 pt, then 11 again.
    const std::vector<std::string> rec = recordPage(pages::HAIKIN_C, in);
    const auto note = std::find_if(rec.begin(), rec.end(), [](const std::string& l) { return l.find("Mより M=") != std::string::npos; });
    ASSERT_NE(note, rec.end());
    ASSERT_LT(note + 4, rec.end());
    EXPECT_EQ(*(note + 1), "FontSize 10");
    EXPECT_NE((note + 2)->find("「道路土工－擁壁工指針」より"), std::string::npos);
    EXPECT_EQ(*(note + 4), "FontSize 11");

    // The moment before the cap equal to the cap: no note.
    const Single m1 = cap / 100000.0;
    const Single m2 = m1 - cap / 100000.0;  // the small rest, held far finer than m1
    ASSERT_EQ(Single(100000.0 * std::fabs(m1 - m2)), cap);
    v.M1_C = m1;
    v.M2_C = m2;
    lines = printedLines(recordPage(pages::HAIKIN_C, in));
    EXPECT_FALSE(anyContains(lines, "Mより M="));
    EXPECT_TRUE(anyContains(lines, "|×10^5=" + Format(cap, "0") + "Ncm/m"));

    // The cap off: five blank lines, no note.
    in.section.chk_2 = Check::Unticked;
    v.M1_C = 2.0 * m1;
    lines = printedLines(recordPage(pages::HAIKIN_C, in));
    EXPECT_EQ(lines[5], "              ３）かかと版（固定部）");
    EXPECT_FALSE(anyContains(lines, "Mより M="));
}

// e exactly 0: the calculation took the whole-base lines at C to F, and so do the pages.
TEST_F(LocationPagesTest, EZeroPrintsTheWholeBaseLines) {
    openFixture("normal_e_zero");
    ASSERT_EQ(app.vars().e, 0.0);
    ASSERT_TRUE(app.vars().Xn_Unbounded);
    pages::PageInput in = input();
    const std::vector<std::string> heel = printedLines(recordPage(pages::HAIKIN_C, in));
    EXPECT_TRUE(anyContains(heel, "                 M2=(V2＋2･V3)･B^2/6=("));
    const std::vector<std::string> toe = printedLines(recordPage(pages::HAIKIN_E, in));
    EXPECT_TRUE(anyContains(toe, "                 M2=(V4＋2･V1)･B0^2/6=("));
}

// The ground-reaction lines at their boundaries (a wall with heel and toe of 1 m, B 2.35):
// the zero point exactly at the heel end, at D, at E, at F.
TEST_F(LocationPagesTest, ReactionLinesAtTheBoundaries) {
    openFixture("normal_toe_side_beyond");
    pages::PageInput in = input();
    DesignVariables& v = in.v;
    ASSERT_EQ(v.B, Single(2.35));
    ASSERT_EQ(v.B0, 1.0);
    ASSERT_EQ(v.B_Kakato, 1.0);
    struct Case {
        const char* name;
        double Xn, e;
        pages::Page page;
        const char* line;  // the start of the line that must be printed
    };
    const double B = v.B, atD = Single(v.B - 0.5);
    const Case cases[] = {
        {"C, zero point at the heel end: the triangle over the heel", B, 0.1, pages::HAIKIN_C,
         "                 M2=V2･B^2/6=" },
        {"C, the heel side loaded: the whole heel", B, -0.1, pages::HAIKIN_C, "                 M2=(V2＋2･V3)･B^2/6=("},
        {"D, zero point at the heel end: over h", B, 0.1, pages::HAIKIN_D, "                 M2=V5･(B/2)^2/6="},
        {"D, zero point at D: no reaction", atD, 0.1, pages::HAIKIN_D, "                 M2=0.000kNm/m"},
        {"E, zero point at the heel end, toe side loaded: the trapezoid", B, 0.1, pages::HAIKIN_E,
         "                 M2=(V4＋2･V1)･B0^2/6=("},
        {"E, zero point at the toe end, heel side loaded: from E", B, -0.1, pages::HAIKIN_E,
         "                 M2=V4･B^2/6="},
        {"E, zero point at E: over the toe", 1.0, 0.1, pages::HAIKIN_E, "                 M2=V1･B^2/6="},
        {"F, toe side loaded: the trapezoid whatever Xn", 0.5, 0.1, pages::HAIKIN_F,
         "                 M2=(V6＋2･V1)･(B0/2)^2/6=("},
        {"F, zero point at F, heel side loaded: no reaction", atD, -0.1, pages::HAIKIN_F,
         "                 M2=0.000kNm/m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v.Xn = c.Xn;
        v.e = c.e;
        EXPECT_TRUE(anyContains(printedLines(recordPage(c.page, in)), c.line));
    }
    // At the heel end C prints the heel length as L, D prints h.
    v.Xn = B;
    v.e = 0.1;
    EXPECT_TRUE(anyContains(printedLines(recordPage(pages::HAIKIN_C, in)), "×1.000^2/6="));
    EXPECT_TRUE(anyContains(printedLines(recordPage(pages::HAIKIN_D, in)), "×0.500^2/6="));
}

// The loaded length at E and F is the calculation's: a zero point short of E prints 0.
TEST_F(LocationPagesTest, LoadedLengthAtTheToeIsTheCalculations) {
    openFixture("normal_heel_side_beyond");
    pages::PageInput in = input();
    DesignVariables& v = in.v;
    ASSERT_LT(v.e, 0.0);
    const std::vector<std::string> toe = printedLines(recordPage(pages::HAIKIN_E, in));
    const std::string L = Format(Single(loadedLengthE(v)), "0.000");
    EXPECT_TRUE(has(toe, "                 M2=V4･B^2/6=" + Format(v.V4, "0.000") + "×" + L + "^2/6=" +
                             Format(v.M2_E, "0.000") + "kNm/m"));
    // The zero point 0.2 m short of E.
    v.Xn = v.B_Kakato + v.Tatekabe_BottomT - 0.2;
    const std::vector<std::string> shortOfE = printedLines(recordPage(pages::HAIKIN_E, in));
    EXPECT_TRUE(anyContains(shortOfE, "                 M2=V4･B^2/6=" + Format(v.V4, "0.000") + "×0.000^2/6="));
}

// The heel end the more loaded edge and the zero point between D and the heel end: the heel
// page prints the triangle from V3 over Xn (the head page's Xn, from the heel end) at C and at
// D, in place of the trapezoid's two lines, each working out to the value the calculation
// stored. Heel 3 m, B 5.2, sigma 100, e −2.2: Xn = 3 × (2.6 − 2.2) = 1.2; C: 100 × 1.2 ×
// (9 − 1.2) / 6 = 156, D: 100 × 1.2 × (4.5 − 1.2) / 6 = 66, both S2 = 100 × 1.2 / 2 = 60.
TEST_F(LocationPagesTest, HeelTriangleFromTheHeelEnd) {
    openFixture("normal_heel_side_beyond");
    pages::PageInput in = input();
    DesignVariables& v = in.v;
    ASSERT_EQ(v.B_Kakato, 3.0);
    ASSERT_EQ(v.B, Single(5.2));
    v.e = -2.2;
    v.Sigma_max = 100.0;
    for (Location loc : {Location::C, Location::D}) ASSERT_FALSE(calculateLocation(v, in.section, loc).fault);
    ASSERT_EQ(Format(v.Xn, "0.000"), "1.200");
    ASSERT_EQ(Format(v.V2, "0.000"), "0.000");
    ASSERT_EQ(Format(v.V5, "0.000"), "0.000");
    EXPECT_EQ(Format(v.M2_C, "0.000"), "156.000");
    EXPECT_EQ(Format(v.M2_D, "0.000"), "66.000");
    const std::vector<std::string> expected[] = {
        {"                 S1=(W1＋W2)･B/2=(30.900＋68.977)×3.000/2=149.815kN/m",
         "                 M2=V3･Xn･(3･B－Xn)/6=100.000×1.200×(3×3.000－1.200)/6=156.000kNm/m",
         "                 S2=V3･Xn/2=100.000×1.200/2=60.000kN/m", "                  M=|M1-M2|=|253.281-156.000|×10^5="},
        {"                 S1={(W1＋W2)/2＋W2}･(B/2)/2=(49.938＋68.977)×1.500/2=89.186kN/m",
         "                 M2=V3･Xn･{3･(B/2)－Xn}/6=100.000×1.200×(3×1.500－1.200)/6=66.000kNm/m",
         "                 S2=V3･Xn/2=100.000×1.200/2=60.000kN/m", "                  M=|M1-M2|=|70.460-66.000|×10^5="},
    };
    const pages::Page heelPages[] = {pages::HAIKIN_C, pages::HAIKIN_D};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "C" : "D");
        const std::vector<std::string> lines = printedLines(recordPage(heelPages[i], in));
        const auto at = std::find(lines.begin(), lines.end(), expected[i][0]);
        ASSERT_NE(at, lines.end());
        ASSERT_LT(at + 3, lines.end());
        EXPECT_EQ(*(at + 1), expected[i][1]);
        EXPECT_EQ(*(at + 2), expected[i][2]);
        EXPECT_EQ((at + 3)->rfind(expected[i][3], 0), 0u) << *(at + 3);
    }
}

// The arm of the surcharge inertia at A is the calculation's: (y3 ÷ H) × (H/2 − the stem's
// projection above the fill).
TEST_F(LocationPagesTest, SurchargeArmAtAIsTheCalculations) {
    openFixture("seismic_method2_projection");
    pages::PageInput in = input();
    ASSERT_NE(in.v.Tachiagari_H, 0.0);
    double arm = 0.0;
    ASSERT_FALSE(surchargeInertiaArmA(in.v, in.v, arm).has_value());
    EXPECT_NE(Format(arm, "0.000"), Format(in.v.y3 / 2.0, "0.000"));
    const std::vector<std::string> lines = printedLines(recordPage(pages::HAIKIN_A, in));
    EXPECT_TRUE(anyContains(lines, "×" + Format(arm, "0.000") + "}×10^5=" + Format(in.v.M_A, "0") + "Ncm/m"));
}

// A design spacing of 0 ends the page after "n=15" with the fault that names the spacing.
TEST_F(LocationPagesTest, ADesignSpacingOfZeroEndsThePage) {
    openFixture("normal_heel_1_0");
    pages::PageInput in = input();
    in.v.Kankaku_Design_A = 0.0;
    std::optional<Fault> fault;
    const std::vector<std::string> lines = printedLines(recordPage(pages::HAIKIN_A, in, &fault));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->cause, FaultCause::BadDesignSpacing);
    EXPECT_EQ(fault->input, kInputSpacing);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "                 n=15    b=100cm");
}

// A back fill of height 0 under the full-inertia lines: A ends before the line that divides
// by it, with a message that names the dimensions; never "inf" or "nan".
TEST_F(LocationPagesTest, NoBackFillEndsTheFullInertiaLinesAtA) {
    openFixture("seismic_method2");
    pages::PageInput in = input();
    ASSERT_EQ(in.section.chk_1, Check::Ticked);
    in.v.H_Haimendo = 0.0;
    std::optional<Fault> fault;
    const std::vector<std::string> rec = recordPage(pages::HAIKIN_A, in, &fault);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->message, "0で割る計算になるため、断面の検討を最後まで印刷できません。\n擁壁の寸法を見直してください。");
    const std::vector<std::string> lines = printedLines(rec);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("                   ={", 0), 0u);
    for (const std::string& l : rec) {
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
}

// In the print image: the stem page stops there, B is not drawn, the user is told once.
TEST_F(LocationPagesTest, ADesignSpacingOfZeroIsToldOnce) {
    openFixture("normal_heel_1_0");
    fileImage(3);
    ASSERT_EQ(shownPages(), "Form6");
    app.vars().Kankaku_Design_A = 0.0;
    script().expectMsgBox({"設計上の鉄筋の間隔が0のため、断面の検討を最後まで印刷できません。\n設計上の鉄筋の間隔を見直してください。",
                           MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"},
                          MsgAnswer::OK);
    calls.clear();
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form8");
    EXPECT_EQ(calls, (std::vector<std::string>{"Form7.HAIKIN_A"}));
}

// --- only standing results are printed

class SectionPagesGuardTest : public LocationPagesTest {
protected:
    // 次 from the stability page: refused, the stability page stays.
    void stepFromTheStabilityPageRefused() {
        fileImage(2);
        ui.chooseMenu(*shown().Men_Nex);
        ui.chooseMenu(*shown().Men_Nex);
        ASSERT_EQ(shownPages(), "Form18");
        script().expectMsgBox(kRefusal, MsgAnswer::OK);
        calls.clear();
        ui.chooseMenu(*shown().Men_Nex);
        EXPECT_EQ(shownPages(), "Form18");
        EXPECT_TRUE(calls.empty());
        ui.chooseMenu(*shown().Men_Cls);
    }
    // 印刷イメージ from the section window: refused, no page, the toolbar back.
    void printImageRefused() {
        script().expectMsgBox(kRefusal, MsgAnswer::OK);
        calls.clear();
        fileImage(3);
        EXPECT_EQ(shownPages(), "");
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(toolbarVisible());
    }
    void sectionWindowShown() {
        Desktop::EventScope scope(app.desktop());
        app.Form7().Show();
    }
    const MessageBoxRequest kRefusal{"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"};
};

TEST_F(SectionPagesGuardTest, StandingResultsArePrinted) {
    openFixture("normal_heel_1_0");
    fileImage(2);
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(shownPages(), "Form6");
    ui.chooseMenu(*shown().Men_Cls);
    fileImage(3);
    EXPECT_EQ(shownPages(), "Form6");
    EXPECT_FALSE(toolbarVisible());
}

TEST_F(SectionPagesGuardTest, RefusedAfterTheHeelCapOption) {
    openFixture("normal_heel_1_0");
    sectionWindowShown();
    ui.click(app.Form7().chk_2);
    ASSERT_EQ(app.Form7().lbl21.Caption(), "");
    stepFromTheStabilityPageRefused();
    printImageRefused();
}

TEST_F(SectionPagesGuardTest, RefusedAfterAKeyInASpacingBox) {
    openFixture("normal_heel_1_0");
    sectionWindowShown();
    ui.type(app.Form7().Text1, "\b");
    ASSERT_EQ(app.Form7().lbl19.Caption(), "");
    stepFromTheStabilityPageRefused();
    printImageRefused();
}

TEST_F(SectionPagesGuardTest, RefusedAfterOpeningAFileWithAFaultedRow) {
    // normal_heel_1_0 with the design spacing at C emptied.
    const std::string from = std::string(kTestData) + "/rcy/in/normal_heel_1_0.rcy";
    std::ifstream in(from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int line = 1; line < 138; ++line) at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, "");
    const std::string path = ::testing::TempDir() + "faulted_row.rcy";
    std::ofstream(path, std::ios::binary) << bytes;
    openFile(path, "読み込んだ値では計算できない箇所があります。入力を確認してください。\n"
             "・かかと版 Ｃ 固定部：設計上の鉄筋の間隔が正しくありません。\n設計上の鉄筋の間隔を見直してください。");
    ASSERT_EQ(app.Form7().lbl21.Caption(), "");
    stepFromTheStabilityPageRefused();
    printImageRefused();
}

}  // namespace
}  // namespace didu::testing
