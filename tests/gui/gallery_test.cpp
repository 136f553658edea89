// One control of every kind through real widgets: a real user event (QTest key and mouse
// events, Qt's own events) reaches the control object, and a property change of the control
// reaches the real widget.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputMethodQueryEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "gui/bound_widgets.h"
#include "gui/front_end.h"
#include "gui_gallery.h"

namespace didu::testing {
namespace {

int count(const EventLog& log, const std::string& line) {
    return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
}

// A real double click: press and release, then Qt's double-click event and its release.
void doubleClick(QWidget* w, QPoint pos = {}) {
    if (pos.isNull()) pos = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

// Characters typed one key each, as a keyboard (or a committed key of an input method
// working in direct mode) delivers them: any text, not only ASCII.
void typeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

bool hasRedPixel(const QImage& img, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.valid(x, y) && img.pixelColor(x, y) == QColor(255, 0, 0)) return true;
    return false;
}

class GalleryGui : public ::testing::Test {
protected:
    Desktop desktop;
    gui::FrontEnd fe{desktop};
    GuiGalleryMain* main = nullptr;
    GuiGallery* g = nullptr;

    void SetUp() override {
        main = &desktop.form<GuiGalleryMain>();
        g = &desktop.form<GuiGallery>();
        fe.mainWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fe.mainWindow()));
        QApplication::processEvents();
        g->log.clear();
        main->log.clear();
    }

    template <class W>
    W* widget(Control& c) {
        auto* w = qobject_cast<W*>(fe.widgetFor(c));
        EXPECT_NE(w, nullptr) << c.name();
        return w;
    }
    // A program step, as a window's handler would run it.
    void code(const std::function<void()>& step) {
        Desktop::EventScope scope(desktop);
        step();
    }
    // The user clicks into the box and the log starts afresh.
    QLineEdit* focusedBox(TextBox& box) {
        auto* le = widget<QLineEdit>(box);
        QTest::mouseClick(le, Qt::LeftButton);
        EXPECT_EQ(desktop.focusedControl(), &box);
        EXPECT_EQ(QApplication::focusWidget(), le);
        g->log.clear();
        return le;
    }
};

