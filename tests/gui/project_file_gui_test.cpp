// Open and Save as with the real front end: an opening that re-creates the input windows on
// screen without any dialog in between, leaving the design-conditions window titled with the
// file, and a save of the same bytes as the headless program's.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "gui/front_end.h"
#include "gui_gallery.h"
#include "shell/mdiform1_main_window.h"
#include "ui/services.h"

namespace didu::testing {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A file dialog that returns the names given, in place of Qt's, and message boxes that are
// only counted.
class GivenNames : public FileDialogService, public MessageBoxService {
public:
    std::optional<std::string> next;
    int boxes = 0;
    std::optional<std::string> showOpen(const FileDialogRequest&) override { return next; }
    std::optional<std::string> showSave(const FileDialogRequest&) override { return next; }
    MsgAnswer show(const MessageBoxRequest&) override {
        ++boxes;
        return MsgAnswer::OK;
    }
};

TEST(ProjectFileGui, OpenAndSaveAsOnScreen) {
    App app;
    gui::FrontEnd fe{app.desktop()};
    GivenNames names;
    app.desktop().setServices({&names, nullptr, &names, nullptr, nullptr, nullptr});
    app.start();
    MDIForm1& m = app.MDIForm1();
    QTemporaryDir dir;
    const std::string data = DIDU_TEST_DATA;
    const QString in = QString::fromStdString(data + "/rcy/in/normal_typed.rcy");
    const QString expected = QString::fromStdString(data + "/rcy/expected/normal_typed.rcy");

    names.next = in.toStdString();
    fe.actionFor(m.Men_FOpn)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(names.boxes, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(app.vars().FileName, in.toStdString());
    QWidget* f3 = fe.windowFor(app.Form3());
    ASSERT_NE(f3, nullptr);
    EXPECT_EQ(f3->windowTitle(), in);
    EXPECT_TRUE(f3->isVisible());

    const QString out = dir.filePath(QStringLiteral("保存.rcy"));
    names.next = out.toStdString();
    fe.actionFor(m.Men_FSav)->trigger();
    EXPECT_EQ(names.boxes, 0);
    EXPECT_EQ(fileBytes(out), fileBytes(expected));
    EXPECT_EQ(f3->windowTitle(), out);
    EXPECT_EQ(app.vars().FileName, out.toStdString());
}

}  // namespace
}  // namespace didu::testing
