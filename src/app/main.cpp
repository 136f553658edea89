// The program: QApplication, Japanese translations of Qt's own texts, fonts, the core's
// windows through the Qt front end.
#include <QApplication>

#include "app/app.h"
#include "gui/fonts.h"
#include "gui/front_end.h"
#include "gui/translations.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("didu"));
    didu::gui::installJapaneseQtTranslations(qapp);
    QApplication::setFont(didu::gui::legacyFont(QStringLiteral("ＭＳ ゴシック"), 9));
    // The main window's close box asks first; the program ends only when the core says so.
    QApplication::setQuitOnLastWindowClosed(false);

    didu::App app;
    didu::gui::FrontEnd frontEnd(app);
    QObject::connect(&frontEnd, &didu::gui::FrontEnd::ended, &qapp, &QApplication::quit, Qt::QueuedConnection);
    app.start();
    if (app.ended()) return 0;
    return QApplication::exec();
}
