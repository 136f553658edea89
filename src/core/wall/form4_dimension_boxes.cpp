// The eighteen input boxes of the dimensions window: selection, the Enter chain, the
// invalidation by clicks and keys, the heel, toe and haunch couplings on losing the focus and
// the front-soil frame.
#include "app/app.h"
#include "members/form7_section.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {

constexpr int kEnter = 13;

bool emptyOrZero(const TextBox& b) { return b.Text().empty() || b.Text() == "0"; }

}  // namespace

void Form4::wireBoxes() {
    for (TextBox* box : dimensionBoxes()) {
        box->onClick = [this, box] { Text_Click(*box); };
        box->onKeyPress = [this, box](int& k) { Text_KeyPress(*box, k); };
        // An edit that raises no key press (Delete, paste, cut, drop, input-method commit)
        // counts as a key that is not Enter.
        box->onUserEdited = [this, box] {
            int key = 0;
            Text_KeyPress(*box, key);
        };
    }
    Text7.onLostFocus = [this] { Text7_LostFocus(); };
    Text9.onLostFocus = [this] { Text9_LostFocus(); };
    Text12.onLostFocus = [this] { Text12_LostFocus(); };
    Text13.onLostFocus = [this] { Text13_LostFocus(); };
    Text16.onLostFocus = [this] { Text16_LostFocus(); };
    Text17.onLostFocus = [this] { Text17_LostFocus(); };
}

bool Form4::toePresent() const { return !emptyOrZero(Text13); }

// The whole text is selected by the box itself on a click; every box but the chapter number
// and the wall symbol feeds the calculation.
void Form4::Text_Click(TextBox& box) {
    if (&box == &Text1 || &box == &Text2) return;
    invalidationTrio();
    if (&box == &Text13) {
        if (toePresent()) {
            Frame2.setVisible(true);
        } else {
            Frame2.setVisible(false);
            opt3.setValue(false);
            opt4.setValue(false);
        }
    }
}

Control* Form4::enterTarget(TextBox& box) {
    if (&box == &Text1) return &Text2;
    if (&box == &Text2) return &Text3;
    if (&box == &Text3) return &Text4;
    if (&box == &Text4) return &Text5;
    if (&box == &Text5) return &Text10;
    if (&box == &Text10) return &Text14;
    if (&box == &Text14) return &Text11;
    if (&box == &Text11) return &Text12;
    if (&box == &Text12) return &Text6;
    if (&box == &Text6) return &Text7;
    if (&box == &Text7) return &Text13;
    if (&box == &Text13) return toePresent() ? static_cast<Control*>(&Text9) : &Text16;
    if (&box == &Text9) return &Text16;
    if (&box == &Text16) return &Text17;
    if (&box == &Text17) return Text15.Visible() ? static_cast<Control*>(&Text15) : &Text18;
    if (&box == &Text15) return &Text18;
    if (&box == &Text18) return toePresent() ? static_cast<Control*>(&Text19) : &cmd4;
    return &cmd4;  // Text19
}

// Enter moves on along the chain (a box reached selects its whole text); every key, Enter
// included, withdraws the results in the boxes that feed the calculation.
void Form4::Text_KeyPress(TextBox& box, int& KeyAscii) {
    if (KeyAscii == kEnter) {
        KeyAscii = 0;
        Control* target = enterTarget(box);
        // The results go also when the focus cannot move (the window behind a dialog).
        if (target->SetFocus())
            if (auto* t = dynamic_cast<TextBox*>(target)) t->selectAll();
    }
    if (&box == &Text1 || &box == &Text2) return;
    invalidationTrio();
}

// Heel: a length of nothing or "0" means no heel, and the reverse.
void Form4::Text12_LostFocus() {
    if (emptyOrZero(Text12)) Text7.setText("0");
}
void Form4::Text7_LostFocus() {
    if (emptyOrZero(Text7)) Text12.setText("0");
}

// Toe: the front-soil frame follows the box; no toe sets its partner to "0".
void Form4::Text13_LostFocus() {
    Frame2.setVisible(!emptyOrZero(Text13));
    if (emptyOrZero(Text13)) Text9.setText("0");
}
void Form4::Text9_LostFocus() {
    Frame2.setVisible(!emptyOrZero(Text9));
    if (emptyOrZero(Text9)) Text13.setText("0");
}

// Haunch: only a "0" couples; an empty box sets nothing.
void Form4::Text16_LostFocus() {
    if (Text16.Text() == "0") Text17.setText("0");
}
void Form4::Text17_LostFocus() {
    if (Text17.Text() == "0") Text16.setText("0");
}

}  // namespace didu
