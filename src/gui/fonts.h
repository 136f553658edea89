#pragma once
// Fonts of the front end: the legacy "ＭＳ ゴシック" and "ＭＳ 明朝" are drawn with the
// fixed-pitch IPA fonts, chosen here in code rather than left to fontconfig.
#include <QFont>
#include <QString>

namespace didu::gui {

// The installed family that stands in for a legacy font name ("ＭＳ ゴシック" -> IPAGothic,
// "ＭＳ 明朝" -> IPAMincho; anything else -> IPAGothic).
QString substituteFamily(const QString& legacyName);

// A font of the legacy name and point size, sized in pixels (points x 4/3) so that
// layouts in twips (15 twips to a logical pixel) keep their proportions.
QFont legacyFont(const QString& legacyName, double points, bool bold = false);

}  // namespace didu::gui
