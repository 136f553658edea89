#pragma once
// The report output of one program: the current OutputSurface (a print-image window's page
// picture or the printer) and the printer's cursor, which outlives a print run: after a run
// OutputSurface still refers to the printer until a print-image step points it at a picture.
#include <memory>

#include "pages/print_cursor.h"
#include "report/output/target_surfaces.h"

namespace didu {

class ReportOutput {
public:
    // OutputSurface: the target of the report procedures, nullptr before anything was drawn.
    PrintCursor* current = nullptr;

    // The printer as a surface, made on the first print run.
    PrintCursor& printerCursor(Printer& printer) {
        if (!printerCursor_ || printerOf_ != &printer) {
            printerSurface_ = std::make_unique<PrinterSurface>(printer);
            printerCursor_ = std::make_unique<PrintCursor>(*printerSurface_, 11.0);
            printerOf_ = &printer;
        }
        return *printerCursor_;
    }

    // A cursor that goes away (a window unloaded) is no longer the target.
    void forget(PrintCursor* c) {
        if (current == c) current = nullptr;
    }

private:
    Printer* printerOf_ = nullptr;
    std::unique_ptr<PrinterSurface> printerSurface_;
    std::unique_ptr<PrintCursor> printerCursor_;
};

}  // namespace didu
