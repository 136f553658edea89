#pragma once
// The text of a project file in code page 932 (Shift JIS as the Japanese Windows code page
// has it), converted with the system's iconv ("CP932"), and its lines with CR LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace didu::projectfile {

// UTF-8 text to code page 932. A character with a code-page form only under another code
// point (〜 U+301C, − U+2212, ‖ U+2016, ...) is written in that form; the first character
// with no form at all is returned in `refused` (as UTF-8), and `bytes` is then empty.
struct Encoded {
    std::string bytes;
    std::optional<std::string> refused;
};
Encoded encodeCp932(std::string_view utf8);

// Code page 932 to UTF-8; nothing when the bytes are not code page 932 text.
std::optional<std::string> decodeCp932(std::string_view bytes);

// The lines of a decoded file: split at CR LF or at a lone LF (a CR before the LF is part of
// the line end); a last line without its line end counts; an empty file has no lines.
std::vector<std::string> splitLines(std::string_view text);

// The lines joined with CR LF after every line, the last one included.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace didu::projectfile
