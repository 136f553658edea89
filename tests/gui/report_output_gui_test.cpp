// The report output through the front end: no printer at start-up, the page picture of a
// print-image window painted with the report font, and a PDF of the general-conditions page
// made by didu_rcy_gui: one A4 page whose Japanese lines come back as text.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "app/app.h"
#include "gui/bound_widgets.h"
#include "gui/front_end.h"
#include "report/output/print_image_windows.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

// A new design, then the print image from the design-conditions window: the first page.
void showFirstPageImage(App& app) {
    Desktop::EventScope scope(app.desktop());
    app.MDIForm1().FileNew();
    app.vars().ActiveInputWindow = 1;
    app.MDIForm1().FileImage();
}

// Creating the system printer loads the printing system, slow and costly in memory: neither
// start-up nor a page picture (sized by the PDF page until a printer is chosen) does.
TEST(ReportOutputGui, StartUpCreatesNoPrinter) {
    App app;
    gui::FrontEnd fe(app.desktop());
    app.start();
    EXPECT_FALSE(fe.printer().created());
    showFirstPageImage(app);
    EXPECT_FALSE(fe.printer().created());
    PrintImageWindow* w = findPageWindow(app, ReportPage::Ippan);
    ASSERT_TRUE(w);
    // The page picture: the sheet, in pixels of 15 twips; painted white with black text.
    QWidget* picture = fe.widgetFor(w->Picture2);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), w->Picture2.Width() / 15);
    EXPECT_EQ(picture->height(), w->Picture2.Height() / 15);
    const QImage img = picture->grab().toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (qGray(img.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 100);
    EXPECT_EQ(QColor(img.pixel(img.width() - 2, img.height() - 2)), QColor(Qt::white));
    // Where a look beside the PDF is wanted: DIDU_SCREENSHOT_DIR keeps the picture.
    const QByteArray dir = qgetenv("DIDU_SCREENSHOT_DIR");
    if (!dir.isEmpty()) img.save(QString::fromLocal8Bit(dir) + "/form1_picture.png");
}

