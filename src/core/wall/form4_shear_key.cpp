// The shear key on the dimensions window: "突起の計算", the key options, the base-pressure
// sketch on the key dialogs and what an edit of a key box takes away.
#include <cmath>
#include <vector>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "wall/form19_shear_key.h"
#include "wall/form26_shear_key_road.h"
#include "wall/form4_dimensions.h"
#include "calc/wall/wall_fault_message.h"

namespace didu {

namespace {

struct Segment {
    int x1, y1, x2, y2;
};
struct Caption {
    const char* text;
    int x, y;
};

// One layout of the base-pressure sketch, in its drawing order: the outline and the
// ordinates, the pressure names, the dimension line (with the tick at a zero point inside the
// base), the names of the loaded stretches.
struct PressureFigure {
    std::vector<Segment> outline;
    std::vector<Caption> pressures;
    std::vector<Segment> dimension;
    std::vector<Caption> stretches;
};

// Building-standard route (Form19): σmax, σmin and the pressures σ1 at the start of the zone
// L and σ2 at the key, with the stretches L1 and L2 outside the key zone.
const PressureFigure& buildingFigure(danmem1::PressureLayout layout) {
    static const PressureFigure figures[] = {
        // trapezoid, larger at the toe
        {{{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700}, {1560, 4000, 3600, 3700}, {2160, 3420, 2160, 3930},
          {2580, 3420, 2580, 3870}},
         {{"σmax", 1000, 3600}, {"σmin", 3650, 3500}, {"σ1", 1860, 3600}, {"σ2", 2630, 3550}},
         {{1560, 4500, 3600, 4500}},
         {{"L1", 1800, 4300}, {"L2", 3000, 4300}}},
        // trapezoid, larger at the heel
        {{{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000}, {1560, 3700, 3600, 4000}, {2160, 3420, 2160, 3800},
          {2580, 3420, 2580, 3860}},
         {{"σmax", 3650, 3600}, {"σmin", 1000, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3550}},
         {{1560, 4500, 3600, 4500}},
         {{"L1", 1800, 4300}, {"L2", 3000, 4300}}},
        // triangle from the toe, zero point at x 3400
        {{{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420}, {2160, 3420, 2160, 3670}, {2580, 3420, 2580, 3600}},
         {{"σmax", 1000, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3550}},
         {{1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}},
         {{"L1", 1800, 4300}, {"L2", 2900, 4300}}},
        // triangle from the heel, zero point at x 1760
        {{{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800}, {2160, 3420, 2160, 3500}, {2580, 3420, 2580, 3600}},
         {{"σmax", 3650, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3430}},
         {{1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}},
         {{"L1", 1900, 4300}, {"L2", 3000, 4300}}},
    };
    return figures[static_cast<int>(layout)];
}

// Road-earthwork route (Form26): σ1 the larger and σ2 the smaller end pressure, σ3 the one
// at the key; L1 from the toe end to the key, L2 from the key to the heel end.
const PressureFigure& roadFigure(danmem1::PressureLayout layout) {
    static const PressureFigure figures[] = {
        {{{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700}, {1560, 4000, 3600, 3700}, {2580, 3420, 2580, 3870}},
         {{"σ1", 1200, 3600}, {"σ2", 3650, 3500}, {"σ3", 2630, 3550}},
         {{1560, 4500, 3600, 4500}},
         {{"L1", 2000, 4300}, {"L2", 3050, 4300}}},
        {{{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000}, {1560, 3700, 3600, 4000}, {2580, 3420, 2580, 3860}},
         {{"σ1", 3650, 3600}, {"σ2", 1200, 3500}, {"σ3", 2630, 3550}},
         {{1560, 4500, 3600, 4500}},
         {{"L1", 2000, 4300}, {"L2", 3050, 4300}}},
        {{{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420}, {2580, 3420, 2580, 3600}},
         {{"σ1", 1000, 3500}, {"σ3", 2630, 3550}},
         {{1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}},
         {{"L1", 2000, 4300}, {"L2", 2950, 4300}}},
        {{{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800}, {2580, 3420, 2580, 3600}},
         {{"σ1", 3650, 3500}, {"σ3", 2630, 3430}},
         {{1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}},
         {{"L1", 2100, 4300}, {"L2", 3050, 4300}}},
    };
    return figures[static_cast<int>(layout)];
}

// Draws the figure of the current e and B onto the dialog, without clearing it first. With
// B = 0 there is no layout and nothing is drawn.
void drawPressure(Form& dialog, const DesignVariables& v, const PressureFigure& (*figureOf)(danmem1::PressureLayout)) {
    if (v.B == 0) return;
    const PressureFigure& fig = figureOf(danmem1::pressureLayout(v.e, v.B));
    DrawingSurface& s = dialog.surface();
    s.ForeColor = kBlack;
    s.DrawStyle = LineStyle::Solid;
    s.DrawWidth = 1;
    s.Font = dialog.Font;
    auto lines = [&](const std::vector<Segment>& segments) {
        for (const Segment& l : segments) s.Line(l.x1, l.y1, l.x2, l.y2);
    };
    auto texts = [&](const std::vector<Caption>& captions) {
        for (const Caption& c : captions) {
            s.CurrentX = c.x;
            s.CurrentY = c.y;
            s.Print(c.text);
        }
    };
    lines(fig.outline);
    texts(fig.pressures);
    lines(fig.dimension);
    texts(fig.stretches);
}

}  // namespace

void Form4::Ouryoku_T() { drawPressure(app().Form19(), app().vars(), buildingFigure); }

void Form4::Ouryoku_D() { drawPressure(app().Form26(), app().vars(), roadFigure); }

bool Form4::showShearKeyDialog(const std::string& focusBox) {
    App& a = app();
    const didu::Form3& f3 = a.Form3();
    const bool building = f3.opt_T.Value();
    if (!building && !f3.opt_D.Value()) return false;
    ShearKeyDialog& dialog = building ? static_cast<ShearKeyDialog&>(a.Form19()) : a.Form26();
    dialog.setGuides(a.vars().B);
    dialog.surface().Cls();
    if (building) {
        Ouryoku_T();
    } else {
        Ouryoku_D();
    }
    dialog.showDialog(dynamic_cast<TextBox*>(focusBox.empty() ? nullptr : dialog.control(focusBox)));
    // The dialog may have gone with its modal run; ask the registry again.
    const ShearKeyDialog* after = building ? static_cast<const ShearKeyDialog*>(a.desktop().findForm<didu::Form19>())
                                           : a.desktop().findForm<didu::Form26>();
    if (after && after->closedByCalculation()) (void)cmd2.SetFocus();
    return true;
}

// "突起の計算": the wall as it stands now gives B and e for the guide values and the sketch.
// A wall the calculation cannot take is reported, naming the inputs, and the dialog stays
// closed; the results go as they do for "安定性の検討". A key outside the base is reported
// too, and the dialog opens on the key's position (B and e stand).
void Form4::cmd5_Click() {
    const std::optional<Fault> result = DANMEM_1();
    if (result) {
        Hihyouji_1();
        Hihyouji_2();
        refuseCalculation(*result);
        return;
    }
    (void)showShearKeyDialog();
}

void Form4::refuseCalculation(const Fault& fault) {
    errorBox(wallFaultMessage(fault));
    const std::string& c = fault.control;
    const std::size_t dot = c.find('.');
    if (dot == std::string::npos) return;
    const std::string window = c.substr(0, dot), box = c.substr(dot + 1);
    if (window == "Form4") {
        if (auto* b = dynamic_cast<TextBox*>(control(box))) (void)caretAtStart(*b);
    } else if (window == "Form19" || window == "Form26") {
        (void)showShearKeyDialog(box);
    }
}

// "無し": the key dialog's inputs go, H0 is 0; the results are hidden, F_Katsudou stays.
void Form4::opt5_Click() {
    App& a = app();
    a.desktop().unload<didu::Form19>();
    a.vars().H0 = 0.0;
    cmd5.setVisible(false);
    Hihyouji_3();
    Hihyouji_2();
    a.Form7().Hihyouji_3();
}

// "有り": the key inputs are kept; the results are hidden, F_Katsudou stays.
void Form4::opt6_Click() {
    App& a = app();
    cmd5.setVisible(true);
    Hihyouji_3();
    Hihyouji_2();
    a.Form7().Hihyouji_3();
}

void Form4::hideSlidingRows() {
    Label49.setVisible(false);
    for (Label* l : {&Label38, &Label39, &Label40, &Label46, &Label47, &Label48}) l->setCaption("");
}

// A click or an edit in a key box: the sliding rows and the key row G of the section window
// were formed from the key as it was. A section window not yet created has the row empty and
// is not created for this.
void Form4::shearKeyBoxEdited() {
    hideSlidingRows();
    didu::Form7* section = desktop().findForm<didu::Form7>();
    if (!section) return;
    didu::Form7& f7 = *section;
    f7.Combo7.setListIndex(-1);
    f7.Label34.setCaption("");
    f7.Text_t1.setText("");
    for (Label* l : {&f7.lbl_t1, &f7.lbl_t2, &f7.lbl_t3, &f7.lbl_t4}) l->setCaption("");
    f7.cmd7.setEnabled(false);
    f7.chk1.setEnabled(false);
}

// The key dialogs' boxes as the wall calculation reads them; a dialog that does not exist
// has its boxes empty (0) and is not created for this.
void Form4::readShearKeyDialogs(DanmemInput& in) {
    in.Form19_txt1 = in.Form19_txt2 = in.Form19_txt3 = 0.0;
    in.Form26_txt1 = in.Form26_txt2 = in.Form26_txt3 = 0.0;
    if (const didu::Form19* d = desktop().findForm<didu::Form19>()) {
        in.Form19_txt1 = Val(d->txt1.Text());
        in.Form19_txt2 = Val(d->txt2.Text());
        in.Form19_txt3 = Val(d->txt3.Text());
    }
    if (const didu::Form26* d = desktop().findForm<didu::Form26>()) {
        in.Form26_txt1 = Val(d->txt1.Text());
        in.Form26_txt2 = Val(d->txt2.Text());
        in.Form26_txt3 = Val(d->txt3.Text());
    }
}

}  // namespace didu
