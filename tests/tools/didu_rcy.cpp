// didu_rcy: a headless round trip of project files for the tests.
//
//   didu_rcy resave IN.rcy OUT.rcy
//   didu_rcy resave --batch IN_DIR OUT_DIR
//   didu_rcy retype IN.rcy LINE=VALUE [LINE=VALUE ...] OUT.rcy [--after FIRST.rcy]
//   didu_rcy record [--wall-lines] IN.rcy [RANGE]   (rcy_report.h)
//   didu_rcy_gui pdf IN.rcy OUT.pdf [RANGE]   (the same program linked with the front end)
//
// Each file is opened on a fresh program with the real Open (its recalculation included)
// and saved with the real Save as; the file dialogs return the names given, every message
// box is answered with its default button. One line of JSON per file:
//   {"file": "...", "status": "saved" | "refused" | "failed", "messages": ["...", ...]}
// Exit code 0 when every file was saved, 1 when any was refused or failed, 2 on a usage error.
// "refused": the program would not take the file (Open refused it, a text it cannot write, or
// the overwrite question answered with its default "いいえ" because OUT exists); "failed": the
// file could not be written, or the run stopped on an error.
//
// retype: a user correcting an opened design. FIRST (when given) is opened, then IN, with the
// real Open; each VALUE is typed into the box whose text line LINE holds, through the user's
// actions: the window brought up by its buttons ("寸法の入力 >", "< 設計条件", "安定性の検討"
// and "断面計算 >"), a dialog by its button, then the box focused, its text selected, the
// VALUE typed and Enter, and the dialog's ＯＫ ("計算" in the key dialog). A box of the
// windows and dialogs before the section window that the program empties on the way while IN
// holds a text for it is typed again with IN's text, or obtained again by its "計算する"
// where IN holds it as computed (δ with line 179 at 1, KA with line 21 "True"). Then
// "安定性の検討", "断面計算 >", in every row on show whose bar list is empty the bar of IN, in
// every empty design spacing box IN's spacing, "応力度計算", and Save as OUT. No file is
// opened in between. "failed" also when an action is one the user could not take (a hidden
// window, a disabled box).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form22_cover.h"
#include "members/form7_section.h"
#include "rcy_report.h"
#include "shell/mdiform1_main_window.h"
#include "shell/project_file_open.h"
#include "shell/project_file_table.h"
#include "shell/project_file_windows.h"
#include "ui/form.h"
#include "ui/services.h"
#include "ui/user_actions.h"
#include "ui/utf8.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"

namespace {

using namespace didu;

// The scripted dialogs: the next file dialog returns `path`; every box its default button.
class Scripted : public MessageBoxService, public ModalRunner, public FileDialogService, public Beeper {
public:
    MsgAnswer show(const MessageBoxRequest& r) override {
        messages.push_back(r.prompt);
        return defaultAnswer(r);
    }
    // A modal dialog is closed at once, as by its close box, unless an act is waiting for it:
    // the user's steps inside the dialog, which end by closing it.
    void runModal(Form& dialog) override {
        if (act) {
            auto run = std::move(act);
            act = nullptr;
            run(dialog);
        }
        if (dialog.Visible()) dialog.userClose();
    }
    std::optional<std::string> showOpen(const FileDialogRequest&) override { return path; }
    std::optional<std::string> showSave(const FileDialogRequest&) override { return path; }
    void beep() override {}

