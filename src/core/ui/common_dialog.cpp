/*
 * Packs the dialog properties into one request, hands it to the desktop's file or print service
 * and passes the answer back. A chosen file name goes through fileName_, so it also becomes the
 * starting name of the next request.
 */
#include "ui/common_dialog.h"

#include "ui/desktop.h"

namespace didu {

// Only the address is kept, so a caller's string must outlive this object.
CommonDialog::CommonDialog(Desktop& desktop, std::string* fileName) : desktop_(desktop), fileName_(fileName ? fileName : &own_) {}

FileDialogRequest CommonDialog::request() const {
    FileDialogRequest r;
    r.title = DialogTitle;
    r.initDir = InitDir;
    r.filter = Filter;
    r.fileName = FileName();
    r.defaultExt = DefaultExt;
    return r;
}

bool CommonDialog::ShowOpen() {
    auto chosen = desktop_.services().files->showOpen(request());
    if (!chosen) return false;
    setFileName(*chosen);
    return true;
}

bool CommonDialog::ShowSave() {
    auto chosen = desktop_.services().files->showSave(request());
    if (!chosen) return false;
    setFileName(*chosen);
    return true;
}

std::optional<PrintSettings> CommonDialog::ShowPrinter(const PrintDialogRequest& request) {
    return desktop_.services().printDialog->show(request);
}

}  // namespace didu
