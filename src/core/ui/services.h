#pragma once
// The services a window calls, behind interfaces: message box, modal run, file open and
// save dialogs, print dialog, printer, beep. The core runs with the headless scripted
// implementations (ui/headless_services.h); the Qt front end implements them with real
// dialogs and installs them with Desktop::setServices.
#include <optional>
#include <string>
#include <vector>

#include "ui/ui_types.h"

namespace didu {

class Form;

struct MessageBoxRequest {
    std::string prompt;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;  // 1 or 2
    std::string title;      // never empty: Desktop::MsgBox puts "didu" when none is given
    bool operator==(const MessageBoxRequest&) const = default;
};
std::string describe(const MessageBoxRequest& r);
// The answer of the box's default button (the second of two when defaultButton is 2).
MsgAnswer defaultAnswer(const MessageBoxRequest& r);

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box modally and returns the button chosen.
    virtual MsgAnswer show(const MessageBoxRequest& request) = 0;
};

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // The dialog is already visible; return when it has been hidden or unloaded (Qt runs a
    // nested event loop until then).
    virtual void runModal(Form& dialog) = 0;
};

struct FileDialogRequest {
    std::string title;       // DialogTitle
    std::string initDir;     // start folder
    std::string filter;      // "説明|*.rcy" pairs separated by "|"
    std::string fileName;    // proposed file name
    std::string defaultExt;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> showOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> showSave(const FileDialogRequest& request) = 0;
};

struct PrintDialogRequest {
    int copies = 1;
};

struct PrintSettings {
    int copies = 1;
    bool collate = false;
    std::string printerName;  // empty: the default printer
    std::string pdfFile;      // non-empty: print to this PDF file instead
};

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // The settings chosen, or nothing when cancelled.
    virtual std::optional<PrintSettings> show(const PrintDialogRequest& request) = 0;
};

// The printer page: twips from the top-left corner of the printable area. A front end creates
// its system printer only when one of these is first called.
class Printer {
public:
    virtual ~Printer() = default;
    // The printable area.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // The whole sheet.
    virtual int paperWidth() const { return pageWidth(); }
    virtual int paperHeight() const { return pageHeight(); }
    // Starts a document with the settings of the print dialog; false when the printer
    // cannot start one.
    virtual bool beginDoc(const PrintSettings& settings) = 0;
    virtual void setFont(const FontInfo& font) = 0;
    virtual void setColor(Color color) = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    virtual void drawText(int x, int y, const std::string& text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // The box from (x1, y1) to (x2, y2) filled white, without an outline.
    virtual void drawGround(int x1, int y1, int x2, int y2) = 0;
    // A new page directly followed by endDoc adds no blank sheet.
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // Abandons the document: nothing of it is printed and no partial file is left.
    virtual void abortDoc() { endDoc(); }
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The set of services a Desktop uses (not owned).
struct Services {
    MessageBoxService* messageBox = nullptr;
    ModalRunner* modal = nullptr;
    FileDialogService* files = nullptr;
    PrintDialogService* printDialog = nullptr;
    Printer* printer = nullptr;
    Beeper* beeper = nullptr;
};

}  // namespace didu
