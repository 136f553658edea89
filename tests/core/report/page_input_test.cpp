// The page input read from the windows: the calculation inputs as the windows show them, the
// members' KA option, no window created and no variable changed.
#include "report/output/page_input.h"
#include "report_fixture.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"

namespace didu::testing {
namespace {

using PageInputTest = ReportTest;

TEST_F(PageInputTest, WindowsThatDoNotExistGiveTheirCreationState) {
    {
        Desktop::EventScope scope(app.desktop());
        app.desktop().unload<Form4>();
        app.desktop().unload<Form7>();
    }
    const pages::PageInput in = readPageInput(app);
    EXPECT_FALSE(app.desktop().isLoaded<Form4>());
    EXPECT_FALSE(app.desktop().isLoaded<Form7>());
    EXPECT_FALSE(app.desktop().isLoaded<Form14>());
    EXPECT_FALSE(app.desktop().isLoaded<Form21>());
    EXPECT_EQ(&in.v, &app.vars());
    EXPECT_EQ(in.danmem.shearKey, ShearKey::Without);
    EXPECT_EQ(in.danmem.B_Kakato, 0.0);
    EXPECT_EQ(in.section.row(Location::A).ListIndex, -1);
    EXPECT_EQ(in.options.membersKa, pages::KaMode::None);
    EXPECT_EQ(in.options.overturning, OverturningMethod::None);
}

TEST_F(PageInputTest, TheInputsAsTheWindowsShowThem) {
    wall("1.2", "0.4");
    section("250");
    {
        Desktop::EventScope scope(app.desktop());
        app.Form7().opt2.setValue(true);
        // A height typed in the seismic dialog that no calculation has read yet.
        app.Form21().txt1.setText("3");
    }
    const Single y = app.vars().y_JyousaiHaimen;
    const pages::PageInput in = readPageInput(app);
    EXPECT_EQ(in.danmem.B_Kakato, 1.2);
    EXPECT_EQ(in.danmem.B0, 0.4);
    EXPECT_EQ(in.danmem.route, Route::Building);
    EXPECT_EQ(in.section.route, Route::Building);
    EXPECT_EQ(in.options.membersKa, pages::KaMode::Computed);
    // Reading changes no variable.
    EXPECT_EQ(app.vars().y_JyousaiHaimen, y);
    EXPECT_NE(y, 3);
    {
        Desktop::EventScope scope(app.desktop());
        app.Form7().opt1.setValue(true);
    }
    EXPECT_EQ(readPageOptions(app).membersKa, pages::KaMode::Typed);
}

}  // namespace
}  // namespace didu::testing
