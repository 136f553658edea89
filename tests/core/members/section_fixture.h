#pragma once
// The section window reached as a user reaches it: New, the design conditions of the worked
// walls, "寸法の入力 >", a wall typed along the Enter chain, the check method, "安定性の検討"
// and "断面計算 >". Helpers read a row as its texts and colours.
#include <string>

#include "../wall/stability_fixture.h"
#include "calc/members/section_input.h"
#include "members/form22_cover.h"
#include "members/form7_section.h"

namespace didu::testing {

class SectionTest : public StabilityTest {
protected:
    Form7& f7() { return app.Form7(); }

    // The stability of a wall computed in the normal case (KA 0.35 typed unless given).
    void judgedWall(const WallBoxes& w = {}, const std::string& ka = "0.35") {
        Form3& f = f3();
        fillNormal();
        ui.type(f.Text4, "100");
        ui.click(f.Text15);
        ui.keys(ka);
        handOver();
        typeWall(w);
        normalMethod({&Form14::opt1});
        ui.click(f4().cmd3);
        ASSERT_NE(app.vars().F_Katsudou, 0.0f);
    }

    // The wall with thin slabs: back fill 4.0, stem 0.2 / 0.4, heel 3.0, toe 1.0, slabs 0.2;
    // the toe fixed end fails its stresses with the spacings the window computes.
    static WallBoxes thinWall() {
        WallBoxes w;
        w.Text3 = "4.0";
        w.Text11 = "0.4";
        w.Text12 = "3.0";
        w.Text13 = "1.0";
        w.Text6 = w.Text7 = w.Text9 = "0.2";
        return w;
    }

    // What the member calculation reads for the walls above in the normal case, with the
    // coefficient as the window shows it and the covers of 60 mm.
    static SectionInput normalInput(const std::string& ka) {
        SectionInput in;
        in.Text7 = ka;
        in.route = Route::Building;
        in.loadCase = LoadCase::Normal;
        in.seismicMethod = SeismicMethod::None;
        in.frontSoil = FrontSoil::Included;
        return in;
    }

    // "断面計算 >" on the worked wall judged with KA computed ("計算する").
    void sectionWindowKaComputed() {
        Form3& d = f3();
        fillNormal();
        ui.type(d.Text4, "100");
        ui.click(d.cmd6);
        handOver();
        typeWall();
        normalMethod({&Form14::opt1});
        ui.click(f4().cmd3);
        ui.click(f4().cmd1);
    }

    // "断面計算 >" on a judged wall.
    void sectionWindow(const WallBoxes& w = {}, const std::string& ka = "0.35") {
        judgedWall(w, ka);
        ui.click(f4().cmd1);
        ASSERT_TRUE(f7().Visible());
        trace.clear();
    }

    // Every row of the plain wall (A to E) with a D16 and its computed spacing, and the
    // stresses checked: every result on show, ResultsValid 1, the drawing enabled.
    void filledWindow() {
        sectionWindow();
        for (Location loc : {Location::A, Location::B, Location::C, Location::D, Location::E}) {
            pickBar(loc, 4);
            typeSpacing(loc, f7().row(loc).computed->Caption());
        }
        ui.click(f7().cmd1);
        ASSERT_EQ(app.vars().ResultsValid, 1);
    }

    // The rows A to G as one letter each: "F" bar and results, "b" bar without results, "r"
    // results without a bar, "-" neither.
    std::string rowsState() {
        std::string s;
        for (Location loc : kAllLocations) {
            const Form7::Row r = f7().row(loc);
            const bool bar = !r.bar->Text().empty(), res = !r.judgement->Caption().empty();
            s += bar && res ? 'F' : bar ? 'b' : res ? 'r' : '-';
        }
        return s;
    }

    // A row as "bar|computed|design|σc|σs|τc|judgement" with the colours of the four results
    // ("k" black, "m" light magenta, "?" other) after the judgement.
    std::string rowText(Location loc) {
        const Form7::Row r = f7().row(loc);
        std::string s = r.bar->Text() + "|" + r.computed->Caption() + "|" + r.design->Text();
        for (Label* l : {r.sigmaC, r.sigmaS, r.tauC, r.judgement}) s += "|" + l->Caption();
        if (r.judgement->Caption().empty()) return s;
        s += "|";
        for (Label* l : {r.sigmaC, r.sigmaS, r.tauC, r.judgement})
            s += l->ForeColor() == kBlack ? "k" : l->ForeColor() == kLightMagenta ? "m" : "?";
        return s;
    }
    // Whether a row is on show: all five of its controls, or none.
    std::string shown(Location loc) {
        const Form7::Row r = f7().row(loc);
        int n = 0;
        for (const Control* c : std::initializer_list<const Control*>{r.caption, r.bar, r.computed, r.design, r.cover})
            n += c->Visible();
        return n == 5 ? "shown" : n == 0 ? "hidden" : "mixed";
    }
    // The stress messages carry no title of their own (the program's name shows).
    void expectPlain(const std::string& message) {
        script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "didu"}, MsgAnswer::OK);
    }
    void pickBar(Location loc, int index) { ui.pick(*f7().row(loc).bar, index); }
    void typeSpacing(Location loc, const std::string& text) {
        ui.click(*f7().row(loc).design);
        ui.keys(text);
    }
    std::string toolbarState() {
        std::string s;
        for (int i : {3, 5, 6}) s += toolbar(i) ? std::to_string(i) : "-";
        return s;
    }
};

}  // namespace didu::testing
