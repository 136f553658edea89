#pragma once
// The report kit: the small steps every page is written in, so that a page reads as the
// table of its definition. Positions are twips; every position reaches the cursor as a
// single-precision number.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/options.h"
#include "model/single.h"
#include "pages/geometry.h"
#include "pages/print_cursor.h"
#include "pages/text_grounds.h"

namespace didu::pages {

// Sets CurrentX = x and CurrentY = y, then prints the items as one print statement
// (no items: the blank line at that position).
template <class... Items>
void at(PrintCursor& out, double x, double y, const Items&... items) {
    out.setCurrentX(x);
    out.setCurrentY(y);
    out.Print({std::string_view(items)...});
}

// n blank lines (n empty print statements) in the text flow.
void blank(PrintCursor& out, int n);

// The x of a right-aligned number cell: x0 moves 100 twips left for each power of ten (10,
// 100, 1000, ...) that the rounded value r reaches, at most steps - 1 times (steps: the number
// of x positions of the column, 3, or 4 for W·x and W·y); a negative r stays at x0.
double columnX(double x0, double r, int steps);

// The cell dash of a cell that does not apply: the line (x, y)-(x + length, y).
void cellDash(PrintCursor& out, double x, double y, double length = 300.0);

// Draws every segment of a table, in its order (a grid, a sketch).
void drawSegments(PrintCursor& out, std::span<const Segment> segments);
// Draws a point chain: a line from each point to the next (a radical, a tall bracket, a bar).
void drawChain(PrintCursor& out, std::span<const Point> points);
inline void drawChain(PrintCursor& out, std::initializer_list<Point> points) {
    drawChain(out, std::span<const Point>(points.begin(), points.size()));
}

// A run of n "─" (a fraction bar set as text); n <= 0 gives the empty text.
std::string bars(int n);

// A term of a printed formula that adds a signed value: the page writes "＋" and the value's
// text; a value that prints negative is written as what it is, a subtraction: "－" and the
// text without its minus. For a product term ("＋a×b" with b below 0) the sign goes before
// the product and b prints as its magnitude, so that the printed terms still give the printed
// result. A text without a leading minus passes unchanged behind "＋". Where the page writes
// the sign joined to a unit in one item ("ﾟ＋"), plus and minus are those two items.
struct SignedTerm {
    std::string_view sign;  // plus or minus
    std::string magnitude;
};
SignedTerm plusTerm(std::string text, std::string_view plus = "＋", std::string_view minus = "－");
// Its mirror, a term after "－" that subtracts a signed value: a value that prints negative is
// added, "＋" and the text without its minus, so that no formula reads "－-". A product term
// ("－a×b" with b below 0) takes the sign before the product in the same way.
SignedTerm minusTerm(std::string text, std::string_view minus = "－", std::string_view plus = "＋");

// A scaled figure: X(x) = x·1000/scale + x0 and Y(y) = y·1000/scale + y0, formed in double in
// that order (product, quotient, sum) and rounded to single once.
struct Figure {
    double scale;
    double x0;
    double y0;
    Single X(double x) const { return x * 1000.0 / scale + x0; }
    Single Y(double y) const { return y * 1000.0 / scale + y0; }
    // The line between two figure points, transformed.
    void line(PrintCursor& out, double x1, double y1, double x2, double y2) const;
};
// Draws every segment of a table given in figure coordinates (metres), transformed.
void drawSegments(PrintCursor& out, const Figure& fig, std::span<const Segment> segments);

// The part of the page a figure stands in, in twips: every line end and every printed text
// (its advance and one line height, by the metric model) lies within left <= x <= right and
// top <= y <= bottom (a PageBox, pages/geometry.h). A text that prints nothing takes no room.
// The A4 sheet, in twips.
inline constexpr double kSheetWidth = 11906.0;
inline constexpr double kSheetHeight = 16838.0;
// The right edge of the report's tables, where the figures end too: positions count from the
// printable area's corner, so the sheet's own width would run past the paper's edge.
inline constexpr double kReportRight = 11200.0;

// Whether what draw puts on a cursor that starts at the font size `points` stays within the
// box. Nothing is drawn anywhere: the cursor's target only measures.
bool drawsWithin(const PageBox& box, double points, const std::function<void(PrintCursor&)>& draw);

// The texts of one figure, kept from standing on one another. A figure prints its texts in its
// drawing order; each takes the box it prints in by the metric model (from its corner, its
// advance wide less its leading and trailing blanks, and one line of its size high). A later
// text is placed by one search over candidate places (its own place first, then by steps in the
// directions that keep it with what it names): a place that breaks a hard rule is refused, and
// of the others the cheapest is taken. A text that meets nothing stays where it was put.
//
// The hard rules, held for every place taken (a crowded room eases some, TextRoom::place):
//  - a blank round every text: two texts side by side keep a half-width blank of the smaller
//    size between them when both are values, a quarter-width blank otherwise; one over the
//    other they keep a tenth of the larger size's line height (never less than the room's own
//    gaps); the pieces of one label are not held apart from one another;
//  - a text's own lines (its leader, leg or underline) keep kOwnLineClearance from every other
//    text, and a text keeps as far from the own lines of the texts before it;
//  - within the room's bounds (a text's own place excepted), within its request's `allowed`
//    and no farther than its `limit` from the place the request starts from.
// The cost, compared in this order: a wall line (of addLines) through the text; a place beyond
// its `reach` or failing its `keeps`; the rank of the request among several for one text (on
// its area before beside it); the request's own `cost` (a leader's length and crossings); the
// order of the search (nearer steps first, the directions in their order). So a text stands
// off the wall's lines wherever any place allowed is free of them, near what it names first.
// Where no place keeps the hard rules, the room is crowded: the figure then takes a smaller
// scale, down to four fifths of its size (scaleForTexts); there a text that still finds none
// goes up to twice its limit away, the other rules kept, and keeps its own place only where
// that finds nothing either.
class TextRoom {
public:
    // within: where a moved text may stand; gap: the least room kept free between two texts, in
    // twips, beside the blank rule (two boxes collide when they overlap once one of them is
    // widened by the gap on every side).
    TextRoom(const PageBox& within, double gap);
    // The least gaps across (left and right) and down (above and below) apart.
    // An overlap of less than a millionth of a twip counts as none: the same edge reached by
    // two sums in double may differ in its last bit.
    TextRoom(const PageBox& within, double gapAcross, double gapDown);

