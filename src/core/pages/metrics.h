#pragma once
// The metric model of the report font, the same for every target so that the screen, paper
// and the tests lay out alike: a line is 20 twips per point high (one em); a half-width
// character (ASCII and half-width katakana) advances half an em, every other character one
// em. The fixed-pitch IPA fonts that stand in for "ＭＳ 明朝" and "ＭＳ ゴシック" have exactly
// these metrics.
#include <string_view>

namespace didu::pages {

inline double lineHeight(double points) { return points * 20.0; }

bool isHalfWidth(char32_t cp);

// The advance of the text in twips at the size.
double textWidth(std::string_view text, double points);

}  // namespace didu::pages
