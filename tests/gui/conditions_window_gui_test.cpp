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
#include "ui/services.h"
#include "wall/form4_dimensions.h"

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

// A file dialog that returns the name given, in place of Qt's.
class GivenName : public didu::FileDialogService {
public:
    std::string name;
    std::optional<std::string> showOpen(const didu::FileDialogRequest&) override { return name; }
    std::optional<std::string> showSave(const didu::FileDialogRequest&) override { return name; }
};

// Tab through the whole window, into and out of both soil-kind lists (which hold entries of
// their lists as typed text), moves the focus and nothing else: the stability results of the
// design opened stay.
TEST(ConditionsWindowFocus, TabThroughTheWindowKeepsTheResults) {
    didu::App app;
    didu::gui::FrontEnd fe{app.desktop()};
    GivenName file;
    file.name = std::string(DIDU_TEST_DATA) + "/rcy/in/normal_tall_wall.rcy";
    app.desktop().setServices({nullptr, nullptr, &file, nullptr, nullptr, nullptr});
    app.start();
    didu::UserActions ui{app.desktop()};
    ui.chooseMenu(app.MDIForm1().Men_FOpn);
    didu::Form3& f = app.Form3();
    ASSERT_FALSE(f.cbo1.Text().empty());
    const float sliding = app.vars().F_Katsudou;
    ASSERT_NE(sliding, 0.0f);
    ASSERT_TRUE(app.Form4().Label27.Visible());
    fe.mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fe.mainWindow()));
    didu::testing::waitFor([&] { return QApplication::focusWidget() == fe.widgetFor(f.Text1); });
    ASSERT_EQ(QApplication::focusWidget(), fe.widgetFor(f.Text1));
    bool metBoth[2] = {false, false};
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        const didu::Control* at = app.desktop().focusedControl();
        if (at == &f.cbo1) metBoth[0] = true;
        if (at == &f.cbo2) metBoth[1] = true;
        ASSERT_EQ(app.vars().F_Katsudou, sliding) << "after Tab " << i << " at " << (at ? at->name() : "-");
    }
    EXPECT_TRUE(metBoth[0] && metBoth[1]);
    EXPECT_TRUE(app.Form4().Label27.Visible());
    EXPECT_EQ(app.vars().ResultsValid, 1);
    EXPECT_TRUE(app.MDIForm1().Toolbar1.Buttons(3).Enabled);
    // A pick by the list keys is a pick: the results go.
    ui.focus(f.cbo1);
    didu::testing::waitFor([&] { return fe.widgetFor(f.cbo1)->hasFocus() || QApplication::focusWidget() == fe.widgetFor(f.cbo1)->focusProxy(); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_NE(f.cbo1.ListIndex(), -1);
    EXPECT_EQ(app.vars().F_Katsudou, 0.0f);
    EXPECT_FALSE(app.Form4().Label27.Visible());
}

}  // namespace
