#include "pages/kit.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "pages/metrics.h"

namespace didu::pages {

void blank(PrintCursor& out, int n) {
    for (int i = 0; i < n; ++i) out.Print();
}

double columnX(double x0, double r, int steps) {
    double x = x0;
    double power = 10.0;
    for (int i = 1; i < steps && r >= power; ++i, power *= 10.0) x -= 100.0;
    return x;
}

void cellDash(PrintCursor& out, double x, double y, double length) { out.Line(x, y, x + length, y); }

void drawSegments(PrintCursor& out, std::span<const Segment> segments) {
    for (const Segment& s : segments) out.Line(s.x1, s.y1, s.x2, s.y2);
}

void drawChain(PrintCursor& out, std::span<const Point> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        out.Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

SignedTerm plusTerm(std::string text, std::string_view plus, std::string_view minus) {
    if (!text.empty() && text.front() == '-') return {minus, text.substr(1)};
    return {plus, std::move(text)};
}

SignedTerm minusTerm(std::string text, std::string_view minus, std::string_view plus) {
    if (!text.empty() && text.front() == '-') return {plus, text.substr(1)};
    return {minus, std::move(text)};
}

std::string bars(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "─";
    return s;
}

void Figure::line(PrintCursor& out, double x1, double y1, double x2, double y2) const {
    out.Line(X(x1), Y(y1), X(x2), Y(y2));
}

void drawSegments(PrintCursor& out, const Figure& fig, std::span<const Segment> segments) {
    for (const Segment& s : segments) fig.line(out, s.x1, s.y1, s.x2, s.y2);
}

void printJudged(PrintCursor& out, bool pass, const std::vector<std::vector<std::string>>& lines) {
    printJudged(out, pass, [&](PrintCursor& o) {
        for (const std::vector<std::string>& l : lines) o.Print(l);
    });
}

TextRoom::TextRoom(const PageBox& within, double gap) : TextRoom(within, gap, gap) {}

TextRoom::TextRoom(const PageBox& within, double gapAcross, double gapDown)
    : within_(within), gapX_(gapAcross), gapY_(gapDown) {}

PageBox TextRoom::boxOf(double x, double y, std::span<const std::string> items, double points) {
    std::string text;
    for (const std::string& t : items) text += t;
    return boxOf(x, y, std::string_view(text), points);
}

PageBox TextRoom::boxOf(double x, double y, std::string_view text, double points) {
    return inkedBox(x, y, text, points);
}

namespace {
bool isEmpty(const PageBox& b) { return !(b.right > b.left); }
}  // namespace

bool TextRoom::isFree(const PageBox& box) const { return keepsBlank(box, false) && !meetsLine(box); }

bool TextRoom::keepsBlank(const PageBox& box, bool value) const {
    if (isEmpty(box)) return true;
    constexpr double e = 1e-6;
    // The size of a text is its box's height: one line of it.
    const double points = (box.bottom - box.top) / lineHeight(1.0);
    for (const Taken& t : taken_) {
        // A wide gap first: a text farther than any blank misses at once.
        if (box.left > t.box.right + kWidestBlank || t.box.left > box.right + kWidestBlank ||
            box.top > t.box.bottom + kWidestBlank || t.box.top > box.bottom + kWidestBlank)
            continue;
        const double other = (t.box.bottom - t.box.top) / lineHeight(1.0);
        // A blank is half the width of a full-width character of the smaller size.
        const double blank = lineHeight(std::min(points, other)) / 2.0 * (value && t.value ? 1.0 : 0.5);
        const double gapX = std::max(gapX_, blank);
        const double gapY = std::max(gapY_, lineHeight(std::max(points, other)) / 10.0);
        if (box.left < t.box.right + gapX - e && t.box.left - gapX < box.right - e && box.top < t.box.bottom + gapY - e &&
            t.box.top - gapY < box.bottom - e)
            return false;
    }
    const PageBox reach = widened(box, kOwnLineClearance);
    for (const Segment& s : own_)
        if (crosses(s, reach)) return false;
    return true;
}

namespace {
// The bounds of a segment.
PageBox boundsOf(const Segment& s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}
// Whether two bounds are apart: a segment within the first misses the second.
bool apart(const PageBox& a, const PageBox& b) {
    return a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom;
}
}  // namespace

bool TextRoom::meetsLine(const PageBox& box) const {
    if (isEmpty(box)) return false;
    const PageBox reach = widened(box, kWallLineClearance);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!apart(lineBounds_[i], reach) && crosses(lines_[i], reach)) return true;
    return false;
}

bool TextRoom::isWithin(const PageBox& box) const {
    if (isEmpty(box)) return true;
    return box.left >= within_.left && box.right <= within_.right && box.top >= within_.top &&
           box.bottom <= within_.bottom;
}

void TextRoom::take(const PageBox& box) {
    if (!isEmpty(box)) taken_.push_back({box, false});
}


void TextRoom::addLines(std::span<const Segment> lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    for (const Segment& l : lines) lineBounds_.push_back(boundsOf(l));
}

void TextRoom::addMarks(std::span<const Segment> lines) {
    marks_.insert(marks_.end(), lines.begin(), lines.end());
    for (const Segment& l : lines) markBounds_.push_back(boundsOf(l));
}

bool TextRoom::meetsOtherMark(const PageBox& box, const std::vector<char>& own) const {
    if (isEmpty(box)) return false;
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (!apart(markBounds_[i], box) && !own[i] && crosses(marks_[i], box)) return true;
    return false;
}



Point TextRoom::place(const PageBox& box, std::span<const Point> directions, double step, int maxSteps) {
    return place(Placement{.box = box, .directions = {directions.begin(), directions.end()}, .step = step,
                           .maxSteps = maxSteps});
}


bool TextRoom::Cost::operator<(const Cost& o) const {
    if (wall != o.wall) return wall < o.wall;
    if (marks != o.marks) return marks < o.marks;
    if (far != o.far) return far < o.far;
    if (rank != o.rank) return rank < o.rank;
    if (own != o.own) return own < o.own;
    return order < o.order;
}

namespace {
// The request's boxes, the text's first.
std::vector<PageBox> boxesOf(const TextRoom::Placement& p) {
    std::vector<PageBox> group;
    if (!isEmpty(p.box)) group.push_back(p.box);
    for (const PageBox& b : p.with)
        if (!isEmpty(b)) group.push_back(b);
    return group;
}
}  // namespace

std::optional<TextRoom::Cost> TextRoom::costAt(const Placement& p, std::size_t rank, Point by, std::size_t order,
                                               bool own, const Round& round, const std::vector<char>& ownMarks) const {
    const double distance = std::hypot(by.x, by.y);
    if (round.farther > 0 && p.limit > 0 && distance > p.limit * round.farther + 1e-9) return std::nullopt;
    // The texts' own rules first, which cost least to judge; the request's own after.
    bool wall = false;
    int marks = 0;
    for (const PageBox& b : boxesOf(p)) {
        const PageBox at = moved(b, by);
        // A text's own place is taken within the bounds or not, as it was put.
        if (!own && !isWithin(at)) return std::nullopt;
        if (!keepsBlank(at, p.valuePoints > 0)) return std::nullopt;
        // A text that leaves its place keeps off the annotation's lines it does not stand on
        // there (a bar label keeps off them at its own place too).
        if (!(by.x == 0.0 && by.y == 0.0 && own && !p.offMarks) && meetsOtherMark(at, ownMarks)) {
            if (round.marksHard && !p.marksCost) return std::nullopt;
            ++marks;
        }
        wall = wall || meetsLine(at);
    }
    if (p.allowed && (!round.loose || p.allowedAlways) && !p.allowed(by)) return std::nullopt;
    if (p.ownLines) {
        const std::optional<std::vector<Segment>> lines = p.ownLines(by);
        if (!lines) return std::nullopt;
        if (round.farther > 0)
            for (const Segment& s : *lines)
                for (const Taken& t : taken_)
                    if (crosses(s, widened(t.box, kOwnLineClearance))) return std::nullopt;
    }
    const bool far = (p.reach > 0 && distance > p.reach + 1e-9) || (p.keeps && !p.keeps(by));
    return Cost{wall ? 1 : 0, marks, far ? 1 : 0, rank, p.cost ? p.cost(by) : 0.0, order};
}

void TextRoom::search(const Placement& p, std::size_t rank, std::optional<std::pair<Cost, Point>>& best,
                      const Round& given, const std::vector<char>& ownMarks) const {
    // A text bound to what it names by limits of its own that always hold (an area number to
    // its area, a load's label to its load) goes no farther for a crowded room, and not
    // anywhere: its limits bound its way.
    Round round = given;
    if (p.allowed && p.allowedAlways) {
        if (round.farther == 0) return;
        round.farther = std::min(round.farther, 1.0);
    }
    const double farther = round.farther;
    const bool loose = round.loose;
    // A place of an earlier request off the wall's lines and within reach is cheaper than any
    // of this one.
    const auto clean = [&] { return best && best->first.wall == 0 && best->first.marks == 0 && best->first.far == 0; };
    if (clean() && best->first.rank < rank) return;
    // The cheapest a place can be (a request's own cost is never below 0): once one costs
    // that, no later one is cheaper.
    const auto consider = [&](Point by, std::size_t order, bool own) {
        const std::optional<Cost> c = costAt(p, rank, by, order, own, round, ownMarks);
        if (c && (!best || *c < best->first)) best = std::pair{*c, by};
        return clean() && best->first.rank <= rank && best->first.own <= 0.0;
    };
    if (consider({0, 0}, 0, rank == 0)) return;
    std::vector<Point> ways = p.directions;
    ways.insert(ways.end(), p.moreDirections.begin(), p.moreDirections.end());
    // Free of its own limits, a text may go any way.
    if (loose)
        for (const Point d : {Point{0, -1}, Point{0, 1}, Point{1, 0}, Point{-1, 0}, Point{1, -1}, Point{-1, -1},
                              Point{1, 1}, Point{-1, 1}})
            if (std::none_of(ways.begin(), ways.end(), [d](Point w) { return w.x == d.x && w.y == d.y; }))
                ways.push_back(d);
    double shortest = std::numeric_limits<double>::infinity();
    for (const Point& d : ways) shortest = std::min(shortest, std::hypot(d.x, d.y));
    // Anywhere (farther 0): as far as the room reaches.
    const int steps = farther > 0 ? static_cast<int>(std::max(p.maxSteps, p.fartherSteps) * farther)
                                  : static_cast<int>(std::ceil(std::max(within_.right - within_.left,
                                                                        within_.bottom - within_.top) /
                                                               p.step));
    std::size_t order = 1;
    for (int k = 1; k <= steps; ++k) {
        if (farther > 0 && p.limit > 0 && (k * p.step) > p.limit * farther + 1e-9 && shortest >= 1.0) break;
        // A request whose cost grows with the way: no place of this step or later is cheaper
        // than a clean one of its own found before.
        if (p.costPerTwip > 0 && clean() && best->first.rank == rank &&
            p.costPerTwip * k * p.step * shortest > best->first.own)
            break;
        for (const Point& d : ways)
            if (consider({k * p.step * d.x, k * p.step * d.y}, order++, false)) return;
    }
}

void TextRoom::takeAt(const Placement& p, Point at) {
    for (const PageBox& b : boxesOf(p)) taken_.push_back({moved(b, at), p.valuePoints > 0});
    if (p.ownLines)
        if (const std::optional<std::vector<Segment>> lines = p.ownLines(at))
            own_.insert(own_.end(), lines->begin(), lines->end());
}

TextRoom::Choice TextRoom::place(std::span<const Placement> requests) {
    // The annotation's lines the text stands on at its own place (its dimension line).
    std::vector<char> ownMarks(marks_.size(), 0);
    if (!requests.empty() && !requests[0].offMarks)
        for (const PageBox& b : boxesOf(requests[0]))
            for (std::size_t i = 0; i < marks_.size(); ++i)
                if (!ownMarks[i] && crosses(marks_[i], b)) ownMarks[i] = 1;
    const auto cheapest = [&](const Round& round) {
        std::optional<std::pair<Cost, Point>> best;
        for (std::size_t i = 0; i < requests.size(); ++i) search(requests[i], i, best, round, ownMarks);
        return best;
    };
    const auto take = [&](const std::pair<Cost, Point>& at, bool kept) {
        takeAt(requests[at.first.rank], at.second);
        return Choice{at.first.rank, at.second, kept, at.first.wall != 0};
    };
    const auto ownPlace = [&] {
        if (!requests.empty()) takeAt(requests[0], {0, 0});
        return Choice{0, {0, 0}, false, false};
    };
    // Every rule kept.
    if (const std::optional<std::pair<Cost, Point>> first = cheapest({1.0, true, false})) return take(*first, true);
    // No place keeps every rule: the room is crowded, and the text breaks the fewest rules it
    // can. It goes farther than its limit (kFartherWhenCrowded times, its own lines still
    // reaching what it names); then as far onto the annotation's lines of others (their
    // fewest); then as far again free of its own limits, any way (its blanks kept, its own
    // lines kept off the other texts); then anywhere in the room's bounds, its own lines as they
    // fall; only where nothing is found does it keep its own place.
    crowded_ = true;
    if (quick_) return ownPlace();
    const Round eased[] = {{kFartherWhenCrowded, true, false},
                           {kFartherWhenCrowded, false, false},
                           {2.0 * kFartherWhenCrowded, false, true},
                           {0.0, false, true}};
    for (std::size_t r = 0; r < std::size(eased); ++r)
        if (const std::optional<std::pair<Cost, Point>> found = cheapest(eased[r])) {
            ++eased_[r];
            return take(*found, false);
        }
    ++eased_[4];
    return ownPlace();
}

Point TextRoom::place(const Placement& p) { return place(std::span<const Placement>(&p, 1)).by; }


Point atFree(PrintCursor& out, TextRoom& room, std::initializer_list<Point> directions, int maxSteps, double x,
             double y, std::string_view text) {
    const Point by =
        room.place(TextRoom::boxOf(x, y, text, out.FontSize()), directions, kFigureTextStep, maxSteps);
    at(out, x + by.x, y + by.y, text);
    return by;
}

namespace {

// A target that draws nothing and notes whether anything left the box.
class BoxCheck : public OutputSurface {
public:
    BoxCheck(const PageBox& box, double points) : box_(box), size_(points) {}
    bool within() const { return within_; }

