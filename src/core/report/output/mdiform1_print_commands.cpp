// Print image and Print of the main window: the report layer's entry points.
#include "report/output/report_commands.h"
#include "shell/mdiform1_main_window.h"

namespace didu {

void MDIForm1::FileImage() { didu::FileImage(app()); }
void MDIForm1::Men_FPrn_Click() { openPrintRange(app()); }

}  // namespace didu
