#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "gui/printing.h"

// With no printer installed (as offscreen), the printer writes an A4 PDF in its place.
TEST(Printing, WithoutPrinterWritesPdf) {
    if (didu::gui::hasSystemPrinter()) GTEST_SKIP() << "a system printer is installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    auto printer = didu::gui::makePrinter(path);
    ASSERT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    {
        QPainter p(printer.get());
        p.drawText(100, 100, QStringLiteral("擁壁"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
}