// ------------------------------------------------------------------------------ text box
TEST_F(GalleryGui, KeysReachKeyPressBeforeTheEditAndASwallowedKeyInsertsNothing) {
    QLineEdit* le = focusedBox(g->Text1);
    QTest::keyClicks(le, "1a2x");
    EXPECT_EQ(g->log.joined(),
              "Text1.KeyPress(49) Text1.Change Text1.KeyPress(97) Text1.Change Text1.KeyPress(50) Text1.Change "
              "Text1.KeyPress(120)");
    EXPECT_EQ(g->Text1.Text(), "1A2");  // "a" became "A", "x" was swallowed
    EXPECT_EQ(le->text(), "1A2");

    g->log.clear();
    QTest::keyClick(le, Qt::Key_Return);
    EXPECT_EQ(g->log.joined(), "Text1.KeyPress(13)");
    EXPECT_EQ(le->text(), "1A2");

    g->log.clear();
    QTest::keyClick(le, Qt::Key_Backspace);
    EXPECT_EQ(g->log.joined(), "Text1.KeyPress(8) Text1.Change");
    EXPECT_EQ(g->Text1.Text(), "1A");

    // Delete raises no KeyPress: the edit is a user edit without a key.
    g->log.clear();
    QTest::keyClick(le, Qt::Key_Home);
    QTest::keyClick(le, Qt::Key_Delete);
    EXPECT_EQ(g->log.joined(), "Text1.Change Text1.UserEdited");
    EXPECT_EQ(g->Text1.Text(), "A");
    EXPECT_EQ(le->text(), "A");

    // Alt with a letter that is no access key types nothing and raises no KeyPress.
    g->log.clear();
    QTest::keyClick(le, Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(le, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(g->log.joined(), "");
    EXPECT_EQ(le->text(), "A");

    // Tab moves the focus without a KeyPress.
    g->log.clear();
    QTest::keyClick(le, Qt::Key_Tab);
    EXPECT_EQ(desktop.focusedControl(), &g->Text2);
    EXPECT_EQ(g->log.joined(), "Text1.LostFocus Text2.GotFocus");
}

// Tab and Shift+Tab run through the core's tab order (TabIndex, also when a window changes
// it), pass over hidden and disabled controls, and each move reaches the controls as
// LostFocus and GotFocus.
TEST_F(GalleryGui, TabFollowsTheTabIndexAndPassesOverHiddenAndDisabledControls) {
    code([&] {
        g->cmd1.setTabIndex(0);  // after Text1 (TabIndex 0, made first)
        g->Text2.setEnabled(false);
        g->optA.setVisible(false);
    });
    focusedBox(g->Text1);
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        Control* c = desktop.focusedControl();
        EXPECT_TRUE(c && QApplication::focusWidget() == fe.widgetFor(*c));
        return c ? c->name() : std::string();
    };
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) seen.push_back(press(Qt::Key_Tab, Qt::NoModifier));
    EXPECT_EQ(seen, (std::vector<std::string>{"cmd1", "optB", "optC"}));
    EXPECT_EQ(g->log.joined(), "Text1.LostFocus cmd1.GotFocus cmd1.LostFocus optB.GotFocus optB.LostFocus optC.GotFocus");
    seen.clear();
    for (int i = 0; i < 3; ++i) seen.push_back(press(Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(seen, (std::vector<std::string>{"optB", "cmd1", "Text1"}));
}

TEST_F(GalleryGui, PasteAndInputMethodRaiseUserEditedWithoutCrLf) {
    QLineEdit* le = focusedBox(g->Text2);
    QApplication::clipboard()->setText(QStringLiteral("12\r\n34"));

    // The context menu's paste runs after the menu has closed.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, le->rect().center(), le->mapToGlobal(le->rect().center()));
    QApplication::sendEvent(le, &menuEvent);
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().contains(QStringLiteral("貼り付け"))) paste = a;
    ASSERT_NE(paste, nullptr) << "the context menu speaks Japanese";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    ASSERT_TRUE(waitFor([&] { return g->Text2.Text() == "1234"; })) << g->Text2.Text();
    EXPECT_EQ(g->log.joined(), "Text2.Change Text2.UserEdited");
    EXPECT_EQ(le->text(), "1234");

    // Ctrl+V is a key: KeyPress(22), then the paste, no UserEdited.
    g->log.clear();
    QApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(le, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->log.joined(), "Text2.KeyPress(22) Text2.Change");
    EXPECT_EQ(g->Text2.Text(), "12345");

    // A committed input-method text.
    g->log.clear();
    QInputMethodEvent ime(QString(), {});
    ime.setCommitString(QStringLiteral("擁壁"));
    QApplication::sendEvent(le, &ime);
    EXPECT_EQ(g->log.joined(), "Text2.Change Text2.UserEdited");
    EXPECT_EQ(g->Text2.Text(), "12345擁壁");
    EXPECT_EQ(g->Text2.SelStart(), 7);
}

// Qt 6 asks the focused box whether it takes an input method: a box whose input method is
// off says no (numbers are typed half-width, never composed), the others say yes, and a box
// in full-width alphanumeric mode asks for Latin input.
TEST_F(GalleryGui, TheInputMethodIsOffWhereTheBoxSaysSo) {
    auto platformSees = [] {
        QInputMethodQueryEvent q(Qt::ImEnabled | Qt::ImHints);
        QApplication::sendEvent(QGuiApplication::focusObject(), &q);
        return std::pair{q.value(Qt::ImEnabled).toBool(), q.value(Qt::ImHints).toInt()};
    };
    struct Case {
        ImeMode mode;
        bool enabled;
        int hints;
    };
    const Case cases[] = {{ImeMode::Off, false, Qt::ImhNone},
                          {ImeMode::Hiragana, true, Qt::ImhNone},
                          {ImeMode::FullAlpha, true, Qt::ImhPreferLatin},
                          {ImeMode::NoControl, true, Qt::ImhNone}};
    for (EditControl* box : std::initializer_list<EditControl*>{&g->Text1, &g->Combo1}) {
        QWidget* w = fe.widgetFor(*box);
        QTest::mouseClick(box == &g->Combo1 ? static_cast<QComboBox*>(w)->lineEdit() : w, Qt::LeftButton);
        ASSERT_EQ(desktop.focusedControl(), box);
        for (const Case& c : cases) {
            SCOPED_TRACE(box->name() + " " + std::to_string(static_cast<int>(c.mode)));
            code([&] { box->setIMEMode(c.mode); });
            EXPECT_EQ(platformSees(), (std::pair{c.enabled, c.hints}));
        }
    }
}

TEST_F(GalleryGui, DoubleClickSelectsFromTheCoresPositionAfterOneClick) {
    code([&] { g->Text1.setText("0123456789ABCDE"); });
    QLineEdit* le = focusedBox(g->Text1);
    EXPECT_EQ(le->selectedText(), QStringLiteral("0123456789ABCDE"));  // a click selects the whole text

    doubleClick(le, QPoint(4, le->height() / 2));
    EXPECT_EQ(g->log.joined(), "Text1.Click Text1.DblClick");
    EXPECT_EQ(g->Text1.SelStart(), 10);
    EXPECT_EQ(g->Text1.SelLength(), 5);
    EXPECT_EQ(le->selectionStart(), 10);
    EXPECT_EQ(le->selectedText(), QStringLiteral("ABCDE"));  // not Qt's word selection
}

TEST_F(GalleryGui, TextBoxFollowsTheControl) {
    auto* le = widget<QLineEdit>(g->Text1);
    code([&] {
        g->Text1.setText("擁壁 1");
        g->Text1.setBorderStyle(0);
        g->Text1.setLocked(true);
        g->Text1.setAlignment(TextAlign::Right);
        g->Text1.setForeColor(rgb(255, 0, 255));
        g->Text1.setBackColor(kWhite);
        g->Text1.setIMEMode(ImeMode::Off);
    });
    EXPECT_EQ(le->text(), QStringLiteral("擁壁 1"));
    EXPECT_FALSE(le->hasFrame());
    EXPECT_TRUE(le->isReadOnly());
    EXPECT_EQ(le->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(le->palette().color(QPalette::Text), QColor(255, 0, 255));
    EXPECT_EQ(le->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_FALSE(le->testAttribute(Qt::WA_InputMethodEnabled));
    code([&] {
        g->Text1.setBorderStyle(1);
        g->Text1.setEnabled(false);
        g->Text2.setVisible(false);
        g->Text1.setSelStart(1);
        g->Text1.setSelLength(2);
    });
    EXPECT_TRUE(le->hasFrame());
    EXPECT_FALSE(le->isEnabled());
    EXPECT_FALSE(widget<QLineEdit>(g->Text2)->isVisible());
    EXPECT_EQ(le->selectedText(), QStringLiteral("壁 "));
    // 15 twips to a pixel; "ＭＳ ゴシック" 9 pt as VL Gothic (IPAGothic after it) of 12 pixels.
    EXPECT_EQ(le->geometry(), QRect(8, 8, 160, 20));
    EXPECT_EQ(le->font().families(), (QStringList{QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic")}));
    EXPECT_EQ(le->font().pixelSize(), 12);
}

// ------------------------------------------------------------------------------ options, check
TEST_F(GalleryGui, ClickOnARadioOfAnEmptyGroupRunsClickOnce) {
    auto* a = widget<QRadioButton>(g->optA);
    auto* b = widget<QRadioButton>(g->optB);
    auto* c = widget<QRadioButton>(g->optC);
    ASSERT_FALSE(g->optA.Value() || g->optB.Value() || g->optC.Value());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    EXPECT_EQ(count(g->log, "optB.Click"), 1);
    EXPECT_EQ(count(g->log, "optA.Click") + count(g->log, "optC.Click"), 0);
    EXPECT_TRUE(g->optB.Value());
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked() || c->isChecked());

    g->log.clear();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));  // already chosen
    EXPECT_EQ(count(g->log, "optB.Click"), 0);
    EXPECT_TRUE(b->isChecked());

    code([&] { g->optC.setValue(true); });
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(b->isChecked());
    code([&] { g->optC.setValue(false); });  // the group may have nothing chosen
    EXPECT_FALSE(a->isChecked() || b->isChecked() || c->isChecked());
    code([&] { g->optA.setCaption("地震時２"); });
    EXPECT_EQ(a->text(), QStringLiteral("地震時２"));
}

// The arrow keys move the focus to the next (Down, Right) or previous (Up, Left) option of
// the group and choose it, its Click running once; they pass over an option that cannot
// take the focus, go round the group and never leave it.
TEST_F(GalleryGui, ArrowKeysChooseTheNextOptionOfTheGroup) {
    auto* a = widget<QRadioButton>(g->optA);
    auto* b = widget<QRadioButton>(g->optB);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(6, a->height() / 2));
    ASSERT_TRUE(g->optA.Value());
    g->log.clear();
    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_EQ(g->log.joined(), "optA.LostFocus optB.GotFocus optB.Click");
    EXPECT_TRUE(g->optB.Value());
    EXPECT_FALSE(g->optA.Value());
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), b);

    code([&] { g->optC.setEnabled(false); });
    struct Step {
        Qt::Key key;
        const char* log;
    };
    const Step steps[] = {{Qt::Key_Right, "optB.LostFocus optA.GotFocus optA.Click"},
                          {Qt::Key_Up, "optA.LostFocus optB.GotFocus optB.Click"},
                          {Qt::Key_Left, "optB.LostFocus optA.GotFocus optA.Click"}};
    for (const Step& s : steps) {
        g->log.clear();
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(g->log.joined(), s.log);
    }
    // The only option left to move to is hidden: the arrows do nothing.
    code([&] { g->optB.setVisible(false); });
    g->log.clear();
    QTest::keyClick(a, Qt::Key_Down);
    QTest::keyClick(a, Qt::Key_Up);
    EXPECT_EQ(g->log.joined(), "");
    EXPECT_EQ(desktop.focusedControl(), &g->optA);
    EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST_F(GalleryGui, CheckBoxClickAndValue) {
    auto* chk = widget<QCheckBox>(g->chk1);
    QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(6, chk->height() / 2));
    EXPECT_EQ(count(g->log, "chk1.Click"), 1);
    EXPECT_EQ(g->chk1.Value(), 1);
    EXPECT_EQ(chk->checkState(), Qt::Checked);
    code([&] { g->chk1.setValue(2); });
    EXPECT_EQ(chk->checkState(), Qt::PartiallyChecked);
    g->log.clear();
    QTest::keyClick(chk, Qt::Key_Space);  // a grey box is unticked
    EXPECT_EQ(g->log.joined(), "chk1.Click");
    EXPECT_EQ(g->chk1.Value(), 0);
    EXPECT_EQ(chk->checkState(), Qt::Unchecked);
}

