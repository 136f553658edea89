#include "members/form22_cover.h"

#include <iterator>

#include "app/app.h"
#include "members/form7_section.h"
#include "model/numbers.h"

namespace didu {

namespace {
constexpr Color kDarkGreen = rgb(0, 128, 0);
constexpr int kEnter = 13;
}  // namespace

// The typed accessor of the program object (declared in app/app.h).
didu::Form22& App::Form22() { return form<didu::Form22>(); }

Form22::Form22(App& app) : Window(app, FormKind::Dialog, "Form22") {
    setBounds(0, 0, 4200, 3915);  // client area 4110 x 3525
    CenterScreen = true;

    Label1.setBounds(120, 120, 2400, 240);
    Label1.setForeColor(kDarkGreen);
    Label12.setBounds(120, 480, 3900, 240);
    Label10.setBounds(720, 840, 3000, 240);
    Label11.setBounds(720, 1140, 3000, 240);
    struct BoxRow {
        Label& member;
        TextBox& box;
        Label& unit;
        int labelTop, boxTop, unitTop;
    };
    BoxRow rows[] = {{Label2, text1, Label6, 1500, 1470, 1500},
                     {Label3, text2, Label7, 1860, 1800, 1920},
                     {Label4, text3, Label8, 2220, 2190, 2250},
                     {Label5, text4, Label9, 2580, 2550, 2610}};
    for (BoxRow& r : rows) {
        r.member.setBounds(660, r.labelTop, 840, 240);
        r.member.setAlignment(TextAlign::Center);
        r.box.setBounds(1500, r.boxTop, 615, 270);
        r.box.setAlignment(TextAlign::Center);
        r.box.setIMEMode(ImeMode::Off);
        // Gaining the focus leaves the caret where it is; a click selects the whole text.
        r.box.SelectAllOnGotFocus = false;
        r.box.onKeyPress = [this, &box = r.box](int& k) { text_KeyPress(box, k); };
        r.unit.setBounds(2160, r.unitTop, 360, 240);
    }
    text1.DblClickStart = 30;
    cmd1.setBounds(660, 3000, 1215, 375);
    cmd2.setBounds(1980, 3000, 1215, 375);
    int t = 0;
    for (Control* c : std::initializer_list<Control*>{&text1, &text2, &text3, &text4, &cmd1, &cmd2}) c->setTabIndex(t++);

    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
}

// The boxes of the members that exist now are shown (their member labels enabled), the
// others hidden with their member labels greyed.
void Form22::showDialog() {
    const auto& v = app().vars();
    auto fit = [](bool exists, TextBox& box, Label& unit, Label& member) {
        box.setVisible(exists);
        unit.setVisible(exists);
        member.setEnabled(exists);
    };
    fit(v.B_Kakato != 0, text2, Label7, Label3);
    fit(v.B0 != 0, text3, Label8, Label4);
    fit(v.H0 != 0, text4, Label9, Label5);
    ShowModal();
}

void Form22::refuse(TextBox& box, const char* message) {
    errorBox(message);
    (void)caretAtStart(box);
}

std::optional<InputRefusal> Form22::inputRefusal(CheckScope scope) {
    struct Member {
        TextBox& box;
        const char* missing;
        const char* tooLarge;
        const char* negative;
    };
    const Member members[] = {
        {text1, "たて壁のかぶり厚さを入力してください。", "たて壁のかぶり厚さが大きすぎます。",
         "たて壁のかぶり厚さは0以上の値を入力してください。"},
        {text2, "かかと版のかぶり厚さを入力してください。", "かかと版のかぶり厚さが大きすぎます。",
         "かかと版のかぶり厚さは0以上の値を入力してください。"},
        {text3, "つま先版のかぶり厚さを入力してください。", "つま先版のかぶり厚さが大きすぎます。",
         "つま先版のかぶり厚さは0以上の値を入力してください。"},
        {text4, "突起のかぶり厚さを入力してください。", "突起のかぶり厚さが大きすぎます。",
         "突起のかぶり厚さは0以上の値を入力してください。"},
    };
    // A cover must be a number the calculation can hold, and no real wall's is near 1000000;
    // below 0 the bar would lie outside the concrete (0 and thin covers stay the designer's).
    auto outOfRange = [](const std::string& text, const Member& m) -> const char* {
        const double v = Val(text);
        if (v < 0) return m.negative;
        if (!fitsSingle(v) || v > 1e6) return m.tooLarge;
        return nullptr;
    };
    if (scope == CheckScope::Window) {
        auto shown = [this](const Member& m) { return &m.box == &text1 || m.box.Visible(); };
        for (const Member& m : members)  // letters count as empty
            if (shown(m) && !HasLeadingNumber(m.box.Text())) return InputRefusal{m.missing, &m.box};
        for (const Member& m : members)
            if (const char* message = shown(m) ? outOfRange(m.box.Text(), m) : nullptr) return InputRefusal{message, &m.box};
        return std::nullopt;
    }
    // A project file: every number the boxes hold, and the covers the section window's labels
    // hold (those the calculation reads); a box the dialog never filled is the file's to keep.
    didu::Form7& f7 = app().Form7();
    const Label* covers[][2] = {{&f7.lbl_r1, &f7.lbl_r2}, {&f7.lbl_r3, &f7.lbl_r4}, {&f7.lbl_r5, &f7.lbl_r6},
                                {&f7.lbl_r7, &f7.lbl_r7}};
    for (std::size_t i = 0; i < std::size(members); ++i) {
        const Member& m = members[i];
        if (HasLeadingNumber(m.box.Text()))
            if (const char* message = outOfRange(m.box.Text(), m)) return InputRefusal{message, &m.box};
        for (const Label* cover : covers[i])
            if (HasLeadingNumber(cover->Caption()))
                if (const char* message = outOfRange(cover->Caption(), m)) return InputRefusal{message};
    }
    return std::nullopt;
}

void Form22::cmd1_Click() {
    if (auto r = inputRefusal(CheckScope::Window)) return refuse(*r->box, r->message.c_str());

    App& a = app();
    auto& v = a.vars();
    didu::Form7& f7 = a.Form7();
    // The cover of a member whose box is hidden stays as it was.
    auto apply = [](TextBox& box, std::initializer_list<std::pair<Single*, Label*>> targets) {
        if (!box.Visible()) return;
        for (const auto& [var, label] : targets) {
            *var = Val(box.Text());
            label->setCaption(PlainText(*var));
        }
    };
    apply(text1, {{&v.Kaburi_A, &f7.lbl_r1}, {&v.Kaburi_B, &f7.lbl_r2}});
    apply(text2, {{&v.Kaburi_C, &f7.lbl_r3}, {&v.Kaburi_D, &f7.lbl_r4}});
    apply(text3, {{&v.Kaburi_E, &f7.lbl_r5}, {&v.Kaburi_F, &f7.lbl_r6}});
    apply(text4, {{&v.Kaburi_G, &f7.lbl_r7}});
    Hide();

    if (f7.Text7.Text().empty()) return;
    for (Location loc : kAllLocations) {
        const bool member = (loc == Location::A || loc == Location::B) ||
                            ((loc == Location::C || loc == Location::D) && v.B_Kakato != 0) ||
                            ((loc == Location::E || loc == Location::F) && v.B0 != 0) ||
                            (loc == Location::G && v.H0 != 0);
        if (member && !f7.row(loc).bar->Text().empty()) f7.cmd_r(loc);
    }
}

void Form22::cmd2_Click() { Unload(); }

void Form22::text_KeyPress(TextBox& box, int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    // The next visible box after this one, else ＯＫ.
    TextBox* order[] = {&text1, &text2, &text3, &text4};
    Control* target = &cmd1;
    bool after = false;
    for (TextBox* b : order) {
        if (after && b->Visible()) {
            target = b;
            break;
        }
        if (b == &box) after = true;
    }
    KeyAscii = 0;
    if (!target->SetFocus()) return;
    if (auto* t = dynamic_cast<TextBox*>(target)) t->selectAll();
}

}  // namespace didu
