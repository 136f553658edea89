#pragma once
// A running program with New done, the invalidation steps traced in order ("H1 H2 H3 F4 F7"
// for Form4.Hihyouji_1, Form4.Hihyouji_2, Form7.Hihyouji_3, hiding Form4, hiding Form7)
// and helpers for the error boxes of the design-conditions window.
#include <string>

#include "../app/app_fixture.h"
#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form4_dimensions.h"

namespace didu::testing {

inline constexpr const char* kFull = "H1 H2 H3 F4 F7";
inline constexpr const char* kSection = "H3 F7";

class ConditionsTest : public AppTest {
protected:
    std::string trace;

    // Writes the program's invalidation steps into the trace.
    struct Tracer : AppObserver {
        std::string& trace;
        explicit Tracer(std::string& t) : trace(t) {}
        void invalidationStep(const char* step) override {
            const std::string s = step;
            const char* code = s == "Hihyouji_1" ? "H1" : s == "Hihyouji_2" ? "H2" : s == "Hihyouji_3" ? "H3"
                             : s == "Form4.Hihyouji_3" ? "K3" : s == "Form4.Hide" ? "F4" : "F7";
            if (!trace.empty()) trace += ' ';
            trace += code;
        }
    } tracer{trace};

    void SetUp() override {
        app.addObserver(&tracer);
        app.start();
        ui.chooseMenu(app.MDIForm1().Men_FNew);
        trace.clear();
    }
    void TearDown() override {
        app.removeObserver(&tracer);
        AppTest::TearDown();
    }

    Form3& f3() { return app.Form3(); }

    // The next box is an error message of the design-conditions window.
    void expectError(const std::string& message) {
        script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    }

    std::string focused() const {
        const Control* c = app.desktop().focusedControl();
        return c ? c->form().name() + "." + c->name() : "";
    }

    // Every box of the window filled with a sound normal-case design (KA typed).
    void fillNormal() {
        Form3& f = f3();
        ui.type(f.Text1, "横浜市");
        ui.type(f.Text2, "24");
        ui.type(f.Text3, "200");
        ui.type(f.Text4, "100");
        ui.type(f.Text5, "18");
        ui.type(f.Text6, "24");
        ui.pick(f.cbo1, 2);
        ui.type(f.Text7, "0");
        ui.type(f.Text8, "30");
        ui.type(f.Text10, "20");
        ui.type(f.Text12, "20");
        ui.pick(f.cbo2, 2);
        ui.type(f.Text11, "30");
        ui.click(f.Text9);
        ui.keys("0.5");
    }

    // The seismic dialog with a method and coefficients, answered OK.
    void seismicDialog(OptionButton Form25::*method, const char* kh, const char* kv) {
        script().expectModal("Form25", [this, method, kh, kv](Form&) {
            Form25& d = app.Form25();
            ui.click(d.*method);
            ui.type(d.Text1, kh);
            ui.type(d.Text2, kv);
            ui.click(d.cmd1);
        });
    }
};

}  // namespace didu::testing
