// The program: QApplication, Japanese translations of Qt's own texts, fonts, the core's
// windows through the Qt front end.
#include <QApplication>

#include "app/app.h"
#include "gui/application.h"
#include "gui/front_end.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    didu::gui::prepareApplication(qapp);

    didu::App app;
    didu::gui::FrontEnd frontEnd(app.desktop());
    QObject::connect(&frontEnd, &didu::gui::FrontEnd::ended, &qapp, &QApplication::quit, Qt::QueuedConnection);
    app.start();
    if (app.desktop().ended()) return 0;
    return QApplication::exec();
}
