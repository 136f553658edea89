#pragma once
// The two real targets of the report pages as output surfaces.
//   PictureSurface: the page picture of a print-image window. The picture has the size of the
//     printer's sheet while its coordinates span the printable area (its inner scale), so a
//     position is stretched by sheet / printable before it is kept; font sizes are not.
//   PrinterSurface: the printer page, positions as they are.
#include "ui/drawing_surface.h"
#include "ui/output_surface.h"
#include "ui/services.h"

namespace didu {

class PictureSurface : public OutputSurface {
public:
    explicit PictureSurface(DrawingSurface& picture) : picture_(picture) {}
    // outer: the picture's size in twips; inner: its scale width and height.
    void setScale(double outerWidth, double outerHeight, double innerWidth, double innerHeight);

    void currentX(float) override {}
    void currentY(float) override {}
    void print(float x, float y, const std::vector<PlacedText>& items) override;
    void line(float x1, float y1, float x2, float y2) override;
    // Its corner stretched as a text's position is, its size as the text's is: not.
    void ground(float x1, float y1, float x2, float y2) override;
    void fontSize(float points) override { picture_.Font.size = points; }
    void foreColor(Color color) override { picture_.ForeColor = color; }
    void drawStyle(LineStyle style) override { picture_.DrawStyle = style; }
    void clear() override { picture_.Cls(); }
    void newPage() override {}
    void endDoc() override {}

private:
    int toX(float x) const;
    int toY(float y) const;
    DrawingSurface& picture_;
    double sx_ = 1.0;
    double sy_ = 1.0;
};

class PrinterSurface : public OutputSurface {
public:
    explicit PrinterSurface(Printer& printer) : printer_(printer) {}

    void currentX(float) override {}
    void currentY(float) override {}
    void print(float x, float y, const std::vector<PlacedText>& items) override;
    void line(float x1, float y1, float x2, float y2) override;
    void ground(float x1, float y1, float x2, float y2) override;
    void fontSize(float points) override;
    void foreColor(Color color) override { printer_.setColor(color); }
    void drawStyle(LineStyle style) override { printer_.setLineStyle(style); }
    void clear() override {}
    void newPage() override { printer_.newPage(); }
    void endDoc() override { printer_.endDoc(); }

private:
    Printer& printer_;
};

}  // namespace didu
