/*
 * Paints small pictures with QPainter in one shared coordinate space, 16 units wide and 15 high.
 * toolbarImage checks the index, prepares a transparent pixmap with an enlarged painter, and hands
 * that painter to one drawing function. Each drawing function sets its own pen and brush before
 * its first shape, so none depends on what another left behind. Within a picture the order of
 * calls is the depth: later shapes cover earlier ones.
 */
#include "gui/pictograms.h"

#include <QPainter>
#include <QPainterPath>

namespace didu::gui {
namespace {

// The pixmap is 64 x 60 device pixels. The size, the painter's scale and the device pixel ratio
// must all use this one factor, or the picture would no longer fill 16 x 15.
constexpr int kScale = 4;  // drawn at four times the logical size, shown at 16 x 15

// Draws a sheet whose top right corner is cut off, then the two inner edges of the folded flap.
// For the rectangle of blankPage the cut runs from (9, 1) to (13, 5) and the flap's edges meet at
// (9, 5).
void page(QPainter& p, QRectF r) {
    const qreal fold = 4;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void blankPage(QPainter& p) { page(p, QRectF(3, 1, 10, 13)); }

void openFolder(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 190, 60));
    // Left open on purpose: the fill closes it, but no outline runs from (12, 7) back to (1, 13),
    // where the front flap goes.
    QPainterPath back;
    back.moveTo(1, 13);
    back.lineTo(1, 3);
    back.lineTo(5, 3);
    back.lineTo(6, 4);
    back.lineTo(12, 4);
    back.lineTo(12, 7);
    p.drawPath(back);
    p.setBrush(QColor(250, 220, 110));
    QPainterPath front;
    front.moveTo(1, 13);
    front.lineTo(4, 7);
    front.lineTo(15, 7);
    front.lineTo(12, 13);
    front.closeSubpath();
    p.drawPath(front);
    // the arrow of an opening folder
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the circle. It
    // starts at its right end, (14, 3), where the two strokes of the arrowhead meet.
    p.drawArc(QRectF(9, 0.5, 5, 5), 0, 180 * 16);
    p.drawLine(QPointF(14, 3), QPointF(15, 2));
    p.drawLine(QPointF(14, 3), QPointF(13, 2));
}

void floppyDisk(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 40, 150));
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(13.5, 1.5);
    body.lineTo(14.5, 2.5);
    body.lineTo(14.5, 13.5);
    body.lineTo(1.5, 13.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));        // label
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(4.5, 9, 7, 4.5));      // shutter
    p.setBrush(QColor(40, 40, 150));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(8.5, 10, 1.5, 2.5));   // shutter window
}

void pagePreview(QPainter& p) {
    page(p, QRectF(1, 0.5, 10, 13));
    p.setPen(QPen(QColor(120, 120, 120), 0.7));
    for (qreal y = 4; y < 12; y += 2) p.drawLine(QPointF(3, y), QPointF(8, y));
    // the magnifying glass
    p.setPen(QPen(Qt::black, 1.2));
    // Slightly transparent, so the grey text lines drawn before it still show through the lens.
    p.setBrush(QColor(200, 230, 255, 220));
    p.drawEllipse(QRectF(6.5, 5.5, 6, 6));
    p.setPen(QPen(QColor(120, 60, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.8, 10.8), QPointF(14.8, 13.8));
}

void printer(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 0.5, 7, 6));      // sheet going in
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(0.5, 5.5, 15, 6));     // body
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(2.5, 9, 11, 1.2));     // paper slot
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 10, 9, 4));       // printed sheet
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 0));
    p.drawRect(QRectF(12.5, 6.8, 1.6, 1.4)); // power lamp
}

}  // namespace

QPixmap toolbarImage(int index) {
    // Needed before the switch, whose default branch would draw the printer for any other number.
    if (index < 1 || index > 5) return {};
    QPixmap pm(16 * kScale, 15 * kScale);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kScale, kScale);
        switch (index) {
        case 1: blankPage(p); break;
        case 2: openFolder(p); break;
        case 3: floppyDisk(p); break;
        case 4: pagePreview(p); break;
        default: printer(p); break;
        }
    }
    // Set only after painting: a painter opened on a pixmap with this ratio would already scale by
    // it, and p.scale would then enlarge the drawing a second time.
    pm.setDevicePixelRatio(kScale);
    return pm;
}

}  // namespace didu::gui
