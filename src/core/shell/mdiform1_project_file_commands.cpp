// Open, Overwrite save and Save as of the main window. The file itself: project_file_*.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "report/output/report_commands.h"
#include "shell/mdiform1_main_window.h"
#include "shell/project_file_open.h"
#include "shell/project_file_writer.h"

namespace didu {

namespace {

constexpr const char* kFilter = "didu(.rcy)|*.rcy";

// The folder the file dialogs start in when no file was chosen: ~/didu when it exists, else
// the home folder.
std::string startFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    std::error_code ec;
    const std::filesystem::path didu = std::filesystem::path(home) / "didu";
    if (std::filesystem::is_directory(didu, ec)) return didu.string();
    return home;
}

// The folder of a file, when it is a folder that exists.
std::string folderOf(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
    if (ec || !std::filesystem::is_directory(folder, ec)) return {};
    return folder.string();
}

void fileErrorBox(Desktop& d, const std::string& message) {
    d.MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
}

// The lines of a design into path; the message of a refusal or failure, or nothing.
std::optional<std::string> saveTo(const std::vector<std::string>& lines, const std::string& path) {
    const projectfile::FileBytes file = projectfile::encodeLines(lines);
    if (file.refusal) return file.refusal;
    return projectfile::writeReplacing(path, file.bytes);
}

}  // namespace

bool MDIForm1::designChanged() {
    if (!unchangedLines_ || !desktop().findForm<Form3>()) return false;
    return projectfile::currentLines(app()) != *unchangedLines_;
}

void MDIForm1::markUnchanged() { markUnchanged(projectfile::currentLines(app())); }
void MDIForm1::markUnchanged(std::vector<std::string> lines) { unchangedLines_ = std::move(lines); }

// New and Open ask before a changed design goes, in the words and form of Close's question.
bool MDIForm1::mayDiscardDesign() {
    if (!designChanged()) return true;
    return desktop().MsgBox("変更が保存されていません。閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2,
                            "確認") != MsgAnswer::Cancel;
}

std::string MDIForm1::dialogFolder() const {
    if (std::string f = folderOf(CommonDialog1.FileName()); !f.empty()) return f;
    if (std::error_code ec; !lastFolder_.empty() && std::filesystem::is_directory(lastFolder_, ec)) return lastFolder_;
    return startFolder();
}

// Open: the file is read and decoded as a whole before anything of the design on screen is
// discarded; a file that cannot be taken leaves the design, the title and the file name.
void MDIForm1::FileOpen() {
    if (!mayDiscardDesign()) return;
    const std::string previous = CommonDialog1.FileName();
    CommonDialog1.DialogTitle = "diduを開く";
    CommonDialog1.InitDir = dialogFolder();
    CommonDialog1.Filter = kFilter;
    CommonDialog1.setFileName("");
    if (!CommonDialog1.ShowOpen() || CommonDialog1.FileName().empty()) return;  // cancelled: no file name
    const std::string path = CommonDialog1.FileName();
    if (std::string f = folderOf(path); !f.empty()) lastFolder_ = f;

    projectfile::ReadFile file = projectfile::readProjectFile(path);
    if (file.refusal) {
        CommonDialog1.setFileName(previous);
        fileErrorBox(desktop(), *file.refusal);
        return;
    }
    // The pages of the design being replaced go first.
    unloadPrintImages(app());
    const std::vector<std::string> notes = projectfile::openLines(app(), path, std::move(file.lines));
    markUnchanged();
    if (!notes.empty()) {
        std::string text;
        for (const std::string& n : notes) text += (text.empty() ? "" : "\n\n") + n;
        desktop().MsgBox(text, MsgButtons::OK, MsgIcon::None, 1);
    }
}

// Overwrite save: into the current file, after the question.
void MDIForm1::FileUpdate() {
    const std::string path = CommonDialog1.FileName();
    if (path.empty()) {
        fileErrorBox(desktop(), "保存先のファイル名がありません。「名前を付けて保存」で保存してください。");
        return;
    }
    if (desktop().MsgBox("上書き保存してもよろしいですか？", MsgButtons::OKCancel, MsgIcon::None, 2, "確認") ==
        MsgAnswer::Cancel)
        return;
    std::vector<std::string> lines = projectfile::currentLines(app());
    if (auto failed = saveTo(lines, path)) {
        fileErrorBox(desktop(), *failed);
        return;
    }
    markUnchanged(std::move(lines));
}

// Save as: the name, the program's own question for a file that exists, then the file; the
// title and the current file name change once the file is written.
void MDIForm1::Men_FSav_Click() {
    const std::string previous = CommonDialog1.FileName();
    CommonDialog1.DialogTitle = "diduの保存";
    CommonDialog1.InitDir = dialogFolder();
    CommonDialog1.Filter = kFilter;
    CommonDialog1.setFileName("");
    if (!CommonDialog1.ShowSave() || CommonDialog1.FileName().empty()) return;  // cancelled: no file name
    const std::string path = projectfile::projectFileName(CommonDialog1.FileName());
    if (std::string f = folderOf(path); !f.empty()) lastFolder_ = f;
    CommonDialog1.setFileName(previous);

    // Asked whenever something stands under the name, also when it cannot be read.
    std::error_code ec;
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (exists && desktop().MsgBox("同名ファイルがあります。上書き保存しますか？", MsgButtons::YesNo, MsgIcon::Stop, 2,
                                   "上書き保存の確認") == MsgAnswer::No)
        return;

    std::vector<std::string> lines = projectfile::currentLines(app());
    if (auto failed = saveTo(lines, path)) {
        fileErrorBox(desktop(), *failed);
        return;
    }
    markUnchanged(std::move(lines));
    if (Form3* f3 = desktop().findForm<Form3>()) f3->setCaption(path);
    CommonDialog1.setFileName(path);
}

}  // namespace didu
