// The dimensions window through real widgets: every caption fits its control, and Enter in
// the boxes walks the chain the core gives.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/front_end.h"
#include "wall/form4_dimensions.h"
#include "program_gui_fixture.h"

namespace {

// The program with its widgets, after New, sound design conditions and "寸法の入力 >".
class DimensionsWindowGui : public didu::testing::ProgramGui {
protected:
    void SetUp() override {
        startNew();
        soundConditionsToDimensions();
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
    EXPECT_EQ(app.desktop().focusedControl(), &d.cmd4);  // no toe: past the toe end and the front surcharge
    EXPECT_EQ(d.Text13.Text(), "0");
    EXPECT_EQ(d.Text9.Text(), "0");
    EXPECT_EQ(d.Text18.Text(), "10");
    EXPECT_FALSE(fe.widgetFor(d.Frame2)->isVisible());
}

}  // namespace
