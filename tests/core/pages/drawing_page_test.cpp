// The reinforcement drawing (Form7.Haikinzu with Haikinzu_D or Haikinzu_S): the drawings of
// project files opened with the real Open, as the page table draws them, compared with their
// goldens; the scale and the fit to the page; the label texts; the faults of the haunch bar.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../report/report_fixture.h"
#include "golden.h"
#include "model/numbers.h"
#include "pages/form7_haikinzu.h"
#include "pages/form7_haikinzu_labels.h"
#include "pages/metrics.h"
#include "pages/recording_surface.h"
#include "record_page.h"
#include "recording_checks.h"
#include "report/output/page_input.h"
#include "report/output/page_table.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

using namespace didu::pages;

// The lowest y of every operation of a recording that has one: both ends of lines, and the
// bottom of printed texts (11 pt: 220 twips high).
std::vector<double> ysOf(const std::vector<std::string>& recording) {
    std::vector<double> ys;
    for (const std::string& l : recording) {
        if (l.rfind("Line (", 0) == 0) {
            double x1, y1, x2, y2;
            if (std::sscanf(l.c_str(), "Line (%lf, %lf)-(%lf, %lf)", &x1, &y1, &x2, &y2) == 4) {
                ys.push_back(y1);
                ys.push_back(y2);
            }
        } else if (l.rfind("Print (", 0) == 0) {
            double x, y;
            if (std::sscanf(l.c_str(), "Print (%lf, %lf)", &x, &y) == 2) ys.push_back(y + 220);
        }
    }
    return ys;
}

// The printed texts of a recording, each with its box by the metric model (from its corner,
// its advance wide and one line of the size in force high; a text that prints nothing left out).
struct PrintedText {
    std::string text;
    PageBox box;
};
std::vector<PrintedText> printedTexts(const std::vector<std::string>& recording, double size = 11.0) {
    std::vector<PrintedText> out;
    for (const std::string& l : recording) {
        if (l.rfind("FontSize ", 0) == 0) size = std::stod(l.substr(9));
        if (l.rfind("Print (", 0) != 0) continue;
        double x, y;
        if (std::sscanf(l.c_str(), "Print (%lf, %lf)", &x, &y) != 2) continue;
        const std::string text = printedLines({l}).front();
        const double w = textWidth(text, size);
        if (w > 0) out.push_back({text, {x, y, x + w, y + lineHeight(size)}});
    }
    return out;
}

// Every two texts of a recording whose boxes overlap, one pair a line; empty when none do.
std::string overlappingTexts(const std::vector<std::string>& recording) {
    const std::vector<PrintedText> t = printedTexts(recording);
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            const PageBox& a = t[i].box;
            const PageBox& b = t[j].box;
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                out += "\"" + t[i].text + "\" at (" + Format(Single(a.left), "0") + ", " + Format(Single(a.top), "0") +
                       ") and \"" + t[j].text + "\" at (" + Format(Single(b.left), "0") + ", " +
                       Format(Single(b.top), "0") + ")\n";
        }
    return out;
}

// The bar labels without an underline (a leader's leg 200 twips below the label's top, under
// the text) or whose underline a ground covers somewhere under the text, one a line; empty when every one shows.
std::string hiddenUnderlines(const std::vector<std::string>& recording) {
    std::vector<PageBox> grounds;
    for (const std::string& l : recording) {
        PageBox g{};
        if (std::sscanf(l.c_str(), "Ground (%lf, %lf)-(%lf, %lf)", &g.left, &g.top, &g.right, &g.bottom) == 4)
            grounds.push_back(g);
    }
    std::string out;
    int labels = 0;
    for (const PrintedText& t : printedTexts(recording)) {
        if (t.text.find('@') == std::string::npos) continue;
        const double y = t.box.top + 200;
        bool underlined = false;
        for (const std::string& l : recording) {
            double x1, y1, x2, y2;
            if (std::sscanf(l.c_str(), "Line (%lf, %lf)-(%lf, %lf)", &x1, &y1, &x2, &y2) == 4 &&
                std::fabs(y1 - y) < 0.5 && std::fabs(y2 - y) < 0.5 && std::min(x1, x2) < t.box.right &&
                std::max(x1, x2) > t.box.left)
                underlined = true;
        }
        ++labels;
        if (!underlined) out += "\"" + t.text + "\" has no underline\n";
        for (const PageBox& g : grounds)
            if (g.left < t.box.right && t.box.left < g.right && g.top <= y + 0.5 && y - 0.5 <= g.bottom)
                out += "\"" + t.text + "\": its underline under a ground\n";
    }
    if (labels == 0) out += "no bar label\n";
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

class DrawingPageTest : public ReportTest {
protected:
    // The real Open of a file of tests/data/rcy/in; `note`, when given, is the note the Open
    // shows about the file.
    void open(const std::string& name, const std::string& note = {}) {
        // The drawings before changed the design on screen (シングル配筋): OK to let it go.
        if (app.MDIForm1().designChanged())
            script().expectMsgBox({"変更が保存されていません。閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"},
                                  MsgAnswer::OK);
        script().expectOpenDialog(std::string(kTestData) + "/rcy/in/" + name + ".rcy");
        if (!note.empty()) script().expectMsgBox({note, MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
        ui.chooseMenu(app.MDIForm1().Men_FOpn);
        ASSERT_EQ(app.vars().ResultsValid, 1);
    }
    // The drawing as the page table draws it, with シングル配筋 at chk1, at 11 pt; `marked`:
    // the recording marks the figure and its lines of the wall.
    std::vector<std::string> drawing(int chk1, std::optional<Fault>* fault = nullptr, bool marked = false) {
        Desktop::EventScope scope(app.desktop());
        app.Form7().chk1.setValue(chk1);
        RecordingSurface rec;
        rec.markWallLines(marked);
        PrintCursor out(rec, 11.0);
        std::optional<Fault> f = drawPage(app, out, ReportPage::Haikinzu);
        if (fault)
            *fault = f;
        else
            EXPECT_FALSE(f.has_value()) << f->message;
        return rec.lines();
    }
};

// Each design in both layouts, compared with its golden.
TEST_F(DrawingPageTest, Goldens) {
    const char* files[] = {
        "normal_haunch_key",       // haunch, batter, upstand, key behind the toe root, A ≠ B, toe bars below
        "normal_heel_0_8_no_toe",   // no toe
        "normal_no_heel",          // no heel, a battered back face
        "normal_key_under_toe",    // the key under the toe
        "normal_key_at_toe_root",  // B1 = B0, key back face at the heel's middle, D and F without spacing
        "normal_plain_toe_top",    // no haunch, vertical faces, no upstand, A = B, toe bars on top
        "normal_tall_wall",        // a 3 m wall on a 1.6 m base
        "normal_just_fits",        // a wall that just fits at the scale of its base
        "normal_heel_side_beyond",  // texts moved: a height value aside, the toe's and heel's labels up and down
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        open(file);
        for (const auto& [chk1, layout] : {std::pair{0, "double"}, std::pair{1, "single"}}) {
            const std::vector<std::string> rec = drawing(chk1);
            const std::string text = joined(rec);
            EXPECT_EQ(text.find("inf"), std::string::npos);
            EXPECT_EQ(text.find("nan"), std::string::npos);
            EXPECT_TRUE(matchesGolden(std::string("report/drawing_") + file + "_" + layout + ".txt", text));
        }
    }
}

// No text of the drawing stands on another, every bar label's underline shows (no ground
// covers it), and no two values stand closer than a half-width blank, for every fixture that
// prints, in both layouts.
TEST_F(DrawingPageTest, NoTextStandsOnAnother) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(kTestData) + "/rcy/in"))
        if (e.path().extension() == ".rcy") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    int drawn = 0;
    for (const std::string& name : names) {
        // Two fixtures are designs the program cannot calculate: no drawing prints for them.
        if (name == "normal_no_heel_haunch" || name == "user_seismic_key_d41") continue;
        SCOPED_TRACE(name);
        const std::map<std::string, std::string> notes = {
            {"normal_key_without_height", "読み込んだ値では計算できない箇所があります。入力を確認してください。\n・突起の計算をしてください。"},
            {"road_route", "道路土工（擁壁工指針）の計算方法で保存されたファイルです。建築基準法、建築基礎構造設計指針の計算方法で計算し直しました。"},
        };
        const auto note = notes.find(name);
        open(name, note == notes.end() ? std::string() : note->second);
        for (int chk1 : {0, 1}) {
            const std::vector<std::string> rec = drawing(chk1, nullptr, true);
            EXPECT_EQ(overlappingTexts(rec), "") << "シングル配筋 " << chk1;
            EXPECT_EQ(hiddenUnderlines(rec), "") << "シングル配筋 " << chk1;
            // Two values side by side keep a half-width blank between them.
            EXPECT_EQ(valuesTooClose(joined(rec)), std::vector<std::string>{}) << "シングル配筋 " << chk1;
        }
        ++drawn;
    }
    EXPECT_GE(drawn, 30);
}

