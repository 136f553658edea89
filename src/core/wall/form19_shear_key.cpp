#include "wall/form19_shear_key.h"

namespace didu {

Form19::Form19(App& app) : Window(app, FormKind::Dialog, "Form19") {}

}  // namespace didu
