#include "gui/application.h"

#include "gui/fonts.h"
#include "gui/translations.h"

namespace didu::gui {

bool prepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("didu"));
    const bool translated = installJapaneseQtTranslations(app);
    QApplication::setFont(legacyFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QApplication::setQuitOnLastWindowClosed(false);
    return translated;
}

}  // namespace didu::gui
