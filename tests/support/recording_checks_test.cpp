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

}  // namespace
}  // namespace didu::testing
