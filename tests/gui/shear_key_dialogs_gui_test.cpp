// The shear-key dialogs through real widgets, opened by "突起の計算" as a user opens them:
// every caption fits its control, and the base-pressure sketch is painted on the dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "conditions/form3_design_conditions.h"
#include "gui/front_end.h"
#include "wall/form19_shear_key.h"
#include "wall/form26_shear_key_road.h"
#include "wall/form4_dimensions.h"
#include "program_gui_fixture.h"

namespace {

// The program with its widgets, after New, sound design conditions, "寸法の入力 >", a wall
// and a key chosen.
class ShearKeyDialogsGui : public didu::testing::ProgramGui {
protected:
    void SetUp() override {
        startNew();
        soundConditionsToDimensions();
        typeWall("1\r2\r2.5\r0.6\r0\r0.2\r0\r0.35\r1.6\r0.35\r0.35\r0.5\r0.35\r0\r0\r10\r0\r");
        ui.click(app.Form4().opt6);
        QApplication::processEvents();
    }

    // "突起の計算", with inspect run inside the modal dialog and the dialog closed after it.
    void openKeyDialog(const std::function<void(didu::ShearKeyDialog&)>& inspect) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<didu::ShearKeyDialog*>(app.desktop().modalDialog());
            ASSERT_NE(d, nullptr);
            QApplication::processEvents();
            inspect(*d);
            ran = true;
            ui.click(d->cmd2);
        });
        ui.click(app.Form4().cmd5);
        EXPECT_TRUE(ran);
    }

    void captionsFit(didu::Form& d) {
        int checked = 0;
        for (didu::Control* c : d.controls()) {
            QWidget* w = fe.widgetFor(*c);
            if (!w || !w->isVisible()) continue;
            SCOPED_TRACE(c->name());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
                ++checked;
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                if (l->text().isEmpty()) continue;
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->contentsRect().width())
                    << l->text().toStdString();
                EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height() + 1) << l->text().toStdString();
                ++checked;
            }
        }
        EXPECT_GT(checked, 20);
    }

    // Whether the client area shows a dark pixel within 2 pixels of the twip position.
    bool darkNear(didu::Form& d, int xTwips, int yTwips) {
        const QImage img = fe.clientFor(d)->grab().toImage();
        const int px = xTwips / 15, py = yTwips / 15;
        for (int y = py - 2; y <= py + 2; ++y)
            for (int x = px - 2; x <= px + 2; ++x)
                if (img.valid(x, y) && qGray(img.pixel(x, y)) < 96) return true;
        return false;
    }
};

TEST_F(ShearKeyDialogsGui, BuildingStandardRoute) {
    openKeyDialog([&](didu::ShearKeyDialog& d) {
        EXPECT_EQ(d.name(), "Form19");
        EXPECT_TRUE(fe.windowFor(d)->isVisible());
        captionsFit(d);
        // the slope of the trapezoid from the toe (e > 0 inside the middle third), and a
        // point of the figure's static base line
        EXPECT_TRUE(darkNear(d, 2580, 3850));
        EXPECT_TRUE(darkNear(d, 3200, 2400));
        EXPECT_FALSE(darkNear(d, 3400, 4380));  // below the figure, above the dimension line
    });
}

TEST_F(ShearKeyDialogsGui, RoadEarthworkRoute) {
    didu::Form3& f = app.Form3();
    ui.activate(f);
    {
        didu::Desktop::EventScope scope(app.desktop());
        f.opt_D.setValue(true);
    }
    ui.pick(f.cbo1, 2);
    ui.pick(f.cbo2, 2);
    ui.click(f.cmd3);
    ASSERT_TRUE(f.opt_D.Value());
    openKeyDialog([&](didu::ShearKeyDialog& d) {
        EXPECT_EQ(d.name(), "Form26");
        captionsFit(d);
        EXPECT_TRUE(darkNear(d, 2580, 3850));
        EXPECT_TRUE(darkNear(d, 1650, 2070));  // the sloping base end
    });
}

}  // namespace
