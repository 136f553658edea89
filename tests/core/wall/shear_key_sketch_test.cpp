// The base-pressure sketch of the key dialogs as recorded drawings: every layout of both
// routes, with the boundaries |e|/B exactly 1/6 (in single precision) and e = 0.
#include <cmath>
#include <sstream>

#include "shear_key_fixture.h"

namespace didu::testing {
namespace {

// The drawing of a surface, one operation a line: "L x1,y1 x2,y2" or "T text x,y".
std::string recorded(const DrawingSurface& s) {
    // The default stream format prints whole coordinates without decimals, the form the expected
    // strings are written in.
    std::ostringstream out;
    for (const DrawOp& op : s.ops()) {
        if (op.kind == DrawOp::Kind::Line) {
            out << "L " << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2 << "\n";
        } else {
            // A text has one anchor point, so only x1 and y1 are written. Font, colour and line
            // style are not part of the string; PenAndFontOfTheDialog checks them.
            out << "T " << op.text << " " << op.x1 << "," << op.y1 << "\n";
        }
    }
    return out.str();
}

// Form19, Ouryoku_T.
const char* kBuildingToeTrapezoid =
    "L 1560,3420 1560,4000\nL 3600,3420 3600,3700\nL 1560,4000 3600,3700\nL 2160,3420 2160,3930\n"
    "L 2580,3420 2580,3870\nT σmax 1000,3600\nT σmin 3650,3500\nT σ1 1860,3600\nT σ2 2630,3550\n"
    "L 1560,4500 3600,4500\nT L1 1800,4300\nT L2 3000,4300\n";
// The deep side moves to x 3600. Inner ordinates are fixed positions, not points worked out on the
// slant: at x 2160 the slant from 3700 to 4000 passes about 3788, but the line ends at 3800.
const char* kBuildingHeelTrapezoid =
    "L 1560,3420 1560,3700\nL 3600,3420 3600,4000\nL 1560,3700 3600,4000\nL 2160,3420 2160,3800\n"
    "L 2580,3420 2580,3860\nT σmax 3650,3600\nT σmin 1000,3500\nT σ1 1860,3500\nT σ2 2630,3550\n"
    "L 1560,4500 3600,4500\nT L1 1800,4300\nT L2 3000,4300\n";
// The pressure runs out at x 3400, short of the base end at 3600, so σmin is gone and the L1 and
// L2 line stops there with a short upright.
const char* kBuildingToeTriangle =
    "L 1560,3420 1560,3800\nL 1560,3800 3400,3420\nL 2160,3420 2160,3670\nL 2580,3420 2580,3600\n"
    "T σmax 1000,3500\nT σ1 1860,3500\nT σ2 2630,3550\n"
    "L 1560,4500 3400,4500\nL 3400,4500 3400,4140\nT L1 1800,4300\nT L2 2900,4300\n";
const char* kBuildingHeelTriangle =
    "L 3600,3420 3600,3800\nL 1760,3420 3600,3800\nL 2160,3420 2160,3500\nL 2580,3420 2580,3600\n"
    "T σmax 3650,3500\nT σ1 1860,3500\nT σ2 2630,3430\n"
    "L 1760,4500 3600,4500\nL 1760,4500 1760,4140\nT L1 1900,4300\nT L2 3000,4300\n";
// Form26, Ouryoku_D.
const char* kRoadToeTrapezoid =
    "L 1560,3420 1560,4000\nL 3600,3420 3600,3700\nL 1560,4000 3600,3700\nL 2580,3420 2580,3870\n"
    "T σ1 1200,3600\nT σ2 3650,3500\nT σ3 2630,3550\n"
    "L 1560,4500 3600,4500\nT L1 2000,4300\nT L2 3050,4300\n";
// σ1 goes with the deeper side, so it stands at the right here and σ2 at the left; σ3 stays at the
// one inner ordinate, x 2580.
const char* kRoadHeelTrapezoid =
    "L 1560,3420 1560,3700\nL 3600,3420 3600,4000\nL 1560,3700 3600,4000\nL 2580,3420 2580,3860\n"
    "T σ1 3650,3600\nT σ2 1200,3500\nT σ3 2630,3550\n"
    "L 1560,4500 3600,4500\nT L1 2000,4300\nT L2 3050,4300\n";
const char* kRoadToeTriangle =
    "L 1560,3420 1560,3800\nL 1560,3800 3400,3420\nL 2580,3420 2580,3600\n"
    "T σ1 1000,3500\nT σ3 2630,3550\n"
    "L 1560,4500 3400,4500\nL 3400,4500 3400,4140\nT L1 2000,4300\nT L2 2950,4300\n";
// With no pressure at the left end σ2 is left out, while σ3 keeps its number.
const char* kRoadHeelTriangle =
    "L 3600,3420 3600,3800\nL 1760,3420 3600,3800\nL 2580,3420 2580,3600\n"
    "T σ1 3650,3500\nT σ3 2630,3430\n"
    "L 1760,4500 3600,4500\nL 1760,4500 1760,4140\nT L1 2100,4300\nT L2 3050,4300\n";

// The largest single below x.
float below(float x) { return std::nextafter(x, 0.0f); }

using SketchTest = ShearKeyTest;

TEST_F(SketchTest, LayoutsAsRecordedDrawings) {
    struct Case {
        const char* name;
        // Singles, because one step decides the layout: below(0.5f) / 3 rounds to the single just
        // under 1/6 and still gives a trapezoid, while 0.5f / 3 gives the triangle.
        float e, B;
        const char* building;
        const char* road;
    };
    // With B 3 the middle third ends at |e| 0.5 exactly: 0.5/3 and 1/6 are the same single.
    const Case cases[] = {
        {"e = 0: uniform, drawn from the toe", 0.0f, 3.0f, kBuildingToeTrapezoid, kRoadToeTrapezoid},
        {"toe side, inside", 0.25f, 3.0f, kBuildingToeTrapezoid, kRoadToeTrapezoid},
        {"toe side, the last single inside", below(0.5f), 3.0f, kBuildingToeTrapezoid, kRoadToeTrapezoid},
        {"toe side, |e|/B exactly 1/6", 0.5f, 3.0f, kBuildingToeTriangle, kRoadToeTriangle},
        {"toe side, beyond", 1.2f, 3.0f, kBuildingToeTriangle, kRoadToeTriangle},
        {"heel side, the least below 0", -1e-30f, 3.0f, kBuildingHeelTrapezoid, kRoadHeelTrapezoid},
        {"heel side, the last single inside", -below(0.5f), 3.0f, kBuildingHeelTrapezoid, kRoadHeelTrapezoid},
        {"heel side, |e|/B exactly 1/6", -0.5f, 3.0f, kBuildingHeelTriangle, kRoadHeelTriangle},
        {"heel side, beyond", -1.0f, 3.0f, kBuildingHeelTriangle, kRoadHeelTriangle},
        {"B 4.0, e B/6 in single", toSingle(4.0 / 6.0), 4.0f, kBuildingToeTriangle, kRoadToeTriangle},
        {"B 2.85, the example wall", 0.1969f, 2.85f, kBuildingToeTrapezoid, kRoadToeTrapezoid},
    };
    Form4& d = f4();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.vars().e = c.e;
        app.vars().B = c.B;
        Desktop::EventScope scope(app.desktop());
        // The drawing routines only append, so without this the figures of the earlier cases would
        // stay in the recording.
        app.Form19().surface().Cls();
        d.Ouryoku_T();
        // The whole text is compared, so the order of the operations counts as well as their
        // coordinates.
        EXPECT_EQ(recorded(app.Form19().surface()), c.building);
        app.Form26().surface().Cls();
        d.Ouryoku_D();
        EXPECT_EQ(recorded(app.Form26().surface()), c.road);
    }
}

// Thin solid black lines and the dialog's own font, whatever the surface held before.
TEST_F(SketchTest, PenAndFontOfTheDialog) {
    Desktop::EventScope scope(app.desktop());
    // The casts give the list a single element type, which a braced list in a range-for needs.
    for (Form* dialog : {static_cast<Form*>(&app.Form19()), static_cast<Form*>(&app.Form26())}) {
        DrawingSurface& s = dialog->surface();
        // Each value set here differs from the one expected below, so a setting the routines leave
        // alone shows up in the recorded operations.
        s.DrawWidth = 3;
        s.DrawStyle = LineStyle::Dot;
        s.ForeColor = kLightMagenta;
        s.Font = FontInfo{"ＭＳ 明朝", 11.0, false};
    }
    // |e|/B is 1/3, beyond 1/6 on the heel side, so both dialogs draw their triangle.
    app.vars().e = -1.0;
    app.vars().B = 3.0;
    f4().Ouryoku_T();
    f4().Ouryoku_D();
    for (Form* dialog : {static_cast<Form*>(&app.Form19()), static_cast<Form*>(&app.Form26())}) {
        SCOPED_TRACE(dialog->name());
        // An empty recording would let the loop below pass without checking anything.
        ASSERT_FALSE(dialog->surface().ops().empty());
        for (const DrawOp& op : dialog->surface().ops()) {
            EXPECT_EQ(op.color, kBlack);
            if (op.kind == DrawOp::Kind::Line) {
                EXPECT_EQ(op.width, 1);
                EXPECT_EQ(op.style, LineStyle::Solid);
            } else {
                // The parentheses keep the commas inside the braces from splitting the macro's
                // arguments.
                EXPECT_EQ(op.font, (FontInfo{"ＭＳ ゴシック", 9.0, false}));
            }
        }
    }
}

// Without a base there is no layout: nothing is drawn, and the caller's clearing stands.
TEST_F(SketchTest, NoBaseNoFigure) {
    Desktop::EventScope scope(app.desktop());
    app.vars().B = 0.0;
    // Zero and both signs are tried because e/B would be 0/0, plus infinity and minus infinity in
    // turn.
    for (float e : {0.0f, 0.3f, -0.3f}) {
        app.vars().e = e;
        f4().Ouryoku_T();
        f4().Ouryoku_D();
    }
    // Nothing is cleared between the calls, so one look at the end covers all three
    // eccentricities.
    EXPECT_TRUE(app.Form19().surface().ops().empty());
    EXPECT_TRUE(app.Form26().surface().ops().empty());
}

// The sketch does not clear: two calls without the caller's Cls draw two figures.
TEST_F(SketchTest, TheCallerClears) {
    Desktop::EventScope scope(app.desktop());
    // 0.25 / 3 is about 0.083, under 1/6, hence the toe trapezoid.
    app.vars().e = 0.25;
    app.vars().B = 3.0;
    f4().Ouryoku_T();
    f4().Ouryoku_T();
    // The std::string on the left makes + join the texts; two plain character pointers cannot be
    // added.
    EXPECT_EQ(recorded(app.Form19().surface()), std::string(kBuildingToeTrapezoid) + kBuildingToeTrapezoid);
}

}  // namespace
}  // namespace didu::testing
