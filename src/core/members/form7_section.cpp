#include "members/form7_section.h"

#include "app/app.h"

namespace didu {

Form7::Form7(App& app) : Form(app, FormKind::MdiChild, "Form7") {
    cmd7.setBounds(9060, 5160, 1470, 375);
    chk1.setBounds(9060, 5580, 1455, 255);
    // The drawing needs a passed stress check.
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
}

// Creation and every activation: this window is input window 3.
void Form7::Form_Load() { app().vars().ActiveInputWindow = 3; }
void Form7::Form_Activate() { app().vars().ActiveInputWindow = 3; }

void Form7::Hihyouji_3() {
    auto& v = app().vars();
    if (v.InvalidationProbe) v.InvalidationProbe("Hihyouji_3");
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
