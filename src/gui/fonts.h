#pragma once
// Fonts of the front end: the legacy "ＭＳ ゴシック" and "ＭＳ 明朝" are drawn with the
// fixed-pitch IPA fonts (small text on screen with VL Gothic first), chosen here in code
// rather than left to fontconfig.
#include <QFont>
#include <QString>
#include <QStringList>

namespace didu::gui {

// The installed family that stands in for a legacy font name ("ＭＳ ゴシック" -> IPAGothic,
// "ＭＳ 明朝" -> IPAMincho; anything else -> IPAGothic).
QString substituteFamily(const QString& legacyName);

// Text at or below this size is small on screen (9 and 10 points; 10.5 for the 13-pixel sizes).
inline constexpr double kSmallTextPoints = 10.5;

// A font of the legacy name and point size for the screen, sized in pixels (points x 4/3) so
// that layouts in twips (15 twips to a logical pixel) keep their proportions. Small text is
// drawn with VL Gothic first, the IPA face as its fallback; paper and PDF take the IPA faces
// (substituteFamily) at every size.
QFont legacyFont(const QString& legacyName, double points, bool bold = false);

}  // namespace didu::gui
