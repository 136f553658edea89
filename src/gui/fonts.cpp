#include "gui/fonts.h"

#include <cmath>

namespace didu::gui {

QString substituteFamily(const QString& legacyName) {
    if (legacyName.contains(QStringLiteral("明朝"))) return QStringLiteral("IPAMincho");
    return QStringLiteral("IPAGothic");
}

QFont legacyFont(const QString& legacyName, double points, bool bold) {
    QFont f(substituteFamily(legacyName));
    // At 9 and 10 points the IPA faces draw a half-width "m" (6 pixels for three stems) as a
    // grey block on screen. VL Gothic has the same metrics (half-width 6 pixels, full-width
    // 12 at 12 pixels) and draws it clearly; the IPA face stays as the fallback.
    if (points <= kSmallTextPoints) f.setFamilies(QStringList{QStringLiteral("VL Gothic"), substituteFamily(legacyName)});
    f.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace didu::gui