// The toe's main bars lie on the top face when M1_E >= M2_E: equality draws as M1_E above
// M2_E, and just below it draws the bottom face.
TEST_F(DrawingPageTest, ToeMainFaceAtEquality) {
    open("normal_haunch_key");
    DesignVariables& v = app.vars();
    for (int chk1 : {0, 1}) {
        SCOPED_TRACE(chk1);
        v.M2_E = v.M1_E;
        const std::vector<std::string> equal = drawing(chk1);
        v.M2_E = std::nextafter(v.M1_E.f(), 0.0f);
        const std::vector<std::string> above = drawing(chk1);
        v.M2_E = std::nextafter(v.M1_E.f(), 1e9f);
        const std::vector<std::string> below = drawing(chk1);
        EXPECT_EQ(equal, above);
        EXPECT_NE(equal, below);
    }
}

// A design draws the same whatever was opened before it: the heel of 0.8 m has no row D, so
// its bottom bars follow C's list, also after a design whose D row had a bar.
TEST_F(DrawingPageTest, OpenedAfterAnotherDesignDrawsAsOpenedFirst) {
    open("normal_heel_0_8_no_toe");
    const std::vector<std::string> first = drawing(0);
    open("normal_haunch_key");
    ASSERT_FALSE(app.vars().Tekkin_Name_D.empty());
    open("normal_heel_0_8_no_toe");
    EXPECT_EQ(drawing(0), first);
    EXPECT_NE(joined(first).find("\"D16-300@\" \"(\" \"60\" \")\""), std::string::npos);
}

// Drawing twice gives the same page: the frame reads the spacings again and nothing else
// changes; the grey シングル配筋 draws the frame alone, and the frame's operations stand in the
// whole drawing in their order (its lines first, its texts after the layout's lines).
TEST_F(DrawingPageTest, TwiceTheSameAndGreyDrawsTheFrame) {
    open("normal_haunch_key");
    for (int chk1 : {0, 1}) EXPECT_EQ(drawing(chk1), drawing(chk1));
    const std::vector<std::string> frame = recordPage(Haikinzu, readPageInput(app));
    EXPECT_EQ(drawing(2), frame);
    const std::vector<std::string> dbl = drawing(0);
    ASSERT_GT(dbl.size(), frame.size());
    auto at = dbl.begin();
    for (const std::string& op : frame) {
        if (op.rfind("Ground ", 0) == 0) continue;
        at = std::find(at, dbl.end(), op);
        ASSERT_NE(at, dbl.end()) << op;
        ++at;
    }
    EXPECT_EQ(dbl.front(), frame.front());
    const auto firstText = [](const std::vector<std::string>& rec) {
        return std::find_if(rec.begin(), rec.end(), [](const std::string& l) { return l.rfind("Ground ", 0) == 0; });
    };
    EXPECT_EQ(std::count_if(dbl.begin(), firstText(dbl), [](const std::string& l) { return l.rfind("Print ", 0) == 0; }),
              std::count_if(frame.begin(), firstText(frame), [](const std::string& l) { return l.rfind("Print ", 0) == 0; }));
}

// Nothing of the drawing, labels and key included, reaches below the footer: the tall wall is
// drawn larger than its base's scale, the wall that just fits at it exactly.
TEST_F(DrawingPageTest, TheDrawingEndsAboveTheFooter) {
    struct Case {
        const char* file;
        bool scaled;
    };
    for (const Case& c : {Case{"normal_tall_wall", true}, Case{"normal_just_fits", false},
                          Case{"normal_haunch_key", false}}) {
        SCOPED_TRACE(c.file);
        open(c.file);
        for (int chk1 : {0, 1}) {
            const std::vector<double> ys = ysOf(drawing(chk1));
            ASSERT_FALSE(ys.empty());
            EXPECT_LT(*std::max_element(ys.begin(), ys.end()), kFooterY);
            EXPECT_EQ(app.vars().Zu_Scale != drawingScale(app.vars()), c.scaled) << Format(app.vars().Zu_Scale, "0.000000");
        }
    }
}

// A taller wall with a deep key: the key's label, below the base lines, sets the scale.
TEST(DrawingScale, TheKeyAndItsLabelFitToo) {
    DesignVariables v;
    v.H = 3.0;
    v.H_Haimendo = 2.65;
    v.Teiban_T = 0.35;
    v.Tatekabe_BottomT = 0.3;
    v.B0 = 0.3;
    v.B_Kakato = 1.0;
    v.B = 1.6;
    v.H0 = 1.5;
    v.B1 = 0.5;
    v.D_Tokki = 0.3;
    const std::optional<Single> s = fittedScale(v, 220);
    ASSERT_TRUE(s.has_value());
    EXPECT_GT(*s, 0.28);
    EXPECT_LT(lowestBelowBase(v, *s, 220), kFooterY);
    // The smallest such scale in single precision.
    EXPECT_GE(lowestBelowBase(v, std::nextafter(s->f(), 0.0f), 220), kFooterY);
    // The key's label leader is what reaches lowest at that scale.
    const double yk = ((3.0 + 1.5 - 0.06) + (3.0 - 0.06)) / 2;
    const Figure fig{static_cast<double>(*s), 4000, 3500};
    EXPECT_GT(fig.Y(yk) + 1250, fig.Y(3.0) + 500 + 2500);
}

