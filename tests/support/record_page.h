#pragma once
// A report page drawn on a recording surface (pages/recording_surface.h), for page tests and
// goldens: recordPage gives the recording as lines, printedLines the printed texts alone.
#include <optional>
#include <string>
#include <vector>

#include "calc/fault.h"
#include "pages/page.h"
#include "pages/recording_surface.h"

namespace didu::testing {

// Draws the page once on a fresh recording surface (start size 11, as on the printer) and
// returns the recording, one operation a line; the page's fault, if any, goes to *fault.
inline std::vector<std::string> recordPage(pages::Page page, const pages::PageInput& input,
                                           std::optional<Fault>* fault = nullptr, double startSize = 11.0) {
    RecordingSurface rec;
    PrintCursor out(rec, startSize);
    std::optional<Fault> f = page(out, input);
    // A figure the page leaves open (the drawing's frame without its layout) ends with it.
    out.closeFigure();
    if (fault) *fault = std::move(f);
    return rec.lines();
}

// The print statements of a recording, each as its items joined (the position left out).
inline std::vector<std::string> printedLines(const std::vector<std::string>& recording) {
    std::vector<std::string> out;
    for (const std::string& l : recording) {
        if (l.rfind("Print ", 0) != 0) continue;
        std::string joined;
        std::size_t q = l.find('"');
        while (q != std::string::npos) {
            const std::size_t e = l.find("\" ", q + 1) != std::string::npos ? l.find("\" ", q + 1) : l.size() - 1;
            joined += l.substr(q + 1, e - q - 1);
            q = l.find('"', e + 1);
        }
        out.push_back(joined);
    }
    return out;
}

}  // namespace didu::testing
