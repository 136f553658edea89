#include "members/form7_section.h"

#include "app/app.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form7& App::Form7() { return form<didu::Form7>(); }

Form7::Form7(App& app) : Window(app, FormKind::MdiChild, "Form7") {
    cmd7.setBounds(9060, 5160, 1470, 375);
    chk1.setBounds(9060, 5580, 1455, 255);
    // The drawing needs a passed stress check.
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
}

std::vector<std::unique_ptr<LineControl>> Form7::makeSketch() { return {}; }
std::vector<std::unique_ptr<Label>> Form7::makeSketchLabels() { return {}; }

// Creation and every activation: this window is input window 3.
void Form7::Form_Load() { app().vars().ActiveInputWindow = 3; }
void Form7::Form_Activate() { app().vars().ActiveInputWindow = 3; }

void Form7::Hihyouji_3() {
    app().invalidationStep("Hihyouji_3");
    auto& v = app().vars();
    Combo7.setListIndex(-1);
    Label34.setCaption("");
    lbl2.setCaption("");
    Text_t1.setText("");
    for (Label* l : {&lbl_t1, &lbl_t2, &lbl_t3, &lbl_t4}) l->setCaption("");
    opt1.setValue(false);
    opt2.setValue(false);
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    v.ResultsValid = 0;
}

}  // namespace didu
