#include "shell/mdiform1_main_window.h"

#include "report/output/report_commands.h"

#include "app/app.h"
#include "conditions/form10_reference.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "shell/form13_about.h"
#include "shell/toolbar_images.h"
#include "ui/utf8.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"
#include "wall/form4_dimensions.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::MDIForm1& App::MDIForm1() { return form<didu::MDIForm1>(); }

MDIForm1::MDIForm1(App& app)
    : Window(app, FormKind::MainWindow, "MDIForm1"),
      CommonDialog1(app.desktop(), &app.vars().FileName),
      CommonDialog2(app.desktop()) {
    setCaption("didu");
    setBounds(0, 0, 15360, 11520);

    Toolbar1.addButton({"新規作成", "[ファイル]-[新規作成]", 1, false, true, true});
    Toolbar1.addButton({"開く", "[ファイル]-[開く]", 2, false, true, true});
    Toolbar1.addButton({"上書き保存", "[ファイル]-[上書き保存]", 3, false, true, true});
    Toolbar1.addButton({"", "", 0, true, true, true});
    Toolbar1.addButton({"印刷ｲﾒｰｼﾞ", "[ファイル]-[印刷ｲﾒｰｼﾞ]", 4, false, true, true});
    Toolbar1.addButton({"印刷", "[ファイル]-[印刷]", 5, false, true, true});
    const auto& images = toolbarImages();
    Toolbar1.setImages({&images[0], &images[1], &images[2], &images[3], &images[4]});

    Men_F.onClick = [this] { Men_F_Click(); };
    Men_FNew.onClick = [this] { Men_FNew_Click(); };
    Men_FOpn.onClick = [this] { Men_FOpn_Click(); };
    Men_FCls.onClick = [this] { Men_FCls_Click(); };
    Men_FOvw.onClick = [this] { Men_FOvw_Click(); };
    Men_FSav.onClick = [this] { Men_FSav_Click(); };
    Men_FImg.onClick = [this] { Men_FImg_Click(); };
    Men_FPrn.onClick = [this] { Men_FPrn_Click(); };
    Men_FEnd.onClick = [this] { Men_FEnd_Click(); };
    Men_S.onClick = [this] { Men_S_Click(); };
    Men_FVer.onClick = [this] { Men_FVer_Click(); };
    Toolbar1.onButtonClick = [this](int index) { Toolbar1_ButtonClick(index); };
}

// Start-up: no input window, buttons 3, 5 and 6 off.
void MDIForm1::Form_Load() {
    app().vars().ActiveInputWindow = 0;
    Show();
    setSaveAndPrintButtons(false);
}

// Closing the main window (close box or the system's close command).
void MDIForm1::Form_QueryUnload(int& Cancel, UnloadMode) {
    if (desktop().MsgBox("終了してもよろしいですか?", MsgButtons::YesNo, MsgIcon::None, 1) == MsgAnswer::No) {
        Cancel = 1;
        return;
    }
    desktop().End();
}

void MDIForm1::setSaveAndPrintButtons(bool enabled) {
    Toolbar1.setButtonEnabled(3, enabled);
    Toolbar1.setButtonEnabled(5, enabled);
    Toolbar1.setButtonEnabled(6, enabled);
}

// The File menu's state, each time it opens; a later step overrides an earlier one.
void MDIForm1::Men_F_Click() {
    const auto& v = app().vars();
    const bool hasFile = !v.FileName.empty();
    if (v.F_Katsudou == 0) {
        Men_FSav.setEnabled(false);
        Men_FOvw.setEnabled(false);
        Men_FImg.setEnabled(false);
        Men_FPrn.setEnabled(false);
    } else {
        Men_FImg.setEnabled(true);
        Men_FPrn.setEnabled(true);
        Men_FOvw.setEnabled(hasFile);
    }
    if (v.ResultsValid == 0) {
        Men_FSav.setEnabled(false);
        Men_FOvw.setEnabled(false);
    } else {
        Men_FSav.setEnabled(true);
        if (hasFile) Men_FOvw.setEnabled(true);
    }
}