    std::optional<std::string> path;
    std::vector<std::string> messages;
    std::function<void(Form&)> act;
};

std::string json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// The JSON line of one file's run.
void report(const std::string& in, const std::string& status, const std::vector<std::string>& messages) {
    std::string line = "{\"file\": " + json(in) + ", \"status\": " + json(status) + ", \"messages\": [";
    for (std::size_t i = 0; i < messages.size(); ++i) line += (i ? ", " : "") + json(messages[i]);
    std::cout << line << "]}" << std::endl;
}

// Opens the file through the main window's Open; true when it is the current file then.
bool openFile(App& app, Scripted& s, const std::string& path) {
    s.path = path;
    Desktop::EventScope scope(app.desktop());
    app.MDIForm1().FileOpen();
    return app.vars().FileName == path;
}

// Save as OUT: "saved", "refused" or "failed".
std::string saveAs(App& app, Scripted& s, const std::string& out) {
    s.path = out;
    const std::size_t before = s.messages.size();
    {
        Desktop::EventScope scope(app.desktop());
        app.MDIForm1().Men_FSav_Click();
    }
    if (app.vars().FileName == out && std::filesystem::exists(out)) return "saved";
    const bool writeFailed = std::any_of(s.messages.begin() + static_cast<std::ptrdiff_t>(before), s.messages.end(),
                                         [](const std::string& m) { return m.rfind("ファイルに保存できませんでした", 0) == 0; });
    return writeFailed ? "failed" : "refused";
}

// One file through Open and Save as on a fresh program; true when it was saved.
bool resave(const std::string& in, const std::string& out) {
    Scripted s;
    std::string status;
    try {
        App app;
        app.desktop().setServices({&s, &s, &s, nullptr, nullptr, &s});
        app.start();
        status = openFile(app, s, in) ? saveAs(app, s, out) : "refused";
    } catch (const std::exception& e) {
        status = "failed";
        s.messages.push_back(e.what());
    }
    report(in, status, s.messages);
    return status == "saved";
}

// --- retype

// The user at the windows of one design.
class Typist {
public:
    Typist(App& app, Scripted& s, std::vector<std::string> file) : app_(app), s_(s), ui_(app.desktop()), file_(std::move(file)) {}

    // VALUE into the box of line n.
    void retype(int n, const std::string& value) {
        using projectfile::FileForm;
        const projectfile::LineEntry& entry = projectfile::lineTable()[static_cast<std::size_t>(n) - 1];
        if (entry.kind != projectfile::LineKind::Text)
            throw UserActionError("line " + std::to_string(n) + " is not held by a box");
        switch (entry.form) {
            case FileForm::Form3: front3(); return typeInto(box(app_.Form3(), entry), value);
            case FileForm::Form4: front4(); return typeInto(box(app_.Form4(), entry), value);
            case FileForm::Form7: front7(); return typeInto(box(app_.Form7(), entry), value);
            case FileForm::Form25:
                front3();
                return inDialog(app_.Form3().cmd4, app_.Form25(), entry, value, app_.Form25().cmd1);
            case FileForm::Form14:
                front4();
                return inDialog(app_.Form4().cmd4, app_.Form14(), entry, value, app_.Form14().cmd1);
            case FileForm::Form21:
                front4();
                return inDialog(app_.Form4().cmd4, app_.Form21(), entry, value, app_.Form21().cmd1);
            case FileForm::Form19:
                front4();
                return inDialog(app_.Form4().cmd5, app_.Form19(), entry, value, app_.Form19().cmd1);
            case FileForm::Form22:
                front7();
                return inDialog(app_.Form7().cmd6, app_.Form22(), entry, value, app_.Form22().cmd1);
        }
    }

    // The boxes of the windows and dialogs before the section window that the program has
    // emptied while the file holds a text for them, typed again.
    void refill() {
        for (const projectfile::LineEntry& entry : projectfile::lineTable()) {
            if (entry.line > 115 || entry.kind != projectfile::LineKind::Text) continue;
            const std::string& want = file_[static_cast<std::size_t>(entry.line) - 1];
            Form* form = projectfile::loadedForm(app_, entry.form);
            auto* b = form ? dynamic_cast<EditControl*>(projectfile::lineControl(*form, entry)) : nullptr;
            if (!b || !b->Text().empty() || want.empty() || !b->Visible() || !b->Enabled()) continue;
            // A value the file holds as computed is obtained by its button again: the δ on
            // the virtual back (line 179 at 1) and KA (line 21, "計算する" chosen).
            Form3& f3 = app_.Form3();
            const bool computedDelta = b == &f3.Text10 && projectfile::readFlag(file_[178]) == std::optional<int>(1);
            const bool computedKa = b == &f3.Text15 && projectfile::readTruth(file_[20]) == std::optional<bool>(true);
            if (computedDelta || computedKa) {
                front3();
                ui_.click(computedDelta ? f3.cmd7 : f3.cmd6);
            } else {
                retype(entry.line, want);
            }
        }
    }

