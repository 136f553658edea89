// The dimensions window through real widgets: every caption fits its control, and Enter in
// the boxes walks the chain the core gives.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "gui/front_end.h"
#include "shell/mdiform1_main_window.h"
#include "ui/user_actions.h"
#include "wall/form4_dimensions.h"

namespace {

// The program with its widgets, after New, sound design conditions and "寸法の入力 >".
class DimensionsWindowGui : public ::testing::Test {
protected:
    didu::App app;
    didu::gui::FrontEnd fe{app};
    didu::UserActions ui{app};

    void SetUp() override {
        app.start();
        ui.chooseMenu(app.MDIForm1().Men_FNew);
        didu::Form3& f = app.Form3();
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
        QApplication::processEvents();
    }
};

TEST_F(DimensionsWindowGui, EveryCaptionFitsItsControl) {
    didu::Form4& d = app.Form4();
    ASSERT_TRUE(d.Visible());
    d.Frame2.setVisible(true);
    d.cmd5.setVisible(true);
    QApplication::processEvents();
    int checked = 0;
    for (didu::Control* c : d.controls()) {
        QWidget* w = fe.widgetFor(*c);
        if (!w) continue;
        SCOPED_TRACE(c->name());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
            ++checked;
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            // A trailing blank may run past the edge; the characters may not.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->contentsRect().width())
                << l->text().toStdString();
            EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height()) << l->text().toStdString();
            ++checked;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            EXPECT_LT(g->fontMetrics().horizontalAdvance(g->title()), g->width()) << g->title().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

TEST_F(DimensionsWindowGui, EnterWalksTheChain) {
    didu::Form4& d = app.Form4();
    ASSERT_EQ(QApplication::focusWidget(), fe.widgetFor(d.Text1));
    for (const char* value : {"2", "A", "2.5", "0.6", "0", "0.2", "0", "0.35", "1.6", "0.35", "0.35", "0", "0", "0", "10"}) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(app.focusedControl(), &d.cmd4);  // no toe: past the toe end and the front surcharge
    EXPECT_EQ(d.Text13.Text(), "0");
    EXPECT_EQ(d.Text9.Text(), "0");
    EXPECT_EQ(d.Text18.Text(), "10");
    EXPECT_FALSE(fe.widgetFor(d.Frame2)->isVisible());
}

}  // namespace
