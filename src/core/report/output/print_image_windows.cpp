#include "report/output/print_image_windows.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "report/output/report_commands.h"
#include "report/output/report_output.h"

namespace didu {

namespace {

// Halves to the even neighbour.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void setBar(ScrollBar& bar, int max) {
    if (max < 0) max = 0;
    const int large = roundEven(max / 2.0);
    const int small = roundEven(large / 10.0);
    bar.setRange(0, max, small, large);
}

}  // namespace

PrintImageWindow::PrintImageWindow(App& app, const char* name, ReportPage page, const char* preCaption, bool next)
    : Window(app, FormKind::MdiChild, name), page_(page) {
    setCaption(name);
    setBounds(0, 0, 10920 + 240, 7350 + 540);
    Picture1.setBounds(0, 0, 10665, 7095);
    Picture1.setBorderStyle(0);
    Picture2.setBorderStyle(0);
    Picture2.setBackColor(kWhite);
    Picture2.surface().Font = {"ＭＳ 明朝", 11.25, false};
    HScroll1.setBounds(0, 7110, 10665, 255);
    VScroll1.setBounds(10680, 0, 255, 7095);
    if (preCaption) pre_ = std::make_unique<MenuItem>(*this, "Men_Pre", preCaption);
    if (next) nex_ = std::make_unique<MenuItem>(*this, "Men_Nex", "次のﾍﾟｰｼﾞ(&N)");
    prn_ = std::make_unique<MenuItem>(*this, "Men_Prn", "印刷(&P)");
    cls_ = std::make_unique<MenuItem>(*this, "Men_Cls", "閉じる(&C)");
    Men_Pre = pre_.get();
    Men_Nex = nex_.get();
    Men_Prn = prn_.get();
    Men_Cls = cls_.get();
    if (Men_Pre) Men_Pre->onClick = [this] { Men_Pre_Click(); };
    if (Men_Nex) Men_Nex->onClick = [this] { Men_Nex_Click(); };
    Men_Prn->onClick = [this] { Men_Prn_Click(); };
    Men_Cls->onClick = [this] { Men_Cls_Click(); };
    HScroll1.onChange = [this] { HScroll1_Change(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    cursor_.setBeeper([this] { desktop().Beep(); });
}

// Sizing: the picture is the printer's sheet, its scale the printable area.
void PrintImageWindow::Form_Load() {
    Printer& p = *desktop().services().printer;
    const int w = p.paperWidth();
    const int h = p.paperHeight();
    Picture2.setBounds(0, 0, w, h);
    surface_.setScale(w, h, static_cast<float>(p.pageWidth()), static_cast<float>(p.pageHeight()));
    setBar(VScroll1, h - Picture1.Height());
    setBar(HScroll1, w - Picture1.Width());
}

// The viewport fills the inner area but for a strip of 255 twips on the right and at the
// bottom for each scroll bar the page needs (a bar the page needs only once the other one is
// there counts too); each bar starts 15 twips past the viewport, as in the window's design,
// whose 10920 x 7350 this turns into the layout made at creation. A bar the page does not
// need is hidden at 0, which puts the page back at that edge.
void PrintImageWindow::Form_Resize() {
    constexpr int kBar = 255, kGap = 15;
    const int w = ScaleWidth(), h = ScaleHeight();
    if (w <= 0 || h <= 0) return;
    const int pw = Picture2.Width(), ph = Picture2.Height();
    bool needV = ph > h, needH = pw > w;
    if (needV && !needH) needH = pw > w - kBar;
    if (needH && !needV) needV = ph > h - kBar;
    const int vw = std::max(0, needV ? w - kBar : w), vh = std::max(0, needH ? h - kBar : h);
    Picture1.setBounds(0, 0, vw, vh);
    HScroll1.setBounds(0, vh + kGap, vw, kBar);
    VScroll1.setBounds(vw + kGap, 0, kBar, vh);
    setBar(VScroll1, needV ? ph - vh : 0);
    setBar(HScroll1, needH ? pw - vw : 0);
    VScroll1.setVisible(needV);
    HScroll1.setVisible(needH);
}

void PrintImageWindow::HScroll1_Change() {
    Picture2.setBounds(-HScroll1.Value(), Picture2.Top(), Picture2.Width(), Picture2.Height());
}

void PrintImageWindow::VScroll1_Change() {
    Picture2.setBounds(Picture2.Left(), -VScroll1.Value(), Picture2.Width(), Picture2.Height());
}

void PrintImageWindow::Men_Pre_Click() { stepPage(app(), page_, false); }
void PrintImageWindow::Men_Nex_Click() { stepPage(app(), page_, true); }
void PrintImageWindow::Men_Prn_Click() { openPrintRange(app()); }

// 閉じる: the chain's windows go together; the drawing's window alone.
void PrintImageWindow::Men_Cls_Click() {
    App& a = app();
    if (page_ == ReportPage::Haikinzu) {
        Unload();
    } else {
        for (ReportPage p : {ReportPage::Ippan, ReportPage::Keijyou, ReportPage::Doatu, ReportPage::Haikin, ReportPage::HaikinAB,
                             ReportPage::HaikinCD, ReportPage::HaikinEF, ReportPage::Kentou, ReportPage::HaikinG})
            if (auto* w = findPageWindow(a, p)) w->Unload();
    }
}

// The close box: the chain's windows go, and with the drawing's close box the drawing too.
void PrintImageWindow::Form_QueryUnload(int&, UnloadMode mode) {
    if (mode != UnloadMode::CloseBox) return;
    App& a = app();
    for (ReportPage p : {ReportPage::Ippan, ReportPage::Keijyou, ReportPage::Doatu, ReportPage::Haikin, ReportPage::HaikinAB,
                         ReportPage::HaikinCD, ReportPage::HaikinEF, ReportPage::Kentou, ReportPage::HaikinG})
        if (auto* w = findPageWindow(a, p); w && w != this) w->Unload();
}

void PrintImageWindow::Form_Unload(int&) {
    App& a = app();
    a.reportOutput().forget(&cursor_);
    toolbarBackWhenDone(a, this);
}

// --- the registry of the page windows

PrintImageWindow& pageWindow(App& app, ReportPage page) {
    switch (page) {
        case ReportPage::Ippan: return app.form<Form1>();
        case ReportPage::Keijyou: return app.form<Form2>();
        case ReportPage::Doatu: return app.form<Form5>();
        case ReportPage::Kentou: return app.form<Form18>();
        case ReportPage::Haikin: return app.form<Form6>();
        case ReportPage::HaikinAB: return app.form<Form8>();
        case ReportPage::HaikinCD: return app.form<Form16>();
        case ReportPage::HaikinEF: return app.form<Form17>();
        case ReportPage::HaikinG: return app.form<Form20>();
        case ReportPage::Haikinzu: return app.form<Form24>();
    }
    return app.form<Form1>();
}

PrintImageWindow* findPageWindow(App& app, ReportPage page) {
    Desktop& d = app.desktop();
    switch (page) {
        case ReportPage::Ippan: return d.findForm<Form1>();
        case ReportPage::Keijyou: return d.findForm<Form2>();
        case ReportPage::Doatu: return d.findForm<Form5>();
        case ReportPage::Kentou: return d.findForm<Form18>();
        case ReportPage::Haikin: return d.findForm<Form6>();
        case ReportPage::HaikinAB: return d.findForm<Form8>();
        case ReportPage::HaikinCD: return d.findForm<Form16>();
        case ReportPage::HaikinEF: return d.findForm<Form17>();
        case ReportPage::HaikinG: return d.findForm<Form20>();
        case ReportPage::Haikinzu: return d.findForm<Form24>();
    }
    return nullptr;
}

bool printImageOpen(App& app) {
    for (int i = 0; i <= static_cast<int>(ReportPage::Haikinzu); ++i)
        if (findPageWindow(app, static_cast<ReportPage>(i))) return true;
    return false;
}

}  // namespace didu
