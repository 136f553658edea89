/*
 * Turns wall dimensions into page coordinates and builds the bar labels of a reinforcement drawing
 * as rows that can be moved before they are printed. The row builders compute a label point on a
 * bar in metres and map it through Drawing::P, while leader and text offsets stay in twips.
 * LabelPlacer first fits the underline to the text, then asks the shared TextRoom for an offset
 * and shifts the row by it. The room keeps what was placed earlier, so the order of placing
 * changes the result; drawing can follow later, in another order.
 */
#include "pages/form7_haikinzu_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "model/numbers.h"
#include "pages/form7_haikinzu.h"

namespace didu::pages {

// Indexes outside 0 to 20, negative ones included, give an empty string, which distributionLabel
// turns into a label without items.
std::string distributionLiteral(int listIndex) {
    if (listIndex == 0 || listIndex == 1) return "D10-300@";
    if (listIndex >= 2 && listIndex <= 7) return "D13-300@";
    if (listIndex >= 8 && listIndex <= 13) return "D16-300@";
    if (listIndex >= 14 && listIndex <= 19) return "D19-300@";
    if (listIndex == 20) return "D22-300@";
    return {};
}

namespace haikinzu {

// Keeps a reference to vars, which must outlive the Drawing. The sums convert their first term to
// double, so the additions run in double precision.
Drawing::Drawing(const DesignVariables& vars)
    : v(vars),
      fig{static_cast<double>(vars.Zu_Scale), 4000.0, 3500.0},
      yU(double(vars.H) + vars.Tachiagari_H),
      yF(double(vars.H) + vars.Tachiagari_H - vars.Teiban_T),
      yH(double(vars.H_Haimendo) + vars.Tachiagari_H),
      cA(vars.Kaburi_A / 1000.0),
      cC(vars.Kaburi_C / 1000.0),
      cE(vars.Kaburi_E / 1000.0),
      cG(vars.Kaburi_G / 1000.0) {
    // Halfway between the heel end less 0.06 and the stem's back face at the slab. With B0 0.5,
    // Tatekabe_BottomT 0.5 and B_Kakato 2.0 this is (2.94 + 1.0) / 2 = 1.97.
    xh = ((double(v.B0) + v.Tatekabe_BottomT + v.B_Kakato - 0.06) + (double(v.Tatekabe_BottomT) + v.B0)) / 2;
    // The mean of the bar's levels at the heel end and at the stem, so the point stays on the bar
    // when the heel's top face slopes.
    yh = ((yU - v.Kakato_EndT + cC) + (yH + cC)) / 2;
}

void drawWall(PrintCursor& out, std::span<const Segment> lines) {
    WallLines wall(out);
    drawSegments(out, lines);
}

Point drawHaunchBar(PrintCursor& out, const Segment& bar) {
    drawWall(out, std::span<const Segment>(&bar, 1));
    return {(bar.x1 + bar.x2) / 2, (bar.y1 + bar.y2) / 2};
}

// Both legs and textOffset count from q, not from the point before. With q (3000, 5000), legs {0,
// -700} and {1550, -700} give (3000, 4300) and (4550, 4300); a text offset of {50, -900} puts the
// text's corner at (3050, 4100), 200 above the underline.
LabelRow label(Point q, std::initializer_list<Point> legs, Point textOffset, std::vector<std::string> items) {
    LabelRow r;
    r.leader.push_back(q);
    for (const Point& l : legs) r.leader.push_back({q.x + l.x, q.y + l.y});
    r.hasText = true;
    r.text = {q.x + textOffset.x, q.y + textOffset.y};
    r.items = std::move(items);
    return r;
}

LabelRow zoneMark(Point q, Point leg) {
    LabelRow r;
    r.leader = {q, {q.x + leg.x, q.y + leg.y}};
    return r;
}

void draw(PrintCursor& out, const LabelRow& row) {
    drawChain(out, std::span<const Point>(row.leader));
    if (!row.hasText) return;
    out.setCurrentX(row.text.x);
    out.setCurrentY(row.text.y);
    if (row.items.empty()) return;
    // Its leader stays whole up to the text, its underline under it.
    std::vector<Segment> own;
    for (std::size_t i = 1; i < row.leader.size(); ++i)
        own.push_back({row.leader[i - 1].x, row.leader[i - 1].y, row.leader[i].x, row.leader[i].y});
    // Must come before Print, so that the leader is known as this text's own when the text goes
    // out.
    out.ownLines(std::move(own));
    out.Print(row.items);
}

void draw(PrintCursor& out, const std::vector<LabelRow>& rows) {
    for (const LabelRow& r : rows) draw(out, r);
}

// Wall lines and dimension lines enter as two kinds, lines and marks. LabelPlacer counts a label
// left on a line as struck.
TextRoom drawingRoom(const PageInput& in) {
    TextRoom room(drawingBox(), kTextGap);
    const std::vector<Segment> lines = wallLines(in);
    room.addLines(lines);
    const std::vector<Segment> dims = dimensionLines(in.v);
    room.addMarks(dims);
    return room;
}

// The outline comes in metres and is converted here; the bars are page segments already and must
// not be converted again. Faults in BarLines are not passed on: the bars formed before one still
// count.
std::vector<Segment> wallLines(const PageInput& in) {
    const Drawing d(in.v);
    std::vector<Segment> lines;
    for (const Segment& s : outlineSegments(in.v))
        lines.push_back({d.fig.X(s.x1), d.fig.Y(s.y1), d.fig.X(s.x2), d.fig.Y(s.y2)});
    if (in.options.form7chk1 != 0 && in.options.form7chk1 != 1) return lines;
    const BarLines bars = in.options.form7chk1 == 0 ? doubleBars(d) : singleBars(d);
    lines.insert(lines.end(), bars.bars.begin(), bars.bars.end());
    if (bars.haunch) lines.push_back(*bars.haunch);
    return lines;
}

// The top edge is 1500 + 220 + 20 = 1740 twips.
PageBox drawingBox() { return {0.0, 1500.0 + 220.0 + kTextGap, kReportRight, kFooterY}; }

int drawingSteps() {
    const PageBox b = drawingBox();
    // Rounded up so that the last partial step still reaches the far edge: a longer side of 10010
    // twips takes 501 steps of 20.
    return static_cast<int>(std::ceil(std::max(b.right - b.left, b.bottom - b.top) / kTextStep));
}

namespace {

// Whether the leader's first leg leaves Q upwards or downwards (not level, as the stem's do).
bool leavesVertically(const LabelRow& row) { return row.leader.size() >= 2 && row.leader[1].y != row.leader[0].y; }

}  // namespace

// Returns exactly two ways in opposite directions, which LabelPlacer::place relies on when it
// indexes them. A first leg of -700 gives up without limit, then down by at most 350, so that at
// least half the leg remains.
std::vector<Lift> liftWays(const LabelRow& row) {
    const double far = std::numeric_limits<double>::infinity();
    if (!leavesVertically(row)) return {{-1, far}, {1, far}};
    const double leg = row.leader[1].y - row.leader[0].y;
    const double away = leg < 0 ? -1.0 : 1.0;
    return {{away, far}, {-away, row.anyHeight ? far : std::fabs(leg) / 2}};
}

LabelRow lifted(const LabelRow& row, double dy) { return lifted(row, Point{0, dy}); }

LabelRow lifted(const LabelRow& row, Point by) {
    LabelRow r = row;
    r.text.x += by.x;
    r.text.y += by.y;
    if (row.leader.size() < 2) return r;
    for (std::size_t i = 1; i < r.leader.size(); ++i) {
        r.leader[i].x += by.x;
        r.leader[i].y += by.y;
    }
    // Asks the unmoved row, because in r the second point has already shifted and a level leader
    // would look vertical. For Q (5000, 3000), end (7000, 3000) and an offset of (0, -200), the
    // leader becomes Q, (5400, 2800), (7000, 2800).
    if (!leavesVertically(row)) {
        const Point q = row.leader[0];
        const double side = row.leader[1].x < q.x ? -1.0 : 1.0;
        r.leader.insert(r.leader.begin() + 1, Point{q.x + side * kStemTurn + by.x, q.y + by.y});
    }
    return r;
}

namespace {

// The legs of a label's leader, its underline included.
std::vector<Segment> legsOf(const LabelRow& row) {
    std::vector<Segment> legs;
    for (std::size_t i = 1; i < row.leader.size(); ++i)
        legs.push_back({row.leader[i - 1].x, row.leader[i - 1].y, row.leader[i].x, row.leader[i].y});
    return legs;
}

}  // namespace

// Searches and reserves room but draws nothing. The row should already be underlined, since its
// text box and legs are taken as they stand. A zone mark returns at once and reserves nothing.
Point LabelPlacer::place(const LabelRow& row) {
    if (!row.hasText) return {0, 0};
    const PageBox box = TextRoom::boxOf(row.text.x, row.text.y, row.items, out_.FontSize());
    const std::vector<Lift> ways = liftWays(row);
    std::vector<Point> directions;
    for (const Lift& w : ways) directions.push_back({0, w.direction});
    // Sideways its own way first, level and with either height, then the other way.
    std::vector<Point> sideways;
    // With sideways 1 this yields six directions, three to the right and then three to the left;
    // with 0 it yields none.
    for (const double side : {row.sideways, -row.sideways})
        if (side != 0.0)
            for (const Point d : {Point{side, 0}, Point{side, ways[0].direction}, Point{side, ways[1].direction}})
                sideways.push_back(d);
    // Judges one offset. A level one (by.y 0) counts as downward and passes the height limit.
    const auto allowed = [&](Point by) {
        if (by.x != 0.0) {
            // Sideways, the leg from Q leaning no more than it rises.
            if (row.sideways == 0.0 || row.leader.size() < 2) return false;
            // Compares with the leg's height after the move. For a leg of -800, an offset of (300,
            // -100) passes as 300 is within 900, but (300, 600) fails as only 200 of height is
            // left.
            if (std::fabs(by.x) > std::fabs(row.leader[1].y + by.y - row.leader[0].y)) return false;
        }
        // The ways go opposite directions: an offset is within the limit of the way it goes.
        for (const Lift& w : ways)
            if ((by.y < 0) == (w.direction < 0)) return std::fabs(by.y) <= w.most;
        return true;
    };
    // The two callbacks refer to row and ways, so the request must be used before this function
    // returns.
    const TextRoom::Placement request{.box = box,
                        .directions = directions,
                        .step = kTextStep,
                        .maxSteps = drawingSteps(),
                        .allowed = allowed,
                        .offMarks = true,
                        .moreDirections = std::move(sideways),
                        .ownLines = [&row](Point by) -> std::optional<std::vector<Segment>> {
                            // The unmoved row is used as it is for a zero offset, because lifted
                            // would add a turn to a level leader even then.
                            return legsOf(by.x == 0.0 && by.y == 0.0 ? row : lifted(row, by));
                        },
                        .limit = kLabelReach};
    const TextRoom::Choice chosen = room_.place(std::span<const TextRoom::Placement>(&request, 1));
    // Counts a label that found no place as well as one kept on a line; placeStemAndHeel compares
    // these counts.
    if (!chosen.kept || chosen.onLine) ++struck_;
    return chosen.by;
}

LabelRow underlined(const LabelRow& row, double points) {
    if (!row.hasText || row.leader.size() < 2) return row;
    const Point c = row.leader[row.leader.size() - 2];
    const Point e = row.leader.back();
    // Exact comparison works here because the row builders give both points the same y offset from
    // the same Q.
    if (c.y != e.y || c.x == e.x) return row;
    const PageBox box = TextRoom::boxOf(row.text.x, row.text.y, row.items, points);
    // Written as a negation so that an empty box and one with an unordered (NaN) width both leave
    // the row alone.
    if (!(box.right > box.left)) return row;
    // The way the underline runs from its corner: -1 towards the left, +1 towards the right.
    const double way = e.x < c.x ? -1.0 : 1.0;
    // Example to the left: C 3000, E 1450, text box 1550 to 3100. The near end 3100 gives a reach
    // of -100, so the text shifts by -150 to 1400 to 2950, 50 clear of C. The far end becomes
    // 1350, and E moves out to it.
    const double nearEnd = way < 0 ? box.right : box.left;
    const double reach = way * (nearEnd - c.x);  // how far the text's near end stands from C
    const double shift = reach < kLeaderClear ? way * (kLeaderClear - reach) : 0.0;
    const double farEnd = (way < 0 ? box.left : box.right) + shift + way * kLeaderClear;
    LabelRow r = row;
    r.text.x += shift;
    // E moves only outwards: an underline that is already long enough keeps its length.
    if (way * (farEnd - e.x) > 0) r.leader.back().x = farEnd;
    return r;
}

// The underline is fitted first, since it can move the text and lengthen the leader, and the
// search must test the final shape.
LabelRow LabelPlacer::placed(const LabelRow& row) {
    const LabelRow r = underlined(row, out_.FontSize());
    const Point by = place(r);
    return by.x == 0.0 && by.y == 0.0 ? r : lifted(r, by);
}

// The new placer starts its struck count at zero and leaves this one's untouched.
LabelPlacer LabelPlacer::on(TextRoom& room) const { return LabelPlacer(out_, room); }

// Every row takes its room before the next is searched, so earlier rows have first choice.
std::vector<LabelRow> LabelPlacer::placed(const std::vector<LabelRow>& rows) {
    std::vector<LabelRow> at;
    for (const LabelRow& r : rows) at.push_back(placed(r));
    return at;
}

std::vector<LabelRow> LabelPlacer::placedFromLast(const std::vector<LabelRow>& rows) {
    std::vector<LabelRow> at(rows.size());
    // Tests before decrementing, so the unsigned index stops cleanly at 0 and an empty list does
    // nothing. Results go in by index, which keeps the original order.
    for (std::size_t i = rows.size(); i-- > 0;) at[i] = placed(rows[i]);
    return at;
}

void LabelPlacer::operator()(const LabelRow& row) { draw(out_, placed(row)); }

void LabelPlacer::operator()(const std::vector<LabelRow>& rows) {
    for (const LabelRow& r : rows) (*this)(r);
}

// The placer must work on the same room as the one passed in; otherwise the trials would judge a
// different situation from the real placing.
StemAndHeel placeStemAndHeel(LabelPlacer& put, TextRoom& room, const std::vector<LabelRow>& stem,
                             const std::vector<LabelRow>& heel) {
    // How many of the labels find no place off the wall's lines, placed in the order given.
    const auto trial = [&](bool heelFirst) {
        // A trial fills a copy, so the real room holds nothing of it when the labels are placed
        // for good.
        TextRoom copy = room;
        LabelPlacer t = put.on(copy);
        if (heelFirst) {
            t.placedFromLast(heel);
            t.placed(stem);
        } else {
            t.placed(stem);
            t.placed(heel);
        }
        return t.struck();
    };
    const std::size_t inOrder = trial(false);
    // The second trial runs only if the first left some label struck. The comparison is strict, so
    // a tie of 2 and 2 keeps the given order, while 2 against 1 puts the heel first.
    const bool heelFirst = inOrder > 0 && trial(true) < inOrder;
    StemAndHeel at;
    if (!heelFirst) {
        at.stem = put.placed(stem);
        at.heel = put.placed(heel);
    } else {
        at.heel = put.placedFromLast(heel);
        at.stem = put.placed(stem);
    }
    return at;
}

std::vector<std::string> mainLabel(const std::string& name, Single spacing, Single cover) {
    return {name, "-", Format(spacing, "0"), "@", "(", Format(cover, "0"), ")"};
}

// Without a literal the whole list is empty, not just its first item, so no stray cover in
// brackets is printed.
std::vector<std::string> distributionLabel(int listIndex, Single cover) {
    std::string literal = distributionLiteral(listIndex);
    if (literal.empty()) return {};
    return {literal, "(", Format(cover, "0"), ")"};
}

std::vector<LabelRow> heelTopRows(const Drawing& d) {
    const DesignVariables& v = d.v;
    const Point mid = d.P(d.xh, d.yh);
    // One label is enough when D has no spacing or matches C in both name and spacing; it then
    // stands at the middle of the bar.
    if (v.Kankaku_Design_D == 0.0 || (v.Tekkin_Name_D == v.Tekkin_Name_C && v.Kankaku_Design_C == v.Kankaku_Design_D))
        return {label(mid, {{0, -700}, {1550, -700}}, {50, -900}, mainLabel(v.Tekkin_Name_C, v.Kankaku_Design_C, v.Kaburi_C))};
    const double s = double(v.Teiban_T) - v.Kakato_EndT;  // the fall of the heel's top face
    const double root = double(v.B0) + v.Tatekabe_BottomT;
    // The label points follow the slope at a quarter and three quarters of the heel. With B_Kakato
    // 2.0 and s 0.2, C stands 0.5 from the root and 0.05 down, D 1.5 out and 0.15 down. Rows run
    // from the stem outwards, the order placedFromLast reverses.
    return {
        zoneMark(mid, {0, 100}),
        label(d.P(root + v.B_Kakato / 4.0, s / 4 + d.yH + d.cC), {{0, -500}, {1550, -500}}, {100, -700},
              mainLabel(v.Tekkin_Name_C, v.Kankaku_Design_C, v.Kaburi_C)),
        label(d.P(root + (3.0 / 4.0) * v.B_Kakato, s * (3.0 / 4.0) + d.yH + d.cC), {{0, -350}, {1550, -350}},
              {100, -550}, mainLabel(v.Tekkin_Name_D, v.Kankaku_Design_D, v.Kaburi_C)),
    };
}

// The single layout asks this for both the toe bar and its labels, so the two stay on the same
// face. Equal moments choose the top.
bool toeMainOnTop(const DesignVariables& v) { return v.M1_E >= v.M2_E; }

namespace {

// The middle of the toe's top bar (T) and of its bottom bar (U).
Point toeMiddle(const Drawing& d, bool top) {
    const DesignVariables& v = d.v;
    const double xt = (double(v.B0) + 0.04) / 2;
    // The top bar slopes, so its level is the mean of its two ends; the bottom bar is level and
    // needs no mean.
    if (top) return d.P(xt, ((d.yU - v.Tsumasaki_EndT + d.cE) + (d.yF + d.cE)) / 2);
    return d.P(xt, d.yU - d.cE);
}

}  // namespace

// Underlines run left, away from the stem: 700 above the bar on the top face, 1000 below it on the
// bottom face. In both cases the text's corner is 200 above the underline.
LabelRow toeSingleRow(const Drawing& d, bool top, std::vector<std::string> items) {
    const Point q = toeMiddle(d, top);
    if (top) return label(q, {{0, -700}, {-1550, -700}}, {-1450, -900}, std::move(items));
    return label(q, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, std::move(items));
}

std::vector<LabelRow> toeMainRows(const Drawing& d, bool top) {
    const DesignVariables& v = d.v;
    std::vector<std::string> e = mainLabel(v.Tekkin_Name_E, v.Kankaku_Design_E, v.Kaburi_E);
    if (v.Kankaku_Design_F == 0.0 || (v.Tekkin_Name_F == v.Tekkin_Name_E && v.Kankaku_Design_E == v.Kankaku_Design_F))
        return {toeSingleRow(d, top, std::move(e))};
    std::vector<std::string> f = mainLabel(v.Tekkin_Name_F, v.Kankaku_Design_F, v.Kaburi_E);
    const Point mid = toeMiddle(d, top);
    if (top) {
        const double s = double(v.Teiban_T) - v.Tsumasaki_EndT;  // the fall of the toe's top face
        // Mirrors the heel: the stem is at x = B0, so E at three quarters of B0 is a quarter of
        // the way down the fall, and F at a quarter of B0 is three quarters down.
        return {
            zoneMark(mid, {0, 100}),
            label(d.P((3.0 / 4.0) * v.B0, d.yF + s / 4 + d.cE), {{0, -700}, {-1550, -700}}, {-1450, -900}, std::move(e)),
            label(d.P(v.B0 / 4.0, s * (3.0 / 4.0) + d.yF + d.cE), {{0, -700}, {-1550, -700}}, {-1450, -900},
                  std::move(f)),
        };
    }
    // Both label points share one level here, so the legs differ instead: F's underline is 300
    // twips above E's, and E's passes beneath it on its way left. The zone mark points up, away
    // from both.
    return {
        zoneMark(mid, {0, -100}),
        label(d.P((3.0 / 4.0) * v.B0, d.yU - d.cE), {{0, 1000}, {-1550, 1000}}, {-1500, 800}, std::move(e)),
        label(d.P(v.B0 / 4.0, d.yU - d.cE), {{0, 700}, {-1550, 700}}, {-1500, 500}, std::move(f)),
    };
}

LabelRow keyFrontRow(const Drawing& d) {
    const DesignVariables& v = d.v;
    // Works out as yU + H0 / 2 - 0.06: with H0 0.4 the label point is 0.14 below the base's
    // underside.
    const double yk = ((d.yU + v.H0 - 0.06) + (d.yU - 0.06)) / 2;
    // The first leg slants, but its change in y makes liftWays treat it as vertical: down without
    // limit, up by at most 625.
    return label(d.P(double(v.B1) + d.cG, yk), {{-500, 1250}, {-2050, 1250}}, {-2000, 1050},
                 mainLabel(v.Tekkin_Name_G, v.Kankaku_Design_G, v.Kaburi_G));
}

Fault drawingFault(FaultCause cause, std::string_view quantity, std::string_view message) {
    return makeFault(cause, quantity, FaultText("擁壁の寸法", message));
}

}  // namespace haikinzu
}  // namespace didu::pages