void MDIForm1::FileNew() {
    if (!mayDiscardDesign()) return;
    App& a = app();
    // The pages of the design being discarded go first.
    unloadPrintImages(a);
    auto& v = a.vars();
    v.F_Katsudou = 0.0;
    v.ResultsValid = 0;

    desktop().unload<Form3>();
    desktop().unload<Form4>();
    desktop().unload<Form7>();
    desktop().unload<Form14>();
    desktop().unload<Form19>();

    // The results of the last wall and member calculations belong to the design discarded:
    // the new one starts from none, as at start-up (the hand-over to the dimensions window
    // reads the toe length, the section window's rows the heel, toe and key). The height of
    // the surcharge inertia stays with the seismic check-method dialog, which New keeps.
    const Single inertiaHeight = v.y_JyousaiHaimen;
    static_cast<WallVariables&>(v) = WallVariables{};
    v.y_JyousaiHaimen = inertiaHeight;
    static_cast<MemberVariables&>(v) = MemberVariables{};

    // The new design-conditions window (created here, its Load runs).
    a.Form3().cmd4.setEnabled(false);

    // The seismic methods start unchosen; the dialog itself is discarded.
    if (auto* f25 = desktop().findForm<Form25>()) {
        f25->opt_K1.setValue(false);
        f25->opt_K2.setValue(false);
        f25->opt_D1.setValue(false);
        desktop().unload<Form25>();
    }

    a.Form3().Move(0, 0);
    a.Form3().Show();
    didu::Form3& f3 = a.Form3();
    // Should the site box refuse the focus, New still resets what follows: a stale file
    // name or enabled overwrite button would let the old design's file be overwritten.
    if (f3.Text1.SetFocus()) {
        f3.Text1.setSelStart(0);
        f3.Text1.setSelLength(utf8::length(f3.Text1.Text()));
    }

    // The short-term allowable steel stress row is shown only in the seismic case.
    a.Form3().Label11.setVisible(false);
    a.Form3().Label12.setVisible(false);
    a.Form3().Text13.setVisible(false);

    a.Form4().Hihyouji_2();
    CommonDialog1.setFileName("");
    markUnchanged();
}

void MDIForm1::Men_FNew_Click() { FileNew(); }
void MDIForm1::Men_FOpn_Click() { FileOpen(); }
void MDIForm1::Men_FOvw_Click() { FileUpdate(); }
void MDIForm1::Men_FImg_Click() { FileImage(); }

// Print image and Print: the report layer's entry points.
void MDIForm1::FileImage() { didu::FileImage(app()); }
void MDIForm1::Men_FPrn_Click() { openPrintRange(app()); }

// Close: asks first; Cancel changes nothing. Windows that do not exist are not created just
// to be discarded again.
void MDIForm1::Men_FCls_Click() {
    App& a = app();
    if (desktop().MsgBox("閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認") ==
        MsgAnswer::Cancel)
        return;
    unloadPrintImages(a);
    auto& v = a.vars();
    v.ActiveInputWindow = 0;
    v.F_Katsudou = 0.0;
    v.ResultsValid = 0;

    if (auto* f4 = desktop().findForm<Form4>()) {
        f4->opt3.setValue(false);
        f4->opt4.setValue(false);
    }
    if (auto* f3 = desktop().findForm<Form3>()) f3->cmd4.setEnabled(false);

    desktop().unload<Form3>();
    desktop().unload<Form4>();
    desktop().unload<Form7>();
    desktop().unload<Form14>();
    desktop().unload<Form19>();

    if (auto* f25 = desktop().findForm<Form25>()) {
        f25->opt_K1.setValue(false);
        f25->opt_K2.setValue(false);
        f25->opt_D1.setValue(false);
        desktop().unload<Form25>();
    }

    // What the dimensions window's Hihyouji_2 does, without creating that window again.
    setSaveAndPrintButtons(false);
    CommonDialog1.setFileName("");
    unchangedLines_.reset();
    // Discarding the active input window brings the next shown one to the front for a
    // moment, and its Activate counts it as the last active one: no input window is left.
    v.ActiveInputWindow = 0;
}

// Exit: Yes ends the program at once, without the main window's own question.
void MDIForm1::Men_FEnd_Click() {
    if (desktop().MsgBox("終了してもよろしいですか？", MsgButtons::YesNo, MsgIcon::None, 2, "確認") == MsgAnswer::Yes)
        desktop().End();
}

// The reference window: the File and reference menus and the toolbar are out of reach until
// it is closed (it gives them back however it closes).
void MDIForm1::Men_S_Click() {
    Men_F.setEnabled(false);
    Men_S.setEnabled(false);
    Toolbar1.setVisible(false);
    app().Form10().Move(0, 0);
    app().Form10().Show();
}

void MDIForm1::Men_FVer_Click() { app().Form13().ShowModal(); }

void MDIForm1::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: FileNew(); break;
        case 2: FileOpen(); break;
        case 3: FileUpdate(); break;
        case 5: FileImage(); break;
        case 6: Men_FPrn_Click(); break;
        default: break;  // 4 is the separator
    }
}

}  // namespace didu
