// Print image and Print of the main window. The print-image windows and the print-range
// dialog are not built yet: until then these commands do nothing.
#include "shell/mdiform1_main_window.h"

namespace didu {

void MDIForm1::FileImage() {}
void MDIForm1::Men_FPrn_Click() {}

}  // namespace didu
