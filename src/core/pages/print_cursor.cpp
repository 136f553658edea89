/*
 * Statements take one of two paths, chosen by whether figure_ holds a value. Without one, each
 * goes straight to the surface; with one, positions, sizes and texts are queued as Waiting
 * records, while lines, colours and line styles still go out at once. closeFigure lays the grounds
 * and replays the queue. The cursor's own fields change at once on both paths, so a page reads the
 * same position either way. Recording-only marks go out through a dynamic_cast and are skipped on
 * other surfaces.
 */
#include "pages/print_cursor.h"

#include <algorithm>

#include "pages/metrics.h"
#include "pages/recording_surface.h"
#include "pages/text_grounds.h"

namespace didu {

PrintCursor::Waiting PrintCursor::waiting(Waiting::Kind kind, float x, float y, double size) {
    Waiting w;
    w.kind = kind;
    w.x = x;
    w.y = y;
    w.size = size;
    return w;
}

PrintCursor::PrintCursor(OutputSurface& surface, double startSize) : surface_(surface), size_(startSize) {}

// The surface gets the value already rounded to Single, the same one the cursor keeps.
void PrintCursor::setCurrentX(double x) {
    x_ = x;
    if (figure_)
        figure_->push_back(waiting(Waiting::Kind::X, x_.f(), 0));
    else
        surface_.currentX(x_.f());
}

void PrintCursor::setCurrentY(double y) {
    y_ = y;
    if (figure_)
        figure_->push_back(waiting(Waiting::Kind::Y, 0, y_.f()));
    else
        surface_.currentY(y_.f());
}

void PrintCursor::Print(std::initializer_list<std::string_view> items) {
    printPlaced(std::vector<std::string_view>(items));
}

void PrintCursor::Print(const std::vector<std::string>& items) {
    // The views point into the caller's strings; printPlaced copies the text, so none outlives
    // this call.
    std::vector<std::string_view> v(items.begin(), items.end());
    printPlaced(v);
}

// At 10 points from x 100, "AB" is placed at 100 and the next item at 300; then x is 0 and y 200
// lower. Empty items are skipped, yet a statement with nothing left still moves down a line.
void PrintCursor::printPlaced(const std::vector<std::string_view>& items) {
    std::vector<PlacedText> placed;
    Single x = x_;
    for (std::string_view t : items) {
        if (t.empty()) continue;
        placed.push_back({x.f(), std::string(t)});
        // The running position is rounded to Single after each item, so rounding builds up item by
        // item.
        x = static_cast<double>(x) + pages::textWidth(t, size_);
    }
    if (figure_) {
        Waiting w = waiting(Waiting::Kind::Print, x_.f(), y_.f(), size_);
        w.color = color_;
        w.items = std::move(placed);
        w.own = std::move(own_);
        figure_->push_back(std::move(w));
    } else {
        surface_.print(x_.f(), y_.f(), placed);
    }
    // Clears the lines outside a figure too, so they never pass to a later statement.
    own_.clear();
    x_ = 0.0;
    y_ = static_cast<double>(y_) + pages::lineHeight(size_);
}

void PrintCursor::Line(double x1, double y1, double x2, double y2) {
    // Rounded once, so the surface, the kept segments and the new position agree exactly.
    const Single a = x1, b = y1, c = x2, d = y2;
    surface_.line(a.f(), b.f(), c.f(), d.f());
    if (kind_ == LineKind::Wall) {
        if (figure_) wall_.push_back({a.f(), b.f(), c.f(), d.f()});
        if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->wallLine();
    } else if (figure_) {
        marks_.push_back({a.f(), b.f(), c.f(), d.f()});
    }
    x_ = c;
    y_ = d;
}

// The position is reset in the cursor alone; the surface receives it with the next print. The size
// is always sent, colour and line style only when they differ.
void PrintCursor::startRun(double size) {
    x_ = 0.0;
    y_ = 0.0;
    kind_ = LineKind::Annotation;
    setFontSize(size);
    if (color_ != kBlack) setForeColor(kBlack);
    if (style_ != LineStyle::Solid) setDrawStyle(LineStyle::Solid);
}

void PrintCursor::setFontSize(double points) {
    // Set even while the surface's change waits, because printPlaced measures with it.
    size_ = points;
    if (figure_)
        figure_->push_back(waiting(Waiting::Kind::Size, 0, 0, points));
    else
        surface_.fontSize(static_cast<float>(points));
}

void PrintCursor::openFigure() {
    if (figure_) return;
    figure_.emplace();
    wall_.clear();
    marks_.clear();
    if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->figure(true);
}

void PrintCursor::closeFigure() {
    if (!figure_) return;
    const std::vector<Waiting> held = std::move(*figure_);
    figure_.reset();
    // Own lines that no print statement took end with the figure.
    own_.clear();
    const std::vector<pages::Segment> wall = std::move(wall_);
    wall_.clear();
    marks_.clear();
    kind_ = LineKind::Annotation;
    std::vector<pages::FigureText> texts;
    for (const Waiting& w : held) {
        if (w.kind != Waiting::Kind::Print) continue;
        std::string text;
        // The items follow one another without gaps, so the joined text spans the whole statement
        // from its start.
        for (const PlacedText& t : w.items) text += t.text;
        texts.push_back({pages::inkedBox(w.x, w.y, text, w.size), w.own});
    }
    for (const pages::PageBox& g : pages::groundsOf(texts, wall)) {
        // Written as a negation, this also drops a box with a NaN side.
        if (!(g.right > g.left && g.bottom > g.top)) continue;
        surface_.ground(static_cast<float>(g.left), static_cast<float>(g.top), static_cast<float>(g.right),
                        static_cast<float>(g.bottom));
    }
    // The surface's colour is the cursor's: a text printed in another one takes it for itself.
    Color color = color_;
    for (const Waiting& w : held) {
        switch (w.kind) {
            case Waiting::Kind::X: surface_.currentX(w.x); break;
            case Waiting::Kind::Y: surface_.currentY(w.y); break;
            case Waiting::Kind::Size: surface_.fontSize(static_cast<float>(w.size)); break;
            case Waiting::Kind::Print:
                // With a black cursor and one red text waiting, the surface turns red here and
                // black again after the loop.
                if (w.color != color) surface_.foreColor(color = w.color);
                surface_.print(w.x, w.y, w.items);
                if (auto* r = dynamic_cast<RecordingSurface*>(&surface_); r && !w.own.empty()) {
                    std::vector<std::pair<std::pair<float, float>, std::pair<float, float>>> own;
                    for (const pages::Segment& s : w.own)
                        own.push_back({{static_cast<float>(s.x1), static_cast<float>(s.y1)},
                                       {static_cast<float>(s.x2), static_cast<float>(s.y2)}});
                    r->ownLines(own);
                }
                break;
        }
    }
    if (color != color_) surface_.foreColor(color_);
    if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->figure(false);
}

void PrintCursor::markArea(const std::string& name, const std::vector<pages::Point>& corners) {
    auto* r = dynamic_cast<RecordingSurface*>(&surface_);
    if (!r || !figure_) return;
    std::vector<std::pair<float, float>> c;
    for (const pages::Point& p : corners) c.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    r->area(name, c);
}

void PrintCursor::markScale(double own, double drawn) {
    if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->scale(static_cast<float>(own), static_cast<float>(drawn));
}

// An empty list counts as all zero and records nothing.
void PrintCursor::markEased(std::span<const int> counts) {
    if (std::none_of(counts.begin(), counts.end(), [](int n) { return n != 0; })) return;
    if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->eased(std::vector<int>(counts.begin(), counts.end()));
}

// Not queued, since a figure's lines are drawn at once; waiting texts carry their own colour.
void PrintCursor::setForeColor(Color color) {
    color_ = color;
    surface_.foreColor(color);
}

void PrintCursor::setDrawStyle(LineStyle style) {
    style_ = style;
    surface_.drawStyle(style);
}

void PrintCursor::Cls() {
    // Closing first sends the waiting texts out before the clear, so they don't land on the
    // emptied surface.
    closeFigure();
    surface_.clear();
    x_ = 0.0;
    y_ = 0.0;
}

void PrintCursor::NewPage() {
    // The waiting texts belong to the page being left, so they must print before it ends.
    closeFigure();
    surface_.newPage();
    x_ = 0.0;
    y_ = 0.0;
}

void PrintCursor::EndDoc() {
    closeFigure();
    surface_.endDoc();
}

void PrintCursor::Beep() {
    if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->beep();
    if (beeper_) beeper_();
}

// Sends only what differs, and leaves the position and any open figure as they are.
void PrintCursor::restore(const Style& s) {
    if (size_ != s.size) setFontSize(s.size);
    if (color_ != s.color) setForeColor(s.color);
    if (style_ != s.style) setDrawStyle(s.style);
}

}  // namespace didu
