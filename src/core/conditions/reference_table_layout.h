#pragma once
// The reference windows' tables: every cell is a caption of its own (a centred label),
// laid out in rows and columns, with ruling lines drawn on the window's surface.
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"

namespace didu {

struct RefCell {
    int row = 0;
    int col = 0;
    std::string text;
    int rowSpan = 1;
    int colSpan = 1;
    bool ruled = true;  // false: no lines round this cell (a line of a multi-line heading)
};

struct RefTable {
    int left = 0;
    int top = 0;
    std::vector<int> colWidths;   // twips
    std::vector<int> rowHeights;  // twips
    std::vector<RefCell> cells;
};

// The captions of one window, created on demand and named Label1, Label2, ...
class RefCaptions {
public:
    explicit RefCaptions(Form& form) : form_(form) {}
    Label& add(const std::string& text, int left, int top, int width, int height, TextAlign align = TextAlign::Left);
    // The table's cells as centred labels and its ruling lines on the form's surface.
    void table(const RefTable& t);
    // A ruled rectangle on the form's surface.
    void box(int left, int top, int width, int height);
    const std::vector<std::unique_ptr<Label>>& labels() const { return labels_; }

private:
    Form& form_;
    std::vector<std::unique_ptr<Label>> labels_;
};

}  // namespace didu
