// didu_rcy: a headless round trip of project files for the tests.
//
//   didu_rcy resave IN.rcy OUT.rcy
//   didu_rcy resave --batch IN_DIR OUT_DIR
//   didu_rcy record IN.rcy [RANGE]            (rcy_report.h)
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
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "rcy_report.h"
#include "shell/mdiform1_main_window.h"
#include "ui/form.h"
#include "ui/services.h"

namespace {

using namespace didu;

// The scripted dialogs: the next file dialog returns `path`; every box its default button.
class Scripted : public MessageBoxService, public ModalRunner, public FileDialogService, public Beeper {
public:
    MsgAnswer show(const MessageBoxRequest& r) override {
        messages.push_back(r.prompt);
        return defaultAnswer(r);
    }
    // A modal dialog is closed at once, as by its close box.
    void runModal(Form& dialog) override { dialog.userClose(); }
    std::optional<std::string> showOpen(const FileDialogRequest&) override { return path; }
    std::optional<std::string> showSave(const FileDialogRequest&) override { return path; }
    void beep() override {}

    std::optional<std::string> path;
    std::vector<std::string> messages;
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

// One file through Open and Save as on a fresh program; true when it was saved.
bool resave(const std::string& in, const std::string& out) {
    Scripted s;
    std::string status;
    try {
        App app;
        app.desktop().setServices({&s, &s, &s, nullptr, nullptr, &s});
        app.start();
        MDIForm1& main = app.MDIForm1();
        s.path = in;
        {
            Desktop::EventScope scope(app.desktop());
            main.FileOpen();
        }
        if (app.vars().FileName != in) {
            status = "refused";
        } else {
            s.path = out;
            const std::size_t before = s.messages.size();
            {
                Desktop::EventScope scope(app.desktop());
                main.Men_FSav_Click();
            }
            if (app.vars().FileName == out && std::filesystem::exists(out)) {
                status = "saved";
            } else {
                const bool writeFailed = std::any_of(s.messages.begin() + static_cast<std::ptrdiff_t>(before), s.messages.end(),
                                                     [](const std::string& m) { return m.rfind("ファイルに保存できませんでした", 0) == 0; });
                status = writeFailed ? "failed" : "refused";
            }
        }
    } catch (const std::exception& e) {
        status = "failed";
        s.messages.push_back(e.what());
    }
    std::string line = "{\"file\": " + json(in) + ", \"status\": " + json(status) + ", \"messages\": [";
    for (std::size_t i = 0; i < s.messages.size(); ++i) line += (i ? ", " : "") + json(s.messages[i]);
    std::cout << line << "]}" << std::endl;
    return status == "saved";
}

int usage() {
    std::cerr << "usage: didu_rcy resave IN.rcy OUT.rcy\n"
                 "       didu_rcy resave --batch IN_DIR OUT_DIR\n"
                 "       didu_rcy record IN.rcy [RANGE]\n"
                 "       didu_rcy_gui pdf IN.rcy OUT.pdf [RANGE]\n";
    return 2;
}

}  // namespace

#ifdef DIDU_RCY_PDF
namespace didu::rcy {
int pdf(const std::string& in, const std::string& out, const std::string& range);
}
#endif

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "record" && (args.size() == 2 || args.size() == 3))
        return didu::rcy::record(args[1], args.size() == 3 ? args[2] : "");
    if (!args.empty() && args[0] == "pdf" && (args.size() == 3 || args.size() == 4)) {
#ifdef DIDU_RCY_PDF
        return didu::rcy::pdf(args[1], args[2], args.size() == 4 ? args[3] : "");
#else
        std::cerr << "didu_rcy: pdf is a command of didu_rcy_gui\n";
        return 2;
#endif
    }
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
