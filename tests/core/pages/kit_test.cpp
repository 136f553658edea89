// The report kit: the column rule of right-aligned numbers, the figure transform, the judged
// lines and the small drawing steps, as recorded operations.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "pages/kit.h"
#include "pages/recording_surface.h"

namespace didu::pages {
namespace {

// The x of a number cell from its rounded value: the self-weight table's area (5050 / 4950 /
// 4850), W (6900 / 6800 / 6700) and W·x (9400 / 9300 / 9200 / 9100) columns with values
// stored as singles and rounded to four places.
TEST(ReportKit, ColumnX) {
    struct Case {
        const char* name;
        double x0;
        Single stored;
        int steps;
        double x;
    };
    const Case cases[] = {
        {"A_2 9.99996 rounds to 10.0000", 5050, 9.99996, 3, 4950},
        {"area 9.9999", 5050, 9.9999, 3, 5050},
        {"W·x 99.99995 (a single below) rounds to 99.9999", 9400, 99.99995, 4, 9300},
        {"W·x 99.99996 rounds to 100.0000", 9400, 99.99996, 4, 9200},
        {"W·x 1000 or more", 9400, 1000.0, 4, 9100},
        {"W·x 123456", 9400, 123456.0, 4, 9100},
        {"W 100.0", 6900, 100.0, 3, 6700},
        {"W 1000: at most two steps", 6900, 1000.0, 3, 6700},
        {"W 10 exactly", 6900, 10.0, 3, 6800},
        {"negative: the first x", 6900, -12.3456, 3, 6900},
        {"negative beyond 1000: the first x", 9400, -5000.0, 4, 9400},
        {"zero", 6900, 0.0, 3, 6900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(columnX(c.x0, round4(c.stored), c.steps), c.x);
    }
}

// X(x) = x·1000/scale + x0 in double, rounded to single once: with the scale 0.6 stored as a
// single, X(1) is 4516.66650390625 (single steps would give 4516.66662597656).
TEST(ReportKit, FigureRoundsOnceToSingle) {
    const Single scale = 0.6;
    const Figure fig{scale, 2850, 2600};
    EXPECT_EQ(fig.X(1.0).f(), 4516.66650390625f);
    EXPECT_EQ(fig.X(0.35).f(), 3433.333251953125f);
    EXPECT_EQ(fig.X(0.0).f(), 2850.0f);
    EXPECT_EQ(fig.Y(2.45).f(), 6683.3330078125f);

    RecordingSurface rec;
    PrintCursor out(rec, 11.0);
    fig.line(out, 0.0, 0.0, 1.0, 2.45);
    const Segment segs[] = {{0.35, 0.0, 0.35, 1.0}};
    drawSegments(out, fig, segs);
    ASSERT_EQ(rec.lines().size(), 2u);
    EXPECT_EQ(rec.lines()[0], "Line (2850, 2600)-(" + singleText(4516.66650390625f) + ", " +
                                  singleText(6683.3330078125f) + ")");
    EXPECT_EQ(rec.lines()[1], "Line (" + singleText(3433.333251953125f) + ", 2600)-(" +
                                  singleText(3433.333251953125f) + ", " + singleText(fig.Y(1.0).f()) + ")");
}

TEST(ReportKit, PrintJudged) {
    RecordingSurface rec;
    PrintCursor out(rec, 11.0);
    printJudged(out, false, {{"  F = ", "1.499", " < 1.5"}, {"  ∴NG"}});
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"ForeColor magenta", "Print (0, 0) \"  F = \" \"1.499\" \" < 1.5\"",
                                                     "Print (0, 220) \"  ∴NG\"", "Beep", "ForeColor black"}));
    EXPECT_EQ(out.ForeColor(), kBlack);

    rec.reset();
    printJudged(out, true, {{"  F = 1.500 > 1.5  ∴ O.K"}});
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"Print (0, 440) \"  F = 1.500 > 1.5  ∴ O.K\""}));

    // Lines that place themselves.
    rec.reset();
    printJudged(out, false, [](PrintCursor& o) { at(o, 1000, 2000, "σ=", "12.0"); });
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"ForeColor magenta", "CurrentX 1000", "CurrentY 2000",
                                                     "Print (1000, 2000) \"σ=\" \"12.0\"", "Beep", "ForeColor black"}));
}

