#pragma once
// The target of the report pages: the page picture of a print-image window, the printer page
// or a recording. Coordinates are twips from the top-left corner of the printable area, as the
// single-precision numbers the pages compute. The print cursor (pages/print_cursor.h)
// is its one caller: it keeps the current position, the font size, the colour and the line
// style, places every item of a print statement by the metric model and tells the surface
// each operation; a surface draws what it is told and reads nothing back.
#include <string>
#include <vector>

#include "ui/ui_types.h"

namespace didu {

// One item of a print statement at the x the cursor placed it.
struct PlacedText {
    float x = 0;
    std::string text;
};

class OutputSurface {
public:
    virtual ~OutputSurface() = default;
    // CurrentX or CurrentY was set.
    virtual void currentX(float x) = 0;
    virtual void currentY(float y) = 0;
    // A print statement whose line has its top at y and starts at x; no items: a blank line.
    virtual void print(float x, float y, const std::vector<PlacedText>& items) = 0;
    // A straight line in the current colour and line style, one pixel wide.
    virtual void line(float x1, float y1, float x2, float y2) = 0;
    // A ground: the box from (x1, y1) to (x2, y2) filled white, without an outline, hiding what
    // was drawn there before. A figure's texts stand on grounds (pages/print_cursor.h).
    virtual void ground(float x1, float y1, float x2, float y2) = 0;
    // "ＭＳ 明朝" at this size (points) from now on.
    virtual void fontSize(float points) = 0;
    virtual void foreColor(Color color) = 0;
    virtual void drawStyle(LineStyle style) = 0;
    // Page picture: erase everything.
    virtual void clear() = 0;
    // Printer: a fresh sheet; a new page directly followed by endDoc leaves no blank sheet.
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
};

}  // namespace didu
