// The main window's commands through its real menu bar, toolbar, child windows and message
// boxes, as a user works them: New, Close answered Cancel and OK, the reference window,
// Exit and the close box answered No, and Exit answered Yes.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/app.h"
#include "conditions/form10_reference.h"
#include "conditions/form3_design_conditions.h"
#include "gui/bound_widgets.h"
#include "gui/front_end.h"
#include "gui_gallery.h"
#include "shell/mdiform1_main_window.h"

namespace didu::testing {
namespace {

class MainWindowFlow : public ::testing::Test {
protected:
    App app;
    gui::FrontEnd fe{app.desktop()};
    MDIForm1* m = nullptr;

    void SetUp() override {
        app.start();
        m = &app.MDIForm1();
        fe.mainWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fe.mainWindow()));
    }

    QToolButton* toolButton(int index) {
        QToolBar* tb = fe.toolBarFor(m->Toolbar1);
        return qobject_cast<QToolButton*>(tb->widgetForAction(fe.toolbarAction(m->Toolbar1, index)));
    }
    bool toolEnabled(int index) { return fe.toolbarAction(m->Toolbar1, index)->isEnabled(); }

    // Opens a drop-down menu of the menu bar with the mouse.
    QMenu* openMenu(MenuItem& top) {
        QMenuBar* bar = fe.menuBar();
        QAction* a = fe.actionFor(top);
        EXPECT_TRUE(a && bar->actions().contains(a));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
        QMenu* menu = fe.menuFor(top);
        EXPECT_TRUE(waitFor([&] { return menu && menu->isVisible(); })) << top.name();
        return menu;
    }
    void chooseItem(MenuItem& item) {
        QMenu* menu = openMenu(*item.parent());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(fe.actionFor(item)).center());
    }
    void closeMenu(MenuItem& top) {
        QMenu* menu = fe.menuFor(top);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(fe.menuBar(), Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !menu->isVisible(); }));
    }
    // The four items the File menu recomputes each time it opens.
    std::vector<bool> fileItemsEnabled() {
        openMenu(m->Men_F);
        std::vector<bool> on;
        for (MenuItem* item : {&m->Men_FOvw, &m->Men_FSav, &m->Men_FImg, &m->Men_FPrn})
            on.push_back(fe.actionFor(*item)->isEnabled());
        closeMenu(m->Men_F);
        return on;
    }
    std::vector<QMdiSubWindow*> shownChildren() {
        std::vector<QMdiSubWindow*> out;
        for (QMdiSubWindow* s : fe.mdiArea()->subWindowList())
            if (s->isVisible()) out.push_back(s);
        return out;
    }
    // The answer the user gives to the next message box, after checking what it asks.
    std::shared_ptr<bool> answer(const QString& text, const QString& title, QMessageBox::Icon icon, const QString& defaultButton,
                                 const QString& press) {
        return whenModal<QMessageBox>([=](QMessageBox& box) {
            EXPECT_EQ(box.text(), text);
            EXPECT_EQ(box.windowTitle(), title);
            EXPECT_EQ(box.icon(), icon);
            ASSERT_NE(box.defaultButton(), nullptr);
            EXPECT_EQ(box.defaultButton()->text(), defaultButton);
            QAbstractButton* button = nullptr;
            for (QAbstractButton* b : box.buttons())
                if (b->text() == press) button = b;
            ASSERT_NE(button, nullptr) << press.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }
};

TEST_F(MainWindowFlow, NewCloseReferenceAndExitThroughRealWidgets) {
    const std::vector<bool> allOff{false, false, false, false};
    // Start-up: no input window; save and print out of reach.
    EXPECT_TRUE(fe.mainWindow()->isVisible());
    EXPECT_EQ(fe.mainWindow()->windowTitle(), QStringLiteral("didu"));
    EXPECT_TRUE(shownChildren().empty());
    EXPECT_TRUE(toolEnabled(1) && toolEnabled(2));
    EXPECT_FALSE(toolEnabled(3) || toolEnabled(5) || toolEnabled(6));
    EXPECT_EQ(fileItemsEnabled(), allOff);

    // New from the toolbar: the design-conditions window at the top-left corner, the site
    // box holding the focus with its text selected.
    QTest::mouseClick(toolButton(1), Qt::LeftButton);
    ASSERT_TRUE(app.desktop().isLoaded<Form3>());
    auto* form3 = qobject_cast<QMdiSubWindow*>(fe.windowFor(app.Form3()));
    ASSERT_NE(form3, nullptr);
    EXPECT_TRUE(form3->isVisible());
    EXPECT_EQ(form3->pos(), QPoint(0, 0));
    EXPECT_EQ(fe.mdiArea()->activeSubWindow(), form3);
    EXPECT_EQ(QApplication::focusWidget(), fe.widgetFor(app.Form3().Text1));
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    EXPECT_EQ(app.Form3().Text1.Text(), "abc");

    // Close answered Cancel: nothing changes.
    auto seen = answer(QStringLiteral("閉じてもよろしいですか？"), QStringLiteral("確認"), QMessageBox::Question,
                       QStringLiteral("キャンセル"), QStringLiteral("キャンセル"));
    chooseItem(m->Men_FCls);
    EXPECT_TRUE(*seen);
    ASSERT_TRUE(app.desktop().isLoaded<Form3>());
    EXPECT_EQ(app.Form3().Text1.Text(), "abc");
    EXPECT_TRUE(form3->isVisible());

    // Close answered OK: no input window, save and print out of reach again.
    seen = answer(QStringLiteral("閉じてもよろしいですか？"), QStringLiteral("確認"), QMessageBox::Question,
                  QStringLiteral("キャンセル"), QStringLiteral("OK"));
    chooseItem(m->Men_FCls);
    EXPECT_TRUE(*seen);
    QApplication::processEvents();
    EXPECT_FALSE(app.desktop().isLoaded<Form3>());
    EXPECT_TRUE(shownChildren().empty());
    EXPECT_FALSE(toolEnabled(3) || toolEnabled(5) || toolEnabled(6));
    EXPECT_EQ(fileItemsEnabled(), allOff);

    // The reference menu: the reference window at the top-left corner; the File and
    // reference menus and the toolbar out of reach until its close button.
    QMenuBar* bar = fe.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fe.actionFor(m->Men_S)).center());
    ASSERT_TRUE(app.desktop().isLoaded<Form10>());
    auto* form10 = qobject_cast<QMdiSubWindow*>(fe.windowFor(app.Form10()));
    ASSERT_NE(form10, nullptr);
    EXPECT_TRUE(form10->isVisible());
    EXPECT_EQ(form10->pos(), QPoint(0, 0));
    EXPECT_FALSE(fe.actionFor(m->Men_F)->isEnabled());
    EXPECT_FALSE(fe.actionFor(m->Men_S)->isEnabled());
    EXPECT_FALSE(fe.toolBarFor(m->Toolbar1)->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fe.actionFor(m->Men_F)).center());
    EXPECT_FALSE(fe.menuFor(m->Men_F)->isVisible());
    QTest::mouseClick(qobject_cast<QPushButton*>(fe.widgetFor(app.Form10().cmd1)), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(app.desktop().isLoaded<Form10>());
    EXPECT_TRUE(shownChildren().empty());
    EXPECT_TRUE(fe.actionFor(m->Men_F)->isEnabled());
    EXPECT_TRUE(fe.actionFor(m->Men_S)->isEnabled());
    EXPECT_TRUE(fe.toolBarFor(m->Toolbar1)->isVisible());

    // Exit answered No, and the close box answered No: the program goes on.
    seen = answer(QStringLiteral("終了してもよろしいですか？"), QStringLiteral("確認"), QMessageBox::NoIcon,
                  QStringLiteral("いいえ(&N)"), QStringLiteral("いいえ(&N)"));
    chooseItem(m->Men_FEnd);
    EXPECT_TRUE(*seen);
    EXPECT_FALSE(app.desktop().ended());
    EXPECT_TRUE(fe.mainWindow()->isVisible());

    seen = answer(QStringLiteral("終了してもよろしいですか?"), QStringLiteral("didu"), QMessageBox::NoIcon,
                  QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"));
    fe.mainWindow()->close();
    EXPECT_TRUE(*seen);
    EXPECT_FALSE(app.desktop().ended());
    EXPECT_TRUE(fe.mainWindow()->isVisible());

    // Exit answered Yes ends the program without the close box's question.
    QSignalSpy ended(&fe, &gui::FrontEnd::ended);
    seen = answer(QStringLiteral("終了してもよろしいですか？"), QStringLiteral("確認"), QMessageBox::NoIcon,
                  QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)"));
    chooseItem(m->Men_FEnd);
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(app.desktop().ended());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(fe.mainWindow()->isVisible());
}

}  // namespace
}  // namespace didu::testing
