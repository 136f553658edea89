#include "conditions/form25_seismic_method.h"

namespace didu {

Form25::Form25(App& app) : Form(app, FormKind::Dialog, "Form25") {
    opt_K1.setBounds(900, 780, 5400, 270);
    opt_K2.setBounds(900, 1080, 5400, 480);
    Label3.setBounds(360, 1620, 4000, 270);
    opt_D1.setBounds(900, 1920, 5400, 480);
}

// Creation: the road-earthwork method is hidden and not chosen.
void Form25::Form_Load() {
    Label3.setVisible(false);
    opt_D1.setValue(false);
    opt_D1.setVisible(false);
}

}  // namespace didu