QString run(const QString& program, const QStringList& args, int* code = nullptr) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (code) *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportOutputGui, PdfOfTheGeneralConditionsPage) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("ippan.pdf");
    int code = -1;
    run(QStringLiteral(DIDU_RCY_GUI), {"pdf", QStringLiteral(DIDU_TEST_DATA "/rcy/in/normal_computed.rcy"), pdf, "1"}, &code);
    ASSERT_EQ(code, 0);
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    for (const char* line : {"§１．一般事項(常時)", "１－１ 工作物の概要", "片持梁式鉄筋コンクリート造擁壁",
                             "１－４ 設計方針", "クーロンの土圧式による。", "Ｆc= 24 N/mm2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    const QByteArray dir = qgetenv("DIDU_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QFile::copy(pdf, QString::fromLocal8Bit(dir) + "/ippan.pdf");
}

// A run that stops at a fault leaves no PDF behind.
TEST(ReportOutputGui, AnAbandonedPdfIsRemoved) {
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("abandoned.pdf");
    gui::QtPrinter printer;
    PrintSettings s;
    s.pdfFile = pdf.toStdString();
    ASSERT_TRUE(printer.beginDoc(s));
    printer.setFont({"ＭＳ 明朝", 11.0, false});
    printer.drawText(1000, 1000, "擁壁");
    printer.abortDoc();
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace didu::testing

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

namespace didu::testing {
namespace {

// The print image through real widgets: the child window with its own menu bar in the main
// window's place, its page picture inside the viewport, moved by the scroll bar.
TEST(ReportOutputGui, PrintImageWindowThroughRealWidgets) {
    App app;
    gui::FrontEnd fe(app.desktop());
    app.start();
    showFirstPageImage(app);
    PrintImageWindow* w = findPageWindow(app, ReportPage::Ippan);
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(fe.windowFor(*w));
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->windowTitle(), "Form1");
    QStringList menus;
    for (QAction* a : fe.menuBar()->actions())
        if (a->isVisible()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}));
    QWidget* viewport = fe.widgetFor(w->Picture1);
    QWidget* picture = fe.widgetFor(w->Picture2);
    ASSERT_TRUE(viewport && picture);
    EXPECT_EQ(picture->parentWidget(), viewport);
    // The viewport fills the window's client area but for the two scroll bars (17 pixels).
    EXPECT_EQ(viewport->size(), sub->widget()->size() - QSize(17, 17));
    auto* bar = qobject_cast<QScrollBar*>(fe.widgetFor(w->VScroll1));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maximum(), w->VScroll1.Max());
    bar->setValue(3000);
    EXPECT_EQ(w->VScroll1.Value(), 3000);
    EXPECT_EQ(picture->y(), -3000 / 15);
    // The wheel over the page scrolls it: down, back up, and sideways with Shift.
    auto wheel = [&](QPoint delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(50, 50), picture->mapToGlobal(QPointF(50, 50)), QPoint(), delta, Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(picture, &e);
    };
    wheel(QPoint(0, -120), Qt::NoModifier);
    EXPECT_GT(w->VScroll1.Value(), 3000);
    EXPECT_EQ(picture->y(), -w->VScroll1.Value() / 15);
    const int down = w->VScroll1.Value();
    wheel(QPoint(0, 120), Qt::NoModifier);
    EXPECT_EQ(w->VScroll1.Value(), 3000);
    EXPECT_NE(down, 3000);
    if (w->HScroll1.Max() > 0) {
        wheel(QPoint(0, -120), Qt::ShiftModifier);
        EXPECT_GT(w->HScroll1.Value(), 0);
        EXPECT_EQ(w->VScroll1.Value(), 3000);
    }
    // 閉じる through the menu bar: the window goes and the toolbar comes back.
    QAction* close = fe.actionFor(*w->Men_Cls);
    ASSERT_TRUE(close);
    close->trigger();
    EXPECT_FALSE(findPageWindow(app, ReportPage::Ippan));
    EXPECT_TRUE(app.MDIForm1().Toolbar1.Visible());
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// Maximised, the print-image window shows more of the page: the viewport fills the larger
// client area, a scroll bar stays only where the page does not fit, the page keeps its size
// and its scrolled place; restored, the window is as it was.
TEST(ReportOutputGui, PrintImagePageAreaFollowsTheWindow) {
    App app;
    gui::FrontEnd fe(app.desktop());
    app.start();
    // Wider than the page, not as high.
    fe.mainWindow()->resize(1200, 900);
    showFirstPageImage(app);
    PrintImageWindow* w = findPageWindow(app, ReportPage::Ippan);
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(fe.windowFor(*w));
    QWidget* viewport = fe.widgetFor(w->Picture1);
    QWidget* picture = fe.widgetFor(w->Picture2);
    auto* hbar = qobject_cast<QScrollBar*>(fe.widgetFor(w->HScroll1));
    auto* vbar = qobject_cast<QScrollBar*>(fe.widgetFor(w->VScroll1));
    ASSERT_TRUE(sub && viewport && picture && hbar && vbar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isVisible() && w->ScaleWidth() > 0; }));
    const QSize first = viewport->size(), page = picture->size();
    const int pageWidth = w->Picture2.Width(), pageHeight = w->Picture2.Height();
    const int firstMax = w->VScroll1.Max();
    vbar->setValue(3000);
    EXPECT_EQ(picture->y(), -200);

    sub->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->height() > first.height() + 100; }));
    EXPECT_GT(viewport->width(), first.width());
    EXPECT_EQ(picture->size(), page);
    EXPECT_EQ(w->Picture2.Width(), pageWidth);
    EXPECT_EQ(w->Picture2.Height(), pageHeight);
    const QSize client = sub->widget()->size();
    EXPECT_EQ(viewport->width(), client.width() - (vbar->isVisible() ? 17 : 0));
    EXPECT_EQ(viewport->height(), client.height() - (hbar->isVisible() ? 17 : 0));
    EXPECT_EQ(w->Picture1.Height(), viewport->height() * 15);
    // The page is 794 pixels wide: it fits across, and the horizontal bar goes.
    EXPECT_FALSE(hbar->isVisible());
    EXPECT_EQ(picture->x(), 0);
    EXPECT_TRUE(vbar->isVisible());
    EXPECT_EQ(vbar->maximum(), w->Picture2.Height() - w->Picture1.Height());
    EXPECT_LT(vbar->maximum(), firstMax);
    EXPECT_EQ(w->VScroll1.Value(), 3000);
    EXPECT_EQ(picture->y(), -200);

    sub->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->size() == first; }));
    EXPECT_TRUE(hbar->isVisible());
    EXPECT_TRUE(vbar->isVisible());
    EXPECT_EQ(w->VScroll1.Max(), firstMax);
    EXPECT_EQ(picture->size(), page);
}

}  // namespace
}  // namespace didu::testing
