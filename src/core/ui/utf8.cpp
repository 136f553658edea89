/*
 * Converts between character positions and bytes in UTF-8 text. A character is counted at its lead
 * byte and continuation bytes are skipped, so combining marks count as characters of their own.
 * Malformed text is not rejected.
 */
#include "ui/utf8.h"

namespace didu::utf8 {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if (!isContinuation(c)) ++n;
    return n;
}

std::size_t offset(std::string_view text, int pos) {
    if (pos <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "aあb" position 2 is byte 4, since "あ" takes bytes 1 to 3. A position past the last
        // character gives the text size.
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            if (n == pos) return i;
            ++n;
        }
    }
    return text.size();
}

std::string mid(std::string_view text, int start, int count) {
    if (count <= 0) return {};
    std::size_t a = offset(text, start);
    std::size_t b = offset(text, start + count);
    return std::string(text.substr(a, b - a));
}

std::string encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: 0x3042 ("あ") becomes E3 81 82.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t decodeFirst(std::string_view text, std::size_t& bytes) {
    bytes = 0;
    if (text.empty()) return 0;
    auto c = static_cast<unsigned char>(text[0]);
    // The lead byte's high bits tell how many continuation bytes follow; a byte that is no valid
    // lead counts as a single character with its own value.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bytes = 1;
    for (int i = 0; i < extra && bytes < text.size(); ++i) {
        auto d = static_cast<unsigned char>(text[bytes]);
        // A sequence cut short ends here, and the next byte is left for the following call.
        if (!isContinuation(d)) break;
        cp = (cp << 6) | (d & 0x3F);
        ++bytes;
    }
    return cp;
}

}  // namespace didu::utf8
