#include "gui/surface_painter.h"

#include <QImage>

#include <cmath>

#include "gui/fonts.h"

namespace didu::gui {

int toQtIndex(const QString& text, int codePoints) {
    int i = 0;
    for (int n = 0; n < codePoints && i < text.size(); ++n) i += (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    return i;
}

int toCodePoints(const QString& text, int qtIndex) {
    int n = 0;
    for (int i = 0; i < qtIndex && i < text.size(); ++n) i += (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    return n;
}

QColor toQColor(Color c) {
    if (c == kDefaultColor) return {};
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

Qt::PenStyle toPenStyle(LineStyle s) {
    switch (s) {
        case LineStyle::Dash: return Qt::DashLine;
        case LineStyle::Dot: return Qt::DotLine;
        case LineStyle::DashDot: return Qt::DashDotLine;
        case LineStyle::DashDotDot: return Qt::DashDotDotLine;
        case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

QFont toQFont(const FontInfo& f) { return legacyFont(qs(f.name), f.size, f.bold); }

QPixmap toPixmap(const Pictogram& p) {
    QImage img(p.width, p.height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Color c = p.pixel(x, y);
            if (c != kDefaultColor) img.setPixelColor(x, y, toQColor(c));
        }
    return QPixmap::fromImage(img);
}

void TwipPainter::setFont(const FontInfo& f) {
    QFont font(substituteFamily(qs(f.name)));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0))));
    font.setBold(f.bold);
    p_.setFont(font);
}

void TwipPainter::setColor(Color c) { color_ = c == kDefaultColor ? QColor(Qt::black) : toQColor(c); }

void TwipPainter::drawText(double x, double y, const QString& text) {
    p_.setPen(color_);
    const QFontMetricsF fm(p_.font());
    p_.drawText(QPointF(x, y + fm.ascent()), text);
}

namespace {

// A hairline's dash pattern counts in device pixels: a dot of one pixel is what the screen
// shows, but on a 1,200-dpi sheet it would be 0.02 mm and the line would print solid. The
// pattern is therefore measured in units of kDashUnitTwips, whole device pixels each and at
// least one: one pixel at 15 twips to the pixel (the screen as it always was), 15 pixels
// (about 0.3 mm) at 1,200 dpi.
void scaleDashes(QPen& pen, const QTransform& toDevice) {
    const double pixelsPerTwip = std::sqrt(std::abs(toDevice.determinant()));
    const double unit = std::max(1.0, std::round(kDashUnitTwips * pixelsPerTwip));
    if (unit <= 1.0) return;
    QList<qreal> pattern = pen.dashPattern();
    for (qreal& length : pattern) length *= unit;
    pen.setDashPattern(pattern);
}

}  // namespace

void TwipPainter::drawLine(double x1, double y1, double x2, double y2) {
    QPen pen(color_, width_ > 1 ? width_ * kTwipsPerPixel : 0, style_);
    pen.setCosmetic(width_ <= 1);
    if (pen.isCosmetic() && style_ != Qt::SolidLine) scaleDashes(pen, p_.deviceTransform());
    p_.setPen(pen);
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void TwipPainter::fillGround(double x1, double y1, double x2, double y2) {
    p_.fillRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))),
                Qt::white);
}

void paintOps(QPainter& painter, const std::vector<DrawOp>& ops) {
    TwipPainter tp(painter);
    for (const DrawOp& op : ops) {
        tp.setColor(op.color);
        if (op.kind == DrawOp::Kind::Ground) {
            tp.fillGround(op.x1, op.y1, op.x2, op.y2);
        } else if (op.kind == DrawOp::Kind::Line) {
            tp.setLineStyle(op.style);
            tp.setLineWidth(op.width);
            tp.drawLine(op.x1, op.y1, op.x2, op.y2);
        } else {
            tp.setFont(op.font);
            tp.drawText(op.x1, op.y1, qs(op.text));
        }
    }
}

}  // namespace didu::gui
