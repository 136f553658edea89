// Open and Save as through the real File menu and Qt's file dialogs: the dialogs as the
// program asks for them, no dialog in the middle of an opening, the title of the design
// conditions window and the bytes written.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "gui/front_end.h"
#include "gui_gallery.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

TEST(ProjectFileGui, OpenAndSaveAsThroughQtDialogs) {
    App app;
    gui::FrontEnd fe{app.desktop()};
    app.start();
    MDIForm1& m = app.MDIForm1();
    QTemporaryDir dir;
    const QString in = QString::fromStdString(std::string(DIDU_TEST_DATA) + "/rcy/in/normal_typed.rcy");
    const QString expected = QString::fromStdString(std::string(DIDU_TEST_DATA) + "/rcy/expected/normal_typed.rcy");

    int modalsWhileOpening = 0;
    auto seen = whenModal<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("diduを開く"));
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("didu(.rcy) (*.rcy)")});
        d.selectFile(in);
        static_cast<QDialog&>(d).accept();
        // Anything modal from here until Open returns would be a dialog in the middle of it.
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget()) ++modalsWhileOpening;
        });
    });
    fe.actionFor(m.Men_FOpn)->trigger();
    EXPECT_TRUE(*seen);
    QApplication::processEvents();
    EXPECT_EQ(modalsWhileOpening, 0);
    EXPECT_EQ(app.vars().FileName, in.toStdString());
    QWidget* f3 = fe.windowFor(app.Form3());
    ASSERT_NE(f3, nullptr);
    EXPECT_EQ(f3->windowTitle(), in);
    EXPECT_TRUE(f3->isVisible());

    const QString out = dir.filePath(QStringLiteral("保存.rcy"));
    seen = whenModal<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("diduの保存"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.defaultSuffix(), QString());
        d.selectFile(out);
        static_cast<QDialog&>(d).accept();
    });
    fe.actionFor(m.Men_FSav)->trigger();
    EXPECT_TRUE(*seen);
    EXPECT_EQ(fileBytes(out), fileBytes(expected));
    EXPECT_EQ(f3->windowTitle(), out);
    EXPECT_EQ(app.vars().FileName, out.toStdString());
}

}  // namespace
}  // namespace didu::testing
