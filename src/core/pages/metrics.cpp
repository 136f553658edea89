/*
 * Sums half-em and one-em advances over UTF-8 text: "A明" at 10 points is 100 + 200 = 300 twips.
 */
#include "pages/metrics.h"

#include "ui/utf8.h"

namespace didu::pages {

bool isHalfWidth(char32_t cp) { return (cp >= 0x20 && cp <= 0x7E) || (cp >= 0xFF61 && cp <= 0xFF9F); }

double textWidth(std::string_view text, double points) {
    const double em = points * 20.0;
    double w = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 0;
        const char32_t cp = utf8::decodeFirst(text.substr(i), n);
        w += isHalfWidth(cp) ? em / 2 : em;
        // A decode that reports length 0 still steps one byte, so the loop ends.
        i += n == 0 ? 1 : n;
    }
    return w;
}

}  // namespace didu::pages
