/*
 * Records drawing calls as a list of operations and tells observers about each addition or
 * clearing. Each operation copies the colour, style or font it needs when it is made, so later
 * changes to the drawing state don't alter what is already drawn.
 */
#include "ui/drawing_surface.h"

#include <cmath>
#include <utility>

namespace didu {

void DrawingSurface::Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, ForeColor); }

void DrawingSurface::Line(int x1, int y1, int x2, int y2, Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.style = DrawStyle;
    op.width = DrawWidth;
    ops_.push_back(std::move(op));
    CurrentX = x2;
    CurrentY = y2;
    added();
}

void DrawingSurface::Ground(int x1, int y1, int x2, int y2) {
    DrawOp op;
    op.kind = DrawOp::Kind::Ground;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = kWhite;
    ops_.push_back(std::move(op));
    added();
}

void DrawingSurface::Print(const std::string& text) {
    if (!text.empty()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.x1 = CurrentX;
        op.y1 = CurrentY;
        op.text = text;
        op.color = ForeColor;
        op.font = Font;
        ops_.push_back(std::move(op));
    }
    CurrentX = 0;
    // An 11 point font moves the position down 11 * 20 = 220 twips. Empty text moves it too,
    // though it adds no operation.
    CurrentY += static_cast<int>(std::lround(Font.size * 20.0));
    if (!text.empty()) added();
}

void DrawingSurface::Cls() {
    ops_.clear();
    CurrentX = 0;
    CurrentY = 0;
    observers_.notify(&SurfaceObserver::surfaceCleared);
}

// Call it only after an operation was added, since it reads the last one.
void DrawingSurface::added() {
    observers_.notify(&SurfaceObserver::surfaceDrawn, ops_.back());
}

}  // namespace didu
