#include "wall/form4_dimensions.h"

#include "app/app.h"
#include "members/form7_section.h"
#include "shell/mdiform1_main_window.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form4& App::Form4() { return form<didu::Form4>(); }

Form4::Form4(App& app) : Window(app, FormKind::MdiChild, "Form4") { chk1.onClick = [this] { chk1_Click(); }; }

// The 5 kN/m2 deduction, ticked or not: the results that depend on the surcharge go.
void Form4::chk1_Click() {
    Hihyouji_1();
    Hihyouji_2();
    app().Form7().Hihyouji_3();
}

// Creation and every activation: this window is input window 2.
void Form4::Form_Load() { app().vars().ActiveInputWindow = 2; }
void Form4::Form_Activate() { app().vars().ActiveInputWindow = 2; }

void Form4::Hihyouji_1() {
    app().invalidationStep("Hihyouji_1");
    app().vars().F_Katsudou = 0.0;
}

void Form4::Hihyouji_2() {
    app().invalidationStep("Hihyouji_2");
    app().MDIForm1().setSaveAndPrintButtons(false);
}

}  // namespace didu
