#pragma once
// Painting kept drawings (lines and texts at twip positions) with a QPainter, and the
// conversions between the core's units and Qt's: 15 twips to a logical pixel, character
// positions in code points against QString's UTF-16 units, colours and pictograms.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QString>

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/drawing_surface.h"
#include "ui/ui_types.h"

namespace didu::gui {

inline constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return twips / kTwipsPerPixel; }
// The unit of the dots and gaps of a dotted or dashed one-pixel line: 1/80 inch.
inline constexpr double kDashUnitTwips = 18.0;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// A code-point position of text as a QString index, and back.
int toQtIndex(const QString& text, int codePoints);
int toCodePoints(const QString& text, int qtIndex);

// A core colour as a QColor (invalid for kDefaultColor).
QColor toQColor(Color c);
Qt::PenStyle toPenStyle(LineStyle s);
// A control's font in pixels with the IPA family in place of the legacy one.
QFont toQFont(const FontInfo& f);
// A pictogram as a pixmap (transparent pixels stay transparent).
QPixmap toPixmap(const Pictogram& p);

// The one painter of the program's drawings: the window sketches, the print-image page
// pictures, the printer and PDF. The QPainter is already scaled so that one unit is one twip.
// A font of p points is p * 20 twips high (its pixel size), with the IPA family in place of
// the legacy one; a text is placed by its top-left corner (its baseline one ascent lower);
// a line of width 1 is one device pixel (cosmetic), a wider one n * 15 twips. The dots and
// dashes of a one-pixel line are measured in units of kDashUnitTwips rounded to whole device
// pixels: one pixel on the screen, about 0.3 mm on a printer or in a PDF. A ground is a white
// box with no outline, the same on the screen, on paper and in a PDF.
class TwipPainter {
public:
    explicit TwipPainter(QPainter& painter) : p_(painter) {}
    void setFont(const FontInfo& font);
    void setColor(Color color);
    void setLineStyle(LineStyle style) { style_ = toPenStyle(style); }
    void setLineWidth(int pixels) { width_ = pixels; }
    void drawText(double x, double y, const QString& text);
    void drawLine(double x1, double y1, double x2, double y2);
    // A ground: the box filled white, without an outline, over whatever was painted there.
    void fillGround(double x1, double y1, double x2, double y2);

private:
    QPainter& p_;
    QColor color_{Qt::black};
    Qt::PenStyle style_ = Qt::SolidLine;
    int width_ = 1;
};

// Paints the operations with the painter already scaled so that one unit is one twip.
// Texts are placed by their top-left corner; a font of p points is p * 20 twips high.
void paintOps(QPainter& painter, const std::vector<DrawOp>& ops);

}  // namespace didu::gui
