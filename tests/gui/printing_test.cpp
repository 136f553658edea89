#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "gui/printing.h"
#include "gui/surface_painter.h"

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

// A PDF file is written without the printing system, and it is the file the PDF printer
// writes: the same page, resolution, fonts and drawing, byte for byte but for the creation
// date and the document's identity.
TEST(Printing, PdfWriterWritesThePdfPrintersFile) {
    QTemporaryDir dir;
    const QString byPrinter = dir.filePath(QStringLiteral("printer.pdf"));
    const QString byWriter = dir.filePath(QStringLiteral("writer.pdf"));
    auto draw = [](QPainter& p) {
        p.scale(1200 / 1440.0, 1200 / 1440.0);
        didu::gui::TwipPainter twips(p);
        twips.setFont({"ＭＳ 明朝", 11.0, false});
        twips.drawText(1000, 1000, QStringLiteral("擁壁の設計計算 Ｆc= 24 N/mm2"));
        twips.setFont({"ＭＳ ゴシック", 14.0, true});
        twips.setColor(didu::kLightMagenta);
        twips.drawText(1000, 2000, QStringLiteral("NG"));
        twips.drawLine(1000, 2500, 9000, 2500);
    };
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setFullPage(false);
        printer.setOutputFileName(byPrinter);
        EXPECT_EQ(printer.pageLayout(), didu::gui::pdfPageLayout());
        QPainter p(&printer);
        draw(p);
        printer.newPage();
        draw(p);
    }
    {
        auto writer = didu::gui::makePdfWriter(byWriter);
        EXPECT_EQ(writer->pageLayout(), didu::gui::pdfPageLayout());
        EXPECT_EQ(writer->resolution(), 1200);
        QPainter p(writer.get());
        draw(p);
        writer->newPage();
        draw(p);
    }
    auto content = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::string data = f.readAll().toStdString();
        // The moment and the identity of the document differ from file to file.
        for (const char* moving : {"D:[0-9]{14}[^)]*", "<[0-9a-f]{32}>", "uuid:[0-9a-f-]{36}",
                                   "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[^<]*"})
            data = std::regex_replace(data, std::regex(moving), "");
        return data;
    };
    const std::string a = content(byPrinter), b = content(byWriter);
    EXPECT_GT(a.size(), 1000);
    EXPECT_EQ(a, b);
}
