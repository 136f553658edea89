#pragma once
// Windows for the front-end tests: a main window with a menu bar and a toolbar, and a child
// window with one control of every kind and a menu bar of its own. Every handler writes
// what ran into a log, so a test sees exactly which events a real widget raised.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../core/ui/gallery_forms.h"
#include "shell/toolbar_images.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace didu::testing {

class GuiGalleryMain : public Form {
public:
    explicit GuiGalleryMain(Desktop& desktop) : Form(desktop, FormKind::MainWindow, "GalleryMain") {
        setCaption("didu");
        setBounds(0, 0, 12000, 9000);
        for (MenuItem* m : menuItems()) {
            const std::string n = m->name();
            m->onClick = [this, n] { log.add(n + ".Click"); };
        }
        Toolbar1.addButton({"新規作成", "[ファイル]-[新規作成]", 1, false, true, true});
        Toolbar1.addButton({"開く", "[ファイル]-[開く]", 2, false, true, true});
        Toolbar1.addButton({"", "", 0, true, true, true});
        Toolbar1.addButton({"印刷", "[ファイル]-[印刷]", 5, false, false, true});
        const auto& images = toolbarImages();
        Toolbar1.setImages({&images[0], &images[1], &images[2], &images[3], &images[4]});
        Toolbar1.onButtonClick = [this](int i) { log.add("Toolbar1.ButtonClick(" + std::to_string(i) + ")"); };
    }
    EventLog log;
    MenuItem Men_F{*this, "Men_F", "ﾌｧｲﾙ(&F)"};
    MenuItem Men_F1{*this, "Men_F1", "新規作成(&N)", &Men_F};
    MenuItem Men_FL{*this, "Men_FL", "-", &Men_F};
    MenuItem Men_F2{*this, "Men_F2", "終了(&X)", &Men_F};
    MenuItem Men_S{*this, "Men_S", "参考(&S)"};
    Toolbar Toolbar1{*this, "Toolbar1"};

protected:
    void Form_Load() override { Show(); }
};

class GuiGallery : public Form {
public:
    explicit GuiGallery(Desktop& desktop) : Form(desktop, FormKind::MdiChild, "GuiGallery") {
        setCaption("ギャラリー");
        setBounds(600, 450, 9000, 6600);
        for (Control* c : controls()) logEvents(*c, log);
        for (MenuItem* m : menuItems()) {
            const std::string n = m->name();
            m->onClick = [this, n] { log.add(n + ".Click"); };
        }
        Text1.setBounds(120, 120, 2400, 300);
        Text2.setBounds(120, 540, 2400, 300);
        // Enter and "x" are swallowed, "a" becomes "A".
        Text1.onKeyPress = [this](int& k) {
            log.add("Text1.KeyPress(" + std::to_string(k) + ")");
            if (k == 13 || k == 'x') k = 0;
            if (k == 'a') k = 'A';
        };
        Frame1.setBounds(2700, 120, 2400, 1500);
        optA.setBounds(120, 300, 1800, 300);
        optB.setBounds(120, 660, 1800, 300);
        optC.setBounds(120, 1020, 1800, 300);
        chk1.setBounds(120, 960, 2400, 300);
        Combo1.setBounds(120, 1380, 2400, 300);
        for (const char* item : {"岩", "砂利", "砂質土"}) Combo1.AddItem(item);
        List1.setBounds(120, 1800, 2400, 300);
        for (const char* item : {"D10", "D13", "D16"}) List1.AddItem(item);
        Label1.setBounds(120, 2220, 2400, 300);
        Line1.setBorderColor(rgb(255, 0, 0));
        Line1.setBorderWidth(2);
        Picture1.setBounds(2700, 1800, 2400, 1500);
        Picture1.setBackColor(kWhite);
        HScroll1.setBounds(120, 3600, 2400, 255);
        HScroll1.setRange(0, 100, 1, 10);
        HScroll1.onChange = [this] { log.add("HScroll1.Change(" + std::to_string(HScroll1.Value()) + ")"); };
        VScroll1.setBounds(5400, 120, 255, 2400);
        VScroll1.setRange(0, 50, 2, 5);
        VScroll1.onChange = [this] { log.add("VScroll1.Change(" + std::to_string(VScroll1.Value()) + ")"); };
        cmd1.setBounds(120, 4200, 1200, 375);
        cmd1.onClick = [this] {
            log.add("cmd1.Click");
            if (step) step();
        };
    }
    EventLog log;
    std::function<void()> step;

