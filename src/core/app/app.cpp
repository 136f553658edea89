#include "app/app.h"

#include "conditions/form10_reference.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "shell/form13_about.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form4_dimensions.h"

namespace didu {

App::App() = default;

App::~App() = default;

void App::start() { MDIForm1(); }

didu::MDIForm1& App::MDIForm1() { return form<didu::MDIForm1>(); }
didu::Form3& App::Form3() { return form<didu::Form3>(); }
didu::Form4& App::Form4() { return form<didu::Form4>(); }
didu::Form7& App::Form7() { return form<didu::Form7>(); }
didu::Form10& App::Form10() { return form<didu::Form10>(); }
didu::Form13& App::Form13() { return form<didu::Form13>(); }
didu::Form14& App::Form14() { return form<didu::Form14>(); }
didu::Form19& App::Form19() { return form<didu::Form19>(); }
didu::Form25& App::Form25() { return form<didu::Form25>(); }

}  // namespace didu
