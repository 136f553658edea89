#pragma once
// The print cursor: what a report page writes to. It keeps the state of its target (current
// position, font size, colour, line style) and turns the page's statements into the
// operations of an OutputSurface:
//   - a print statement draws its items one after another from the current position (each
//     next item where the previous one ended, by the metric model), then the position is
//     x 0, one line of the current size lower; an empty statement is the blank line;
//   - a line leaves the position at its end point;
//   - a clear or a new page puts the position at (0, 0) and keeps size, colour and style.
// Positions are single-precision numbers, as the pages compute them.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/single.h"
#include "ui/output_surface.h"
#include "ui/ui_types.h"

namespace didu {

class PrintCursor {
public:
    // startSize: 11.25 on a page picture, 11 on the printer.
    PrintCursor(OutputSurface& surface, double startSize);

    OutputSurface& surface() { return surface_; }

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void setCurrentX(double x);
    void setCurrentY(double y);

    // One print statement; Print() is the blank line.
    void Print(std::initializer_list<std::string_view> items = {});
    void Print(const std::vector<std::string>& items);

    void Line(double x1, double y1, double x2, double y2);

    double FontSize() const { return size_; }
    void setFontSize(double points);
    Color ForeColor() const { return color_; }
    void setForeColor(Color color);
    LineStyle DrawStyle() const { return style_; }
    void setDrawStyle(LineStyle style);

    void Cls();
    void NewPage();
    void EndDoc();

    // The beep a page sounds after an NG line: the program's beep, and on a recording a line
    // in its place.
    void Beep();
    void setBeeper(std::function<void()> beeper) { beeper_ = std::move(beeper); }

    // Size, colour and line style, to put back after a page that stopped half-way.
    struct Style {
        double size;
        Color color;
        LineStyle style;
    };
    Style style() const { return {size_, color_, style_}; }
    void restore(const Style& s);

private:
    void printPlaced(const std::vector<std::string_view>& items);
    OutputSurface& surface_;
    Single x_ = 0.0;
    Single y_ = 0.0;
    double size_;
    Color color_ = kBlack;
    LineStyle style_ = LineStyle::Solid;
    std::function<void()> beeper_;
};

}  // namespace didu
