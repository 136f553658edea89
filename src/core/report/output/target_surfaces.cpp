/*
 * Turns the report's float coordinates into whole-number positions on the page picture or the
 * printer. The picture multiplies positions by the factors from setScale, which are 1.0 until it
 * is called, while the printer only rounds them. Text advances and ground sizes stay unstretched
 * on the picture.
 */
#include "report/output/target_surfaces.h"

#include <cmath>

namespace didu {

void PictureSurface::setScale(double outerWidth, double outerHeight, double innerWidth, double innerHeight) {
    // An inner size of zero or less gives the factor 1.0, which avoids a division by zero.
    sx_ = innerWidth > 0 ? outerWidth / innerWidth : 1.0;
    sy_ = innerHeight > 0 ? outerHeight / innerHeight : 1.0;
}

int PictureSurface::toX(float x) const { return static_cast<int>(std::lround(static_cast<double>(x) * sx_)); }
int PictureSurface::toY(float y) const { return static_cast<int>(std::lround(static_cast<double>(y) * sy_)); }

// The statement starts at its stretched position; each next item follows where the text
// before it ended on the picture (text is not stretched), so the items of a line stay
// together as on paper.
void PictureSurface::print(float, float y, const std::vector<PlacedText>& items) {
    // front() below needs at least one item.
    if (items.empty()) return;
    const double start = static_cast<double>(items.front().x) * sx_;
    for (const PlacedText& t : items) {
        // With sx_ at 1.1, items at 1000 and 1500 land at 1100 and 1600, not 1650.
        picture_.CurrentX = static_cast<int>(std::lround(start + (static_cast<double>(t.x) - items.front().x)));
        picture_.CurrentY = toY(y);
        picture_.Print(t.text);
    }
}

void PictureSurface::line(float x1, float y1, float x2, float y2) {
    picture_.Line(toX(x1), toY(y1), toX(x2), toY(y2));
}

void PictureSurface::ground(float x1, float y1, float x2, float y2) {
    const int left = toX(x1), top = toY(y1);
    picture_.Ground(left, top, left + static_cast<int>(std::lround(static_cast<double>(x2) - x1)),
                    top + static_cast<int>(std::lround(static_cast<double>(y2) - y1)));
}

namespace {
// lround takes halves away from zero: 10.5 becomes 11, where a plain cast would give 10.
int twip(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void PrinterSurface::print(float, float y, const std::vector<PlacedText>& items) {
    for (const PlacedText& t : items) printer_.drawText(twip(t.x), twip(y), t.text);
}

void PrinterSurface::line(float x1, float y1, float x2, float y2) {
    printer_.drawLine(twip(x1), twip(y1), twip(x2), twip(y2));
}

void PrinterSurface::ground(float x1, float y1, float x2, float y2) {
    printer_.drawGround(twip(x1), twip(y1), twip(x2), twip(y2));
}

// setFont takes a whole font, so the face goes along with each size.
void PrinterSurface::fontSize(float points) { printer_.setFont({"ＭＳ 明朝", points, false}); }

}  // namespace didu
