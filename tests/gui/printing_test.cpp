#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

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

namespace {

// The runs along a horizontal line drawn through the band of rows [top, bottom]: a column is
// ink when any pixel of the band is dark. The runs cut by the ends of the line are left out.
struct Runs {
    std::vector<int> ink, gaps;
};
Runs runsAlong(const QImage& img, int top, int bottom, int left, int right) {
    Runs r;
    bool inInk = false;
    int start = left, n = 0;
    for (int x = left; x <= right; ++x) {
        bool dark = false;
        for (int y = top; y <= bottom && !dark; ++y) dark = qGray(img.pixel(x, y)) < 160;
        if (x == left) inInk = dark;
        if (dark != inInk || x == right) {
            if (n++ > 0 && x != right) (inInk ? r.ink : r.gaps).push_back(x - start);
            start = x;
            inInk = dark;
        }
    }
    return r;
}

void drawStyled(QPainter& p, double pixelsPerTwip, didu::LineStyle style, double y) {
    p.scale(pixelsPerTwip, pixelsPerTwip);
    didu::gui::TwipPainter twips(p);
    twips.setLineStyle(style);
    twips.drawLine(300, y, 2 * 1440, y);
}

const didu::LineStyle kBrokenStyles[] = {didu::LineStyle::Dot, didu::LineStyle::DashDotDot};

}  // namespace

// Dotted and dash-dot-dot lines at 1,200 dpi: their dots and gaps are at least 0.2 mm long, so
// that they print as broken lines and not as solid ones.
TEST(Printing, BrokenLinesKeepVisibleGapsAtPrinterResolution) {
    const double dpi = 1200, minRun = 0.2 / 25.4 * dpi;
    for (didu::LineStyle style : kBrokenStyles) {
        QImage img(static_cast<int>(2 * dpi), 40, QImage::Format_RGB32);
        img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
        img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
        img.fill(Qt::white);
        {
            QPainter p(&img);
            drawStyled(p, dpi / 1440, style, 24);  // row 20
        }
        const Runs r = runsAlong(img, 10, 30, 0, img.width() - 1);
        SCOPED_TRACE(static_cast<int>(style));
        ASSERT_GE(r.gaps.size(), 20u);
        ASSERT_GE(r.ink.size(), 20u);
        EXPECT_GE(*std::min_element(r.gaps.begin(), r.gaps.end()), minRun);
        EXPECT_GE(*std::min_element(r.ink.begin(), r.ink.end()), minRun);
    }
}

// On the screen, at 15 twips to the pixel, a broken line is Qt's own one-pixel pattern, pixel
// for pixel: the print image and the window sketches look as they always have.
TEST(Printing, BrokenLinesOnTheScreenAreOnePixelPatterns) {
    for (didu::LineStyle style : kBrokenStyles) {
        QImage ours(300, 20, QImage::Format_RGB32), qts(300, 20, QImage::Format_RGB32);
        ours.fill(Qt::white);
        qts.fill(Qt::white);
        {
            QPainter p(&ours);
            drawStyled(p, 1.0 / 15, style, 150);
        }
        {
            QPainter p(&qts);
            p.scale(1.0 / 15, 1.0 / 15);
            QPen pen(Qt::black, 0, didu::gui::toPenStyle(style));
            pen.setCosmetic(true);
            p.setPen(pen);
            p.drawLine(QPointF(300, 150), QPointF(2 * 1440, 150));
        }
        EXPECT_EQ(ours, qts) << static_cast<int>(style);
        EXPECT_FALSE(runsAlong(ours, 5, 15, 25, 185).gaps.empty());
    }
}

