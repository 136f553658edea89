#pragma once
// A surface that records every operation as one readable line of text, for golden files and
// the test tool: positions as the single-precision numbers they are (fractions included),
// colours by name, the items of a print statement quoted one after another. A beep that a
// page sounds is recorded where it happens.
//
//   CurrentX 5500
//   CurrentY 15700
//   Print (5500, 15700) "－ " "1" " －"
//   Line (100, 200)-(300, 400)
//   Ground (5500, 2000)-(5860, 2180)
//   FontSize 9
//   ForeColor magenta
//   Beep
//
// Marking the wall's lines (markWallLines), a line of the wall and its loads reads
//   Line (100, 200)-(300, 400) wall
// a figure's operations stand between "Figure" and "EndFigure", a text's own lines (its leader,
// its underline) follow its print statement, one a line, and an area a figure names (the area
// an area number stands for) reads with its outline's corners, for the checks of the figures:
//   Own (100, 200)-(300, 400)
//   Area "①" (100, 200) (300, 200) (300, 400)
// and a scaled figure names the scale its own rule gives it and the one it is drawn at:
//   Scale 1.2 1.5
// and a figure whose crowded room eased the rules for some texts counts them by round:
//   Eased 1 0 0 0 0
// Goldens record without the marks.
#include <string>
#include <utility>
#include <vector>

#include "ui/output_surface.h"

namespace didu {

class RecordingSurface : public OutputSurface {
public:
    void currentX(float x) override;
    void currentY(float y) override;
    void print(float x, float y, const std::vector<PlacedText>& items) override;
    void line(float x1, float y1, float x2, float y2) override;
    void ground(float x1, float y1, float x2, float y2) override;
    void fontSize(float points) override;
    void foreColor(Color color) override;
    void drawStyle(LineStyle style) override;
    void clear() override;
    void newPage() override;
    void endDoc() override;
    void beep();
    // The line just recorded is one of the wall and its loads (PrintCursor::LineKind::Wall):
    // marked so when marking is on.
    void wallLine();
    void markWallLines(bool on) { markWall_ = on; }
    // A figure opens or ends (PrintCursor::openFigure): marked when marking is on.
    void figure(bool open);
    // The own lines of the text just printed, and an area of a figure: recorded when marking
    // is on.
    void ownLines(const std::vector<std::pair<std::pair<float, float>, std::pair<float, float>>>& lines);
    void area(const std::string& name, const std::vector<std::pair<float, float>>& corners);
    void scale(float own, float drawn);
    void eased(const std::vector<int>& counts);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines joined, each ended by "\n".
    std::string text() const;
    void reset() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool markWall_ = false;
};

// The shortest text that reads back as the same single-precision number ("11.25", "1650").
std::string singleText(float v);
// "black", "magenta" (255, 0, 255), else "#RRGGBB".
std::string colorName(Color c);

}  // namespace didu
