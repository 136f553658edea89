#include "pages/form4_keijyou_wall_shape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/wall/danmem1_wall_calculation.h"
#include "model/numbers.h"
#include "pages/form4_load_page_rules.h"
#include "pages/kit.h"
#include "pages/outline.h"
#include "pages/text_grounds.h"

namespace didu::pages {

namespace {

// The load heading ends above this y: the figure stands below it, above the closing lines at
// y 7350 and left of the tables' right edge. The scale is chosen so that every line and text
// of the figure stands there, the fill's rise over the heel included; the lines drawn at a
// fixed height above the fill (the surcharge block, the slope beyond the heel end, the β
// stroke) are also cut at this y, and the back surcharge label is held below it.
constexpr double kFigureTop = 1800.0;
constexpr PageBox kFigureBox{0.0, kFigureTop, kReportRight, 7350.0};
// The highest surcharge block drawn, in twips (10 twips per kN/m2).
constexpr double kBlockMax = 500.0;

// The figure's transform, in double: X(x) = x·1000/Zu_Scale + 2850, Y(y) = y·1000/Zu_Scale +
// 2600, a shift of n twips added after the transform; the cursor takes the result to single
// once. k(v) is the length v in twips.
struct Frame {
    double scale;
    double X(double x, double n = 0.0) const { return x * 1000.0 / scale + 2850.0 + n; }
    double Y(double y, double n = 0.0) const { return y * 1000.0 / scale + 2600.0 + n; }
    double k(double v) const { return v * 1000.0 / scale; }
};

// A place beside its area of an area number: the number's box at its first place there, the
// ways it moves from there (the room's steps), and its leader to the area from the box where it
// stands (nothing: no leader can be drawn from there).
struct Beside {
    PageBox box;
    std::vector<Point> directions;
    std::function<std::optional<Segment>(const PageBox& at)> leader;
};

// A leader from the number's box to the point (below).
std::optional<Segment> leaderTo(const PageBox& at, Point p);

// An area the figure names: its number and its outline.
struct NamedArea {
    std::string number;
    std::vector<Point> outline;
};

// The ways a load's label may go where its own lie on the wall's lines: up, along the load,
// back over the fill, up and aside.
constexpr std::initializer_list<Point> kAnyWayUp{{0, -1}, {1, 0}, {-1, 0}, {-1, -1}, {1, -1}};

// The drawing of the figure: once a value could not be formed (a divisor of 0, a position
// beyond single precision) the first fault is kept and nothing more is drawn.
class Sketch {
public:
    // boxOnly: drawn only to be measured against its box, the area numbers at their own places
    // (a number the room moves stays within the figure's box, as its own place does).
    // quick: drawn only to tell whether every text keeps the rules (TextRoom::setQuick).
    Sketch(PrintCursor& out, bool boxOnly, bool quick) : out_(out), boxOnly_(boxOnly) { room_.setQuick(quick); }
    // The back-fill slope from (x1, y1), the stem, to (x2, y2), with the heel end at x xHeel:
    // drawn below the figure's top; a figure that is only measured also takes the slope up to
    // the heel end as it stands, uncut, for the fill's rise over the heel must fit.
    void slope(double x1, double y1, double x2, double y2, double xHeel, bool measuring) {
        if (measuring && ok() && x1 != x2) {
            const double xe = std::clamp(xHeel, std::min(x1, x2), std::max(x1, x2));
            line(x1, y1, xe, y1 + (y2 - y1) * (xe - x1) / (x2 - x1));
        }
        WallLines wall(out_);
        lineBelowTop(x1, y1, x2, y2);
    }
    bool ok() const { return !fault_.has_value(); }
    const std::optional<Fault>& fault() const { return fault_; }
    // Keeps f as the page's fault; true while the page goes on. A text waiting for the wall's
    // lines prints at its own place first, as the texts before them do.
    bool check(std::optional<Fault> f) {
        if (ok() && f) {
            if (waiting_) at(out_, waiting_->x, waiting_->y, waiting_->text);
            waiting_.reset();
            fault_ = std::move(f);
        }
        return ok();
    }

