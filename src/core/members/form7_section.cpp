#include "members/form7_section.h"

#include "app/app.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form7& App::Form7() { return form<didu::Form7>(); }

Form7::Form7(App& app) : Window(app, FormKind::MdiChild, "Form7") {}

// Creation and every activation: this window is input window 3.
void Form7::Form_Load() { app().vars().ActiveInputWindow = 3; }
void Form7::Form_Activate() { app().vars().ActiveInputWindow = 3; }

void Form7::Hihyouji_3() {
    app().invalidationStep("Hihyouji_3");
    auto& v = app().vars();
    opt1.setValue(false);
    opt2.setValue(false);
    v.ResultsValid = 0;
}

}  // namespace didu