// ------------------------------------------------------------------------------ lists
TEST_F(GalleryGui, ComboBoxNeverInsertsTypedTextAndPicksReachTheControl) {
    auto* combo = widget<QComboBox>(g->Combo1);
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(desktop.focusedControl(), &g->Combo1);
    g->log.clear();
    typeText(QApplication::focusWidget(), QStringLiteral("粘土"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->log.joined(), "Combo1.KeyPress(31896) Combo1.Change Combo1.KeyPress(22303) Combo1.Change Combo1.KeyPress(13)");
    EXPECT_EQ(g->Combo1.Text(), "粘土");
    EXPECT_EQ(g->Combo1.ListIndex(), -1);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("粘土"));

    g->log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(count(g->log, "Combo1.Click"), 1);
    EXPECT_EQ(g->Combo1.ListIndex(), 0);
    EXPECT_EQ(g->Combo1.Text(), "岩");
    EXPECT_EQ(combo->currentText(), QStringLiteral("岩"));

    g->log.clear();
    code([&] {
        g->Combo1.AddItem("粘性土");
        g->Combo1.setListIndex(3);
    });
    EXPECT_EQ(g->log.joined(), "Combo1.Click");
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("粘性土"));
    code([&] { g->Combo1.Clear(); });
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->lineEdit()->text(), QString());
}

