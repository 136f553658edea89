/*
 * Drives the program without a user: openForPrint starts an App whose dialogs are answered by one
 * scripted object, opens the input file and sets the print-range form. On the App it returns,
 * record runs printPages into a recording surface and sends the text to stdout, while printTo runs
 * it into a printer document. Failures are reported on stderr and returned as exit codes, 2 for a
 * bad range and 1 for the rest.
 */
#include "rcy_report.h"

#include <iostream>
#include <optional>
#include <vector>

#include "app/app.h"
#include "report/output/form15_print_range.h"
#include "pages/print_cursor.h"
#include "pages/recording_surface.h"
#include "report/output/report_commands.h"
#include "report/output/report_output.h"
#include "report/output/target_surfaces.h"
#include "shell/mdiform1_main_window.h"
#include "ui/services.h"

namespace didu::rcy {

namespace {

// The file dialog returns the file; every box its default button, reported on stderr.
class Scripted : public MessageBoxService, public ModalRunner, public FileDialogService, public Beeper {
public:
    MsgAnswer show(const MessageBoxRequest& r) override {
        std::cerr << "message: " << r.prompt << "\n";
        return defaultAnswer(r);
    }
    void runModal(Form& dialog) override { dialog.userClose(); }
    std::optional<std::string> showOpen(const FileDialogRequest&) override { return path; }
    std::optional<std::string> showSave(const FileDialogRequest&) override { return std::nullopt; }
    void beep() override {}
    std::string path;
};

// The static instance outlives the Apps that openForPrint returns, which are given plain pointers
// to it. Its path is shared too, so each call replaces the file that the open dialog answers with.
Scripted& scripted() {
    static Scripted s;
    return s;
}

}  // namespace

std::unique_ptr<App> openForPrint(const std::string& in, const std::string& range, int& code) {
    const std::string r = range.empty() ? "5+" : range;
    const bool drawing = r.size() == 2 && r[1] == '+';
    // "5+" passes with drawing true; "6+" fails because the drawing box goes only with 3 to 5, and
    // "12" because a second character must be '+'.
    if (r.empty() || r.size() > 2 || r[0] < '1' || r[0] > '6' || (r.size() == 2 && !drawing) ||
        (drawing && (r[0] < '3' || r[0] > '5'))) {
        std::cerr << "didu_rcy: RANGE is 1 to 6, or 3+, 4+, 5+ with the drawing\n";
        code = 2;
        return nullptr;
    }
    auto app = std::make_unique<App>();
    Scripted& s = scripted();
    s.path = in;
    Services services;
    services.messageBox = &s;
    services.modal = &s;
    services.files = &s;
    services.beeper = &s;
    app->desktop().setServices(services);
    app->start();
    Desktop::EventScope scope(app->desktop());
    app->MDIForm1().FileOpen();
    // FileOpen gives no result here, so success is read from the stored name, which must equal the
    // given path exactly.
    if (app->vars().FileName != in) {
        std::cerr << "didu_rcy: cannot open " << in << "\n";
        code = 1;
        return nullptr;
    }
    Form15& f = app->form<Form15>();
    OptionButton* opts[] = {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6};
    // For "4+", '4' - '1' is 3, which selects opt4, and the next line ticks chk2.
    opts[r[0] - '1']->setValue(true);
    if (drawing) (r[0] == '3' ? f.chk1 : r[0] == '4' ? f.chk2 : f.chk3).setValue(1);
    if (const std::string refusal = printRefusal(*app); !refusal.empty()) {
        std::cerr << "message: " << refusal << "\n";
        code = 1;
        return nullptr;
    }
    code = 0;
    return app;
}

int record(const std::string& in, const std::string& range, bool markWallLines) {
    int code = 0;
    std::unique_ptr<App> app = openForPrint(in, range, code);
    if (!app) return code;
    RecordingSurface rec;
    rec.markWallLines(markWallLines);
    PrintCursor out(rec, 11.0);
    out.setFontSize(11);
    std::optional<Fault> fault;
    {
        Desktop::EventScope scope(app->desktop());
        fault = printPages(*app, out);
    }
    // Written before the fault is checked, so whatever was recorded up to a fault still reaches
    // stdout.
    std::cout << rec.text();
    if (fault) {
        std::cerr << "didu_rcy: the print stopped at a fault: " << fault->message << "\n";
        return 1;
    }
    return 0;
}

int printTo(App& app, Printer& printer, const std::string& pdf) {
    PrintSettings settings;
    settings.pdfFile = pdf;
    if (!printer.beginDoc(settings)) {
        std::cerr << "didu_rcy: cannot write " << pdf << "\n";
        return 1;
    }
    PrintCursor& out = app.reportOutput().printerCursor(printer);
    out.setFontSize(11);
    Desktop::EventScope scope(app.desktop());
    if (auto fault = printPages(app, out)) {
        // A document that has begun must be aborted on a fault; a failed beginDoc has already
        // returned above.
        printer.abortDoc();
        std::cerr << "didu_rcy: the print stopped at a fault: " << fault->message << "\n";
        return 1;
    }
    return 0;
}

}  // namespace didu::rcy
