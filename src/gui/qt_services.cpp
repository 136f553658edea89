#include "gui/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include <cmath>

#include "gui/fonts.h"
#include "gui/printing.h"
#include "gui/surface_painter.h"

namespace didu::gui {

void showFocusCues(QWidget& window) { window.setAttribute(Qt::WA_KeyboardFocusChange); }

namespace {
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
    box.setTextFormat(Qt::PlainText);
    switch (r.icon) {
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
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
QtPrinter::QtPrinter() : printer_(makePrinter()) {}
QtPrinter::~QtPrinter() {
    if (painter_) painter_->end();
}

int QtPrinter::pageWidth() const {
    return static_cast<int>(std::lround(printer_->pageLayout().paintRect(QPageLayout::Inch).width() * 1440.0));
}

int QtPrinter::pageHeight() const {
    return static_cast<int>(std::lround(printer_->pageLayout().paintRect(QPageLayout::Inch).height() * 1440.0));
}

void QtPrinter::beginDoc(const PrintSettings& s) {
    if (painter_) endDoc();
    if (!s.pdfFile.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(qs(s.pdfFile));
    } else if (!s.printerName.empty()) {
        printer_->setPrinterName(qs(s.printerName));
    }
    printer_->setCopyCount(std::max(1, s.copies));
    printer_->setCollateCopies(s.collate);
    printer_->setFullPage(false);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return;
    }
    // One unit is one twip from the top-left corner of the printable area.
    const double scale = printer_->resolution() / 1440.0;
    painter_->scale(scale, scale);
    pendingPage_ = false;
    color_ = Qt::black;
    style_ = Qt::SolidLine;
}

void QtPrinter::setFont(const FontInfo& f) {
    if (!painter_) return;
    QFont font(substituteFamily(qs(f.name)));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0))));
    font.setBold(f.bold);
    painter_->setFont(font);
}

void QtPrinter::setColor(Color c) { color_ = c == kDefaultColor ? QColor(Qt::black) : toQColor(c); }
void QtPrinter::setLineStyle(LineStyle s) { style_ = toPenStyle(s); }

void QtPrinter::ensurePage() {
    if (pendingPage_ && painter_) printer_->newPage();
    pendingPage_ = false;
}

void QtPrinter::drawText(int x, int y, const std::string& text) {
    if (!painter_) return;
    ensurePage();
    painter_->setPen(color_);
    const QFontMetricsF fm(painter_->font());
    painter_->drawText(QPointF(x, y + fm.ascent()), qs(text));
}

void QtPrinter::drawLine(int x1, int y1, int x2, int y2) {
    if (!painter_) return;
    ensurePage();
    QPen pen(color_, 0, style_);
    pen.setCosmetic(true);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// The new sheet starts only when something is drawn on it: a new page directly followed
// by the end of the document leaves no blank sheet.
void QtPrinter::newPage() { pendingPage_ = true; }

void QtPrinter::endDoc() {
    if (painter_) painter_->end();
    painter_.reset();
    pendingPage_ = false;
}

std::optional<PrintSettings> QtPrintDialogService::show(const PrintDialogRequest& request) {
    QPrinter& p = printer_.qprinter();
    p.setCopyCount(std::max(1, request.copies));
    if (!execPrintDialog(p, parent_ ? parent_() : nullptr)) return std::nullopt;
    PrintSettings s;
    s.copies = p.copyCount();
    s.collate = p.collateCopies();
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
