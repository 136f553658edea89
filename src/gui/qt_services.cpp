/*
 * Answers the core's requests with Qt dialogs and turns its drawing calls into pages on paper or
 * in a PDF file. The dialog services ask for their parent widget at each call, so a dialog is
 * placed over whatever window is current. QtPrintDialogService and QtPrinter share one QPrinter:
 * the dialog changes its settings, and beginDoc later prints with it or copies its page to the PDF
 * writer. Drawing calls take effect only between a successful beginDoc and endDoc or abortDoc.
 */
#include "gui/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QFile>
#include <QPrinter>
#include <QStringList>

#include <cmath>

#include "gui/fonts.h"
#include "gui/printing.h"
#include "gui/surface_painter.h"

namespace didu::gui {

void showFocusCues(QWidget& window) { window.setAttribute(Qt::WA_KeyboardFocusChange); }

namespace {
// Exists only to reach showEvent, because the focus mark has to be requested again each time the
// box is shown.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        showFocusCues(*this);
    }
};
}  // namespace

MsgAnswer QtMessageBoxService::show(const MessageBoxRequest& r) {
    MessageBox box(parent_ ? parent_() : nullptr);
    box.setWindowTitle(qs(r.title));
    box.setText(qs(r.prompt));
    // Plain text keeps a prompt that contains angle brackets from being read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (r.icon) {
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // second stays NoButton for a box with a single button, and the lines below test for that.
    // With YesNo and defaultButton 2 the default is No; with OK alone a defaultButton of 2 falls
    // back to OK.
    QMessageBox::StandardButton first = QMessageBox::Ok, second = QMessageBox::NoButton;
    if (r.buttons == MsgButtons::OKCancel) second = QMessageBox::Cancel;
    if (r.buttons == MsgButtons::YesNo) {
        first = QMessageBox::Yes;
        second = QMessageBox::No;
    }
    box.setStandardButtons(second == QMessageBox::NoButton ? first : (first | second));
    const QMessageBox::StandardButton def = (r.defaultButton == 2 && second != QMessageBox::NoButton) ? second : first;
    box.setDefaultButton(def);
    box.setEscapeButton(second == QMessageBox::NoButton ? first : second);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    switch (clicked) {
        case QMessageBox::Ok: return MsgAnswer::OK;
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default: break;
    }
    // Closed some other way: the escape answer.
    if (r.buttons == MsgButtons::OKCancel) return MsgAnswer::Cancel;
    if (r.buttons == MsgButtons::YesNo) return MsgAnswer::No;
    return MsgAnswer::OK;
}

// Reads the parts in pairs of description and patterns, so a last part without a partner, such as
// the empty one after a closing bar, is dropped. "A|*.a;*.b|" becomes "A (*.a *.b)".
QString toQtFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

// Shared by showOpen and showSave. Returns the chosen path, or nullopt when the user cancels.
std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    // A start folder that does not exist here starts in the home folder.
    QString folder = qs(r.initDir);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    QFileDialog dialog(parent, qs(r.title), folder, toQtFilter(r.filter));
    // Qt's own dialog, so that it speaks Japanese with the program.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own question before it overwrites a file.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!r.defaultExt.empty()) dialog.setDefaultSuffix(qs(r.defaultExt));
    if (!r.fileName.empty()) dialog.selectFile(qs(r.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ss(dialog.selectedFiles().first());
}

}  // namespace

std::optional<std::string> QtFileDialogService::showOpen(const FileDialogRequest& r) {
    return runFileDialog(parent_ ? parent_() : nullptr, r, false);
}

std::optional<std::string> QtFileDialogService::showSave(const FileDialogRequest& r) {
    return runFileDialog(parent_ ? parent_() : nullptr, r, true);
}

// ------------------------------------------------------------------------------ printer
QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() {
    // A document still open is finished here, not aborted, while its device still exists.
    if (painter_) painter_->end();
}

// Creates the printer on first use and keeps it from then on. Code that must not load the printing
// system has to test printer_ instead of calling this.
QPrinter& QtPrinter::printer() const {
    if (!printer_) printer_ = makePrinter();
    return *printer_;
}

QPrinter& QtPrinter::qprinter() { return printer(); }

// Takes the page of the PDF being written, else of the printer if it exists, else the standard PDF
// page. Asking for a page size therefore never creates the printer.
QPageLayout QtPrinter::pageLayout() const {
    if (pdf_) return pdf_->pageLayout();
    if (printer_) return printer_->pageLayout();
    return pdfPageLayout();
}

QPagedPaintDevice& QtPrinter::device() {
    if (pdf_) return *pdf_;
    return printer();
}

namespace {
// An inch has 1440 twips, so 8.5 inches give 12240.
int inTwips(double inches) { return static_cast<int>(std::lround(inches * 1440.0)); }
}  // namespace

int QtPrinter::pageWidth() const { return inTwips(pageLayout().paintRect(QPageLayout::Inch).width()); }
int QtPrinter::pageHeight() const { return inTwips(pageLayout().paintRect(QPageLayout::Inch).height()); }
int QtPrinter::paperWidth() const { return inTwips(pageLayout().fullRect(QPageLayout::Inch).width()); }
int QtPrinter::paperHeight() const { return inTwips(pageLayout().fullRect(QPageLayout::Inch).height()); }

