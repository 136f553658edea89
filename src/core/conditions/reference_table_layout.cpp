/*
 * Builds a window's captions at run time and composes ruled tables from them: table() turns column
 * widths and row heights into cell edges, draws through box() and places text through add(), which
 * owns the labels.
 */
#include "conditions/reference_table_layout.h"

#include <numeric>

namespace didu {

// The name's number is the label count plus one. The returned reference survives later additions,
// because the vector moves only the pointers.
Label& RefCaptions::add(const std::string& text, int left, int top, int width, int height, TextAlign align) {
    auto label = std::make_unique<Label>(form_, "Label" + std::to_string(labels_.size() + 1), text);
    label->setBounds(left, top, width, height);
    label->setAlignment(align);
    label->setTransparent(true);
    labels_.push_back(std::move(label));
    return *labels_.back();
}

void RefCaptions::box(int left, int top, int width, int height) {
    DrawingSurface& s = form_.surface();
    s.Line(left, top, left + width, top);
    s.Line(left + width, top, left + width, top + height);
    s.Line(left + width, top + height, left, top + height);
    s.Line(left, top + height, left, top);
}

void RefCaptions::table(const RefTable& t) {
    // col may equal the column count, which gives the table's right edge; a span must not run past
    // it.
    auto x = [&](int col) { return t.left + std::accumulate(t.colWidths.begin(), t.colWidths.begin() + col, 0); };
    auto y = [&](int row) { return t.top + std::accumulate(t.rowHeights.begin(), t.rowHeights.begin() + row, 0); };
    for (const RefCell& c : t.cells) {
        const int l = x(c.col), r = x(c.col + c.colSpan), tp = y(c.row), b = y(c.row + c.rowSpan);
        if (c.ruled) box(l, tp, r - l, b - tp);
        if (c.text.empty()) continue;
        // Centred vertically: the label is one line (240) high per line its cell can hold.
        const int lines = std::max(1, (b - tp - 30) / 240);
        // A cell 600 high holds (600 - 30) / 240 = 2 lines, so the label is 480 high and starts 60
        // below the cell's top.
        const int h = lines * 240;
        add(c.text, l + 30, tp + (b - tp - h) / 2, r - l - 60, h, TextAlign::Center);
    }
}

}  // namespace didu
