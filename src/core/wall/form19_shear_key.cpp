#include "wall/form19_shear_key.h"

#include "app/app.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form19& App::Form19() { return form<didu::Form19>(); }

Form19::Form19(App& app) : Window(app, FormKind::Dialog, "Form19") {}

}  // namespace didu