    // The box of the items printed from (x, y) at the size, less the blanks (" ", "　") that
    // begin and end the text, which print nothing (inkedBox). A text that prints nothing takes
    // no room: its box is empty (right == left) and meets nothing.
    static PageBox boxOf(double x, double y, std::span<const std::string> items, double points);
    static PageBox boxOf(double x, double y, std::string_view text, double points);
    // A box moved by the offset.
    static PageBox moved(const PageBox& box, Point by) {
        return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
    }

    // Whether the box (a text that is not a value) keeps the blank from the texts taken so far
    // and from their own lines, and meets none of the room's lines.
    bool isFree(const PageBox& box) const;
    // Whether the box lies within the room's bounds.
    bool isWithin(const PageBox& box) const;
    // Takes the box: later texts keep clear of it. An empty box takes nothing.
    void take(const PageBox& box);

    // The lines of the wall and its loads (PrintCursor::LineKind::Wall) that the texts placed
    // from now on keep clear of where they can: a box meets a line that passes through it
    // widened by kWallLineClearance on every side.
    void addLines(std::span<const Segment> lines);
    // The annotation's lines (dimension and extension lines, hatching, marks, leaders): a text
    // that leaves its own place keeps off every one it does not stand on there, so that it
    // reads as no other dimension's and its ground hides no other text's line.
    void addMarks(std::span<const Segment> lines);