TEST_F(GalleryGui, PickOnlyListTakesKeysAsKeyPressAndPicksWithArrows) {
    auto* list = widget<QComboBox>(g->List1);
    EXPECT_FALSE(list->isEditable());
    QTest::mouseClick(list, Qt::LeftButton);  // opens the drop-down list
    if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
    EXPECT_EQ(desktop.focusedControl(), &g->List1);
    g->log.clear();
    QTest::keyClick(list, Qt::Key_D);
    EXPECT_EQ(g->log.joined(), "List1.KeyPress(100)");
    EXPECT_EQ(g->List1.ListIndex(), -1);  // the list itself does not search
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(count(g->log, "List1.Click"), 2);
    EXPECT_EQ(g->List1.ListIndex(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("D13"));
    code([&] { g->List1.setListIndex(-1); });
    EXPECT_EQ(list->currentIndex(), -1);
}

// The mouse wheel turns a list only while it has the focus (a pick: Click); over a list
// without the focus it changes nothing.
TEST_F(GalleryGui, TheWheelTurnsAListOnlyWhileItHasTheFocus) {
    auto* list = widget<QComboBox>(g->List1);
    code([&] { g->List1.setListIndex(0); });
    focusedBox(g->Text1);
    auto wheelDown = [&] {
        const QPointF at = list->rect().center();
        QWheelEvent e(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(list, &e);
    };
    wheelDown();
    EXPECT_EQ(g->log.joined(), "");
    EXPECT_EQ(g->List1.ListIndex(), 0);
    EXPECT_EQ(list->currentIndex(), 0);

    QTest::mouseClick(list, Qt::LeftButton);  // opens the drop-down list
    if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
    ASSERT_EQ(desktop.focusedControl(), &g->List1);
    g->log.clear();
    wheelDown();
    EXPECT_EQ(g->log.joined(), "List1.Click");
    EXPECT_EQ(g->List1.ListIndex(), 1);
    EXPECT_EQ(list->currentIndex(), 1);
}

// ------------------------------------------------------------------------------ buttons
TEST_F(GalleryGui, FocusedButtonInAChildIsPressedByEnterAndSpace) {
    auto* button = widget<QPushButton>(g->cmd1);
    const QImage unfocused = button->grab().toImage();
    code([&] { ASSERT_TRUE(g->cmd1.SetFocus()); });
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_NE(button->grab().toImage(), unfocused) << "the focus is shown on the button";
    g->log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->log.joined(), "cmd1.Click");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(g->log.joined(), "cmd1.Click cmd1.Click cmd1.Click");
    g->log.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(g->log.joined(), "cmd1.Click");
    code([&] { g->cmd1.setCaption("計算"); g->cmd1.setEnabled(false); });
    EXPECT_EQ(button->text(), QStringLiteral("計算"));
    EXPECT_FALSE(button->isEnabled());
    // Qt would hand the focus on to the next box without its GotFocus: the focus stays off
    // every other control until the user or a program step moves it.
    EXPECT_EQ(desktop.focusedControl(), &g->cmd1);
    EXPECT_EQ(QApplication::focusWidget(), fe.clientFor(*g));
    g->log.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(g->log.joined(), "");
}

// The message box of each request, exactly: title, text, icon, buttons in Japanese, the
// default button; the button the user presses is the answer.
TEST_F(GalleryGui, MessageBoxShowsTheExactRequest) {
    struct Case {
        MessageBoxRequest request;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultText;
        QString press;
        MsgAnswer answer;
    };
    const std::vector<Case> cases = {
        {{"閉じてもよろしいですか？", MsgButtons::OKCancel, MsgIcon::Question, 2, "確認"}, QMessageBox::Question,
         {"OK", "キャンセル"}, "キャンセル", "OK", MsgAnswer::OK},
        {{"終了してもよろしいですか？", MsgButtons::YesNo, MsgIcon::None, 2, "確認"}, QMessageBox::NoIcon,
         {"はい(&Y)", "いいえ(&N)"}, "いいえ(&N)", "いいえ(&N)", MsgAnswer::No},
        {{"終了してもよろしいですか?", MsgButtons::YesNo, MsgIcon::None, 1, ""}, QMessageBox::NoIcon,
         {"はい(&Y)", "いいえ(&N)"}, "はい(&Y)", "はい(&Y)", MsgAnswer::Yes},
        {{"同名ファイルがあります。上書き保存しますか？", MsgButtons::YesNo, MsgIcon::Stop, 2, "上書き保存の確認"},
         QMessageBox::Critical, {"はい(&Y)", "いいえ(&N)"}, "いいえ(&N)", "はい(&Y)", MsgAnswer::Yes},
        {{"築造地を入力してください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, QMessageBox::NoIcon, {"OK"},
         "OK", "OK", MsgAnswer::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.prompt);
        MsgAnswer answer = MsgAnswer::Cancel;
        g->step = [&] {
            answer = desktop.MsgBox(c.request.prompt, c.request.buttons, c.request.icon, c.request.defaultButton, c.request.title);
        };
        auto seen = whenModal<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QString::fromStdString(c.request.title.empty() ? "didu" : c.request.title));
            EXPECT_EQ(box.text(), QString::fromStdString(c.request.prompt));
            EXPECT_EQ(box.icon(), c.icon);
            QStringList texts;
            QAbstractButton* press = nullptr;
            for (QAbstractButton* b : box.buttons()) {
                texts << b->text();
                if (b->text() == c.press) press = b;
            }
            texts.sort();
            QStringList expected = c.buttons;
            expected.sort();
            EXPECT_EQ(texts, expected);
            ASSERT_NE(box.defaultButton(), nullptr);
            EXPECT_EQ(box.defaultButton()->text(), c.defaultText);
            ASSERT_NE(press, nullptr);
            QTest::mouseClick(press, Qt::LeftButton);
        });
        QTest::mouseClick(widget<QPushButton>(g->cmd1), Qt::LeftButton);
        EXPECT_TRUE(*seen);
        EXPECT_EQ(answer, c.answer);
    }
}

