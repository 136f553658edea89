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

bool TextRoom::isFree(const PageBox& box) const { return isFree(box, 0.0, Rule::Full); }

bool TextRoom::isFree(const PageBox& box, double blank, Rule rule) const {
    if (isEmpty(box)) return true;
    constexpr double e = 1e-6;
    auto meets = [&](const PageBox& t, double gapX) {
        return box.left < t.right + gapX - e && t.left - gapX < box.right - e && box.top < t.bottom + gapY_ - e &&
               t.top - gapY_ < box.bottom - e;
    };
    if (rule == Rule::Plain) {
        for (const PageBox& t : plain_)
            if (meets(t, gapX_)) return false;
        return true;
    }
    for (const Taken& t : taken_) {
        const double gapX = blank > 0 && t.blank > 0 ? std::max(gapX_, std::min(blank, t.blank)) : gapX_;
        if (meets(t.box, gapX)) return false;
    }
    return rule == Rule::TextsAlone || !meetsLine(box);
}

bool TextRoom::meetsLine(const PageBox& box) const {
    const PageBox reach = widened(box, kWallLineClearance);
    for (const Segment& s : lines_)
        if (crosses(s, reach)) return true;
    return false;
}

bool TextRoom::isWithin(const PageBox& box) const {
    if (isEmpty(box)) return true;
    return box.left >= within_.left && box.right <= within_.right && box.top >= within_.top &&
           box.bottom <= within_.bottom;
}

void TextRoom::take(const PageBox& box) {
    if (isEmpty(box)) return;
    taken_.push_back({box, 0.0});
    plain_.push_back(box);
}

void TextRoom::keepClear(const PageBox& box) {
    if (!isEmpty(box)) taken_.push_back({box, 0.0});
}

void TextRoom::addLines(std::span<const Segment> lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }

bool TextRoom::meetsText(const Segment& s, std::size_t upTo) const {
    for (std::size_t i = 0; i < taken_.size() && i < upTo; ++i)
        if (crosses(s, widened(taken_[i].box, kWallLineClearance))) return true;
    return false;
}

std::function<bool(Point)> TextRoom::overlapping(const PageBox& box, const PageBox& area) {
    return [box, area](Point by) {
        const PageBox b = moved(box, by);
        return b.left < area.right && area.left < b.right && b.top < area.bottom && area.top < b.bottom;
    };
}

Point TextRoom::place(const PageBox& box, std::span<const Point> directions, double step, int maxSteps) {
    return place(Placement{.box = box, .directions = {directions.begin(), directions.end()}, .step = step,
                           .maxSteps = maxSteps});
}

Point TextRoom::place(const PageBox& box, std::span<const Point> directions, double step, int maxSteps,
                      const PageBox& area) {
    return place(Placement{.box = box, .directions = {directions.begin(), directions.end()}, .step = step,
                           .maxSteps = maxSteps, .allowed = overlapping(box, area)});
}

std::optional<Point> TextRoom::search(std::span<const PageBox> group, const Placement& p,
                                      std::span<const Point> ways, int maxSteps,
                                      const std::function<bool(Point by)>& allowed, double blank, Rule rule) const {
    const auto freeAt = [&](Point by) {
        for (const PageBox& b : group) {
            const PageBox at = moved(b, by);
            if (!isWithin(at) || !isFree(at, blank, rule)) return false;
        }
        return true;
    };
    // The own place is free where the box is (its bounds are not asked, as always).
    bool own = true;
    for (const PageBox& b : group) own = own && isFree(b, blank, rule);
    if (own) return Point{0, 0};
    for (int k = 1; k <= maxSteps; ++k) {
        for (const Point& d : ways) {
            const Point by{k * p.step * d.x, k * p.step * d.y};
            if (allowed(by) && freeAt(by)) return by;
        }
    }
    return std::nullopt;
}

namespace {
// A request's own limit, or none; a value's half-width blank, or none.
const std::function<bool(Point)>& allowedOf(const TextRoom::Placement& p) {
    static const std::function<bool(Point)> anywhere = [](Point) { return true; };
    return p.allowed ? p.allowed : anywhere;
}
double blankOf(const TextRoom::Placement& p) { return p.valuePoints > 0 ? textWidth(" ", p.valuePoints) : 0.0; }
}  // namespace

std::vector<PageBox> TextRoom::judged(const Placement& p) {
    std::vector<PageBox> group;
    for (const PageBox& b : p.with)
        if (!isEmpty(b)) group.push_back(b);
    if (!isEmpty(p.box)) group.insert(group.begin(), p.box);
    const std::function<bool(Point)>& allowed = allowedOf(p);
    // Crowded, as by the texts alone with the plain gap, each piece from its own place.
    for (const PageBox& b : group) {
        const PageBox one[] = {b};
        const std::optional<Point> plain = search(one, p, p.directions, p.maxSteps, allowed, 0.0, Rule::Plain);
        if (!plain) crowded_ = true;
        plain_.push_back(moved(b, plain.value_or(Point{0, 0})));
    }
    return group;
}

void TextRoom::placeAt(const Placement& p, Point at) {
    const double blank = blankOf(p);
    for (const PageBox& b : judged(p)) taken_.push_back({moved(b, at), blank});
}

Point TextRoom::place(const Placement& p) {
    const double blank = blankOf(p);
    const std::vector<PageBox> group = judged(p);
    if (group.empty()) return {0, 0};
    const std::function<bool(Point)>& allowed = allowedOf(p);
    // The place: near and off the texts and the lines of the wall, else off the texts, else its own.
    const auto first = [&](Point by) {
        return allowed(by) && (p.reach <= 0 || std::hypot(by.x, by.y) <= p.reach + 1e-9) && (!p.keeps || p.keeps(by));
    };
    std::vector<Point> ways = p.directions;
    ways.insert(ways.end(), p.moreDirections.begin(), p.moreDirections.end());
    std::optional<Point> by =
        search(group, p, ways, std::max(p.maxSteps, p.fartherSteps), first, blank, Rule::Full);
    if (!by) by = search(group, p, p.directions, p.maxSteps, allowed, blank, Rule::TextsAlone);
    const Point at = by.value_or(Point{0, 0});
    for (const PageBox& b : group) taken_.push_back({moved(b, at), blank});
    return at;
}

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

}  // namespace didu::pages