TEST(ReportKit, PlacingAndDrawing) {
    RecordingSurface rec;
    PrintCursor out(rec, 11.0);
    at(out, 500, 1000, std::string("A"), "=", std::string_view("1.0"));
    blank(out, 2);
    cellDash(out, 8500, 3600);
    cellDash(out, 3500, 3700, 500);
    drawChain(out, {{100, 200}, {150, 300}, {200, 100}});
    const Segment grid[] = {{0, 0, 1000, 0}, {0, 0, 0, 500}};
    drawSegments(out, grid);
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{
                               "CurrentX 500", "CurrentY 1000", "Print (500, 1000) \"A\" \"=\" \"1.0\"",
                               "Print (0, 1220)", "Print (0, 1440)",
                               "Line (8500, 3600)-(8800, 3600)", "Line (3500, 3700)-(4000, 3700)",
                               "Line (100, 200)-(150, 300)", "Line (150, 300)-(200, 100)",
                               "Line (0, 0)-(1000, 0)", "Line (0, 0)-(0, 500)"}));
    EXPECT_EQ(bars(3), "───");
    EXPECT_EQ(bars(0), "");
}

TEST(ReportKit, RouteWording) {
    const RouteWording building{Route::Building}, road{Route::Road}, none{Route::None};
    EXPECT_EQ(building("内部摩擦角", "せん断抵抗角"), "内部摩擦角");
    EXPECT_EQ(road("内部摩擦角", "せん断抵抗角"), "せん断抵抗角");
    EXPECT_EQ(none("内部摩擦角", "せん断抵抗角"), "");
    EXPECT_TRUE(building.chosen());
    EXPECT_FALSE(none.chosen());
}

// The box check measures what is drawn: both ends of a line, and a text over its advance and
// one line height by the metric model (a half-width character half an em, any other one em);
// a text that prints nothing takes no room.
TEST(ReportKit, DrawsWithin) {
    const PageBox box{0, 1000, 11906, 7000};
    auto within = [&](auto draw) { return drawsWithin(box, 11, draw); };
    EXPECT_TRUE(within([](PrintCursor& o) { o.Line(0, 1000, 11906, 7000); }));
    EXPECT_FALSE(within([](PrintCursor& o) { o.Line(100, 1200, 11906.5, 1200); }));
    EXPECT_FALSE(within([](PrintCursor& o) { o.Line(100, 999, 200, 1200); }));
    // 11 pt: "ＡＢ" is 440 twips wide, "AB" 220; 9 pt after the size is set: 360.
    EXPECT_TRUE(within([](PrintCursor& o) { at(o, 11466, 2000, "ＡＢ"); }));
    EXPECT_FALSE(within([](PrintCursor& o) { at(o, 11467, 2000, "ＡＢ"); }));
    EXPECT_TRUE(within([](PrintCursor& o) { at(o, 11686, 2000, "AB"); }));
    EXPECT_TRUE(within([](PrintCursor& o) {
        o.setFontSize(9);
        at(o, 11546, 2000, "ＡＢ");
    }));
    // The line height counts below the text's top: 220 twips at 11 pt.
    EXPECT_TRUE(within([](PrintCursor& o) { at(o, 100, 6780, "A"); }));
    EXPECT_FALSE(within([](PrintCursor& o) { at(o, 100, 6781, "A"); }));
    EXPECT_FALSE(within([](PrintCursor& o) { at(o, 100, 990, "A"); }));
    // Empty texts (a dimension of 0 prints as empty text) and blank lines take no room.
    EXPECT_TRUE(within([](PrintCursor& o) {
        at(o, 20000, -500, "");
        o.setCurrentY(-300);
        o.Print();
    }));
}

