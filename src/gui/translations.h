#pragma once
// Qt's own texts (message-box buttons, file and print dialogs) in Japanese.
#include <QCoreApplication>

namespace didu::gui {

// Loads qtbase_ja.qm from Qt's translation folder and installs it on the application.
// The translator lives as long as the application. Returns false when the file is missing.
bool installJapaneseQtTranslations(QCoreApplication& app);

}  // namespace didu::gui
