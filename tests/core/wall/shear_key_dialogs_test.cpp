// The shear-key dialogs as drawn: texts, lines, guide labels, boxes, tab orders and the
// frame of each; the guide values; the room every caption needs.
#include <sstream>

#include "shear_key_fixture.h"
#include "ui/utf8.h"

namespace didu::testing {
namespace {

using KeyDialogsTest = ShearKeyTest;

struct Text {
    const char* caption;
    int x, y;
};

// Every label of the dialog as "caption@x,y" (a guide label by its name), in creation order.
std::string labels(const Form& f) {
    // Only controls that cast to Label are printed, so a text box, button or line added to the
    // form leaves this string as it is. A label created earlier or later than before does change
    // it, because the order of f.controls() is kept.
    std::ostringstream out;
    for (const Control* c : f.controls()) {
        if (const auto* l = dynamic_cast<const Label*>(c)) {
            // rfind with position 0 tests for a prefix: a label whose name starts with "lbl" is
            // printed by name, since its caption is empty until the guides are set and changes
            // with the base width.
            out << (l->name().rfind("lbl", 0) == 0 ? l->name() : l->Caption()) << "@" << l->Left() << "," << l->Top()
                << (l->Visible() ? "" : " hidden") << "\n";
        }
    }
    return out.str();
}

// Every static line as "x1,y1 x2,y2" with " w2" for a thick one, in creation order.
std::string lines(const Form& f) {
    std::ostringstream out;
    for (const Control* c : f.controls()) {
        if (const auto* l = dynamic_cast<const LineControl*>(c)) {
            // Only a border width of exactly 2 is marked, so lines of other widths all read the
            // same here.
            out << l->X1() << "," << l->Y1() << " " << l->X2() << "," << l->Y2() << (l->BorderWidth() == 2 ? " w2" : "")
                << "\n";
        }
    }
    return out.str();
}

std::string tabOrder(const Form& f) {
    std::string s;
    // Each name is followed by a space, the last one too, so the expected strings must end in a
    // space.
    for (const Control* c : f.tabOrder()) s += c->name() + " ";
    return s;
}

// Width of a text in the dialog's 9 pt font: half-width characters 90 twips, others 180.
int textWidth(const std::string& text) {
    int w = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 0;
        // The decoder reports in n how many bytes the character took. Width is counted per
        // character, not per byte: "Ｈ0=" is 180 + 90 + 90 = 360 twips, "H0=" is 270.
        const char32_t cp = utf8::decodeFirst(std::string_view(text).substr(i), n);
        // The two ranges are printable ASCII and the half-width katakana forms.
        w += (cp >= 0x20 && cp <= 0x7E) || (cp >= 0xFF61 && cp <= 0xFF9F) ? 90 : 180;
        // A step of at least one byte keeps the loop from standing still when nothing could be
        // decoded.
        i += n == 0 ? 1 : n;
    }
    return w;
}

// Shown controls that overlap, a caption wider than its label, a control beyond the
// client area (4800 × 5640), a label crossed by a static line.
std::string layoutProblems(const Form& f) {
    std::ostringstream out;
    std::vector<const Control*> shown;
    // Lines are left out here because they may touch or cross one another by design; they are only
    // held against labels, further down.
    for (const Control* c : f.controls())
        if (c->isShown() && c->kind() != ControlKind::Line) shown.push_back(c);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Control* a = shown[i];
        // A control that ends exactly on the right or bottom edge still counts as inside.
        if (a->Left() + a->Width() > 4800 || a->Top() + a->Height() > 5640) out << a->name() << " outside\n";
        if (const auto* l = dynamic_cast<const Label*>(a); l && textWidth(l->Caption()) > l->Width())
            out << a->name() << " caption wider than the label\n";
        // Starting at i + 1 reports each pair once and never compares a control with itself.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Control* b = shown[j];
            // The comparisons are strict, so two controls that merely share an edge do not
            // overlap.
            if (a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
                a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height())
                out << a->name() << " overlaps " << b->name() << "\n";
        }
        // The line check below concerns labels alone; text boxes and buttons stop here.
        if (a->kind() != ControlKind::Label) continue;
        for (const Control* c : f.controls()) {
            const auto* l = dynamic_cast<const LineControl*>(c);
            if (!l) continue;
            // The line is sampled at 101 points, both ends included. The longest lines drawn run
            // 2040 twips, about 20 between samples, far less than one 90-twip character.
            // Multiplying before dividing by 100 keeps the integer steps from collapsing to 0.
            for (int k = 0; k <= 100; ++k) {
                const int x = l->X1() + (l->X2() - l->X1()) * k / 100, y = l->Y1() + (l->Y2() - l->Y1()) * k / 100;
                if (x > a->Left() && x < a->Left() + a->Width() && y > a->Top() && y < a->Top() + a->Height()) {
                    out << a->name() << " crossed by " << l->name() << "\n";
                    // One hit is enough: each label and line pair is reported once, however many
                    // samples fall inside.
                    break;
                }
            }
        }
    }
    return out.str();
}