// The fitting rules find the boundary value exactly, keep a value that fits, and tell when
// nothing fits.
TEST(ReportKit, FittingScales) {
    int calls = 0;
    auto atLeast = [&](double limit) {
        return [&calls, limit](Single s) {
            ++calls;
            return static_cast<double>(s) >= limit;
        };
    };
    EXPECT_EQ(smallestFitting(1.0, atLeast(2.5)), Single(2.5));
    EXPECT_EQ(smallestFitting(0.3, atLeast(1234.5)), Single(1234.5));
    calls = 0;
    EXPECT_EQ(smallestFitting(3.0, atLeast(2.5)), Single(3.0));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(smallestFitting(1.0, [](Single) { return false; }), std::nullopt);
    // The smallest single at which an extent a + b·1000/s stays within a limit.
    const Single s = *smallestFitting(0.9, [](Single t) { return 2600.0 - 1.732 * 1000.0 / t.f() >= 1800.0; });
    EXPECT_GE(2600.0 - 1.732 * 1000.0 / s.f(), 1800.0);
    EXPECT_LT(2600.0 - 1.732 * 1000.0 / std::nextafter(s.f(), 0.0f), 1800.0);

    auto atMost = [](double limit) { return [limit](Single p) { return static_cast<double>(p) <= limit; }; };
    EXPECT_EQ(largestFitting(2.0, atMost(0.7)), Single(0.7));
    EXPECT_EQ(largestFitting(0.5, atMost(0.7)), Single(0.5));
    EXPECT_EQ(largestFitting(2.0, atMost(0.0)), Single(0.0));
    // Nothing fits, not even 0: the value stays.
    EXPECT_EQ(largestFitting(2.0, [](Single) { return false; }), Single(2.0));
}

// Texts kept apart: a text that meets none stays, one that would stand on an earlier text
// moves by the first step and direction that frees it within the bounds, and one that finds
// no place stays and marks the room crowded.
TEST(ReportKit, TextRoomPlacesLaterTextsClear) {
    TextRoom room({0, 0, 3000, 3000}, 20.0);
    // "1,500" at 9 pt: five half-width characters, 450 twips wide, 180 high.
    const PageBox first = TextRoom::boxOf(1000, 1000, "1,500", 9);
    EXPECT_EQ(first.right, 1450);
    EXPECT_EQ(first.bottom, 1180);
    EXPECT_EQ(room.place(first, {{0, 1}}, 50, 10).y, 0);
    // Standing on the first: the smallest step wins over the order of the directions. Right
    // frees it only from 300 on (x 1500 keeps the gap to 1450), down from 100 on (y 1200 keeps
    // it to 1180), so it moves down by 100.
    const PageBox near = TextRoom::boxOf(1200, 1100, "②", 9);
    const Point by = room.place(near, {{1, 0}, {0, 1}}, 50, 20);
    EXPECT_EQ(by.x, 0);
    EXPECT_EQ(by.y, 100);
    // Both free at the same step: the first direction given.
    const Point first2 = room.place(TextRoom::boxOf(1000, 1000, "1", 9), {{-1, 0}, {0, -1}}, 100, 3);
    EXPECT_EQ(first2.x, -200);
    EXPECT_EQ(first2.y, 0);
    // Clear of both: stays, and an empty text takes no room.
    EXPECT_EQ(room.place(TextRoom::boxOf(0, 0, "100", 9), {{0, 1}}, 50, 1).x, 0);
    EXPECT_TRUE(room.isFree(TextRoom::boxOf(1000, 1000, "", 9)));
    EXPECT_FALSE(room.crowded());
    // Only upwards, out of the bounds: no place by the rules, so the room is crowded; free of
    // its ways it takes the nearest place clear of the others, down by one step.
    const Point none = room.place(TextRoom::boxOf(1000, 1000, "470", 9), {{0, -1}}, 1200, 5);
    EXPECT_EQ(none.y, 1200);
    EXPECT_TRUE(room.crowded());
    EXPECT_EQ(textsFit(room), TextsFit::Eased);
}

