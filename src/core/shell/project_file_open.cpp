#include "shell/project_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <utility>

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form22_cover.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shell/mdiform1_main_window.h"
#include "shell/project_file_codec.h"
#include "shell/project_file_table.h"
#include "shell/project_file_windows.h"
#include "shell/system_reason.h"
#include "ui/services.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"
#include "calc/members/location_fields.h"
#include "calc/wall/wall_fault_message.h"

namespace didu::projectfile {

ReadFile readProjectFile(const std::string& path) {
    ReadFile r;
    // Read through the system calls: a folder, or a file that opens but cannot be read, is
    // refused with the system's reason.
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.refusal = "ファイルを開けませんでした。\n" + path;
        return r;
    }
    std::string bytes;
    int err = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) err = errno;
    else if (S_ISDIR(st.st_mode)) err = EISDIR;
    char buffer[65536];
    while (err == 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno != EINTR) err = errno;
        } else if (n == 0) {
            break;
        } else {
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (err != 0) {
        r.refusal = "ファイルを読み込めませんでした。\n" + path + "\n" + systemReason(err);
        return r;
    }
    if (bytes.empty()) {
        r.refusal = "ファイルが空です。\n" + path;
        return r;
    }
    auto text = decodeCp932(bytes);
    if (!text) {
        r.refusal = "ファイルの内容を読み取れません（didu のファイルではありません）。\n" + path;
        return r;
    }
    std::vector<std::string> lines = splitLines(*text);
    // Every line in its form before anything is applied: a foreign or cut file is refused whole.
    if (auto wrong = firstLineOutOfForm(lines)) {
        r.refusal = *wrong + "\n" + path;
        return r;
    }
    r.lines = std::move(lines);
    return r;
}

namespace {

// While an opening runs, no message box and no modal dialog reaches the user: a box is
// answered with its default button and its text kept for the notes at the end; a modal
// dialog is hidden again at once.
class QuietServices : public MessageBoxService, public ModalRunner {
public:
    explicit QuietServices(Desktop& d) : desktop_(d), saved_(d.services()) {
        Services s = saved_;
        s.messageBox = this;
        s.modal = this;
        desktop_.setServices(s);
    }
    ~QuietServices() override { desktop_.setServices(saved_); }
    QuietServices(const QuietServices&) = delete;
    QuietServices& operator=(const QuietServices&) = delete;

    MsgAnswer show(const MessageBoxRequest& r) override {
        prompts.push_back(r.prompt);
        return defaultAnswer(r);
    }
    void runModal(Form& dialog) override { dialog.Hide(); }

    std::vector<std::string> prompts;

private:
    Desktop& desktop_;
    Services saved_;
};

// Runs set without the control's own action.
template <class Handler, class Set>
void withoutAction(Handler& handler, Set set) {
    auto saved = std::move(handler);
    handler = nullptr;
    set();
    handler = std::move(saved);
}

// The control as its class when it is of that kind, else nullptr. A kind belongs to one
// class (the class's constructor names it): cheaper than a dynamic cast on every line.
template <class T>
T* as(Control& c, std::initializer_list<ControlKind> kinds) {
    for (ControlKind k : kinds)
        if (c.kind() == k) return static_cast<T*>(&c);
    return nullptr;
}

// Applies one line to its control; false when the line does not convert or the control
// refuses the value (the control then keeps its state).
bool applyLine(Control& c, const LineEntry& entry, const std::string& line) {
    switch (entry.kind) {
        case LineKind::Text: {
            auto* e = as<EditControl>(c, {ControlKind::TextBox, ControlKind::ComboBox});
            if (!e) return false;
            if (entry.action) e->setText(line);
            else withoutAction(e->onChange, [&] { e->setText(line); });
            return true;
        }
        case LineKind::Caption: {
            auto* l = as<Label>(c, {ControlKind::Label});
            if (!l) return false;
            l->setCaption(line);
            return true;
        }
        case LineKind::Selection: {
            auto* o = as<OptionButton>(c, {ControlKind::OptionButton});
            const auto v = readTruth(line);
            if (!o || !v) return false;
            if (entry.action) o->setValue(*v);
            else withoutAction(o->onClick, [&] { o->setValue(*v); });
            return true;
        }
        case LineKind::Visibility: {
            const auto v = readTruth(line);
            if (!v) return false;
            c.setVisible(*v);
            return true;
        }
        case LineKind::Tick: {
            auto* b = as<CheckBox>(c, {ControlKind::CheckBox});
            const auto v = readTick(line);
            if (!b || !v) return false;
            if (entry.action) b->setValue(*v);
            else withoutAction(b->onClick, [&] { b->setValue(*v); });
            return true;
        }
        case LineKind::Entry: {
            auto* l = as<ComboBox>(c, {ControlKind::ComboBox});
            const auto v = readEntry(line);
            if (!l || !v || *v >= l->ListCount()) return false;
            if (entry.action) l->setListIndex(*v);
            else withoutAction(l->onClick, [&] { l->setListIndex(*v); });
            return true;
        }
    }
    return false;
}

class Opening {
public:
    Opening(App& app, std::string path, std::vector<std::string> lines)
        : app_(app), path_(std::move(path)), lines_(std::move(lines)) {
        if (lines_.size() > static_cast<size_t>(kLineCount)) lines_.resize(kLineCount);
    }

