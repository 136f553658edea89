// The design-conditions window through real widgets: the state indicators beside the
// load-case and KA buttons take no click, a widget never shows what the core does not hold,
// and a disabled control looks disabled.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "conditions/form25_seismic_method.h"
#include "conditions/form3_design_conditions.h"
#include "gui/bound_widgets.h"
#include "gui/front_end.h"
#include "gui_gallery.h"
#include "program_gui_fixture.h"

namespace {

// The program with its widgets, after New.
class ConditionsWindowGui : public didu::testing::ProgramGui {
protected:
    void SetUp() override {
        startNew();
    }
};

TEST_F(ConditionsWindowGui, IndicatorsIgnoreClicksAndButtonsDrive) {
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

// A disabled button or label is greyed as the platform greys it, whatever its own colour.
TEST_F(ConditionsWindowGui, DisabledControlsAreGreyed) {
    didu::Form3& f = app.Form3();
    QWidget* cmd4 = fe.widgetFor(f.cmd4);  // disabled in the normal case
    ASSERT_TRUE(cmd4);
    EXPECT_FALSE(cmd4->isEnabled());
    const QPalette platform = QApplication::palette(cmd4);
    EXPECT_EQ(cmd4->palette().color(QPalette::Disabled, QPalette::ButtonText),
              platform.color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_NE(cmd4->palette().color(QPalette::Disabled, QPalette::ButtonText),
              cmd4->palette().color(QPalette::Active, QPalette::ButtonText));
    // A coloured caption keeps its colour while enabled.
    QWidget* heading = fe.widgetFor(f.Label28);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 128, 0));
}

// The seismic dialog by keyboard: the focus starts on the first method, the arrows choose
// the methods round the group (past the hidden road-route one), Escape is キャンセル and puts
// back what the dialog held when it opened.
TEST_F(ConditionsWindowGui, SeismicDialogByKeyboard) {
    didu::Form3& f = app.Form3();
    QTest::mouseClick(fe.widgetFor(f.cmd2), Qt::LeftButton);  // 地震時
    ASSERT_TRUE(f.opt4.Value());
    bool chosenOnTheWay = false;
    auto seen = didu::testing::whenModal<QDialog>([&](QDialog& dlg) {
        didu::Form25& d = app.Form25();
        ASSERT_EQ(app.desktop().focusedControl(), &d.opt_K1);
        didu::testing::waitFor([&] { return QApplication::focusWidget() == fe.widgetFor(d.opt_K1); });
        ASSERT_EQ(QApplication::focusWidget(), fe.widgetFor(d.opt_K1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        chosenOnTheWay = d.opt_K2.Value() && !d.opt_K1.Value() && app.desktop().focusedControl() == &d.opt_K2;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        chosenOnTheWay = chosenOnTheWay && d.opt_K1.Value() && !d.opt_D1.Value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    });
    QTest::mouseClick(fe.widgetFor(f.cmd4), Qt::LeftButton);  // 水平荷重の計算方法震度の入力
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(chosenOnTheWay);
    didu::Form25& d = app.Form25();
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.opt_K1.Value() || d.opt_K2.Value() || d.opt_D1.Value());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(fe.widgetFor(d.opt_K1))->isChecked());
}

// A refused "寸法の入力 >" puts the focus into the box to fill in: when the main window is
// active again after the message box, the keys go there, not back to the button that Qt
// remembers.
TEST_F(ConditionsWindowGui, AfterARefusalTheKeysGoToTheBoxNamed) {
    didu::Form3& f = app.Form3();
    auto seen = didu::testing::whenModal<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("築造地を入力してください。"));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::mouseClick(fe.widgetFor(f.cmd3), Qt::LeftButton);  // 寸法の入力 >
    EXPECT_TRUE(*seen);
    ASSERT_EQ(app.desktop().focusedControl(), &f.Text1);
    // The window system activates the main window again.
    fe.mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fe.mainWindow()));
    QApplication::processEvents();
    EXPECT_EQ(app.desktop().focusedControl(), &f.Text1);
    ASSERT_EQ(QApplication::focusWidget(), fe.widgetFor(f.Text1));
    QTest::keyClicks(QApplication::focusWidget(), "Kobe");
    EXPECT_EQ(f.Text1.Text(), "Kobe");
}

}  // namespace
