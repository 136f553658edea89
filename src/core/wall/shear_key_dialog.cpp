#include "wall/shear_key_dialog.h"

#include <cmath>

#include "app/app.h"
#include "model/numbers.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {
constexpr int kEnter = 13;
}  // namespace

ShearKeyDialog::ShearKeyDialog(App& application, const char* name) : Window(application, FormKind::Dialog, name) {
    Font = FontInfo{"ＭＳ ゴシック", 9.0, false};

    for (TextBox* box : {&txt1, &txt2, &txt3}) {
        box->setIMEMode(ImeMode::Off);
        box->onClick = [this] { boxClick(); };
        // Any key but Enter changes the key, and so does an edit without a key press
        // (Delete, paste, cut, drop, input-method commit): the sliding results and the key
        // row of the section window no longer belong to the boxes.
        box->onUserEdited = [this] { app().Form4().shearKeyBoxEdited(); };
        // The box a refusal named gets the focus with the caret at its start, once.
        box->onGotFocus = [this, box] {
            if (caretAtStartOnShow_ != box) return;
            caretAtStartOnShow_ = nullptr;
            box->setSelStart(0);
        };
    }
    // Enter moves on, selecting the next box's text: height → width → position → "計算".
    txt1.onKeyPress = [this](int& k) {
        if (k != kEnter) return app().Form4().shearKeyBoxEdited();
        k = 0;
        if (!txt3.SetFocus()) return;
        txt3.selectAll();
    };
    txt3.onKeyPress = [this](int& k) {
        if (k != kEnter) return app().Form4().shearKeyBoxEdited();
        k = 0;
        if (!txt2.SetFocus()) return;
        txt2.selectAll();
    };
    txt2.onKeyPress = [this](int& k) {
        if (k != kEnter) return app().Form4().shearKeyBoxEdited();
        k = 0;
        (void)cmd1.SetFocus();
    };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    CloseBoxButton = &cmd2;
}

void ShearKeyDialog::placeShared(int txt1Top, int txt3Left) {
    lbl2.setBounds(1020, 600, 615, 180);
    lbl3.setBounds(1920, 600, 615, 180);
    lbl4.setBounds(1020, 1440, 615, 180);
    lbl5.setBounds(1920, 1440, 615, 180);
    lbl1.setBounds(2280, 4620, 555, 180);
    for (Label* l : {&lbl1, &lbl2, &lbl3, &lbl4, &lbl5}) l->setAlignment(TextAlign::Center);
    txt1.setBounds(3780, txt1Top, 555, 270);
    txt2.setBounds(1620, 2880, 555, 270);
    txt3.setBounds(txt3Left, 2880, 555, 270);
    cmd1.setBounds(1080, 5100, 1260, 375);
    cmd2.setBounds(2460, 5100, 1260, 375);
}

void ShearKeyDialog::setGuides(Single B) {
    lbl1.setCaption(Format(B, "0.000"));
    lbl2.setCaption(Format(B * 0.1, "0.000"));
    lbl3.setCaption(Format(B * 0.15, "0.000"));
    // The middle third, each operation in single precision.
    const Single half = B / 2.0, sixth = B / 6.0;
    lbl4.setCaption(Format(Single(half - sixth), "0.000"));
    lbl5.setCaption(Format(Single(half + sixth), "0.000"));
}

void ShearKeyDialog::boxClick() { app().Form4().shearKeyBoxEdited(); }

void ShearKeyDialog::errorBox(const std::string& message) {
    desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
}

std::optional<InputRefusal> ShearKeyDialog::inputRefusal() {
    struct Check {
        TextBox& box;
        bool refused;
        const char* message;
    };
    // Empty boxes first, in the order height, position, width; then a height or width that
    // reads 0 or less, which would give a key without extent.
    const Check checks[] = {
        {txt1, !HasLeadingNumber(txt1.Text()), "突起の高さを入力してください。"},  // letters count as empty
        {txt2, !HasLeadingNumber(txt2.Text()), "突起の位置を入力してください。"},
        {txt3, !HasLeadingNumber(txt3.Text()), "突起の巾を入力してください。"},
        {txt1, Val(txt1.Text()) <= 0, "突起の高さを入力してください。"},
        {txt3, Val(txt3.Text()) <= 0, "突起の巾を入力してください。"},
        {txt1, Val(txt1.Text()) > 1e6, "「突起の高さ」は1000000以下の値を入力してください。"},
        {txt2, std::fabs(Val(txt2.Text())) > 1e6, "「突起の位置」は1000000以下の値を入力してください。"},
        {txt3, Val(txt3.Text()) > 1e6, "「突起の巾」は1000000以下の値を入力してください。"},
    };
    for (const Check& c : checks)
        if (c.refused) return InputRefusal{c.message, &c.box};
    return std::nullopt;
}

void ShearKeyDialog::cmd1_Click() {
    if (auto r = inputRefusal()) {
        errorBox(r->message);
        if (!r->box->SetFocus()) return;
        r->box->setSelStart(0);
        return;
    }
    app().Form4().hideSlidingRows();
    Hide();
    // The focus goes to "< 設計条件" once the modal run has ended (the opener moves it).
    calculated_ = true;
}

void ShearKeyDialog::cmd2_Click() { Hide(); }

void ShearKeyDialog::showDialog(TextBox* focus) {
    calculated_ = false;
    if (focus) {
        caretAtStartOnShow_ = focus;
        setFocusOnShow(*focus);
    }
    ShowModal();
    caretAtStartOnShow_ = nullptr;
}

}  // namespace didu
