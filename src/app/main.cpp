// The program: QApplication, Japanese translations of Qt's own texts, fonts, main window.
#include <QApplication>
#include <QMainWindow>

#include "gui/fonts.h"
#include "gui/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("didu"));
    didu::gui::installJapaneseQtTranslations(app);
    QApplication::setFont(didu::gui::legacyFont(QStringLiteral("ＭＳ ゴシック"), 9));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("didu"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
