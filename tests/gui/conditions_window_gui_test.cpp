// The design-conditions window through real widgets: the state indicators beside the
// load-case and KA buttons take no click, and a widget never shows what the core does not hold.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "gui/front_end.h"
#include "shell/mdiform1_main_window.h"
#include "ui/user_actions.h"

namespace {

TEST(ConditionsWindowGui, IndicatorsIgnoreClicksAndButtonsDrive) {
    didu::App app;
    didu::gui::FrontEnd fe(app);
    app.start();
    didu::UserActions ui(app);
    ui.chooseMenu(app.MDIForm1().Men_FNew);
    didu::Form3& f = app.Form3();
    auto* opt4 = qobject_cast<QAbstractButton*>(fe.widgetFor(f.opt4));
    auto* opt3 = qobject_cast<QAbstractButton*>(fe.widgetFor(f.opt3));
    ASSERT_TRUE(opt4 && opt3);
    EXPECT_TRUE(opt4->isEnabled());  // not greyed
    EXPECT_EQ(opt4->focusPolicy(), Qt::NoFocus);
    opt4->click();  // as a mouse click: toggles, then clicked
    QApplication::processEvents();
    EXPECT_FALSE(f.opt4.Value());
    EXPECT_FALSE(opt4->isChecked());
    EXPECT_TRUE(opt3->isChecked());

    auto* cmd2 = qobject_cast<QAbstractButton*>(fe.widgetFor(f.cmd2));
    ASSERT_TRUE(cmd2);
    cmd2->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.opt4.Value());
    EXPECT_TRUE(opt4->isChecked());
    EXPECT_FALSE(opt3->isChecked());
    EXPECT_TRUE(fe.widgetFor(f.Text13)->isVisible());
}

}  // namespace
