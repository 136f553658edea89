#include "pages/print_cursor.h"

#include "pages/metrics.h"
#include "pages/recording_surface.h"

namespace didu {

PrintCursor::PrintCursor(OutputSurface& surface, double startSize) : surface_(surface), size_(startSize) {}

void PrintCursor::setCurrentX(double x) {
    x_ = x;
    surface_.currentX(x_.f());
}

void PrintCursor::setCurrentY(double y) {
    y_ = y;
    surface_.currentY(y_.f());
}

void PrintCursor::Print(std::initializer_list<std::string_view> items) {
    printPlaced(std::vector<std::string_view>(items));
}

void PrintCursor::Print(const std::vector<std::string>& items) {
    std::vector<std::string_view> v(items.begin(), items.end());
    printPlaced(v);
}

void PrintCursor::printPlaced(const std::vector<std::string_view>& items) {
    std::vector<PlacedText> placed;
    Single x = x_;
    for (std::string_view t : items) {
        if (t.empty()) continue;
        placed.push_back({x.f(), std::string(t)});
        x = static_cast<double>(x) + pages::textWidth(t, size_);
    }
    surface_.print(x_.f(), y_.f(), placed);
    x_ = 0.0;
    y_ = static_cast<double>(y_) + pages::lineHeight(size_);
}

void PrintCursor::Line(double x1, double y1, double x2, double y2) {
    const Single a = x1, b = y1, c = x2, d = y2;
    surface_.line(a.f(), b.f(), c.f(), d.f());
    x_ = c;
    y_ = d;
}

void PrintCursor::setFontSize(double points) {
    size_ = points;
    surface_.fontSize(static_cast<float>(points));
}

void PrintCursor::setForeColor(Color color) {
    color_ = color;
    surface_.foreColor(color);
}

void PrintCursor::setDrawStyle(LineStyle style) {
    style_ = style;
    surface_.drawStyle(style);
}

void PrintCursor::Cls() {
    surface_.clear();
    x_ = 0.0;
    y_ = 0.0;
}

void PrintCursor::NewPage() {
    surface_.newPage();
    x_ = 0.0;
    y_ = 0.0;
}

void PrintCursor::EndDoc() { surface_.endDoc(); }

void PrintCursor::Beep() {
    if (auto* r = dynamic_cast<RecordingSurface*>(&surface_)) r->beep();
    if (beeper_) beeper_();
}

void PrintCursor::restore(const Style& s) {
    if (size_ != s.size) setFontSize(s.size);
    if (color_ != s.color) setForeColor(s.color);
    if (style_ != s.style) setDrawStyle(s.style);
}

}  // namespace didu