TEST_F(KeyDialogsTest, Form19AsDrawn) {
    Desktop::EventScope scope(app.desktop());
    Form19& d = app.Form19();
    EXPECT_EQ(d.Caption(), "didu");
    EXPECT_TRUE(d.FixedBorder);
    EXPECT_FALSE(d.MinButton || d.MaxButton);
    EXPECT_TRUE(d.CenterScreen);
    EXPECT_EQ(d.Font, (FontInfo{"ＭＳ ゴシック", 9.0, false}));
    // The guide labels come first because they are created first. Full-width and half-width
    // letters are different characters, so "Ｈ0=" here and "H0=" in Form26 must not be
    // interchanged.
    EXPECT_EQ(labels(d),
              "lbl1@2280,4620\nlbl2@1020,600\nlbl3@1920,600\nlbl4@1020,1440\nlbl5@1920,1440\n"
              "突起の計算@180,60\n"
              "・突起の高さ(Ｈ0)：基礎底版 巾(B) の１０～１５％@360,360\n"
              "Ｈ0=@600,600\n～@1680,600\nｍ@2580,600\n"
              "・突起の幅(Ｄ)：高さと同程度@360,900\n"
              "・突起の位置(B1)：基礎底版の中央部１/３の範囲内@360,1200\n"
              "B1=@600,1440\n～@1680,1440\nｍ@2580,1440\n"
              "L@2280,1830\n45 ゜＋φB/2@1020,2520\n"
              "Ｈ0=@3420,2445\nｍ@4380,2445\nB1=@1260,2925\nｍ@2220,2925\nＤ=@2880,2925\nｍ@3780,2925\n"
              "L@2280,4290\nB=@1980,4620\nｍ@2880,4620\n");
    EXPECT_EQ(d.Label1.ForeColor(), rgb(0, 128, 0));
    EXPECT_EQ(lines(d),
              // the base underside with the key, and the base ends
              "1560,2400 2580,2400 w2\n2580,2400 2580,2700 w2\n2580,2700 2820,2700 w2\n2820,2700 2820,2400 w2\n"
              "2820,2400 3600,2400 w2\n1560,2160 1560,2400 w2\n3600,2160 3600,2400 w2\n"
              // the passive wedge, dimension L, the angle mark and its leader
              "2580,2700 2160,2400\n2160,2280 2160,2040\n2580,2280 2580,2040\n2160,2040 2580,2040\n"
              "2550,2460 2400,2580\n2490,2520 2460,2460\n2460,2460 2100,2580\n"
              // dimensions H0, B1 and D
              "3360,2400 3360,2700\n3360,2700 2940,2700\n1560,2820 1560,3180\n2580,2820 2580,3180\n"
              "2820,2820 2820,3180\n1560,3180 2820,3180\n"
              // the zero line, the zone ticks, dimension B
              "1560,3420 3600,3420\n2160,4140 2160,4500\n2580,4140 2580,4500\n"
              "1560,4860 1560,4140\n3600,4140 3600,4860\n1560,4860 3600,4860\n");
    // The boxes are reached in reverse, txt3 before txt1, unlike in Form26.
    EXPECT_EQ(tabOrder(d), "cmd2 cmd1 txt3 txt2 txt1 chk1 ");  // chk1 last, hidden
    EXPECT_FALSE(d.chk1.Visible());
    EXPECT_EQ(d.chk1.Value(), 0);
    EXPECT_EQ(d.chk1.Caption(), "支持地盤の粘着力 Ｃ を考慮する");
    EXPECT_EQ(layoutProblems(d), "");
}