// ------------------------------------------------------------------------------ static kinds
TEST_F(GalleryGui, LabelFrameLineAndScrollBarsFollowTheControls) {
    auto* label = widget<QLabel>(g->Label1);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(g->log.joined(), "Label1.Click");
    code([&] {
        g->Label1.setCaption("∴O.K");
        g->Label1.setForeColor(kLightMagenta);
        g->Label1.setBorderStyle(1);
    });
    EXPECT_EQ(label->text(), QStringLiteral("∴O.K"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_NE(label->frameStyle(), int(QFrame::NoFrame));

    auto* frame = widget<QGroupBox>(g->Frame1);
    EXPECT_EQ(frame->title(), QStringLiteral("荷重"));
    EXPECT_EQ(widget<QRadioButton>(g->optA)->parentWidget(), frame);
    code([&] { g->Frame1.setVisible(false); });
    EXPECT_FALSE(widget<QRadioButton>(g->optA)->isVisible());
    code([&] {
        g->Frame1.setVisible(true);
        g->Frame1.setCaption("荷重の組合せ");
    });
    EXPECT_EQ(frame->title(), QStringLiteral("荷重の組合せ"));

    // The line, red and 2 pixels wide, is painted on the window where its ends say.
    QWidget* client = fe.clientFor(*g);
    EXPECT_TRUE(hasRedPixel(client->grab().toImage(), QRect(8, 198, 160, 5)));
    code([&] { g->Line1.setEnds(120, 3300, 2520, 3300); });
    const QImage moved = client->grab().toImage();
    EXPECT_FALSE(hasRedPixel(moved, QRect(8, 198, 160, 5)));
    EXPECT_TRUE(hasRedPixel(moved, QRect(8, 218, 160, 5)));
    code([&] { g->Line1.setVisible(false); });
    EXPECT_FALSE(hasRedPixel(client->grab().toImage(), QRect(8, 218, 160, 5)));

    auto* h = widget<QScrollBar>(g->HScroll1);
    EXPECT_EQ(h->orientation(), Qt::Horizontal);
    EXPECT_EQ(h->maximum(), 100);
    EXPECT_EQ(h->pageStep(), 10);
    QTest::keyClick(h, Qt::Key_PageDown);
    QTest::keyClick(h, Qt::Key_Right);
    EXPECT_EQ(g->HScroll1.Value(), 11);
    code([&] { g->HScroll1.setValue(40); });
    EXPECT_EQ(h->value(), 40);
    auto* v = widget<QScrollBar>(g->VScroll1);
    EXPECT_EQ(v->orientation(), Qt::Vertical);
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(g->VScroll1.Value(), 2);
    EXPECT_EQ(count(g->log, "HScroll1.Change(10)") + count(g->log, "HScroll1.Change(11)") +
                  count(g->log, "HScroll1.Change(40)") + count(g->log, "VScroll1.Change(2)"),
              4);
}

TEST_F(GalleryGui, DrawingSurfacesArePaintedFromTheirKeptDrawing) {
    QWidget* client = fe.clientFor(*g);
    // The window's own drawing: a red line 150 twips (10 pixels) down.
    code([&] {
        g->surface().ForeColor = rgb(255, 0, 0);
        g->surface().Line(6000, 4500, 8400, 4500);
    });
    EXPECT_TRUE(hasRedPixel(client->grab().toImage(), QRect(400, 298, 160, 5)));
    code([&] { g->surface().Cls(); });
    EXPECT_FALSE(hasRedPixel(client->grab().toImage(), QRect(400, 298, 160, 5)));

    auto* picture = fe.widgetFor(g->Picture1);
    ASSERT_NE(picture, nullptr);
    code([&] {
        g->Picture1.surface().Line(0, 300, 2400, 300, rgb(255, 0, 0));
        g->Picture1.surface().CurrentX = 150;
        g->Picture1.surface().CurrentY = 600;
        g->Picture1.surface().Print("擁壁");
    });
    const QImage img = picture->grab().toImage();
    EXPECT_TRUE(hasRedPixel(img, QRect(2, 18, 150, 5)));
    int dark = 0;  // the text's glyphs
    for (int y = 40; y < 60; ++y)
        for (int x = 10; x < 40; ++x)
            if (img.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 20);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(count(g->log, "Picture1.Click"), 1);
    code([&] { g->Picture1.surface().Cls(); });
    EXPECT_FALSE(hasRedPixel(picture->grab().toImage(), QRect(2, 18, 150, 5)));
}

// ------------------------------------------------------------------------------ menus, toolbar
TEST_F(GalleryGui, ChildMenuBarReplacesTheMainOneWhileActiveAndMenusRun) {
    QMenuBar* bar = fe.menuBar();
    auto titles = [&] {
        QStringList t;
        for (QAction* a : bar->actions()) t << a->text();
        return t;
    };
    EXPECT_EQ(titles(), QStringList{QStringLiteral("ｷﾞｬﾗﾘ(&G)")});
    QAction* g1 = fe.actionFor(g->Men_G1);
    QMenu* gMenu = fe.menuFor(g->Men_G);
    ASSERT_TRUE(g1 && gMenu);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
    ASSERT_TRUE(waitFor([&] { return gMenu->isVisible(); }));
    QTest::mouseClick(gMenu, Qt::LeftButton, {}, gMenu->actionGeometry(g1).center());
    EXPECT_EQ(g->log.joined(), "Men_G.Click Men_G1.Click");

    code([&] { g->Hide(); });
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("参考(&S)")}));
    code([&] {
        main->Men_F2.setEnabled(false);
        main->Men_F1.setCaption("新規(&N)");
        main->Men_F1.setChecked(true);
    });
    QMenu* fMenu = fe.menuFor(main->Men_F);
    ASSERT_NE(fMenu, nullptr);
    QAction* f1 = fe.actionFor(main->Men_F1);
    QAction* f2 = fe.actionFor(main->Men_F2);
    EXPECT_FALSE(f2->isEnabled());
    EXPECT_EQ(f1->text(), QStringLiteral("新規(&N)"));
    EXPECT_TRUE(f1->isChecked());
    EXPECT_TRUE(fe.actionFor(main->Men_FL)->isSeparator());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
    ASSERT_TRUE(waitFor([&] { return fMenu->isVisible(); }));
    QTest::mouseClick(fMenu, Qt::LeftButton, {}, fMenu->actionGeometry(f2).center());  // disabled: nothing
    QTest::mouseClick(fMenu, Qt::LeftButton, {}, fMenu->actionGeometry(f1).center());
    EXPECT_EQ(main->log.joined(), "Men_F.Click Men_F1.Click");
    // A top-level item without a menu runs when chosen.
    main->log.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(1)).center());
    EXPECT_EQ(main->log.joined(), "Men_S.Click");

    code([&] { g->Show(); });
    EXPECT_EQ(titles(), QStringList{QStringLiteral("ｷﾞｬﾗﾘ(&G)")});
}

