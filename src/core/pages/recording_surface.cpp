/*
 * Operations are formatted into one string each and appended to lines_ in call order, and text()
 * joins them. Numbers go through singleText, so equal values give equal text. The figure,
 * own-line, area, scale and eased records are skipped while markWall_ is off, leaving the log as
 * if they had not been called. wallLine adds no entry but edits the last one, so it has to come
 * directly after the line() it marks.
 */
#include "pages/recording_surface.h"

#include <charconv>
#include <cstdio>

namespace didu {

std::string singleText(float v) {
    // Negative zero also compares equal to 0, so both zeros read "0"; to_chars would write the
    // negative one as "-0".
    if (v == 0.0f) return "0";
    char buf[32];
    // Without a precision, to_chars gives the shortest digits that read back, in whichever of
    // fixed or scientific form is shorter: 5500 stays "5500", 100000 becomes "1e+05". It writes no
    // terminating null, so the string ends at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string colorName(Color c) {
    if (c == kBlack) return "black";
    if (c == kLightMagenta) return "magenta";
    char buf[16];
    // The mask keeps the low 24 bits, so at most six digits are written, and zero padding fixes
    // the width: 0x80 gives "#000080".
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

namespace {
std::string point(float x, float y) {
    std::string s = "(";  // appended to, not "(" + std::string: GCC 12 at -O3 warns falsely (-Wrestrict)
    s += singleText(x);
    return s + ", " + singleText(y) + ")";
}

const char* styleName(LineStyle s) {
    switch (s) {
        case LineStyle::Solid: return "solid";
        case LineStyle::Dash: return "dash";
        case LineStyle::Dot: return "dotted";
        case LineStyle::DashDot: return "dash-dot";
        case LineStyle::DashDotDot: return "dash-dot-dot";
    }
    return "solid";
}
}  // namespace

void RecordingSurface::currentX(float x) { lines_.push_back("CurrentX " + singleText(x)); }
void RecordingSurface::currentY(float y) { lines_.push_back("CurrentY " + singleText(y)); }

void RecordingSurface::print(float x, float y, const std::vector<PlacedText>& items) {
    std::string s = "Print " + point(x, y);
    for (const PlacedText& t : items) s += " \"" + t.text + "\"";
    lines_.push_back(s);
}

void RecordingSurface::line(float x1, float y1, float x2, float y2) {
    lines_.push_back("Line " + point(x1, y1) + "-" + point(x2, y2));
}

void RecordingSurface::ground(float x1, float y1, float x2, float y2) {
    lines_.push_back("Ground " + point(x1, y1) + "-" + point(x2, y2));
}

void RecordingSurface::fontSize(float points) { lines_.push_back("FontSize " + singleText(points)); }
void RecordingSurface::foreColor(Color color) { lines_.push_back("ForeColor " + colorName(color)); }
void RecordingSurface::drawStyle(LineStyle style) { lines_.push_back(std::string("DrawStyle ") + styleName(style)); }
void RecordingSurface::clear() { lines_.push_back("Clear"); }
void RecordingSurface::newPage() { lines_.push_back("NewPage"); }
void RecordingSurface::endDoc() { lines_.push_back("EndDoc"); }
void RecordingSurface::beep() { lines_.push_back("Beep"); }
void RecordingSurface::figure(bool open) {
    if (markWall_) lines_.push_back(open ? "Figure" : "EndFigure");
}
void RecordingSurface::ownLines(const std::vector<std::pair<std::pair<float, float>, std::pair<float, float>>>& lines) {
    if (!markWall_) return;
    for (const auto& [a, b] : lines) lines_.push_back("Own " + point(a.first, a.second) + "-" + point(b.first, b.second));
}
void RecordingSurface::area(const std::string& name, const std::vector<std::pair<float, float>>& corners) {
    if (!markWall_) return;
    // Appended to piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a sum.
    std::string s = "Area \"";
    s += name;
    s += '"';
    for (const auto& [x, y] : corners) {
        s += ' ';
        s += point(x, y);
    }
    lines_.push_back(s);
}
void RecordingSurface::scale(float own, float drawn) {
    if (!markWall_) return;
    std::string s = "Scale ";
    s += singleText(own);
    s += ' ';
    s += singleText(drawn);
    lines_.push_back(s);
}
void RecordingSurface::eased(const std::vector<int>& counts) {
    if (!markWall_) return;
    std::string s = "Eased";
    for (const int n : counts) {
        s += ' ';
        s += std::to_string(n);
    }
    lines_.push_back(s);
}
void RecordingSurface::wallLine() {
    // rfind limited to position 0 is a prefix test, so a last record such as "Ground ..." stays
    // unmarked. The empty check comes first because back() needs an element.
    if (markWall_ && !lines_.empty() && lines_.back().rfind("Line ", 0) == 0) lines_.back() += " wall";
}

std::string RecordingSurface::text() const {
    std::string s;
    for (const auto& l : lines_) s += l + "\n";
    return s;
}

}  // namespace didu
