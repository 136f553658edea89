#pragma once
// The common dialog component of a window: the file open and save dialogs and the print
// dialog, shown through the desktop's services. It has no place on screen.
#include <optional>
#include <string>

#include "ui/services.h"

namespace didu {

class Desktop;

class CommonDialog {
public:
    // fileName: where FileName is kept (the main window keeps the current project file
    // name in the design variables); nullptr keeps it here.
    explicit CommonDialog(Desktop& desktop, std::string* fileName = nullptr);
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    std::string DialogTitle;
    std::string InitDir;
    std::string Filter;
    std::string DefaultExt;

    const std::string& FileName() const { return *fileName_; }
    void setFileName(std::string name) { *fileName_ = std::move(name); }

    // The file dialogs: true and FileName set to the choice, or false (cancelled) with
    // FileName left as it was.
    bool ShowOpen();
    bool ShowSave();
    // The print dialog: the settings, or nothing when cancelled.
    std::optional<PrintSettings> ShowPrinter(const PrintDialogRequest& request = {});

private:
    FileDialogRequest request() const;
    Desktop& desktop_;
    std::string own_;
    std::string* fileName_;
};

}  // namespace didu
