// The sketch of the stability page and the pressure sketch of the key dialogs
// (Form4.Ouryoku_T / Ouryoku_D) show the same layout of the base pressure for the same wall:
// trapezoid or triangle, larger end at the toe or at the heel, also at |e|/B = 1/6 exactly.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../wall/shear_key_fixture.h"
#include "pages/form4_kentou_stability.h"
#include "record_page.h"

namespace didu::testing {
namespace {

// The layout a drawing shows: "trapezoid" when it names σmin (ｑ2 on the road), else
// "triangle"; "toe" when σmax (ｑ1, σ1 on the dialog of the road) stands left of the base
// centre.
struct Shape {
    bool trapezoid = false;
    bool toe = false;
    bool operator==(const Shape&) const = default;
};

Shape dialogShape(const DrawingSurface& s, bool road, double centre) {
    Shape out;
    for (const DrawOp& op : s.ops()) {
        if (op.kind != DrawOp::Kind::Text) continue;
        if (op.text == (road ? "σ2" : "σmin")) out.trapezoid = true;
        if (op.text == (road ? "σ1" : "σmax")) out.toe = op.x1 < centre;
    }
    return out;
}

Shape pageShape(const std::vector<std::string>& recording, bool road) {
    Shape out;
    bool sketch = false;
    for (const std::string& l : recording) {
        if (l == "FontSize 9") sketch = true;
        float x, y;
        if (!sketch || std::sscanf(l.c_str(), "Print (%f, %f)", &x, &y) != 2) continue;
        const std::string text = printedLines({l}).front();
        if (text == (road ? "ｑ2" : "σmin")) out.trapezoid = true;
        if (text == (road ? "ｑ1" : "σmax")) out.toe = x < 10250;
    }
    return out;
}

using StabilitySketchDialogTest = ShearKeyTest;

TEST_F(StabilitySketchDialogTest, PageAndDialogsDrawTheSameLayouts) {
    const float half = std::nextafter(0.5f, 0.0f);
    const float cases[][2] = {{0.0f, 3.0f},   {0.25f, 3.0f}, {half, 3.0f},  {0.5f, 3.0f},
                              {1.2f, 3.0f},   {-1e-30f, 3.0f}, {-half, 3.0f}, {-0.5f, 3.0f},
                              {-1.0f, 3.0f},  {toSingle(4.0 / 6.0), 4.0f}, {0.1969f, 2.85f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "e " << c[0] << " B " << c[1]);
        app.vars().e = c[0];
        app.vars().B = c[1];
        {
            Desktop::EventScope scope(app.desktop());
            app.Form19().surface().Cls();
            f4().Ouryoku_T();
            app.Form26().surface().Cls();
            f4().Ouryoku_D();
        }
        for (bool road : {false, true}) {
            DesignVariables v = app.vars();
            v.Tatekabe_BottomT = c[1];  // the base width of the contact ratio
            pages::PageOptions o;
            o.route = road ? Route::Road : Route::Building;
            o.loadCase = LoadCase::Normal;
            DanmemInput in;
            in.shearKey = ShearKey::With;
            const std::vector<std::string> rec = recordPage(pages::KENTOU, pages::PageInput{v, o, in, {}});
            ASSERT_NE(std::find(rec.begin(), rec.end(), "FontSize 9"), rec.end());
            const DrawingSurface& dialog = road ? app.Form26().surface() : app.Form19().surface();
            EXPECT_EQ(pageShape(rec, road), dialogShape(dialog, road, 2580)) << (road ? "road" : "building");
        }
    }
}

}  // namespace
}  // namespace didu::testing