    std::vector<std::string> run();

private:
    // Lines first..last (1-based) to their controls; lines the file does not have are left.
    void apply(int first, int last, bool skipRoute = false);
    const std::string* line(int n) const {
        return n >= 1 && static_cast<size_t>(n) <= lines_.size() ? &lines_[static_cast<size_t>(n) - 1] : nullptr;
    }
    void fault(const std::optional<Fault>& f, bool wall = false) {
        if (f) note(wall ? wallFaultMessage(*f) : f->message);
    }
    // A section-window step that fails is noted only in the second pass: before it the
    // steps run on a design the file has only partly given (the seismic coefficients and
    // the stability come later), and the second pass computes them all again.
    void section(const SectionOutcome& o) {
        if (o.fault && final_) note(o.fault->message);
    }
    void note(const std::string& text) {
        if (!text.empty() && std::find(notes_.begin(), notes_.end(), text) == notes_.end()) notes_.push_back(text);
    }
    bool exists(Location loc) { return Form7::rowExists(app_.vars(), loc); }
    // The location calculations of the existing rows, A to G; in the second pass the rows
    // whose calculation fails are noted by name and returned.
    std::vector<Location> memberCalculations();
    void noteRows(const std::vector<std::pair<Location, std::string>>& failed);
    // A bar list an action has emptied on the way gets the file's bar again, without its
    // calculation: the bar is an input of the file, and a save keeps it.
    void keepBarChoices();
    // The checks the windows and dialogs run on typed values, on the file's: the first
    // refusal's note, naming the box.
    std::optional<std::string> inputRefusal();

