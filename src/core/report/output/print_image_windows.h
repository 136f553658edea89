#pragma once
// The print-image windows: one report page each, shown exactly as it will be printed. Form1,
// Form2, Form5, Form18, Form6, Form8, Form16, Form17 and Form20 form the page chain (前/次);
// Form24 shows the reinforcement drawing. Each is a child window titled with its own name:
// inside 10920 x 7350 twips, the viewport Picture1 (10665 x 7095) holding the page picture
// Picture2, HScroll1 under it and VScroll1 beside it, and its own menu bar.
//
// The page picture has the size of the printer's sheet while its coordinates span the
// printable area; it is the OutputSurface while its page is drawn (cursor()).
//
// Resized (or maximised), the window keeps its page picture as it is: the viewport fills the
// inner area less the scroll bars, laid out as above against the inner area's right and
// bottom edges; a scroll bar is shown only where the page does not fit, and its range is
// set as at creation from the new viewport.
#include <memory>

#include "app/window.h"
#include "report/output/page_table.h"
#include "pages/print_cursor.h"
#include "report/output/target_surfaces.h"
#include "ui/control.h"
#include "ui/menu.h"

namespace didu {

class PrintImageWindow : public Window {
public:
    PictureBox Picture1{*this, "Picture1"};            // the viewport
    PictureBox Picture2{*this, "Picture2", &Picture1};  // the page picture
    ScrollBar HScroll1{*this, "HScroll1", true};
    ScrollBar VScroll1{*this, "VScroll1", false};

    // The menu items this window has, else nullptr.
    MenuItem* Men_Pre = nullptr;  // 前のﾍﾟｰｼﾞ
    MenuItem* Men_Nex = nullptr;  // 次のﾍﾟｰｼﾞ
    MenuItem* Men_Prn = nullptr;  // 印刷(&P)
    MenuItem* Men_Cls = nullptr;  // 閉じる(&C)

    ReportPage page() const { return page_; }
    PrintCursor& cursor() { return cursor_; }

    void Men_Pre_Click();
    void Men_Nex_Click();
    void Men_Prn_Click();
    void Men_Cls_Click();
    void HScroll1_Change();
    void VScroll1_Change();

protected:
    // preCaption: the caption of 前 ("前のﾍﾟｰｼﾞ(&F)"), nullptr without it; next: with 次.
    PrintImageWindow(App& app, const char* name, ReportPage page, const char* preCaption, bool next);
    void Form_Load() override;
    // The viewport and the scroll bars fill the inner area as it is shown.
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, UnloadMode mode) override;
    void Form_Unload(int& Cancel) override;

private:
    ReportPage page_;
    std::unique_ptr<MenuItem> pre_, nex_, prn_, cls_;
    PictureSurface surface_{Picture2.surface()};
    PrintCursor cursor_{surface_, 11.25};
};

class Form1 : public PrintImageWindow {
public:
    explicit Form1(App& app) : PrintImageWindow(app, "Form1", ReportPage::Ippan, nullptr, true) {}
};
class Form2 : public PrintImageWindow {
public:
    explicit Form2(App& app) : PrintImageWindow(app, "Form2", ReportPage::Keijyou, "前のﾍﾟｰｼﾞ(&F)", true) {}
};
class Form5 : public PrintImageWindow {
public:
    explicit Form5(App& app) : PrintImageWindow(app, "Form5", ReportPage::Doatu, "前のﾍﾟｰｼﾞ(&F)", true) {}
};
class Form18 : public PrintImageWindow {
public:
    explicit Form18(App& app) : PrintImageWindow(app, "Form18", ReportPage::Kentou, "前のﾍﾟｰｼﾞ(&F)", true) {}
};
class Form6 : public PrintImageWindow {
public:
    explicit Form6(App& app) : PrintImageWindow(app, "Form6", ReportPage::Haikin, "前のﾍﾟｰｼﾞ(&F)", true) {}
};
class Form8 : public PrintImageWindow {
public:
    explicit Form8(App& app) : PrintImageWindow(app, "Form8", ReportPage::HaikinAB, "前のﾍﾟｰｼﾞ(&N)", true) {}
};
class Form16 : public PrintImageWindow {
public:
    explicit Form16(App& app) : PrintImageWindow(app, "Form16", ReportPage::HaikinCD, "前のﾍﾟｰｼﾞ(&F)", true) {}
};
class Form17 : public PrintImageWindow {
public:
    explicit Form17(App& app) : PrintImageWindow(app, "Form17", ReportPage::HaikinEF, "前のﾍﾟｰｼﾞ(&F)", true) {}
};
class Form20 : public PrintImageWindow {
public:
    explicit Form20(App& app) : PrintImageWindow(app, "Form20", ReportPage::HaikinG, "前のﾍﾟｰｼﾞ(&F)", false) {}
};
class Form24 : public PrintImageWindow {
public:
    explicit Form24(App& app) : PrintImageWindow(app, "Form24", ReportPage::Haikinzu, nullptr, false) {}
};

// The window of a page, created (sized, shown) when it does not exist.
PrintImageWindow& pageWindow(App& app, ReportPage page);
// The window of a page when it exists.
PrintImageWindow* findPageWindow(App& app, ReportPage page);
// Whether any print-image window (the chain's or the drawing's) exists.
bool printImageOpen(App& app);

}  // namespace didu
