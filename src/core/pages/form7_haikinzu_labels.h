#pragma once
// What the two bar layouts of the reinforcement drawing share: the wall's levels and covers on
// the drawing, the label texts, and the labels as rows of data (label point, leader, text
// corner, text) with the rows of the heel, toe and key that both layouts place alike.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pages/kit.h"
#include "pages/page.h"

namespace didu::pages::haikinzu {

// The drawing of one wall: its figure and the model values of the bar layouts, in metres.
struct Drawing {
    explicit Drawing(const DesignVariables& v);

    const DesignVariables& v;
    Figure fig;
    double yU;  // H + Tachiagari_H: underside of the base slab
    double yF;  // H + Tachiagari_H - Teiban_T: slab top at the stem, as the toe side forms it
    double yH;  // H_Haimendo + Tachiagari_H: the same level, as the heel side forms it
    double cA, cC, cE, cG;  // covers of stem, heel, toe and key, Kaburi / 1000
    // The middle of the heel's top bar (xh, yh), where its single label and zone mark stand.
    double xh, yh;

    // The page point of a wall point.
    Point P(double x, double y) const { return {fig.X(x), fig.Y(y)}; }
    void line(PrintCursor& out, Point a, Point b) const { out.Line(a.x, a.y, b.x, b.y); }
    void bar(PrintCursor& out, double x1, double y1, double x2, double y2) const { fig.line(out, x1, y1, x2, y2); }
};

// One label: the label point Q on its bar, the leader's chain from Q, the text's top-left
// corner and the label's items. A zone mark has no text; a label with no items (a bar list
// with nothing chosen) draws its leader and sets the position all the same.
struct LabelRow {
    std::vector<Point> leader;  // starts at Q
    bool hasText = false;
    Point text{0, 0};
    std::vector<std::string> items;
    // Beside a line of the wall that runs up past its text (the haunch label by the stem's back
    // face): the way the label may also move sideways off it, +1 right, -1 left; 0: up and
    // down only.
    double sideways = 0.0;
    // A leader whose leg to Q is drawn from wherever the underline stands (the haunch's, whose
    // level is set by the heel and not by its bar): the label moves both ways as far as the
    // drawing's box lets it, its leg turning over Q where it must.
    bool anyHeight = false;
};

// A label at Q with the leader's further points and the text corner as twip offsets from Q.
LabelRow label(Point q, std::initializer_list<Point> legs, Point textOffset, std::vector<std::string> items);
// A zone mark: one line of 100 twips from Q.
LabelRow zoneMark(Point q, Point leg);

void draw(PrintCursor& out, const LabelRow& row);
void draw(PrintCursor& out, const std::vector<LabelRow>& rows);

// The lines of the wall on the drawing, which no text's ground hides and which the texts keep
// off: the concrete outline and the bars.
// The concrete outline of the frame, in wall points (metres), in its drawing order.
std::vector<Segment> outlineSegments(const DesignVariables& v);
// The dimension and extension lines of the drawing, in twips, in the order they are drawn.
std::vector<Segment> dimensionLines(const DesignVariables& v);
// The bars of a layout as page segments, as they are drawn: those drawn before the labels, in
// their order, and the haunch bar, drawn after the labels. A bar that cannot be formed ends
// the drawing with a fault where it would be drawn: `fault` after the bars before it, or
// `haunchFault` in place of the haunch bar.
struct BarLines {
    std::vector<Segment> bars;
    std::optional<Fault> fault;
    std::optional<Segment> haunch;
    std::optional<Fault> haunchFault;
};
BarLines doubleBars(const Drawing& d);
BarLines singleBars(const Drawing& d);
// Draws the segments (page points) as lines of the wall, which no text's ground hides.
void drawWall(PrintCursor& out, std::span<const Segment> lines);
// Draws the haunch bar as a line of the wall and gives its middle, where its label's leader
// starts.
Point drawHaunchBar(PrintCursor& out, const Segment& bar);
// The outline and the bars of the layout that シングル配筋 chooses (none for another value), as
// page segments: every line of the wall the drawing draws, known before any text is placed.
std::vector<Segment> wallLines(const PageInput& in);

// Texts kept apart. Every text of the drawing is placed in one room (pages/kit.h) in the
// drawing's order: the frame's dimension values, the cover note, then the labels of the layout.
// The room is the page below the cover note, x 0 to kReportRight, down to the footer; texts
// keep kTextGap twips apart, and a text that moves does so in steps of kTextStep twips. The
// room holds the lines of the wall (wallLines) from the start: a text moves off them as off
// another text, and stays on one only where it finds no place off it.
inline constexpr double kTextGap = 20.0;
inline constexpr double kTextStep = 20.0;
PageBox drawingBox();
// Steps enough to cross the drawing's box in either direction.
int drawingSteps();
// The drawing's room, empty but for the lines of the wall.
TextRoom drawingRoom(const PageInput& in);

// A text of the frame at the place the room gave it.
struct FrameText {
    double x, y;
    std::string text;
};
// The frame's dimension values and the cover note, in their drawing order, each taken into the
// room at its place (a dimension value that would meet an earlier text or a line of the wall
// moved along its dimension line or to the line's outer side; one wider than its dimension
// line stands beside the line), for texts of `points`. The values keep a half-width blank
// between them (TextRoom::Placement::valuePoints).
std::vector<FrameText> frameTexts(const DesignVariables& v, double points, TextRoom& room);
// A room that holds the lines of the wall and the frame's texts, as the layouts start from.
TextRoom frameRoom(const PageInput& in, double points);

// A way a label may move to a free height: direction -1 up or +1 down, at most `most` twips.
struct Lift {
    double direction;
    double most;
};
// The ways a label moves, in the order tried at each step: away from its bar, the way the
// leader's first leg leaves Q, as far as the drawing's box lets it; then towards the bar by at
// most half that leg. A leader that leaves Q level (the stem's), or that is drawn from any
// height (LabelRow::anyHeight), moves both ways as far as the box lets it.
std::vector<Lift> liftWays(const LabelRow& row);
// The label at a height dy twips lower (higher for dy < 0): the text and every leader point
// after Q move, so the horizontal leg moves with the text and the leg from Q stretches (or
// shortens); a leader that leaves Q level gains a turn kStemTurn twips from Q, at the new height.
// Moved by an offset with a sideways part as well, the text and every leader point after Q
// move by the whole offset: the underline goes with the text and the leg from Q, Q staying,
// leans towards it.
inline constexpr double kStemTurn = 400.0;
LabelRow lifted(const LabelRow& row, double dy);
LabelRow lifted(const LabelRow& row, Point by);
// A bar label stands near its bar: its first search, off the texts and the wall's lines,
// looks no farther than kLabelReach twips from its own place.
inline constexpr double kLabelReach = 1000.0;

// A bar label's underline runs under its whole text, and its leader meets the underline
// beyond the text. The underline is the leader's last leg where it runs level, from its
// corner C (the point before it) to its end E. A text that reaches nearer than kLeaderClear
// twips to C along the underline (over C or past it: a long text on a leg turned back
// towards the toe) moves along the underline away from C until its near end stands
// kLeaderClear from C; then the end E reaches at least kLeaderClear beyond the text's far end.
// A text that keeps kLeaderClear from C and ends kLeaderClear before E leaves the label as it
// is; so do a zone mark, a label without items and one whose leader ends off the level.
inline constexpr double kLeaderClear = 50.0;
LabelRow underlined(const LabelRow& row, double points);

// Places and draws the labels of a layout in the room, each at its own place when it meets no
// earlier text, else at the next free height.
class LabelPlacer {
public:
    LabelPlacer(PrintCursor& out, TextRoom& room) : out_(out), room_(room) {}
    // The offset the label moves by (none at its own place), its box taken into the room there,
    // by one search at k·kTextStep, k = 1, 2, ..., trying the ways in their order at each k, no
    // farther than kLabelReach from its own place: its leader's legs and underline, moved with
    // it, are its own lines (TextRoom::Placement::ownLines), kept off every other text, and a
    // place off the wall's lines comes before one on them. A label that may move sideways
    // (LabelRow::sideways) tries after the two heights that way, level and with each height,
    // then the other way, as long as the leg from Q leans no more than it rises (its sideways
    // offset at most the leg's height there). With no place, no offset, and the room is crowded.
    Point place(const LabelRow& row);
    // The label underlined (underlined) and placed, as it is to be drawn.
    LabelRow placed(const LabelRow& row);
    std::vector<LabelRow> placed(const std::vector<LabelRow>& rows);
    // The rows placed from the last to the first, returned in their order: labels whose texts
    // stand on the side of the later rows' bar points (the heel's top labels, their texts
    // towards the heel end) so keep off the later rows' leaders.
    std::vector<LabelRow> placedFromLast(const std::vector<LabelRow>& rows);
    // The label placed and drawn.
    void operator()(const LabelRow& row);
    void operator()(const std::vector<LabelRow>& rows);
    // A placer like this one on another room: a trial placing.
    LabelPlacer on(TextRoom& room) const;
    // How many labels this placer placed stand on a line of the wall (or, the room crowded,
    // on another text): those that found no place off them.
    std::size_t struck() const { return struck_; }

private:
    PrintCursor& out_;
    TextRoom& room_;
    std::size_t struck_ = 0;
};

// However a layout's drawing ends, tells its caller (`to`, when given) how many labels the
// placer left on a line of the wall.
class StruckTold {
public:
    StruckTold(const LabelPlacer& put, std::size_t* to) : put_(put), to_(to) {}
    ~StruckTold() {
        if (to_) *to_ = put_.struck();
    }
    StruckTold(const StruckTold&) = delete;
    StruckTold& operator=(const StruckTold&) = delete;

private:
    const LabelPlacer& put_;
    std::size_t* to_;
};

// The stem's back labels and the heel's top labels, placed: in their order, unless some of
// them then stand on a line of the wall (tried on a copy of the room) and fewer do with the
// heel's labels first, from the heel end towards the stem, and the stem's after them (a heel
// label's leader rising from its bar past the stem's labels). They print in their order all
// the same.
struct StemAndHeel {
    std::vector<LabelRow> stem, heel;
};
StemAndHeel placeStemAndHeel(LabelPlacer& put, TextRoom& room, const std::vector<LabelRow>& stem,
                             const std::vector<LabelRow>& heel);

// Main-bar label: designation, "-", spacing "0", "@", "(", cover "0", ")".
std::vector<std::string> mainLabel(const std::string& name, Single spacing, Single cover);
// Distribution-bar label: the literal, "(", cover "0", ")"; no items without a literal.
std::vector<std::string> distributionLabel(int listIndex, Single cover);

// The heel's top face: one label for C, or a zone mark and the labels of C and D.
std::vector<LabelRow> heelTopRows(const Drawing& d);

// The face of the toe that carries the main bars: the top face when M1_E >= M2_E.
bool toeMainOnTop(const DesignVariables& v);
// The toe's main-bar rows on the face given: one label for E, or a zone mark and E and F.
std::vector<LabelRow> toeMainRows(const Drawing& d, bool top);
// A single label on the toe's face given (the face's middle), with the items given.
LabelRow toeSingleRow(const Drawing& d, bool top, std::vector<std::string> items);

// The key's front face: the main label of G.
LabelRow keyFrontRow(const Drawing& d);

// The two layouts on a room that holds what was placed before them (Haikinzu_D and Haikinzu_S
// start from frameRoom); the frame measures with them whether the room is crowded.
std::optional<Fault> drawDouble(PrintCursor& out, const PageInput& in, TextRoom& room, std::size_t* struck = nullptr);
std::optional<Fault> drawSingle(PrintCursor& out, const PageInput& in, TextRoom& room, std::size_t* struck = nullptr);

// The fault of a drawing that cannot be formed: which dimensions to look at.
Fault drawingFault(FaultCause cause, std::string_view quantity, std::string_view message);

}  // namespace didu::pages::haikinzu
