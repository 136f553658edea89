#pragma once
// The printer of the front end: the system's default printer, or a PDF file in its place
// when no printer is installed; and the print dialog as the program uses it.
#include <QString>

#include <memory>

class QPageLayout;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace didu::gui {

// True when the system offers at least one printer.
bool hasSystemPrinter();

// The page of a PDF file: A4 portrait with the PDF engine's margins, as a PDF printer has it.
QPageLayout pdfPageLayout();

// A PDF file written without the printing system: the same resolution (1200 dpi) and page as
// the printer makes for a PDF; painting starts at the top-left corner of the printable area.
std::unique_ptr<QPdfWriter> makePdfWriter(const QString& path);

// A printer in high resolution, A4 portrait unless the chosen printer says otherwise.
// With no printer installed it writes a PDF file (pdfPath, or "didu.pdf" in the home folder).
std::unique_ptr<QPrinter> makePrinter(const QString& pdfPath = {});

// Shows the print dialog: no "selection" and no page range (the program chooses its pages); printing to a file is offered only when no
// printer is installed, as the PDF stands in for the printer; copies and collation go to the
// printer. Returns false when the user cancels.
bool execPrintDialog(QPrinter& printer, QWidget* parent);

}  // namespace didu::gui
