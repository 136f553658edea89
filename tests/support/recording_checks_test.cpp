// The check of lines through texts on small recordings. The text "12345" at (1000, 1000) at
// 9 pt has the box x 1000 to 1450, y 1000 to 1180, and the glyph band x 1022.5 to 1427.5,
// y 1027 to 1153.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_checks.h"

namespace didu::testing {
namespace {

TEST(RecordingChecks, LinesThroughTexts) {
    const std::string text = "FontSize 9\nPrint (1000, 1000) \"12345\"\n";
    const std::string cover = "Ground (1000, 1000)-(1450, 1180)\n";
    struct Case {
        const char* name;
        std::string recording;
        std::size_t faults;
    };
    const Case cases[] = {
        {"a line through the text", "Line (1200, 500)-(1200, 2000)\n" + text, 1},
        {"the same line under a later ground", "Line (1200, 500)-(1200, 2000)\n" + cover + text, 0},
        {"a ground before the line hides nothing of it", cover + "Line (1200, 500)-(1200, 2000)\n" + text, 1},
        {"a ground that covers part of the crossing: 96 twips still show",
         "Line (1200, 500)-(1200, 2000)\nGround (1000, 1000)-(1450, 1057)\n" + text, 1},
        {"a ground that leaves 16 twips of it", "Line (1200, 500)-(1200, 2000)\nGround (1000, 1000)-(1450, 1137)\n" + text,
         0},
        {"the text's own leader, ending in its box", "Line (1200, 1120)-(1200, 3000)\n" + text, 0},
        {"a line with an end 41 twips off the box", "Line (1200, 1221)-(1200, 500)\n" + text, 1},
        {"a line across the band's edge for less than 20 twips", "Line (1410, 1100)-(1600, 1100)\n" + text, 0},
        {"a line along the band's edge", "Line (500, 1152)-(2000, 1152)\n" + text, 1},
        {"a line above the band", "Line (500, 1020)-(2000, 1020)\n" + text, 0},
        {"a line of the page before", "Line (1200, 500)-(1200, 2000)\nNewPage\n" + text, 0},
        {"a ground after the text hides it", text + cover, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesThroughTexts(c.recording).size(), c.faults);
    }
}

// A ground meets its own text's box and no other: two texts at 9 pt sharing 30 twips of height
// ("AB" from y 1000 to 1180, "CD" from 1150), each on a ground that ends where the other begins.
TEST(RecordingChecks, GroundsOnOtherTexts) {
    const std::string texts = "FontSize 9\nPrint (1000, 1000) \"AB\"\nPrint (1050, 1150) \"CD\"\n";
    struct Case {
        const char* name;
        std::string grounds;
        std::size_t faults;
    };
    const Case cases[] = {
        {"each ground clear of the other text", "Ground (1000, 1000)-(1180, 1150)\nGround (1050, 1180)-(1230, 1330)\n", 0},
        {"the upper ground over the shared 30 twips", "Ground (1000, 1000)-(1180, 1180)\n", 1},
        {"a ground under no text", "Ground (3000, 3000)-(3100, 3100)\n", 1},
        {"a ground on the page after", "NewPage\nGround (1000, 1000)-(1180, 1150)\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(groundsOnOtherTexts(texts + c.grounds).size(), c.faults);
    }
}

// A line of the wall that a later ground covers is hidden by the length covered; an
// annotation line, an earlier ground or a ground beside the line hides nothing of it.
TEST(RecordingChecks, HiddenWallLines) {
    struct Case {
        const char* name;
        std::string recording;
        std::size_t faults;
    };
    const Case cases[] = {
        {"a wall line under a later ground", "Line (1200, 500)-(1200, 2000) wall\nGround (1000, 1000)-(1450, 1180)\n", 1},
        {"an annotation line under it", "Line (1200, 500)-(1200, 2000)\nGround (1000, 1000)-(1450, 1180)\n", 0},
        {"a ground before the wall line", "Ground (1000, 1000)-(1450, 1180)\nLine (1200, 500)-(1200, 2000) wall\n", 0},
        {"a ground that ends at the line", "Line (1450, 500)-(1450, 2000) wall\nGround (1000, 1000)-(1450, 1180)\n", 0},
        {"a sloped wall line through a corner",
         "Line (900, 900)-(1200, 1300) wall\nGround (1000, 1000)-(1450, 1180)\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hiddenWallLines(c.recording).size(), c.faults);
    }
}

// Two values of a figure on one line keep a half-width blank of the smaller size apart: "115"
// at 9 pt from x 1000 ends at 1270, so the next starts at 1360 or later.
TEST(RecordingChecks, ValuesTooClose) {
    const std::string first = "Figure\nFontSize 9\nPrint (1000, 1000) \"115\"\n";
    struct Case {
        const char* name;
        std::string rest;
        std::size_t faults;
    };
    const Case cases[] = {
        {"23 twips apart", "Print (1293, 1000) \"115\"\nEndFigure\n", 1},
        {"a blank apart", "Print (1360, 1000) \"1,150\"\nEndFigure\n", 0},
        {"a value beside a word", "Print (1293, 1000) \"kN\"\nEndFigure\n", 0},
        {"stacked, sharing 30 twips of height", "Print (1293, 1150) \"115\"\nEndFigure\n", 0},
        {"in another figure", "EndFigure\nFigure\nPrint (1293, 1000) \"115\"\nEndFigure\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(valuesTooClose(first + c.rest).size(), c.faults);
    }
    // Counted with their own leaders, texts crossed by a line: each text once.
    const CrossedTexts crossed = crossedFigureTexts(
        "Figure\nLine (1100, 1120)-(1100, 3000)\nLine (1150, 500)-(1150, 3000)\nFontSize 9\n"
        "Print (1000, 1000) \"115\"\nPrint (3000, 1000) \"7\"\nEndFigure\n");
    EXPECT_EQ(crossed.texts, 2u);
    EXPECT_EQ(crossed.crossed.size(), 1u);
}

// Texts of one figure that touch: a half-width blank between two values (90 twips at 9 pt), a
// quarter-width one otherwise (45), a tenth of a line above and below (18); "1,500" at 9 pt
// from (1000, 1000) spans x 1000 to 1450, y 1000 to 1180. The old places of the figures gave
// each of the first kinds ("100" on "1,500", "②" glued to a value, "V1" on "V6").
TEST(RecordingChecks, TouchingTexts) {
    const std::string first = "Figure\nFontSize 9\nPrint (1000, 1000) \"1,500\"\n";
    struct Case {
        const char* name;
        std::string rest;
        std::size_t faults;
    };
    const Case cases[] = {
        {"a value 89 twips beside it", "Print (1539, 1000) \"100\"\nEndFigure\n", 1},
        {"a value a blank beside it", "Print (1540, 1000) \"100\"\nEndFigure\n", 0},
        {"an area number 44 twips beside it", "Print (1494, 1000) \"②\"\nEndFigure\n", 1},
        {"an area number 45 twips beside it", "Print (1495, 1000) \"②\"\nEndFigure\n", 0},
        {"a value sharing 30 twips of its height", "Print (1050, 1150) \"100\"\nEndFigure\n", 1},
        {"a value 17 twips below it", "Print (1050, 1197) \"100\"\nEndFigure\n", 1},
        {"a value 18 twips below it", "Print (1050, 1198) \"100\"\nEndFigure\n", 0},
        {"near at a corner", "Print (1480, 1190) \"V6\"\nEndFigure\n", 1},
        {"in another figure", "EndFigure\nFigure\nPrint (1050, 1150) \"100\"\nEndFigure\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(touchingTexts(first + c.rest).size(), c.faults);
    }
    // The front surcharge's caption with its value 50 right and 150 below, as printed.
    EXPECT_TRUE(touchingTexts("Figure\nFontSize 9\nPrint (1000, 1000) \"上載荷重 \"\n"
                              "Print (1050, 1150) \"10.0\" \"kN/m2\"\nEndFigure\n")
                    .empty());
}

// The area numbers: "⑦" names the soil over the toe (x 2850 to 3400, y 4700 to 5000), above
// the toe slab "③" (down to 5400). A number off its area needs a leader; a leader ends in its
// own area, runs through no other and crosses no line of the wall but on its own area's
// outline (a load's line, the front surcharge block's far end, is told apart); the number's
// glyphs meet no other area. "⑦" stood left of the toe end under the ground with its leader
// down through "③" over a thin layer of soil, and on the toe slab beside "③"; "⑥" stood over
// the hatched block with no leader.
TEST(RecordingChecks, AreaNumbersAndTheirLeaders) {
    const std::string figure =
        "Figure\nArea \"③\" (2850, 5000) (3400, 5000) (3400, 5400) (2850, 5400)\n"
        "Area \"⑦\" (2850, 4700) (3400, 4700) (3400, 5000) (2850, 5000)\n"
        "Line (2850, 5000)-(3400, 5000) wall\nLine (2850, 5000)-(2850, 5400) wall\nLine (2350, 5000)-(2350, 5400)\n"
        "FontSize 9\n";
    struct Case {
        const char* name;
        std::string number;
        std::size_t off, astray, loads, onOther;
    };
    const Case cases[] = {
        {"on its area", "Print (3000, 4760) \"⑦\"\n", 0, 0, 0, 0},
        {"off it with no leader", "Print (2500, 4760) \"⑦\"\n", 1, 0, 0, 0},
        {"beside it, its leader level into it", "Print (2500, 4760) \"⑦\"\nOwn (2700, 4850)-(3100, 4850)\n", 0, 0, 0, 0},
        {"a leader short of it", "Print (2500, 4760) \"⑦\"\nOwn (2700, 4850)-(2800, 4850)\n", 0, 1, 0, 0},
        // Through "③", across the toe end off "⑦"'s outline; the toe top it crosses is its own.
        {"a leader up through the toe", "Print (2500, 5100) \"⑦\"\nOwn (2700, 5190)-(3100, 4850)\n", 0, 2, 0, 0},
        {"a leader across a dimension line", "Print (2000, 4760) \"⑦\"\nOwn (2200, 4850)-(3100, 4850)\n", 0, 0, 0, 0},
        {"a leader across a dimension line that reaches up to it: untidy, not astray",
         "Line (2350, 4700)-(2350, 5000)\nPrint (2000, 4760) \"⑦\"\nOwn (2200, 4850)-(3100, 4850)\n", 0, 0, 0, 0},
        {"a leader across the front surcharge block's far end: a load's line",
         "Line (2350, 4700)-(2350, 5000) wall\nPrint (2000, 4760) \"⑦\"\nOwn (2200, 4850)-(3100, 4850)\n", 0, 0, 1, 0},
        {"on the toe slab, its leader up into the soil",
         "Print (3000, 5100) \"⑦\"\nOwn (3090, 5080)-(3090, 4850)\n", 0, 1, 0, 1},
        {"straddling the slab's top", "Print (3000, 4900) \"⑦\"\n", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string recording = figure + c.number + "EndFigure\n";
        EXPECT_EQ(areaNumbersOffTheirArea(recording).size(), c.off);
        EXPECT_EQ(leadersAstray(recording).size(), c.astray);
        EXPECT_EQ(leadersAcrossLoads(recording).size(), c.loads);
        EXPECT_EQ(areaNumbersOnOtherAreas(recording).size(), c.onOther);
    }
    // "④"'s leader may run through the fill around the haunch.
    EXPECT_TRUE(leadersAstray("Figure\nArea \"④\" (1000, 1000) (1000, 1300) (1300, 1300)\n"
                              "Area \"⑤\" (1000, 0) (2000, 0) (2000, 1300) (1300, 1300) (1000, 1000)\nFontSize 9\n"
                              "Print (1500, 800) \"④\"\nOwn (1480, 890)-(1100, 1200)\nEndFigure\n")
                    .empty());
    // "⑥" of a wall without a heel: its outline has no width; its number stands by it.
    const std::string flat = "Figure\nArea \"⑥\" (3000, 2600) (3000, 2400) (3000, 2600)\nFontSize 9\n";
    EXPECT_TRUE(areaNumbersOffTheirArea(flat + "Print (3020, 2410) \"⑥\"\nEndFigure\n").empty());
    EXPECT_EQ(areaNumbersOffTheirArea(flat + "Print (3700, 2410) \"⑥\"\nEndFigure\n").size(), 1u);
}

// The load labels: the back surcharge's over the back of the wall (not wholly left of the
// stem's front face at x 3000), the fence's over its arrow. The back label stood over the front
// ground, and a fence label 420 twips above its arrow.
TEST(RecordingChecks, LoadLabelsByTheirLoads) {
    const std::string stem = "Figure\nArea \"①\" (3000, 2600) (3200, 2600) (3300, 6000) (2900, 6000)\nFontSize 9\n";
    struct Case {
        const char* name;
        std::string rest;
        std::size_t faults;
    };
    const Case cases[] = {
        {"the back label over the fill", "Print (3300, 2000) \"上載荷重 \" \"10.0\" \"kN/m2\"\n", 0},
        {"the back label over the stem top, straddling its front face",
         "Print (2000, 2000) \"上載荷重 \" \"10.0\" \"kN/m2\"\n", 0},
        {"the back label over the front ground", "Print (1000, 2000) \"上載荷重 \" \"10.0\" \"kN/m2\"\n", 1},
        {"the front caption is no back label", "Print (1000, 2000) \"上載荷重 \"\n", 0},
        {"the fence label 30 over its arrow",
         "Line (3100, 2600)-(3850, 2600) wall\nFontSize 11\nPrint (3300, 2350) \"フェンス荷重 1kN/m\"\n", 0},
        {"the fence label 450 over its arrow",
         "Line (3100, 2600)-(3850, 2600) wall\nFontSize 11\nPrint (3300, 1930) \"フェンス荷重 1kN/m\"\n", 1},
        {"the fence label 450 over its arrow with a leg from the arrow's end",
         "Line (3100, 2600)-(3850, 2600) wall\nFontSize 11\nPrint (3300, 1930) \"フェンス荷重 1kN/m\"\n"
         "Own (3850, 2600)-(3850, 2170)\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadLabelsAstray(stem + c.rest + "EndFigure\n").size(), c.faults);
    }
}

// The scales a figure says: below four fifths of its own size is a fault.
TEST(RecordingChecks, FigureScalesNoSmallerThanFourFifths) {
    const FigureScales f = figureScales("Scale 1.2 1.2\nNewPage\nScale 1.2 1.5\nNewPage\nScale 1 1.26\n");
    EXPECT_EQ(f.figures, 3u);
    ASSERT_EQ(f.small.size(), 1u);
    EXPECT_EQ(f.small[0].rfind("page 3", 0), 0u);
}

// A text's own lines keep 15 twips from every other text of its figure: an underline 14 twips
// above the label below it reads as framing it. A line of the wall and its loads through a
// text's glyphs strikes it; an annotation line does not.
TEST(RecordingChecks, OwnLinesAndWallLinesThroughTexts) {
    const std::string label = "Figure\nFontSize 11\nPrint (1000, 1000) \"D13-250\"\nOwn (950, 1200)-(1900, 1200)\n";
    struct Case {
        const char* name;
        std::string rest;
        std::size_t own, struck;
    };
    const Case cases[] = {
        {"a label 14 twips under the underline", "Print (1000, 1214) \"D16-300\"\nEndFigure\n", 1, 0},
        {"a label 15 twips under it", "Print (1000, 1215) \"D16-300\"\nEndFigure\n", 0, 0},
        {"a wall line through the label", "Line (1200, 500)-(1200, 2000) wall\nEndFigure\n", 0, 1},
        {"an annotation line through it", "Line (1200, 500)-(1200, 2000)\nEndFigure\n", 0, 0},
        {"a wall line along its top, over no glyph", "Line (500, 1010)-(2000, 1010) wall\nEndFigure\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ownLinesOnTexts(label + c.rest).size(), c.own);
        EXPECT_EQ(textsStruck(label + c.rest).size(), c.struck);
    }
}

}  // namespace
}  // namespace didu::testing
