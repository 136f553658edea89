#pragma once
// Headless services for tests and for running the core without a screen. Message boxes,
// modal dialogs, file dialogs and the print dialog follow one ordered script, nested calls
// included: each call must match the next step, or the run fails (ScriptFailure is thrown
// and the failure is kept for verify()).
//
//   auto& s = ui.script();
//   s.expectMsgBox({"閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"},
//                  MsgAnswer::Cancel);
//   s.expectModal("Form13", [&](Form&) { ui.click(app.Form13().cmd1); });
//   ... act ...
//   EXPECT_EQ(s.verify(), "");   // no step left, no failure, no dialog still shown
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "ui/services.h"

namespace didu {

class Desktop;

// Thrown at an unexpected box or dialog; it ends the event that ran into it.
class ScriptFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class HeadlessServices : public MessageBoxService,
                         public ModalRunner,
                         public FileDialogService,
                         public PrintDialogService,
                         public Printer,
                         public Beeper {
public:
    explicit HeadlessServices(Desktop& desktop) : desktop_(desktop) {}
    Services services();

    // --- the script ---
    // The next message box must equal request exactly; it returns answer, which must be
    // one of its buttons (else ScriptFailure at once).
    HeadlessServices& expectMsgBox(MessageBoxRequest request, MsgAnswer answer);
    // The next modal run must be of the window named form; act runs as the user inside the
    // dialog and must leave it hidden or unloaded.
    HeadlessServices& expectModal(std::string form, std::function<void(Form&)> act);
    // The next file dialog is an open (or save) dialog; check (optional) looks at its
    // request; it returns path, or cancel when path is nothing.
    HeadlessServices& expectOpenDialog(std::optional<std::string> path,
                                       std::function<void(const FileDialogRequest&)> check = {});
    HeadlessServices& expectSaveDialog(std::optional<std::string> path,
                                       std::function<void(const FileDialogRequest&)> check = {});
    HeadlessServices& expectPrintDialog(std::optional<PrintSettings> result);

    // Empty when every step was used, nothing unexpected happened and no dialog is still
    // shown; otherwise the problems, one a line.
    std::string verify() const;
    std::size_t stepsLeft() const { return steps_.size() - next_; }
    const std::vector<std::string>& failures() const { return failures_; }
    // Every message box shown, in order.
    const std::vector<MessageBoxRequest>& shownBoxes() const { return shown_; }

    // --- the services ---
    MsgAnswer show(const MessageBoxRequest& request) override;
    void runModal(Form& dialog) override;
    std::optional<std::string> showOpen(const FileDialogRequest& request) override;
    std::optional<std::string> showSave(const FileDialogRequest& request) override;
    std::optional<PrintSettings> show(const PrintDialogRequest& request) override;

    // Printer: an A4 portrait page; every operation is recorded as one line of text.
    int pageWidth() const override { return 11906; }
    int pageHeight() const override { return 16838; }
    bool beginDoc(const PrintSettings& settings) override;
    void abortDoc() override;
    // The next documents fail to start (a printer that is not ready).
    void setPrinterFails(bool fails) { printerFails_ = fails; }
    void setFont(const FontInfo& font) override;
    void setColor(Color color) override;
    void setLineStyle(LineStyle style) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawGround(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    void endDoc() override;
    const std::vector<std::string>& printed() const { return printed_; }

    // Beeps are counted.
    void beep() override { ++beeps_; }
    int beeps() const { return beeps_; }

private:
    struct MsgStep {
        MessageBoxRequest request;
        MsgAnswer answer;
    };
    struct ModalStep {
        std::string form;
        std::function<void(Form&)> act;
    };
    struct FileStep {
        bool save;
        std::optional<std::string> path;
        std::function<void(const FileDialogRequest&)> check;
    };
    struct PrintStep {
        std::optional<PrintSettings> result;
    };
    using Step = std::variant<MsgStep, ModalStep, FileStep, PrintStep>;

    [[noreturn]] void fail(std::string what);
    const Step* nextStep() const { return next_ < steps_.size() ? &steps_[next_] : nullptr; }
    static std::string describeStep(const Step& step);
    std::string describeNext() const;
    std::optional<std::string> fileDialog(bool save, const FileDialogRequest& request);

    Desktop& desktop_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> failures_;
    std::vector<MessageBoxRequest> shown_;
    std::vector<std::string> printed_;
    int beeps_ = 0;
    bool printerFails_ = false;
};

}  // namespace didu
