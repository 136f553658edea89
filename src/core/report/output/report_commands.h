#pragma once
// The entry points of the report output, called by the main window, the print-image
// windows and the section window:
//   FileImage     print image of the input window last active (ActiveInputWindow)
//   openPrintRange  the print-range dialog Form15, modal; its OK runs FilePrint
//   FilePrint     the print dialog, then the chosen page groups on the printer
//   printPages    the page groups onto any cursor (the printer, a recording)
//   showDrawing   "略配筋図" / "シングル配筋": the reinforcement drawing in Form24
//   stepPage      a page step of the chain (前/次)
//   unloadPrintImages  the print-image windows go (New, Open, Close)
#include <optional>
#include <string>

#include "calc/fault.h"
#include "report/output/page_table.h"

namespace didu {

class App;
class Form;
class PrintCursor;

void FileImage(App& app);
void openPrintRange(App& app);
void FilePrint(App& app);
// Why the print range chosen in Form15 cannot print now ("断面の計算をしてください。"): the
// section pages and the drawing print only what a stress check judged for every row of the
// wall. Empty when it can.
std::string printRefusal(App& app);
// Whether the section results on show may be printed: the section window exists, shows a
// design spacing at B, and every row that exists shows the judgement of its stress check
// (a row cleared by an edit, an option or an opening that met a fault shows none). The one
// test of the print range, the drawing, the step from the stability page into the section
// pages and the print image from the section window.
bool sectionResultsStand(App& app);
// The groups Pri_Ippan, Pri_Keisan, Pri_Haikin, Pri_Haikinzu as Form15 chooses them, then
// the end of the document. Stops at the first fault and returns it (no end of document).
std::optional<Fault> printPages(App& app, PrintCursor& out);
void showDrawing(App& app);

// The page after (next) or before the page for this wall, if any: general conditions, shape,
// earth pressure, stability, section head, stem, then heel, toe and key where they exist.
std::optional<ReportPage> neighbourPage(App& app, ReportPage page, bool next);
void stepPage(App& app, ReportPage from, bool next);

void unloadPrintImages(App& app);
// The toolbar comes back once no print-image window is left, unless a reference window is
// open; `leaving` is a window that is being unloaded.
void toolbarBackWhenDone(App& app, const Form* leaving = nullptr);

// The user is told once of a page that could not be drawn to its end.
void tellPageFault(App& app, const Fault& fault);

}  // namespace didu
