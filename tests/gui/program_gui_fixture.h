#pragma once
// The program with its widgets, driven as a user drives it, and the steps the gui tests of
// the input windows share to reach the window they look at.
#include <QApplication>

#include <gtest/gtest.h>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "gui/front_end.h"
#include "shell/mdiform1_main_window.h"
#include "ui/user_actions.h"
#include "wall/form4_dimensions.h"

namespace didu::testing {

class ProgramGui : public ::testing::Test {
protected:
    App app;
    gui::FrontEnd fe{app.desktop()};
    UserActions ui{app.desktop()};

    // Start-up and New from the menu.
    void startNew() {
        app.start();
        ui.chooseMenu(app.MDIForm1().Men_FNew);
    }

    // Sound normal-case design conditions typed (KA typed) and "寸法の入力 >".
    void soundConditionsToDimensions() {
        Form3& f = app.Form3();
        ui.type(f.Text1, "a");
        ui.type(f.Text2, "24\r200\r100\r18\r24\r");
        ui.pick(f.cbo1, 2);
        ui.type(f.Text7, "0\r30\r20\r20\r");
        ui.pick(f.cbo2, 2);
        ui.type(f.Text11, "30");
        ui.click(f.Text9);
        ui.keys("0.5");
        ui.click(f.cmd5);
        ui.click(f.Text15);
        ui.keys("0.35");
        ui.click(f.cmd3);
    }

    // A wall typed from the chapter-number box on (each value ended by Enter), the soil over
    // the toe counted (opt3) and the vertical earth-pressure components counted (opt1).
    void typeWall(const char* keys) {
        Form4& d = app.Form4();
        ui.type(d.Text1, keys);
        ui.click(d.opt3);
        ui.click(d.opt1);
    }
};

}  // namespace didu::testing
