#pragma once
// The print cursor: what a report page writes to. It keeps the state of its target (current
// position, font size, colour, line style) and turns the page's statements into the
// operations of an OutputSurface:
//   - a print statement draws its items one after another from the current position (each
//     next item where the previous one ended, by the metric model), then the position is
//     x 0, one line of the current size lower; an empty statement is the blank line;
//   - a line leaves the position at its end point;
//   - a clear or a new page puts the position at (0, 0) and keeps size, colour and style;
//   - within a figure, the texts wait for the figure's end and then print on white grounds,
//     after every line of the figure (openFigure).
// Positions are single-precision numbers, as the pages compute them.
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/single.h"
#include "pages/geometry.h"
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

    // What a line of a figure draws: the wall and its loads (the concrete outline, the bars,
    // the fill, slope and ground lines, a surcharge block's outline and a load's line, a
    // pressure diagram's outline), which no text's ground hides, or the annotation (dimension
    // and extension lines with their ticks, hatching, angle marks, dotted boundaries, leaders),
    // which a text's ground breaks. Annotation unless the page says otherwise.
    enum class LineKind { Annotation, Wall };
    LineKind lineKind() const { return kind_; }
    void setLineKind(LineKind kind) { kind_ = kind; }
    // The lines of the wall and its loads drawn so far in the open figure, as drawn (in single
    // precision); empty outside a figure.
    const std::vector<pages::Segment>& figureWallLines() const { return wall_; }
    // The annotation's lines drawn so far in the open figure, as drawn; empty outside a figure.
    const std::vector<pages::Segment>& figureMarks() const { return marks_; }

    double FontSize() const { return size_; }
    void setFontSize(double points);
    Color ForeColor() const { return color_; }
    void setForeColor(Color color);
    LineStyle DrawStyle() const { return style_; }
    void setDrawStyle(LineStyle style);

    void Cls();
    void NewPage();
    void EndDoc();

    // A figure: from openFigure to closeFigure its lines, line styles and colours reach the
    // surface as the page draws them, while its texts wait: every print statement with the
    // CurrentX, CurrentY and font sizes set among them, in their order. closeFigure then draws
    // a ground for every waiting text that prints something (pages::groundsOf,
    // pages/text_grounds.h), all grounds first, and then the waiting operations in their order,
    // each text in the colour it was printed in. A line of the figure is so broken wherever a
    // text stands on it, and no text is hidden by a ground. The cursor's own state (position,
    // size) follows the page at once, so the page places its texts as it always did. Opening
    // an open figure changes nothing; a clear, a new page and the end of the document close it
    // first. The grounds keep clear of the figure's lines of the wall and its loads
    // (LineKind::Wall): such a line stays whole over every text.
    void openFigure();
    void closeFigure();
    // The lines of the next print statement's own, within a figure (a bar label's leader and
    // its underline): its ground keeps clear of them. Dropped by that statement.
    void ownLines(std::vector<pages::Segment> lines) { own_ = std::move(lines); }
    // An area the open figure names (the outline of the area an area number stands for), for a
    // recording that marks the figures; nothing is drawn.
    void markArea(const std::string& name, const std::vector<pages::Point>& corners);
    // The scale a figure's own rule gives it and the scale it is drawn at (smaller for its
    // texts), for a recording that marks the figures; nothing is drawn.
    void markScale(double own, double drawn);
    // How many of a figure's texts its crowded room placed by each of its eased rounds
    // (TextRoom::eased), for a recording that marks the figures; nothing where none.
    void markEased(std::span<const int> counts);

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

    // The start of a print run on a cursor that outlives runs: position (0, 0), the given
    // size, black and solid lines, whatever the last run left.
    void startRun(double size);

private:
    // An operation of a figure that waits for its end.
    struct Waiting {
        enum class Kind { X, Y, Size, Print } kind = Kind::X;
        float x = 0, y = 0;
        double size = 0;
        Color color = kBlack;
        std::vector<PlacedText> items;
        std::vector<pages::Segment> own;
    };
    static Waiting waiting(Waiting::Kind kind, float x, float y, double size = 0);
    void printPlaced(const std::vector<std::string_view>& items);
    OutputSurface& surface_;
    std::optional<std::vector<Waiting>> figure_;
    std::vector<pages::Segment> own_;
    std::vector<pages::Segment> wall_;
    std::vector<pages::Segment> marks_;
    LineKind kind_ = LineKind::Annotation;
    Single x_ = 0.0;
    Single y_ = 0.0;
    double size_;
    Color color_ = kBlack;
    LineStyle style_ = LineStyle::Solid;
    std::function<void()> beeper_;
};

}  // namespace didu
