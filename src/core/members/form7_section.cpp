/*
 * Builds the section-calculation window and keeps its rows, options and buttons in step with each
 * other. Construction places the controls first and connects their handlers afterwards; from then
 * on row() maps a design location to its nine controls, so that placing, clearing and reading are
 * loops over the locations. The two buttons that choose the source of the earth-pressure
 * coefficient empty the rows and set ResultsValid to 0, because results worked out with the old
 * coefficient no longer hold. sectionInput() gathers these controls and the choices made in the
 * other input windows into one value for the member calculation.
 */
#include "members/form7_section.h"

#include "app/app.h"
#include "calc/members/bar_table.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form22_cover.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form4_dimensions.h"

namespace didu {

namespace {

constexpr Color kGreen = rgb(0, 128, 0);
constexpr Color kButtonLight = rgb(224, 224, 224);  // the system's light 3-D colour

void line(ControlBlock<LineControl>& s, Form& f, int n, int x1, int y1, int x2, int y2, int width = 1,
          LineStyle style = LineStyle::Solid) {
    LineControl& l = s.add(f, numberedName("Sketch", n), x1, y1, x2, y2);
    l.setBorderWidth(width);
    l.setBorderStyle(style);
    l.setBorderColor(kBlack);
}

// The caption tops of rows A to G, 360 apart. makeSketch() takes the rules between the rows from
// here and layout() the controls, so the two move together; the table's bottom border at 4080 is
// fixed separately.
constexpr int kRowTop[7] = {1620, 1980, 2340, 2700, 3060, 3420, 3780};

}  // namespace

// The typed accessor of the program object (declared in app/app.h).
didu::Form7& App::Form7() { return form<didu::Form7>(); }

// The sketch and its labels are already built when this body starts, since they are made by member
// initialisers. layout() comes before the handlers are connected, so no value set while placing
// the controls can reach one of them.
Form7::Form7(App& app) : Window(app, FormKind::MdiChild, "Form7") {
    setCaption("Form7");
    setBounds(0, 0, 11160, 7485);  // client area 10920 x 6945
    layout();
    wireControls();
    wireBoxes();
    // The drawing needs a passed stress check.
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
}

// The ruling of the table and the fixed figure of the design locations; nothing in it
// depends on the wall.
ControlBlock<LineControl> Form7::makeSketch() {
    // This runs as the initialiser of sketch_, the first member declared. The other controls are
    // not constructed yet at that point, so nothing here may touch them.
    ControlBlock<LineControl> s;
    int n = 0;
    // The three helpers share the counter n, so the lines are numbered in the order of the calls;
    // a line inserted in the middle shifts the numbers of all those after it.
    auto thick = [&](int x1, int y1, int x2, int y2) { line(s, *this, ++n, x1, y1, x2, y2, 2); };
    auto thin = [&](int x1, int y1, int x2, int y2) { line(s, *this, ++n, x1, y1, x2, y2); };
    auto dotted = [&](int x1, int y1, int x2, int y2) { line(s, *this, ++n, x1, y1, x2, y2, 1, LineStyle::Dot); };

    // The table: outer border, the heading rows, the rows and the columns.
    thick(360, 900, 10560, 900);
    thick(360, 4080, 10560, 4080);
    thick(360, 900, 360, 4080);
    thick(10560, 900, 10560, 4080);
    thin(360, 1560, 10560, 1560);
    for (int i = 1; i < 7; ++i) {
        // Each rule lies 60 above the caption of the row below it: for row B (i = 1) that is 1980
        // - 60 = 1920.
        const int y = kRowTop[i] - 60;
        // A and B, C and D, E and F share their member cell.
        const int from = (i == 1 || i == 3 || i == 5) ? 1440 : 360;
        thin(from, y, 10560, y);
    }
    thin(5160, 1230, 6960, 1230);  // under "鉄筋の間隔"
    for (int x : {1440, 2520, 3840, 5160, 6960, 7860, 8760, 9660})
        thin(x, 900, x, 4080);
    thin(6180, 1230, 6180, 4080);  // computed | design

    // The wall: stem, base, front ground and the back-fill slope.
    thick(6420, 4440, 6540, 4440);  // stem top
    // Both faces lean outwards by 120 over the height of 1500, so the stem is 120 wide at the top
    // and 360 at the base.
    thick(6420, 4440, 6300, 5940);  // stem front face
    thick(6540, 4440, 6660, 5940);  // stem back face
    thick(6660, 5940, 7620, 5940);  // heel top
    thick(7620, 5940, 7620, 6180);  // heel end
    thick(5400, 6180, 7620, 6180);  // base bottom
    thick(5400, 5940, 5400, 6180);  // toe end
    thick(5400, 5940, 6300, 5940);  // toe top
    thin(5040, 5760, 6320, 5760);   // front ground
    thin(6540, 4440, 7680, 4260);   // back-fill slope
    // The base with the key below it.
    thick(5400, 6600, 7620, 6600);
    thick(5400, 6420, 7620, 6420);
    thick(5400, 6420, 5400, 6600);
    thick(7620, 6420, 7620, 6600);
    thick(6660, 6600, 6660, 6840);
    thick(6900, 6600, 6900, 6840);
    thick(6660, 6840, 6900, 6840);
    // The earth-pressure arrows against the back face, with their angle marks.
    thin(7200, 5220, 6620, 5220);
    thin(6620, 5220, 6740, 5160);
    thin(7200, 5460, 6640, 5460);
    thin(6640, 5460, 6760, 5400);
    thin(6620, 5220, 7140, 5040);
    thin(6640, 5460, 7140, 5300);
    // Dimension lines: the stem height H, its half and its third.
    thin(5160, 4440, 5160, 5940);
    thin(5040, 4440, 6300, 4440);
    thin(5040, 5940, 5400, 5940);
    // Half of the height lies at (4440 + 5940) / 2 = 5190, the level of mark A. The H/3 line
    // beside it rises 1500 / 3 = 500 from the base top, from 5940 to 5440.
    thin(5040, 5190, 6360, 5190);
    thin(7800, 5940, 7800, 5440);
    thin(7680, 5440, 7920, 5440);
    // The dotted marks at the design locations.
    dotted(6000, 5190, 6480, 5190);   // A
    dotted(6300, 5880, 6660, 5880);   // B
    dotted(6660, 5940, 6660, 6180);   // C
    // The marks D and F stand at mid-length of their slabs: the heel runs from 6660 to 7620, with
    // its middle at 7140, and the toe from 5400 to 6300, with its middle at 5850.
    dotted(7140, 5940, 7140, 6180);   // D
    dotted(6300, 5940, 6300, 6180);   // E
    dotted(5850, 5940, 5850, 6180);   // F
    dotted(6660, 6660, 6900, 6660);   // G
    return s;
}

// Like makeSketch(), this runs as a member initialiser, before the constructor's body. The labels
// are numbered in the order of the table below.
ControlBlock<Label> Form7::makeSketchLabels() {
    struct Text {
        const char* caption;
        int x, y, w;
        double size;
    };
    static const Text texts[] = {
        {"H", 4800, 5160, 240, 9.75},     {"H/2", 5100, 4800, 420, 9.75}, {"H/2", 5100, 5460, 420, 9.75},
        {"H/3", 7860, 5580, 420, 9.75},   {"ΔPA", 7320, 4800, 480, 11.25}, {"PA", 7440, 5100, 360, 11.25},
        {"δ", 6900, 4920, 240, 9.0},      {"δ", 7140, 5370, 240, 9.0},   {"β", 6960, 4200, 240, 9.0},
        {"Ａ", 6180, 5100, 240, 9.75},    {"Ｂ", 6420, 5760, 240, 9.75}, {"Ｃ", 6600, 6180, 240, 9.75},
        {"Ｄ", 7080, 6180, 240, 9.75},    {"Ｅ", 6300, 6180, 240, 9.75}, {"Ｆ", 5820, 6180, 240, 9.75},
        {"G", 6480, 6630, 180, 9.0},
    };
    ControlBlock<Label> labels;
    int n = 0;
    for (const Text& t : texts) {
        Label& l = labels.add(*this, numberedName("SketchLabel", ++n), t.caption);
        // Only the 11.25 pt texts, ΔPA and PA, get the taller box of 300; the 9 and 9.75 pt ones
        // fit into 240.
        l.setBounds(t.x, t.y, t.w, t.size > 10 ? 300 : 240);
        l.setFont({"ＭＳ ゴシック", t.size});
        l.setTransparent(true);
    }
    return labels;
}

void Form7::layout() {
    // Top area.
    Label72.setBounds(360, 240, 1440, 300);
    Label72.setForeColor(kGreen);
    Label72.setFont({"ＭＳ ゴシック", 11.25});
    chk_1.setBounds(1920, 240, 2895, 240);
    lbl_1.setBounds(1920, 570, 2040, 240);
    txt_1.setBounds(3960, 540, 615, 270);
    txt_1.setAlignment(TextAlign::Center);
    txt_1.setIMEMode(ImeMode::Off);
    lbl_2.setBounds(4620, 570, 240, 240);
    Frame1.setBounds(4920, 120, 5655, 675);
    Label10.setBounds(180, 300, 1260, 240);
    Label81.setBounds(1500, 300, 300, 240);
    Text7.setBounds(1800, 270, 609, 270);
    Text7.setAlignment(TextAlign::Center);
    // The box starts without a border. Choosing direct input gives it one, in opt1_Click() and
    // cmd4_Click().
    Text7.setBorderStyle(0);
    Text7.setIMEMode(ImeMode::Off);
    opt1.setBounds(2700, 300, 195, 195);
    cmd4.setBounds(2940, 240, 975, 315);
    opt2.setBounds(4200, 300, 195, 195);
    cmd5.setBounds(4440, 240, 975, 315);

    // Column headings.
    Label59.setBounds(600, 1140, 720, 240);
    Label60.setBounds(1530, 1140, 900, 240);
    Label15.setBounds(2640, 1140, 1080, 240);
    Label37.setBounds(3900, 960, 1200, 240);
    Label39.setBounds(4680, 1260, 450, 240);
    cmd6.setBounds(3900, 1200, 735, 315);
    cmd6.setBackColor(kButtonLight);
    Label9.setBounds(5520, 960, 1200, 240);
    Label11.setBounds(5220, 1290, 480, 240);
    Label52.setBounds(5700, 1290, 450, 240);
    Label12.setBounds(6240, 1290, 480, 240);
    Label23.setBounds(6600, 1290, 450, 240);
    for (Label* l : {&Label35, &Label36, &Label44}) l->setAlignment(TextAlign::Center);
    // Two lines each: the word, then "応力度".
    Label35.setBounds(7110, 930, 600, 420);
    Label36.setBounds(8010, 930, 600, 420);
    Label44.setBounds(8910, 930, 600, 420);
    const FontInfo small{"ＭＳ ゴシック", 8.25};
    for (Label* l : {&Label24, &Label25, &Label27}) {
        l->setFont(small);
        l->setAlignment(TextAlign::Center);
    }
    // Each unit caption starts 20 to the right of its column's rule and ends on the next one: 6980
    // + 880 = 7860.
    Label24.setBounds(6980, 1350, 880, 210);
    Label25.setBounds(7880, 1350, 880, 210);
    Label27.setBounds(8780, 1350, 880, 210);
    Label38.setBounds(9900, 1170, 600, 240);
    Label38.setAlignment(TextAlign::Center);

    // Member labels.
    for (Label* l : {&Label62, &Label63, &Label76, &Label14}) l->setAlignment(TextAlign::Center);
    // A label shared by two rows stands midway between their tops: (1620 + 1980) / 2 = 1800 for
    // the stem, 2520 for the heel and 3240 for the toe. The key has one row, so its label takes
    // that row's top.
    Label62.setBounds(420, 1800, 960, 240);
    Label63.setBounds(420, 2520, 960, 240);
    Label76.setBounds(420, 3240, 960, 240);
    Label14.setBounds(420, 3780, 960, 240);

    // The rows.
    for (Location loc : kAllLocations) {
        const Row r = row(loc);
        const int y = kRowTop[indexOf(loc)];
        r.caption->setBounds(1500, y, 900, 240);
        r.bar->setBounds(2580, y - 60, 1095, 300);
        r.cover->setBounds(4140, y, 615, 240);
        r.cover->setAlignment(TextAlign::Center);
        r.computed->setBounds(5310, y, 795, 240);
        r.computed->setBackColor(kWhite);
        r.computed->setAlignment(TextAlign::Center);
        r.design->setBounds(6420, y - 15, 555, 270);
        r.design->setAlignment(TextAlign::Center);
        r.design->setIMEMode(ImeMode::Off);
        int x = 7350;
        for (Label* l : {r.sigmaC, r.sigmaS, r.tauC}) {
            l->setBounds(x - 300, y, 840, 240);
            l->setAlignment(TextAlign::Center);
            // The labels' left edges come to 7050, 7950 and 8880: the first step is 900, and the
            // second, taken when x is 8250, is 930.
            x += x == 8250 ? 930 : 900;
        }
        r.judgement->setBounds(9900, y, 600, 240);
        r.judgement->setAlignment(TextAlign::Center);
    }

    // Bottom area.
    chk_2.setBounds(360, 4260, 4395, 435);
    Label45.setBounds(660, 4740, 3000, 240);
    Label22.setBounds(600, 5160, 3600, 240);
    Label26.setBounds(600, 5460, 3600, 240);
    Label40.setBounds(720, 5700, 3600, 240);
    Label41.setBounds(600, 6000, 4200, 240);
    Label43.setBounds(600, 6300, 4500, 240);
    Label42.setBounds(600, 6600, 3600, 240);
    cmd1.setBounds(9060, 4620, 1470, 375);
    cmd7.setBounds(9060, 5160, 1470, 375);
    chk1.setBounds(9060, 5580, 1455, 255);
    cmd3.setBounds(9060, 6000, 1470, 375);
    cmd2.setBounds(9060, 6420, 1470, 375);

    int t = 0;
    // The position in this list is the tab index, counted from 0. The coefficient box comes first,
    // then the lists and spacing boxes of rows A to F; row G's list and box follow only after the
    // option buttons.
    for (Control* c : std::initializer_list<Control*>{
             &Text7, &Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Text1, &Text2, &Text3, &Text4, &Text5,
             &Text6, &cmd4, &cmd5, &cmd1, &cmd3, &cmd2, &opt2, &opt1, &Combo7, &Text_t1, &cmd6, &cmd7, &chk1,
             &txt_1, &chk_1, &chk_2})
        c->setTabIndex(t++);
}

void Form7::wireControls() {
    chk_1.onClick = [this] { chk_1_Click(); };
    chk_2.onClick = [this] { chk_2_Click(); };
    opt1.onClick = [this] { opt1_Click(); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    cmd3.onClick = [this] { cmd3_Click(); };
    cmd4.onClick = [this] { cmd4_Click(); };
    cmd5.onClick = [this] { cmd5_Click(); };
    cmd6.onClick = [this] { cmd6_Click(); };
    // The drawing (report/output); "シングル配筋" only chooses its variant.
    cmd7.onClick = [this] { cmd7_Click(); };
    // loc is captured by value because the handler outlives the loop; each list must keep its own
    // location.
    for (Location loc : kAllLocations) row(loc).bar->onClick = [this, loc] { Combo_Click(loc); };
}

// The result is a small bundle of pointers to this window's own members, built afresh on each call
// and valid as long as the window lives. Location G is returned after the switch, so every path
// returns a row. The order of the pointers must match the fields of Row: several neighbours are of
// the same type, and the compiler would not notice a swap.
Form7::Row Form7::row(Location loc) {
    switch (loc) {
        case Location::A: return {&Label2, &Combo1, &lbl_r1, &Label28, &Text1, &lbl1, &lbl7, &lbl13, &lbl19};
        case Location::B: return {&Label3, &Combo2, &lbl_r2, &Label29, &Text2, &lbl2, &lbl8, &lbl14, &lbl20};
        case Location::C: return {&Label4, &Combo3, &lbl_r3, &Label30, &Text3, &lbl3, &lbl9, &lbl15, &lbl21};
        case Location::D: return {&Label5, &Combo4, &lbl_r4, &Label31, &Text4, &lbl4, &lbl10, &lbl16, &lbl22};
        case Location::E: return {&Label6, &Combo5, &lbl_r5, &Label32, &Text5, &lbl5, &lbl11, &lbl17, &lbl23};
        case Location::F: return {&Label7, &Combo6, &lbl_r6, &Label33, &Text6, &lbl6, &lbl12, &lbl18, &lbl24};
        case Location::G: break;
    }
    return {&Label8, &Combo7, &lbl_r7, &Label34, &Text_t1, &lbl_t1, &lbl_t2, &lbl_t3, &lbl_t4};
}

// The fixed end of a slab exists as soon as the slab does, its centre only from a length of 1.
// With a heel of 0.6 row C exists and row D does not; with 1.0 both do.
bool Form7::rowExists(const DesignVariables& v, Location loc) {
    switch (loc) {
        case Location::A:
        case Location::B: return true;
        case Location::C: return v.B_Kakato != 0;
        case Location::D: return v.B_Kakato >= 1;
        case Location::E: return v.B0 != 0;
        case Location::F: return v.B0 >= 1;
        case Location::G: return v.H0 != 0;
    }
    return false;
}

// The caption stands for the whole row here, so code that hides a row must hide its caption too.
bool Form7::rowShown(Location loc) { return row(loc).caption->Visible(); }

// An index of -1 means that no bar is chosen. The cover is left alone: it is set through the cover
// dialog and does not depend on the choices made in the row.
void Form7::clearRow(Location loc) {
    const Row r = row(loc);
    r.bar->setListIndex(-1);
    r.computed->setCaption("");
    r.design->setText("");
    clearResults(loc);
}

// Kept apart from clearRow() so that the results can be emptied while the bar and the spacings
// stay.
void Form7::clearResults(Location loc) {
    const Row r = row(loc);
    for (Label* l : {r.sigmaC, r.sigmaS, r.tauC, r.judgement}) l->setCaption("");
}

// The main window is looked up, not requested through app(), so the call does nothing when there
// is none.
void Form7::setToolbarButton(int index, bool enabled) {
    if (didu::MDIForm1* m = desktop().findForm<didu::MDIForm1>()) m->Toolbar1.setButtonEnabled(index, enabled);
}

// --- window events

// Creation: this window is input window 3, and the seven bar lists get the 21 designations.
void Form7::Form_Load() {
    app().vars().ActiveInputWindow = 3;
    // The texts made once for every list of every window (Open loads this window afresh).
    static const std::vector<std::string> texts = [] {
        // The texts keep the order of barTable(). The ListIndex that sectionInput() passes on
        // counts in this order, so sorting or filtering here would make it mean another bar.
        std::vector<std::string> t;
        for (const BarEntry& e : barTable()) t.emplace_back(e.ListText);
        return t;
    }();
    for (Location loc : kAllLocations) row(loc).bar->AddItems(texts);
}

// Form_Load() sets this only at creation; activation sets it again each time the user comes back
// from another window.
void Form7::Form_Activate() { app().vars().ActiveInputWindow = 3; }

// --- options

void Form7::chk_1_Click() {
    // Switching the option off also empties the height, so that no stale value is passed on by
    // sectionInput(). The surcharge inertia acts on the stem, so rows A and B are emptied
    // whichever way the box was switched.
    if (chk_1.Value() == 1) {
        for (Control* c : std::initializer_list<Control*>{&txt_1, &lbl_1, &lbl_2}) c->setEnabled(true);
    } else {
        txt_1.setText("");
        for (Control* c : std::initializer_list<Control*>{&txt_1, &lbl_1, &lbl_2}) c->setEnabled(false);
    }
    clearRow(Location::A);
    clearRow(Location::B);
}

// The cap limits the moment at the heel's fixed end, so only row C is emptied.
void Form7::chk_2_Click() { clearRow(Location::C); }

void Form7::opt1_Click() { Text7.setBorderStyle(1); }

// --- buttons

void Form7::cmd2_Click() {
    // The window is hidden and not unloaded, so its entries are still there on return. The text is
    // selected only if the box could take the focus.
    Hide();
    didu::Form3& f3 = app().Form3();
    f3.Show();
    f3.Move(0, 0);
    if (!f3.Text1.SetFocus()) return;
    f3.Text1.selectAll();
}

// The same steps as cmd2_Click(), leading to the dimensions window.
void Form7::cmd3_Click() {
    Hide();
    didu::Form4& f4 = app().Form4();
    f4.Show();
    f4.Move(0, 0);
    if (!f4.Text12.SetFocus()) return;
    f4.Text12.selectAll();
}

void Form7::cmd4_Click() {
    // The focus comes first: if the box cannot take it, nothing has been changed yet. The old
    // coefficient stays in the box, selected, so that typing replaces it.
    if (!Text7.SetFocus()) return;
    Text7.selectAll();
    Text7.setBorderStyle(1);
    opt1.setValue(true);
    // All seven rows are emptied at once, although no new coefficient has been typed yet, and the
    // results are marked invalid with them.
    for (Location loc : kAllLocations) clearRow(loc);
    app().vars().ResultsValid = 0;
    setToolbarButton(3, false);
    setToolbarButton(5, false);
}

void Form7::cmd5_Click() {
    // When the coefficient cannot be computed, the function leaves before anything is emptied, so
    // the rows, the option and ResultsValid stay as they were.
    if (!Doatu()) return;
    opt2.setValue(true);
    for (Location loc : kAllLocations) clearRow(loc);
    app().vars().ResultsValid = 0;
    setToolbarButton(3, false);
    setToolbarButton(5, false);
}

// "変更": the cover dialog with the boxes of the members that exist.
void Form7::cmd6_Click() { app().Form22().showDialog(); }

// --- messages

bool Form7::Tyuui() {
    if (HasLeadingNumber(Text7.Text())) return true;  // letters count as an empty box
    errorBox("主働土圧係数を入力してください。");
    // The caret is set only if the box took the focus; the result is false either way, which tells
    // the caller to stop.
    if (Text7.SetFocus()) Text7.setSelStart(0);
    return false;
}

void Form7::Hihyouji_3() {
    app().invalidationStep("Hihyouji_3");
    // The covers, the two check boxes chk_1 and chk_2 and the height in txt_1 are not touched.
    // Both option indicators go off below, since an empty coefficient was neither typed nor
    // computed.
    for (Location loc : kAllLocations) clearRow(loc);
    Text7.setText("");
    opt1.setValue(false);
    opt2.setValue(false);
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    app().vars().ResultsValid = 0;
}

// --- the controls as the member calculation reads them

SectionInput Form7::sectionInput() {
    App& a = app();
    SectionInput in;
    // The boxes are handed over as text and not converted, so the calculation can still tell an
    // empty box from a 0.
    in.Text7 = Text7.Text();
    in.txt_1 = txt_1.Text();
    // The cast relies on Check using the same numbers as the check box's Value().
    in.chk_1 = static_cast<Check>(chk_1.Value());
    in.chk_2 = static_cast<Check>(chk_2.Value());
    for (Location loc : kAllLocations) {
        const Row r = row(loc);
        SectionRow& s = in.row(loc);
        s.ListIndex = r.bar->ListIndex();
        s.Cover = r.cover->Caption();
        s.DesignSpacing = r.design->Text();
    }
    // These values stand when the design-conditions window does not exist. The other windows are
    // looked up with findForm(), whose null result is handled for each of them.
    in.route = Route::None;
    in.loadCase = LoadCase::None;
    if (didu::Form3* f3 = a.desktop().findForm<didu::Form3>()) {
        in.route = f3->route();
        in.loadCase = f3->loadCase();
    }
    // Without this window seismicMethod keeps the value that SectionInput starts with; the same
    // goes for the two check values of the dimensions window below.
    if (didu::Form25* f25 = a.desktop().findForm<didu::Form25>()) {
        in.seismicMethod = f25->method();
    }
    if (didu::Form4* f4 = a.desktop().findForm<didu::Form4>()) {
        in.Form4_chk1 = static_cast<Check>(f4->chk1.Value());
        in.Form4_chk_F = static_cast<Check>(f4->chk_F.Value());
        // opt3 is asked first, then opt4; with neither chosen the result is FrontSoil::None, the
        // same as for a window that does not exist.
        in.frontSoil = f4->opt3.Value()   ? FrontSoil::Included
                       : f4->opt4.Value() ? FrontSoil::Excluded
                                          : FrontSoil::None;
    } else {
        // A dimensions window not yet created is in its creation state.
        in.frontSoil = FrontSoil::None;
    }
    return in;
}

}  // namespace didu
