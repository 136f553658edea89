#pragma once
// A drawing surface kept as state: lines and texts at twip positions, cleared as a whole.
// Forms have one for their static figures and sketches, picture boxes have one for their
// pictures; the front end repaints from the list of operations.
#include <string>
#include <vector>

#include "ui/observer_list.h"
#include "ui/observers.h"
#include "ui/ui_types.h"

namespace didu {

struct DrawOp {
    // Ground: a box filled white without an outline, from (x1, y1) to (x2, y2).
    enum class Kind { Line, Text, Ground };
    Kind kind = Kind::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends or a ground's corners; a text's top-left is (x1, y1)
    std::string text;
    Color color = kBlack;
    LineStyle style = LineStyle::Solid;
    int width = 1;  // line width in pixels
    FontInfo font;
};

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Current drawing state.
    int CurrentX = 0;
    int CurrentY = 0;
    Color ForeColor = kBlack;
    LineStyle DrawStyle = LineStyle::Solid;
    int DrawWidth = 1;
    FontInfo Font{"ＭＳ 明朝", 11.0, false};

    // A line from (x1, y1) to (x2, y2) in the current colour, style and width; the current
    // position moves to its end point.
    void Line(int x1, int y1, int x2, int y2);
    void Line(int x1, int y1, int x2, int y2, Color color);
    // A white box from (x1, y1) to (x2, y2), hiding what lies under it; the position stays.
    void Ground(int x1, int y1, int x2, int y2);
    // Text at the current position; afterwards the position is x 0, one line lower
    // (20 twips per point of the current font size).
    void Print(const std::string& text);
    // Erases everything and sets the position to 0, 0.
    void Cls();

    const std::vector<DrawOp>& ops() const { return ops_; }

    void addObserver(SurfaceObserver* o) { observers_.add(o); }
    void removeObserver(SurfaceObserver* o) { observers_.remove(o); }

private:
    void added();
    std::vector<DrawOp> ops_;
    ObserverList<SurfaceObserver> observers_;
};

}  // namespace didu
