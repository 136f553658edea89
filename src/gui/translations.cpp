/*
 * Loads Qt's Japanese base catalogue into a translator parented to the application and installs
 * it; after a failed load the translator is deleted at once and false returned.
 */
#include "gui/translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace didu::gui {

bool installJapaneseQtTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"), dir)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace didu::gui
