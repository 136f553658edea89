// The section window and the cover dialog through real widgets, reached as a user reaches
// them: every caption fits its control (a two-line caption within its two lines).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "gui/front_end.h"
#include "members/form22_cover.h"
#include "members/form7_section.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form4_dimensions.h"
#include "program_gui_fixture.h"

namespace {

class SectionWindowGui : public didu::testing::ProgramGui {
protected:
    // New, sound conditions, a wall, its stability and "断面計算 >"; a bar and a spacing per
    // row and "応力度計算".
    void SetUp() override {
        startNew();
        soundConditionsToDimensions();
        typeWall("1\r2\r4.0\r0.6\r0\r0.2\r0\r0.4\r3.0\r0.2\r0.2\r1.0\r0.2\r0\r0\r10\r0\r");
        didu::Form4& d = app.Form4();
        QTimer::singleShot(0, [this] {
            ui.click(app.Form14().opt1);
            ui.click(app.Form14().cmd1);
        });
        ui.click(d.cmd4);
        ui.click(d.cmd3);
        ui.click(d.cmd1);
        didu::Form7& s = app.Form7();
        for (didu::ComboBox* c : {&s.Combo1, &s.Combo2, &s.Combo3, &s.Combo4, &s.Combo5, &s.Combo6}) ui.pick(*c, 2);
        for (didu::Location loc : {didu::Location::A, didu::Location::B, didu::Location::C, didu::Location::D,
                                   didu::Location::E, didu::Location::F}) {
            ui.click(*s.row(loc).design);
            ui.keys(s.row(loc).computed->Caption());
        }
        ui.click(s.cmd1);
        QApplication::processEvents();
    }

    void captionsFit(didu::Form& d, int least) {
        int checked = 0;
        for (didu::Control* c : d.controls()) {
            QWidget* w = fe.widgetFor(*c);
            if (!w || !w->isVisible()) continue;
            SCOPED_TRACE(d.name() + "." + c->name());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (b->text().isEmpty()) continue;
                // The text and the indicator, not the style's least button width.
                const QSize text = b->fontMetrics().size(0, b->text());
                const int indicator = qobject_cast<QPushButton*>(w) ? 8 : b->iconSize().width() + 8;
                EXPECT_LE(text.width() + indicator, b->width()) << b->text().toStdString();
                EXPECT_LE(text.height(), b->height()) << b->text().toStdString();
                ++checked;
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                if (l->text().isEmpty()) continue;
                // A label wraps its caption: the wrapped text must fit the label.
                const QRect need = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap | Qt::TextWrapAnywhere,
                                                                 l->text());
                const bool oneLine = l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
                if (oneLine) {
                    EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height() + 1) << l->text().toStdString();
                } else {
                    EXPECT_LE(need.height(), l->contentsRect().height() + 1) << l->text().toStdString();
                }
                ++checked;
            }
        }
        EXPECT_GT(checked, least) << d.name();
    }
};

TEST_F(SectionWindowGui, EveryCaptionFits) {
    didu::Form7& s = app.Form7();
    ASSERT_TRUE(s.Visible());
    ASSERT_EQ(app.vars().ResultsValid, 1);
    EXPECT_EQ(s.lbl23.Caption(), "NG");
    captionsFit(s, 80);
    // The heel-cap option takes two lines.
    auto* cap = qobject_cast<QCheckBox*>(fe.widgetFor(s.chk_2));
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->text().contains('\n'));
    EXPECT_EQ(cap->text().remove('\n').toStdString(), s.chk_2.Caption());
}

TEST_F(SectionWindowGui, CoverDialogCaptionsFit) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto& d = app.Form22();
        QApplication::processEvents();
        EXPECT_TRUE(fe.windowFor(d)->isVisible());
        captionsFit(d, 10);
        ran = true;
        ui.click(d.cmd2);
    });
    ui.click(app.Form7().cmd6);
    EXPECT_TRUE(ran);
}

}  // namespace
