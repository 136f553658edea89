/*
 * Sets the application-wide Qt state, including a window icon painted in code, and hands back the
 * result of installing the translations.
 */
#include "gui/application.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "gui/fonts.h"
#include "gui/translations.h"

namespace didu::gui {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        // Both polygons use a 32-unit grid; at size 48 the factor is 1.5, so x 30 lands on 45 and
        // the 1.5 pen becomes 2.25 pixels wide.
        p.scale(size / 32.0, size / 32.0);
        // The retained soil behind the wall, then the wall: a stem standing on its base slab.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 128, 64));
        p.drawPolygon(QPolygon({QPoint(15, 6), QPoint(31, 3), QPoint(31, 26), QPoint(15, 26)}));
        p.setPen(QPen(QColor(48, 48, 48), 1.5));
        p.setBrush(QColor(190, 190, 190));
        p.drawPolygon(QPolygon({QPoint(10, 3), QPoint(15, 3), QPoint(15, 24), QPoint(30, 24), QPoint(30, 29),
                                QPoint(2, 29), QPoint(2, 24), QPoint(8, 24)}));
        // Painting must finish before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

bool prepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("didu"));
    const bool translated = installJapaneseQtTranslations(app);
    QApplication::setFont(legacyFont(QStringLiteral("ＭＳ ゴシック"), 9));
    // Closing the last window does not end the event loop; quitting needs an explicit call.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    return translated;
}

}  // namespace didu::gui
