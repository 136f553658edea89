#pragma once
// The windows and dialogs whose controls the project file holds, reached by their block.
#include <memory>

#include "shell/project_file_table.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {
class App;
}

namespace didu::projectfile {

// The window of the block when it exists, else nothing; never creates it.
Form* loadedForm(App& app, FileForm f);
// The window of the block, created (and loaded) when it does not exist.
Form& openedForm(App& app, FileForm f);
// A window of the block in its creation state, not registered with the desktop and never
// shown: what a window that has not been opened contributes to a saved file.
std::unique_ptr<Form> creationState(App& app, FileForm f);

// The control of a line in the given window; nothing when the window has no such control.
Control* lineControl(const Form& form, const LineEntry& entry);

}  // namespace didu::projectfile
