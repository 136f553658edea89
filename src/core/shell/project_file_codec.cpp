#include "shell/project_file_codec.h"

#include <iconv.h>

#include <cerrno>

namespace didu::projectfile {

namespace {

// One conversion; nothing when iconv refuses any byte of the input.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    if (ok) {
        // Flush any shift state (none in code page 932, but iconv wants the call).
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) ok = false;
        out.append(buffer, static_cast<size_t>(dst - buffer));
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

// The length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
size_t sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

Encoded encodeCp932(std::string_view utf8) {
    Encoded e;
    if (auto whole = convert("CP932", "UTF-8", utf8)) {
        // Each character that has a form is checked by decoding it again: what comes back
        // is what the file will hold.
        if (decodeCp932(*whole)) {
            e.bytes = std::move(*whole);
            return e;
        }
    }
    // Find the first character without a form, to name it.
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view ch = utf8.substr(i, n);
        const auto one = convert("CP932", "UTF-8", ch);
        if (!one || !decodeCp932(*one)) {
            e.refused = std::string(ch);
            return e;
        }
        i += n;
    }
    e.refused = std::string(utf8);  // not reached for valid UTF-8
    return e;
}

std::optional<std::string> decodeCp932(std::string_view bytes) { return convert("UTF-8", "CP932", bytes); }

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        size_t end = lf;
        if (end > start && text[end - 1] == '\r') --end;
        lines.emplace_back(text.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace didu::projectfile
