/*
 * Sets up the devices that documents are painted on and runs the print dialog. hasSystemPrinter
 * makes the main choice: it decides between native and PDF output in makePrinter and whether
 * execPrintDialog offers a file. makePdfWriter is the separate way to a PDF, with no QPrinter
 * involved.
 */
#include "gui/printing.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace didu::gui {

bool hasSystemPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QPageLayout pdfPageLayout() {
    // The margins are in points, 72 to the inch, so 10 points are 200 twips on each side.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

std::unique_ptr<QPdfWriter> makePdfWriter(const QString& path) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(1200);
    writer->setPageLayout(pdfPageLayout());
    return writer;
}

std::unique_ptr<QPrinter> makePrinter(const QString& pdfPath) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (hasSystemPrinter()) {
        printer->setOutputFormat(QPrinter::NativeFormat);
    } else {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        printer->setOutputFileName(pdfPath.isEmpty() ? QDir::home().filePath(QStringLiteral("didu.pdf")) : pdfPath);
    }
    // Positions count from the top-left corner of the printable area, before and after a
    // document begins.
    printer->setFullPage(false);
    return printer;
}

bool execPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    if (!hasSystemPrinter()) options |= QAbstractPrintDialog::PrintToFile;
    // setOptions replaces the whole set, so an option not listed above is switched off, even one
    // that Qt enables by default.
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace didu::gui
