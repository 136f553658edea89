#include "wall/form4_dimensions.h"

#include <cmath>

#include "app/app.h"
#include "conditions/form10_reference.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form19_shear_key.h"

namespace didu {

namespace {

constexpr Color kGreen = rgb(0, 128, 0);
constexpr Color kDarkGreen = rgb(0, 64, 0);
constexpr Color kNavy = rgb(0, 0, 128);
constexpr Color kLightYellow = rgb(255, 255, 192);
constexpr Color kCyan = rgb(0, 255, 255);
constexpr Color kTeal = rgb(0, 192, 192);

// A dimension box with its unit label right of it.
void dimensionBox(TextBox& box, Label& unit, int left, int top, Color colour = kDefaultColor, Color unitColour = kDefaultColor) {
    box.setBounds(left, top, 555, 270);
    box.setIMEMode(ImeMode::Off);
    box.setBackColor(colour);
    unit.setBounds(left + 555, top, 375, 270);
    unit.setBackColor(unitColour);
}

void line(ControlBlock<LineControl>& s, Form& f, int n, int x1, int y1, int x2, int y2, int width = 1,
          LineStyle style = LineStyle::Solid, Color colour = kBlack) {
    LineControl& l = s.add(f, numberedName("Sketch", n), x1, y1, x2, y2);
    l.setBorderWidth(width);
    l.setBorderStyle(style);
    l.setBorderColor(colour);
}

}  // namespace

// The fixed sketch of the cross-section with its dimension lines and the frame of the result
// panel; nothing in it depends on the input.
ControlBlock<LineControl> Form4::makeSketch() {
    ControlBlock<LineControl> s;
    int n = 0;
    auto thick = [&](int x1, int y1, int x2, int y2) { line(s, *this, ++n, x1, y1, x2, y2, 2); };
    auto thin = [&](int x1, int y1, int x2, int y2) { line(s, *this, ++n, x1, y1, x2, y2); };
    auto dashDotDot = [&](int x1, int y1, int x2, int y2) {
        line(s, *this, ++n, x1, y1, x2, y2, 1, LineStyle::DashDotDot);
    };
    // The wall outline and the front ground.
    thick(3840, 2400, 4200, 2400);  // stem top
    thick(3840, 2400, 3720, 4320);  // stem front face
    thick(4200, 2400, 4320, 4020);  // stem back face
    thick(4320, 4020, 4620, 4320);  // haunch
    thick(4620, 4320, 5760, 4560);  // heel top
    thick(5760, 4560, 5760, 4920);  // heel end
    thick(2340, 4920, 5760, 4920);  // base bottom
    thick(2340, 4560, 2340, 4920);  // toe end
    thick(2340, 4560, 3720, 4320);  // toe top
    thick(480, 4080, 3720, 4080);   // front ground
    // Heights: projection, back fill, embedment (Text5, Text3, Text4).
    thin(1080, 2400, 1080, 4920);
    thin(1080, 2400, 2580, 2400);
    thin(1080, 2580, 2580, 2580);
    thin(1080, 4920, 2220, 4920);
    // Stem top and front batter (Text14, Text10).
    thin(3720, 1860, 4200, 1860);
    thin(3720, 1740, 3720, 2940);
    thin(3840, 1740, 3840, 2280);
    thin(4200, 1740, 4200, 2280);
    // Toe, stem bottom, heel (Text13, Text11, Text12).
    thin(2340, 5460, 5760, 5460);
    thin(2340, 5040, 2340, 5580);
    thin(3720, 4440, 3720, 5460);
    thin(4320, 4440, 4320, 5460);
    thin(5760, 5040, 5760, 6180);
    // Base slab thickness at the stem (Text6), arrowheads at both ends.
    thin(4020, 4320, 4020, 4920);
    thin(4020, 4320, 3960, 4380);
    thin(4020, 4320, 4080, 4380);
    thin(4020, 4920, 3960, 4860);
    thin(4020, 4920, 4080, 4860);
    thin(3840, 4320, 4200, 4320);
    // Heel end thickness (Text7).
    thin(6180, 4560, 6180, 4920);
    thin(5880, 4560, 6180, 4560);
    thin(5880, 4920, 6180, 4920);
    // Toe end thickness (Text9).
    thin(1920, 4560, 1920, 4920);
    thin(1920, 4560, 2220, 4560);
    // Haunch width (Text16) and height (Text17).
    thin(4320, 3660, 4620, 3660);
    thin(4320, 3600, 4320, 3960);
    thin(4620, 3600, 4620, 3960);
    thin(4980, 4020, 4980, 4320);
    thin(4680, 4020, 5040, 4020);
    thin(4680, 4320, 5040, 4320);
    // The base width B.
    thin(2340, 6180, 5760, 6180);
    thin(2340, 5580, 2340, 6180);
    // The resultant's position: B/2, e, d.
    thin(2340, 5820, 5760, 5820);
    thin(4020, 5520, 4020, 5820);
    thin(4500, 5520, 4500, 5820);
    thin(4020, 5040, 4020, 5160);
    thin(4500, 5040, 4500, 5400);
    // The front surcharge band.
    thin(2160, 3840, 3720, 3840);
    for (int k = 0; k <= 12; ++k) thin(2160 + 120 * k, 3840, 2160 + 120 * k, 4080);
    thin(3720, 3840, 3720, 4080);
    // The toe end up to the ground, the line of action of the resultant and its leader.
    dashDotDot(2340, 4560, 2340, 4080);
    dashDotDot(4440, 5100, 5160, 2760);
    thin(4980, 3360, 5640, 3120);
    thin(5040, 3480, 5055, 3480);
    thin(3720, 4440, 3735, 4440);
    // The result panel and the heading rule.
    thick(7860, 540, 7860, 6360);
    thick(7860, 6360, 10920, 6360);
    thick(10920, 540, 7860, 540);
    thin(7860, 960, 10920, 960);
    thin(7860, 4260, 10920, 4260);
    line(s, *this, ++n, 7860, 2040, 10920, 2040, 1, LineStyle::Solid, kTeal);
    line(s, *this, ++n, 7860, 3000, 10920, 3000, 1, LineStyle::Solid, kTeal);
    thin(0, 540, 7860, 540);
    thin(7860, 6360, 7860, 6960);
    return s;
}

ControlBlock<LineControl> Form4::makeBand() {
    ControlBlock<LineControl> b;
    for (int i = 1; i <= 16; ++i) b.add(*this, numberedName("Band", i), 0, 0, 0, 0).setVisible(false);
    b[0]->setBorderWidth(2);
    return b;
}

// The typed accessor of the program object (declared in app/app.h).
didu::Form4& App::Form4() { return form<didu::Form4>(); }

Form4::Form4(App& app) : Window(app, FormKind::MdiChild, "Form4") {
    setCaption("-");
    setBounds(0, 0, 11160, 7485);  // client area 10920 x 6945
    layout();
    wireBoxes();

    // Initial states: the key option "無し" chosen (before its handler is set: creating the
    // window invalidates nothing), the fence group hidden.
    opt5.setValue(true);
    for (Control* c : std::initializer_list<Control*>{&Text15, &Label53, &Line36, &Line42, &Line46, &Line51, &Line52, &Label54})
        c->setVisible(false);

    chk_F.onClick = [this] { chk_F_Click(); };
    chk1.onClick = [this] { chk1_Click(); };
    opt1.onClick = [this] { opt1_Click(); };
    opt2.onClick = [this] { opt2_Click(); };
    opt3.onClick = [this] { opt3_Click(); };
    opt4.onClick = [this] { opt4_Click(); };
    opt5.onClick = [this] { opt5_Click(); };
    opt6.onClick = [this] { opt6_Click(); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    cmd3.onClick = [this] { cmd3_Click(); };
    cmd4.onClick = [this] { cmd4_Click(); };
    cmd5.onClick = [this] { cmd5_Click(); };
    cmd6.onClick = [this] { cmd6_Click(); };
    Label49.setVisible(false);
}

void Form4::layout() {
    // Heading.
    Label1.setBounds(300, 120, 240, 270);
    Label1.setForeColor(kGreen);
    Text1.setBounds(540, 120, 375, 270);
    Text1.setIMEMode(ImeMode::FullAlpha);
    Label2.setBounds(1020, 150, 2400, 240);
    Label2.setForeColor(kGreen);
    Label3.setBounds(300, 720, 4200, 270);
    Label3.setFont({"ＭＳ ゴシック", 12.0, true});
    Label4.setBounds(300, 1140, 1080, 240);
    Text2.setBounds(1380, 1080, 675, 270);
    Text2.setIMEMode(ImeMode::FullAlpha);
    Label18.setBounds(2340, 1140, 4560, 240);
    Label18.setForeColor(kNavy);

    // Dimension boxes.
    dimensionBox(Text3, Label5, 360, 3120);
    dimensionBox(Text4, Label6, 360, 4320);
    dimensionBox(Text5, Label7, 360, 2340);
    dimensionBox(Text10, Label12, 3900, 1560);
    dimensionBox(Text14, Label9, 3000, 1560);
    dimensionBox(Text11, Label13, 3750, 5160);
    dimensionBox(Text12, Label14, 4740, 5160, kLightYellow, kLightYellow);
    dimensionBox(Text6, Label16, 4080, 4560);
    dimensionBox(Text7, Label8, 6240, 4620, kLightYellow, kLightYellow);
    dimensionBox(Text13, Label15, 2640, 5160, kCyan, kCyan);
    dimensionBox(Text9, Label11, 1200, 4620, kCyan, kCyan);
    dimensionBox(Text16, Label55, 4320, 3360, kDefaultColor, kWhite);
    dimensionBox(Text17, Label56, 5040, 4080, kWhite, kWhite);
    dimensionBox(Text18, Label21, 5880, 2220);
    Label21.setBounds(6435, 2250, 600, 240);
    Label20.setBounds(5880, 1950, 900, 240);
    dimensionBox(Text19, Label23, 2580, 3540, kCyan, kCyan);
    Label23.setBounds(3135, 3570, 540, 240);
    Label22.setBounds(2580, 3270, 900, 240);
    dimensionBox(Text15, Label53, 360, 1980);
    Text15.setBounds(360, 1980, 555, 315);

    // Fixed texts of the sketch.
    Label45.setBounds(4440, 3060, 600, 240);
    Label10.setBounds(2520, 4200, 600, 240);
    Label10.setBackColor(kCyan);
    Label41.setBounds(5640, 2940, 1200, 240);
    Label44.setBounds(3060, 5610, 360, 210);
    Label43.setBounds(4140, 5610, 240, 210);
    Label42.setBounds(5040, 5610, 240, 210);
    Label17.setBounds(3900, 5970, 240, 210);
    Label54.setBounds(4620, 1920, 600, 240);

    // Options.
    chk_F.setBounds(360, 1680, 1560, 270);
    chk1.setBounds(3000, 6480, 4440, 270);
    chk1.setForeColor(kDarkGreen);
    Frame1.setBounds(8100, 4380, 2760, 900);
    Label19.setBounds(120, 270, 1560, 240);
    opt1.setBounds(120, 540, 1200, 270);
    opt2.setBounds(1380, 540, 1320, 270);
    Frame2.setBounds(300, 5220, 1980, 900);
    Frame2.setBackColor(kCyan);
    opt3.setBounds(120, 270, 1800, 270);
    opt4.setBounds(120, 570, 1800, 270);
    opt3.setBackColor(kCyan);
    opt4.setBackColor(kCyan);
    Frame3.setBounds(6000, 5280, 1740, 540);
    opt5.setBounds(120, 240, 780, 270);
    opt6.setBounds(900, 240, 780, 270);

    // Buttons.
    cmd1.setBounds(9480, 6480, 1320, 375);
    cmd2.setBounds(8040, 6480, 1320, 375);
    cmd3.setBounds(8700, 5880, 1800, 420);
    cmd4.setBounds(8520, 5400, 2160, 375);
    cmd5.setBounds(6000, 5820, 1440, 375);
    cmd6.setBounds(360, 6420, 2520, 375);

    // Result panel.
    Label24.setBounds(8100, 660, 2700, 270);
    Label24.setForeColor(kGreen);
    Label24.setFont({"ＭＳ ゴシック", 12.0, true});
    Label25.setBounds(8040, 1080, 1800, 240);
    Label29.setBounds(7980, 2100, 1800, 240);
    Label37.setBounds(7980, 3060, 1800, 240);
    auto row = [](Label& name, Label& value, Label& judgement, int top) {
        name.setBounds(8100, top, 720, 240);
        value.setBounds(8820, top, 840, 240);
        value.setAlignment(TextAlign::Right);
        judgement.setBounds(9720, top, 1140, 240);
    };
    row(Label26, Label27, Label28, 1380);
    row(Label50, Label51, Label52, 1740);
    Label30.setBounds(kBearingNameLeft, kBearingNameTop, kBearingNameWidth, kBearingNameHeight);
    Label31.setBounds(8700, 2400, 840, 240);
    Label31.setAlignment(TextAlign::Right);
    Label32.setBounds(9600, 2400, 600, 240);
    Label33.setBounds(8100, 2700, 360, 240);
    Label34.setBounds(8460, 2700, 840, 240);
    Label34.setAlignment(TextAlign::Right);
    Label35.setBounds(9360, 2700, 540, 240);
    Label36.setBounds(9960, 2700, 900, 240);
    row(Label38, Label39, Label40, 3360);
    Label49.setBounds(8040, 3720, 1680, 240);
    row(Label46, Label47, Label48, 3960);

    // Fence group lines.
    Line46.setBorderWidth(2);

    // Tab order: the boxes in the column order, then the buttons and options.
    int t = 0;
    for (Control* c : std::initializer_list<Control*>{
             &Text1, &Text2, &Text3, &Text4, &Text5, &Text10, &Text14, &Text11, &Text12, &Text6, &Text7, &Text13,
             &Text9, &Text16, &Text17, &Text18, &Text19, &cmd4, &cmd3, &cmd1, &cmd2, &opt3, &opt4, &cmd5, &opt5,
             &opt6, &cmd6, &chk1, &chk_F, &Text15, &opt1, &opt2})
        c->setTabIndex(t++);
}

std::vector<TextBox*> Form4::dimensionBoxes() {
    return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text10, &Text14, &Text11, &Text12,
            &Text6, &Text7, &Text13, &Text9, &Text16, &Text17, &Text15, &Text18, &Text19};
}

// --- window events

// Creation: this window is input window 2.
void Form4::Form_Load() { app().vars().ActiveInputWindow = 2; }

// Every activation: input window 2, the back-fill band for the current β, and the fence
// group as the load case allows it.
void Form4::Form_Activate() {
    app().vars().ActiveInputWindow = 2;
    drawBand();
    didu::Form3* f3 = desktop().findForm<didu::Form3>();
    if (f3 && f3->opt4.Value()) {
        Text15.setText("");
        showFence(false);
        chk_F.setVisible(false);
    } else if (!chk_F.Visible()) {
        // Back in the normal case: the fence box can be seen and changed again, with its
        // companions when it is ticked.
        chk_F.setVisible(true);
        if (chk_F.Value() == 1) showFence(true);
    }
}

// The band of the back-fill surface at the angle β, rising to the right for a positive β.
void Form4::drawBand() {
    const double beta = app().vars().Beta;
    if (!std::isfinite(beta)) {
        for (auto& l : band_) l->setVisible(false);
        return;
    }
    const double t = std::tan(beta * 3.14159 / 180);
    // A β from a project file may be far outside the window: the line then runs off it.
    auto at = [](long double v) {
        const float f = static_cast<float>(v);
        if (!(std::fabs(f) < 1.0e6f)) return f < 0 ? -1000000 : 1000000;
        return static_cast<int>(std::lround(f));
    };
    band_[0]->setEnds(4210, 2470, 6200, at(2470 - 2000 * static_cast<long double>(t)));
    band_[1]->setEnds(4210, 2230, 5790, at(2470 - (1560 * static_cast<long double>(t) + 240)));
    band_[2]->setEnds(4210, 2470, 4210, 2230);
    for (int i = 1; i <= 13; ++i) {
        const long double h = 120.0L * i * t;
        band_[static_cast<std::size_t>(2 + i)]->setEnds(4210 + 120 * i, at(2470 - h), 4210 + 120 * i, at(2470 - (h + 240)));
    }
    for (auto& l : band_) l->setVisible(true);
}

// --- invalidation

void Form4::Hihyouji_1() {
    auto& v = app().vars();
    app().invalidationStep("Hihyouji_1");
    for (Label* l : {&Label26, &Label27, &Label28, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
                     &Label38, &Label39, &Label40, &Label46, &Label47, &Label48, &Label49})
        l->setVisible(false);
    for (Label* l : {&Label50, &Label51, &Label52}) l->setCaption("");
    for (Label* l : {&Label50, &Label51, &Label52}) l->setVisible(false);
    v.F_Katsudou = 0.0;
}

void Form4::Hihyouji_2() {
    app().invalidationStep("Hihyouji_2");
    app().MDIForm1().setSaveAndPrintButtons(false);
}

void Form4::Hihyouji_3() {
    app().invalidationStep("Form4.Hihyouji_3");
    for (Label* l : {&Label26, &Label27, &Label28, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36,
                     &Label38, &Label39, &Label40, &Label46, &Label47, &Label48, &Label49})
        l->setVisible(false);
    for (Label* l : {&Label50, &Label51, &Label52}) l->setCaption("");
    for (Label* l : {&Label50, &Label51, &Label52}) l->setVisible(false);
}

void Form4::invalidationTrio() {
    Hihyouji_1();
    Hihyouji_2();
    app().Form7().Hihyouji_3();
}

// --- options

void Form4::showFence(bool shown) {
    for (Control* c : std::initializer_list<Control*>{&Text15, &Label53, &Line36, &Line42, &Line46, &Line51, &Line52, &Label54})
        c->setVisible(shown);
}

// The fence: ticked shows the height and the load; unticked empties the height and withdraws
// the results.
void Form4::chk_F_Click() {
    if (chk_F.Value() == 1) {
        showFence(true);
        Label54.setCaption("1kN/m");
        return;
    }
    Text15.setText("");
    showFence(false);
    invalidationTrio();
}

// The 5 kN/m2 deduction, ticked or not: the results that depend on the surcharge go.
void Form4::chk1_Click() { invalidationTrio(); }

void Form4::opt1_Click() { invalidationTrio(); }
void Form4::opt2_Click() { invalidationTrio(); }
void Form4::opt3_Click() { invalidationTrio(); }
void Form4::opt4_Click() { invalidationTrio(); }

// The key options (opt5, opt6) and "突起の計算" (cmd5): form4_shear_key.cpp.

// "< 設計条件": back to the design conditions, this window's inputs as they are.
void Form4::cmd2_Click() {
    Hide();
    didu::Form3& f3 = app().Form3();
    f3.Show();
    f3.Move(0, 0);
    (void)f3.Text1.SetFocus();
}

// "背面上載荷重の土圧について": the note on the surcharge earth pressure.
void Form4::cmd6_Click() { app().form<didu::Form23>().ShowModal(); }

// --- the controls as the wall calculation reads them

DanmemInput Form4::danmemInput() {
    App& a = app();
    DanmemInput in;
    in.SectionNo = Text1.Text();
    in.Youheki_Kigou = Text2.Text();
    in.H_Mie = Val(Text3.Text());
    in.H_Neire = Val(Text4.Text());
    in.B_Kakato = Val(Text12.Text());
    in.B0 = Val(Text13.Text());
    in.Tatekabe_TopT = Val(Text10.Text());
    in.Tatekabe_BottomT = Val(Text11.Text());
    in.Tatekabe_FrontBatter = Val(Text14.Text());
    in.Teiban_T = Val(Text6.Text());
    in.Kakato_EndT = Val(Text7.Text());
    in.Tsumasaki_EndT = Val(Text9.Text());
    in.Tachiagari_H = Val(Text5.Text());
    in.q_Haimen = Val(Text18.Text());
    in.q_Zenmen = Val(Text19.Text());
    in.Fence_H = Val(Text15.Text());
    in.Hanchi_W = Val(Text16.Text());
    in.Hanchi_H = Val(Text17.Text());
    in.components = opt1.Value() ? VerticalComponents::Counted
                    : opt2.Value() ? VerticalComponents::NotCounted
                                   : VerticalComponents::None;
    in.frontSoil = opt3.Value() ? FrontSoil::Included : opt4.Value() ? FrontSoil::Excluded : FrontSoil::None;
    in.shearKey = opt5.Value() ? ShearKey::Without : opt6.Value() ? ShearKey::With : ShearKey::None;
    in.chk1 = static_cast<Check>(chk1.Value());
    in.chk_F = static_cast<Check>(chk_F.Value());
    readShearKeyDialogs(in);
    readCheckMethods(in);
    // The design conditions and the seismic dialog; a window that does not exist is in its
    // creation state (nothing chosen).
    if (didu::Form3* f3 = a.desktop().findForm<didu::Form3>()) {
        in.route = f3->route();
        in.loadCase = f3->loadCase();
    }
    if (didu::Form25* f25 = a.desktop().findForm<didu::Form25>()) {
        in.seismicMethod = f25->method();
    }
    return in;
}

// readShearKeyDialogs: form4_shear_key.cpp.

std::optional<Fault> Form4::DANMEM_1() {
    if (auto r = headingRefusal())
        return makeFault(FaultCause::HeadingTooLong, r->box == &Text1 ? "SectionNo" : "Youheki_Kigou",
                         {"", r->message, r->box == &Text1 ? "Form4.Text1" : "Form4.Text2"});
    const DanmemInput in = danmemInput();
    return danmem1::run(app().vars(), in);
}

}  // namespace didu
