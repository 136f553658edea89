#pragma once
// A program with a computed wall for the tests of the print image and printing: the design
// conditions and the plain wall typed in, heel, toe and key set as a case needs, the steps of
// the report traced (recalculations and report procedures, in order).
#include <string>
#include <vector>

#include "../wall/dimensions_fixture.h"
#include "calc/members/form7_ouryoku_stress_check.h"
#include "members/form7_section.h"
#include "report/output/form15_print_range.h"
#include "report/output/print_image_windows.h"
#include "report/output/report_commands.h"
#include "report/output/report_output.h"
#include "wall/form19_shear_key.h"

namespace didu::testing {

class ReportTest : public DimensionsTest {
protected:
    struct StepTracer : AppObserver {
        std::vector<std::string>* calls = nullptr;
        void reportStep(const char* step) override { calls->push_back(step); }
    } steps;
    std::vector<std::string> calls;

    void SetUp() override {
        DimensionsTest::SetUp();
        steps.calls = &calls;
        app.addObserver(&steps);
    }
    void TearDown() override {
        app.removeObserver(&steps);
        DimensionsTest::TearDown();
    }

    // The worked design conditions and the plain wall, with the heel and toe lengths given
    // and a key of 0.5 m when asked; the wall calculated once.
    void wall(const char* heel = "1.6", const char* toe = "0.5", bool key = false) {
        handOver();
        typePlainWall();
        Desktop::EventScope scope(app.desktop());
        f4().Text12.setText(heel);
        f4().Text13.setText(toe);
        if (key) {
            Form19& k = app.Form19();
            k.txt1.setText("0.5");
            k.txt2.setText("0.5");
            k.txt3.setText("0.3");
            f4().opt6.setValue(true);
        } else {
            f4().opt5.setValue(true);
            if (auto* k = app.desktop().findForm<Form19>()) k->txt1.setText("");
        }
        ASSERT_FALSE(f4().DANMEM_1().has_value());
        app.vars().F_Katsudou = 2.0;
    }

    // The section window with a design spacing in every row (or none), stored as a stress
    // check stores them, and every row that exists judged (or not).
    void section(const char* spacing, bool judged = true) {
        Desktop::EventScope scope(app.desktop());
        Form7& f = app.Form7();
        for (Location loc : kAllLocations) f.row(loc).design->setText(spacing);
        readDesignSpacings(app.vars(), f.sectionInput());
        for (Label* l : {&f.lbl19, &f.lbl20, &f.lbl21, &f.lbl22, &f.lbl23, &f.lbl24, &f.lbl_t4})
            l->setCaption(judged ? "O.K" : "");
    }

    void fileImage(int activeWindow) {
        app.vars().ActiveInputWindow = activeWindow;
        Desktop::EventScope scope(app.desktop());
        app.MDIForm1().FileImage();
    }

    // The print-image window on show ("" none; "Form1+Form24" when two are).
    std::string shownPages() {
        std::string s;
        for (int i = 0; i <= static_cast<int>(ReportPage::Haikinzu); ++i)
            if (auto* w = findPageWindow(app, static_cast<ReportPage>(i)); w && w->Visible())
                s += (s.empty() ? "" : "+") + w->name();
        return s;
    }
    PrintImageWindow& shown() {
        for (int i = 0; i <= static_cast<int>(ReportPage::Haikinzu); ++i)
            if (auto* w = findPageWindow(app, static_cast<ReportPage>(i)); w && w->Visible()) return *w;
        throw std::runtime_error("no print image shown");
    }
    bool toolbarVisible() { return app.MDIForm1().Toolbar1.Visible(); }
};

}  // namespace didu::testing
