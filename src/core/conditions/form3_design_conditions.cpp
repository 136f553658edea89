#include "conditions/form3_design_conditions.h"

#include "app/app.h"
#include "members/form7_section.h"
#include "wall/form4_dimensions.h"

namespace didu {

Form3::Form3(App& app) : Form(app, FormKind::MdiChild, "Form3") {
    Text1.DblClickStart = 30;
    Text1.setIMEMode(ImeMode::Hiragana);
    cmd4.setEnabled(false);
    Text13.setIMEMode(ImeMode::Off);
}

// Creation: this window is input window 1.
void Form3::Form_Load() { app().vars().ActiveInputWindow = 1; }

// Becoming active: input window 1; the other two input windows are hidden.
void Form3::Form_Activate() {
    app().vars().ActiveInputWindow = 1;
    app().Form4().Hide();
    app().Form7().Hide();
}

}  // namespace didu