// Where no place keeps the rules, a text breaks the fewest: first it goes up to twice its
// limit, its ways and blanks kept; then as far again any way, its blanks kept; then anywhere in
// the room, its own lines across other texts; only where nothing is free does it keep its own
// place, on another text.
TEST(ReportKit, CrowdedTextBreaksTheFewestRules) {
    const PageBox taken = TextRoom::boxOf(1000, 1000, "1,500", 9);  // 450 x 180
    const PageBox on = TextRoom::boxOf(1000, 1000, "②", 9);
    const PageBox room{0, 950, 3000, 3000};
    struct Case {
        const char* name;
        PageBox within;
        TextRoom::Placement request;
        Point expected;
        std::array<int, 5> eased;
        TextsFit fit;
    };
    const auto across = [](Point) { return std::optional<std::vector<Segment>>{{Segment{1200, 900, 1200, 1300}}}; };
    const Case cases[] = {
        // Right by 500 keeps the blank (x 1450 + 45), past its limit of 250 and within twice it.
        {"farther", room, {.box = on, .directions = {{1, 0}}, .step = 100, .maxSteps = 5, .limit = 250}, {500, 0},
         {1, 0, 0, 0, 0}, TextsFit::Eased},
        // Only up, out of the bounds even twice as far; down, any way: by 190 it would touch (no
        // tenth of a line apart), by 380 it keeps the blank.
        {"any way", room, {.box = on, .directions = {{0, -1}}, .step = 190, .maxSteps = 3, .limit = 400}, {0, 380},
         {0, 0, 1, 0, 0}, TextsFit::Eased},
        // Its leader runs through "1,500" wherever it stands: down by 200, the nearest place
        // keeping the blank, any way.
        {"anywhere", room,
         {.box = on, .directions = {{1, 0}}, .step = 100, .maxSteps = 1, .ownLines = across, .limit = 100}, {0, 200},
         {0, 0, 0, 1, 0}, TextsFit::Eased},
        // A room no larger than "1,500": nowhere free at all.
        {"on another", taken, {.box = on, .directions = {{1, 0}}, .step = 10, .maxSteps = 5}, {0, 0}, {0, 0, 0, 0, 1},
         TextsFit::OnText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRoom r(c.within, 20.0);
        r.take(taken);
        const TextRoom::Choice got = r.place(std::span<const TextRoom::Placement>(&c.request, 1));
        EXPECT_FALSE(got.kept);
        EXPECT_EQ(got.by.x, c.expected.x);
        EXPECT_EQ(got.by.y, c.expected.y);
        EXPECT_EQ(r.eased(), c.eased);
        EXPECT_EQ(textsFit(r), c.fit);
    }
}

// A text that leaves its place keeps off the annotation's lines it does not stand on there:
// "150" (the haunch height) on its own dimension line, pushed down by "430" over it, passes
// the extension line at 1200 of the dimension below rather than stand on it, and so reads as
// no other dimension's; at its own place it stays on its own line.
TEST(ReportKit, AMovedTextKeepsOffOthersLines) {
    const Segment own{1500, 800, 1500, 1600};     // its dimension line, across the value
    const Segment other{1300, 1200, 1900, 1200};  // the extension line of the dimension below
    const Segment marks[] = {own, other};
    const PageBox value = TextRoom::boxOf(1400, 1000, "150", 9);  // 270 x 180, y 1000-1180
    TextRoom alone({0, 0, 5000, 5000}, 20.0);
    alone.addMarks(marks);
    EXPECT_EQ(alone.place(value, {{0, 1}, {0, -1}}, 10, 40).y, 0);
    // Down by 50 clears "430" (y 850-1030) but stands on the line at 1200; by 200 its top
    // only meets it. Up, it would clear "430" only at 350.
    TextRoom pushed({0, 0, 5000, 5000}, 20.0);
    pushed.addMarks(marks);
    pushed.take(TextRoom::boxOf(1400, 850, "430", 9));
    const Point by = pushed.place({.box = value, .directions = {{0, 1}, {0, -1}}, .step = 10, .maxSteps = 40,
                                   .valuePoints = 9});
    EXPECT_EQ(by.y, 200);
    EXPECT_FALSE(pushed.crowded());
    // Held within 90 twips of its place (twice that when crowded), the room is crowded: down by
    // 50, on the other line, only once no place off it is found.
    TextRoom held({0, 0, 5000, 5000}, 20.0);
    held.addMarks(marks);
    held.take(TextRoom::boxOf(1400, 850, "430", 9));
    const TextRoom::Choice c = held.place(std::vector<TextRoom::Placement>{
        {.box = value, .directions = {{0, 1}}, .step = 10, .maxSteps = 40, .valuePoints = 9, .limit = 90}});
    EXPECT_FALSE(c.kept);
    EXPECT_EQ(c.by.y, 50);
    EXPECT_EQ(held.eased()[1], 1);
}

// The size a figure takes for its texts: its own where they keep the rules; else the first of
// 0.95, 0.9, 0.85 and 0.8 of it where they do; else the largest where none stands on another;
// never below four fifths.
TEST(ReportKit, FigureSizeForItsTexts) {
    static constexpr auto sized = [](double size) { return Single(1.0 / size); };
    struct Case {
        const char* name;
        std::function<TextsFit(Single)> at;
        Single expected;
    };
    const Case cases[] = {
        {"kept at its own size", [](Single) { return TextsFit::Kept; }, Single(1.0)},
        {"kept at 0.9", [](Single s) { return s.f() >= sized(0.9).f() ? TextsFit::Kept : TextsFit::Eased; }, sized(0.9)},
        {"eased at its own size before kept nowhere", [](Single) { return TextsFit::Eased; }, Single(1.0)},
        {"eased first at 0.85", [](Single s) { return s.f() >= sized(0.85).f() ? TextsFit::Eased : TextsFit::OnText; },
         sized(0.85)},
        {"unfit is never taken", [](Single s) { return s.f() >= sized(0.95).f() ? TextsFit::Unfit : TextsFit::OnText; },
         Single(1.0)},
        {"never below four fifths", [](Single s) { return s.f() >= 2.0f ? TextsFit::Eased : TextsFit::OnText; },
         Single(1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scaleForTexts(Single(1.0), c.at), c.expected);
    }
}

// A blank round every text: across, a quarter-width blank of the smaller size (45 twips at
// 9 pt), a half-width one between two values (90); one over the other, a tenth of the larger
// size's line (18 at 9 pt, 22 at 11 pt). The blanks that begin and end a text take no room; a
// text bound to an area moves only to where it still meets that area.
TEST(ReportKit, TextRoomKeepsABlankRoundEveryText) {
    // The front-surcharge word ends in a blank: its box is its four characters, 720 twips.
    const PageBox word = TextRoom::boxOf(1000, 1000, "上載荷重 ", 9);
    EXPECT_EQ(word.left, 1000);
    EXPECT_EQ(word.right, 1720);
    const PageBox led = TextRoom::boxOf(1000, 1000, std::vector<std::string>{" ", "　1"}, 9);
    EXPECT_EQ(led.left, 1270);
    EXPECT_EQ(led.right, 1360);
    EXPECT_EQ(TextRoom::boxOf(1000, 1000, " 　 ", 9).right, 1000);

    TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    room.take(word);
    struct Case {
        const char* name;
        PageBox box;
        bool free;
    };
    const Case cases[] = {
        {"beside it, 45 twips on", TextRoom::boxOf(1765, 1000, "1", 9), true},
        {"beside it, 44 twips on", TextRoom::boxOf(1764, 1000, "1", 9), false},
        {"the value on its line 800 right, past the word's blank", TextRoom::boxOf(1800, 1000, "10.0kN/m2", 9), true},
        {"below it, 18 twips down", TextRoom::boxOf(1000, 1198, "1", 9), true},
        {"below it, 17 twips down", TextRoom::boxOf(1000, 1197, "1", 9), false},
        {"an 11-pt text 21 twips down", TextRoom::boxOf(1000, 1201, "1", 11), false},
        {"an 11-pt text 22 twips down", TextRoom::boxOf(1000, 1202, "1", 11), true},
        {"the value 150 below, sharing 30 twips of height", TextRoom::boxOf(1050, 1150, "10.0kN/m2", 9), false},
        {"diagonally, near both ways", TextRoom::boxOf(1750, 1190, "1", 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(room.isFree(c.box), c.free);
    }

    // "②" on the word: down frees it at 200 twips (k = 20), as up does; down is given first.
    // Bound to an area that ends at y 1100, the box moved down would not meet it, so it moves up.
    const PageBox circled = TextRoom::boxOf(1200, 1000, "②", 9);
    const std::initializer_list<Point> within{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    TextRoom free = room;
    EXPECT_EQ(free.place(circled, within, 10, 100).y, 200);
    const Point up = room.place({.box = circled,
                                 .directions = within,
                                 .maxSteps = 100,
                                 .allowed = [circled](Point by) { return circled.top + by.y < 1100; }});
    EXPECT_EQ(up.x, 0);
    EXPECT_EQ(up.y, -200);
    EXPECT_FALSE(room.crowded());
}

// The lines of the wall: a text whose box, widened by 15 twips, a wall line passes through
// moves off it as off a text; it looks as far as it may go for a place off the lines before it
// stands on one; crowded only where no place keeps the blanks.
TEST(ReportKit, TextRoomKeepsTextsOffTheWallLines) {
    // "1,500" at 9 pt from (1000, 1000): x 1000 to 1450, y 1000 to 1180.
    const PageBox value = TextRoom::boxOf(1000, 1000, "1,500", 9);
    struct Case {
        const char* name;
        Segment line;
        Point by;
    };
    const Case cases[] = {
        {"a sloped outline through the box: right frees it from 160 on", {900, 1300, 1200, 900}, {160, 0}},
        {"a line 14 twips below the box is too near", {0, 1194, 3000, 1194}, {0, -10}},
        {"a line 15 twips below it is not", {0, 1195, 3000, 1195}, {0, 0}},
        {"a line that ends 16 twips left of the box", {0, 1100, 984, 1100}, {0, 0}},
        {"an end inside the box: up frees it at 100, before right at 220", {1200, 1100, 1200, 3000}, {0, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
        room.addLines(std::span<const Segment>(&c.line, 1));
        const Point by = room.place(value, {{1, 0}, {0, -1}}, 10, 100);
        EXPECT_EQ(by.x, c.by.x);
        EXPECT_EQ(by.y, c.by.y);
        EXPECT_FALSE(room.crowded());
    }
    // On a line that runs the room's width, moving right: every place lies on it, so it takes
    // the nearest that keeps the blank from the text before it (45 from "7", x 1090: 140), and
    // the room is not crowded.
    TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    const Segment across{0, 1100, 5000, 1100};
    room.addLines(std::span<const Segment>(&across, 1));
    room.take(TextRoom::boxOf(1000, 1000, "7", 9));
    EXPECT_EQ(room.place(value, {{1, 0}}, 10, 20).x, 140);
    EXPECT_FALSE(room.crowded());
    // Where nothing keeps the blank, it stays and the room is crowded.
    EXPECT_EQ(room.place(value, {{1, 0}}, 10, 5).x, 0);
    EXPECT_TRUE(room.crowded());

    // A line through the value that runs the room's height: right frees it from 420 on, 42
    // steps. Within 30 steps it stays on the line; given 60 steps, it moves off it.
    const Segment post{1400, 0, 1400, 5000};
    TextRoom far({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    far.addLines(std::span<const Segment>(&post, 1));
    EXPECT_EQ(far.place(value, {{1, 0}}, 10, 30).x, 0);
    TextRoom::Placement farther{.box = TextRoom::moved(value, {0, 1000}), .directions = {{1, 0}}, .maxSteps = 30};
    farther.fartherSteps = 60;
    EXPECT_EQ(far.place(farther).x, 420);
    // No farther than its limit: 400 twips keep it on the line.
    EXPECT_EQ(far.place({.box = TextRoom::moved(value, {0, 2000}), .directions = {{1, 0}}, .maxSteps = 100, .limit = 400})
                  .x,
              0);
    EXPECT_FALSE(far.crowded());

    // A condition of the text's own is a cost, not a bar: kept from moving less than 500, it
    // moves 500; where nothing off the lines meets it, it still stands off the line rather than
    // on it. A limit of its own (allowed) holds everywhere.
    TextRoom own({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    own.addLines(std::span<const Segment>(&post, 1));
    EXPECT_EQ(own.place({.box = value, .directions = {{1, 0}}, .maxSteps = 100, .keeps = [](Point by) {
                             return by.x >= 500;
                         }}).x,
              500);
    EXPECT_EQ(own.place({.box = TextRoom::moved(value, {0, 1000}), .directions = {{1, 0}}, .maxSteps = 100, .keeps = [](Point) {
                             return false;
                         }}).x,
              420);
    EXPECT_EQ(own.place({.box = TextRoom::moved(value, {0, 2000}),
                         .directions = {{1, 0}},
                         .maxSteps = 100,
                         .allowed = [](Point by) { return by.x < 400; }})
                  .x,
              0);
    EXPECT_FALSE(own.crowded());
}

// Two values side by side keep a half-width blank of the smaller size apart (90 twips at 9 pt,
// 45 at 4.5 pt); a value beside a word, or a word beside a value, a quarter-width one (45 at
// 9 pt); stacked, they keep a tenth of a line.
TEST(ReportKit, TextRoomKeepsABlankBetweenValues) {
    struct Case {
        const char* name;
        bool firstValue, secondValue;
        double secondPoints;
        double x;  // the second's left edge when placed at 1470 (20 right of the first) moving right
    };
    const Case cases[] = {
        {"two values", true, true, 9, 1540},
        {"a value and a smaller value", true, true, 4.5, 1495},
        {"a value and a word", true, false, 9, 1495},
        {"a word and a value", false, true, 9, 1495},
        {"a word and a smaller word", false, false, 4.5, 1475},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
        room.place({.box = TextRoom::boxOf(1000, 1000, "1,500", 9),
                    .directions = {{1, 0}},
                    .maxSteps = 100,
                    .valuePoints = c.firstValue ? 9.0 : 0.0});
        const PageBox second = TextRoom::boxOf(1470, 1000, "270", c.secondPoints);
        EXPECT_EQ(second.left + room.place({.box = second,
                                            .directions = {{1, 0}},
                                            .step = 5,
                                            .maxSteps = 100,
                                            .valuePoints = c.secondValue ? c.secondPoints : 0.0})
                                    .x,
                  c.x);
        EXPECT_FALSE(room.crowded());
    }
    // A value 150 below another shares its line's height: it moves a half-width blank past it.
    TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    room.place({.box = TextRoom::boxOf(1000, 1000, "1,500", 9), .directions = {{1, 0}}, .maxSteps = 100, .valuePoints = 9});
    EXPECT_EQ(room.place({.box = TextRoom::boxOf(1000, 1150, "270", 9),
                          .directions = {{1, 0}},
                          .maxSteps = 100,
                          .valuePoints = 9})
                  .x,
              540);
}

// A text stays near what it names where it can: within its reach of its own place, the nearest
// place off the texts and the wall's lines; where none lies within the reach, the nearest off
// them beyond it before any on a line. Crowded is not touched.
TEST(ReportKit, TextRoomKeepsATextWithinItsReach) {
    // "1,500" from (1000, 1000) on a line that runs the room's height at x 1400: right frees it
    // at 420 twips.
    const PageBox value = TextRoom::boxOf(1000, 1000, "1,500", 9);
    const Segment post{1400, 0, 1400, 5000};
    struct Case {
        const char* name;
        std::vector<Point> directions;
        double reach;
        Point by;
    };
    const Case cases[] = {
        {"no reach: as far as the steps go", {{0, -1}, {1, 0}}, 0, {420, 0}},
        {"a reach that takes it", {{0, -1}, {1, 0}}, 420, {420, 0}},
        {"a reach short of it: off the line beyond it, before up onto the beam", {{0, -1}, {1, 0}}, 410, {420, 0}},
        {"left frees it at 70, before right at 420", {{1, 0}, {-1, 0}}, 500, {-70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
        room.addLines(std::span<const Segment>(&post, 1));
        const Point by = room.place({.box = value, .directions = c.directions, .maxSteps = 100, .reach = c.reach});
        EXPECT_EQ(by.x, c.by.x);
        EXPECT_EQ(by.y, c.by.y);
        EXPECT_FALSE(room.crowded());
    }
}

// A label printed in two pieces is one request: the pieces move together, each keeping the
// blanks from the texts before it (not from one another), and both are taken.
TEST(ReportKit, TextRoomMovesALabelsPiecesTogether) {
    TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    // A text in the way of the value only: the word, 150 above the value, is free where it is.
    room.take(TextRoom::boxOf(1100, 1200, "650", 9));
    const PageBox word = TextRoom::boxOf(1000, 1000, "上載荷重 ", 9);
    const PageBox value = TextRoom::boxOf(1050, 1150, "20.0kN/m2", 9);
    EXPECT_TRUE(room.isFree(word));
    EXPECT_FALSE(room.isFree(value));
    const Point by = room.place({.box = word, .directions = {{0, -1}, {-1, 0}}, .maxSteps = 100, .with = {value}});
    // Up until the value's bottom (1330) stands 18 above "650" (top 1200): 150; the word moves
    // with it and the value stays 50 right, 150 below.
    EXPECT_EQ(by.x, 0);
    EXPECT_EQ(by.y, -150);
    EXPECT_FALSE(room.isFree(TextRoom::moved(word, by)));
    EXPECT_FALSE(room.isFree(TextRoom::moved(value, by)));
    EXPECT_FALSE(room.crowded());
}

// A text's own lines (a leader) keep 15 twips from every other text, and later texts keep 15
// from them; a place from which the leader cannot be drawn is refused.
TEST(ReportKit, TextRoomKeepsOwnLinesOffOtherTexts) {
    TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    room.take(TextRoom::boxOf(2000, 1000, "100", 9));  // x 2000 to 2270, y 1000 to 1180
    // "⑦" at (1000, 1000), its leader level from 20 right of its box to x 3000 through "100":
    // up frees the leader at y 980, 15 above "100" and more (110 up, before 110 down).
    const PageBox number = TextRoom::boxOf(1000, 1000, "⑦", 9);
    const auto leader = [number](Point by) -> std::optional<std::vector<Segment>> {
        const double y = (number.top + number.bottom) / 2.0 + by.y;
        return std::vector<Segment>{{number.right + 20 + by.x, y, 3000, y}};
    };
    const TextRoom::Placement led{.box = number, .directions = {{0, -1}, {0, 1}}, .maxSteps = 100, .ownLines = leader};
    TextRoom refused = room;
    EXPECT_EQ(refused.place(led).y, -110);
    // A leader that cannot be drawn above y 800: it goes on to there.
    TextRoom::Placement low = led;
    low.ownLines = [leader](Point by) -> std::optional<std::vector<Segment>> {
        if (by.y > -300) return std::nullopt;
        return leader(by);
    };
    EXPECT_EQ(room.place(low).y, -300);
    // A later text keeps 15 from the leader (now at y 790): "5" below it moves down to 805.
    EXPECT_EQ(room.place(TextRoom::boxOf(1500, 700, "5", 9), {{0, 1}}, 5, 100).y, 105);
    EXPECT_FALSE(room.crowded());
}

// Several requests for one text (on its area, then beside it with a leader): the cheapest place
// of all; a wall line through the text costs more than any rank, the rank more than nearness.
// Where no request keeps the hard rules, the first stays at its own place and the room is
// crowded.
TEST(ReportKit, TextRoomTakesTheCheapestOfSeveralRequests) {
    const PageBox on = TextRoom::boxOf(1000, 1000, "①", 9);
    const PageBox beside = TextRoom::boxOf(500, 1000, "①", 9);
    const Segment post{1100, 0, 1100, 5000};
    struct Case {
        const char* name;
        bool line;         // the post through the place on the area
        PageBox taken;     // a text taken before
        double limit;      // of the request beside
        std::size_t index;
        Point by;
        bool crowded;
    };
    const Case cases[] = {
        {"both free: on its area", false, {}, TextRoom::kFarthestText, 0, {0, 0}, false},
        {"on a line on its area: beside, off it", true, {}, TextRoom::kFarthestText, 1, {0, 0}, false},
        {"beside taken: on its area, moved off the text", false, TextRoom::boxOf(400, 1000, "999", 9),
         TextRoom::kFarthestText, 0, {0, 0}, false},
        {"on a line, beside taken and no farther than its place: on the line", true,
         TextRoom::boxOf(400, 1000, "999", 9), 0.5, 0, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
        if (c.line) room.addLines(std::span<const Segment>(&post, 1));
        room.take(c.taken);
        const TextRoom::Placement requests[] = {
            {.box = on, .directions = {{0, 1}}, .maxSteps = 3, .allowed = [](Point by) { return by.y == 0; }},
            {.box = beside, .directions = {{-1, 0}}, .maxSteps = 100, .limit = c.limit}};
        const TextRoom::Choice chosen = room.place(requests);
        EXPECT_EQ(chosen.index, c.index);
        EXPECT_EQ(chosen.onLine, c.index == 0 && c.line);
        EXPECT_TRUE(chosen.kept);
        EXPECT_EQ(chosen.by.x, c.by.x);
        EXPECT_EQ(chosen.by.y, c.by.y);
        EXPECT_EQ(room.crowded(), c.crowded);
    }
    // Nothing keeps the blanks: the first at its own place, crowded.
    TextRoom room({0, 0, 5000, 5000}, kFigureTextGapAcross, kFigureTextGapDown);
    room.take(on);
    room.take(beside);
    const TextRoom::Placement requests[] = {{.box = on, .directions = {}, .maxSteps = 0}, {.box = beside, .directions = {}, .maxSteps = 0}};
    const TextRoom::Choice chosen = room.place(requests);
    EXPECT_EQ(chosen.index, 0u);
    EXPECT_FALSE(chosen.kept);
    EXPECT_TRUE(room.crowded());
}

}  // namespace
}  // namespace didu::pages
