// The check-method dialogs through real widgets: every caption fits its control.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "app/app.h"
#include "gui/front_end.h"
#include "shell/mdiform1_main_window.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"

namespace {

// Attaches the widgets to the program before it starts, then walks the controls of both forms and
// compares the room each caption needs, as Qt measures it, with the room its widget has. Controls
// without a widget and widgets of other kinds are passed over, so a count for each form keeps the
// loop from passing without having measured much.
TEST(CheckMethodDialogsGui, EveryCaptionFitsItsControl) {
    didu::App app;
    didu::gui::FrontEnd fe{app.desktop()};
    app.start();
    for (didu::Form* d : std::initializer_list<didu::Form*>{&app.Form14(), &app.Form21()}) {
        QApplication::processEvents();
        int checked = 0;
        for (didu::Control* c : d->controls()) {
            QWidget* w = fe.widgetFor(*c);
            if (!w) continue;
            SCOPED_TRACE(d->name() + "." + c->name());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // The size hint covers the indicator or frame as well as the text.
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
                ++checked;
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                // Blanks at the ends may overrun; contentsRect leaves out the label's frame.
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->contentsRect().width())
                    << l->text().toStdString();
                EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height()) << l->text().toStdString();
                ++checked;
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                // An untitled group box does not count towards the minimum below.
                if (g->title().isEmpty()) continue;
                EXPECT_LT(g->fontMetrics().horizontalAdvance(g->title()), g->width()) << g->title().toStdString();
                ++checked;
            }
        }
        // At least 21 captions for each form, as the count restarts with each.
        EXPECT_GT(checked, 20) << d->name();
    }
}

}  // namespace
