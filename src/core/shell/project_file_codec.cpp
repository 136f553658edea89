#include "shell/project_file_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace didu::projectfile {

namespace {

// One iconv descriptor, opened at the first piece and used for any number of pieces.
class Converter {
public:
    Converter(const char* to, const char* from) : to_(to), from_(from) {}
    ~Converter() {
        if (opened()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the conversion of `in` to `out`; false when iconv refuses any byte of it.
    bool append(std::string_view in, std::string& out) {
        if (!opened()) cd_ = iconv_open(to_, from_);
        if (!opened()) return false;
        char buffer[256];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
                return false;
            }
        }
        // Flush any shift state (none in code page 932, but iconv wants the call).
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const bool flushed = iconv(cd_, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        return flushed;
    }

private:
    bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    const char* to_;
    const char* from_;
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

// One conversion; nothing when iconv refuses any byte of the input.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    Converter c(to, from);
    std::string out;
    if (!c.append(in, out)) return std::nullopt;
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
    // ASCII is the same bytes in UTF-8 and in code page 932, both ways, and no UTF-8 sequence
    // of another character holds an ASCII byte: the ASCII runs are copied, and only the runs
    // between them go through the converters (opened once, when the first such run comes).
    Converter encode("CP932", "UTF-8"), check("UTF-8", "CP932");
    std::string bytes, decoded;
    bytes.reserve(utf8.size());
    bool ok = true;
    for (size_t i = 0; i < utf8.size() && ok;) {
        size_t j = i;
        while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
        bytes.append(utf8, i, j - i);
        i = j;
        while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) >= 0x80) ++j;
        if (j == i) continue;
        // Each character that has a form is checked by decoding it again: what comes back
        // is what the file will hold.
        const size_t start = bytes.size();
        decoded.clear();
        ok = encode.append(utf8.substr(i, j - i), bytes) && check.append(std::string_view(bytes).substr(start), decoded);
        i = j;
    }
    if (ok) {
        e.bytes = std::move(bytes);
        return e;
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
    std::size_t size = 0;
    for (const std::string& l : lines) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace didu::projectfile