    void currentX(float) override {}
    void currentY(float) override {}
    void print(float, float y, const std::vector<PlacedText>& items) override {
        for (const PlacedText& t : items) {
            const double w = textWidth(t.text, size_);
            if (w <= 0) continue;
            point(t.x, y);
            point(t.x + w, y + lineHeight(size_));
        }
    }
    void line(float x1, float y1, float x2, float y2) override {
        point(x1, y1);
        point(x2, y2);
    }
    // A ground lies within the box of its text, which is measured already.
    void ground(float, float, float, float) override {}
    void fontSize(float points) override { size_ = points; }
    void foreColor(Color) override {}
    void drawStyle(LineStyle) override {}
    void clear() override {}
    void newPage() override {}
    void endDoc() override {}

private:
    void point(double x, double y) {
        if (!(x >= box_.left && x <= box_.right && y >= box_.top && y <= box_.bottom)) within_ = false;
    }
    PageBox box_;
    double size_;
    bool within_ = true;
};

// Positive singles in order: the bit patterns count up with the values.
std::uint32_t bitsOf(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
float fromBits(std::uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}
// Where a test over bit patterns changes from false to true: given lo false and hi true,
// halves the interval until they are neighbours and returns the first that holds.
std::uint32_t changeOver(std::uint32_t lo, std::uint32_t hi, const std::function<bool(std::uint32_t)>& holds) {
    while (hi - lo > 1) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        (holds(mid) ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace

bool drawsWithin(const PageBox& box, double points, const std::function<void(PrintCursor&)>& draw) {
    BoxCheck check(box, points);
    PrintCursor out(check, points);
    draw(out);
    return check.within();
}

std::optional<Single> smallestFitting(Single from, const std::function<bool(Single)>& fits) {
    if (fits(from)) return from;
    if (!(from.f() > 0.0f)) return std::nullopt;
    // Up by 5 % until a value fits: [low, high] then holds the first fit.
    float low = from.f();
    float high = low;
    for (;;) {
        const double next = static_cast<double>(high) * 1.05;
        if (!(next < std::numeric_limits<float>::max())) return std::nullopt;
        low = high;
        high = static_cast<float>(next);
        if (fits(Single(high))) break;
    }
    const std::uint32_t hi =
        changeOver(bitsOf(low), bitsOf(high), [&](std::uint32_t b) { return fits(Single(fromBits(b))); });
    return Single(fromBits(hi));
}

Single largestFitting(Single from, const std::function<bool(Single)>& fits) {
    if (fits(from)) return from;
    if (!(from.f() > 0.0f) || !fits(Single(0.0))) return from;
    const std::uint32_t hi =
        changeOver(0, bitsOf(from.f()), [&](std::uint32_t b) { return !fits(Single(fromBits(b))); });
    return Single(fromBits(hi - 1));
}

TextsFit textsFit(const TextRoom& room) {
    if (room.eased()[4] > 0) return TextsFit::OnText;
    return room.crowded() ? TextsFit::Eased : TextsFit::Kept;
}

Single scaleForTexts(Single own, const std::function<TextsFit(Single)>& at) {
    const TextsFit first = at(own);
    if (first == TextsFit::Kept) return own;
    std::optional<Single> eased;
    if (first == TextsFit::Eased) eased = own;
    for (const double size : kSizesForTexts) {
        const Single s = static_cast<double>(own) / size;
        const TextsFit f = at(s);
        if (f == TextsFit::Kept) return s;
        if (f == TextsFit::Eased && !eased) eased = s;
    }
    return eased.value_or(own);
}

}  // namespace didu::pages
