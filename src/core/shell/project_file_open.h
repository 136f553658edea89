#pragma once
// Opening a project file: the file read and decoded as a whole, then its blocks applied to
// the windows and dialogs with the recalculations between them, and the windows, menus and
// toolbar set as after any opening.
#include <optional>
#include <string>
#include <vector>

namespace didu {
class App;
}

namespace didu::projectfile {

// The decoded lines of a file, or the message that refuses it (a file that cannot be read,
// that is empty, that is not code page 932 text, or whose lines are not in their forms: fewer
// than 178 lines, a truth line not "True" or "False", a whole number out of its range).
struct ReadFile {
    std::vector<std::string> lines;
    std::optional<std::string> refusal;
};
ReadFile readProjectFile(const std::string& path);

// Applies the lines (at most 179 are used) to a design whose windows are discarded first,
// recomputes everything and leaves the design-conditions window in front with the path in
// its title. Shows no message box on the way; returns the notes to show once at the end
// (the route replaced, calculations that could not run).
std::vector<std::string> openLines(App& app, const std::string& path, std::vector<std::string> lines);

}  // namespace didu::projectfile
