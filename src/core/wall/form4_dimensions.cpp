#include "wall/form4_dimensions.h"

#include "app/app.h"
#include "shell/mdiform1_main_window.h"

namespace didu {

Form4::Form4(App& app) : Form(app, FormKind::MdiChild, "Form4") {}

// Creation and every activation: this window is input window 2.
void Form4::Form_Load() { app().vars().ActiveInputWindow = 2; }
void Form4::Form_Activate() { app().vars().ActiveInputWindow = 2; }

void Form4::Hihyouji_1() {
    auto& v = app().vars();
    if (v.InvalidationProbe) v.InvalidationProbe("Hihyouji_1");
    v.F_Katsudou = 0.0;
}

void Form4::Hihyouji_2() {
    auto& v = app().vars();
    if (v.InvalidationProbe) v.InvalidationProbe("Hihyouji_2");
    app().MDIForm1().setSaveAndPrintButtons(false);
}

}  // namespace didu
