// The nine text boxes of the section window: the seven design spacings, the members'
// coefficient Text7 and the height of the surcharge inertia txt_1.
#include "app/app.h"
#include "members/form7_section.h"

namespace didu {

namespace {
constexpr int kEnter = 13;
constexpr int kCopy = 3;  // Ctrl+C
}  // namespace

void Form7::wireBoxes() {
    for (Location loc : kAllLocations) {
        TextBox& box = *row(loc).design;
        box.onClick = [this, loc] { Spacing_Click(loc); };
        box.onKeyPress = [this, loc](int& k) { Spacing_KeyPress(loc, k); };
        // An edit that raises no key press (Delete, paste, cut, drop, input-method commit)
        // counts as a key that is not Enter.
        box.onUserEdited = [this, loc] {
            int key = 0;
            Spacing_KeyPress(loc, key);
        };
    }
    Text7.onClick = [this] { Text7_Click(); };
    Text7.onKeyPress = [this](int& k) { Text7_KeyPress(k); };
    Text7.onUserEdited = [this] { Text7_UserEdited(); };
    txt_1.onChange = [this] { txt_1_Change(); };
}

Control* Form7::enterTarget(Location loc) {
    // The rows after loc that Enter may reach, in order; the first that exists now.
    static constexpr Location chain[] = {Location::B, Location::C, Location::D, Location::E, Location::F, Location::G};
    if (loc == Location::A) return &Text2;
    bool after = false;
    for (Location next : chain) {
        if (after) {
            // From B the heel centre is reached only through C, and likewise F only through E.
            const bool skipped = (next == Location::D && loc == Location::B) ||
                                 (next == Location::F && (loc == Location::B || loc == Location::C || loc == Location::D));
            if (!skipped && rowExists(next)) return row(next).design;
        }
        if (next == loc) after = true;
    }
    return &cmd1;
}

void Form7::Spacing_Click(Location loc) {
    clearResults(loc);
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    app().vars().ResultsValid = 0;
    for (int b : {3, 5, 6}) setToolbarButton(b, false);
}

void Form7::Spacing_KeyPress(Location loc, int& KeyAscii) {
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        Control* target = enterTarget(loc);
        // The results go also when the focus cannot move.
        if (target->SetFocus())
            if (auto* t = dynamic_cast<TextBox*>(target)) t->selectAll();
    }
    clearResults(loc);
    app().vars().ResultsValid = 0;
    for (int b : {3, 5, 6}) setToolbarButton(b, false);
}

// A click marks the coefficient as typed and empties every row.
void Form7::Text7_Click() {
    opt1.setValue(true);
    for (Location loc : kAllLocations) clearRow(loc);
    app().vars().ResultsValid = 0;
    for (int b : {3, 5, 6}) setToolbarButton(b, false);
}

// A key empties rows A to F (the key's forces do not depend on the coefficient); any key
// that edits marks the coefficient as typed, so that the opening of a saved project keeps
// the value rather than computing it again.
void Form7::Text7_KeyPress(int& KeyAscii) {
    if (KeyAscii != kEnter && KeyAscii != kCopy) opt1.setValue(true);
    for (Location loc : {Location::A, Location::B, Location::C, Location::D, Location::E, Location::F}) clearRow(loc);
    app().vars().ResultsValid = 0;
    for (int b : {3, 5, 6}) setToolbarButton(b, false);
}

// The coefficient replaced by the program (the hand-over): the rows A to F worked out with
// the old one go, as after a key; a window without such rows is left as it is.
void Form7::coefficientReplaced() {
    const std::initializer_list<Location> rows = {Location::A, Location::B, Location::C,
                                                  Location::D, Location::E, Location::F};
    bool any = false;
    for (Location loc : rows) {
        const Row r = row(loc);
        any = any || r.bar->ListIndex() >= 0 || !r.computed->Caption().empty() || !r.judgement->Caption().empty();
    }
    if (!any) return;
    for (Location loc : rows) clearRow(loc);
    app().vars().ResultsValid = 0;
    for (int b : {3, 5, 6}) setToolbarButton(b, false);
}

void Form7::Text7_UserEdited() {
    int key = 0;
    Text7_KeyPress(key);
}

void Form7::txt_1_Change() {
    clearRow(Location::A);
    clearRow(Location::B);
}

}  // namespace didu