    // One text's request for a place: where it stands and how its kind may move it. The
    // candidates are the box at its own place and the offsets k·step·d for k = 1 to the larger
    // of maxSteps and fartherSteps and, for each k, the directions d in their order, then
    // `moreDirections`.
    struct Placement {
        PageBox box = {};
        std::vector<Point> directions;
        double step = 10.0;
        int maxSteps = 0;
        // A hard limit of the text's own (the area it labels, how far it may go one way); a
        // crowded room sets it aside for a text that finds no place else, unless it holds
        // always (an area number stays by its area).
        std::function<bool(Point by)> allowed = {};
        bool allowedAlways = false;
        // Whether the text may stand on others' annotation lines where every place off them
        // is on a wall line (they cost, below a wall line): a load's label, not a value.
        bool marksCost = false;
        // Whether the text keeps off the annotation's lines at its own place too: a bar label,
        // which names no dimension (a value stands on its own dimension line).
        bool offMarks = false;
        // A value, a number printed at this size (pt), a dimension's or an area's: between two
        // values side by side the blank is a half-width one. 0: not a value.
        double valuePoints = 0.0;
        // Where the text stays by what it names (cost): within `reach` twips of its own place
        // (0: no such bound) and where `keeps` holds.
        double reach = 0.0;
        int fartherSteps = 0;
        std::function<bool(Point by)> keeps = {};
        std::vector<Point> moreDirections = {};
        // The label's other pieces, at their own places: they move by the same offset, keep the
        // rules as the box does (not from one another) and are taken with it.
        std::vector<PageBox> with = {};
        // The text's own lines at an offset (its leader, moved or stretched with it): hard, they
        // keep kOwnLineClearance from every other text. Nothing: the place is refused (a
        // leader that cannot be drawn from there).
        std::function<std::optional<std::vector<Segment>>(Point by)> ownLines = {};
        // The text's own cost at an offset (a leader's length, the lines it crosses; never
        // below 0), and what
        // it costs at the least for each twip of the way (cost(by) >= costPerTwip·|by|): the
        // search ends where no farther place can be cheaper than one it found.
        std::function<double(Point by)> cost = {};
        double costPerTwip = 0.0;
        // How far the text may go from where the request starts, in twips (Euclidean).
        double limit = kFarthestText;
    };
    // A text goes no farther from its own place than this.
    static constexpr double kFarthestText = 2500.0;
    // The offset found for the request; its boxes there are taken.
    Point place(const Placement& request);
    // Several requests for one text, in the order the text prefers them (on its area, then
    // beside it): the cheapest place of all, its request's index and offset, and whether a wall
    // line runs through it there. Where none keeps the hard rules, the room is crowded (`kept`
    // false): the cheapest place up to kFartherWhenCrowded times its limit and steps, else the
    // first request at its own place.
    struct Choice {
        std::size_t index;
        Point by;
        bool kept = true;
        bool onLine = false;
    };
    Choice place(std::span<const Placement> requests);
    // The plain request: the box, its directions, step and steps.
    Point place(const PageBox& box, std::span<const Point> directions, double step, int maxSteps);
    Point place(const PageBox& box, std::initializer_list<Point> directions, double step, int maxSteps) {
        return place(box, std::span<const Point>(directions.begin(), directions.size()), step, maxSteps);
    }
    bool crowded() const { return crowded_; }
    // A room only measured for whether every text keeps the rules (a trial size of a figure):
    // where none does, the text keeps its own place at once, the room crowded.
    void setQuick(bool quick) { quick_ = quick; }
    // How many texts the crowded room placed: farther than their limit; as far on others'
    // annotation lines; farther still, touching; anywhere, their own lines across other texts;
    // at their own place (on what stands there).
    const std::array<int, 5>& eased() const { return eased_; }
    // How many times its limit a text may go where no place within it keeps the rules.
    static constexpr double kFartherWhenCrowded = 2.0;

private:
    // A text taken: its box and whether it is a value.
    struct Taken {
        PageBox box;
        bool value;
    };
    // The cost of a place, compared in order.
    struct Cost {
        int wall;
        int marks;
        int far;
        std::size_t rank;
        double own;
        std::size_t order;
        bool operator<(const Cost& o) const;
    };
    // Wider than any blank or gap between two texts (a half-width blank at 50 pt): two texts
    // this far apart keep every rule.
    static constexpr double kWidestBlank = 500.0;
    // Whether the box keeps the blank from every text taken and from their own lines.
    bool keepsBlank(const PageBox& box, bool value) const;
    bool meetsLine(const PageBox& box) const;
    // The cost of the request at the offset, or nothing where it breaks a hard rule.
    // farther: how many times its limit and steps the text may go.
    // A round of the search: how many times its limit and steps a text may go (0: anywhere in
    // the room, its own lines not kept off other texts), whether the annotation's lines of
    // others are refused (else they cost), and whether it is loose (any way, its own limits set
    // aside unless they hold always).
    struct Round {
        double farther;
        bool marksHard;
        bool loose;
    };
    // ownMarks: the annotation's lines the text stands on at its own place.
    std::optional<Cost> costAt(const Placement& p, std::size_t rank, Point by, std::size_t order, bool own,
                               const Round& round, const std::vector<char>& ownMarks) const;
    // The cheapest place of the request (better than `best`, if given).
    void search(const Placement& p, std::size_t rank, std::optional<std::pair<Cost, Point>>& best,
                const Round& round, const std::vector<char>& ownMarks) const;
    bool meetsOtherMark(const PageBox& box, const std::vector<char>& own) const;
    void takeAt(const Placement& p, Point at);
    PageBox within_;
    double gapX_;
    double gapY_;
    std::vector<Taken> taken_;
    std::vector<Segment> own_;
    std::vector<Segment> lines_;
    std::vector<Segment> marks_;
    // Their bounds, to pass over at once the lines far from a box.
    std::vector<PageBox> lineBounds_;
    std::vector<PageBox> markBounds_;
    bool crowded_ = false;
    bool quick_ = false;
    std::array<int, 5> eased_{};
};

// The room the figures keep between their texts (the shape figure, the stability sketch, the
// section chapter's load figure): 20 twips (1 pt) across; down, two texts may share up to 30
// twips (1.5 pt) of their line heights, the blank above and below the glyphs, as the two lines
// of the front-surcharge label do. A text that moves, moves in steps of 10 twips.
inline constexpr double kFigureTextGapAcross = 20.0;
inline constexpr double kFigureTextGapDown = -30.0;
inline constexpr double kFigureTextStep = 10.0;

// Prints the text at (x, y) at the cursor's size, or where the room moves it off the texts
// before it (steps of kFigureTextStep, at most maxSteps, in the directions given); returns
// the offset.
Point atFree(PrintCursor& out, TextRoom& room, std::initializer_list<Point> directions, int maxSteps, double x,
             double y, std::string_view text);

// Opens a figure on the cursor for as long as it lives (PrintCursor::openFigure): its texts
// print on their grounds, after its lines, when it ends.
class FigureScope {
public:
    explicit FigureScope(PrintCursor& out) : out_(out) { out_.openFigure(); }
    ~FigureScope() { out_.closeFigure(); }
    FigureScope(const FigureScope&) = delete;
    FigureScope& operator=(const FigureScope&) = delete;

private:
    PrintCursor& out_;
};

// Draws the lines of the wall and its loads for as long as it lives (PrintCursor::LineKind):
// no ground hides them. The kind in force before comes back at its end.
class WallLines {
public:
    explicit WallLines(PrintCursor& out) : out_(out), was_(out.lineKind()) {
        out_.setLineKind(PrintCursor::LineKind::Wall);
    }
    ~WallLines() { out_.setLineKind(was_); }
    WallLines(const WallLines&) = delete;
    WallLines& operator=(const WallLines&) = delete;

private:
    PrintCursor& out_;
    PrintCursor::LineKind was_;
};

// The fitting rule of the scaled figures. smallestFitting: `from` when fits(from); otherwise
// the smallest single-precision value above it at which fits holds, found by steps of 5 %
// and then by halving between the last value that did not fit and the first that did;
// nothing when no value up to the largest single fits. A figure's scale (metres per 1000
// twips) grows with it and the figure shrinks: the figure shrinks only as much as it must.
std::optional<Single> smallestFitting(Single from, const std::function<bool(Single)>& fits);
// largestFitting: `from` when fits(from); otherwise the largest single-precision value
// between 0 and `from` at which fits holds (found by halving, taking every value below one
// that fits as fitting too); `from` again when not even 0 fits, for nothing helps then. For a
// scale that makes a figure grow.
Single largestFitting(Single from, const std::function<bool(Single)>& fits);

// The sizes a figure tries for its texts, as parts of the size its own rule gives it: a figure
// whose texts find no place at its own size is drawn at the first of these at which they all
// do, never smaller than the last.
inline constexpr double kSizesForTexts[] = {0.95, 0.9, 0.85, 0.8};
// How a figure's texts stand at a scale: every one by the rules; some eased (the room crowded:
// farther than their limit, or touching); some on another text (no place at all); or the
// figure does not stand in its box at that scale.
enum class TextsFit { Kept, Eased, OnText, Unfit };
// How the texts of a room stand (Kept, Eased or OnText).
TextsFit textsFit(const TextRoom& room);
// The scale a figure takes for its texts, of `own` (the scale its own rule fitted it to its box
// at) and own / size for each of kSizesForTexts, held as a single: the first at which every
// text keeps the rules; else the first at which none stands on another (the eased texts
// break the fewest rules there); else `own`. Never below four fifths of own's size.
Single scaleForTexts(Single own, const std::function<TextsFit(Single)>& at);

// A judged check: passed, its lines print in the current colour (black); failed, the colour
// becomes light magenta, all its lines print, the beep sounds once and the colour becomes
// black. Each line is one print statement in the text flow.
void printJudged(PrintCursor& out, bool pass, const std::vector<std::vector<std::string>>& lines);
// The same for lines that place themselves: print(out) prints them.
template <class PrintLines>
void printJudged(PrintCursor& out, bool pass, PrintLines&& print) {
    if (!pass) out.setForeColor(kLightMagenta);
    print(out);
    if (!pass) {
        out.Beep();
        out.setForeColor(kBlack);
    }
}

// The two wordings of the routes, chosen once per page: word("内部摩擦角", "せん断抵抗角") is
// the first on the building-standard route, the second on the road-earthwork route and the
// empty text with neither route chosen (chosen() tells which).
struct RouteWording {
    Route route;
    std::string_view operator()(std::string_view building, std::string_view road) const {
        return route == Route::Building ? building : route == Route::Road ? road : std::string_view{};
    }
    bool chosen() const { return route == Route::Building || route == Route::Road; }
};

}  // namespace didu::pages