    App& app_;
    std::string path_;
    std::vector<std::string> lines_;
    std::vector<std::string> notes_;
    bool final_ = false;       // the second pass runs
    bool deltaTyped_ = false;  // the file's δ counted as typed
};

// The result lines: the stability results of the dimensions window and the computed
// spacings, stresses and judgements of the section window. They are recomputed, never taken
// from the file: a row the calculation does not fill stays empty.
bool resultLine(int n) { return (n >= 46 && n <= 64) || (n >= 129 && n <= 135) || (n >= 150 && n <= 177); }

void Opening::apply(int first, int last, bool skipRoute) {
    // The table holds the lines in file order: line n is its entry n - 1.
    const auto& table = lineTable();
    for (int n = std::max(first, 1); n <= std::min(last, static_cast<int>(table.size())); ++n) {
        const LineEntry& entry = table[static_cast<size_t>(n) - 1];
        if ((skipRoute && entry.line <= 2) || resultLine(entry.line)) continue;
        const std::string* text = line(entry.line);
        if (!text) return;
        Form& form = openedForm(app_, entry.form);
        if (Control* c = lineControl(form, entry)) (void)applyLine(*c, entry, *text);
    }
}

constexpr Location kLocations[] = {Location::A, Location::B, Location::C, Location::D,
                                   Location::E, Location::F, Location::G};

// The rows as the section window names them: member, letter and place.
const char* rowName(Location loc) {
    switch (loc) {
        case Location::A: return "たて壁 Ａ 中央部";
        case Location::B: return "たて壁 Ｂ 固定部";
        case Location::C: return "かかと版 Ｃ 固定部";
        case Location::D: return "かかと版 Ｄ 中央部";
        case Location::E: return "つま先版 Ｅ 固定部";
        case Location::F: return "つま先版 Ｆ 中央部";
        case Location::G: return "突起 Ｇ";
    }
    return "";
}

std::vector<Location> Opening::memberCalculations() {
    std::vector<Location> failedRows;
    std::vector<std::pair<Location, std::string>> failed;
    SectionInput in = app_.Form7().sectionInput();
    for (Location loc : kLocations) {
        if (!exists(loc)) continue;
        const SectionOutcome o = app_.Form7().cmd_rQuiet(loc, in);
        if (o.ok() || !final_) continue;
        failedRows.push_back(loc);
        failed.emplace_back(loc, o.fault->message);
    }
    noteRows(failed);
    return failedRows;
}

// One note per message, naming the rows it concerns: "たて壁 Ａ 中央部、たて壁 Ｂ 固定部：…".
void Opening::noteRows(const std::vector<std::pair<Location, std::string>>& failed) {
    std::vector<std::string> messages;
    for (const auto& [loc, message] : failed)
        if (std::find(messages.begin(), messages.end(), message) == messages.end()) messages.push_back(message);
    for (const std::string& message : messages) {
        std::string rows;
        for (const auto& [loc, m] : failed) {
            if (m != message) continue;
            if (!rows.empty()) rows += "、";
            rows += rowName(loc);
        }
        note(rows + "：" + message);
    }
}

void Opening::keepBarChoices() {
    for (const LineEntry& entry : lineTable()) {
        if (entry.kind != LineKind::Entry) continue;
        const std::string* text = line(entry.line);
        if (!text) continue;
        auto* list = dynamic_cast<ComboBox*>(lineControl(app_.Form7(), entry));
        const auto index = readEntry(*text);
        if (!list || !index || *index >= list->ListCount() || list->ListIndex() == *index) continue;
        withoutAction(list->onClick, [&] { list->setListIndex(*index); });
    }
}

std::optional<std::string> Opening::inputRefusal() {
    App& a = app_;
    std::optional<InputRefusal> r = a.Form3().inputRefusal(CheckScope::File);
    // The seismic dialogs' values belong to the seismic case only.
    if (!r && a.Form3().opt4.Value()) r = a.Form25().inputRefusal(CheckScope::File);
    if (!r) r = a.Form4().inputRefusal(CheckScope::File);
    if (!r && a.Form3().opt4.Value()) r = a.Form21().inputRefusal(CheckScope::File);
    // A key without its height is left to the stability check ("突起の計算をしてください。").
    if (!r && a.Form4().opt6.Value() && !a.Form19().txt1.Text().empty()) r = a.Form19().inputRefusal();
    if (!r) r = a.Form22().inputRefusal(CheckScope::File);
    if (!r) r = a.Form7().spacingRefusal(CheckScope::File);
    if (!r) return std::nullopt;
    return r->note();
}

std::vector<std::string> Opening::run() {
    App& a = app_;
    Desktop& d = a.desktop();
    auto& v = a.vars();
    // A file of the road-earthwork route opens on the building-standard route, which is
    // the only one the window offers.
    const std::string* routeLine = line(2);
    const bool road = routeLine && readTruth(*routeLine).value_or(false);

    QuietServices quiet(d);
    {
        // Step 4: the input windows are discarded; the dialogs keep what the file does not hold.
        d.unload<Form3>();
        d.unload<Form4>();
        d.unload<Form7>();
        v.H0 = 0.0;
        // A bar designation is the bar chosen in this design: the file's bar lists choose
        // them again, each list's action computing its row. A row the file leaves without a
        // bar keeps none of the design opened before (the drawing takes the heel's and the
        // toe's distribution bars by whether D and F have one).
        for (Location loc : kAllLocations) v.*fieldsOf(loc).Tekkin_Name = "";

        // Form3, with the building-standard route chosen first: its action fills the soil
        // lists, whose texts the file then gives.
        Form3& f3 = a.Form3();
        if (!f3.opt_T.Value()) f3.opt_T.setValue(true);
        apply(1, 27, /*skipRoute=*/true);
        if (!f3.opt_T.Value() || f3.opt_D.Value()) {
            f3.opt_D.setValue(false);
            f3.opt_T.setValue(true);
        }
        apply(28, 79);
        apply(80, 83);
        apply(84, 91);
        fault(a.Form3().HENSUU());
        fault(a.Form4().DANMEM_1(), true);
        apply(92, 97);
        apply(98, 111);
        // A height beyond single precision is left to the wall calculation, which refuses it.
        if (const double y = Val(a.Form21().txt1.Text()); fitsSingle(y)) v.y_JyousaiHaimen = y;
        apply(112, 115);

        a.Form7().QuietCalculations = true;
        apply(116, 121);
        // The rows' covers before the bar lists, whose actions compute the rows with them.
        apply(143, 149);
        if (a.Form7().opt2.Value()) {
            // The coefficient is computed, not read: the bar lists, whose actions compute
            // their rows with it, are applied once it is recomputed from the file's inputs.
            section(a.Form7().TEKKINQuiet());
            section(a.Form7().DoatuQuiet());
            apply(122, 128);
        } else {
            apply(122, 128);
            section(a.Form7().TEKKINQuiet());
        }
        apply(129, 178);

        // A value the windows would not have taken refuses the design as the wall calculation
        // refuses one: its note alone (what was computed on the way came from it), no
        // judgement, no row. Every line is applied all the same and the inputs are read into
        // the design variables as for a sound design (the seismic coefficients, the design
        // conditions, the values the stability check stores first): once the named box is
        // corrected, the design is the file's.
        const std::optional<std::string> refusal = inputRefusal();
        GamenOutcome stability = GamenOutcome::Fault;
        if (refusal) {
            (void)a.Form25().Jisin();
            (void)a.Form3().HENSUU();
            a.Form4().storeCheckedBoxes();
            notes_.clear();
            note(*refusal);
            a.Form4().Hihyouji_1();
            a.Form4().Hihyouji_2();
        } else {
            // First pass. A wall the calculation refuses has no results to form the rows from
            // (the variables still hold those of the design opened before): no row is computed.
            fault(a.Form4().DANMEM_1(), true);
            if (a.Form4().GamenHyoujiQuiet() != GamenOutcome::Fault) memberCalculations();

            fault(a.Form25().Jisin());
            a.Form3().jDERUTA();
            fault(a.Form3().KEISAN());
            a.Form3().jDERUTA();
            fault(a.Form3().HENSUU());
            stability = a.Form4().GamenHyoujiQuiet();
            if (stability == GamenOutcome::KeyNotComputed) note("突起の計算をしてください。");
            if (stability == GamenOutcome::Fault) fault(a.Form4().DANMEM_1(), true);
        }
        a.Form4().Hide();

        // Second pass, with the final design variables. A row whose calculation fails keeps
        // its bar and is left without spacing and results: no stress check runs on it.
        final_ = true;
        if (const double y = Val(a.Form7().txt_1.Text()); fitsSingle(y)) v.y3 = y;
        if (a.Form7().opt2.Value() && stability != GamenOutcome::Fault) section(a.Form7().DoatuQuiet());
        if (stability != GamenOutcome::Fault) {
            section(a.Form7().TEKKINQuiet());
            const std::vector<Location> failedRows = memberCalculations();
            const SectionInput in = a.Form7().sectionInput();
            std::vector<std::pair<Location, std::string>> failedChecks;
            for (Location loc : kLocations) {
                if (!exists(loc) || std::find(failedRows.begin(), failedRows.end(), loc) != failedRows.end()) continue;
                const SectionOutcome o = a.Form7().OuryokuQuiet(loc, in);
                if (!o.ok()) failedChecks.emplace_back(loc, o.fault->message);
            }
            noteRows(failedChecks);
        } else {
            // What the bar lists' actions formed on the way belongs to no wall.
            for (Location loc : kLocations) {
                a.Form7().row(loc).computed->setCaption("");
                a.Form7().clearResults(loc);
            }
        }
        // A computed members' coefficient was formed on the way from values the design refuses:
        // the file's stays, as every input line does.
        if (stability == GamenOutcome::Fault) apply(121, 121);
        a.Form7().QuietCalculations = false;
        keepBarChoices();
        a.Form7().Hide();

        // The design-conditions window in front, with the file's name in its title.
        Form3& front = a.Form3();
        front.setCaption(path_);
        front.Move(0, 0);
        front.Show();
        (void)front.Text1.SetFocus();
        if (front.opt1.Value()) front.Text15.setBorderStyle(1);
        if (front.opt3.Value()) {
            front.Label11.setVisible(false);
            front.Label12.setVisible(false);
            front.Text13.setVisible(false);
            front.cmd7.setEnabled(false);
        }
        if (front.opt4.Value()) {
            front.cmd4.setEnabled(true);
            front.cmd7.setEnabled(true);
        }
        if (Form25* f25 = d.findForm<Form25>(); f25 && (f25->opt_K1.Value() || f25->opt_D1.Value())) {
            front.cmd5.setEnabled(false);
            front.opt1.setEnabled(false);
        }
        if (v.Beta != 0) {
            front.cmd5.setEnabled(false);
            front.opt1.setEnabled(false);
        }

        // Line 179; a file of 178 lines leaves the flag never set.
        const std::string* flag = line(kLineCount);
        if (flag) {
            if (auto n = readFlag(*flag)) v.Delta_CalcFlag = *n;
            else v.Delta_CalcFlag.unset();
        } else {
            v.Delta_CalcFlag.unset();
        }
        // The flag says the δ shown was computed by "計算する": a δ the calculation does not
        // give for the loaded inputs (typed over, or the inputs changed in another program)
        // counts as typed, so that the report prints the δ the design was computed with. A
        // refused design keeps the file's flag, whether a box's check or the wall calculation
        // refused it: its inputs give no δ to compare with.
        if (!refusal && stability != GamenOutcome::Fault && v.Delta_CalcFlag == 1 &&
            front.computedDeltaText() != std::optional<std::string>(front.Text10.Text())) {
            v.Delta_CalcFlag = 0;
            deltaTyped_ = true;
        }

        v.ResultsValid = 1;
        MDIForm1& main = a.MDIForm1();
        v.FileName = path_;
        const bool computed = v.F_Katsudou != 0;
        const bool shown = stability == GamenOutcome::Shown;
        main.Men_FSav.setEnabled(true);
        main.Men_FOvw.setEnabled(true);
        main.Men_FImg.setEnabled(computed);
        main.Men_FPrn.setEnabled(computed);
        main.Toolbar1.setButtonEnabled(3, true);
        main.Toolbar1.setButtonEnabled(5, computed);
        main.Toolbar1.setButtonEnabled(6, computed);

        Form4& f4 = a.Form4();
        if (!shown) {
            // No judgement belongs to these inputs: the texts the file held go.
            for (Label* l : {&f4.Label26, &f4.Label27, &f4.Label28, &f4.Label30, &f4.Label31, &f4.Label32, &f4.Label33,
                             &f4.Label34, &f4.Label35, &f4.Label36, &f4.Label38, &f4.Label39, &f4.Label40, &f4.Label46,
                             &f4.Label47, &f4.Label48, &f4.Label50, &f4.Label51, &f4.Label52})
                l->setCaption("");
        } else {
            for (Label* l : {&f4.Label26, &f4.Label27, &f4.Label28, &f4.Label30, &f4.Label31, &f4.Label32, &f4.Label33,
                             &f4.Label34, &f4.Label35, &f4.Label36, &f4.Label38, &f4.Label39, &f4.Label40})
                l->setVisible(true);
            if (f4.opt6.Value())
                for (Label* l : {&f4.Label46, &f4.Label47, &f4.Label48, &f4.Label49}) l->setVisible(true);
        }
        // A refused design has no toe length of its own: the box tells.
        if (refusal ? !f4.toePresent() : v.B0 == 0) {
            f4.Frame2.setVisible(false);
            f4.opt3.setValue(false);
            f4.opt4.setValue(false);
        }
        a.Form7().cmd7.setEnabled(true);
        a.Form7().chk1.setEnabled(true);
    }
    // What the actions would have asked on the way, once.
    for (const std::string& p : quiet.prompts) note(p);

    std::vector<std::string> out;
    if (deltaTyped_)
        out.push_back("ファイルの壁面摩擦角δ（安定計算時）は、δの「計算する」で求まる値と異なります。"
                      "入力した値として扱います。");
    if (road)
        out.push_back("道路土工（擁壁工指針）の計算方法で保存されたファイルです。"
                      "建築基準法、建築基礎構造設計指針の計算方法で計算し直しました。");
    if (!notes_.empty()) {
        std::string s = "読み込んだ値では計算できない箇所があります。入力を確認してください。";
        for (const std::string& n : notes_) s += "\n・" + n;
        out.push_back(s);
    }
    return out;
}

}  // namespace

std::vector<std::string> openLines(App& app, const std::string& path, std::vector<std::string> lines) {
    Desktop::EventScope scope(app.desktop());
    return Opening(app, path, std::move(lines)).run();
}

}  // namespace didu::projectfile
