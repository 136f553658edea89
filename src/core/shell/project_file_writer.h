#pragma once
// Writing a project file: the 179 lines from the controls as they stand, in code page 932
// with CR LF, into a temporary file of the target's folder that then replaces the target.
#include <optional>
#include <string>
#include <vector>

namespace didu {
class App;
}

namespace didu::projectfile {

// The 179 lines (UTF-8) of the current design. A window or dialog that does not exist
// contributes its creation state and is not created.
std::vector<std::string> currentLines(App& app);

// The file's bytes for the current design, or the message that refuses it (a text with a
// character that code page 932 cannot hold: the message names the box and the character).
struct FileBytes {
    std::string bytes;
    std::optional<std::string> refusal;
};
FileBytes encodeLines(const std::vector<std::string>& lines);

// The file a name typed in the save dialog stands for: the name with ".rcy" added unless it
// already ends with it (in any case), so that the Open dialog lists the file; a name ending
// with "." gets "rcy". An empty name and a folder's name (ending with "/") stay as they are.
std::string projectFileName(const std::string& typed);

// Writes bytes to path through a temporary file in the same folder, renamed over the
// target; nothing when it succeeded, else the message to show. On a failure the target is
// left as it was.
std::optional<std::string> writeReplacing(const std::string& path, const std::string& bytes);

}  // namespace didu::projectfile
