/*
 * Starts the application, picks Men_FNew from the main window's menu and expects Form3 to be the
 * visible active child, focus on Text1, and ActiveInputWindow 1.
 */
#include "conditions/form3_design_conditions.h"
#include "shell/mdiform1_main_window.h"
#include "ui_fixture.h"

namespace didu::testing {
namespace {

using SmokeTest = UiTest;

TEST_F(SmokeTest, StartAndNew) {
    app.start();
    ASSERT_TRUE(app.MDIForm1().Visible());
    ui.chooseMenu(app.MDIForm1().Men_FNew);
    EXPECT_TRUE(app.Form3().Visible());
    EXPECT_EQ(app.activeChild(), &app.Form3());
    EXPECT_EQ(app.focusedControl(), &app.Form3().Text1);
    EXPECT_EQ(app.vars().ActiveInputWindow, 1);
}

}  // namespace
}  // namespace didu::testing
