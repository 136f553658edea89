#pragma once
// Character positions in UTF-8 text: selection positions of the boxes count characters,
// not bytes.
#include <string>
#include <string_view>

namespace didu::utf8 {

// Number of characters (code points) in the text.
int length(std::string_view text);
// Byte offset of character position pos (clamped to the end).
std::size_t offset(std::string_view text, int pos);
// Characters [start, start + count) as text (clamped).
std::string mid(std::string_view text, int start, int count);
// The code points of the text, one string each.
std::string encode(char32_t cp);
// First code point of the text and its byte length (0 for empty text).
char32_t decodeFirst(std::string_view text, std::size_t& bytes);

}  // namespace didu::utf8
