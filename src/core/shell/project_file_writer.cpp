#include "shell/project_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "app/app.h"
#include "shell/project_file_codec.h"
#include "shell/project_file_table.h"
#include "shell/project_file_windows.h"
#include "shell/system_reason.h"
#include "ui/control.h"

namespace didu::projectfile {

namespace {

// What a line writes from its control.
std::string written(const Control& c, LineKind kind) {
    switch (kind) {
        case LineKind::Text:
            if (auto* e = dynamic_cast<const EditControl*>(&c)) return e->Text();
            break;
        case LineKind::Caption:
            if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
            break;
        case LineKind::Selection:
            if (auto* o = dynamic_cast<const OptionButton*>(&c)) return truthWord(o->Value());
            break;
        case LineKind::Visibility: return truthWord(c.Visible());
        case LineKind::Tick:
            if (auto* b = dynamic_cast<const CheckBox*>(&c)) return wholeNumber(b->Value());
            break;
        case LineKind::Entry:
            if (auto* l = dynamic_cast<const ComboBox*>(&c)) return wholeNumber(l->ListIndex());
            break;
    }
    throw std::logic_error(std::string("project file: the control does not hold its line: ") + c.name());
}

// The name of a box in a message about its text.
std::string boxName(const LineEntry& entry) {
    struct Named {
        int line;
        const char* name;
    };
    static const Named kNames[] = {
        {3, "築造地"}, {4, "コンクリートの設計基準強度"}, {5, "背面土の土質"}, {6, "基礎地盤の土質"},
        {7, "鉄筋の許容引張応力度（長期）"}, {8, "許容地耐力度"}, {9, "土の単位体積重量"},
        {10, "鉄筋コンクリートの単位体積重量"}, {11, "地平面と水平面とのなす角度"}, {12, "内部摩擦角"},
        {13, "底面の摩擦係数"}, {14, "壁面摩擦角（安定計算時）"}, {15, "基礎地盤の内部摩擦角"},
        {16, "壁面摩擦角（断面計算時）"}, {17, "鉄筋の許容引張応力度（短期）"}, {18, "土の粘着力"},
        {19, "主働土圧係数"}, {28, "章番号"}, {29, "擁壁の記号"}, {80, "突起の高さ"}, {81, "突起の位置"},
        {82, "突起の幅"}, {87, "設計水平震度"}, {88, "設計鉛直震度"}, {109, "上載荷重の慣性力の作用位置"},
        {112, "たて壁のかぶり"}, {113, "かかと版のかぶり"}, {114, "つま先版のかぶり"}, {115, "突起のかぶり"},
        {118, "上載荷重の慣性力の作用位置（断面計算）"}, {121, "主働土圧係数（断面計算）"},
    };
    for (const Named& n : kNames)
        if (n.line == entry.line) return n.name;
    return std::string(formName(entry.form)) + "." + entry.control;
}

}  // namespace

std::vector<std::string> currentLines(App& app) {
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    std::unique_ptr<Form> scratchForms[8];
    for (const LineEntry& entry : lineTable()) {
        Form* form = loadedForm(app, entry.form);
        if (!form) {
            auto& s = scratchForms[static_cast<int>(entry.form)];
            if (!s) s = creationState(app, entry.form);
            form = s.get();
        }
        const Control* c = form ? lineControl(*form, entry) : nullptr;
        lines.push_back(c ? written(*c, entry.kind) : std::string());
    }
    const SettableFlag& flag = app.vars().Delta_CalcFlag;
    lines.push_back(flagLine(flag.isSet() ? std::optional<int>(int(flag)) : std::nullopt));
    return lines;
}

FileBytes encodeLines(const std::vector<std::string>& lines) {
    FileBytes out;
    // The whole text in one conversion; only when a character has no form in the code page
    // are the lines converted one by one, to name the box that holds it.
    Encoded whole = encodeCp932(joinLines(lines));
    if (!whole.refused) {
        out.bytes = std::move(whole.bytes);
        return out;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        Encoded e = encodeCp932(lines[i]);
        if (e.refused) {
            const std::string name = i < lineTable().size() ? boxName(lineTable()[i]) : "δの計算";
            out.bytes.clear();
            out.refusal = "「" + name + "」の文字「" + *e.refused +
                          "」はファイルに保存できません。\nこの文字を書き換えてから保存してください。";
            return out;
        }
        out.bytes += e.bytes;
        out.bytes += "\r\n";
    }
    return out;
}

namespace {

// mkstemp's six characters.
bool temporarySuffix(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The hidden temporary files of earlier saves of the same target that never finished (the
// program was ended mid-write): ".<name>.XXXXXX" regular files in the target's folder.
// Read with readdir and compared as bytes: a folder may hold many files, and only the rare
// name that matches costs a look at the file itself.
void removeLeftovers(const std::string& folder, const std::string& name, const std::string& current) {
    const std::string prefix = "." + name + ".";
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* entry = ::readdir(d)) {
        const std::string_view file(entry->d_name);
        if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0) continue;
        if (!temporarySuffix(file.substr(prefix.size()))) continue;
        std::string path = folder;
        if (path.back() != '/') path += '/';
        path += file;
        if (path == current) continue;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ::unlink(path.c_str());
    }
    ::closedir(d);
}

bool endsWithRcy(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == ".rcy";
}

}  // namespace

// The name typed in the save dialog as the file the Open dialog will list: ".rcy" is added
// unless the name already ends with it (in any case); a name ending with "." gets "rcy".
std::string projectFileName(const std::string& typed) {
    if (typed.empty() || endsWithRcy(typed)) return typed;
    const std::size_t slash = typed.find_last_of('/');
    if (slash != std::string::npos && slash + 1 == typed.size()) return typed;  // a folder: refused when written
    return typed.back() == '.' ? typed + "rcy" : typed + ".rcy";
}

std::optional<std::string> writeReplacing(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string failed = "ファイルに保存できませんでした。\n" + path;
    if (path.empty()) return failed;
    // A write beyond the file-size limit must fail as a write (EFBIG), not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string name = ".";  // appended to, not "." + std::string: GCC 12 at -O3 warns falsely (-Wrestrict)
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temp = (folder / name).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return failed + "\n" + systemReason(errno);

    // The new file gets the permissions of the one it replaces, or those of a new file.
    struct stat st {};
    mode_t mode;
    if (stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = fchmod(fd, mode) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    int err = ok ? 0 : errno;
    if (ok && fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return failed + "\n" + systemReason(err);
    }
    removeLeftovers(folder.string(), target.filename().string(), temp);
    return std::nullopt;
}

}  // namespace didu::projectfile
