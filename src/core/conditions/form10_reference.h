#pragma once
// Form10: the reference tables of the building-standard route (参考), a child of the main
// window opened by the reference menu; Form9: the tables of the road-earthwork route (no
// command opens it); Form23: the note on the surcharge contained in the law-table
// coefficients, shown modally from the dimensions window.
#include "app/window.h"
#include "conditions/reference_table_layout.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form10 : public Window {
public:
    explicit Form10(App& app);

    CommandButton cmd1{*this, "cmd1", "閉じる"};  // 閉じる: closes the window
    RefCaptions captions{*this};                  // the titles and table cells

    void cmd1_Click();

protected:
    // However the window goes (its button or its close box), the main window's File and
    // reference menus and its toolbar come back.
    void Form_Unload(int& Cancel) override;
};

class Form9 : public Window {
public:
    explicit Form9(App& app);

    CommandButton cmd1{*this, "cmd1", "閉じる"};  // 閉じる: closes the window
    RefCaptions captions{*this};

    void cmd1_Click();

protected:
    void Form_Unload(int& Cancel) override;
};

class Form23 : public Window {
public:
    explicit Form23(App& app);

    CommandButton cmd1{*this, "cmd1", "閉じる"};  // 閉じる: hides the note (it stays loaded)
    RefCaptions captions{*this};

    void cmd1_Click();
};

}  // namespace didu