// The access keys of the menu bar (Alt and the letter after "&"), then the item's letter,
// work on whichever menu bar is shown; a replaced menu bar's keys open nothing.
TEST_F(GalleryGui, MenusOpenByTheirAccessKeys) {
    auto openByKey = [&](Qt::Key key, QMenu* menu) {
        QTest::keyClick(fe.mainWindow(), key, Qt::AltModifier);
        return waitFor([&] { return menu->isVisible(); });
    };
    QMenu* gMenu = fe.menuFor(g->Men_G);
    ASSERT_TRUE(openByKey(Qt::Key_G, gMenu));
    QTest::keyClick(gMenu, Qt::Key_R);
    EXPECT_EQ(g->log.joined(), "Men_G.Click Men_G1.Click");

    code([&] { g->Hide(); });
    g->log.clear();
    QTest::keyClick(fe.mainWindow(), Qt::Key_S, Qt::AltModifier);  // an item without a menu runs
    EXPECT_EQ(main->log.joined(), "Men_S.Click");
    QMenu* fMenu = fe.menuFor(main->Men_F);
    ASSERT_TRUE(openByKey(Qt::Key_F, fMenu));
    QTest::keyClick(fMenu, Qt::Key_N);
    EXPECT_EQ(main->log.joined(), "Men_S.Click Men_F.Click Men_F1.Click");
    QTest::keyClick(fe.mainWindow(), Qt::Key_G, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_FALSE(gMenu->isVisible());
    EXPECT_EQ(g->log.joined(), "");
}

TEST_F(GalleryGui, ToolbarButtonsByPosition) {
    QToolBar* tb = fe.toolBarFor(main->Toolbar1);
    ASSERT_NE(tb, nullptr);
    auto button = [&](int i) { return qobject_cast<QToolButton*>(tb->widgetForAction(fe.toolbarAction(main->Toolbar1, i))); };
    ASSERT_TRUE(button(1) && button(2) && button(4));
    EXPECT_EQ(button(1)->text(), QStringLiteral("新規作成"));
    EXPECT_EQ(button(1)->toolTip(), QStringLiteral("[ファイル]-[新規作成]"));
    EXPECT_FALSE(button(1)->icon().isNull());
    EXPECT_TRUE(fe.toolbarAction(main->Toolbar1, 3)->isSeparator());
    QTest::mouseClick(button(2), Qt::LeftButton);
    QTest::mouseClick(button(4), Qt::LeftButton);  // disabled
    EXPECT_EQ(main->log.joined(), "Toolbar1.ButtonClick(2)");
    code([&] { main->Toolbar1.setButtonEnabled(4, true); });
    EXPECT_TRUE(button(4)->isEnabled());
    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_EQ(main->log.joined(), "Toolbar1.ButtonClick(2) Toolbar1.ButtonClick(4)");
    code([&] { main->Toolbar1.setVisible(false); });
    EXPECT_FALSE(tb->isVisible());
    code([&] { main->Toolbar1.setVisible(true); });
    EXPECT_TRUE(tb->isVisible());
}

// ------------------------------------------------------------------------------ windows
// Ctrl+W is a key like any other in a box (KeyPress 23); Ctrl+F4 closes the child window
// through its close box.
TEST_F(GalleryGui, CtrlWIsAKeyAndCtrlF4ClosesTheChild) {
    QLineEdit* le = focusedBox(g->Text2);
    QTest::keyClick(le, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(g->log.joined(), "Text2.KeyPress(23)");
    ASSERT_TRUE(desktop.isLoaded(*g));
    EXPECT_TRUE(g->Visible());
    QTest::keyClick(le, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(desktop.isLoaded<GuiGallery>());
}

TEST_F(GalleryGui, ChildWindowsSitWhereTheCorePutsThemAndFollowActivation) {
    auto* sub = qobject_cast<QMdiSubWindow*>(fe.windowFor(*g));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->geometry(), QRect(40, 30, 600, 440));
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("ギャラリー"));
    code([&] {
        g->Move(0, 0);
        g->setCaption("壁1.rcy");
    });
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("壁1.rcy"));

    auto& other = desktop.form<ChildForm<1>>();
    auto* otherSub = qobject_cast<QMdiSubWindow*>(fe.windowFor(other));
    EXPECT_EQ(fe.mdiArea()->activeSubWindow(), otherSub);
    EXPECT_EQ(desktop.activeChild(), &other);
    // Hiding the active child activates the last active one.
    code([&] { other.Hide(); });
    EXPECT_EQ(desktop.activeChild(), g);
    EXPECT_EQ(fe.mdiArea()->activeSubWindow(), sub);
    EXPECT_FALSE(otherSub->isVisible());
}

