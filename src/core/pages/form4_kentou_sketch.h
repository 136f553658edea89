#pragma once
// The sketch that ends the stability page (Form4.KENTOU): the base slab with its width and,
// with a shear key, the key, its height and the zones along the base, and the shape of the
// base pressure, at fixed places right of the text. Not to scale: the stored results choose
// the variant only.
#include <optional>
#include <vector>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

// A printed text line as the metric model lays it out, in page twips.
struct TextSpan {
    double top;
    double bottom;
    double right;
};

// Draws the sketch of the key option and the pressure layout, then sets the font size to 11.
// Its y positions carry an offset (Zu_OffsetY) that is 0 unless a line of `text` reaches
// into the sketch's place; then the sketch stands 300 twips below the last line printed.
std::optional<Fault> drawKentouSketch(PrintCursor& out, const PageInput& in, const std::vector<TextSpan>& text);

// The offset that keeps the sketch clear of the text: 0, or the distance that puts its top
// 300 twips below `lastBottom`. The sketch spans [top, bottom] and reaches left to `left`.
int sketchOffsetY(const std::vector<TextSpan>& text, double top, double bottom, double left, double lastBottom);

}  // namespace didu::pages