TEST_F(KeyDialogsTest, Form26AsDrawn) {
    Desktop::EventScope scope(app.desktop());
    Form26& d = app.Form26();
    EXPECT_EQ(d.Caption(), "didu");
    EXPECT_TRUE(d.FixedBorder);
    EXPECT_FALSE(d.MinButton || d.MaxButton);
    EXPECT_FALSE(d.CenterScreen);  // the system's default place
    EXPECT_EQ(d.Font, (FontInfo{"ＭＳ ゴシック", 9.0, false}));
    EXPECT_EQ(labels(d),
              "lbl1@2280,4620\nlbl2@1020,600\nlbl3@1920,600\nlbl4@1020,1440\nlbl5@1920,1440\n"
              "突起の計算@180,60\n"
              "・突起の高さ(H0)：基礎底版巾(B)の１０～１５％@360,360\n"
              "H0=@600,600\n～@1680,600\nm@2580,600\n"
              "・突起の幅(Ｄ)：高さと同程度@360,900\n"
              "・突起の位置(B1)：基礎底版の中央部１/３の範囲内@360,1200\n"
              "L1=@600,1440\n～@1680,1440\nm@2580,1440\n"
              "H0=@3420,2475\nm@4380,2475\nL1=@1260,2925\nm@2220,2925\nD=@2880,2925\nm@3720,2925\n"
              "B=@1980,4620\nm@2880,4620\n");
    EXPECT_EQ(d.Label1.ForeColor(), rgb(0, 128, 0));
    // Unlike Form19, the base ends slope (1740,1740 to 1560,2400), there is no wedge, and a single
    // zone tick stands at 2580.
    EXPECT_EQ(lines(d),
              "1560,2400 2580,2400 w2\n2580,2400 2580,2700 w2\n2580,2700 2820,2700 w2\n2820,2700 2820,2400 w2\n"
              "2820,2400 3600,2400 w2\n1740,1740 1560,2400 w2\n3420,1740 3600,2400 w2\n"
              "3360,2400 3360,2700\n3360,2700 2940,2700\n1560,2820 1560,3180\n2580,2820 2580,3180\n"
              "2820,2820 2820,3180\n1560,3180 2820,3180\n"
              "1560,3420 3600,3420\n2580,4140 2580,4500\n"
              "1560,4860 1560,4140\n3600,4140 3600,4860\n1560,4860 3600,4860\n");
    EXPECT_EQ(tabOrder(d), "txt1 txt3 txt2 cmd1 cmd2 ");
    EXPECT_EQ(layoutProblems(d), "");
}

TEST_F(KeyDialogsTest, BoxesGuideLabelsAndButtons) {
    Desktop::EventScope scope(app.desktop());
    for (ShearKeyDialog* d : {static_cast<ShearKeyDialog*>(&app.Form19()), static_cast<ShearKeyDialog*>(&app.Form26())}) {
        SCOPED_TRACE(d->name());
        const bool building = d->name() == "Form19";
        EXPECT_EQ(d->txt1.Left(), 3780);
        // The box sits 45 twips above its "H0=" label in both dialogs: 2445 - 45 = 2400 and 2475 -
        // 45 = 2430.
        EXPECT_EQ(d->txt1.Top(), building ? 2400 : 2430);
        EXPECT_EQ(d->txt2.Left(), 1620);
        EXPECT_EQ(d->txt2.Top(), 2880);
        // Form26 writes a half-width "D=", 90 twips narrower, and has both the box and the unit
        // after it 60 further left, so the unit starts 600 after the box in each dialog.
        EXPECT_EQ(d->txt3.Left(), building ? 3180 : 3120);
        EXPECT_EQ(d->txt3.Top(), 2880);
        for (TextBox* b : {&d->txt1, &d->txt2, &d->txt3}) {
            EXPECT_EQ(b->Text(), "") << b->name();
            EXPECT_EQ(b->IMEMode(), ImeMode::Off) << b->name();
        }
        EXPECT_EQ(d->cmd1.Caption(), "計算");
        EXPECT_EQ(d->cmd2.Caption(), "キャンセル");
        EXPECT_EQ(d->CloseBoxButton, &d->cmd2);
        // lbl1 starts at 2280 and its unit at 2880 on the same row. A width of 555 ends at 2835;
        // the 615 of the other guide labels would reach 2895 and overlap the unit.
        EXPECT_EQ(d->lbl1.Width(), 555);
        for (Label* l : {&d->lbl1, &d->lbl2, &d->lbl3, &d->lbl4, &d->lbl5}) {
            EXPECT_EQ(l->Alignment(), TextAlign::Center) << l->name();
            // This holds only before setGuides is called, so the check must stay above the guide
            // values.
            EXPECT_EQ(l->Caption(), "") << l->name();
            if (l != &d->lbl1) {
                EXPECT_EQ(l->Width(), 615) << l->name();
            }
        }
        // The guide values of a base 4 m and 3 m wide.
        d->setGuides(4.0);
        // The order is B, 0.10 B, 0.15 B, B/3 and 2B/3, each with three decimals: for 4 m, 8/3 =
        // 2.6667 shows as 2.667.
        EXPECT_EQ(d->lbl1.Caption() + " " + d->lbl2.Caption() + " " + d->lbl3.Caption() + " " + d->lbl4.Caption() +
                      " " + d->lbl5.Caption(),
                  "4.000 0.400 0.600 1.333 2.667");
        // A second call on the same dialog shows that the new values replace the earlier ones.
        d->setGuides(3.0);
        EXPECT_EQ(d->lbl1.Caption() + " " + d->lbl2.Caption() + " " + d->lbl3.Caption() + " " + d->lbl4.Caption() +
                      " " + d->lbl5.Caption(),
                  "3.000 0.300 0.450 1.000 2.000");
    }
}

}  // namespace
}  // namespace didu::testing