// Opens a document on the PDF writer when pdfFile is set, otherwise on the printer. On failure it
// returns false with painter_ and twips_ null, so later drawing calls do nothing.
bool QtPrinter::beginDoc(const PrintSettings& s) {
    // A document still open is completed first, since its painter and device are about to be
    // replaced.
    if (painter_) endDoc();
    painter_ = std::make_unique<QPainter>();
    int resolution = 0;
    if (!s.pdfFile.empty()) {
        // A PDF file needs no printing system: the PDF writer, on the page the printer has
        // when one was made.
        pdfPath_ = qs(s.pdfFile);
        pdf_ = makePdfWriter(pdfPath_);
        if (printer_) {
            // Page and resolution have to be in place before the painter begins, because the scale
            // below is computed from that resolution.
            pdf_->setPageLayout(printer_->pageLayout());
            pdf_->setResolution(printer_->resolution());
        }
        resolution = pdf_->resolution();
        if (!painter_->begin(pdf_.get())) {
            painter_.reset();
            pdf_.reset();
            return false;
        }
    } else {
        QPrinter& p = printer();
        if (!s.printerName.empty()) p.setPrinterName(qs(s.printerName));
        p.setCopyCount(std::max(1, s.copies));
        p.setCollateCopies(s.collate);
        p.setFullPage(false);
        resolution = p.resolution();
        if (!painter_->begin(&p)) {
            painter_.reset();
            return false;
        }
    }
    // One unit is one twip from the top-left corner of the printable area.
    const double scale = resolution / 1440.0;
    painter_->scale(scale, scale);
    twips_ = std::make_unique<TwipPainter>(*painter_);
    // Colour and line style start afresh with each document; values set before beginDoc are lost.
    pendingPage_ = false;
    color_ = kBlack;
    style_ = LineStyle::Solid;
    return true;
}

void QtPrinter::setFont(const FontInfo& f) {
    // The font goes straight to the current document's painter, so without an open document the
    // call has no effect.
    if (twips_) twips_->setFont(f);
}

void QtPrinter::setColor(Color c) { color_ = c; }
void QtPrinter::setLineStyle(LineStyle s) { style_ = s; }

// Carries out a page change that newPage only noted. Each drawing method calls it before it
// paints; several newPage calls with nothing drawn between them start a single sheet.
void QtPrinter::ensurePage() {
    if (pendingPage_ && painter_) device().newPage();
    pendingPage_ = false;
}

void QtPrinter::drawText(int x, int y, const std::string& text) {
    if (!twips_) return;
    ensurePage();
    // setColor and setLineStyle only store their values, so they are handed to the painter at each
    // drawing call.
    twips_->setColor(color_);
    twips_->drawText(x, y, qs(text));
}

void QtPrinter::drawLine(int x1, int y1, int x2, int y2) {
    if (!twips_) return;
    ensurePage();
    twips_->setColor(color_);
    twips_->setLineStyle(style_);
    twips_->drawLine(x1, y1, x2, y2);
}

void QtPrinter::drawGround(int x1, int y1, int x2, int y2) {
    if (!twips_) return;
    ensurePage();
    twips_->fillGround(x1, y1, x2, y2);
}

// The new sheet starts only when something is drawn on it: a new page directly followed
// by the end of the document leaves no blank sheet.
void QtPrinter::newPage() { pendingPage_ = true; }

void QtPrinter::endDoc() {
    // Torn down from the inside out: twips_ paints through painter_, and painter_ paints on the
    // device. A page change still pending is dropped.
    twips_.reset();
    if (painter_) painter_->end();
    painter_.reset();
    pdf_.reset();
    pendingPage_ = false;
}

// Nothing of the document is printed; a PDF begun is removed.
void QtPrinter::abortDoc() {
    twips_.reset();
    // Remembered now because pdf_ is gone by the time the file to remove is chosen.
    const bool pdf = pdf_ != nullptr;
    // The job has to be aborted before the painter ends, since ending the painter would complete
    // it and send it to print.
    if (!pdf && printer_ && painter_) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    pdf_.reset();
    pendingPage_ = false;
    if (pdf)
        QFile::remove(pdfPath_);
    else if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

std::optional<PrintSettings> QtPrintDialogService::show(const PrintDialogRequest& request) {
    // Creates the printer if need be. What the user picks in the dialog, the page size included,
    // stays in this object for the next beginDoc.
    QPrinter& p = printer_.qprinter();
    p.setCopyCount(std::max(1, request.copies));
    if (!execPrintDialog(p, parent_ ? parent_() : nullptr)) return std::nullopt;
    PrintSettings s;
    s.copies = p.copyCount();
    s.collate = p.collateCopies();
    // Filling pdfFile sends beginDoc to the PDF writer; filling printerName sends it to the
    // printer. Only one of the two is set.
    if (p.outputFormat() == QPrinter::PdfFormat)
        s.pdfFile = ss(p.outputFileName());
    else
        s.printerName = ss(p.printerName());
    return s;
}

void QtBeeper::beep() {
    ++count_;
    QApplication::beep();
}

}  // namespace didu::gui
