// The print cursor over the recording surface: the operations as the report pages use them,
// each case a short script of operations and the recording it must give. 11 pt lines are
// 220 twips high, 9 pt lines 180, a half-width character advances half an em.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/metrics.h"
#include "pages/print_cursor.h"
#include "pages/recording_surface.h"
#include "report/output/target_surfaces.h"

namespace didu::testing {
namespace {

// One case is a script run on a new cursor at 11 pt, with the text it must leave on the surface
// and the position where it must end. The recording is compared entry by entry, so the order of
// operations counts as much as their values.
struct SurfaceCase {
    const char* name;
    std::function<void(PrintCursor&)> ops;
    // One string for each recorded operation. The entries equal to "Beep" also give the number of
    // times the beeper must sound, so a case with a beep needs no further field.
    std::vector<std::string> recording;
    // The end position shows what the recording cannot: where a following statement without a
    // CurrentX or CurrentY would start.
    double endX;
    double endY;
};

TEST(OutputSurface, OperationsAsThePagesUseThem) {
    const std::vector<SurfaceCase> cases = {
        {"an empty print statement at (3000, 5000) draws nothing and goes one line down to x 0",
         [](PrintCursor& c) {
             c.setCurrentX(3000);
             c.setCurrentY(5000);
             // The statement has no items but still takes the height of a line: 5000 + 220 = 5220.
             c.Print();
         },
         {"CurrentX 3000", "CurrentY 5000", "Print (3000, 5000)"}, 0, 5220},
        {"two items side by side without a gap, then x 0 one line lower",
         [](PrintCursor& c) {
             c.setCurrentX(1000);
             c.setCurrentY(2000);
             c.Print({"A", "B"});
         },
         {"CurrentX 1000", "CurrentY 2000", "Print (1000, 2000) \"A\" \"B\""}, 0, 2220},
        {"a line leaves the position at its end; an empty statement goes down from there",
         [](PrintCursor& c) {
             c.Line(100, 200, 300, 400);
             // The start is the line's second end, (300, 400), so the statement ends at y 400 +
             // 220 = 620.
             c.Print();
         },
         {"Line (100, 200)-(300, 400)", "Print (300, 400)"}, 0, 620},
        {"a print statement after a line starts at the line's end",
         [](PrintCursor& c) {
             c.Line(100, 200, 300, 400);
             c.Print({"x"});
         },
         {"Line (100, 200)-(300, 400)", "Print (300, 400) \"x\""}, 0, 620},
        {"CurrentY set right after a print statement: the text starts at x 0",
         [](PrintCursor& c) {
             c.setCurrentX(500);
             c.Print({"a"});
             // Only y is set here. The x of 500 was used up by the first statement, which went
             // back to x 0, so "b" stands at (0, 2000) and not under "a".
             c.setCurrentY(2000);
             c.Print({"b"});
         },
         {"CurrentX 500", "Print (500, 0) \"a\"", "CurrentY 2000", "Print (0, 2000) \"b\""}, 0, 2220},
        {"a 9 pt statement moves down one 9 pt line, the next after 11 pt one 11 pt line",
         [](PrintCursor& c) {
             c.setFontSize(9);
             c.Print({"9"});
             // The move down uses the size in force when a statement prints: 0 + 180 after the 9
             // pt one, then 180 + 220 = 400 after this one.
             c.setFontSize(11);
             c.Print({"11"});
         },
         {"FontSize 9", "Print (0, 0) \"9\"", "FontSize 11", "Print (0, 180) \"11\""}, 0, 400},
        {"a clear keeps size and colour; the position goes to (0, 0)",
         [](PrintCursor& c) {
             c.setFontSize(9);
             c.setForeColor(kLightMagenta);
             c.Print({"NG"});
             // That the size survives shows in the end position: the text after the clear moves
             // down 180, not 220. That the colour survives shows in the recording, which has no
             // second ForeColor.
             c.Cls();
             c.Print({"after"});
         },
         {"FontSize 9", "ForeColor magenta", "Print (0, 0) \"NG\"", "Clear", "Print (0, 0) \"after\""}, 0, 180},
        {"a new page puts the position at (0, 0); the end of the document follows",
         [](PrintCursor& c) {
             c.setCurrentY(15700);
             c.Print({"－ ", "1", " －"});
             // The footer's statement alone would leave y at 15700 + 220 = 15920; the new page
             // discards that, so the case ends at y 0.
             c.NewPage();
             c.EndDoc();
         },
         {"CurrentY 15700", "Print (0, 15700) \"－ \" \"1\" \" －\"", "NewPage", "EndDoc"}, 0, 0},
        {"full-width items advance one em, half-width ones half an em; fractions are kept",
         [](PrintCursor& c) {
             c.setFontSize(11.25);
             c.setCurrentX(5500);
             c.Print({"－ ", "1", " －"});
             // Starts at x 0 although the statement above began at 5500. Two lines of 11.25 pt are
             // 2 x 225 = 450 twips.
             c.Print({"ab", "c"});
         },
         {"FontSize 11.25", "CurrentX 5500", "Print (5500, 0) \"－ \" \"1\" \" －\"", "Print (0, 225) \"ab\" \"c\""}, 0,
         450},
        {"a beep is recorded where the page sounds it, between the NG line and black",
         [](PrintCursor& c) {
             c.setForeColor(kLightMagenta);
             c.setDrawStyle(LineStyle::Dot);
             c.Line(0, 0, 100, 0);
             // A beep goes two ways, to the surface as a recorded entry and to the beeper set on
             // the cursor. It leaves the position at the line's end, (100, 0).
             c.Beep();
             c.setForeColor(kBlack);
             c.setDrawStyle(LineStyle::Solid);
         },
         {"ForeColor magenta", "DrawStyle dotted", "Line (0, 0)-(100, 0)", "Beep", "ForeColor black", "DrawStyle solid"},
         100, 0},
        {"computed positions keep their single-precision value",
         [](PrintCursor& c) {
             // 1234.5678 has no exact single-precision value; the nearest one is written as
             // 1234.5677, and the text is placed there too.
             c.setCurrentX(1234.5678);
             c.setCurrentY(0.1);
             c.Print({"v"});
         },
         {"CurrentX 1234.5677", "CurrentY 0.1", "Print (1234.5677, 0.1) \"v\""}, 0, 220.1},
        // Figures: the texts wait for the figure's end, then stand on grounds after its lines.
        {"a figure's text prints after every line of the figure, on a ground without its blanks",
         [](PrintCursor& c) {
             c.Print({"head"});
             // From here to closeFigure lines reach the surface at once, while a text is held back
             // with the size and position it was given.
             c.openFigure();
             c.Line(0, 1000, 2000, 1000);
             c.setFontSize(9);
             c.setCurrentX(500);
             c.setCurrentY(900);
             // Seven half-width characters at 9 pt take 7 x 90 = 630 twips, x 500 to 1130. The
             // blank at each end gives up 90, which leaves a ground from 590 to 1040.
             c.Print({" 2,", "800 "});
             // Drawn after the text but recorded before it. As the last operation of the script it
             // also sets the end position, (100, 2000); printing the held text does not move it.
             c.Line(100, 0, 100, 2000);
             c.closeFigure();
         },
         {"Print (0, 0) \"head\"", "Line (0, 1000)-(2000, 1000)", "Line (100, 0)-(100, 2000)",
          "Ground (590, 900)-(1040, 1080)", "FontSize 9", "CurrentX 500", "CurrentY 900",
          "Print (500, 900) \" 2,\" \"800 \""},
         100, 2000},
        {"two texts that share 30 twips of height: neither ground covers the other box; a text "
         "keeps its colour",
         [](PrintCursor& c) {
             c.openFigure();
             c.setFontSize(9);
             c.setForeColor(kLightMagenta);
             c.setCurrentX(1000);
             c.setCurrentY(1000);
             c.Print({"AB"});
             // Colour changes are recorded as they come, even in a figure, so the held text must
             // bring its own colour back: magenta is set again just before "AB" and black before
             // "CD".
             c.setForeColor(kBlack);
             c.setCurrentX(1050);
             c.setCurrentY(1150);
             // The boxes are y 1000 to 1180 and 1150 to 1330, and they overlap in x from 1050 to
             // 1180. The first ground therefore stops at 1150 and the second starts at 1180, and
             // the shared strip gets no ground.
             c.Print({"CD"});
             c.closeFigure();
         },
         {"ForeColor magenta", "ForeColor black", "Ground (1000, 1000)-(1180, 1150)", "Ground (1050, 1180)-(1230, 1330)",
          "FontSize 9", "CurrentX 1000", "CurrentY 1000", "ForeColor magenta", "Print (1000, 1000) \"AB\"",
          "CurrentX 1050", "CurrentY 1150", "ForeColor black", "Print (1050, 1150) \"CD\""},
         0, 1330},
        {"a label's ground keeps 15 twips from its own underline; another text's line breaks",
         [](PrintCursor& c) {
             c.openFigure();
             c.Line(0, 1200, 2000, 1200);
             // Names the line just drawn as the label's own. The label's box reaches from y 1000
             // to 1220, so its ground ends at 1200 - 15 = 1185 and the underline stays whole.
             c.ownLines({{0, 1200, 2000, 1200}});
             c.setCurrentX(500);
             c.setCurrentY(1000);
             c.Print({"D13"});
             c.setCurrentX(500);
             c.setCurrentY(1500);
             c.Print({"D13"});
             // Not named as an own line, so the second ground keeps its full height, 1500 to 1720,
             // and covers the line at 1600 even though the line is drawn after the text.
             c.Line(0, 1600, 2000, 1600);
             c.closeFigure();
         },
         {"Line (0, 1200)-(2000, 1200)", "Line (0, 1600)-(2000, 1600)", "Ground (500, 1000)-(830, 1185)",
          "Ground (500, 1500)-(830, 1720)", "CurrentX 500", "CurrentY 1000", "Print (500, 1000) \"D13\"",
          "CurrentX 500", "CurrentY 1500", "Print (500, 1500) \"D13\""},
         2000, 1600},
        {"a ground keeps 15 twips from a line of the wall through its text's box and breaks an "
         "annotation line; the kind ends with the figure",
         [](PrintCursor& c) {
             c.openFigure();
             c.setLineKind(PrintCursor::LineKind::Wall);
             // The line splits the text's box, x 500 to 830. Left of it 500 to 585 would remain,
             // right of it 615 to 830; the expected ground is the wider right part.
             c.Line(600, 0, 600, 2000);
             c.setLineKind(PrintCursor::LineKind::Annotation);
             c.Line(0, 1100, 2000, 1100);
             c.setCurrentX(500);
             c.setCurrentY(1000);
             c.Print({"D13"});
             // Set last so that the kind is Wall when the figure closes. If it lasted into the
             // next figure, the line at y 1050 would cut that ground, which is expected whole.
             c.setLineKind(PrintCursor::LineKind::Wall);
             c.closeFigure();
             c.Line(0, 0, 1, 1);
             c.openFigure();
             c.Line(0, 1050, 2000, 1050);
             c.setCurrentX(500);
             c.setCurrentY(1000);
             c.Print({"D13"});
             c.closeFigure();
         },
         // "D13" at 11 pt: x 500 to 830; the wall line at x 600 leaves the right side, from 615.
         {"Line (600, 0)-(600, 2000)", "Line (0, 1100)-(2000, 1100)", "Ground (615, 1000)-(830, 1220)",
          "CurrentX 500", "CurrentY 1000", "Print (500, 1000) \"D13\"", "Line (0, 0)-(1, 1)",
          "Line (0, 1050)-(2000, 1050)", "Ground (500, 1000)-(830, 1220)", "CurrentX 500", "CurrentY 1000",
          "Print (500, 1000) \"D13\""},
         0, 1220},
        {"a new page ends an open figure first; a text of blanks alone has no ground",
         [](PrintCursor& c) {
             c.openFigure();
             c.setCurrentX(100);
             c.setCurrentY(100);
             c.Print({"　"});
             c.Line(0, 0, 10, 10);
             // The figure is still open here. Its held text has to come out before NewPage is
             // recorded, or it would land on the wrong page.
             c.NewPage();
         },
         {"Line (0, 0)-(10, 10)", "CurrentX 100", "CurrentY 100", "Print (100, 100) \"　\"", "NewPage"}, 0, 0},
    };
    for (const SurfaceCase& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingSurface rec;
        // Surface and cursor are made anew for each case, so no size, colour or open figure
        // carries over into the next.
        PrintCursor c(rec, 11.0);
        int beeps = 0;
        c.setBeeper([&] { ++beeps; });
        k.ops(c);
        EXPECT_EQ(rec.lines(), k.recording);
        // Compared in single precision, as the cursor keeps it: an end such as 220.1 is not
        // exactly the double written in the table.
        EXPECT_FLOAT_EQ(static_cast<float>(c.CurrentX()), static_cast<float>(k.endX));
        EXPECT_FLOAT_EQ(static_cast<float>(c.CurrentY()), static_cast<float>(k.endY));
        EXPECT_EQ(beeps, static_cast<int>(std::count(k.recording.begin(), k.recording.end(), "Beep")));
    }
}

// The second item of "－ ", "1", " －" starts where the first ended: "－" one em and " "
// half an em at 11 pt.
TEST(OutputSurface, ItemsArePlacedByTheMetricModel) {
    // The recording shows only where a statement starts, so the spy keeps the placed items to
    // check the x of each. It still calls the base print, which leaves the recording as usual.
    struct Spy : RecordingSurface {
        std::vector<PlacedText> last;
        void print(float x, float y, const std::vector<PlacedText>& items) override {
            last = items;
            RecordingSurface::print(x, y, items);
        }
    } spy;
    PrintCursor c(spy, 11.0);
    c.setCurrentX(5500);
    c.Print({"－ ", "1", " －"});
    ASSERT_EQ(spy.last.size(), 3u);
    EXPECT_FLOAT_EQ(spy.last[0].x, 5500.0f);
    EXPECT_FLOAT_EQ(spy.last[1].x, 5500.0f + 220.0f + 110.0f);
    EXPECT_FLOAT_EQ(spy.last[2].x, 5500.0f + 330.0f + 110.0f);
    // Half-width katakana count as half an em like Latin letters, 100 twips at 10 pt, and the two
    // kanji as a full em of 200.
    EXPECT_DOUBLE_EQ(pages::textWidth("ｱｲ擁壁", 10.0), 100.0 + 100.0 + 200.0 + 200.0);
    EXPECT_DOUBLE_EQ(pages::lineHeight(11.25), 225.0);
}

// A page that stops half-way is put back to the size, colour and style it started with.
TEST(OutputSurface, RestoreSetsBackOnlyWhatChanged) {
    RecordingSurface rec;
    PrintCursor c(rec, 11.25);
    const PrintCursor::Style before = c.style();
    c.setFontSize(9);
    c.setForeColor(kLightMagenta);
    // Drops the entries of the two changes above, so that what follows holds only what restore
    // itself sends. The draw style was not changed and must not appear.
    rec.reset();
    c.restore(before);
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"FontSize 11.25", "ForeColor black"}));
    EXPECT_EQ(c.FontSize(), 11.25);
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// The page picture stretches positions by sheet / printable; the items of one statement stay
// together (text is not stretched) and a line's ends are both stretched.
TEST(OutputSurface, PagePictureStretchesPositionsNotText) {
    DrawingSurface picture;
    PictureSurface s(picture);
    // Sheet over printable is 12000 / 10000 = 1.2 across and 16000 / 16000 = 1 down, so only x
    // values move.
    s.setScale(12000, 16000, 10000, 16000);
    PrintCursor c(s, 11.0);
    c.setCurrentX(1000);
    c.setCurrentY(800);
    c.Print({"AB", "C"});
    c.Line(100, 200, 1000, 400);
    const auto& ops = picture.ops();
    // Each item becomes a text operation of its own and the line is the third; setting the
    // position adds none.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].text, "AB");
    EXPECT_EQ(ops[0].x1, 1200);
    EXPECT_EQ(ops[0].y1, 800);
    EXPECT_EQ(ops[1].text, "C");
    // Stretching the item's own position would give 1220 x 1.2 = 1464 and open a gap after "AB";
    // only the statement's start is stretched.
    EXPECT_EQ(ops[1].x1, 1200 + 220);  // two half-width characters at 11 pt
    EXPECT_EQ(ops[0].font.size, 11.0);
    EXPECT_EQ(ops[2].x1, 120);
    EXPECT_EQ(ops[2].x2, 1200);
    EXPECT_EQ(ops[2].y2, 400);
    // A ground stands under its text: its corner stretched as the text's position, its size
    // as the text's (330 twips: three half-width characters at 11 pt) not.
    s.ground(1000, 800, 1330, 1020);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Ground);
    EXPECT_EQ(ops[3].x1, 1200);
    EXPECT_EQ(ops[3].y1, 800);
    // 1000 x 1.2 + 330 = 1530. Stretching the right edge as a position would give 1596, wider than
    // the text it stands under.
    EXPECT_EQ(ops[3].x2, 1530);
    EXPECT_EQ(ops[3].y2, 1020);
}

}  // namespace
}  // namespace didu::testing
