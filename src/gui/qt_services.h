#pragma once
// The services of the core with real Qt dialogs: message boxes, the nested event loop of a
// modal window, file open and save dialogs, the print dialog, the printer (a PDF file when
// no printer is installed) and the beep.
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "gui/surface_painter.h"
#include "ui/services.h"

class QPageLayout;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace didu::gui {

// The control that has the focus is marked (a button's focus frame, a radio button's) also
// when a program step or a key other than Tab put it there, as the platform's controls show
// it; Qt would show it only after the first Tab in the window, and forgets it each time the
// window is shown: call it from the window's showEvent.
void showFocusCues(QWidget& window);

// The message box of a request: exact prompt, title, buttons, icon and default button;
// Escape and the close box answer Cancel or No.
class QtMessageBoxService : public MessageBoxService {
public:
    explicit QtMessageBoxService(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
    MsgAnswer show(const MessageBoxRequest& request) override;

private:
    std::function<QWidget*()> parent_;
};

// "説明|*.rcy|..." as Qt's filter list "説明 (*.rcy);;...".
QString toQtFilter(const std::string& filter);

class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
    std::optional<std::string> showOpen(const FileDialogRequest& request) override;
    std::optional<std::string> showSave(const FileDialogRequest& request) override;

private:
    std::function<QWidget*()> parent_;
};

// The printer: pages in twips from the top-left corner of the printable area. The system
// printer is created only when a printer is asked for (the print dialog, a document for a
// printer), not with the front end nor for a PDF file: creating it loads the printing system,
// which is slow and costs memory. A PDF file is written by a PDF writer on the page of the
// printer when one was made (the page the print dialog chose), else on the PDF page (A4).
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    QPrinter& qprinter();
    // Whether the system printer has been created yet.
    bool created() const { return printer_ != nullptr; }
    // Whether a document is being written to a PDF file by the PDF writer.
    bool writingPdf() const { return pdf_ != nullptr; }
    int pageWidth() const override;
    int pageHeight() const override;
    int paperWidth() const override;
    int paperHeight() const override;
    bool beginDoc(const PrintSettings& settings) override;
    void abortDoc() override;
    void setFont(const FontInfo& font) override;
    void setColor(Color color) override;
    void setLineStyle(LineStyle style) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawGround(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    void endDoc() override;

private:
    void ensurePage();
    QPrinter& printer() const;
    QPageLayout pageLayout() const;
    QPagedPaintDevice& device();
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPdfWriter> pdf_;
    QString pdfPath_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TwipPainter> twips_;
    bool pendingPage_ = false;
    Color color_ = kBlack;
    LineStyle style_ = LineStyle::Solid;
};

class QtPrintDialogService : public PrintDialogService {
public:
    QtPrintDialogService(QtPrinter& printer, std::function<QWidget*()> parent) : printer_(printer), parent_(std::move(parent)) {}
    std::optional<PrintSettings> show(const PrintDialogRequest& request) override;

private:
    QtPrinter& printer_;
    std::function<QWidget*()> parent_;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace didu::gui
