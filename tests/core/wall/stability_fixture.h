#pragma once
// The road to a judged wall, as a user walks it: New (done by ConditionsTest), the design
// conditions of the worked walls, "寸法の入力 >", the dimensions typed along the Enter chain,
// the check-method dialog and "安定性の検討".
#include <string>
#include <vector>

#include "../conditions/conditions_fixture.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"

namespace didu::testing {

// The dimension boxes along the Enter chain, from the chapter number on (the fence box is
// hidden, the toe present).
struct WallBoxes {
    std::string Text1 = "3", Text2 = "W1";
    std::string Text3 = "2.5", Text4 = "0.6", Text5 = "0", Text10 = "0.2", Text14 = "0", Text11 = "0.35";
    std::string Text12 = "1.6", Text6 = "0.35", Text7 = "0.35", Text13 = "0.5", Text9 = "0.35";
    std::string Text16 = "0", Text17 = "0", Text18 = "10", Text19 = "0";
};

class StabilityTest : public ConditionsTest {
protected:
    Form4& f4() { return app.Form4(); }
    Form14& f14() { return app.Form14(); }
    Form21& f21() { return app.Form21(); }

    // The design conditions of the worked walls: γ 18, γc 24, β 0, φ 30, δ 20, φB 30, μ 0.5,
    // KA 0.35 typed, no cohesion unless given; fe long-term as given.
    void normalConditions(const std::string& fe = "100", const std::string& cohesion = "") {
        Form3& f = f3();
        fillNormal();
        ui.type(f.Text4, fe);
        if (!cohesion.empty()) {
            ui.click(f.opt7);
            ui.keys(cohesion);
        }
        ui.click(f.Text15);
        ui.keys("0.35");
    }

    // The seismic case with method ② (inertia of the wall + normal earth pressure), Kh 0.2,
    // Kv 0, short-term ft 300.
    void seismicConditions(OptionButton Form25::*method = &Form25::opt_K2) {
        Form3& f = f3();
        ui.click(f.cmd2);
        fillNormal();
        ui.type(f.Text13, "300");
        seismicDialog(method, "0.2", "0");
        ui.click(f.cmd4);
        if (f.cmd5.Enabled()) {
            ui.click(f.Text15);
            ui.keys("0.35");
        } else {
            ui.click(f.cmd6);  // method ①: KA is computed
        }
    }

    // "寸法の入力 >": the dimensions window comes up with the focus in the chapter number.
    void handOver() {
        ui.click(f3().cmd3);
        ASSERT_TRUE(f4().Visible());
        ASSERT_EQ(focused(), "Form4.Text1");
    }

    // The boxes typed along the Enter chain, then the front soil and the vertical components.
    void typeWall(const WallBoxes& w = {}) {
        Form4& f = f4();
        ui.type(f.Text1, w.Text1 + "\r" + w.Text2 + "\r" + w.Text3 + "\r" + w.Text4 + "\r" + w.Text5 + "\r" + w.Text10 +
                             "\r" + w.Text14 + "\r" + w.Text11 + "\r" + w.Text12 + "\r" + w.Text6 + "\r" + w.Text7 +
                             "\r" + w.Text13 + "\r");
        if (f.Frame2.Visible()) ui.keys(w.Text9 + "\r");
        ui.keys(w.Text16 + "\r" + w.Text17 + "\r" + w.Text18 + "\r");
        if (f.Frame2.Visible()) {
            ui.keys(w.Text19 + "\r");
            ui.click(f.opt3);
        }
        ui.click(f.opt1);
    }

    // "安定性の検討方法" with the normal-case dialog: the options clicked, then ＯＫ.
    void normalMethod(std::vector<OptionButton Form14::*> options) {
        script().expectModal("Form14", [this, options](Form&) {
            for (auto o : options) ui.click(f14().*o);
            ui.click(f14().cmd1);
        });
        ui.click(f4().cmd4);
        EXPECT_EQ(focused(), "Form4.cmd3");
    }
    void seismicMethod(std::vector<OptionButton Form21::*> options) {
        script().expectModal("Form21", [this, options](Form&) {
            for (auto o : options) ui.click(f21().*o);
            ui.click(f21().cmd1);
        });
        ui.click(f4().cmd4);
        EXPECT_EQ(focused(), "Form4.cmd3");
    }

    // The worked wall judged in the normal case: its design conditions (fe long-term as
    // given), "寸法の入力 >", the wall, the vertical components counted, "安定性の検討".
    void judgedNormalWall(const std::string& fe = "100") {
        normalConditions(fe);
        handOver();
        typeWall();
        normalMethod({&Form14::opt1});
        ui.click(f4().cmd3);
    }

    // The next box is an error message of the stability check (OK only, style 256).
    void expectCheckError(const std::string& message) {
        script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 2, "エラーメッセージ"}, MsgAnswer::OK);
    }

    // A panel row as "name|value|judgement|colour" (colour "k" black, "m" light magenta,
    // "?" other), "empty" when its three captions are empty, or "hidden" when its value label
    // is hidden.
    static std::string row(const Label& name, const Label& value, const Label& judgement) {
        if (!value.Visible()) return "hidden";
        if (name.Caption().empty() && value.Caption().empty() && judgement.Caption().empty()) return "empty";
        auto colour = [](const Label& l) {
            return l.ForeColor() == kBlack ? "k" : l.ForeColor() == kLightMagenta ? "m" : "?";
        };
        std::string c = colour(name);
        if (colour(value) != c || colour(judgement) != c) c = "mixed";
        return name.Caption() + "|" + value.Caption() + "|" + judgement.Caption() + "|" + c;
    }
    std::string overturning() { return row(f4().Label26, f4().Label27, f4().Label28); }
    std::string overturning2() { return row(f4().Label50, f4().Label51, f4().Label52); }
    std::string sliding() { return row(f4().Label38, f4().Label39, f4().Label40); }
    // The bearing row as its seven captions and one colour.
    std::string bearing() {
        Form4& f = f4();
        const Label* ls[] = {&f.Label30, &f.Label31, &f.Label32, &f.Label33, &f.Label34, &f.Label35, &f.Label36};
        if (!f.Label31.Visible()) return "hidden";
        std::string s;
        for (const Label* l : ls) s += l->Caption() + " ";
        const Color c = f.Label30.ForeColor();
        for (const Label* l : ls)
            if (l->ForeColor() != c) return s + "mixed";
        return s + (c == kBlack ? "k" : c == kLightMagenta ? "m" : "?");
    }
    bool toolbar(int i) { return app.MDIForm1().Toolbar1.Buttons(i).Enabled; }
};

}  // namespace didu::testing
