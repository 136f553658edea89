#pragma once
// Small windows for the control-layer tests: one control of each kind whose handlers write
// what ran into a shared log, and buttons whose Click runs a step "from code" chosen by the
// test, so that program steps also run inside a real event.
#include <functional>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/form.h"

namespace didu::testing {

struct EventLog {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    std::string joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void clear() { lines.clear(); }
};

// Logs every event of a control as "name.Event".
inline void logEvents(Control& c, EventLog& log) {
    const std::string n = c.name();
    c.onClick = [&log, n] { log.add(n + ".Click"); };
    c.onDblClick = [&log, n] { log.add(n + ".DblClick"); };
    c.onGotFocus = [&log, n] { log.add(n + ".GotFocus"); };
    c.onLostFocus = [&log, n] { log.add(n + ".LostFocus"); };
    if (auto* e = dynamic_cast<EditControl*>(&c)) {
        e->onChange = [&log, n] { log.add(n + ".Change"); };
        e->onUserEdited = [&log, n] { log.add(n + ".UserEdited"); };
        e->onKeyPress = [&log, n](int& k) { log.add(n + ".KeyPress(" + std::to_string(k) + ")"); };
    }
}

// A child window with boxes, two option groups (one in a frame, one on the window), a check
// box, a list, a label and a button that runs `step` as a program step.
class GalleryForm : public Form {
public:
    explicit GalleryForm(Desktop& desktop) : Form(desktop, FormKind::MdiChild, "Gallery") {
        for (Control* c : controls()) logEvents(*c, log);
        for (const char* item : {"岩", "砂利", "砂質土"}) List1.AddItem(item);
        cmdCode.onClick = [this] {
            log.add("cmdCode.Click");
            if (step) step();
        };
    }
    EventLog log;
    std::function<void()> step;

    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    TextBox TextHidden{*this, "TextHidden"};
    TextBox TextDisabled{*this, "TextDisabled"};
    Frame Frame1{*this, "Frame1"};
    OptionButton optA{*this, "optA", "A", &Frame1};
    OptionButton optB{*this, "optB", "B", &Frame1};
    OptionButton optC{*this, "optC", "C", &Frame1};
    OptionButton optX{*this, "optX", "X"};
    OptionButton optY{*this, "optY", "Y"};
    CheckBox chk1{*this, "chk1", "check"};
    ComboBox List1{*this, "List1"};
    Label Label1{*this, "Label1", "label"};
    CommandButton cmdCode{*this, "cmdCode", "code"};

protected:
    void Form_Load() override {
        TextHidden.setVisible(false);
        TextDisabled.setEnabled(false);
    }
};

// A main window whose button runs a program step chosen by the test; pressing it moves no
// child window.
class CodeHost : public Form {
public:
    explicit CodeHost(Desktop& desktop) : Form(desktop, FormKind::MainWindow, "Host") {
        cmdCode.onClick = [this] {
            if (step) step();
        };
    }
    std::function<void()> step;
    CommandButton cmdCode{*this, "cmdCode", "code"};

protected:
    void Form_Load() override { Show(); }
};

// Child windows that log their window events into the log given by the test.
template <int N>
class ChildForm : public Form {
public:
    explicit ChildForm(Desktop& desktop) : Form(desktop, FormKind::MdiChild, "Child" + std::to_string(N)) {
        logEvents(Text1, localLog);
    }
    static inline EventLog* log = nullptr;
    static inline int cancelUnload = 0;
    EventLog localLog;
    TextBox Text1{*this, "Text1"};
    CommandButton cmd1{*this, "cmd1"};

protected:
    void Form_Load() override {
        if (log) log->add(name() + ".Load");
        // A reference from inside Load gets this very window.
        if (&desktop().form<ChildForm<N>>() != this && log) log->add("a second window");
    }
    void Form_Activate() override {
        if (log) log->add(name() + ".Activate");
    }
    void Form_QueryUnload(int& Cancel, UnloadMode) override {
        if (log) log->add(name() + ".QueryUnload");
        Cancel = cancelUnload;
    }
    void Form_Unload(int&) override {
        if (log) log->add(name() + ".Unload");
    }
};

// A modal dialog: OK hides it, キャンセル unloads it; the close box acts as キャンセル.
class TestDialog : public Form {
public:
    explicit TestDialog(Desktop& desktop) : Form(desktop, FormKind::Dialog, "TestDialog") {
        cmdOK.onClick = [this] {
            log.add("OK");
            Hide();
        };
        cmdCancel.onClick = [this] {
            log.add("Cancel");
            Unload();
        };
        CloseBoxButton = &cmdCancel;
    }
    static inline EventLog log;
    TextBox Text1{*this, "Text1"};
    CommandButton cmdOK{*this, "cmdOK", "OK"};
    CommandButton cmdCancel{*this, "cmdCancel", "キャンセル"};
};

}  // namespace didu::testing
