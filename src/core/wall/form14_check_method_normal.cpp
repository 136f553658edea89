#include "wall/form14_check_method_normal.h"

#include "app/app.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form14& App::Form14() { return form<didu::Form14>(); }

Form14::Form14(App& app) : Window(app, FormKind::Dialog, "Form14") {}

}  // namespace didu
