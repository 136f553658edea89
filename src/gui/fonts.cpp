#include "gui/fonts.h"

#include <cmath>

namespace didu::gui {

QString substituteFamily(const QString& legacyName) {
    if (legacyName.contains(QStringLiteral("明朝"))) return QStringLiteral("IPAMincho");
    return QStringLiteral("IPAGothic");
}

QFont legacyFont(const QString& legacyName, double points, bool bold) {
    QFont f(substituteFamily(legacyName));
    f.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

}  // namespace didu::gui