// The scale by the base width: 0.28 up to 1.6 m (equality included), 0.22 × the width above.
TEST(DrawingScale, ByTheBaseWidth) {
    struct Case {
        float bottom, toe, heel;
        float scale;
    };
    const float justAbove = std::nextafter(1.6f, 2.0f);
    for (const Case& c : {Case{0.35f, 0.5f, 0.75f, 0.28f}, Case{1.6f, 0.0f, 0.0f, 0.28f},
                          Case{justAbove, 0.0f, 0.0f, static_cast<float>(double(justAbove) * 2.2 / 10)},
                          Case{0.35f, 0.5f, 1.6f, static_cast<float>(double(Single(0.35 + double(0.5f) + 1.6f)) * 2.2 / 10)},
                          Case{0.2f, 0.0f, 0.0f, 0.28f}}) {
        DesignVariables v;
        v.Tatekabe_BottomT = c.bottom;
        v.B0 = c.toe;
        v.B_Kakato = c.heel;
        EXPECT_EQ(drawingScale(v).f(), c.scale) << c.bottom << " " << c.toe << " " << c.heel;
    }
    EXPECT_LT(std::nextafter(1.6f, 2.0f) * 0.22f, 0.3521f);  // a base just over 1.6 m: 0.352, a smaller drawing
}

// The distribution literal by the list position of the governing list.
TEST(DrawingLabels, DistributionLiteral) {
    const std::pair<int, const char*> cases[] = {
        {-1, ""},         {0, "D10-300@"},  {1, "D10-300@"},  {2, "D13-300@"}, {7, "D13-300@"},
        {8, "D16-300@"},  {13, "D16-300@"}, {14, "D19-300@"}, {19, "D19-300@"}, {20, "D22-300@"},
        {21, ""},
    };
    for (const auto& [index, literal] : cases) EXPECT_EQ(distributionLiteral(index), literal) << index;
}

TEST(DrawingLabels, Texts) {
    auto text = [](const std::vector<std::string>& items) {
        std::string s;
        for (const std::string& i : items) s += i;
        return s;
    };
    EXPECT_EQ(text(haikinzu::mainLabel("D13", 250, 60)), "D13-250@(60)");
    EXPECT_EQ(text(haikinzu::mainLabel("D13,D16", 0, 70)), "D13,D16-0@(70)");
    EXPECT_EQ(text(haikinzu::mainLabel("", 125, 60)), "-125@(60)");
    EXPECT_EQ(text(haikinzu::distributionLabel(5, 60)), "D13-300@(60)");
    EXPECT_TRUE(haikinzu::distributionLabel(-1, 60).empty());
}

// A plain wall of heel, toe and haunch from the design variables alone, for the page steps
// drawn without a program.
DesignVariables plainWall() {
    DesignVariables v;
    v.SectionNo = "2";
    v.H = 3.1;
    v.H_Haimendo = 2.75;
    v.Teiban_T = 0.35;
    v.Kakato_EndT = 0.35;
    v.Tsumasaki_EndT = 0.35;
    v.Tatekabe_TopT = 0.2;
    v.Tatekabe_BottomT = 0.35;
    v.Tatekabe_BackBatter = 0.15;
    v.B0 = 0.5;
    v.B_Kakato = 1.6;
    v.B = 2.45;
    v.Hanchi_W = 0.3;
    v.Hanchi_H = 0.3;
    for (Single* k : {&v.Kaburi_A, &v.Kaburi_B, &v.Kaburi_C, &v.Kaburi_D, &v.Kaburi_E, &v.Kaburi_F, &v.Kaburi_G})
        *k = 60.0;
    v.Tekkin_Name_A = "D13";
    v.Tekkin_Name_B = "D16";
    v.Tekkin_Name_C = "D16";
    v.Tekkin_Name_E = "D13";
    return v;
}

SectionInput plainSection() {
    SectionInput in;
    for (Location loc : kAllLocations) {
        in.row(loc).ListIndex = 4;
        in.row(loc).DesignSpacing = "250";
    }
    return in;
}

// The frame, then the layout by シングル配筋, on one cursor.
std::optional<Fault> frameAndLayout(PrintCursor& out, const PageInput& in) {
    if (auto f = Haikinzu(out, in)) return f;
    return in.options.form7chk1 == 1 ? Haikinzu_S(out, in) : Haikinzu_D(out, in);
}

std::vector<std::string> drawn(DesignVariables& v, const SectionInput& s, int chk1, std::optional<Fault>* fault = nullptr) {
    PageOptions o;
    o.form7chk1 = chk1;
    const DanmemInput danmem;
    const PageInput in{v, o, danmem, s};
    return recordPage(frameAndLayout, in, fault);
}

// The same drawing's recording as one text, its figure and its lines of the wall marked.
std::string drawnMarked(DesignVariables& v, const SectionInput& s, int chk1) {
    PageOptions o;
    o.form7chk1 = chk1;
    const DanmemInput danmem;
    const PageInput in{v, o, danmem, s};
    RecordingSurface surface;
    surface.markWallLines(true);
    PrintCursor out(surface, 11.0);
    EXPECT_FALSE(frameAndLayout(out, in).has_value());
    out.closeFigure();
    return joined(surface.lines());
}

