/*
 * Plays the user and the printer for code running without a screen. The expect methods append
 * steps to one list, and a single cursor, next_, moves through it as the program opens boxes and
 * dialogs. Each service call peeks at the step under the cursor, checks its kind and details, then
 * advances and returns the scripted result; a mismatch goes through fail() and leaves the cursor
 * where it was. Printer calls stay outside the script and only append text lines to printed_.
 */
#include "ui/headless_services.h"

#include <sstream>

#include "ui/desktop.h"
#include "ui/form.h"

namespace didu {

std::string describe(const MessageBoxRequest& r) {
    std::ostringstream os;
    os << "message box \"" << r.prompt << "\" [" << toString(r.buttons) << ", icon " << toString(r.icon) << ", default "
       << r.defaultButton << ", title \"" << r.title << "\"]";
    return os.str();
}

// Only 2 selects the second button; any other number counts as the first. YesNo with defaultButton
// 2 gives No, while OK ignores the number.
MsgAnswer defaultAnswer(const MessageBoxRequest& r) {
    const bool second = r.defaultButton == 2;
    switch (r.buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::OKCancel: return second ? MsgAnswer::Cancel : MsgAnswer::OK;
        case MsgButtons::YesNo: return second ? MsgAnswer::No : MsgAnswer::Yes;
    }
    return MsgAnswer::OK;
}

// One object fills every role, and the pointers do not own it, so it must outlive whoever uses the
// returned Services.
Services HeadlessServices::services() {
    Services s;
    s.messageBox = this;
    s.modal = this;
    s.files = this;
    s.printDialog = this;
    s.printer = this;
    s.beeper = this;
    return s;
}

namespace {
// Whether the box offers a button that gives this answer.
bool offers(MsgButtons buttons, MsgAnswer answer) {
    switch (buttons) {
        case MsgButtons::OK: return answer == MsgAnswer::OK;
        case MsgButtons::OKCancel: return answer == MsgAnswer::OK || answer == MsgAnswer::Cancel;
        case MsgButtons::YesNo: return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    }
    return false;
}
}  // namespace

// An impossible answer throws here directly rather than through fail(), so it is not kept in
// failures_ and no step is added.
HeadlessServices& HeadlessServices::expectMsgBox(MessageBoxRequest request, MsgAnswer answer) {
    // A user can only press a button the box has.
    if (!offers(request.buttons, answer))
        throw ScriptFailure(std::string("a script answers ") + toString(answer) + " to " + describe(request));
    steps_.emplace_back(MsgStep{std::move(request), answer});
    return *this;
}

HeadlessServices& HeadlessServices::expectModal(std::string form, std::function<void(Form&)> act) {
    steps_.emplace_back(ModalStep{std::move(form), std::move(act)});
    return *this;
}

HeadlessServices& HeadlessServices::expectOpenDialog(std::optional<std::string> path,
                                                     std::function<void(const FileDialogRequest&)> check) {
    steps_.emplace_back(FileStep{false, std::move(path), std::move(check)});
    return *this;
}

HeadlessServices& HeadlessServices::expectSaveDialog(std::optional<std::string> path,
                                                     std::function<void(const FileDialogRequest&)> check) {
    steps_.emplace_back(FileStep{true, std::move(path), std::move(check)});
    return *this;
}

HeadlessServices& HeadlessServices::expectPrintDialog(std::optional<PrintSettings> result) {
    steps_.emplace_back(PrintStep{std::move(result)});
    return *this;
}

// The last branch takes whatever the earlier ones did not, so a new kind of step would be
// described as a print dialog until it gets its own branch.
std::string HeadlessServices::describeStep(const Step& step) {
    return std::visit(
        [](const auto& st) -> std::string {
            using T = std::decay_t<decltype(st)>;
            if constexpr (std::is_same_v<T, MsgStep>) return describe(st.request);
            else if constexpr (std::is_same_v<T, ModalStep>) return "modal dialog " + st.form;
            else if constexpr (std::is_same_v<T, FileStep>) return st.save ? "save dialog" : "open dialog";
            else return "print dialog";
        },
        step);
}

std::string HeadlessServices::describeNext() const {
    const Step* s = nextStep();
    return s ? describeStep(*s) : "nothing more";
}

// The text is stored before the throw, so verify() still reports it when a caller catches the
// exception.
void HeadlessServices::fail(std::string what) {
    failures_.push_back(what);
    throw ScriptFailure(what);
}

MsgAnswer HeadlessServices::show(const MessageBoxRequest& request) {
    // Recorded before matching, so shownBoxes() also holds a box the script did not expect.
    shown_.push_back(request);
    const Step* s = nextStep();
    const auto* m = s ? std::get_if<MsgStep>(s) : nullptr;
    // m is null both when the script has run out and when the next step is of another kind. As
    // next_ does not move on failure, verify() also lists the unmatched step as left over.
    if (!m || !(m->request == request))
        fail("unexpected " + describe(request) + "; the script expected " + describeNext());
    ++next_;
    return m->answer;
}

void HeadlessServices::runModal(Form& dialog) {
    const Step* s = nextStep();
    const auto* m = s ? std::get_if<ModalStep>(s) : nullptr;
    if (!m || m->form != dialog.name())
        fail("unexpected modal dialog " + dialog.name() + "; the script expected " + describeNext());
    // The action is copied and the cursor advanced before it runs, because it may open further
    // boxes or add steps, and growing steps_ can invalidate m. With the modal at step 0 and a
    // message box at step 1, next_ is already 1 when the action triggers that box.
    auto act = m->act;
    ++next_;
    if (act) act(dialog);
    // isLoaded comes first so that Visible() is not asked of a window the action has unloaded.
    if (desktop_.isLoaded(dialog) && dialog.Visible())
        fail("modal dialog " + dialog.name() + " is still shown after its scripted actions");
}

std::optional<std::string> HeadlessServices::fileDialog(bool save, const FileDialogRequest& request) {
    const Step* s = nextStep();
    const auto* f = s ? std::get_if<FileStep>(s) : nullptr;
    if (!f || f->save != save)
        fail(std::string("unexpected ") + (save ? "save" : "open") + " dialog \"" + request.title +
             "\"; the script expected " + describeNext());
    // Copied for the same reason as a modal action: check may add steps, and path is still needed
    // afterwards.
    auto step = *f;
    ++next_;
    if (step.check) step.check(request);
    return step.path;
}

std::optional<std::string> HeadlessServices::showOpen(const FileDialogRequest& request) {
    return fileDialog(false, request);
}

std::optional<std::string> HeadlessServices::showSave(const FileDialogRequest& request) {
    return fileDialog(true, request);
}

// The request is not compared with anything; only the kind of step has to match.
std::optional<PrintSettings> HeadlessServices::show(const PrintDialogRequest&) {
    const Step* s = nextStep();
    const auto* p = s ? std::get_if<PrintStep>(s) : nullptr;
    if (!p) fail("unexpected print dialog; the script expected " + describeNext());
    auto result = p->result;
    ++next_;
    return result;
}

// Changes nothing, so it can be called repeatedly. With three steps and next_ at 1, the second and
// third are reported as left over.
std::string HeadlessServices::verify() const {
    std::string out;
    for (const auto& f : failures_) out += f + "\n";
    for (std::size_t i = next_; i < steps_.size(); ++i)
        out += "step left over: " + describeStep(steps_[i]) + "\n";
    for (Form* f : desktop_.forms())
        if (f->kind() == FormKind::Dialog && f->Visible()) out += "dialog still shown: " + f->name() + "\n";
    return out;
}

// ------------------------------------------------------------------------------ printer
bool HeadlessServices::beginDoc(const PrintSettings& settings) {
    // A failed start still leaves a line in printed_, so a test can see the attempt.
    if (printerFails_) {
        printed_.push_back("begin failed");
        return false;
    }
    printed_.push_back("begin copies " + std::to_string(settings.copies));
    return true;
}
void HeadlessServices::abortDoc() { printed_.push_back("abort"); }
void HeadlessServices::setFont(const FontInfo& font) {
    printed_.push_back("font " + font.name.str() + " " + std::to_string(font.size));
}
void HeadlessServices::setColor(Color color) { printed_.push_back("color " + std::to_string(color)); }
void HeadlessServices::setLineStyle(LineStyle style) {
    // Written as the enumerator's number, so renumbering LineStyle changes the recorded text.
    printed_.push_back("style " + std::to_string(static_cast<int>(style)));
}
void HeadlessServices::drawText(int x, int y, const std::string& text) {
    // The text goes last, so spaces in it cannot be confused with the coordinates.
    printed_.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + text);
}
void HeadlessServices::drawLine(int x1, int y1, int x2, int y2) {
    printed_.push_back("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                       std::to_string(y2));
}
void HeadlessServices::drawGround(int x1, int y1, int x2, int y2) {
    printed_.push_back("ground " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                       std::to_string(y2));
}
void HeadlessServices::newPage() { printed_.push_back("new page"); }
void HeadlessServices::endDoc() { printed_.push_back("end"); }

}  // namespace didu