    // "安定性の検討", "断面計算 >", the file's bars and design spacings in the empty rows,
    // "応力度計算".
    void computeSections() {
        front4();
        ui_.click(app_.Form4().cmd3);
        ui_.click(app_.Form4().cmd1);
        Form7& f7 = app_.Form7();
        if (!f7.Visible()) throw UserActionError("断面計算 >: the section window did not open");
        for (Location loc : kAllLocations) {
            const Form7::Row r = f7.row(loc);
            if (!r.bar->isShown()) continue;
            const int i = indexOf(loc);
            const auto bar = projectfile::readEntry(file_[static_cast<std::size_t>(121 + i)]);
            if (r.bar->ListIndex() < 0 && bar && *bar >= 0) ui_.pick(*r.bar, *bar);
            const std::string& spacing = file_[static_cast<std::size_t>(135 + i)];
            if (r.design->Text().empty() && !spacing.empty()) typeInto(*r.design, spacing);
        }
        ui_.click(f7.cmd1);
    }

private:
    static EditControl& box(Form& form, const projectfile::LineEntry& entry) {
        auto* b = dynamic_cast<EditControl*>(projectfile::lineControl(form, entry));
        if (!b) throw UserActionError(std::string("no box ") + entry.control);
        return *b;
    }
    // Focus, the whole text selected, the value typed (an empty value: Delete) and Enter.
    void typeInto(EditControl& b, const std::string& value) {
        ui_.focus(b);
        ui_.select(b, 0, utf8::length(b.Text()));
        if (value.empty()) ui_.pressDelete();
        ui_.keys(value + "\r");
    }
    void inDialog(Control& button, Form& dialog, const projectfile::LineEntry& entry, const std::string& value, Control& ok) {
        bool done = false;
        s_.act = [&](Form&) {
            typeInto(box(dialog, entry), value);
            if (dialog.Visible()) ui_.click(ok);
            done = true;
        };
        ui_.click(button);
        s_.act = nullptr;
        if (!done) throw UserActionError("the dialog " + dialog.name() + " did not open");
    }
    // The design-conditions window in front.
    void front3() {
        if (app_.Form3().Visible()) return;
        if (Form4* f4 = app_.desktop().findForm<Form4>(); f4 && f4->Visible()) ui_.click(f4->cmd2);
        else if (Form7* f7 = app_.desktop().findForm<Form7>(); f7 && f7->Visible()) ui_.click(f7->cmd2);
    }
    // The dimensions window in front: "寸法の入力 >", or "<" from the section window.
    void front4() {
        if (Form4* f4 = app_.desktop().findForm<Form4>(); f4 && f4->Visible()) return;
        if (Form7* f7 = app_.desktop().findForm<Form7>(); f7 && f7->Visible()) {
            ui_.click(f7->cmd3);
        } else {
            front3();
            ui_.click(app_.Form3().cmd3);
        }
        if (!app_.Form4().Visible()) throw UserActionError("寸法の入力 >: the dimensions window did not open");
    }
    // The section window in front: "安定性の検討", "断面計算 >".
    void front7() {
        if (Form7* f7 = app_.desktop().findForm<Form7>(); f7 && f7->Visible()) return;
        front4();
        ui_.click(app_.Form4().cmd3);
        ui_.click(app_.Form4().cmd1);
        if (!app_.Form7().Visible()) throw UserActionError("断面計算 >: the section window did not open");
    }

