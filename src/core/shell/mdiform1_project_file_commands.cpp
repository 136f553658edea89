// Open, Overwrite save and Save as of the main window. The project file itself (reading and
// writing its 179 lines) is not built yet: until then these commands do nothing.
#include "shell/mdiform1_main_window.h"

namespace didu {

void MDIForm1::FileOpen() {}
void MDIForm1::FileUpdate() {}
void MDIForm1::Men_FSav_Click() {}

}  // namespace didu
