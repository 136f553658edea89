// The report to a PDF file beside its floor, QPdfWriter writing the same lines:
//
//   didu_pdf_bench report IN.rcy OUT.pdf [RUNS]   the print run through the front end's printer
//   didu_pdf_bench floor  IN.rcy OUT.pdf [RUNS]   the same texts and lines, recorded once from a
//                                                 print run, painted on a QPdfWriter
//
// Both open IN.rcy on the headless program first (not timed) and print everything ("5+").
// Each prints the fastest and the median wall time of RUNS runs (default 9) in milliseconds.
// Memory: run each once under `/usr/bin/time -f %M` (maximum resident set, KiB).
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "gui/application.h"
#include "gui/qt_services.h"
#include "gui/surface_painter.h"
#include "rcy_report.h"
#include "ui/services.h"

namespace {

using namespace didu;

struct Op {
    enum Kind { Font, Colour, Style, Text, Line, Ground, Page } kind = Page;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    FontInfo font{};
    Color colour = kBlack;
    LineStyle style = LineStyle::Solid;
};

// A printer that keeps what it is asked to draw, on the A4 page of the PDF.
class RecordingPrinter : public Printer {
public:
    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    int paperWidth() const override { return paperWidth_; }
    int paperHeight() const override { return paperHeight_; }
    bool beginDoc(const PrintSettings&) override { return true; }
    void setFont(const FontInfo& f) override { add(Op::Font).font = f; }
    void setColor(Color c) override { add(Op::Colour).colour = c; }
    void setLineStyle(LineStyle s) override { add(Op::Style).style = s; }
    void drawText(int x, int y, const std::string& t) override {
        Op& op = add(Op::Text);
        op.x1 = x;
        op.y1 = y;
        op.text = t;
    }
    void drawLine(int x1, int y1, int x2, int y2) override {
        Op& op = add(Op::Line);
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
    }
    void drawGround(int x1, int y1, int x2, int y2) override {
        Op& op = add(Op::Ground);
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
    }
    void newPage() override { add(Op::Page); }
    void endDoc() override {}

    explicit RecordingPrinter(const Printer& like)
        : width_(like.pageWidth()), height_(like.pageHeight()), paperWidth_(like.paperWidth()),
          paperHeight_(like.paperHeight()) {}
    std::vector<Op> ops;

private:
    Op& add(Op::Kind kind) {
        ops.emplace_back();
        ops.back().kind = kind;
        return ops.back();
    }
    int width_, height_, paperWidth_, paperHeight_;
};

// The floor: a QPdfWriter, A4 at 1200 dpi, one unit a twip, the recorded operations. A new
// page is begun only when something is drawn on it, as the printer does.
void paintFloor(const std::vector<Op>& ops, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.scale(1200 / 1440.0, 1200 / 1440.0);
    gui::TwipPainter twips(painter);
    Color colour = kBlack;
    bool pending = false;
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::Font: twips.setFont(op.font); break;
            case Op::Colour: colour = op.colour; break;
            case Op::Style: twips.setLineStyle(op.style); break;
            case Op::Page: pending = true; break;
            case Op::Text:
            case Op::Line:
            case Op::Ground:
                if (pending) writer.newPage();
                pending = false;
                twips.setColor(colour);
                if (op.kind == Op::Text)
                    twips.drawText(op.x1, op.y1, QString::fromStdString(op.text));
                else if (op.kind == Op::Ground)
                    twips.fillGround(op.x1, op.y1, op.x2, op.y2);
                else
                    twips.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (std::string(argv[1]) != "report" && std::string(argv[1]) != "floor")) {
        std::fprintf(stderr, "usage: didu_pdf_bench report|floor IN.rcy OUT.pdf [RUNS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool report = std::string(argv[1]) == "report";
    const std::string in = argv[2], out = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 9;
    int qargc = 1;
    QApplication qapp(qargc, argv);
    gui::prepareApplication(qapp);
    int code = 0;
    std::unique_ptr<App> app = rcy::openForPrint(in, "5+", code);
    if (!app) return code;

    std::vector<Op> ops;
    if (!report) {
        // The lines of the print run, recorded on the page the PDF has.
        gui::QtPrinter page;
        RecordingPrinter rec(page);
        if (int c = rcy::printTo(*app, rec, out)) return c;
        ops = std::move(rec.ops);
    }
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (report) {
            gui::QtPrinter printer;
            if (int c = rcy::printTo(*app, printer, out)) return c;
            printer.endDoc();
        } else {
            paintFloor(ops, QString::fromStdString(out));
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s: fastest %.1f ms, median %.1f ms over %d runs\n", argv[1], ms.front(), ms[ms.size() / 2], runs);
    return 0;
}