bool printed(const std::vector<std::string>& rec, const std::string& text) {
    const std::vector<std::string> lines = printedLines(rec);
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The stem's front face carries "(40)"; the single layout's haunch label is the stem's
// designation at 300 with a cover of 60, "-300@(60)" alone when A and B have none.
TEST(DrawingLabels, StemFrontAndHaunch) {
    DesignVariables v = plainWall();
    const SectionInput s = plainSection();
    EXPECT_TRUE(printed(drawn(v, s, 0), "D13-300@(40)"));
    EXPECT_TRUE(printed(drawn(v, s, 1), "D13-300@(60)"));
    v.Tekkin_Name_A.clear();
    EXPECT_TRUE(printed(drawn(v, s, 1), "D16-300@(60)"));
    v.Tekkin_Name_B.clear();
    EXPECT_TRUE(printed(drawn(v, s, 1), "-300@(60)"));
}

// Designs whose texts meet where they are first put, in both layouts: every text ends clear of
// every other, the drawing is not refused, and what moved is a bar label whose leader follows
// it or a dimension value.
TEST(DrawingTexts, CrowdedDesignsKeepTheirTextsApart) {
    struct Case {
        const char* name;
        void (*set)(DesignVariables&, SectionInput&);
    };
    // Zones at the heel (C and D) and at the toe (E and F) by different bars and spacings.
    auto zones = [](DesignVariables& v, SectionInput& s) {
        v.Tekkin_Name_D = "D19";
        v.Tekkin_Name_F = "D29";
        s.row(Location::D).DesignSpacing = "150";
        s.row(Location::F).DesignSpacing = "150";
    };
    const Case cases[] = {
        {"a wide toe with two zones",
         [](DesignVariables& v, SectionInput&) {
             v.B0 = 3.0;
             v.B = 4.95;
             v.Tekkin_Name_E = "D25,D29";
             v.Tekkin_Name_F = "D32";
         }},
        {"a short heel with two zones",
         [](DesignVariables& v, SectionInput&) {
             v.B_Kakato = 0.5;
             v.B = 1.35;
             v.Hanchi_W = 0.1;
             v.Hanchi_H = 0.1;
             v.Tekkin_Name_D = "D25,D29";
         }},
        {"a narrow base",
         [](DesignVariables& v, SectionInput&) {
             v.Tatekabe_TopT = 0.2;
             v.Tatekabe_BottomT = 0.2;
             v.Tatekabe_BackBatter = 0.0;
             v.B0 = 0.1;
             v.B_Kakato = 0.2;
             v.B = 0.5;
             v.Hanchi_W = 0.0;
             v.Hanchi_H = 0.0;
         }},
        {"a thick heel end on a thin slab",
         [](DesignVariables& v, SectionInput&) {
             v.Teiban_T = 0.3;
             v.Kakato_EndT = 1.2;
             v.H_Haimendo = 2.8;
         }},
        {"a tall wall without a toe: the stem's front label meets the heights",
         [](DesignVariables& v, SectionInput&) {
             v.H = 12.0;
             v.H_Haimendo = 11.2;
             v.Teiban_T = 0.8;
             v.Kakato_EndT = 0.8;
             v.Tatekabe_TopT = 0.4;
             v.Tatekabe_BottomT = 0.8;
             v.Tatekabe_BackBatter = 0.4;
             v.B0 = 0.0;
             v.B_Kakato = 5.0;
             v.B = 5.8;
         }},
        {"a low stem with a key under the toe, A and B apart",
         [](DesignVariables& v, SectionInput&) {
             v.H = 0.9;
             v.H_Haimendo = 0.55;
             v.H0 = 1.0;
             v.B1 = 0.1;
             v.D_Tokki = 0.3;
             v.Tekkin_Name_G = "D16";
         }},
    };
    for (const Case& c : cases) {
        for (bool withZones : {false, true}) {
            DesignVariables v = plainWall();
            SectionInput s = plainSection();
            if (withZones) zones(v, s);
            c.set(v, s);
            for (int chk1 : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + (withZones ? ", zones" : "") + ", シングル配筋 " + std::to_string(chk1));
                std::optional<Fault> fault;
                const std::vector<std::string> rec = drawn(v, s, chk1, &fault);
                EXPECT_FALSE(fault.has_value()) << fault->message;
                EXPECT_EQ(overlappingTexts(rec), "");
            }
        }
    }
}