    void line(double x1, double y1, double x2, double y2) {
        if (!ok()) return;
        if (!fits(x1, y1) || !fits(x2, y2)) return;
        out_.Line(x1, y1, x2, y2);
        drawn_.push_back({x1, y1, x2, y2});
    }
    // A line of the wall and its loads (PrintCursor::LineKind::Wall): no text's ground hides it.
    void wallLine(double x1, double y1, double x2, double y2) {
        WallLines wall(out_);
        line(x1, y1, x2, y2);
    }
    // A line that may rise above the figure's top: the part above it is cut off along the
    // line itself, and a line wholly above it is not drawn.
    void wallLineBelowTop(double x1, double y1, double x2, double y2) {
        WallLines wall(out_);
        lineBelowTop(x1, y1, x2, y2);
    }
    void lineBelowTop(double x1, double y1, double x2, double y2) {
        if (!ok() || (y1 < kFigureTop && y2 < kFigureTop)) return;
        if (y1 < kFigureTop) {
            x1 = x2 + (x1 - x2) * (kFigureTop - y2) / (y1 - y2);
            y1 = kFigureTop;
        } else if (y2 < kFigureTop) {
            x2 = x1 + (x2 - x1) * (kFigureTop - y1) / (y2 - y1);
            y2 = kFigureTop;
        }
        line(x1, y1, x2, y2);
    }
    template <class... Items>
    void text(double x, double y, const Items&... items) {
        if (!ok() || !fits(x, y)) return;
        at(out_, x, y, items...);
    }
    // A text kept clear of the texts before it: where it would stand on one, it moves by the
    // room's smallest step in the directions given (within the figure's box).
    template <class... Items>
    void placed(std::initializer_list<Point> directions, double x, double y, const Items&... items) {
        place({.directions = directions, .maxSteps = kMaxSteps}, x, y, items...);
    }
    // The same for a load's label that stays over its load where it can (`over`): where every
    // place over it lies on the wall's lines (a steep slope through a block run out of the
    // figure's top) it leaves it for the nearest free place, in any of its ways, rather than be
    // struck, onto others' annotation lines (the fewest) only where every place off them is
    // struck; wherever it goes it keeps to its load's side (`side`, which holds always).
    template <class... Items>
    void placedOffLoad(std::initializer_list<Point> directions, std::function<bool(Point by)> over,
                       std::function<bool(Point by)> side, double x, double y, const Items&... items) {
        place({.directions = directions,
               .maxSteps = kMaxStepsOffLoad,
               .allowed = std::move(side),
               .allowedAlways = true,
               .marksCost = true,
               .cost = [over = std::move(over)](Point by) { return over(by) ? 0.0 : 1.0; }},
              x, y, items...);
    }
    // A label printed as two texts, a caption and its value: one box that moves as a whole, the
    // value keeping its place to the caption; each prints where it stands, the caption first.
    // Off the wall's lines it may also go up and away from the wall at once (one piece may
    // stand on a line above it, the other on one beside it).
    // It stands by its load: its lower piece no higher than kLoadLabelLift over the load's top
    // at `loadTop` (or over its own place, where that is higher).
    void placedPair(std::initializer_list<Point> directions, Point awayAndUp, double x, double y,
                    const std::string& caption, double xValue, double yValue, const std::string& value,
                    const std::string& unit, double loadTop) {
        if (!ok() || !fits(x, y) || !fits(xValue, yValue)) return;
        const std::string pieces[] = {value, unit};
        const PageBox first = TextRoom::boxOf(x, y, caption, out_.FontSize());
        const PageBox second = TextRoom::boxOf(xValue, yValue, pieces, out_.FontSize());
        const double lowest = std::max(first.bottom, second.bottom);
        const double highest = std::min(0.0, loadTop - lowest) - kLoadLabelLift;
        const Point by = room_.place({.box = first,
                                      .directions = directions,
                                      .step = kFigureTextStep,
                                      .maxSteps = kMaxSteps,
                                      .allowed = [highest](Point d) { return d.y >= highest; },
                                      .allowedAlways = true,
                                      .moreDirections = {awayAndUp},
                                      .with = {second}});
        text(x + by.x, y + by.y, caption);
        text(xValue + by.x, yValue + by.y, value, unit);
    }
    // A dimension value (a number in millimetres), placed as a text that keeps a half-width
    // blank from the values beside it.
    void value(std::initializer_list<Point> directions, double x, double y, const std::string& text) {
        place({.directions = directions, .maxSteps = kMaxSteps, .valuePoints = out_.FontSize()}, x, y, text);
    }
    // A height value printed across its dimension line, at x `lineX` from y1 to y2: where
    // the line is shorter than the value is high and a clearance above and below, the value
    // would hide it; it stands beside it instead, on the side `outward` (-1 left, 1 right),
    // the room's gap across off the line. A value that fits keeps its place.
    void height(std::initializer_list<Point> directions, double x, double y, const std::string& text, double lineX,
                double y1, double y2, int outward) {
        const PageBox box = TextRoom::boxOf(x, y, text, out_.FontSize());
        const bool across = box.left < lineX && lineX < box.right;
        if (across && std::fabs(y2 - y1) < (box.bottom - box.top) + 2.0 * kWallLineClearance)
            x = outward < 0 ? lineX - kFigureTextGapAcross - (box.right - x) : lineX + kFigureTextGapAcross + (x - box.left);
        value(directions, x, y, text);
    }
    // An area number: on its area (the middle of its box within the area's outline, its
    // rectangle where no outline is given), or beside it with a leader, whichever the room finds
    // cheapest in one search: on its area off every line of the figure within kAreaReach of its
    // place; beside it (each place of `beside`) with a leader that ends in its area, runs
    // through no other area (④'s through ⑤ excepted: the haunch lies in its corner) and crosses
    // no line of the wall and its loads, no dotted line between the areas and no other leader
    // but on its own area's outline, the shortest leader nearest its first place first (the two
    // lengths added, and kCrossing for each dimension, extension or hatching line it crosses);
    // on its area over the annotation's lines, the fewest first. Wherever it stands, its glyphs
    // meet no other area (④ in ⑤'s corner excepted), and so stand on no other part of the wall.
    // Where none of those is free the figure is crowded; at the size it is drawn at the number
    // then stands beside its area with a leader that may also cross a load's lines (a surcharge
    // block's outline, the slope, the ground), up to twice as far, and after that the room eases
    // its rules as for every text (TextRoom::place), the number's own limits kept.
    void inArea(const PageBox& area, const std::vector<Point>& outline, double x, double y, const std::string& number,
                const std::function<std::vector<Beside>(const PageBox& own)>& beside = {}) {
        if (!ok() || !fits(x, y)) return;
        const std::vector<Point> shape = outline.size() >= 3 ? outline
                                                             : std::vector<Point>{{area.left, area.top},
                                                                                  {area.right, area.top},
                                                                                  {area.right, area.bottom},
                                                                                  {area.left, area.bottom}};
        out_.markArea(number, shape);
        if (boxOnly_) {
            text(x, y, number);
            return;
        }
        const PageBox box = TextRoom::boxOf(x, y, number, out_.FontSize());
        const auto apart = [this, number](const PageBox& at) { return !onOtherArea(at, number); };
        if ((number == "⑤" || number == "⑥") && !(polygonArea(shape) >= kSliver * (box.right - box.left) * (box.bottom - box.top))) {
            byPoint(shape, box, x, y, number);
            return;
        }
        const auto centred = [this, box, shape, apart](Point by) {
            const PageBox at = TextRoom::moved(box, by);
            return inside(shape, {(box.left + box.right) / 2.0 + by.x, (box.top + box.bottom) / 2.0 + by.y}) &&
                   !struck(at) && apart(at);
        };
        const auto linesMet = [this, box](Point by) {
            const PageBox at = widened(TextRoom::moved(box, by), kWallLineClearance);
            return static_cast<double>(
                std::count_if(allLines_.begin(), allLines_.end(), [&](const Segment& l) { return crosses(l, at); }));
        };
        std::vector<TextRoom::Placement> requests;
        requests.push_back({.box = box,
                            .directions = kAreaWays,
                            .step = kFigureTextStep,
                            .maxSteps = kMaxStepsInArea,
                            .allowed = [centred, linesMet](Point by) { return centred(by) && linesMet(by) == 0.0; },
                            .allowedAlways = true,
                            .valuePoints = out_.FontSize(),
                            .reach = kAreaReach});
        const std::vector<Beside> sides = beside ? beside(box) : std::vector<Beside>{};
        const auto besideRequest = [&](const Beside& b, bool eased) {
            const auto leader = [b](Point by) { return b.leader(TextRoom::moved(b.box, by)); };
            const double farthest = eased ? 2.0 * TextRoom::kFarthestText : TextRoom::kFarthestText;
            return TextRoom::Placement{
                .box = b.box,
                .directions = b.directions,
                .step = kFigureTextStep,
                .maxSteps = eased ? 2 * kMaxSteps : kMaxSteps,
                .allowed =
                    [this, leader, number, shape, apart, eased, farthest,
                     from = Point{b.box.left - box.left, b.box.top - box.top}, b](Point by) {
                        if (std::hypot(from.x + by.x, from.y + by.y) > farthest) return false;
                        const std::optional<Segment> l = leader(by);
                        const PageBox at = TextRoom::moved(b.box, by);
                        // The fill's numbers stay on the back of the wall.
                        if (eased && (number == "⑤" || number == "⑥") && at.left < backTop_) return false;
                        return l && std::hypot(l->x2 - l->x1, l->y2 - l->y1) >= kShortestLeader && !crosses(*l, at) &&
                               !struck(at) && apart(at) && leadsHome(*l, number, shape, eased);
                    },
                .allowedAlways = true,
                .valuePoints = out_.FontSize(),
                .ownLines = [leader](Point by) -> std::optional<std::vector<Segment>> {
                    if (const std::optional<Segment> l = leader(by)) return std::vector<Segment>{*l};
                    return std::nullopt;
                },
                .cost = [this, leader, shape](Point by) {
                    const Segment l = *leader(by);
                    // The way counts a little more than the leader: a step towards the area
                    // that shortens a level leader by what it adds to the way is no gain. A
                    // dimension, extension or hatching line the leader crosses costs as much as
                    // kCrossing twips more of both, and so does a load's line.
                    return std::hypot(l.x2 - l.x1, l.y2 - l.y1) + kWayOverLeader * std::hypot(by.x, by.y) +
                           kCrossing * static_cast<double>(crossed(l, shape, allLines_) + crossed(l, shape, loads_));
                },
                .costPerTwip = kWayOverLeader};
        };
        for (const Beside& b : sides) requests.push_back(besideRequest(b, false));
        requests.push_back({.box = box,
                            .directions = kAreaWays,
                            .step = kFigureTextStep,
                            .maxSteps = kMaxStepsInArea,
                            .allowed = centred,
                            .allowedAlways = true,
                            .valuePoints = out_.FontSize(),
                            .reach = kAreaReach,
                            .cost = linesMet});
        const std::size_t firstEased = requests.size();
        for (const Beside& b : sides) requests.push_back(besideRequest(b, true));
        // Last, where the room finds nothing else but the number's own place on another text:
        // anywhere the room lets it go (never in a round that keeps its own limits), with a
        // leader to a point within its area that leads home as an eased leader does; off the
        // other areas and the wall's lines where it can.
        const Point middle = [&] {
            const Point c{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
            if (inside(shape, c)) return c;
            Point m{0.0, 0.0};
            for (const Point& p : shape) m = {m.x + p.x / static_cast<double>(shape.size()), m.y + p.y / static_cast<double>(shape.size())};
            return m;
        }();
        const auto lastLeader = [box, middle](Point by) { return leaderTo(TextRoom::moved(box, by), middle); };
        const Beside last{box, {}, [middle](const PageBox& at) { return leaderTo(at, middle); }};
        const std::size_t lastIndex = requests.size();
        requests.push_back({.box = box,
                            .directions = kAreaWays,
                            .step = kFigureTextStep,
                            .maxSteps = kMaxSteps,
                            .allowed = [](Point) { return false; },
                            .valuePoints = out_.FontSize(),
                            .keeps = [this, box, apart](Point by) {
                                const PageBox at = TextRoom::moved(box, by);
                                return apart(at) && !struck(at);
                            },
                            .ownLines = [this, lastLeader, number, shape](Point by) -> std::optional<std::vector<Segment>> {
                                const std::optional<Segment> l = lastLeader(by);
                                if (l && leadsHome(*l, number, shape, true)) return std::vector<Segment>{*l};
                                return std::nullopt;
                            }});
        const TextRoom::Choice c = room_.place(requests);
        if (!c.kept || c.index >= firstEased) crowded_ = true;
        if (c.index == 0 || c.index == sides.size() + 1) {
            text(x + c.by.x, y + c.by.y, number);
            return;
        }
        const Beside& chosen = c.index == lastIndex ? last
                               : c.index <= sides.size() ? sides[c.index - 1]
                                                         : sides[c.index - firstEased];
        const PageBox at = TextRoom::moved(chosen.box, c.by);
        const Segment leader = *chosen.leader(at);
        line(leader.x1, leader.y1, leader.x2, leader.y2);
        allLines_.push_back(leader);
        leaders_.push_back(leader);
        out_.ownLines({leader});
        text(at.left + (x - box.left), at.top + (y - box.top), number);
    }
    // The number of a fill area whose outline has no width (the fill's rise over no heel), or
    // holds less than kSliver of the number's box: by the point where the area lies, right of
    // it, outside the wall and off the other areas.
    void byPoint(const std::vector<Point>& shape, const PageBox& box, double x, double y, const std::string& number) {
        double right = shape[0].x, top = shape[0].y, bottom = shape[0].y;
        for (const Point& p : shape) {
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        const double h = box.bottom - box.top;
        const PageBox first{right + kFigureTextGapAcross, (top + bottom) / 2.0 - h / 2.0,
                            right + kFigureTextGapAcross + (box.right - box.left), (top + bottom) / 2.0 + h / 2.0};
        const TextRoom::Choice c = room_.place(std::vector<TextRoom::Placement>{
            {.box = first,
             .directions = {{0, -1}, {1, 0}, {0, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 0}, {-1, 1}},
             .step = kFigureTextStep,
             .maxSteps = kMaxSteps,
             .allowed = [this, first, number](Point by) {
                 const PageBox at = TextRoom::moved(first, by);
                 return !struck(at) && !onOtherArea(at, number);
             },
             .allowedAlways = true,
             .valuePoints = out_.FontSize(),
             .limit = kByPointReach}});
        if (!c.kept) crowded_ = true;
        text(first.left + c.by.x + (x - box.left), first.top + c.by.y + (y - box.top), number);
    }
    // Lines drawn after the texts that keep off them (the dotted lines between the areas): a
    // moved text keeps off them as off the annotation's lines drawn.
    void marksToCome(std::span<const Segment> lines) { room_.addMarks(lines); }
    // The wall's outline is drawn: the lines of the wall and its loads drawn after it are the
    // loads'.
    void outlineDrawn() { outlineCount_ = out_.figureWallLines().size(); }
    // The stem's back face at its top: the fill's numbers stand right of it.
    void backTopAt(double x) { backTop_ = x; }
    // The areas the numbers name, every one known before the first number stands: a leader
    // keeps out of all but its own.
    void nameAreas(std::vector<NamedArea> areas) { areas_ = std::move(areas); }
    // The area numbers come last: first they look for a place off every line of the figure, the
    // annotation's too, those drawn and those still to come (`toCome`, the dotted lines between
    // the areas).
    void keepOffAllLines(std::span<const Segment> toCome) {
        allLines_ = drawn_;
        allLines_.insert(allLines_.end(), toCome.begin(), toCome.end());
        boundaries_.assign(toCome.begin(), toCome.end());
    }
    // How many texts the crowded room placed by each of its eased rounds.
    const std::array<int, 5>& eased() const { return room_.eased(); }
    // How the texts stand: an area number that found no place by its rules crowds the figure.
    TextsFit texts() const {
        const TextsFit t = textsFit(room_);
        return t == TextsFit::Kept && crowded_ ? TextsFit::Eased : t;
    }
    // A text printed among the lines (the fence's load label): it is placed once the lines of
    // the wall are drawn (keepOffWallLines), the first of the texts; where the page ends before
    // (a fault), it prints at its own place.
    // Its load's arrow ends at `arrowEnd`.
    void placedAfterLines(std::initializer_list<Point> directions, double x, double y, std::string text,
                          Point arrowEnd) {
        if (ok()) waiting_ = Waiting{directions, x, y, std::move(text), arrowEnd};
    }
    // Every line of the wall and its loads is drawn: the texts placed from now on keep off
    // them. The waiting text takes its place.
    void keepOffWallLines() {
        wall_ = out_.figureWallLines();
        outline_.assign(wall_.begin(), wall_.begin() + static_cast<std::ptrdiff_t>(std::min(outlineCount_, wall_.size())));
        loads_.assign(wall_.begin() + static_cast<std::ptrdiff_t>(std::min(outlineCount_, wall_.size())), wall_.end());
        room_.addLines(wall_);
        room_.addMarks(out_.figureMarks());
        if (!waiting_) return;
        // It stays by its load's arrow, which points at it: no higher than kLoadLabelLift over
        // its place and no farther along the arrow than the arrow is long. Where every such
        // place lies on the wall's lines (a steep slope under a surcharge), it goes back over
        // the fill or up and aside rather than be struck, with a leg from the arrow's end.
        const Waiting w = *std::exchange(waiting_, std::nullopt);
        if (!ok() || !fits(w.x, w.y)) return;
        const PageBox box = TextRoom::boxOf(w.x, w.y, w.text, out_.FontSize());
        const auto byArrow = [](Point by) { return by.y >= -kLoadLabelLift && std::fabs(by.x) <= kArrowLength; };
        const auto leg = [box, end = w.arrowEnd](Point by) -> std::optional<std::vector<Segment>> {
            const PageBox at = TextRoom::moved(box, by);
            const double gap = kFigureTextGapAcross;
            if (!(at.bottom + gap < end.y)) return std::nullopt;
            return std::vector<Segment>{Segment{end.x, end.y, std::clamp(end.x, at.left, at.right), at.bottom + gap}};
        };
        const TextRoom::Placement requests[] = {
            {.box = box,
             .directions = w.directions,
             .step = kFigureTextStep,
             .maxSteps = kMaxSteps,
             .allowed = byArrow,
             .allowedAlways = true},
            {.box = box,
             .directions = kAnyWayUp,
             .step = kFigureTextStep,
             .maxSteps = kMaxStepsOffLoad,
             .allowed = [byArrow](Point by) { return !byArrow(by); },
             .allowedAlways = true,
             .ownLines = leg}};
        const TextRoom::Choice c = room_.place(requests);
        if (c.index == 1)
            if (const std::optional<std::vector<Segment>> l = leg(c.by)) {
                line((*l)[0].x1, (*l)[0].y1, (*l)[0].x2, (*l)[0].y2);
                out_.ownLines(*l);
            }
        text(w.x + c.by.x, w.y + c.by.y, w.text);
    }
    void style(LineStyle s) {
        if (ok()) out_.setDrawStyle(s);
    }
    // A dimension in millimetres: v·1000 held as a single, "##,###" (0 prints as empty text).
    std::string mm(double metres) {
        const double v = metres * 1000.0;
        if (fitsSingle(v)) return Format(Single(v), "##,###");
        check(outOfRange("Zu_Scale"));
        return "";
    }

private:
    // How far a text may move: 1000 twips from its place (an area number beside its area too),
    // a load's label and an area number on its area as far as the room lets any text go.
    static constexpr int kMaxSteps = 100;
    // How far a load's label rises over its place (the front surcharge's over its block, the
    // fence's over its arrow), and how long the fence's arrow is.
    static constexpr double kLoadLabelLift = 200.0;
    static constexpr double kArrowLength = 750.0;
    static constexpr int kMaxStepsOffLoad = 250;
    static constexpr int kMaxStepsInArea = 250;
    // How far an area number on its area stays from its place before a place beside it comes
    // first.
    static constexpr double kAreaReach = 1000.0;
    // How far the number of an area without width stands from the point where the area lies.
    static constexpr double kByPointReach = 600.0;
    static constexpr double kSliver = 0.5;
    // A leader no nearer than this to a line of the wall's outline over more than as long.
    static constexpr double kAlong = 20.0;
    // An area number's glyphs stand clear of the wall's lines (a line through them under this
    // many twips only grazes them), and its leader is no shorter than this.
    static constexpr double kStruck = 10.0;
    static constexpr double kShortestLeader = 40.0;
    // What a twip of a number's way from its first place beside its area costs, a twip of its
    // leader costing 1.
    static constexpr double kWayOverLeader = 1.01;
    static constexpr double kCrossing = 2500.0;
    // The ways an area number moves on its area.
    static constexpr std::initializer_list<Point> kAreaWays{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The segment made d longer at both ends.
    static Segment lengthened(const Segment& s, double d) {
        const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (length == 0.0) return s;
        const double ux = (s.x2 - s.x1) / length * d, uy = (s.y2 - s.y1) / length * d;
        return {s.x1 - ux, s.y1 - uy, s.x2 + ux, s.y2 + uy};
    }
    // Whether a line of the wall and its loads runs through the glyphs of the text in the box
    // (its inner nine tenths across, the middle seven tenths down) over kStruck twips or more.
    bool struck(const PageBox& b) const {
        const PageBox glyphs = glyphBand(b);
        return std::any_of(wall_.begin(), wall_.end(), [&](const Segment& l) {
            const std::optional<Segment> in = clipped(l, glyphs);
            return in && std::hypot(in->x2 - in->x1, in->y2 - in->y1) >= kStruck;
        });
    }
    // Whether a leader from the number to (x2, y2) leads home: it ends within its area (a
    // twip and more off its outline), runs through no other area (④'s through ⑤ excepted) and
    // crosses no line of the wall and its loads (eased: none of the wall's outline), no dotted
    // line between the areas (those still to come included) and no leader drawn before, but
    // where it crosses its own area's outline; nor does it run along any line of the figure
    // (eased: along the wall's outline).
    bool leadsHome(const Segment& l, const std::string& number, const std::vector<Point>& own, bool eased) const {
        const Point end{l.x2, l.y2};
        if (!inside(own, end) || onOutline(own, end, 1.0)) return false;
        for (const NamedArea& a : areas_)
            if (a.number != number && !(number == "④" && a.number == "⑤") && lengthInside(l, a.outline) > 1.0) return false;
        return crossed(l, own, eased ? outline_ : wall_) == 0 && crossed(l, own, boundaries_) == 0 &&
               crossed(l, own, leaders_) == 0 && !runsAlong(l, eased ? outline_ : allLines_, own);
    }
    // Whether the leader runs along one of the lines (at 30° to it or less) outside its own
    // area, within kAlong twips of it for more than kAlong twips of its length: it would read as
    // part of the wall, as a doubled ground line or as a dimension's extension line.
    static bool runsAlong(const Segment& l, const std::vector<Segment>& lines, const std::vector<Point>& own) {
        const double lx = l.x2 - l.x1, ly = l.y2 - l.y1;
        const double length = std::hypot(lx, ly);
        if (length == 0.0) return false;
        const int samples = static_cast<int>(length / 5.0);
        // The part [t0, t1] of the leader where a + b·t lies within [lo, hi].
        const auto keep = [](double a, double b, double lo, double hi, double& t0, double& t1) {
            if (b == 0.0) {
                if (a < lo || a > hi) t1 = -1.0;
                return;
            }
            const double u = (lo - a) / b, v = (hi - a) / b;
            t0 = std::max(t0, std::min(u, v));
            t1 = std::min(t1, std::max(u, v));
        };
        for (const Segment& w : lines) {
            if (std::max(l.x1, l.x2) < std::min(w.x1, w.x2) - kAlong || std::min(l.x1, l.x2) > std::max(w.x1, w.x2) + kAlong ||
                std::max(l.y1, l.y2) < std::min(w.y1, w.y2) - kAlong || std::min(l.y1, l.y2) > std::max(w.y1, w.y2) + kAlong)
                continue;
            const double wx = w.x2 - w.x1, wy = w.y2 - w.y1, wl = std::hypot(wx, wy);
            // A line the leader crosses at a steep angle (over 30°) is crossed, not run along.
            if (wl > 0.0 && std::fabs(lx * wy - ly * wx) > 0.5 * length * wl) continue;
            double t0 = 0.0, t1 = 1.0;
            if (wl > 0.0) {
                // Within kAlong of the line through w, and beside w or within kAlong of its ends:
                // every point within kAlong of w lies there.
                keep((wx * (l.y1 - w.y1) - wy * (l.x1 - w.x1)) / wl, (wx * ly - wy * lx) / wl, -kAlong, kAlong, t0, t1);
                keep(((l.x1 - w.x1) * wx + (l.y1 - w.y1) * wy) / wl, (lx * wx + ly * wy) / wl, -kAlong, wl + kAlong, t0, t1);
            }
            if ((t1 - t0) * length * 1.0001 + 5.0 < kAlong) continue;
            int near = 0;
            for (int i = 0; i <= samples; ++i) {
                const double t = samples > 0 ? static_cast<double>(i) / samples : 0.0;
                if (t < t0 - 1e-9 || t > t1 + 1e-9) continue;
                const Point p{l.x1 + t * lx, l.y1 + t * ly};
                if (toSegment(p, w) <= kAlong && !inside(own, p)) ++near;
            }
            if (near * 5.0 > kAlong) return true;
        }
        return false;
    }
    // Whether the glyphs of a number in the box meet another area than its own (④ may stand in
    // ⑤'s corner).
    bool onOtherArea(const PageBox& at, const std::string& number) const {
        const PageBox glyphs = glyphBand(at);
        return std::any_of(areas_.begin(), areas_.end(), [&](const NamedArea& a) {
            return a.number != number && !(number == "④" && a.number == "⑤") && meets(glyphs, a.outline);
        });
    }
    static bool onOutline(const std::vector<Point>& own, Point p, double d) {
        const std::vector<Segment> outline = edgesOf(own);
        return std::any_of(outline.begin(), outline.end(), [&](const Segment& e) { return toSegment(p, e) <= d; });
    }
    // How many of the lines the leader crosses other than on its area's outline (the leader and
    // each line taken a twip longer at both ends: a leader that passes a line's end, or starts
    // by a line, by less than that reads as crossing it).
    static std::size_t crossed(const Segment& l, const std::vector<Point>& own, const std::vector<Segment>& lines) {
        const Segment longer = lengthened(l, 1.0);
        const double left = std::min(longer.x1, longer.x2) - 1.0, right = std::max(longer.x1, longer.x2) + 1.0;
        const double top = std::min(longer.y1, longer.y2) - 1.0, bottom = std::max(longer.y1, longer.y2) + 1.0;
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const Segment& s) {
            // A line wholly beside the leader (each a twip longer) misses it.
            if (std::max(s.x1, s.x2) < left || std::min(s.x1, s.x2) > right || std::max(s.y1, s.y2) < top ||
                std::min(s.y1, s.y2) > bottom)
                return false;
            const std::optional<Point> c = crossing(longer, lengthened(s, 1.0));
            return c && !onOutline(own, *c, 0.5);
        }));
    }
    // The text's request, its box at (x, y) and the figure's step filled in, placed in the room.
    template <class... Items>
    void place(TextRoom::Placement request, double x, double y, const Items&... items) {
        placeAny({std::move(request)}, x, y, items...);
    }
    // The same for requests the text prefers in their order.
    template <class... Items>
    void placeAny(std::vector<TextRoom::Placement> requests, double x, double y, const Items&... items) {
        if (!ok() || !fits(x, y)) return;
        const std::string texts[] = {std::string(std::string_view(items))...};
        const PageBox box = TextRoom::boxOf(x, y, texts, out_.FontSize());
        for (TextRoom::Placement& r : requests) {
            r.box = box;
            r.step = kFigureTextStep;
        }
        const Point by = room_.place(requests).by;
        text(x + by.x, y + by.y, items...);
    }
    bool fits(double x, double y) {
        if (fitsSingle(x) && fitsSingle(y)) return true;
        check(outOfRange("Zu_Scale"));
        return false;
    }
    struct Waiting {
        std::initializer_list<Point> directions;
        double x, y;
        std::string text;
        Point arrowEnd;
    };
    PrintCursor& out_;
    bool boxOnly_;
    std::optional<Fault> fault_;
    std::optional<Waiting> waiting_;
    // An area number found no place by its rules: the figure is crowded.
    bool crowded_ = false;
    // Every line drawn so far, the wall's and the annotation's: the area numbers keep off all.
    std::vector<Segment> drawn_;
    std::vector<Segment> allLines_;
    // The dotted lines between the areas, and the leaders drawn: a leader crosses none of them.
    std::vector<Segment> boundaries_;
    std::vector<Segment> leaders_;
    // The areas the numbers name.
    std::vector<NamedArea> areas_;
    // The lines of the wall and its loads; the wall's outline (the first of them) and the
    // loads' lines apart.
    std::vector<Segment> wall_;
    std::size_t outlineCount_ = 0;
    double backTop_ = 0.0;
    std::vector<Segment> outline_;
    std::vector<Segment> loads_;
    TextRoom room_{kFigureBox, kFigureTextGapAcross, kFigureTextGapDown};
};

// The ways a text of the figure moves off an earlier one. A dimension value moves along its
// dimension line, then to its outer side: the heights on the left (down, up, left), on the
// right and on the slab (down, up, right), at the toe end (down, up, left); the widths above
// the wall (right, left, up) and below the base (right, left, down). A load label moves away
// from its load (up), then along it, away from the wall.
constexpr std::initializer_list<Point> kLeftHeight{{0, 1}, {0, -1}, {-1, 0}};
constexpr std::initializer_list<Point> kRightHeight{{0, 1}, {0, -1}, {1, 0}};
constexpr std::initializer_list<Point> kTopWidth{{1, 0}, {-1, 0}, {0, -1}};
constexpr std::initializer_list<Point> kBottomWidth{{1, 0}, {-1, 0}, {0, 1}};
constexpr std::initializer_list<Point> kBackLoad{{0, -1}, {1, 0}};
constexpr std::initializer_list<Point> kFrontLoad{{0, -1}, {-1, 0}};
constexpr std::initializer_list<Point> kAngle{{1, 0}, {0, -1}};

// An area number beside its area stands kBesideRoom twips off it at first; its leader starts
// kLeaderGap twips off the number's box.
constexpr double kBesideRoom = 100.0;
constexpr double kLeaderGap = 20.0;
// A number under an edge of its area whose leader rises from its top stands this far below the
// edge, so that the leader starts within the area.
constexpr double kUnderEdge = 5.0;

// The abscissa of the line at the height y, the ordinate at the abscissa x (a line level or
// upright gives its first end); the middle height of a box.
double xOn(const Segment& l, double y) { return l.y1 == l.y2 ? l.x1 : l.x1 + (l.x2 - l.x1) * (y - l.y1) / (l.y2 - l.y1); }
double yOn(const Segment& l, double x) { return l.x1 == l.x2 ? l.y1 : l.y1 + (l.y2 - l.y1) * (x - l.x1) / (l.x2 - l.x1); }
double middle(const PageBox& b) { return (b.top + b.bottom) / 2.0; }

// The height of a level leader from the side of the number's box into a band of an area from
// top to bottom (a thin one beside it): the box's middle, held within the band (a quarter of
// it, at most 15 twips, inside its edges); nothing where that lies within 10 twips of the
// box's top or bottom or beyond.
std::optional<double> levelInto(const PageBox& at, double top, double bottom) {
    if (!(bottom > top)) return std::nullopt;
    const double m = std::min(15.0, (bottom - top) / 4.0);
    const double y = std::clamp(middle(at), top + m, bottom - m);
    if (!(y >= at.top + 10.0 && y <= at.bottom - 10.0)) return std::nullopt;
    return y;
}

// A leader from the number's box to the point: from the middle of the side that faces it,
// kLeaderGap off the box; nothing where the point lies within the box's reach.
std::optional<Segment> leaderTo(const PageBox& at, Point p) {
    const double x = (at.left + at.right) / 2.0, y = middle(at);
    if (p.x > at.right + kLeaderGap) return Segment{at.right + kLeaderGap, y, p.x, p.y};
    if (p.x < at.left - kLeaderGap) return Segment{at.left - kLeaderGap, y, p.x, p.y};
    if (p.y > at.bottom + kLeaderGap) return Segment{x, at.bottom + kLeaderGap, p.x, p.y};
    if (p.y < at.top - kLeaderGap) return Segment{x, at.top - kLeaderGap, p.x, p.y};
    return std::nullopt;
}

// The rectangle of twips between two figure points, whichever way round they are given.
PageBox areaOf(const Frame& f, double x1, double y1, double x2, double y2) {
    return {std::min(f.X(x1), f.X(x2)), std::min(f.Y(y1), f.Y(y2)), std::max(f.X(x1), f.X(x2)),
            std::max(f.Y(y1), f.Y(y2))};
}

// A surcharge block's drawn height: 10 twips per kN/m2, at most 500 twips either way.
double blockHeight(double q) { return std::clamp(10.0 * q, -kBlockMax, kBlockMax); }

// The figure: the line groups, then at 9 pt its dimensions, labels, area numbers (with the
// A_5 reset) and dotted lines, at the frame f; its texts print on their grounds after all its
// lines. measuring: drawn only to be measured.
std::optional<Fault> drawFigure(PrintCursor& out, const Frame& f, DesignVariables& v, const PageInput& in,
                                bool measuring, TextsFit* texts = nullptr, bool boxOnly = false) {
    FigureScope figure(out);
    const bool fenceTicked = in.danmem.chk_F == Check::Ticked;
    const bool fenceUnticked = in.danmem.chk_F == Check::Unticked;

    // The short names of the figure.
    const double F = v.Fence_H, T = v.Tachiagari_H, H = v.H, Hm = v.H_Mie, Hn = v.H_Neire;
    const double Hb = v.H_Haimendo, Hz = v.H_Zenmendo, Hs = v.H_Norimen;
    const double B = v.B, B0 = v.B0, Bk = v.B_Kakato;
    const double t1 = v.Tatekabe_TopT, t2 = v.Tatekabe_BottomT, fb = v.Tatekabe_FrontBatter;
    const double bb = v.Tatekabe_BackBatter;
    const double D = v.Teiban_T, Dk = v.Kakato_EndT, Dt = v.Tsumasaki_EndT;
    const double hw = v.Hanchi_W, hh = v.Hanchi_H;
    const double qb = v.q_Haimen, qf = v.q_Zenmen;
    const bool haunch = !(v.Hanchi_W == 0.0 && v.Hanchi_H == 0.0);

    // Levels (down from the fence top) and abscissae (from the toe end), in metres.
    const double yT = F, yS = F + T, yN = F + T - Hs, yG = F + T + Hm, yP = F + T + H - D;
    const double yh = yP - hh, yK = F + T + H - Dk, yE = F + T + H - Dt, yB = F + T + H;
    const double xF = B0 + fb, xC = B0 + fb + t1 / 2.0, xT = B0 + fb + t1, xP = B0 + t2, xH = B0 + t2 + hw;
    // The dimension lines at the stem take its back face at the base as B - B_Kakato.
    const double xPd = B - Bk;

    Sketch s(out, boxOnly, measuring);

    // The lines of the wall and its loads, which no text's ground hides: the outline (group
    // A), the fence with its load (B), the slope (C), the front ground (D) and the surcharge
    // blocks' outlines (E, F: top, near and far end; the ticks between are their hatching).
    // The dimension and extension lines, the β mark and the dotted lines are annotation.

    // Group A: the wall outline.
    s.wallLine(f.X(xF), f.Y(yT), f.X(xT), f.Y(yT));
    s.wallLine(f.X(xF), f.Y(yT), f.X(B0), f.Y(yP));
    s.wallLine(f.X(xT), f.Y(yT), f.X(xP), f.Y(yh));
    s.wallLine(f.X(xH), f.Y(yP), f.X(B), f.Y(yK));
    s.wallLine(f.X(B), f.Y(yK), f.X(B), f.Y(yB));
    s.wallLine(f.X(B0), f.Y(yB), f.X(B), f.Y(yB));
    if (v.B0 != 0.0) {
        s.wallLine(f.X(B0), f.Y(yP), 2850, f.Y(yE));
        s.wallLine(f.X(B0), f.Y(yB), 2850, f.Y(yB));
        s.wallLine(2850, f.Y(yE), 2850, f.Y(yB));
    } else {
        s.wallLine(f.X(B0), f.Y(yP), f.X(B0), f.Y(yB));
    }
    if (haunch) s.wallLine(f.X(xP), f.Y(yh), f.X(xH), f.Y(yP));
    s.outlineDrawn();
    s.backTopAt(f.X(xT));

    // Group B: the fence and its load arrow (its label is placed with the other texts).
    if (fenceTicked) {
        s.wallLine(f.X(xC), 2600, f.X(xC), f.Y(yT));
        s.wallLine(f.X(xC), 2600, f.X(xC, 750), 2600);
        s.wallLine(f.X(xC), 2600, f.X(xC, 200), 2550);
        s.placedAfterLines(kBackLoad, f.X(xC, 200), 2350, "フェンス荷重 1kN/m", Point{f.X(xC, 750), 2600});
    }

    // Group C: the back-fill slope, from the stem back face at the fill surface.
    const double stem = Hb + T;
    const double stemWithFence = Hb + T + F;
    if (!s.check(checkStemHeight(stem, "xW"))) return s.fault();
    const double xW = xT + bb * T / stem;
    const double tanBeta = std::tan(v.Beta * PI / 180.0);
    if (!fitsSingle(f.X(B, 500)) || !fitsSingle(f.X(xW, 1200))) {
        s.check(outOfRange("Zu_Scale"));
        return s.fault();
    }
    const Single a = f.X(B, 500), b = f.X(xW, 1200);
    if (a != b) {
        if (!s.check(checkStemWithFence(stemWithFence, "xV"))) return s.fault();
    }
    // Formed only once its divisor is known not to be 0 (groups C and E check it first).
    const double xV = stemWithFence != 0.0 ? xT + bb * (F + T) / stemWithFence : xT;
    // The slope as it runs, uncut (⑥ stands over it where its rise holds no place).
    std::optional<Segment> slopeLine;
    if (a > b) {
        slopeLine = Segment{f.X(xW), f.Y(yS), f.X(B, 900),
                            f.Y(yS) - (v.Haimen_TopL + bb * (F + T) / stemWithFence) * tanBeta * 1000.0 / f.scale -
                                800.0 * tanBeta - (F + T)};
    } else if (a < b) {
        // The short line's angle is divided by 120; from 60° on that reaches a right angle and
        // the line would turn over, so it takes the angle itself.
        const double divisor = std::fabs(v.Beta) < 60.0 ? 120.0 : 180.0;
        slopeLine = Segment{f.X(xW), f.Y(yS), f.X(xV, 2000), f.Y(yS) - 1200.0 * std::tan(v.Beta * PI / divisor)};
    }
    if (slopeLine) s.slope(slopeLine->x1, slopeLine->y1, slopeLine->x2, slopeLine->y2, f.X(B), measuring);

    // Group D: the front ground.
    if (v.Teiban_T <= v.H_Neire) {
        s.wallLine(1600, f.Y(yG), f.X(B0), f.Y(yG));
    } else {
        s.wallLine(1600, f.Y(yG), 2850, f.Y(yG));
    }

    // Group E: the surcharge block on the back fill.
    if (v.q_Haimen != 0.0) {
        if (!s.check(checkStemWithFence(stemWithFence, "xV"))) return s.fault();
        const double h = blockHeight(qb);
        s.wallLineBelowTop(f.X(xW), f.Y(yS) - h, f.X(xV, 1200), f.Y(yS) - (h + 1200.0 * tanBeta));
        s.wallLineBelowTop(f.X(xW), f.Y(yS), f.X(xV), f.Y(yS) - h);
        // The hatching; the last tick, 1200 twips out, is the block's far end.
        for (int k = 1; k <= 11; ++k) {
            const double d = 100.0 * k;
            s.lineBelowTop(f.X(xW, d), f.Y(yS) - d * tanBeta, f.X(xW, d), f.Y(yS) - (h + d * tanBeta));
        }
        s.wallLineBelowTop(f.X(xW, 1200), f.Y(yS) - 1200.0 * tanBeta, f.X(xW, 1200), f.Y(yS) - (h + 1200.0 * tanBeta));
    }

    // Group F: the surcharge block on the toe, 700 twips wide under a toe shorter than 1 m
    // with a heel longer than 0.5 m, else 1200.
    if (v.B0 != 0.0) {
        const double yQ = v.Teiban_T <= v.H_Neire ? yG : yP;
        const double g = blockHeight(qf);
        const bool wide = !(v.B0 < 1.0 && v.B_Kakato > 0.5);
        // The top edge and the far end (the tick 700 or 1200 twips out) are the block's
        // outline; the ticks between are its hatching.
        const auto tick = [&](int j) {
            if (j == (wide ? 12 : 7)) {
                s.wallLine(f.X(B0, -100.0 * j), f.Y(yQ), f.X(B0, -100.0 * j), f.Y(yQ) - g);
            } else {
                s.line(f.X(B0, -100.0 * j), f.Y(yQ), f.X(B0, -100.0 * j), f.Y(yQ) - g);
            }
        };
        s.wallLine(f.X(B0, -700), f.Y(yQ) - g, f.X(B0), f.Y(yQ) - g);
        for (int j = 7; j >= 1; --j) tick(j);
        if (wide) {
            s.wallLine(f.X(B0, -700), f.Y(yQ) - g, f.X(B0, -1200), f.Y(yQ) - g);
            for (int j = 8; j <= 12; ++j) tick(j);
        }
    }

    // Group G: the stem-top width (raised with the fence) and the front batter. Raised over a
    // fence that is low beside the wall, the width's value would stand in the heading, which
    // no scale helps (the figure shrinks towards the fence top): there the dimension with its
    // value comes down as one piece until the value stands below the figure's top.
    const double raisedValueY = std::max(f.Y(F, -1200), kFigureTop);
    const bool raisedLowered = raisedValueY != f.Y(F, -1200);
    if (fenceUnticked || fenceTicked) {
        const double up = fenceTicked ? 1000.0 : 500.0;
        const double ext = fenceTicked ? 400.0 : 100.0;
        const double y = fenceTicked && raisedLowered ? raisedValueY + 200.0 : f.Y(yT, -up);
        s.line(f.X(xF), y, f.X(xT), y);
        s.line(f.X(xF), y, f.X(xF), f.Y(yT, -ext));
        s.line(f.X(xT), y, f.X(xT), f.Y(yT, -ext));
    }
    if (v.Tatekabe_FrontBatter != 0.0) {
        s.line(f.X(B0), f.Y(yT, -500), f.X(xF), f.Y(yT, -500));
        s.line(f.X(B0), f.Y(yT, -500), f.X(B0), f.Y(yT, -100));
    }

    // Group H: the heights on the left, the main vertical on the right.
    s.line(1350, f.Y(yT), 1350, f.Y(yB));
    s.line(1850, f.Y(yS), 1850, f.Y(yB));
    s.line(1350, f.Y(yT), 2750, f.Y(yT));
    s.line(1350, f.Y(yB), 2750, f.Y(yB));
    s.line(f.X(B, 900), f.Y(yN), f.X(B, 900), f.Y(yB));
    if (v.Tachiagari_H != 0.0) s.line(1350, f.Y(yS), 2750, f.Y(yS));

    // Group I: the right side and the slab thicknesses.
    if (v.Beta != 0.0) {
        if (Single(bb + Bk) != 0.0) {
            s.line(f.X(B, 1400), f.Y(yN), f.X(B, 1400), f.Y(yB));
            s.line(f.X(B, 100), f.Y(yS), f.X(B, 900), f.Y(yS));
            s.line(f.X(B, 100), f.Y(yN), f.X(B, 1400), f.Y(yN));
            s.line(f.X(B, 900), f.Y(yB), f.X(B, 1400), f.Y(yB));
        } else {
            s.line(f.X(B, 100), f.Y(yS), f.X(B, 900), f.Y(yS));
        }
    }
    s.line(f.X(B, 900), f.Y(yK), f.X(B, 900), f.Y(yB));
    s.line(f.X(B, 100), f.Y(yK), f.X(B, 900), f.Y(yK));
    s.line(f.X(B, 100), f.Y(yB), f.X(B, 900), f.Y(yB));
    if (v.Teiban_T != v.Kakato_EndT) {
        s.line(f.X(xPd, 500), f.Y(yP), f.X(xPd, 500), f.Y(yB));
        s.line(f.X(xPd, 100), f.Y(yP), f.X(xPd, 500), f.Y(yP));
    }
    if (v.B0 != 0.0) {
        s.line(2350, f.Y(yE), 2350, f.Y(yB));
        s.line(2350, f.Y(yE), 2750, f.Y(yE));
    }

    // Group J: the base widths below the base.
    s.line(2850, f.Y(yB, 900), f.X(B), f.Y(yB, 900));
    s.line(2850, f.Y(yB, 1200), f.X(B), f.Y(yB, 1200));
    if (v.B0 != 0.0) {
        s.line(2850, f.Y(yB, 1200), 2850, f.Y(yB, 200));
        s.line(f.X(B0), f.Y(yB, 900), f.X(B0), f.Y(yB, 200));
    } else {
        s.line(f.X(B0), f.Y(yB, 1200), f.X(B0), f.Y(yB, 200));
    }
    s.line(f.X(xPd), f.Y(yB, 900), f.X(xPd), f.Y(yB, 200));
    s.line(f.X(B), f.Y(yB, 1200), f.X(B), f.Y(yB, 200));

    // Group K: the haunch.
    if (haunch) {
        s.line(f.X(xPd, 500), f.Y(yh), f.X(xPd, 500), f.Y(yP));
        s.line(f.X(xPd, 100), f.Y(yh), f.X(xPd, 500), f.Y(yh));
        s.line(f.X(xPd), f.Y(yB, 600), f.X(xH), f.Y(yB, 600));
        s.line(f.X(xH), f.Y(yB, 600), f.X(xH), f.Y(yB, 200));
    }

    // Group L: the fence height.
    if (fenceTicked) {
        s.line(1350, f.Y(yT), 1350, 2600);
        s.line(1350, 2600, 2750, 2600);
    }
    if (!s.ok()) return s.fault();

    // Every line of the wall and its loads is drawn: the texts keep off them, the fence's load
    // label first, at the page's size.
    s.keepOffWallLines();

    // The labels of the figure, at 9 pt.
    out.setFontSize(9);

    // The dimensions in millimetres.
    if (fenceUnticked) s.value(kTopWidth, f.X(B0 + fb + t1 / 2.0, -100), f.Y(F, -700), s.mm(t1));
    if (fenceTicked) s.value(kTopWidth, f.X(B0 + fb + t1 / 2.0, -100), raisedValueY, s.mm(t1));
    if (v.Tatekabe_FrontBatter != 0.0) s.value(kTopWidth, f.X(B0, -300), f.Y(F, -700), s.mm(fb));
    // The heights, each on its part of its dimension line: on the left x 1350 (the fence,
    // the projection, H) and 1850 (the exposed height, the embedment); on the right X(B) + 1400
    // (Hs + H), X(B) + 900 (Hs, H - Dk, Dk) and X(xP) + 500 (D and the haunch height).
    s.height(kLeftHeight, 1650, f.Y(F + T + Hm / 2.0, -50), s.mm(Hm), 1850, f.Y(yS), f.Y(yG), -1);
    s.height(kLeftHeight, 1650, f.Y(F + T + H - Hn / 2.0, -75), s.mm(Hn), 1850, f.Y(yG), f.Y(yB), -1);
    if (v.Tachiagari_H != 0.0) s.height(kLeftHeight, 1150, f.Y(F + T / 2.0, -50), s.mm(T), 1350, f.Y(yT), f.Y(yS), -1);
    s.height(kLeftHeight, 1150, f.Y(F + T + H / 2.0, -50), s.mm(H), 1350, f.Y(yS), f.Y(yB), -1);
    if (v.H_Norimen != 0.0) {
        s.height(kRightHeight, f.X(B, 1200), f.Y(F + (T + H - Hs) / 2.0, -50), s.mm(Hs + H), f.X(B, 1400), f.Y(yN),
                 f.Y(yB), 1);
        s.height(kRightHeight, f.X(B, 700), f.Y(F + (T - Hs) / 2.0, -50), s.mm(Hs), f.X(B, 900), f.Y(yN), f.Y(yS), 1);
    }
    s.height(kRightHeight, f.X(B, 700), f.Y(F + (T + Hm + Hz) / 2.0, -50), s.mm(H - Dk), f.X(B, 900), f.Y(yS),
             f.Y(yK), 1);
    if (v.Teiban_T != v.Kakato_EndT)
        s.height(kRightHeight, f.X(B0 + t2, 350), f.Y(F + T + (Hb + H) / 2.0, -75), s.mm(D), f.X(xPd, 500), f.Y(yP),
                 f.Y(yB), 1);
    s.height(kRightHeight, f.X(B, 700), f.Y(F + T + H - Dk / 2.0, -75), s.mm(Dk), f.X(B, 900), f.Y(yK), f.Y(yB), 1);
    if (v.B0 != 0.0) s.value(kLeftHeight, 2400, f.Y(F + T + H - Dt / 2.0, -75), s.mm(Dt));
    s.value(kBottomWidth, f.X(B0 + t2 / 2.0, -150), f.Y(F + T + H, 700), s.mm(t2));
    s.value(kBottomWidth, f.X((B0 + t2 + B) / 2.0, -200), f.Y(F + T + H, 700), s.mm(Bk));
    if (v.B0 != 0.0) s.value(kBottomWidth, f.X(B0 / 2.0, -200), f.Y(F + T + H, 700), s.mm(B0));
    s.value(kBottomWidth, f.X(B / 2.0, -200), f.Y(F + T + H, 1000), s.mm(B));
    if (haunch) {
        s.height(kRightHeight, f.X(B0 + t2, 350), f.Y(F + T - hh + (Hb + H) / 2.0, -150), s.mm(hh), f.X(xPd, 500),
                 f.Y(yh), f.Y(yP), 1);
        s.value(kBottomWidth, f.X(B0 + t2 + hw / 2.0, -150), f.Y(F + T + H, 400), s.mm(hw));
    }
    if (fenceTicked) s.height(kLeftHeight, 1150, f.Y(F / 2.0, -50), s.mm(F), 1350, 2600, f.Y(yT), -1);

    // The dotted lines between the areas, drawn after the area numbers, which keep off them
    // as off every line drawn before.
    std::vector<Segment> dotted{{f.X(B), f.Y(F + T + H - Dk), f.X(B), f.Y(F + T - Hs)}};
    if (v.A_7 > 0.0) dotted.push_back({f.X(0), f.Y(F + T + H), f.X(0), f.Y(F + T + Hm)});
    if (v.B0 != 0.0) dotted.push_back({f.X(B0), f.Y(F + T + H), f.X(B0), f.Y(F + T + Hb)});
    if (v.B_Kakato != 0.0) dotted.push_back({f.X(B0 + t2), f.Y(F + T + H), f.X(B0 + t2), f.Y(F + T + Hb)});
    if (haunch) {
        dotted.push_back({f.X(B0 + t2), f.Y(F + T + Hb), f.X(B0 + t2), f.Y(F + T + Hb - hh)});
        dotted.push_back({f.X(B0 + t2), f.Y(F + T + Hb), f.X(B0 + t2 + hw), f.Y(F + T + Hb)});
    }
    s.marksToCome(dotted);

    // U: the stem back face at the fill surface, for the back-surcharge label and the β mark.
    double xU = 0.0;
    const double yU = f.Y(F + T);
    if (v.q_Haimen != 0.0 || v.Beta != 0.0) {
        if (!s.check(checkWallHeight(T + H, "xU"))) return s.fault();
        xU = f.X(B0 + fb + t1) + f.k(bb * T / (T + H));
    }

    // The back-surcharge label, on the drawn block and below the figure's top. Off the wall's
    // lines it stays over its block where it can: it begins no farther left than the stem's
    // back face and no farther right than the block's far end or the heel end, whichever comes
    // first (its own place counts as over the block); where the slope runs through every such
    // place it goes beyond them, but never wholly left of the stem's front face, over the
    // front.
    if (v.q_Haimen != 0.0) {
        const double y = std::max(yU - (blockHeight(qb) + 1200.0 * tanBeta) - 200.0, kFigureTop);
        const std::string q = Format(v.q_Haimen, "0.0#");
        const double end = std::max(std::min(f.X(xW, 1200), f.X(B)), xU + 100.0);
        const auto over = [x = xU + 100.0, xU, end](Point by) { return x + by.x >= xU && x + by.x <= end; };
        // Over the back of the wall: it ends right of the stem's front face, wherever it goes.
        const PageBox label = TextRoom::boxOf(xU + 100.0, y, "上載荷重 " + q + "kN/m2", out.FontSize());
        const auto back = [right = label.right, front = f.X(xF)](Point by) { return right + by.x > front; };
        s.placedOffLoad(kAnyWayUp, over, back, xU + 100.0, y, "上載荷重 ", q, "kN/m2");
    }
    // The front-surcharge labels: the word beside the value with a heel up to 0.5 m on the
    // front ground, above it otherwise; the surcharge enters the heights as qf twips.
    if (v.B0 != 0.0 && v.q_Zenmen != 0.0) {
        const bool onGround = v.Teiban_T <= v.H_Neire;
        const double L = onGround ? f.Y(F + T + Hm) : f.Y(F + T + Hb);
        const bool shortHeel = !(v.B_Kakato > 0.5);
        s.placedPair(kFrontLoad, Point{-1, -1}, f.X(B0, shortHeel ? -1700.0 : -950.0),
                     L - qf - (shortHeel && onGround ? 300.0 : 450.0), "上載荷重 ", f.X(B0, -900), L - qf - 300.0,
                     Format(v.q_Zenmen, "0.0#"), "kN/m2", L - blockHeight(qf));
    }

    // The β mark.
    if (v.Beta != 0.0) {
        s.style(LineStyle::DashDotDot);
        s.line(xU, yU, f.X(B), yU);
        s.style(LineStyle::Solid);
        s.lineBelowTop(xU + 500.0, yU, xU + 1500.0 / 3.5, yU - 328.125 * tanBeta - 30.0);
        s.placed(kAngle, xU + 500.0, v.Beta > 20.0 ? yU - 200.0 : yU + 50.0, "β");
    }

    s.keepOffAllLines(dotted);

    // The area numbers, each on its area or beside it with a leader (Sketch::inArea): ① the
    // stem, ② the heel slab, ③ the toe slab, ④ the haunch, ⑤ the fill over the heel, ⑥ the
    // fill's rise over the heel, ⑦ the soil over the toe; A_5 is reset before ⑤.
    const Segment frontFace{f.X(xF), f.Y(yT), f.X(B0), f.Y(yP)};
    const Segment backFace{f.X(xT), f.Y(yT), f.X(xP), f.Y(yh)};
    const Segment haunchSlope{f.X(xP), f.Y(yh), f.X(xH), f.Y(yP)};
    const std::vector<Point> stemOutline{{f.X(xF), f.Y(yT)}, {f.X(xT), f.Y(yT)}, {f.X(xP), f.Y(yh)},
                                         {f.X(xP), f.Y(yB)}, {f.X(B0), f.Y(yB)}, {f.X(B0), f.Y(yP)}};
    const std::vector<Point> heelOutline{{f.X(xP), f.Y(yP)}, {f.X(B), f.Y(yK)}, {f.X(B), f.Y(yB)}, {f.X(xP), f.Y(yB)}};
    const std::vector<Point> toeOutline{{2850, f.Y(yE)}, {f.X(B0), f.Y(yP)}, {f.X(B0), f.Y(yB)}, {2850, f.Y(yB)}};
    const std::vector<Point> haunchOutline{{f.X(xP), f.Y(yh)}, {f.X(xH), f.Y(yP)}, {f.X(xP), f.Y(yP)}};
    const std::vector<Point> fillOutline{{f.X(xW), f.Y(yS)}, {f.X(B), f.Y(yS)}, {f.X(B), f.Y(yK)}, {f.X(xH), f.Y(yP)},
                                         {f.X(xP), f.Y(yh)}};
    const std::vector<Point> riseOutline{{f.X(xW), f.Y(yS)}, {f.X(B), f.Y(yN)}, {f.X(B), f.Y(yS)}};
    // The soil over the toe: under the ground to the stem's front face, down to the toe's top;
    // its one triangle, where the ground lies below a slab top, by its rectangle.
    std::optional<danmem1::FrontSoilWedge> wedge;
    PageBox soilArea{};
    std::vector<Point> soilOutline;
    const Segment toeTop{2850, f.Y(yE), f.X(B0), f.Y(yP)};
    if (v.A_7 > 0.0) {
        wedge = danmem1::frontSoilWedge(v, Hb + T);
        soilArea = areaOf(f, 0, yG, B0, std::max(yP, yE));
        if (!wedge->partial)
            soilOutline = {{2850, f.Y(yG)}, {xOn(frontFace, f.Y(yG)), f.Y(yG)}, {f.X(B0), f.Y(yP)}, {2850, f.Y(yE)}};
        else
            soilOutline = {{soilArea.left, soilArea.top}, {soilArea.right, soilArea.top},
                           {soilArea.right, soilArea.bottom}, {soilArea.left, soilArea.bottom}};
    }
    {
        std::vector<NamedArea> named;
        if (v.A_1 != 0.0) named.push_back({"①", stemOutline});
        if (v.A_2 != 0.0) named.push_back({"②", heelOutline});
        if (v.A_3 != 0.0) named.push_back({"③", toeOutline});
        if (haunch) named.push_back({"④", haunchOutline});
        if (v.A_5 != 0.0) named.push_back({"⑤", fillOutline});
        if (v.A_6 != 0.0) named.push_back({"⑥", riseOutline});
        if (wedge) named.push_back({"⑦", soilOutline});
        s.nameAreas(std::move(named));
    }
    // The ways a number beside its area moves: `first`, then the rest of the eight (a step
    // towards the area shortens its leader by what it adds to its way from its first place).
    const auto ways = [](std::initializer_list<Point> first) {
        std::vector<Point> w(first);
        for (const Point d : {Point{0, -1}, Point{0, 1}, Point{-1, 0}, Point{1, 0}, Point{-1, -1}, Point{1, -1},
                              Point{-1, 1}, Point{1, 1}})
            if (std::none_of(w.begin(), w.end(), [d](Point p) { return p.x == d.x && p.y == d.y; })) w.push_back(d);
        return w;
    };
    // A box of the number's size whose right (left) side, top or bottom stands at the given
    // place.
    const auto boxLeftOf = [](const PageBox& own, double right, double middleY) {
        const double h = own.bottom - own.top;
        return PageBox{right - (own.right - own.left), middleY - h / 2.0, right, middleY + h / 2.0};
    };
    const auto boxRightOf = [](const PageBox& own, double left, double middleY) {
        const double h = own.bottom - own.top;
        return PageBox{left, middleY - h / 2.0, left + (own.right - own.left), middleY + h / 2.0};
    };
    const auto boxAbove = [](const PageBox& own, double middleX, double bottom) {
        const double w = own.right - own.left;
        return PageBox{middleX - w / 2.0, bottom - (own.bottom - own.top), middleX + w / 2.0, bottom};
    };
    // ① left of the stem's front face, else right of its back face, level with the number's own
    // height; the leader level to the middle of the stem.
    const auto besideStem = [&](const PageBox& own) {
        const auto toStem = [&](double fromSide) {
            return [&, fromSide](const PageBox& at) -> std::optional<Segment> {
                const double y = middle(at);
                if (!(y > f.Y(yT) && y < std::min(f.Y(yh), f.Y(yP)))) return std::nullopt;
                const double mid = (xOn(frontFace, y) + xOn(backFace, y)) / 2.0;
                return fromSide < 0 ? Segment{at.right + kLeaderGap, y, mid, y} : Segment{at.left - kLeaderGap, y, mid, y};
            };
        };
        return std::vector<Beside>{
            {boxLeftOf(own, xOn(frontFace, middle(own)) - kBesideRoom, middle(own)), ways({{0, -1}, {0, 1}, {-1, 0}}),
             toStem(-1)},
            {boxRightOf(own, xOn(backFace, middle(own)) + kBesideRoom, middle(own)), ways({{0, -1}, {0, 1}, {1, 0}}),
             toStem(1)}};
    };
    // Below the base, the leader up to the middle of the slab's thickness.
    const auto besideSlab = [&](double from, double to, const Segment& top) {
        return [&, from, to, top](const PageBox& own) {
            const double t = f.Y(yB) + kBesideRoom;
            return std::vector<Beside>{
                {{own.left, t, own.right, t + (own.bottom - own.top)}, ways({{1, 0}, {-1, 0}, {0, 1}}),
                 [&, from, to, top](const PageBox& at) -> std::optional<Segment> {
                     const double x = (at.left + at.right) / 2.0;
                     if (!(x > from && x < to)) return std::nullopt;
                     const double yTop = std::clamp(yOn(top, x), std::min(top.y1, top.y2), std::max(top.y1, top.y2));
                     return Segment{x, at.top - kLeaderGap, x, (yTop + f.Y(yB)) / 2.0};
                 }}};
        };
    };
    if (v.A_1 != 0.0)
        s.inArea(areaOf(f, B0, yT, B0 + t2, yP), stemOutline, f.X(B0 + fb, 50), f.Y(F + T + Hm / 2.0, -50), "①",
                 besideStem);
    if (v.A_2 != 0.0)
        s.inArea(areaOf(f, B0 + t2, std::min(yP, yK), B, yB), heelOutline, f.X(B0 + t2 + Bk / 2.0, -100),
                 f.Y(F + T + H - D / 2.0, -50), "②",
                 besideSlab(f.X(xP), f.X(B), Segment{f.X(xH), f.Y(yP), f.X(B), f.Y(yK)}));
    if (v.A_3 != 0.0)
        s.inArea(areaOf(f, 0, std::min(yP, yE), B0, yB), toeOutline, f.X(B0 / 2.0, -100), f.Y(F + T + H - D / 2.0, -50),
                 "③", besideSlab(2850, f.X(B0), toeTop));
    // ④ beside the haunch: right of its slope above the heel, the leader to the haunch's
    // centroid or level into it; else over the haunch by the stem's back face, the leader
    // straight down into it (clear of the haunch height's extension line, which starts right
    // of the back face).
    const auto besideHaunch = [&](const PageBox& own) {
        const double bottom = f.Y(yP) - kBesideRoom;
        const double left =
            xOn(haunchSlope, std::clamp(bottom, std::min(haunchSlope.y1, haunchSlope.y2),
                                        std::max(haunchSlope.y1, haunchSlope.y2))) +
            kBesideRoom;
        const PageBox right = boxRightOf(own, left, bottom - (own.bottom - own.top) / 2.0);
        const Point c{(2.0 * f.X(xP) + f.X(xH)) / 3.0, (f.Y(yh) + 2.0 * f.Y(yP)) / 3.0};
        return std::vector<Beside>{
            {right, ways({{0, -1}, {1, 0}}),
             [c](const PageBox& at) -> std::optional<Segment> {
                 return Segment{at.left - kLeaderGap, middle(at), c.x, c.y};
             }},
            {right, ways({{0, -1}, {1, 0}}),
             [&](const PageBox& at) -> std::optional<Segment> {
                 const double y = middle(at);
                 if (!(y > f.Y(yh) && y < f.Y(yP))) return std::nullopt;
                 return Segment{at.left - kLeaderGap, y, (f.X(xP) + xOn(haunchSlope, y)) / 2.0, y};
             }},
            {{f.X(xP) + kFigureTextGapAcross, f.Y(yh) - kBesideRoom - (own.bottom - own.top),
              f.X(xP) + kFigureTextGapAcross + (own.right - own.left), f.Y(yh) - kBesideRoom},
             ways({{0, -1}, {1, 0}, {-1, 0}}),
             [&](const PageBox& at) -> std::optional<Segment> {
                 const double x = at.left + 2.0 * kLeaderGap;
                 if (!(x > f.X(xP) && x < f.X(xH))) return std::nullopt;
                 return Segment{x, at.bottom + kLeaderGap, x, (yOn(haunchSlope, x) + f.Y(yP)) / 2.0};
             }}};
    };
    if (haunch)
        s.inArea(areaOf(f, B0 + t2, yh, xH, yP), haunchOutline, f.X(B0 + t2, 50), f.Y(F + T + Hb, -200), "④",
                 besideHaunch);
    if (!s.ok()) return s.fault();
    resetBackSoilArea(v);
    // ⑤ right of the heel end, where the fill over a short heel or a battered back face is too
    // narrow for it, the leader level to the middle of the fill at the number's height, or to
    // the middle of the fill.
    const double heelTop = std::min(f.Y(yP), f.Y(yK));
    const auto besideFill = [&](const PageBox& own) {
        const double left = f.X(B) + kBesideRoom, lowest = std::min(heelTop, f.Y(yh));
        const double half = (f.Y(yS) + lowest) / 2.0;
        const Point fill{(xOn(backFace, half) + f.X(B)) / 2.0, half};
        return std::vector<Beside>{{boxRightOf(own, left, middle(own)), ways({{0, -1}, {0, 1}, {1, 0}}),
                                    [&, lowest](const PageBox& at) -> std::optional<Segment> {
                                        const double y = middle(at);
                                        if (!(y > f.Y(yS) && y < lowest)) return std::nullopt;
                                        const double mid = (xOn(backFace, y) + f.X(B)) / 2.0;
                                        return Segment{at.left - kLeaderGap, y, mid, y};
                                    }},
                                   {boxRightOf(own, left, middle(own)), ways({{0, -1}, {0, 1}, {1, 0}}),
                                    [fill](const PageBox& at) { return leaderTo(at, fill); }}};
    };
    if (v.A_5 != 0.0)
        s.inArea(areaOf(f, B0 + t2, yS, B, std::max(yP, yK)), fillOutline, f.X(B0 + t2 + Bk / 2.0, -100),
                 f.Y(F + T + Hm / 2.0, -50), "⑤", besideFill);
    // ⑥ over the slope it lies under, the leader straight down to the middle of the rise (where
    // the surcharge block leaves the slope free); else right of the heel end, the leader level
    // into the rise (at the rise's height, from the box's side wherever that meets it: a box
    // below the slope beyond the heel end still reaches a thin rise) or to its middle.
    const auto besideRise = [&](const PageBox& own) {
        const Segment slope = slopeLine.value_or(Segment{f.X(xW), f.Y(yS), f.X(B), f.Y(yS)});
        const double bottom = std::min(yOn(slope, own.left), yOn(slope, own.right)) - kBesideRoom;
        const double from = std::max(f.X(xW), f.X(xT)), to = f.X(B), level = f.Y(yS), top = f.Y(yN);
        const Point rise{(from + 2.0 * to) / 3.0, (2.0 * level + yOn(slope, to)) / 3.0};
        const double left = to + kBesideRoom;
        const Point along{1.0, slope.x2 != slope.x1 ? (slope.y2 - slope.y1) / (slope.x2 - slope.x1) : 0.0};
        return std::vector<Beside>{
            {{own.left, bottom - (own.bottom - own.top), own.right, bottom},
             ways({{0, -1}, {-1, 0}, {1, 0}, along, {-along.x, -along.y}}),
             [slope, from, to, level](const PageBox& at) -> std::optional<Segment> {
                 const double x = (at.left + at.right) / 2.0;
                 if (!(x > from && x < to)) return std::nullopt;
                 const double y = (yOn(slope, x) + level) / 2.0;
                 if (!(y > at.bottom + kLeaderGap)) return std::nullopt;
                 return Segment{x, at.bottom + kLeaderGap, x, y};
             }},
            {boxRightOf(own, left, (top + level) / 2.0), ways({{0, -1}, {0, 1}, {1, 0}}),
             [slope, to, level, top](const PageBox& at) -> std::optional<Segment> {
                 const std::optional<double> y = levelInto(at, top, level);
                 if (!y) return std::nullopt;
                 return Segment{at.left - kLeaderGap, *y, (xOn(slope, *y) + to) / 2.0, *y};
             }},
            {boxRightOf(own, left, rise.y), ways({{0, -1}, {0, 1}, {1, 0}}),
             [rise](const PageBox& at) { return leaderTo(at, rise); }}};
    };
    if (v.A_6 != 0.0)
        s.inArea(areaOf(f, xT, yN, B, yS), riseOutline, f.X(B, -300), f.Y((F + T - Hs) / 2.0), "⑥", besideRise);
    if (wedge) {
        // Under the ground line: in the middle of the soil over the toe, or of its one triangle
        // when the ground lies below a slab top.
        const double xSoil = wedge->partial ? wedge->x : B0 / 2.0, depth = wedge->partial ? wedge->depth : Hz;
        const Point soil{f.X(xSoil), f.Y(F + T + Hm + depth / 2.0)};
        // Beside it: left of the toe end under the ground, the leader level across the toe end
        // (at the soil's height, from the box's side wherever that meets it) or to the soil's
        // middle; over the ground, the leader straight down across it (where
        // the front surcharge leaves the ground free); left of the toe end over the ground, the
        // leader to the soil's middle.
        const auto besideSoil = [&](const PageBox& own) {
            const double right = 2850.0 - kBesideRoom, h = own.bottom - own.top;
            const double under = f.Y(yG) + kBesideRoom + h / 2.0, over = f.Y(yG) - kBesideRoom;
            const double groundEnd = wedge->partial ? soilArea.right : xOn(frontFace, f.Y(yG));
            return std::vector<Beside>{
                {boxLeftOf(own, right, under), ways({{0, 1}, {-1, 0}, {0, -1}}),
                 [&, soil](const PageBox& at) -> std::optional<Segment> {
                     const std::optional<double> y =
                         levelInto(at, f.Y(yG), wedge->partial ? soilArea.bottom : std::min(f.Y(yE), f.Y(yP)));
                     if (!y) return std::nullopt;
                     return Segment{at.right + kLeaderGap, *y, (2850.0 + soil.x) / 2.0, *y};
                 }},
                {boxLeftOf(own, right, under), ways({{0, 1}, {-1, 0}, {0, -1}}),
                 [soil](const PageBox& at) { return leaderTo(at, soil); }},
                {boxAbove(own, soil.x, over), ways({{-1, 0}, {1, 0}, {0, -1}}),
                 [&, soil, groundEnd](const PageBox& at) -> std::optional<Segment> {
                     const double x = (at.left + at.right) / 2.0;
                     if (!(x > 2850.0 && x < groundEnd)) return std::nullopt;
                     const double y = wedge->partial ? soil.y : (f.Y(yG) + yOn(toeTop, x)) / 2.0;
                     return Segment{x, at.bottom + kLeaderGap, x, y};
                 }},
                {boxLeftOf(own, right, over - h / 2.0), ways({{-1, 0}, {0, -1}}),
                 [soil](const PageBox& at) { return leaderTo(at, soil); }},
                // Under the toe's top, the leader up from the number's top into the soil's
                // middle (the number stands on the toe; its leader crosses the soil's outline
                // alone).
                {{soil.x - (own.right - own.left) / 2.0, yOn(toeTop, soil.x) + kUnderEdge,
                  soil.x + (own.right - own.left) / 2.0, yOn(toeTop, soil.x) + kUnderEdge + h},
                 {{-1, 0}, {1, 0}},
                 [soil](const PageBox& at) -> std::optional<Segment> {
                     return Segment{(at.left + at.right) / 2.0, at.top - kLeaderGap, soil.x, soil.y};
                 }}};
        };
        s.inArea(soilArea, soilOutline, f.X(xSoil, -100), f.Y(F + T + Hm + depth / 2.0, -50), "⑦", besideSoil);
    }

    // The dotted lines between the areas.
    s.style(LineStyle::Dot);
    for (const Segment& d : dotted) s.line(d.x1, d.y1, d.x2, d.y2);
    if (texts) *texts = s.texts();
    out.markEased(s.eased());
    return s.fault();
}

}  // namespace

std::optional<Fault> KEIJYOU(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    const double normalSize = out.FontSize();
    const double S = static_cast<double>(v.Tachiagari_H) + v.H + v.Fence_H;
    const double B = v.B;

    // 1. The scale: the drawn height S = Tachiagari_H + H + Fence_H takes 10000/3 twips when
    // S (as a single) is above 1 m; the base fits the page width (X(B) + 1800 within 11200).
    // A figure that does not stand in its box at that scale is drawn at the smallest scale
    // above it at which it does (measured on a copy of the design variables, for the figure
    // writes A_5).
    if (!fitsSingle(S)) return outOfRange("Zu_Scale");
    Single scale = 3.0 / 10.0;
    if (Single(S) > 1.0) scale = S * 3.0 / 10.0;
    const Single widest = B / 6.5;
    if (scale < widest) scale = widest;
    // Its texts: where some find no place by the rules at that scale, the figure is drawn a
    // little smaller (scaleForTexts), down to four fifths of its size.
    Single own = scale;
    {
        DesignVariables scratch = v;
        // Each trial is one whole draw, measured: whether it stands in its box (and forms every
        // value) and how its texts stand. The box alone is measured without the area numbers'
        // search, which keeps them within it wherever they go.
        const auto measure = [&](Single t, bool boxOnly, TextsFit* texts) {
            bool faulted = false;
            const bool within = drawsWithin(kFigureBox, normalSize, [&](PrintCursor& probe) {
                faulted = drawFigure(probe, Frame{static_cast<double>(t)}, scratch, in, true, texts, boxOnly).has_value();
            });
            return within && !faulted;
        };
        TextsFit first = TextsFit::Kept;
        const bool fitsFirst = measure(scale, false, &first);
        if (!fitsFirst)
            if (const std::optional<Single> fitted =
                    smallestFitting(scale, [&](Single t) { return measure(t, true, nullptr); }))
                own = scale = *fitted;
        scale = scaleForTexts(own, [&](Single t) {
            if (fitsFirst && t == own) return first;
            TextsFit texts = TextsFit::Kept;
            return measure(t, false, &texts) ? texts : TextsFit::Unfit;
        });
    }
    v.Zu_Scale = scale;
    const Frame f{static_cast<double>(v.Zu_Scale)};

    // 2. to 4. The blank lines, the chapter heading and the load heading.
    blank(out, 5);
    v.BlankLineCounter = 6;
    out.Print({"          § ", v.SectionNo, "．ＲＣ擁壁（", v.Youheki_Kigou, "）の設計"});
    out.Print();
    if (in.options.loadCase == LoadCase::Normal) {
        out.Print({"            ", v.SectionNo, "－１ 荷重の計算（常時）"});
    } else if (in.options.loadCase == LoadCase::Seismic) {
        out.Print({"            ", v.SectionNo, "－１ 荷重の計算（地震時）"});
    }

    // 5. The figure with its labels.
    out.markScale(own, v.Zu_Scale);
    if (auto fault = drawFigure(out, f, v, in, false)) return fault;

    // The closing lines, at the page's normal size.
    out.setDrawStyle(LineStyle::Solid);
    out.setFontSize(normalSize);
    out.setCurrentX(0);
    out.setCurrentY(7350);
    out.Print({"                   地表面と水平面とのなす角度 β=", Format(v.Beta, "0.00#"), "ﾟ"});
    out.Print({"                   壁背面と鉛直面とのなす角度 θ=", Format(v.Theta, "0.00#"), "ﾟ（仮想背面）"});
    out.Print({"                               擁 壁 全 高 さ Ｈ=", Format(v.H, "0.00#"), "m"});
    out.Print();
    return std::nullopt;
}

}  // namespace didu::pages