    MenuItem Men_G{*this, "Men_G", "ｷﾞｬﾗﾘ(&G)"};
    MenuItem Men_G1{*this, "Men_G1", "実行(&R)", &Men_G};
    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    Frame Frame1{*this, "Frame1", "荷重"};
    OptionButton optA{*this, "optA", "常時", &Frame1};
    OptionButton optB{*this, "optB", "地震時", &Frame1};
    OptionButton optC{*this, "optC", "なし", &Frame1};
    CheckBox chk1{*this, "chk1", "柵あり"};
    ComboBox Combo1{*this, "Combo1"};
    ComboBox List1{*this, "List1", nullptr, ComboStyle::DropDownList};
    Label Label1{*this, "Label1", "築造地"};
    LineControl Line1{*this, "Line1", 120, 3000, 2520, 3000};
    PictureBox Picture1{*this, "Picture1"};
    ScrollBar HScroll1{*this, "HScroll1", true};
    ScrollBar VScroll1{*this, "VScroll1", false};
    CommandButton cmd1{*this, "cmd1", "実行"};
};

// Waits (running the event loop) until `ready` holds. The bound, ten seconds of wall time,
// only ends a broken test: a passing test never comes near it, however busy the machine.
inline bool waitFor(const std::function<bool()>& ready) {
    return QTest::qWaitFor(
        [&] {
            QApplication::sendPostedEvents();
            return ready();
        },
        10000);
}

// Whether the modal window `w` takes a user's keys and clicks: it is shown, it is the
// active modal widget and the active window, and the keyboard focus is on it or inside it.
// A modal window is the active modal widget from the moment it is shown, but the window
// system makes it the active window (and Qt moves the focus into it) only later, from an
// event of its own; keys sent in between go to a widget of the window below it, or nowhere.
inline bool takesInput(QWidget& w) {
    QWidget* focus = QApplication::focusWidget();
    return w.isVisible() && QApplication::activeModalWidget() == &w && QApplication::activeWindow() == &w &&
           w.isActiveWindow() && focus && (focus == &w || w.isAncestorOf(focus));
}

// Where the input goes instead of `w`, for a failure message.
inline std::string inputState(QWidget& w) {
    auto name = [](QWidget* x) {
        if (!x) return std::string("none");
        return std::string(x->metaObject()->className()) + (x->isWindow() ? " \"" : " in \"") +
               x->window()->windowTitle().toStdString() + "\"";
    };
    QWidget* focus = QApplication::focusWidget();
    return "active window: " + name(QApplication::activeWindow()) + ", focus: " + name(focus) +
           (focus && (focus == &w || w.isAncestorOf(focus)) ? " (inside)" : " (outside)");
}

// Closes a modal window that a broken test left open, so that its loop ends: by its close
// box, and a dialog whose close box does nothing (a message box without an escape button)
// by rejecting it.
inline void closeLeftOpen(QWidget& w) {
    w.close();
    if (auto* d = qobject_cast<QDialog*>(&w); d && d->isVisible()) d->reject();
}

// The interval at which whenModal looks for its window.
inline constexpr int kModalPollMs = 10;

// Runs `act` on the next modal widget of type W once it is shown and takes input (from
// inside its own modal event loop, as a user facing it would): `act` may send keys and
// clicks at once. The flag it returns becomes true when `act` ran. A modal window that
// never takes input is closed after ten seconds with a failure, and one that `act` leaves
// open after twenty, so that a broken test fails instead of hanging (`act` may itself wait
// up to ten seconds for what the window loads).
template <class W>
std::shared_ptr<bool> whenModal(std::function<void(W&)> act) {
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(kModalPollMs);
    auto tries = std::make_shared<int>(0);
    auto takesInputBy = std::make_shared<std::optional<QDeadlineTimer>>();
    QObject::connect(timer, &QTimer::timeout, [timer, tries, takesInputBy, seen, act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) {
            if (++*tries < 1000) return;  // about ten seconds
            timer->stop();
            timer->deleteLater();
            return;
        }
        // Shown, but not yet made the active window by the window system: looked at again.
        if (!takesInput(*w)) {
            if (!*takesInputBy) *takesInputBy = QDeadlineTimer(10000);
            if (!(*takesInputBy)->hasExpired()) return;
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "a modal window never took input: " << w->windowTitle().toStdString() << "; "
                          << inputState(*w);
            closeLeftOpen(*w);
            return;
        }
        timer->stop();
        timer->deleteLater();
        *seen = true;
        QPointer<QWidget> shown(w);
        QTimer::singleShot(20000, [shown] {
            if (shown && shown->isVisible() && QApplication::activeModalWidget() == shown) {
                ADD_FAILURE() << "a modal window was left open: " << shown->windowTitle().toStdString();
                closeLeftOpen(*shown);
            }
        });
        act(*w);
    });
    timer->start();
    return seen;
}

}  // namespace didu::testing
