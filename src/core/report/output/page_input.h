#pragma once
// What the report pages read of the program, as one record: the design variables, the
// options of the windows (PageOptions), and the inputs of the wall and member calculations as
// the windows show them now. Filled without creating any window: a window that does not exist
// gives its creation state.
#include "pages/page.h"

namespace didu {

class App;

pages::PageInput readPageInput(App& app);
// The options alone (what the print commands check before a run).
pages::PageOptions readPageOptions(App& app);

}  // namespace didu