TEST_F(GalleryGui, DialogsHaveAFixedBorderWithoutMinimiseOrMaximise) {
    TestDialog::log.clear();
    auto seen = whenModal<QDialog>([&](QDialog& dlg) {
        const Qt::WindowFlags flags = dlg.windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
        EXPECT_TRUE(dlg.isModal());
        // Qt's focus on the first input; a real click on OK hides the dialog.
        auto* ok = qobject_cast<QPushButton*>(fe.widgetFor(desktop.form<TestDialog>().cmdOK));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    g->step = [&] {
        TestDialog& dlg = desktop.form<TestDialog>();
        dlg.cmdOK.setBounds(120, 600, 1200, 375);
        dlg.ShowModal();
    };
    QTest::mouseClick(widget<QPushButton>(g->cmd1), Qt::LeftButton);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(TestDialog::log.joined(), "OK");
    EXPECT_FALSE(fe.windowFor(desktop.form<TestDialog>())->isVisible());

    // A dialog that asks for it is centred on the screen.
    code([&] {
        desktop.unload<TestDialog>();
        desktop.form<TestDialog>().CenterScreen = true;
    });
    seen = whenModal<QDialog>([&](QDialog& dlg) {
        const QRect screen = dlg.screen()->availableGeometry();
        EXPECT_LE((dlg.geometry().center() - screen.center()).manhattanLength(), 2);
        dlg.close();  // the close box acts as キャンセル
    });
    QTest::mouseClick(widget<QPushButton>(g->cmd1), Qt::LeftButton);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(TestDialog::log.joined(), "OK Cancel");
    EXPECT_FALSE(desktop.isLoaded<TestDialog>());
}

// Escape in a dialog presses its キャンセル wherever the focus is, and does nothing while
// that button cannot be pressed.
TEST_F(GalleryGui, EscapeInADialogPressesItsCancel) {
    TestDialog::log.clear();
    auto seen = whenModal<QDialog>([&](QDialog& dlg) {
        TestDialog& d = desktop.form<TestDialog>();
        ASSERT_EQ(desktop.focusedControl(), &d.Text1);
        code([&] { d.cmdCancel.setEnabled(false); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(TestDialog::log.joined(), "");
        code([&] { d.cmdCancel.setEnabled(true); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    g->step = [&] {
        TestDialog& dlg = desktop.form<TestDialog>();
        dlg.Text1.setBounds(120, 120, 1200, 300);
        dlg.cmdOK.setBounds(120, 600, 1200, 375);
        dlg.cmdCancel.setBounds(1440, 600, 1200, 375);
        dlg.ShowModal();
    };
    QTest::mouseClick(widget<QPushButton>(g->cmd1), Qt::LeftButton);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(TestDialog::log.joined(), "Cancel");
    EXPECT_FALSE(desktop.isLoaded<TestDialog>());
}

// A dialog that opens after a long program step, as on a busy machine: the step lasts
// longer than whenModal's interval between looks, so whenModal looks again in the first
// pass of the dialog's own loop, before the window system has made the dialog the active
// window. The keys typed into it still reach it: its box, then Escape for its キャンセル.
TEST_F(GalleryGui, KeysReachADialogThatOpensAfterALongStep) {
    TestDialog::log.clear();
    auto seen = whenModal<QDialog>([&](QDialog& dlg) {
        TestDialog& d = desktop.form<TestDialog>();
        EXPECT_EQ(QApplication::activeWindow(), &dlg);
        ASSERT_EQ(QApplication::focusWidget(), fe.widgetFor(d.Text1));
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        EXPECT_EQ(d.Text1.Text(), "ab");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    g->step = [&] {
        TestDialog& dlg = desktop.form<TestDialog>();
        dlg.Text1.setBounds(120, 120, 1200, 300);
        dlg.cmdCancel.setBounds(1440, 600, 1200, 375);
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 5 * kModalPollMs) {
        }
        dlg.ShowModal();
    };
    QTest::mouseClick(widget<QPushButton>(g->cmd1), Qt::LeftButton);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(TestDialog::log.joined(), "Cancel");
    EXPECT_FALSE(desktop.isLoaded<TestDialog>());
}

}  // namespace
}  // namespace didu::testing
