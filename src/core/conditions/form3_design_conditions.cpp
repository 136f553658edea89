#include "conditions/form3_design_conditions.h"

#include "app/app.h"
#include "conditions/form25_seismic_method.h"
#include "calc/conditions/form3_cmd3_validation.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shell/mdiform1_main_window.h"
#include "ui/option_group.h"
#include "ui/utf8.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"
#include "wall/form4_dimensions.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form3& App::Form3() { return form<didu::Form3>(); }

namespace {

constexpr Color kNavy = rgb(0, 0, 128);
constexpr Color kGreen = rgb(0, 128, 0);
constexpr int kEnter = 13;

const char* const kSoilsBuilding[] = {"岩", "砂利", "砂質土", "シルト", "粘土", "関東ローム", "改良地盤"};
const char* const kSoilsRoad[] = {"岩盤", "礫質土", "砂質土", "粘性土", "関東ローム", "改良地盤"};

const char* const kMethodMissing = "地震時水平荷重の計算方法を選択してください。";

// A label right-aligned in front of its box.
void rightLabel(Label& l, int left, int top, int width) {
    l.setBounds(left, top + 30, width, 240);
    l.setAlignment(TextAlign::Right);
}

void numericBox(TextBox& b, int left, int top) {
    b.setBounds(left, top, 900, 270);
    b.setIMEMode(ImeMode::Off);
}

}  // namespace

