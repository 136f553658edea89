#include "conditions/form10_reference.h"

#include "app/app.h"
#include "shell/mdiform1_main_window.h"

namespace didu {

Form10::Form10(App& app) : Form(app, FormKind::MdiChild, "Form10") {
    setCaption("参考");
    cmd1.onClick = [this] { cmd1_Click(); };
}

void Form10::cmd1_Click() { Unload(); }

void Form10::Form_Unload(int&) {
    if (auto* main = app().findForm<MDIForm1>()) {
        main->Men_F.setEnabled(true);
        main->Men_S.setEnabled(true);
        main->Toolbar1.setVisible(true);
    }
}

}  // namespace didu