    App& app_;
    Scripted& s_;
    UserActions ui_;
    std::vector<std::string> file_;
};

// IN opened (after FIRST), the values typed, the sections computed, saved as OUT.
bool retype(const std::string& in, const std::vector<std::pair<int, std::string>>& values, const std::string& out,
            const std::string& first) {
    Scripted s;
    std::string status;
    try {
        App app;
        app.desktop().setServices({&s, &s, &s, nullptr, nullptr, &s});
        app.start();
        const projectfile::ReadFile file = projectfile::readProjectFile(in);
        if (!first.empty() && !openFile(app, s, first)) {
            status = "refused";
        } else if (file.refusal || !openFile(app, s, in)) {
            status = "refused";
        } else {
            std::vector<std::string> lines = file.lines;
            lines.resize(projectfile::kLineCount);
            Typist user(app, s, lines);
            for (const auto& [n, value] : values) user.retype(n, value);
            user.refill();
            user.computeSections();
            status = saveAs(app, s, out);
        }
    } catch (const std::exception& e) {
        status = "failed";
        s.messages.push_back(e.what());
    }
    report(in, status, s.messages);
    return status == "saved";
}

// retype's arguments: IN, LINE=VALUE..., OUT, and --after FIRST anywhere after the command.
int retypeCommand(std::vector<std::string> args);

int usage() {
    std::cerr << "usage: didu_rcy resave IN.rcy OUT.rcy\n"
                 "       didu_rcy resave --batch IN_DIR OUT_DIR\n"
                 "       didu_rcy retype IN.rcy LINE=VALUE [LINE=VALUE ...] OUT.rcy [--after FIRST.rcy]\n"
                 "       didu_rcy record [--wall-lines] IN.rcy [RANGE]\n"
                 "       didu_rcy_gui pdf IN.rcy OUT.pdf [RANGE]\n";
    return 2;
}

int retypeCommand(std::vector<std::string> args) {
    std::string first;
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it != "--after") continue;
        if (std::next(it) == args.end() || !first.empty()) return usage();
        first = *std::next(it);
        args.erase(it, std::next(it, 2));
        break;
    }
    if (args.size() < 3) return usage();
    std::vector<std::pair<int, std::string>> values;
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        const std::string& a = args[i];
        const std::size_t eq = a.find('=');
        int n = 0;
        try {
            n = eq == std::string::npos ? 0 : std::stoi(a.substr(0, eq));
        } catch (const std::exception&) {
            n = 0;
        }
        if (n < 1 || n > projectfile::kControlLines || a.find_first_not_of("0123456789") != eq) return usage();
        values.emplace_back(n, a.substr(eq + 1));
    }
    return retype(args.front(), values, args.back(), first) ? 0 : 1;
}

}  // namespace

#ifdef DIDU_RCY_PDF
namespace didu::rcy {
int pdf(const std::string& in, const std::string& out, const std::string& range);
}
#endif

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "record") {
        const bool marked = args.size() >= 2 && args[1] == "--wall-lines";
        if (marked) args.erase(args.begin() + 1);
        if (args.size() == 2 || args.size() == 3)
            return didu::rcy::record(args[1], args.size() == 3 ? args[2] : "", marked);
    }
    if (!args.empty() && args[0] == "pdf" && (args.size() == 3 || args.size() == 4)) {
#ifdef DIDU_RCY_PDF
        return didu::rcy::pdf(args[1], args[2], args.size() == 4 ? args[3] : "");
#else
        std::cerr << "didu_rcy: pdf is a command of didu_rcy_gui\n";
        return 2;
#endif
    }
    if (!args.empty() && args[0] == "retype") return retypeCommand({args.begin() + 1, args.end()});
    if (args.size() == 3 && args[0] == "resave" && args[1] != "--batch") return resave(args[1], args[2]) ? 0 : 1;
    if (args.size() != 4 || args[0] != "resave" || args[1] != "--batch") return usage();
    std::error_code ec;
    if (!fs::is_directory(args[2], ec)) {
        std::cerr << "didu_rcy: not a folder: " << args[2] << "\n";
        return 2;
    }
    fs::create_directories(args[3], ec);
    if (!fs::is_directory(args[3], ec)) {
        std::cerr << "didu_rcy: cannot make the folder: " << args[3] << "\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(args[2], ec))
        if (e.path().extension() == ".rcy") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    bool all = true;
    for (const fs::path& f : files) all = resave(f.string(), (fs::path(args[3]) / f.filename()).string()) && all;
    return all ? 0 : 1;
}
