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

void paintOps(QPainter& painter, const std::vector<DrawOp>& ops) {
    for (const DrawOp& op : ops) {
        const QColor color = op.color == kDefaultColor ? QColor(Qt::black) : toQColor(op.color);
        if (op.kind == DrawOp::Kind::Line) {
            // A width of n pixels is n * 15 twips; width 1 stays a hairline.
            QPen pen(color, op.width > 1 ? op.width * kTwipsPerPixel : 0, toPenStyle(op.style));
            pen.setCosmetic(op.width <= 1);
            painter.setPen(pen);
            painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        } else {
            QFont font(substituteFamily(qs(op.font.name)));
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(op.font.size * 20.0))));
            font.setBold(op.font.bold);
            painter.setFont(font);
            painter.setPen(color);
            const QFontMetricsF fm(font);
            painter.drawText(QPointF(op.x1, op.y1 + fm.ascent()), qs(op.text));
        }
    }
}

}  // namespace didu::gui