// The same lines in a PDF, rasterised: the gaps are there on paper too.
TEST(Printing, BrokenLinesInAPdfShowTheirGaps) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lines.pdf"));
    {
        auto writer = didu::gui::makePdfWriter(pdf);
        QPainter p(writer.get());
        p.save();
        drawStyled(p, 1200 / 1440.0, didu::LineStyle::Dot, 720);
        p.restore();
        drawStyled(p, 1200 / 1440.0, didu::LineStyle::DashDotDot, 1440);
    }
    QProcess run;
    run.start(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", pdf, dir.filePath(QStringLiteral("lines"))});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0);
    const QImage img(dir.filePath(QStringLiteral("lines.png")));
    ASSERT_FALSE(img.isNull());
    // The printable area starts 10 pt from the sheet's corner; 300 dpi is 300/1440 pixels a twip.
    const int margin = 10 * 300 / 72, left = margin + 300 * 300 / 1440 + 2, right = margin + 2 * 300 - 2;
    const double minRun = 0.2 / 25.4 * 300;
    for (const int yTwips : {720, 1440}) {
        const int y = margin + yTwips * 300 / 1440;
        const Runs r = runsAlong(img, y - 3, y + 3, left, right);
        SCOPED_TRACE(yTwips);
        ASSERT_GE(r.gaps.size(), 20u);
        EXPECT_GE(*std::min_element(r.gaps.begin(), r.gaps.end()), minRun);
    }
}

// A ground is a white box without an outline over what was painted before it, on the screen
// (a kept drawing at 15 twips to the pixel) and in a PDF; a text painted on it stays text in
// the PDF. The line at y 720 runs from x 300 to 4000 twips; the ground covers x 1000 to 2000.
TEST(Printing, GroundHidesTheLineUnderItOnTheScreenAndInAPdf) {
    {
        std::vector<didu::DrawOp> ops(2);
        ops[0].kind = didu::DrawOp::Kind::Line;
        ops[0].x1 = 300, ops[0].y1 = 720, ops[0].x2 = 4000, ops[0].y2 = 720;
        ops[1].kind = didu::DrawOp::Kind::Ground;
        ops[1].x1 = 1000, ops[1].y1 = 600, ops[1].x2 = 2000, ops[1].y2 = 800;
        ops[1].color = didu::kWhite;
        QImage img(300, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.scale(1.0 / 15, 1.0 / 15);
            didu::gui::paintOps(p, ops);
        }
        const Runs r = runsAlong(img, 46, 50, 30, 280);  // x 450 to 4200 twips
        ASSERT_EQ(r.gaps.size(), 1u);
        EXPECT_NEAR(r.gaps[0], 1000 / 15, 2);
        for (int y = 38; y <= 54; ++y) EXPECT_EQ(qGray(img.pixel(100, y)), 255) << y;  // no outline
    }
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ground.pdf"));
    {
        auto writer = didu::gui::makePdfWriter(pdf);
        QPainter p(writer.get());
        p.scale(1200 / 1440.0, 1200 / 1440.0);
        didu::gui::TwipPainter twips(p);
        twips.drawLine(300, 720, 4000, 720);
        twips.drawLine(300, 2000, 4000, 2000);
        twips.fillGround(1000, 600, 2000, 800);
        twips.fillGround(1000, 1900, 2000, 2120);
        twips.setFont({"ＭＳ 明朝", 11.0, false});
        twips.drawText(1000, 1900, QStringLiteral("2,800"));
    }
    QProcess run;
    run.start(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", pdf, dir.filePath(QStringLiteral("ground"))});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0);
    const QImage img(dir.filePath(QStringLiteral("ground.png")));
    ASSERT_FALSE(img.isNull());
    const int margin = 10 * 300 / 72, y = margin + 720 * 300 / 1440;
    const Runs r = runsAlong(img, y - 3, y + 3, margin + 400 * 300 / 1440, margin + 3900 * 300 / 1440);
    ASSERT_EQ(r.gaps.size(), 1u);
    EXPECT_NEAR(r.gaps[0], 1000 * 300 / 1440, 4);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    EXPECT_TRUE(text.readAllStandardOutput().contains("2,800"));
}
