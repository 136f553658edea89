// The pdf command of didu_rcy_gui: the pages through the front end's Qt printer, offscreen.
#include <QApplication>

#include <iostream>

#include "app/app.h"
#include "gui/application.h"
#include "gui/qt_services.h"
#include "rcy_report.h"

namespace didu::rcy {

int pdf(const std::string& in, const std::string& out, const std::string& range) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "didu_rcy_gui";
    char* argv[] = {name, nullptr};
    QApplication qapp(argc, argv);
    gui::prepareApplication(qapp);
    int code = 0;
    std::unique_ptr<App> app = openForPrint(in, range, code);
    if (!app) return code;
    gui::QtPrinter printer;
    return printTo(*app, printer, out);
}

}  // namespace didu::rcy
