#pragma once
// The settings of the program's QApplication that the front end relies on, shared by the
// program and the tests of the front end.
#include <QApplication>
#include <QIcon>

namespace didu::gui {

// The program's icon (a retaining wall with the soil behind it), drawn in code.
QIcon programIcon();

// Application name "didu", the program's icon, Qt's own texts in Japanese (qtbase_ja.qm), the font of menus,
// message boxes and Qt's dialogs ("ＭＳ ゴシック" 9 pt, drawn with IPAGothic), and no quitting
// when the last window closes (the main window's close box asks first; the program ends
// when the core says so). Returns false when the Japanese translation is missing.
bool prepareApplication(QApplication& app);

}  // namespace didu::gui
