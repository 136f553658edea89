#pragma once
// The report commands of didu_rcy:
//   didu_rcy record IN.rcy [RANGE]        the recording of every page a print would produce
//   didu_rcy record --wall-lines IN.rcy [RANGE]   the same, the figures' lines of the wall and
//                                         their loads marked (pages/recording_surface.h)
//   didu_rcy_gui pdf IN.rcy OUT.pdf [RANGE]  the same pages through the Qt printer into a PDF
// RANGE is the print-range dialog's choice: 1 design conditions, 2 stability, 3 sections,
// 4 stability and sections, 5 everything, 6 the drawing; "+" after 3, 4 or 5 ticks the
// drawing box. Default "5+", everything. Pages carry no numbers.
#include <functional>
#include <memory>
#include <string>

namespace didu {
class App;
class Printer;
class PrintCursor;
}  // namespace didu

namespace didu::rcy {

// Opens the file on a fresh program and chooses the range; returns the program, or nothing
// with the reason on stderr (exit code 1 or 2 through `code`).
std::unique_ptr<App> openForPrint(const std::string& in, const std::string& range, int& code);

int record(const std::string& in, const std::string& range, bool markWallLines = false);

// Prints through a printer (the Qt one writes the PDF); the caller owns the printer.
int printTo(App& app, Printer& printer, const std::string& pdf);

}  // namespace didu::rcy
