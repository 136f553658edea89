/*
 * The constructor places the controls and ties their events to the handlers, which keep the
 * drawing boxes and the page-number entry in step with the choices made. cmd1_Click then checks
 * the range, the page number and printRefusal in that order; a failed check shows its message and
 * returns with the dialog still open. Only after the number is stored in the shared variables does
 * it hide the dialog and start FilePrint.
 */
#include "report/output/form15_print_range.h"

#include "app/app.h"
#include "calc/fault.h"
#include "model/numbers.h"
#include "report/output/report_commands.h"

namespace didu {

Form15::Form15(App& app) : Window(app, FormKind::Dialog, "Form15") {
    setBounds(0, 0, 4800, 4800);
    Frame1.setBounds(180, 120, 4335, 2595);
    // Positions inside the frame.
    opt1.setBounds(240, 360, 1935, 255);
    opt2.setBounds(240, 720, 1935, 255);
    opt3.setBounds(240, 1080, 1035, 255);
    chk1.setBounds(1320, 1080, 1155, 255);
    opt4.setBounds(240, 1440, 1935, 255);
    chk2.setBounds(2220, 1440, 1155, 255);
    opt5.setBounds(240, 1800, 2835, 255);
    chk3.setBounds(3120, 1800, 1155, 255);
    opt6.setBounds(240, 2160, 1935, 255);
    chk_P.setBounds(1080, 2880, 2415, 255);
    lbl1.setBounds(1320, 3240, 1500, 240);
    txt_P.setBounds(2880, 3360, 555, 270);
    lbl2.setBounds(1320, 3480, 1500, 255);
    cmd1.setBounds(1020, 3840, 1095, 375);
    cmd2.setBounds(2340, 3840, 1095, 375);
    lbl1.setEnabled(false);
    lbl2.setEnabled(false);
    txt_P.setEnabled(false);
    txt_P.setIMEMode(ImeMode::Off);

    int n = 1;
    for (OptionButton* o : {&opt1, &opt2, &opt3, &opt4, &opt5, &opt6}) {
        // Copied by value into the handler, because n goes on counting and is gone once the
        // constructor returns. The order of the list gives the numbers opt_Click tests, so opt3
        // must stay third.
        const int k = n++;
        o->onClick = [this, k] { opt_Click(k); };
    }
    chk_P.onClick = [this] { chk_P_Click(); };
    txt_P.onKeyPress = [this](int& KeyAscii) { txt_P_KeyPress(KeyAscii); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    CloseBoxButton = &cmd2;
}

// The drawing box of the chosen row is enabled (its tick kept), the others unticked and
// disabled.
void Form15::opt_Click(int n) {
    // Rows 1, 2 and 6 have no drawing box; the null pointer then matches none, and the loop clears
    // all three. Going from opt3 to opt4 unticks chk1, so drawingTicked() does not count a tick
    // left on the earlier row.
    CheckBox* rowBox = n == 3 ? &chk1 : n == 4 ? &chk2 : n == 5 ? &chk3 : nullptr;
    for (CheckBox* c : {&chk1, &chk2, &chk3}) {
        if (c == rowBox) {
            c->setEnabled(true);
        } else {
            c->setValue(0);
            c->setEnabled(false);
        }
    }
}

void Form15::chk_P_Click() {
    if (chk_P.Value() == 1) {
        lbl1.setEnabled(true);
        lbl2.setEnabled(true);
        txt_P.setEnabled(true);
    } else {
        lbl1.setEnabled(false);
        lbl2.setEnabled(false);
        txt_P.setText("");
        txt_P.setEnabled(false);
    }
}

void Form15::txt_P_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        (void)cmd1.SetFocus();
    }
}

void Form15::errorBox(const char* message) {
    desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
}

void Form15::cmd1_Click() {
    if (!opt1.Value() && !opt2.Value() && !opt3.Value() && !opt4.Value() && !opt5.Value() && !opt6.Value()) {
        errorBox("印刷範囲を指定してください。");
        return;
    }
    // A text of blanks only passes this test and is refused by firstPageNumber below, with the
    // range message.
    if (chk_P.Value() == 1 && txt_P.Text().empty()) {
        errorBox("最初のページ番号を入力してください。");
        (void)txt_P.SetFocus();
        return;
    }
    // 0 stands for no page numbers and cannot clash with a typed number, which is at least 1. An
    // optional holding 0 still counts as set, so the test below catches only a refused text.
    const std::optional<int> first = chk_P.Value() == 1 ? firstPageNumber(txt_P.Text()) : std::optional<int>(0);
    if (!first) {
        errorBox("最初のページ番号は 1 から 1000000 までの整数で入力してください。");
        (void)txt_P.SetFocus();
        return;
    }
    // Section pages and the drawing print only what a stress check has judged.
    if (const std::string refusal = printRefusal(app()); !refusal.empty()) {
        errorBox(refusal.c_str());
        return;
    }
    if (store(app().vars().FirstPageNumber, *first, "FirstPageNumber", {"最初のページ番号", ""})) return;
    Hide();
    FilePrint(app());
}

void Form15::cmd2_Click() { Unload(); }

std::optional<int> Form15::firstPageNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Seven characters are enough for 1000000 and keep n at 9999999 or less, so the sum below
    // cannot overflow a 32-bit int. Leading zeros count towards the length: "0000012" gives 12,
    // "00000012" is refused.
    if (text.empty() || text.size() > 7) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 1000000) return std::nullopt;
    return n;
}

}  // namespace didu