// A label moved to another height takes its leader along: over a bar, the leg from Q stretches
// and the horizontal leg moves with the text; on the stem, whose leader leaves Q level, the
// leader turns 400 twips from Q. A label over a bar moves away from it without bound, towards it
// by half its first leg at most; a stem label both ways.
TEST(DrawingLabels, AMovedLabelTakesItsLeaderAlong) {
    using haikinzu::label;
    const double far = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        haikinzu::LabelRow row;
        double dy;
        std::vector<Point> leader;
        Point text;
        std::vector<haikinzu::Lift> ways;
    };
    const Case cases[] = {
        {"over the heel", label({1000, 5000}, {{0, -700}, {1550, -700}}, {50, -900}, {"D13-250@(60)"}), -120,
         {{1000, 5000}, {1000, 4180}, {2550, 4180}}, {1050, 3980}, {{-1, far}, {1, 350}}},
        {"under the base", label({1000, 5000}, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, {"D13-300@(60)"}), 60,
         {{1000, 5000}, {1000, 6060}, {-550, 6060}}, {-500, 5860}, {{1, far}, {-1, 500}}},
        {"the stem's back face", label({1000, 5000}, {{2000, 0}}, {500, -200}, {"D16-250@(60)"}), 60,
         {{1000, 5000}, {1400, 5060}, {3000, 5060}}, {1500, 4860}, {{-1, far}, {1, far}}},
        {"the stem's front face", label({3000, 5000}, {{-2000, 0}}, {-1950, -200}, {"D13-300@", "(40)"}), -240,
         {{3000, 5000}, {2600, 4760}, {1000, 4760}}, {1050, 4560}, {{-1, far}, {1, far}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const haikinzu::LabelRow moved = haikinzu::lifted(c.row, c.dy);
        ASSERT_EQ(moved.leader.size(), c.leader.size());
        for (std::size_t i = 0; i < c.leader.size(); ++i) {
            EXPECT_EQ(moved.leader[i].x, c.leader[i].x) << i;
            EXPECT_EQ(moved.leader[i].y, c.leader[i].y) << i;
        }
        EXPECT_EQ(moved.text.x, c.text.x);
        EXPECT_EQ(moved.text.y, c.text.y);
        EXPECT_EQ(moved.items, c.row.items);
        const std::vector<haikinzu::Lift> ways = haikinzu::liftWays(c.row);
        ASSERT_EQ(ways.size(), c.ways.size());
        for (std::size_t i = 0; i < ways.size(); ++i) {
            EXPECT_EQ(ways[i].direction, c.ways[i].direction) << i;
            EXPECT_EQ(ways[i].most, c.ways[i].most) << i;
        }
    }
}

// A bar label's leader legs and underline, moved with it, are its own lines: no place where one
// passes within kOwnLineClearance of another text is taken, even where every place that keeps
// them clear stands on a line of the wall; a later text keeps as far from them. The key's front
// label (a leg leaning 500 over 1,250) by another label's text that its leg would pass: moved
// down, the leg steepens past it; a line of the wall under every lower place of the text.
TEST(DrawingLabels, ALabelsOwnLinesKeepOffOtherTexts) {
    using haikinzu::label;
    const haikinzu::LabelRow row =
        label({5000, 8000}, {{-500, 1250}, {-2050, 1250}}, {-2000, 1050}, {"D16", "-", "250", "@", "(", "60", ")"});
    const PageBox other{4500, 8600, 4740, 8700};  // the leg from Q passes through it at its own place
    struct Case {
        const char* name;
        bool wallBelow;
    };
    for (const Case c : {Case{"free below", false}, Case{"a wall line under every lower place", true}}) {
        SCOPED_TRACE(c.name);
        TextRoom room({0, 0, 20000, 20000}, haikinzu::kTextGap);
        room.take(other);
        if (c.wallBelow) {
            const Segment wall{3500, 9300, 3500, 20000};
            room.addLines(std::span<const Segment>(&wall, 1));
        }
        RecordingSurface surface;
        PrintCursor out(surface, 11.0);
        haikinzu::LabelPlacer put(out, room);
        const haikinzu::LabelRow at = put.placed(row);
        EXPECT_FALSE(room.crowded());
        EXPECT_GT(at.text.y, row.text.y);  // moved down, away from its bar
        EXPECT_LE(at.text.y - row.text.y, haikinzu::kLabelReach);
        ASSERT_EQ(at.leader.size(), 3u);
        EXPECT_EQ(at.leader[0].x, 5000);
        EXPECT_EQ(at.leader[0].y, 8000);
        for (std::size_t i = 1; i < at.leader.size(); ++i) {
            const Segment leg{at.leader[i - 1].x, at.leader[i - 1].y, at.leader[i].x, at.leader[i].y};
            EXPECT_FALSE(crosses(leg, widened(other, kOwnLineClearance))) << i;
        }
        // A later text on its leg, or by its underline, finds no room there.
        const Point mid{(at.leader[0].x + at.leader[1].x) / 2, (at.leader[0].y + at.leader[1].y) / 2};
        EXPECT_FALSE(room.isFree({mid.x - 100, mid.y - 100, mid.x + 100, mid.y + 100}));
        EXPECT_FALSE(room.isFree({at.leader[2].x, at.leader[2].y + 10, at.leader[2].x + 300, at.leader[2].y + 200}));
    }
}

// A bar label's underline runs under its whole text and its leader meets it beyond the text:
// a text that would reach over the corner of its leader (a label naming two sizes on a leader
// turned back towards the toe, or one that leaves its bar obliquely) moves along the
// underline until it ends kLeaderClear before the corner, and the underline reaches
// kLeaderClear beyond the text's far end; a text that fits leaves its label as it is.
TEST(DrawingLabels, TheUnderlineRunsUnderTheWholeTextAndTheLeaderMeetsItBeyond) {
    using haikinzu::label;
    const std::vector<std::string> twoSizes = {"D10,D13", "-", "175", "@", "(", "60", ")"};  // 1,760 twips
    const std::vector<std::string> heelTwo = {"D16,D19", "-", "222", "@", "(", "50", ")"};
    const std::vector<std::string> oneSize = {"D13", "-", "250", "@", "(", "60", ")"};     // 1,320 twips
    const Point q{5000, 8000};
    struct Case {
        const char* name;
        haikinzu::LabelRow row;
        double textX;      // where the text stands
        double underline;  // where the underline ends
    };
    const Case cases[] = {
        // Turned back towards the toe: the text moves left of the corner, the underline with it.
        {"toe bottom, two sizes", label(q, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, twoSizes), 3190, 3140},
        {"toe top, two sizes", label(q, {{0, -700}, {-1550, -700}}, {-1450, -900}, twoSizes), 3190, 3140},
        {"key front, two sizes", label(q, {{-500, 1250}, {-2050, 1250}}, {-2000, 1050}, twoSizes), 2690, 2640},
        // Running on from the corner: the underline reaches past the text.
        {"heel top, two sizes", label(q, {{0, -700}, {1550, -700}}, {50, -900}, heelTwo), 5050, 6860},
        {"stem back, two sizes", label(q, {{2000, 0}}, {500, -200}, heelTwo), 5500, 7310},
        {"the double layout's haunch, 1,200 twips of underline",
         label(q, {{0, -900}, {1200, -900}}, {50, -1100}, {"D13-300@", "(", "60", ")"}), 5050, 6420},
        // Labels that fit stay as they are.
        {"toe bottom, one size", label(q, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, oneSize), 3500, 3450},
        {"toe top, one size", label(q, {{0, -700}, {-1550, -700}}, {-1450, -900}, oneSize), 3550, 3450},
        {"key front, one size", label(q, {{-500, 1250}, {-2050, 1250}}, {-2000, 1050}, oneSize), 3000, 2950},
        {"heel top, one size", label(q, {{0, -700}, {1550, -700}}, {50, -900}, oneSize), 5050, 6550},
        {"stem back, one size", label(q, {{2000, 0}}, {500, -200}, oneSize), 5500, 7000},
        {"stem front", label(q, {{-2000, 0}}, {-1950, -200}, {"D13-300@", "(40)"}), 3050, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const haikinzu::LabelRow r = haikinzu::underlined(c.row, 11.0);
        EXPECT_EQ(r.text.x, c.textX);
        EXPECT_EQ(r.text.y, c.row.text.y);
        EXPECT_EQ(r.items, c.row.items);
        // Only the underline's far end changes; Q and the corner stay.
        ASSERT_EQ(r.leader.size(), c.row.leader.size());
        for (std::size_t i = 0; i + 1 < r.leader.size(); ++i) {
            EXPECT_EQ(r.leader[i].x, c.row.leader[i].x) << i;
            EXPECT_EQ(r.leader[i].y, c.row.leader[i].y) << i;
        }
        EXPECT_EQ(r.leader.back().x, c.underline);
        EXPECT_EQ(r.leader.back().y, c.row.leader.back().y);
        // The text stands on the underline between its ends, kLeaderClear clear of the corner.
        const PageBox box = TextRoom::boxOf(r.text.x, r.text.y, r.items, 11.0);
        const double corner = r.leader[r.leader.size() - 2].x, end = r.leader.back().x;
        EXPECT_LE(std::min(corner, end), box.left);
        EXPECT_GE(std::max(corner, end), box.right);
        EXPECT_GE(std::min(std::fabs(box.left - corner), std::fabs(box.right - corner)), haikinzu::kLeaderClear);
    }
    // A zone mark and a label without items are left alone.
    const haikinzu::LabelRow mark = haikinzu::zoneMark(q, {0, 100});
    EXPECT_EQ(haikinzu::underlined(mark, 11.0).leader.back().y, 8100);
    const haikinzu::LabelRow bare = label(q, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, {});
    EXPECT_EQ(haikinzu::underlined(bare, 11.0).leader.back().x, 3450);
    EXPECT_EQ(haikinzu::underlined(bare, 11.0).text.x, 3500);
}

// The labels of a recording that marks its wall lines: each bar label's text and its leader,
// the underline 200 twips below the text's top that runs under it and the lines joined to it
// end to end that are no lines of the wall.
struct LabelOnPage {
    RecordedText text;
    std::vector<RecordedLine> leader;
};
std::vector<LabelOnPage> labelsOf(const RecordedPage& page) {
    auto meet = [](double x1, double y1, double x2, double y2) {
        return std::fabs(x1 - x2) < 0.01 && std::fabs(y1 - y2) < 0.01;
    };
    std::vector<LabelOnPage> out;
    for (const RecordedText& t : page.texts) {
        if (t.text.find('@') == std::string::npos) continue;
        LabelOnPage l{t, {}};
        const double y = t.box.top + 200;
        for (const RecordedLine& line : page.lines)
            if (!line.wall && std::fabs(line.s.y1 - y) < 0.01 && std::fabs(line.s.y2 - y) < 0.01 &&
                std::min(line.s.x1, line.s.x2) <= t.box.left + 0.01 && std::max(line.s.x1, line.s.x2) >= t.box.right - 0.01)
                l.leader.push_back(line);
        for (std::size_t i = 0; i < l.leader.size(); ++i)
            for (const RecordedLine& line : page.lines) {
                if (line.wall || line.at == l.leader[i].at) continue;
                if (std::any_of(l.leader.begin(), l.leader.end(), [&](const RecordedLine& x) { return x.at == line.at; }))
                    continue;
                const Segment& a = l.leader[i].s;
                const Segment& b = line.s;
                if (meet(a.x1, a.y1, b.x1, b.y1) || meet(a.x1, a.y1, b.x2, b.y2) || meet(a.x2, a.y2, b.x1, b.y1) ||
                    meet(a.x2, a.y2, b.x2, b.y2))
                    l.leader.push_back(line);
            }
        out.push_back(std::move(l));
    }
    return out;
}

// The twips of a line that the grounds drawn after it hide.
double hiddenOf(const RecordedLine& line, const RecordedPage& page) {
    std::vector<recording_checks::Span> covered;
    for (const RecordedGround& g : page.grounds) {
        if (g.at < line.at) continue;
        const recording_checks::Span c = recording_checks::within(line.s, widened(g.box, -0.01));
        if (c.t1 > c.t0) covered.push_back(c);
    }
    std::sort(covered.begin(), covered.end(), [](const auto& a, const auto& b) { return a.t0 < b.t0; });
    double hidden = 0, from = 0;
    for (const recording_checks::Span& c : covered) {
        if (c.t1 > from) hidden += c.t1 - std::max(from, c.t0);
        from = std::max(from, c.t1);
    }
    return hidden * std::hypot(line.s.x2 - line.s.x1, line.s.y2 - line.s.y1);
}

// Labels naming two sizes on every face that has a main label, in both layouts and with the
// toe's main bars on either face: each label's underline runs under its whole text, no line
// crosses a text (its own leader included), and the leaders of the two-size labels stay whole.
TEST(DrawingTexts, TwoSizeLabelsKeepTheirLeadersOffTheirTexts) {
    for (int chk1 : {0, 1}) {
        for (bool toeTop : {true, false}) {
            SCOPED_TRACE(std::string("シングル配筋 ") + std::to_string(chk1) + (toeTop ? ", toe top" : ", toe bottom"));
            DesignVariables v = plainWall();
            v.H0 = 0.4;
            v.B1 = 1.0;
            v.D_Tokki = 0.4;
            v.Tekkin_Name_A = "D16,D19";
            v.Tekkin_Name_B = "D16,D19";
            v.Tekkin_Name_C = "D16,D19";
            v.Tekkin_Name_D = "D16,D19";
            v.Tekkin_Name_E = "D10,D13";
            v.Tekkin_Name_F = "D10,D13";
            v.Tekkin_Name_G = "D10,D13";
            v.M1_E = toeTop ? 2 : 1;
            v.M2_E = 1.5;
            SectionInput s = plainSection();
            s.row(Location::A).DesignSpacing = "222";
            s.row(Location::B).DesignSpacing = "222";
            s.row(Location::E).DesignSpacing = "175";
            s.row(Location::F).DesignSpacing = "175";
            s.row(Location::G).DesignSpacing = "175";
            const std::string rec = drawnMarked(v, s, chk1);
            const RecordedPage page = recordedPages(rec).front();
            const std::vector<LabelOnPage> labels = labelsOf(page);
            int twoSizes = 0;
            for (const LabelOnPage& l : labels) {
                SCOPED_TRACE(l.text.text);
                EXPECT_GE(l.leader.size(), 1u) << "no underline under the whole text";
                if (l.text.text.find(',') == std::string::npos) continue;
                ++twoSizes;
                for (const RecordedLine& line : l.leader) EXPECT_LT(hiddenOf(line, page), 0.01) << line.text;
            }
            EXPECT_GE(twoSizes, 4);
            EXPECT_EQ(crossedFigureTexts(rec).crossed, std::vector<std::string>{});
            EXPECT_EQ(hiddenWallLines(rec), std::vector<std::string>{});
        }
    }
}

// Labels that stood on the heel's sloping top face, over the face's outline and its bar, move
// off them by the placer's heights (their leaders stretched) and keep their leaders whole.
TEST_F(DrawingPageTest, LabelsMoveOffTheHeelsSlopingTopFace) {
    open("normal_heel_side_beyond");
    struct Case {
        int chk1;
        const char* text;
        double top;  // the top of its text, moved
    };
    // In their order the stem's A label would stand on C's leader: the heel's labels take their
    // places first, D at its own, C up off the face and D's leader; then the stem's B label
    // moves down, below the face, and its A label up, off C's leader.
    const Case cases[] = {
        {0, "D19-150@(60)", 4451.7485}, {0, "D22-150@(60)", 3093.7939}, {0, "D25-150@(60)", 3341.1714},
        {1, "D19-150@(60)", 4485.717},  {1, "D22-150@(60)", 3093.7939}, {1, "D25-150@(60)", 3341.1714},
    };
    for (int chk1 : {0, 1}) {
        const std::string rec = joined(drawing(chk1, nullptr, true));
        const RecordedPage page = recordedPages(rec).front();
        // The heel's top face: the outline's line and the bar's that rise towards the heel end.
        std::vector<RecordedLine> face;
        for (const RecordedLine& l : page.lines)
            if (l.wall && l.s.x2 > l.s.x1 + 1000 && l.s.y2 < l.s.y1 - 500) face.push_back(l);
        ASSERT_EQ(face.size(), 2u) << "シングル配筋 " << chk1;
        EXPECT_EQ(hiddenWallLines(rec), std::vector<std::string>{});
        for (const Case& c : cases) {
            if (c.chk1 != chk1) continue;
            SCOPED_TRACE(std::string(c.text) + ", シングル配筋 " + std::to_string(chk1));
            const std::vector<LabelOnPage> labels = labelsOf(page);
            const auto l = std::find_if(labels.begin(), labels.end(), [&](const LabelOnPage& x) { return x.text.text == c.text; });
            ASSERT_NE(l, labels.end());
            EXPECT_FLOAT_EQ(l->text.box.top, c.top);
            // Off the face by the room's clearance.
            for (const RecordedLine& f : face) EXPECT_FALSE(crosses(f.s, widened(l->text.box, kWallLineClearance))) << f.text;
            // The leader from the bar to the underline, which the moved text takes along.
            EXPECT_GE(l->leader.size(), 2u);
        }
        // Every label keeps its leader whole: no ground of another text hides it.
        for (const LabelOnPage& l : labelsOf(page))
            for (const RecordedLine& line : l.leader) EXPECT_LT(hiddenOf(line, page), 0.01) << l.text.text << " " << line.text;
    }
}

// The haunch label stands by the stem's back face, which, battered, runs down through its text
// at every height near it: the label moves right off the face (and up where it must), near
// its bar, not to the free heights at the stem top; its underline goes with the text, and
// its leader still runs from the bar's middle to the underline, whole.
TEST(DrawingLabels, TheHaunchLabelClearsABatteredBackFaceToTheRight) {
    struct Case {
        const char* name;
        int chk1;                  // シングル配筋
        float topT, batter;        // the stem's top thickness and back batter
        float width, height;       // the haunch's
        float cover;               // the stem's
    };
    const Case cases[] = {
        {"double, a gentle batter", 0, 0.3F, 0.05F, 0.1F, 0.1F, 60},
        {"double, a steep batter", 0, 0.2F, 0.35F, 0.15F, 0.15F, 60},
        {"single, a gentle batter", 1, 0.3F, 0.05F, 0.05F, 0.1F, 100},
        {"single, a steep batter", 1, 0.2F, 0.2F, 0.05F, 0.3F, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignVariables v = plainWall();
        v.Tatekabe_TopT = c.topT;
        v.Tatekabe_BackBatter = c.batter;
        v.Tatekabe_BottomT = c.topT + c.batter;
        v.B = v.B0 + v.Tatekabe_BottomT + v.B_Kakato;
        v.Hanchi_W = c.width;
        v.Hanchi_H = c.height;
        v.Kaburi_A = c.cover;
        const std::string rec = drawnMarked(v, plainSection(), c.chk1);
        const RecordedPage page = recordedPages(rec).front();

        // Its own place: the text 50 right of the bar's middle Q, 200 above the underline's
        // level, 800 above the heel's middle.
        const haikinzu::Drawing d(v);
        const std::optional<Segment> bar = (c.chk1 == 0 ? haikinzu::doubleBars(d) : haikinzu::singleBars(d)).haunch;
        ASSERT_TRUE(bar.has_value());
        const Point q{(bar->x1 + bar->x2) / 2, (bar->y1 + bar->y2) / 2};
        const double level = d.fig.Y(d.yh) - 800.0;
        const Point own{q.x + 50, level - 200};
        const double xBT = double(v.B0) + v.Tatekabe_FrontBatter + v.Tatekabe_TopT;
        const double xB = double(v.B0) + v.Tatekabe_BottomT;
        const Point top = d.P(xBT, 0), foot = d.P(xB, d.yH - v.Hanchi_H);
        const Segment backFace{top.x, top.y, foot.x, foot.y};

        // The haunch label prints last.
        const RecordedText& text = page.texts.back();
        ASSERT_NE(text.text.find("-300@("), std::string::npos) << text.text;
        // There its text would stand on the back face.
        const PageBox ownBox = TextRoom::moved(text.box, {own.x - text.box.left, own.y - text.box.top});
        ASSERT_TRUE(crosses(backFace, widened(ownBox, kWallLineClearance)));
        // It stands near its place, clear of every line of the wall, right of the back face.
        EXPECT_LE(std::hypot(text.box.left - own.x, text.box.top - own.y), haikinzu::kLabelReach);
        for (const RecordedLine& l : page.lines) {
            if (l.wall) {
                EXPECT_FALSE(crosses(l.s, widened(text.box, kWallLineClearance))) << l.text;
            }
        }
        const double faceAtFoot =
            backFace.x1 + (backFace.x2 - backFace.x1) * (text.box.bottom - backFace.y1) / (backFace.y2 - backFace.y1);
        EXPECT_GT(text.box.left, faceAtFoot);
        // Its underline under the whole text, its leader from Q to it, every leg whole.
        const std::vector<LabelOnPage> labels = labelsOf(page);
        const auto l = std::find_if(labels.begin(), labels.end(), [&](const LabelOnPage& x) { return x.text.at == text.at; });
        ASSERT_NE(l, labels.end());
        ASSERT_EQ(l->leader.size(), 2u);
        const Segment& leg = l->leader[1].s;
        EXPECT_TRUE((std::fabs(leg.x1 - q.x) < 0.01 && std::fabs(leg.y1 - q.y) < 0.01) ||
                    (std::fabs(leg.x2 - q.x) < 0.01 && std::fabs(leg.y2 - q.y) < 0.01))
            << l->leader[1].text;
        for (const RecordedLine& line : l->leader) EXPECT_LT(hiddenOf(line, page), 0.01) << line.text;
    }
    // Sideways, the text and the leader after Q move by the whole offset: the underline goes
    // with the text, and the leg from Q leans over to its corner.
    const haikinzu::LabelRow row = haikinzu::label({5000, 8000}, {{0, -900}, {1200, -900}}, {50, -1100}, {"D13-300@(60)"});
    const haikinzu::LabelRow aside = haikinzu::lifted(row, Point{140, -60});
    ASSERT_EQ(aside.leader.size(), 3u);
    EXPECT_EQ(aside.leader[0].x, 5000);
    EXPECT_EQ(aside.leader[0].y, 8000);
    EXPECT_EQ(aside.leader[1].x, 5140);
    EXPECT_EQ(aside.leader[1].y, 7040);
    EXPECT_EQ(aside.leader[2].x, 6340);
    EXPECT_EQ(aside.leader[2].y, 7040);
    EXPECT_EQ(aside.text.x, 5190);
    EXPECT_EQ(aside.text.y, 6840);
}

// A dimension value wider than its dimension line, standing on it, stands beside the line,
// kTextGap clear of its end (the stem top's right of the line, the front batter's left of
// it), so that the line shows; a value that fits its line, or stands off it already, keeps its
// place.
TEST(DrawingTexts, AValueWiderThanItsDimensionLineStandsBesideIt) {
    struct Case {
        const char* name;
        float heel;    // a longer heel makes the drawing smaller
        float batter;  // the stem's front batter
        bool topBeside, batterBeside;
    };
    const Case cases[] = {
        {"a short heel: both fit", 1.0f, 0.25f, false, false},
        {"a long heel: the stem top's 200 over a short line", 5.0f, 0.5f, true, false},
        {"a long heel and a small batter over its line", 5.0f, 0.15f, true, true},
        {"a long heel and a batter of 50 beside its line already", 5.0f, 0.05f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignVariables v = plainWall();
        v.B_Kakato = c.heel;
        v.B = double(v.B0) + v.Tatekabe_BottomT + c.heel;
        v.Tatekabe_FrontBatter = c.batter;
        v.Tatekabe_TopT = 0.2;
        v.Tatekabe_BottomT = double(c.batter) + 0.2 + 0.15;
        const std::vector<std::string> rec = drawn(v, plainSection(), 0);
        const Figure fig{static_cast<double>(v.Zu_Scale), 4000, 3500};
        const double XF = fig.X(v.B0), XFT = fig.X(double(v.B0) + c.batter), XBT = fig.X(double(v.B0) + c.batter + 0.2);
        std::map<std::string, double> at;  // the x of each text at y 2300
        for (const std::string& l : rec) {
            double x, y;
            if (std::sscanf(l.c_str(), "Print (%lf, %lf)", &x, &y) == 2 && y == 2300) at[printedLines({l}).front()] = x;
        }
        const std::string batter = Format(Single(Single(c.batter) * 1000.0), "##,###");
        ASSERT_EQ(at.count("200"), 1u);
        ASSERT_EQ(at.count(batter), 1u);
        const double top = at["200"], front = at[batter];
        const double topWidth = textWidth("200", 11), batterWidth = textWidth(batter, 11);
        ASSERT_EQ(XBT - XFT > topWidth, !c.topBeside) << XBT - XFT;
        EXPECT_FLOAT_EQ(top, c.topBeside ? XBT + haikinzu::kTextGap : fig.X(double(v.B0) + c.batter + 0.1) - 150);
        EXPECT_FLOAT_EQ(front, c.batterBeside ? XF - haikinzu::kTextGap - batterWidth : XF - 300);
        // Beside, the value leaves its line whole.
        if (c.topBeside) {
            EXPECT_GT(top, XBT);
        }
        if (c.batterBeside) {
            EXPECT_LT(front + batterWidth, XF);
        }
    }
}

// A low wall whose heel end stands far above the slab at the stem, under a deep haunch: at
// the scale of its base the labels over the heel, stacked up to the top of the drawing's box,
// find no free height, nor at four fifths of its size: the drawing is drawn no smaller than
// that, and the labels that find no place by the rules still stand on no other text, within
// the drawing's box.
TEST(DrawingTexts, TheDrawingShrinksWhereItsTextsFindNoPlace) {
    DesignVariables v = plainWall();
    v.H = 0.35;
    v.H_Haimendo = 0.15;
    v.Teiban_T = 0.2;
    v.Kakato_EndT = 1.25;
    v.Tsumasaki_EndT = 0.2;
    v.Tatekabe_TopT = 0.2;
    v.Tatekabe_BottomT = 0.8;
    v.Tatekabe_BackBatter = 0.6;
    v.B0 = 0.15;
    v.B_Kakato = 0.55;
    v.B = 1.5;
    v.Hanchi_W = 0.5;
    v.Hanchi_H = 0.5;
    v.Tekkin_Name_A = "D22";
    v.Tekkin_Name_B = "D19";
    v.Tekkin_Name_C = "D13";
    v.Tekkin_Name_D = "D32";
    v.Tekkin_Name_E = "D25";
    v.Tekkin_Name_F = "D16";
    v.M1_E = 1;
    v.M2_E = 1;
    SectionInput s = plainSection();
    const char* spacings[] = {"150", "100", "100", "200", "200", "100", "150"};
    for (Location loc : kAllLocations) s.row(loc).DesignSpacing = spacings[indexOf(loc)];
    std::optional<Fault> fault;
    const std::vector<std::string> rec = drawn(v, s, 1, &fault);
    ASSERT_FALSE(fault.has_value()) << fault->message;
    EXPECT_EQ(overlappingTexts(rec), "");
    const Single base = *fittedScale(v, 220);
    EXPECT_EQ(base, Single(0.28));
    EXPECT_GE(v.Zu_Scale, base);
    EXPECT_LE(static_cast<double>(v.Zu_Scale), static_cast<double>(base) / 0.8 + 1e-6);
    // Every text stands below the cover note and above the footer.
    for (const PrintedText& t : printedTexts(rec)) {
        if (t.box.top <= 1500) continue;  // the head and the note
        EXPECT_GE(t.box.top, 1740) << t.text;
        EXPECT_LE(t.box.bottom, kFooterY) << t.text;
    }
}

// A zero divisor of the haunch bar ends the drawing with a fault; what was drawn stays, and
// nothing prints "inf" or "nan".
TEST(DrawingFaults, HaunchBarDivisors) {
    struct Case {
        const char* name;
        int chk1;
        void (*set)(DesignVariables&);
    };
    const Case cases[] = {
        {"double: Hanchi_H + Teiban_T = 0", 0, [](DesignVariables& v) { v.Hanchi_H = -0.35; }},
        {"double: H + Tachiagari_H = 0", 0, [](DesignVariables& v) { v.Tachiagari_H = -3.1; }},
        {"single: H + Tachiagari_H = 0", 1, [](DesignVariables& v) { v.Tachiagari_H = -3.1; }},
        {"double without a heel: the stem's back bar has no height", 0,
         [](DesignVariables& v) {
             v.B_Kakato = 0.0;
             v.Hanchi_W = 0.0;
             v.Hanchi_H = 0.0;
             v.H = 1.0;
             v.Tachiagari_H = -1.0;
             v.Kaburi_E = -40.0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignVariables v = plainWall();
        c.set(v);
        std::optional<Fault> fault;
        const std::vector<std::string> rec = drawn(v, plainSection(), c.chk1, &fault);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->cause, FaultCause::ZeroDivisor);
        EXPECT_FALSE(fault->message.empty());
        const std::string text = joined(rec);
        EXPECT_NE(text.find("略配筋図"), std::string::npos);
        // The bars before the fault are drawn (the haunch comes after the labels; the
        // slab-top bar after the stem's two bars), then the texts so far on their grounds.
        if (c.chk1 == 1 || v.B_Kakato != 0.0) {
            EXPECT_TRUE(printed(rec, "D16-250@(60)"));
        } else {
            const auto ground = std::find_if(rec.begin(), rec.end(), [](const std::string& l) { return l.rfind("Ground ", 0) == 0; });
            ASSERT_NE(ground, rec.begin());
            ASSERT_NE(ground, rec.end());
            EXPECT_EQ(std::prev(ground)->rfind("Line (", 0), 0u) << *std::prev(ground);
        }
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
}

// Sizes far beyond any wall are refused before the frame draws: no page point or value in
// millimetres leaves single precision.
TEST(DrawingFaults, SizesBeyondTheDrawing) {
    DesignVariables v = plainWall();
    v.B1 = 1e36;
    v.H0 = 0.4;
    v.D_Tokki = 0.4;
    std::optional<Fault> fault;
    const std::vector<std::string> rec = drawn(v, plainSection(), 0, &fault);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->cause, FaultCause::OutOfRange);
    EXPECT_TRUE(printedLines(rec).empty());
}

// Through "略配筋図": the window keeps what was drawn and the user is told once.
TEST_F(DrawingPageTest, AFaultIsToldOnceAndTheWindowKeepsTheDrawing) {
    open("normal_haunch_key");
    app.vars().Hanchi_H = -app.vars().Teiban_T;
    script().expectMsgBox({"ハンチ高と底版厚の和が 0 のため、ハンチの鉄筋を描けません。\nハンチ高、底版厚を見直してください。",
                           MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"},
                          MsgAnswer::OK);
    Form7& f = app.Form7();
    {
        Desktop::EventScope scope(app.desktop());
        f.chk1.setValue(0);
        f.cmd7.setEnabled(true);
        f.Show();
    }
    ui.activate(f);
    ui.click(f.cmd7);
    EXPECT_EQ(shownPages(), "Form24");
}

}  // namespace
}  // namespace didu::testing
