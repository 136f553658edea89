#pragma once
// A running program with the design conditions of the cohesion-and-key example entered and
// handed over, and helpers that type its wall into the dimensions window and open the key
// dialog of the route through "突起の計算".
#include <functional>
#include <string>

#include "dimensions_fixture.h"
#include "wall/form19_shear_key.h"
#include "wall/form26_shear_key_road.h"

namespace didu::testing {

class ShearKeyTest : public DimensionsTest {
protected:

    // The design conditions: β 10°, φ 30°, δ 15°, cohesion 10 (or none), φB 30°, μ 0.5 (or
    // as given) and KA 0.4 typed; normal case, building-standard route. Then "寸法の入力 >".
    void conditions(bool cohesion = true, const char* mu = "0.5") {
        Form3& f = f3();
        ui.type(f.Text1, "横浜市");
        ui.type(f.Text2, "24");
        ui.type(f.Text3, "200");
        ui.type(f.Text4, "200");
        ui.type(f.Text5, "18");
        ui.type(f.Text6, "24.5");
        ui.pick(f.cbo1, 2);
        ui.type(f.Text7, "10");
        ui.type(f.Text8, "30");
        ui.type(f.Text10, "15");
        ui.type(f.Text12, "15");
        ui.pick(f.cbo2, 2);
        if (cohesion) {
            ui.click(f.opt7);
            ui.keys("10");
        }
        ui.type(f.Text11, "30");
        ui.click(f.Text9);
        ui.keys(mu);
        ui.click(f.Text15);  // typed KA, although β is not 0
        ui.keys("0.4");
        ui.click(f.cmd3);
        ASSERT_TRUE(f4().Visible());
        trace.clear();
    }

    // The wall of the geometry example with the surcharges 10 (back) and 5 (front), typed
    // along the Enter chain; vertical components counted, soil over the toe included.
    void wall() {
        Form4& f = f4();
        ui.type(f.Text1, "1\r2\r3.0\r0.8\r0.2\r0.25\r0.05\r0.45\r1.8\r0.45\r0.35\r0.6\r0.35\r0.2\r0.2\r10\r5\r");
        ui.click(f.opt1);
        ui.click(f.opt3);
        trace.clear();
    }

    // The road-earthwork route, which only a project file can choose: set by a program step
    // on the design-conditions window (which withdraws everything and empties the soil
    // lists), then the soils again and "寸法の入力 >".
    void roadRoute() {
        Form3& f = f3();
        // Set while the window is active: its activation would choose the building-standard
        // route again.
        ui.activate(f);
        {
            Desktop::EventScope scope(app.desktop());
            f.opt_D.setValue(true);
        }
        ui.pick(f.cbo1, 2);
        ui.pick(f.cbo2, 2);
        ui.click(f.cmd3);
        ASSERT_TRUE(f4().Visible());
        ASSERT_TRUE(f.opt_D.Value());
        trace.clear();
    }

    // "突起の計算" with the key dialog answered by act.
    void keyDialog(const char* dialog, std::function<void(ShearKeyDialog&)> act) {
        script().expectModal(dialog, [this, act](Form& d) { act(static_cast<ShearKeyDialog&>(d)); });
        ui.click(f4().cmd5);
    }
};

}  // namespace didu::testing
