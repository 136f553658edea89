#pragma once
// Windows for the front-end tests: a main window with a menu bar and a toolbar, and a child
// window with one control of every kind and a menu bar of its own. Every handler writes
// what ran into a log, so a test sees exactly which events a real widget raised.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// Runs `act` on the next modal widget of type W once it is shown (from inside its own
// modal event loop, as a user facing it would). The flag it returns becomes true when `act`
// ran. A modal window that `act` leaves open is closed after twenty seconds with a failure,
// so that a broken test fails instead of hanging (`act` may itself wait up to ten seconds
// for what the window loads).
template <class W>
std::shared_ptr<bool> whenModal(std::function<void(W&)> act) {
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, seen, act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) {
            if (++*tries < 1000) return;  // about ten seconds
            timer->stop();
            timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        *seen = true;
        QPointer<QWidget> shown(w);
        QTimer::singleShot(20000, [shown] {
            if (shown && shown->isVisible() && QApplication::activeModalWidget() == shown) {
                ADD_FAILURE() << "a modal window was left open: " << shown->windowTitle().toStdString();
                shown->close();
            }
        });
        act(*w);
    });
    timer->start();
    return seen;
}

}  // namespace didu::testing
