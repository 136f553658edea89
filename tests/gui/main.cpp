// Test main of the front end: Qt runs offscreen, one QApplication for all tests, set up as
// the program sets it up (Japanese texts of Qt, fonts).
#include <QApplication>

#include <gtest/gtest.h>

#include "gui/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    didu::gui::prepareApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
