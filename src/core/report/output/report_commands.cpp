/*
 * Turns the report commands into pages on a print-image window or on the printer. Both ways meet
 * in drawPage: openPage and showDrawing give it a window's cursor, printPages the cursor it was
 * handed. Each makes its cursor the current one of reportOutput() before drawing, and the style is
 * saved beforehand so that afterFault can put it back before tellPageFault speaks. printRefusal,
 * footer and printPages read the choices straight from Form15, so that dialog has to exist until
 * printing is over. The page numbers rest on DesignVariables, which also carries the drawing's
 * offset from one run to the next.
 */
#include "report/output/report_commands.h"

#include <array>

#include "app/app.h"
#include "conditions/form10_reference.h"
#include "members/form7_section.h"
#include "model/numbers.h"
#include "report/output/form15_print_range.h"
#include "report/output/page_input.h"
#include "report/output/print_image_windows.h"
#include "report/output/report_output.h"
#include "shell/mdiform1_main_window.h"
#include "calc/wall/wall_fault_message.h"

namespace didu {

namespace {

// The order of the page steps. Haikinzu is left out, so neighbourPage finds no neighbour for the
// drawing.
constexpr std::array<ReportPage, 9> kChain{ReportPage::Ippan,    ReportPage::Keijyou,  ReportPage::Doatu,
                                           ReportPage::Kentou,   ReportPage::Haikin,   ReportPage::HaikinAB,
                                           ReportPage::HaikinCD, ReportPage::HaikinEF, ReportPage::HaikinG};

void hideToolbar(App& app) {
    if (auto* m = app.desktop().findForm<MDIForm1>()) m->Toolbar1.setVisible(false);
}

bool referenceOpen(App& app) { return app.desktop().isLoaded<Form10>() || app.desktop().isLoaded<Form9>(); }

// A page picture after a page that stopped half-way: size, colour and line style as before
// the step, the earth-pressure offsets back to 0.
void afterFault(App& app, PrintCursor& out, const PrintCursor::Style& before) {
    out.restore(before);
    app.vars().PrintOffsetY1 = 0;
    app.vars().PrintOffsetY2 = 0;
}

// Shows the page in its window: the window becomes the OutputSurface, the page it leaves (and
// the extra windows) are hidden, the page is placed, shown, cleared and drawn.
void openPage(App& app, ReportPage page, PrintImageWindow* leaving, bool hideExtra, const std::vector<Recalc>& before) {
    PrintImageWindow& w = pageWindow(app, page);
    PrintCursor& out = w.cursor();
    app.reportOutput().current = &out;
    // pageWindow may return the very window being left; hiding it then would be pointless, as it
    // is shown again below.
    if (leaving && leaving != &w) leaving->Hide();
    if (hideExtra) {
        // Hidden only when they exist: a reference would create them.
        if (auto* f7 = app.desktop().findForm<Form7>()) f7->Hide();
        if (auto* f2 = findPageWindow(app, ReportPage::Keijyou)) f2->Hide();
    }
    w.Move(0, 0);
    w.Show();
    // Set at each opening, because the answer depends on the wall: on HaikinAB the item is
    // disabled when B_Kakato, B0 and H0 are all 0.
    if (w.Men_Nex) w.Men_Nex->setEnabled(neighbourPage(app, page, true).has_value());
    out.Cls();
    const PrintCursor::Style style = out.style();
    if (auto f = drawPage(app, out, page, before)) {
        afterFault(app, out, style);
        tellPageFault(app, *f);
    }
}

}  // namespace

void tellPageFault(App& app, const Fault& fault) {
    // Three sources in turn: the fault's own message, the text wallFaultMessage finds for it, then
    // a general sentence, so the box is never empty.
    std::string message = fault.message;
    if (message.empty()) message = wallFaultMessage(fault);
    if (message.empty()) message = "計算できない値があるため、このページを最後まで表示できません。";
    app.desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
}

void toolbarBackWhenDone(App& app, const Form* leaving) {
    for (int i = 0; i <= static_cast<int>(ReportPage::Haikinzu); ++i) {
        // The window being unloaded can still be found here, so it is passed over; otherwise the
        // last one to close would keep the toolbar hidden. The loop bound relies on Haikinzu being
        // the last enumerator.
        const Form* w = findPageWindow(app, static_cast<ReportPage>(i));
        if (w && w != leaving) return;
    }
    if (referenceOpen(app)) return;
    if (auto* m = app.desktop().findForm<MDIForm1>()) m->Toolbar1.setVisible(true);
}

void unloadPrintImages(App& app) {
    for (int i = 0; i <= static_cast<int>(ReportPage::Haikinzu); ++i)
        if (auto* w = findPageWindow(app, static_cast<ReportPage>(i))) w->Unload();
}

// Finds the page in kChain, then walks in the wanted direction past pages this wall does not have.
// From HaikinAB (index 5) forward with B_Kakato = 0 and B0 = 1.2, index 6 is skipped and index 7,
// HaikinEF, is returned. Running off either end gives nullopt.
std::optional<ReportPage> neighbourPage(App& app, ReportPage page, bool next) {
    int i = 0;
    while (i < static_cast<int>(kChain.size()) && kChain[static_cast<std::size_t>(i)] != page) ++i;
    if (i == static_cast<int>(kChain.size())) return std::nullopt;
    for (int j = next ? i + 1 : i - 1; j >= 0 && j < static_cast<int>(kChain.size()); j += next ? 1 : -1) {
        const ReportPage p = kChain[static_cast<std::size_t>(j)];
        if (pageExists(app.vars(), p)) return p;
    }
    return std::nullopt;
}

void stepPage(App& app, ReportPage from, bool next) {
    const std::optional<ReportPage> to = neighbourPage(app, from, next);
    if (!to) return;
    // Into the section pages only with a design spacing at B.
    if (from == ReportPage::Kentou && *to == ReportPage::Haikin) {
        const Form7* f7 = app.desktop().findForm<Form7>();
        if (!f7 || f7->Text2.Text().empty()) {
            app.desktop().MsgBox("断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
            return;
        }
    }
    std::vector<Recalc> before;
    // Into the shape page from the first page and into the earth-pressure page from the
    // stability page, the design conditions are derived again first.
    if ((from == ReportPage::Ippan && *to == ReportPage::Keijyou) || (from == ReportPage::Kentou && *to == ReportPage::Doatu))
        before.push_back(Recalc::HENSUU);
    // Neither target is the shape page, so openPage cannot hide the window it is about to show.
    const bool hideExtra = (from == ReportPage::Doatu && *to == ReportPage::Kentou) ||
                           (from == ReportPage::Kentou && *to == ReportPage::Haikin);
    openPage(app, *to, findPageWindow(app, from), hideExtra, before);
}

void FileImage(App& app) {
    // Hidden before the page is known; the default branch opens nothing and so has to bring the
    // toolbar back.
    hideToolbar(app);
    switch (app.vars().ActiveInputWindow) {
        case 1: openPage(app, ReportPage::Ippan, nullptr, false, {}); break;
        case 2: openPage(app, ReportPage::Keijyou, nullptr, false, {}); break;
        // The Haikin row lists no recalculation of its own, so DANMEM_1 is asked for here.
        case 3: openPage(app, ReportPage::Haikin, nullptr, false, {Recalc::DANMEM_1}); break;
        default: toolbarBackWhenDone(app); break;
    }
}

void openPrintRange(App& app) { app.form<Form15>().ShowModal(); }

std::string printRefusal(App& app) {
    const Form15* f = app.desktop().findForm<Form15>();
    if (!f) return {};
    // opt1 and opt2 print no section pages, so they are never refused unless the drawing is ticked
    // as well.
    if (f->opt3.Value() || f->opt4.Value() || f->opt5.Value() || f->opt6.Value() || f->drawingTicked()) {
        const pages::PageOptions w = readPageOptions(app);
        if (!w.form7Exists || w.form7Text2.empty() || !w.stressJudged) return "断面の計算をしてください。";
    }
    return {};
}

namespace {

// The page-number footer: "－ ", the number, " －".
void footer(App& app, PrintCursor& out, int offset, double y) {
    const Form15* f = app.desktop().findForm<Form15>();
    if (!f || f->chk_P.Value() != 1) return;
    out.setCurrentX(5500);
    out.setCurrentY(y);
    // With FirstPageNumber = 5 and offset = 2 the footer shows 7.
    const Single n = static_cast<double>(app.vars().FirstPageNumber) + offset;
    out.Print({"－ ", Format(n, "0"), " －"});
}

}  // namespace

std::optional<Fault> printPages(App& app, PrintCursor& out) {
    Form15* f = app.desktop().findForm<Form15>();
    if (!f) return std::nullopt;
    app.reportOutput().current = &out;
    DesignVariables& v = app.vars();
    const bool numbered = f->chk_P.Value() == 1;
    // Shared by all pages of the run: with opt5, Ippan runs HENSUU and Keijyou runs DANMEM_1, and
    // Doatu and Kentou then pass over DANMEM_1.
    RecalcsDone done;
    int offset = 0;
    auto page = [&](ReportPage p) { return drawPage(app, out, p, {}, &done); };

    if (f->opt1.Value() || f->opt5.Value()) {  // Pri_Ippan
        if (auto e = page(ReportPage::Ippan)) return e;
        footer(app, out, offset++, 15700);
        out.NewPage();
    }
    if (f->opt2.Value() || f->opt4.Value() || f->opt5.Value()) {  // Pri_Keisan
        for (ReportPage p : {ReportPage::Keijyou, ReportPage::Doatu, ReportPage::Kentou}) {
            if (auto e = page(p)) return e;
            footer(app, out, offset++, 15600);
            out.NewPage();
        }
    }
    if (f->opt3.Value() || f->opt4.Value() || f->opt5.Value()) {  // Pri_Haikin
        bool first = true;
        for (ReportPage p : {ReportPage::Haikin, ReportPage::HaikinAB, ReportPage::HaikinCD, ReportPage::HaikinEF,
                             ReportPage::HaikinG}) {
            if (!pageExists(v, p)) continue;
            // The groups above end each page with NewPage, so the first section page already has a
            // fresh sheet; here the break comes before each later page, and the drawing brings its
            // own.
            if (!first) out.NewPage();
            first = false;
            if (auto e = page(p)) return e;
            footer(app, out, offset, 15600);
            // Keeps the number that follows the last section page, also for a later run that
            // prints the drawing alone. With opt3 and all five pages the offsets are 0 to 4 and 5
            // is stored; without page numbers the earlier value stays.
            if (numbered) v.Haikinzu_PageOffset = offset + 1;
            ++offset;
        }
    }
    if (f->drawingTicked()) {  // Pri_Haikinzu after a new page
        out.NewPage();
        if (auto e = page(ReportPage::Haikinzu)) return e;
        footer(app, out, v.Haikinzu_PageOffset, 15600);
    }
    if (f->opt6.Value()) {  // the drawing alone
        if (auto e = page(ReportPage::Haikinzu)) return e;
        footer(app, out, v.Haikinzu_PageOffset, 15600);
    }
    // Reached only without a fault; after one, FilePrint aborts the document instead.
    out.EndDoc();
    return std::nullopt;
}

void FilePrint(App& app) {
    MDIForm1& main = app.MDIForm1();
    PrintDialogRequest request;
    const std::optional<PrintSettings> settings = main.CommonDialog2.ShowPrinter(request);
    if (!settings) return;  // cancelled: nothing printed, nothing said
    Printer& printer = *app.desktop().services().printer;
    if (!printer.beginDoc(*settings)) {
        app.desktop().MsgBox("印刷できませんでした。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
        return;
    }
    PrintCursor& out = app.reportOutput().printerCursor(printer);
    out.setBeeper([&app] { app.desktop().Beep(); });
    out.setFontSize(11);
    // Taken after the font size is set, so that a restore returns to size 11.
    const PrintCursor::Style style = out.style();
    if (auto f = printPages(app, out)) {
        printer.abortDoc();
        afterFault(app, out, style);
        tellPageFault(app, *f);
    }
}

void showDrawing(App& app) {
    // Checked before the toolbar is hidden and the window created, so a refusal changes nothing on
    // screen.
    const pages::PageOptions w = readPageOptions(app);
    // As printing the drawing: only what a stress check judged.
    if (!w.form7Exists || w.form7Text2.empty() || !w.stressJudged) {
        app.desktop().MsgBox("断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ");
        return;
    }
    hideToolbar(app);
    PrintImageWindow& f24 = pageWindow(app, ReportPage::Haikinzu);
    f24.Move(0, 0);
    f24.Show();
    PrintCursor& out = f24.cursor();
    out.Cls();
    app.reportOutput().current = &out;
    const PrintCursor::Style style = out.style();
    if (auto f = drawPage(app, out, ReportPage::Haikinzu)) {
        afterFault(app, out, style);
        tellPageFault(app, *f);
    }
}

// --- Form7: the drawing button and the report procedures of the section window, which
// draw onto the current OutputSurface. The section pages and the drawing are built with
// their own reports; until then they draw nothing.
void Form7::cmd7_Click() { showDrawing(app()); }
void Form7::Haikinzu() {}
void Form7::Haikinzu_D() {}
void Form7::Haikinzu_S() {}
void Form7::HAIKIN() {}
void Form7::HAIKIN_A() {}
void Form7::HAIKIN_B() {}
void Form7::HAIKIN_C() {}
void Form7::HAIKIN_D() {}
void Form7::HAIKIN_E() {}
void Form7::HAIKIN_F() {}
void Form7::HAIKIN_G() {}

}  // namespace didu
