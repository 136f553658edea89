#include "wall/form14_check_method_normal.h"

namespace didu {

Form14::Form14(App& app) : Window(app, FormKind::Dialog, "Form14") {}

}  // namespace didu
