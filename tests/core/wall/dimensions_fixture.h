#pragma once
// The dimensions window reached as a user reaches it: New, sound design conditions (KA typed
// 0.35, δ 20°, μ 0.5, γ 18, γc 24, β 0), "寸法の入力 >". The invalidation steps are traced in
// order: "H1" Form4.Hihyouji_1, "H2" Form4.Hihyouji_2, "K3" Form4.Hihyouji_3, "H3"
// Form7.Hihyouji_3, "F4"/"F7" hiding Form4/Form7.
#include <array>
#include <string>

#include "../conditions/conditions_fixture.h"
#include "wall/form4_dimensions.h"

namespace didu::testing {

inline constexpr const char* kTrio = "H1 H2 H3";

class DimensionsTest : public ConditionsTest {
protected:
    Form4& f4() { return app.Form4(); }

    // On the design-conditions window: δ 20, KA typed 0.35 and "寸法の入力 >"; the trace
    // cleared once the dimensions window shows.
    void kaTypedHandOver() {
        Form3& f = f3();
        ui.type(f.Text10, "20");
        ui.click(f.cmd5);  // KA typed
        ui.click(f.Text15);
        ui.keys("0.35");
        ui.click(f.cmd3);
        ASSERT_TRUE(f4().Visible());
        trace.clear();
    }

    // The design conditions of the worked wall, then "寸法の入力 >".
    void handOver(double beta = 0.0) {
        Form3& f = f3();
        fillNormal();
        ui.type(f.Text7, beta == 0.0 ? "0" : std::to_string(static_cast<int>(beta)));
        kaTypedHandOver();
    }

    // The seismic case chosen on the design-conditions window (method ②, Kh 0.2), then
    // "寸法の入力 >".
    void seismicHandOver() {
        Form3& f = f3();
        ui.activate(f);
        ui.click(f.cmd2);
        ui.type(f.Text13, "300");
        seismicDialog(&Form25::opt_K2, "0.2", "0");
        ui.click(f.cmd4);
        kaTypedHandOver();
    }

    // Back to the normal case on the design-conditions window, then "寸法の入力 >".
    void normalHandOver() {
        Form3& f = f3();
        ui.activate(f);
        ui.click(f.cmd1);
        kaTypedHandOver();
    }

    // The plain wall of the worked examples typed into the boxes: heel 1.6, toe 0.5, stem
    // 0.2/0.35, slab 0.35 throughout, back fill 2.5, embedment 0.6, surcharge 10; front
    // soil included, vertical components counted.
    void typePlainWall() {
        Form4& d = f4();
        ui.type(d.Text1, "2");
        ui.type(d.Text2, "A");
        ui.type(d.Text3, "2.5");
        ui.type(d.Text4, "0.6");
        ui.type(d.Text5, "0");
        ui.type(d.Text10, "0.2");
        ui.type(d.Text14, "0");
        ui.type(d.Text11, "0.35");
        ui.type(d.Text12, "1.6");
        ui.type(d.Text6, "0.35");
        ui.type(d.Text7, "0.35");
        ui.type(d.Text13, "0.5");
        ui.type(d.Text9, "0.35");
        ui.type(d.Text16, "0");
        ui.type(d.Text17, "0");
        ui.type(d.Text18, "10");
        ui.type(d.Text19, "0");
        ui.click(d.opt3);
        ui.click(d.opt1);
        trace.clear();
    }

    // A judged wall as far as this window is concerned: results on the panel, F_Katsudou
    // set, the toolbar's save and print buttons enabled.
    void resultsShown() {
        for (Label* l : resultLabels()) {
            l->setCaption("x");
            l->setVisible(true);
        }
        app.vars().F_Katsudou = 2.0;
        app.MDIForm1().setSaveAndPrintButtons(true);
        trace.clear();
    }

    bool anyResultShown() {
        for (Label* l : resultLabels())
            if (l->Visible()) return true;
        return false;
    }

    // The labels of the results panel.
    std::array<Label*, 20> resultLabels() {
        Form4& d = f4();
        return {&d.Label26, &d.Label27, &d.Label28, &d.Label30, &d.Label31, &d.Label32, &d.Label33,
                &d.Label34, &d.Label35, &d.Label36, &d.Label38, &d.Label39, &d.Label40, &d.Label46,
                &d.Label47, &d.Label48, &d.Label49, &d.Label50, &d.Label51, &d.Label52};
    }

    // Toolbar buttons 3, 5 and 6 as "356" with a '-' for a disabled one.
    std::string toolbar() {
        const Toolbar& t = app.MDIForm1().Toolbar1;
        std::string s;
        for (int i : {3, 5, 6}) s += t.Buttons(i).Enabled ? static_cast<char>('0' + i) : '-';
        return s;
    }
};

}  // namespace didu::testing
