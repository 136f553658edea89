// The platform services with real Qt dialogs: file dialogs with the window's title, start
// folder and filter; the printer writing a PDF in place of a missing printer; the beep.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/front_end.h"
#include "gui/printing.h"
#include "gui/qt_services.h"
#include "gui_gallery.h"

namespace didu::testing {
namespace {

// Chooses `name` in the dialog's list as a user does: once the dialog is active (its name
// box has taken the focus; whenModal hands the dialog over only then) and has listed its
// folder, which it reads in the background. Picking the file earlier races both:
// QFileDialog::selectFile leaves the name box alone while it has the focus, and the list
// has no row to select before the folder is read.
void chooseAsUser(QFileDialog& d, const QString& name) {
    QAbstractItemView* view = nullptr;
    for (auto* v : d.findChildren<QAbstractItemView*>()) {
        if (v->isVisible() && (v->objectName() == u"listView" || v->objectName() == u"treeView")) view = v;
    }
    ASSERT_NE(view, nullptr);
    QModelIndex row;
    const bool listed = QTest::qWaitFor([&] {
        const QAbstractItemModel* m = view->model();
        for (int i = 0; i < m->rowCount(view->rootIndex()); ++i) {
            const QModelIndex at = m->index(i, 0, view->rootIndex());
            if (at.data().toString() == name) {
                row = at;
                return true;
            }
        }
        return false;
    }, 10000);
    ASSERT_TRUE(listed) << "the dialog never listed " << name.toStdString();
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
}

TEST(QtFileDialogs, TitleFolderAndFilterAsAsked) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("壁1.rcy"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    gui::QtFileDialogService files([] { return nullptr; });
    FileDialogRequest open{"diduを開く", dir.path().toStdString(), "didu(.rcy)|*.rcy", "", ""};
    auto seen = whenModal<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("diduを開く"));
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("didu(.rcy) (*.rcy)")});
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        chooseAsUser(d, QStringLiteral("壁1.rcy"));
        EXPECT_EQ(d.selectedFiles(), QStringList{existing});
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(files.showOpen(open), std::optional<std::string>(existing.toStdString()));
    EXPECT_TRUE(*seen);

    // Cancelled: no name. A start folder that does not exist here: the home folder.
    FileDialogRequest save{"diduの保存", "C:\\didu\\", "didu(.rcy)|*.rcy", "", ""};
    seen = whenModal<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("diduの保存"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir::home().canonicalPath());
        d.reject();
    });
    EXPECT_EQ(files.showSave(save), std::nullopt);
    EXPECT_TRUE(*seen);
}

int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page/") +
                            data.count("/Type /Page ") + data.count("/Type /Page>"));
}

// Positions in twips from the printable area's corner; a new page directly followed by the
// end of the document leaves no blank sheet.
TEST(QtPrinterPdf, PagesInTwipsAndNoBlankLastSheet) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    gui::QtPrinter printer;
    const int width = printer.pageWidth();
    const int height = printer.pageHeight();
    // A4 is 11906 x 16838 twips; the printable area lies inside it.
    EXPECT_GT(width, 10000);
    EXPECT_LE(width, 11906);
    EXPECT_GT(height, 15000);
    EXPECT_LE(height, 16838);

    PrintSettings settings;
    settings.pdfFile = path.toStdString();
    printer.beginDoc(settings);
    EXPECT_EQ(printer.pageWidth(), width);
    EXPECT_EQ(printer.pageHeight(), height);
    printer.setFont({"ＭＳ 明朝", 11.0, false});
    printer.drawText(1000, 1000, "擁壁の設計計算");
    printer.drawLine(1000, 1500, 9000, 1500);
    printer.newPage();
    printer.setColor(kLightMagenta);
    printer.drawText(1000, 1000, "NG");
    printer.newPage();
    printer.endDoc();
    EXPECT_EQ(pdfPages(path), 2);
    // A PDF file needs no printing system.
    EXPECT_FALSE(printer.created());
}

// The print dialog offers no selection and no page range (the program chooses its pages);
// cancelling it gives no settings.
TEST(QtPrintDialogs, NoSelectionNoPageRangeAndCancel) {
    gui::QtPrinter printer;
    gui::QtPrintDialogService dialogs(printer, [] { return nullptr; });
    auto seen = whenModal<QPrintDialog>([&](QPrintDialog& d) {
        EXPECT_FALSE(d.testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(d.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_TRUE(d.testOption(QAbstractPrintDialog::PrintCollateCopies));
        d.reject();
    });
    EXPECT_EQ(dialogs.show({}), std::nullopt);
    EXPECT_TRUE(*seen);
}

// The print dialog's own "print to file": the document goes to the file the dialog names,
// written by the PDF writer on the page the dialog chose.
TEST(QtPrintDialogs, PrintToFileWritesTheNamedFile) {
    if (gui::hasSystemPrinter()) GTEST_SKIP() << "a system printer is installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dialog.pdf"));
    gui::QtPrinter printer;
    printer.qprinter().setOutputFileName(path);
    gui::QtPrintDialogService dialogs(printer, [] { return nullptr; });
    auto seen = whenModal<QPrintDialog>([&](QPrintDialog& d) {
        EXPECT_TRUE(d.testOption(QAbstractPrintDialog::PrintToFile));
        d.accept();
    });
    const std::optional<PrintSettings> settings = dialogs.show({});
    EXPECT_TRUE(*seen);
    ASSERT_TRUE(settings);
    EXPECT_EQ(QString::fromStdString(settings->pdfFile), path);
    ASSERT_TRUE(printer.beginDoc(*settings));
    EXPECT_TRUE(printer.writingPdf());
    printer.setFont({"ＭＳ 明朝", 11.0, false});
    printer.drawText(1000, 1000, "擁壁の設計計算");
    printer.endDoc();
    EXPECT_EQ(pdfPages(path), 1);
}

// The program's beep (an NG on screen) reaches the system's.
TEST(QtBeep, TheCoresBeepSounds) {
    Desktop desktop;
    gui::FrontEnd fe(desktop);
    desktop.Beep();
    EXPECT_EQ(fe.beeper().count(), 1);
}

}  // namespace
}  // namespace didu::testing
