#include "gui/printing.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace didu::gui {

bool hasSystemPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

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
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace didu::gui