Form3::Form3(App& app) : Window(app, FormKind::MdiChild, "Form3") {
    setBounds(0, 0, 13440, 9060);
    Label28.setFont({"ＭＳ ゴシック", 12.0, true});
    Label28.setForeColor(kGreen);
    for (Label* heading : {&lblSite, &lblRoute, &lblCase, &lblMaterials, &lblWeights, &lblBackfill, &lblGround}) {
        heading->setForeColor(kNavy);
    }
    Label16.setForeColor(kBlack);

    // --- left column
    Label28.setBounds(240, 120, 3600, 360);
    lblSite.setBounds(240, 720, 1200, 240);
    Text1.setBounds(1500, 690, 4860, 270);
    Text1.setIMEMode(ImeMode::Hiragana);
    Text1.DblClickStart = 30;
    lblRoute.setBounds(240, 1110, 1200, 240);
    Label42.setBounds(1500, 1110, 3000, 240);
    opt_T.setBounds(1500, 1080, 3300, 270);  // hidden whenever the window is active
    opt_D.setBounds(4860, 1080, 1500, 270);
    Frame2.setBounds(120, 1440, 6360, 420);
    lblCase.setBounds(120, 120, 1200, 240);
    opt3.setBounds(1440, 90, 255, 255);
    cmd1.setBounds(1740, 45, 960, 330);
    opt4.setBounds(2880, 90, 255, 255);
    cmd2.setBounds(3180, 45, 960, 330);
    cmd4.setBounds(1500, 1950, 3000, 360);
    lblMaterials.setBounds(240, 2460, 3000, 240);
    rightLabel(Label56, 240, 2760, 3600);
    numericBox(Text2, 3900, 2760);
    lblFcUnit.setBounds(4860, 2790, 720, 240);
    rightLabel(lblFt, 240, 3090, 3600);
    numericBox(Text3, 3900, 3090);
    lblFtUnit.setBounds(4860, 3120, 720, 240);
    rightLabel(Label12, 240, 3420, 3600);
    numericBox(Text13, 3900, 3420);
    Label11.setBounds(4860, 3450, 720, 240);
    rightLabel(Label54, 240, 3750, 3600);
    numericBox(Text4, 3900, 3750);
    lblFeUnit.setBounds(4860, 3780, 720, 240);
    lblWeights.setBounds(240, 4200, 3000, 240);
    rightLabel(lblGs, 240, 4500, 3600);
    numericBox(Text5, 3900, 4500);
    lblGsUnit.setBounds(4860, 4530, 720, 240);
    rightLabel(lblGc, 240, 4830, 3600);
    numericBox(Text6, 3900, 4830);
    lblGcUnit.setBounds(4860, 4860, 720, 240);

    // --- right column
    lblBackfill.setBounds(6720, 120, 3000, 240);
    rightLabel(lblSoil1, 6960, 450, 900);
    cbo1.setBounds(7920, 450, 2400, 300);
    cbo1.setIMEMode(ImeMode::Hiragana);
    rightLabel(lblBeta, 6960, 840, 3000);
    numericBox(Text7, 10020, 840);
    lblBetaUnit.setBounds(10980, 870, 300, 240);
    rightLabel(lblCh, 6960, 1170, 3000);
    Label16.setBounds(10080, 1200, 840, 240);
    lblChUnit.setBounds(10980, 1200, 720, 240);
    rightLabel(Label50, 6960, 1500, 3000);
    numericBox(Text8, 10020, 1500);
    lblPhiUnit.setBounds(10980, 1530, 300, 240);
    lblDelta.setBounds(6960, 1890, 3600, 240);
    rightLabel(lblDeltaA, 6960, 2220, 3000);
    numericBox(Text10, 10020, 2220);
    lblDeltaAUnit.setBounds(10980, 2250, 300, 240);
    lblSeismic.setBounds(11340, 2250, 720, 240);
    cmd7.setBounds(12060, 2190, 1020, 330);
    lblDeltaNote1.setBounds(7560, 2580, 3600, 240);
    rightLabel(lblDeltaD, 6960, 2880, 3000);
    numericBox(Text12, 10020, 2880);
    lblDeltaDUnit.setBounds(10980, 2910, 300, 240);
    lblDeltaNote2.setBounds(7560, 3240, 1560, 240);
    lblDeltaNote3.setBounds(9240, 3240, 3600, 240);
    lblGround.setBounds(6720, 3660, 3000, 240);
    rightLabel(lblSoil2, 6960, 3960, 900);
    cbo2.setBounds(7920, 3960, 2400, 300);
    cbo2.setIMEMode(ImeMode::Hiragana);
    rightLabel(Label46, 6960, 4350, 3000);
    numericBox(Text11, 10020, 4350);
    lblPhiBUnit.setBounds(10980, 4380, 300, 240);
    Frame3.setBounds(6720, 4740, 6360, 420);
    lblC.setBounds(120, 120, 1200, 240);
    lblCEq.setBounds(1380, 120, 360, 240);
    numericBox(Text14, 1800, 75);
    lblCUnit.setBounds(2760, 120, 720, 240);
    opt7.setBounds(3600, 90, 1200, 255);
    opt8.setBounds(4920, 90, 1080, 255);
    Frame4.setBounds(6720, 5220, 6360, 420);
    lblMu.setBounds(120, 120, 1860, 240);
    numericBox(Text9, 1980, 75);
    opt5.setBounds(3000, 90, 1200, 255);
    opt6.setBounds(4320, 90, 1080, 255);
    Frame1.setBounds(6720, 5700, 6360, 420);
    lblKa.setBounds(120, 120, 1320, 240);
    lblKaEq.setBounds(1440, 120, 480, 240);
    numericBox(Text15, 1980, 75);
    opt1.setBounds(3000, 90, 255, 255);
    cmd5.setBounds(3300, 45, 1020, 330);
    opt2.setBounds(4440, 90, 255, 255);
    cmd6.setBounds(4740, 45, 1020, 330);
    cmd3.setBounds(11160, 6360, 1800, 420);

    // Initial states.
    opt3.setValue(true);
    opt8.setValue(true);
    cmd4.setEnabled(false);
    Text14.setText("0");
    Text14.setBorderStyle(0);
    Text9.setBorderStyle(0);
    Text15.setBorderStyle(0);
    for (auto* b : {&opt3, &opt4, &opt1, &opt2}) b->setTabStop(false);

    // Handlers.
    opt_T.onClick = [this] { opt_T_Click(); };
    opt_D.onClick = [this] { opt_D_Click(); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    cmd3.onClick = [this] { cmd3_Click(); };
    cmd4.onClick = [this] { cmd4_Click(); };
    cmd5.onClick = [this] { cmd5_Click(); };
    cmd6.onClick = [this] { cmd6_Click(); };
    cmd7.onClick = [this] { cmd7_Click(); };
    opt5.onClick = [this] { opt5_Click(); };
    opt6.onClick = [this] { opt6_Click(); };
    opt7.onClick = [this] { opt7_Click(); };
    opt8.onClick = [this] { opt8_Click(); };
    cbo1.onClick = [this] { cbo1_Click(); };
    cbo2.onClick = [this] { cbo2_Click(); };
    cbo1.onKeyPress = [this](int& k) { cbo1_KeyPress(k); };
    cbo2.onKeyPress = [this](int& k) { cbo2_KeyPress(k); };
    Text7.onLostFocus = [this] { Text7_LostFocus(); };
    for (TextBox* box : {&Text1, &Text2, &Text3, &Text13, &Text4, &Text5, &Text6, &Text7, &Text8, &Text10,
                         &Text12, &Text14, &Text11, &Text9, &Text15}) {
        box->onClick = [this, box] { boxClick(*box); };
        box->onKeyPress = [this, box](int& k) { boxKey(*box, k); };
        // An edit without a key press (Delete, paste, cut, drop, input-method commit) is
        // handled as a key that is not Enter.
        box->onUserEdited = [this, box] {
            int key = 0;
            boxKey(*box, key);
        };
    }
    drawFigure();
}

// The static figure: the wall with its vertical virtual back face, the backfill slope and
// the earth pressures.
void Form3::drawFigure() {
    DrawingSurface& s = surface();
    s.Font = FontInfo{"ＭＳ ゴシック", 9.0, false};
    s.ForeColor = kBlack;
    auto text = [&](int x, int y, const char* t) {
        s.CurrentX = x;
        s.CurrentY = y;
        s.Print(t);
    };
    // Foundation ground and the wall.
    s.Line(480, 8160, 6240, 8160);
    s.Line(1320, 5700, 1320, 7800);  // stem front
    s.Line(1320, 5700, 1680, 5700);  // stem top
    s.Line(1680, 5700, 1920, 7680);  // stem back face
    s.Line(960, 7800, 1320, 7800);   // toe top
    s.Line(960, 7800, 960, 8160);    // toe end
    s.Line(1920, 7680, 3600, 7800);  // heel top
    s.Line(3600, 7800, 3600, 8160);  // heel end
    // Backfill surface rising at β from the wall top; β beyond the end of the horizontal.
    s.Line(1680, 5700, 5640, 5160);
    s.Line(1680, 5700, 3000, 5700);
    text(3060, 5520, "β");
    text(4320, 5760, "背面土");
    // Vertical virtual back face through the heel end.
    s.DrawStyle = LineStyle::Dash;
    s.Line(3600, 5460, 3600, 7800);
    s.DrawStyle = LineStyle::Solid;
    text(3700, 5100, "仮想背面");
    // Earth-pressure triangle on the virtual back face; the resultants of the surcharge
    // (ΔPA, at h/2) and of the soil (PA, at h/3), each inclined by δ.
    s.Line(3600, 5460, 4800, 8160);
    s.Line(4800, 8160, 3600, 8160);
    text(4440, 6000, "ΔPA");
    auto arrow = [&](int y) {
        s.Line(4560, y - 180, 3660, y);
        s.Line(3660, y, 3840, y - 120);
        s.Line(3660, y, 3840, y + 60);
    };
    arrow(7260);  // PA
    text(3780, 6900, "δ");
    text(4620, 7020, "PA");
    arrow(6810);  // ΔPA
    text(3780, 6450, "δ");
    // Heights.
    s.Line(5640, 5460, 5640, 8160);
    s.Line(5520, 5460, 5760, 5460);
    s.Line(5520, 8160, 5760, 8160);
    text(5820, 6660, "h");
    s.Line(5400, 6810, 5640, 6810);
    text(5040, 6600, "h/2");
    s.Line(5400, 7260, 5640, 7260);
    text(5040, 7320, "h/3");
    text(600, 8280, "基礎地盤");
}

// --- state read by the calculations

Route Form3::route() const { return chosenOption(Route::None, {{opt_T, Route::Building}, {opt_D, Route::Road}}); }

LoadCase Form3::loadCase() const {
    return chosenOption(LoadCase::None, {{opt3, LoadCase::Normal}, {opt4, LoadCase::Seismic}});
}

namespace {

SeismicMethod methodOf(App& app) { return app.Form25().method(); }

}  // namespace

ConditionsInput Form3::inputs() const {
    ConditionsInput in;
    in.route = route();
    in.loadCase = loadCase();
    in.Text1 = Text1.Text();
    in.Text2 = Text2.Text();
    in.Text3 = Text3.Text();
    in.Text13 = Text13.Text();
    in.Text4 = Text4.Text();
    in.Text5 = Text5.Text();
    in.Text6 = Text6.Text();
    in.cbo1 = cbo1.Text();
    in.cbo2 = cbo2.Text();
    in.Text7 = Text7.Text();
    in.Label16 = Label16.Caption();
    in.Text14 = Text14.Text();
    in.Text8 = Text8.Text();
    in.Text11 = Text11.Text();
    in.Text9 = Text9.Text();
    in.Text10 = Text10.Text();
    in.Text12 = Text12.Text();
    in.Text15 = Text15.Text();
    return in;
}

std::optional<Fault> Form3::HENSUU() { return didu::HENSUU(app().vars(), inputs()); }

std::optional<Fault> Form3::KEISAN() {
    const SeismicMethod m = methodOf(app());
    return didu::KEISAN(app().vars(), inputs(), m);
}

void Form3::jDERUTA() { didu::jDERUTA(app().vars()); }

std::optional<Fault> Form3::Masatu() { return didu::Masatu(app().vars(), Text11.Text(), route()); }

// --- common steps

void Form3::fullInvalidation() {
    App& a = app();
    a.Form4().Hihyouji_1();
    a.Form4().Hihyouji_2();
    a.Form7().Hihyouji_3();
    a.invalidationStep("Form4.Hide");
    a.Form4().Hide();
    a.invalidationStep("Form7.Hide");
    a.Form7().Hide();
}

void Form3::sectionInvalidation() {
    App& a = app();
    a.Form7().Hihyouji_3();
    a.invalidationStep("Form7.Hide");
    a.Form7().Hide();
}

// KA reset: a computed KA is emptied; the computed choice goes in every case.
void Form3::kaReset() {
    if (!opt1.Value()) Text15.setText("");
    opt2.setValue(false);
}

// μ reset: a μ computed as tan φB is emptied and the choice goes.
void Form3::muReset() {
    if (!opt6.Value()) return;
    Text9.setText("");
    opt6.setValue(false);
}

// δ reset: a seismic δ computed by "計算する" is emptied and counts as typed again.
void Form3::deltaReset() {
    DesignVariables& v = app().vars();
    if (v.Delta_CalcFlag != 1) return;
    Text10.setText("");
    v.Delta_CalcFlag = 0;
}

void Form3::errorBox(const std::string& message) {
    desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
}

void Form3::selectAllIn(TextBox& box) {
    if (!box.SetFocus()) return;
    box.selectAll();
}

// --- window events

void Form3::Form_Load() {
    app().vars().ActiveInputWindow = 1;
    cbo1.AddItems(kSoilsBuilding);
    cbo2.AddItems(kSoilsBuilding);
}

void Form3::Form_QueryUnload(int& Cancel, UnloadMode mode) {
    if (mode != UnloadMode::CloseBox) return;
    // Close unloads this window itself when the user agrees.
    Cancel = 1;
    app().MDIForm1().Men_FCls_Click();
}

void Form3::Form_Activate() {
    opt_T.setValue(true);
    opt_D.setValue(false);
    opt_T.setVisible(false);
    opt_D.setVisible(false);
    App& a = app();
    a.vars().ActiveInputWindow = 1;
    a.Form4().Hide();
    a.Form7().Hide();
}

void Form3::opt_T_Click() { routeChange(true); }
void Form3::opt_D_Click() { routeChange(false); }

void Form3::routeChange(bool building) {
    for (ComboBox* list : {&cbo1, &cbo2}) {
        list->Clear();
        if (building) list->AddItems(kSoilsBuilding);
        else list->AddItems(kSoilsRoad);
    }
    Label56.setCaption(building ? "コンクリートの設計基準強度：Fc=" : "コンクリートの設計基準強度：σck=");
    Label54.setCaption(building ? "地盤の許容応力度（長期）：fe=" : "地盤の許容支持力度（長期）：qa=");
    Label46.setCaption(building ? "内部摩擦角：φ=" : "せん断抵抗角：φ=");
    Label50.setCaption(building ? "内部摩擦角：φ=" : "せん断抵抗角：φ=");
    fullInvalidation();
    selectAllIn(Text2);
}

// 常時: the normal case; empties KA, the stability δ and the short-term ft.
void Form3::cmd1_Click() {
    App& a = app();
    opt3.setValue(true);
    cmd5.setEnabled(true);
    opt1.setEnabled(true);
    Text15.setText("");
    opt1.setValue(false);
    opt2.setValue(false);
    a.Form7().opt1.setValue(false);
    a.Form7().opt2.setValue(false);
    Label11.setVisible(false);
    Label12.setVisible(false);
    Text13.setVisible(false);
    Text13.setText("");
    a.vars().Ft_E = 0.0;
    cmd7.setEnabled(false);
    Text10.setText("");
    fullInvalidation();
    a.vars().Kh = 0.0;
    a.vars().Kv = 0.0;
    cmd4.setEnabled(false);
    cmd5.setEnabled(true);
    opt1.setEnabled(true);
    a.vars().Delta_CalcFlag = 0;
    // The seismic check methods go with the seismic case (New and Close keep them).
    desktop().unload<didu::Form21>();
    desktop().unload<didu::Form25>();
}

// 地震時: the seismic case; the short-term ft row comes back with its text.
void Form3::cmd2_Click() {
    App& a = app();
    opt4.setValue(true);
    Text15.setText("");
    opt1.setValue(false);
    opt2.setValue(false);
    a.Form7().opt1.setValue(false);
    a.Form7().opt2.setValue(false);
    Label11.setVisible(true);
    Label12.setVisible(true);
    Text13.setVisible(true);
    cmd7.setEnabled(true);
    Text10.setText("");
    fullInvalidation();
    cmd4.setEnabled(true);
    a.vars().Delta_CalcFlag = 0;
    desktop().unload<didu::Form14>();
}

void Form3::cmd4_Click() {
    didu::Form25& f = app().Form25();
    if (opt_T.Value()) {
        f.frm1.setVisible(false);
        f.Label7.setCaption("設計水平震度  Kh=");
    } else if (opt_D.Value()) {
        f.frm1.setVisible(true);
        f.Label7.setCaption("設計水平震度標準値 Kho=");
    }
    f.showDialog();
}

// 直接入力 of KA.
void Form3::cmd5_Click() {
    if (!Text15.SetFocus()) return;
    Text15.selectAll();
    Text15.setBorderStyle(1);
    opt1.setValue(true);
    app().Form4().Hihyouji_1();
    app().Form7().Hihyouji_3();
}

// 計算する of KA.
void Form3::cmd6_Click() {
    if (Text7.Text().empty()) {
        errorBox("地平面と水平面とのなす角度を入力してください。");
        (void)caretAtStart(Text7);
        return;
    }
    if (Text8.Text().empty()) {
        errorBox(opt_D.Value() && !opt_T.Value() ? "せん断抵抗角を入力してください。" : "内部摩擦角を入力してください。");
        (void)caretAtStart(Text8);
        return;
    }
    if (Text10.Text().empty()) {
        errorBox("壁背面と土との間の壁面摩擦角を入力してください。");
        (void)caretAtStart(Text10);
        return;
    }
    if (opt4.Value() && methodOf(app()) == SeismicMethod::None) {
        errorBox(kMethodMissing);
        app().Form25().showDialog();
        return;
    }
    // Computed first: a coefficient that cannot be computed changes nothing.
    if (auto fault = KEISAN()) {
        errorBox(fault->message);
        return;
    }
    App& a = app();
    opt2.setValue(true);
    a.Form4().Hihyouji_2();
    Text15.setBorderStyle(0);
    Text15.setText(Format(a.vars().KA, "0.00#"));
    a.Form4().Hihyouji_1();
    a.Form7().Hihyouji_3();
    if (!cmd3.SetFocus()) return;
}

std::optional<std::string> Form3::computedDeltaText() {
    if (!opt4.Value() || methodOf(app()) == SeismicMethod::None) return std::nullopt;
    DesignVariables& v = app().vars();
    const ConditionsVariables saved = v;
    std::optional<std::string> text;
    if (!HENSUU() && !thetaK(v)) {
        if (toSingle(v.Beta + v.Theta_k) < v.Phi.f()) jDERUTA();
        else v.Delta_Antei = v.Phi;
        text = Format(v.Delta_Antei, "0.00");
    }
    static_cast<ConditionsVariables&>(v) = saved;
    return text;
}

// 計算する of the seismic δ on the virtual back face.
void Form3::cmd7_Click() {
    App& a = app();
    if (methodOf(a) == SeismicMethod::None) {
        errorBox(kMethodMissing);
        a.Form25().showDialog();
        return;
    }
    DesignVariables& v = a.vars();
    const ConditionsVariables saved = v;
    auto fail = [&](const std::string& message) {
        static_cast<ConditionsVariables&>(v) = saved;
        errorBox(message);
    };
    if (auto f = HENSUU()) return fail(f->message);
    if (auto f = thetaK(v)) return fail(f->message);
    if (toSingle(v.Beta + v.Theta_k) < v.Phi.f()) {
        jDERUTA();
    } else {
        v.Delta_Antei = v.Phi;
    }
    // A δ that changes is an edit of the box: the KA computed from the old δ goes and so do
    // the results; the same δ again changes nothing.
    const std::string delta = Format(v.Delta_Antei, "0.00");
    if (delta != Text10.Text()) {
        Text10.setText(delta);
        kaReset();
        fullInvalidation();
    }
    v.Delta_CalcFlag = 1;
}

// 直接入力 of μ.
void Form3::opt5_Click() {
    if (!Text9.SetFocus()) return;
    Text9.selectAll();
    Text9.setBorderStyle(1);
    app().Form4().Hihyouji_1();
    app().Form7().Hihyouji_3();
}

// A refused "tanφ" leaves μ as it was: a μ in the box is a typed one, so "直接入力" is
// chosen again, quietly (nothing of μ changed); an empty box leaves neither chosen.
void Form3::withdrawTanPhi() {
    opt6.setValue(false);
    if (Text9.Text().empty()) return;
    auto handler = std::move(opt5.onClick);
    opt5.onClick = nullptr;
    opt5.setValue(true);
    opt5.onClick = std::move(handler);
}

// tanφ: μ = tan φB.
void Form3::opt6_Click() {
    const char* phiMessage = opt_D.Value() && !opt_T.Value() ? "せん断抵抗角を入力してください。" : "内部摩擦角を入力してください。";
    if (Text11.Text().empty()) {
        errorBox(phiMessage);
        withdrawTanPhi();
        (void)caretAtStart(Text11);
        return;
    }
    // Computed before the box changes: a φB whose tangent has no value changes nothing.
    DesignVariables& v = app().vars();
    const Single phiB = v.Phi_B, mu = v.Mu;
    if (auto fault = Masatu()) {
        v.Phi_B = phiB;
        v.Mu = mu;
        errorBox(fault->message);
        withdrawTanPhi();
        (void)caretAtStart(Text11);
        return;
    }
    Text9.setBorderStyle(0);
    Text9.setText("");
    Text9.setText(Format(v.Mu, "0.00#"));
    (void)cmd1.SetFocus();  // the new μ is withdrawn from the results also when the focus stays
    app().Form4().Hihyouji_1();
    app().Form4().Hihyouji_2();
    app().Form7().Hihyouji_3();
}

// 考慮する: the cohesion box opens for typing and keeps its text.
void Form3::opt7_Click() {
    Text14.setBorderStyle(1);
    if (Text14.SetFocus()) Text14.selectAll();
    app().Form4().Hihyouji_1();
    app().Form7().Hihyouji_3();
}

// しない: the cohesion is 0.
void Form3::opt8_Click() {
    Text14.setBorderStyle(0);
    Text14.setText("0");
    app().Form4().Hihyouji_1();
    app().Form7().Hihyouji_3();
}

void Form3::cbo1_Click() { app().Form4().Hihyouji_1(); }
void Form3::cbo2_Click() { app().Form4().Hihyouji_1(); }

void Form3::cbo1_KeyPress(int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    selectAllIn(Text7);
    app().Form4().Hihyouji_1();
    app().Form7().Hihyouji_3();
}

void Form3::cbo2_KeyPress(int& KeyAscii) {
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    selectAllIn(Text14);
    app().Form4().Hihyouji_1();
    app().Form7().Hihyouji_3();
}

// Leaving the β box: a β other than 0 empties KA and closes the typed KA.
void Form3::Text7_LostFocus() {
    DesignVariables& v = app().vars();
    const bool fits = !store(v.Beta, Val(Text7.Text()), "Beta");
    if (!fits || v.Beta != 0) {
        opt1.setValue(false);
        Text15.setText("");
        cmd5.setEnabled(false);
        opt1.setEnabled(false);
    } else {
        cmd5.setEnabled(true);
        opt1.setEnabled(true);
    }
}

// --- the input boxes: click and key handling

void Form3::boxClick(TextBox& box) {
    if (&box == &Text1) return;
    if (&box == &Text12) return sectionInvalidation();
    if (&box == &Text7 || &box == &Text8) {
        kaReset();
        deltaReset();
    } else if (&box == &Text10) {
        kaReset();
        fullInvalidation();
        app().vars().Delta_CalcFlag = 0;
        return;
    } else if (&box == &Text14) {
        Text14.setBorderStyle(1);
    } else if (&box == &Text11) {
        muReset();
    } else if (&box == &Text9) {
        Text9.setBorderStyle(1);
        opt5.setValue(true);
        Text9.selectAll();
        kaReset();
    } else if (&box == &Text15) {
        Text15.setBorderStyle(1);
        opt1.setValue(true);
        Text15.selectAll();
    }
    fullInvalidation();
}

void Form3::boxKey(TextBox& box, int& KeyAscii) {
    const bool enter = KeyAscii == kEnter;
    // Every key may change the text (characters, Backspace, paste, cut, undo, an edit that
    // raised no key press) except Enter and copy.
    const bool edit = !enter && KeyAscii != 3;
    if (enter) KeyAscii = 0;
    if (&box == &Text1) return;  // Enter is swallowed; the focus stays

    if (&box == &Text10 && edit) app().vars().Delta_CalcFlag = 0;  // a typed δ is no longer computed

    if (enter) {
        // The Enter chain; a focus that cannot move ends the handling.
        auto to = [&](TextBox& next) {
            if (!next.SetFocus()) return false;
            next.selectAll();
            return true;
        };
        bool moved = true;
        if (&box == &Text2) moved = to(Text3);
        else if (&box == &Text3) moved = Text13.Visible() ? to(Text13) : to(Text4);
        else if (&box == &Text13) moved = to(Text4);
        else if (&box == &Text4) moved = to(Text5);
        else if (&box == &Text5) moved = to(Text6);
        else if (&box == &Text6) moved = cbo1.SetFocus();
        else if (&box == &Text7) moved = to(Text8);
        else if (&box == &Text8) moved = to(Text10);
        else if (&box == &Text10) {
            moved = to(Text12);
            if (moved) kaReset();
        } else if (&box == &Text12) moved = cbo2.SetFocus();
        else if (&box == &Text14) moved = to(Text11);
        else if (&box == &Text11) {
            if (opt5.Value()) {
                moved = to(Text9);
                if (moved) Text9.setBorderStyle(1);
            } else {
                moved = opt5.SetFocus();
            }
        } else if (&box == &Text9) {
            if (opt1.Value()) {
                moved = to(Text15);
                if (moved) Text15.setBorderStyle(1);
            } else {
                moved = cmd1.SetFocus();
            }
        } else if (&box == &Text15) moved = cmd3.SetFocus();
        if (!moved) return;
    }

    if (&box == &Text12) return sectionInvalidation();
    if (&box == &Text7 || &box == &Text8) kaReset();
    if (edit) {
        // An edit: what was computed from this box goes (a KA from β, φ or δ; the seismic
        // δ from β or φ; μ from φB).
        if (&box == &Text7 || &box == &Text8) deltaReset();
        if (&box == &Text10) kaReset();
        if (&box == &Text11) muReset();
        // A value typed over a computed one is typed, as a click into the box makes it; the
        // caret stays where the user is typing.
        if ((&box == &Text9 && !opt5.Value()) || (&box == &Text15 && !opt1.Value())) {
            const int selStart = box.SelStart(), selLength = box.SelLength();
            box.setBorderStyle(1);
            if (&box == &Text9) opt5.setValue(true);
            else opt1.setValue(true);
            box.setSelStart(selStart);
            box.setSelLength(selLength);
        }
    }
    fullInvalidation();
}

// --- 寸法の入力 >: the checks, then the dimensions window

// Conditions without a physical meaning, after the checks for missing inputs: angles of
// friction from 0 up to 90 (not included), β strictly between -90 and 90, strengths, bearing
// capacity and unit weights above 0, the cohesion and μ and KA not negative. Each refusal
// names its box. The values are those HENSUU has just stored.
std::optional<std::pair<TextBox*, std::string>> Form3::limitRefusal() {
    const DesignVariables& v = app().vars();
    const bool road = opt_D.Value() && !opt_T.Value();
    const std::string phiName = road ? "せん断抵抗角" : "内部摩擦角";
    auto positive = [](Single x) { return x > 0.0f; };
    auto angle = [](Single x) { return x >= 0.0f && x < 90.0f; };
    auto notNegative = [](Single x) { return x >= 0.0f; };
    const std::string above0 = "は0より大きい値を入力してください。";
    const std::string angleRange = "は0以上90未満の値を入力してください。";
    const std::string atLeast0 = "は0以上の値を入力してください。";
    const std::string atMost = "は1000000以下の値を入力してください。";
    constexpr double kLargest = 1e6;
    struct Limit {
        bool holds;
        TextBox* box;
        std::string message;
    };
    const Limit limits[] = {
        {positive(v.Fc), &Text2, "コンクリートの設計基準強度" + above0},
        {positive(v.Ft_J), &Text3, "鉄筋の許容引張応力度" + above0},
        {positive(v.Fe_J), &Text4, "許容地耐力度" + above0},
        {positive(v.Gamma_s), &Text5, "土の単位体積重量" + above0},
        {positive(v.Gamma_c), &Text6, "鉄筋コンクリートの単位体積重量" + above0},
        {v.Beta > -90.0f && v.Beta < 90.0f, &Text7, "地平面と水平面とのなす角度は-90より大きく90より小さい値を入力してください。"},
        {angle(v.Phi), &Text8, phiName + angleRange},
        {angle(v.Delta_Antei), &Text10, "壁背面と土との間の壁面摩擦角" + angleRange},
        {angle(v.Delta_Danmen), &Text12, "壁背面と土との間の壁面摩擦角" + angleRange},
        {notNegative(v.C), &Text14, "土の粘着力" + atLeast0},
        {angle(v.Phi_B), &Text11, phiName + angleRange},
        {notNegative(v.Mu), &Text9, "底面の摩擦係数" + atLeast0},
        {notNegative(v.KA), &Text15, "主働土圧係数" + atLeast0},
        {!opt4.Value() || positive(v.Ft_E), &Text13, "短期の鉄筋の許容引張応力度" + above0},
        // No real wall comes near 1000000 in any of these units: a larger value would only
        // give numbers too long to read.
        {v.Fc <= kLargest, &Text2, "コンクリートの設計基準強度" + atMost},
        {v.Ft_J <= kLargest, &Text3, "鉄筋の許容引張応力度" + atMost},
        {v.Fe_J <= kLargest, &Text4, "許容地耐力度" + atMost},
        {v.Gamma_s <= kLargest, &Text5, "土の単位体積重量" + atMost},
        {v.Gamma_c <= kLargest, &Text6, "鉄筋コンクリートの単位体積重量" + atMost},
        {v.C <= kLargest, &Text14, "土の粘着力" + atMost},
        {v.Mu <= kLargest, &Text9, "底面の摩擦係数" + atMost},
        {v.KA <= kLargest, &Text15, "主働土圧係数" + atMost},
        {!opt4.Value() || v.Ft_E <= kLargest, &Text13, "短期の鉄筋の許容引張応力度" + atMost},
    };
    for (const Limit& l : limits)
        if (!l.holds) return std::make_pair(l.box, l.message);
    return std::nullopt;
}


std::optional<InputRefusal> Form3::inputRefusal(CheckScope scope) {
    App& a = app();
    ValidationInput vin;
    vin.rangeFault = HENSUU();
    vin.texts = inputs();
    vin.opt5 = opt5.Value();
    vin.method = loadCase() == LoadCase::Seismic ? methodOf(a) : SeismicMethod::None;
    vin.Fc = a.vars().Fc;
    vin.valuesOnly = scope == CheckScope::File;
    if (auto r = validateConditions(vin)) {
        InputRefusal out{r->message};
        switch (r->action) {
            case RefusalAction::CaretAtStart:
                out.box = dynamic_cast<TextBox*>(control(r->control));
                break;
            case RefusalAction::Focus:
                out.then = [this, name = r->control] {
                    if (Control* c = control(name)) (void)c->SetFocus();
                };
                break;
            case RefusalAction::KaTyped:
                out.then = [this] {
                    Text15.setBorderStyle(1);
                    opt1.setValue(true);
                    selectAllIn(Text15);
                };
                break;
            case RefusalAction::ShowForm25:
                out.then = [this] { app().Form25().showDialog(); };
                break;
        }
        return out;
    }
    if (auto limit = limitRefusal()) return InputRefusal{limit->second, limit->first};
    return std::nullopt;
}

void Form3::cmd3_Click() {
    App& a = app();
    if (auto r = inputRefusal(CheckScope::Window)) {
        errorBox(r->message);
        if (r->box) (void)caretAtStart(*r->box);
        if (r->then) r->then();
        return;
    }

    // Hand-over to the dimensions window. The steps after the focus run also when the focus
    // cannot move into the chapter-number box.
    didu::Form4& f4 = a.Form4();
    f4.Move(0, 0);
    f4.Show();
    f4.surface().Cls();
    if (f4.Text1.SetFocus()) f4.Text1.selectAll();
    if (opt1.Value()) {
        f4.chk1.setEnabled(true);
    } else if (opt2.Value()) {
        f4.chk1.setValue(0);
        f4.chk1.setEnabled(false);
    }
    if (f4.opt5.Value()) f4.cmd5.setVisible(false);
    if (a.vars().B0 == 0) {  // the toe length of the last wall calculation
        f4.Frame2.setVisible(false);
        f4.opt3.setValue(false);
        f4.opt4.setValue(false);
    }
}

}  // namespace didu
