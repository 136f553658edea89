// The program: QApplication, Japanese translations of Qt's own texts, fonts, main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

#include "gui/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("didu"));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QApplication::setFont(didu::gui::legacyFont(QStringLiteral("ＭＳ ゴシック"), 9));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("didu"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
